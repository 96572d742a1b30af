#include "gui/dialogs/ConditionsSelect.h"

#include "app/DataStore.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConditionsSelect::ConditionsSelect(const DialogContext& ctx, QWidget* pParent)
    : CRecordSelect<Conditions>(ctx.ui, ctx.store.m_conditions, ctx.store.m_iShowConditions, true,
                                pParent),
      m_ctx(ctx)
{
    setWindowTitle(QStringLiteral("Select Conditions/Edit Conditions List"));
    auto* pMain = new QVBoxLayout(this);

    CreateSharedControls(pMain);

    auto* pGrid = new QGridLayout;
    m_c.Build(this, pGrid, 0);
    pMain->addLayout(pGrid);

    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pOK->setDefault(true);
    m_pNew = MakeButton(this, "New", "buttonNew");
    m_pDelete = MakeButton(this, "Delete", "buttonDelete");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    for (QPushButton* p : {m_pOK, m_pNew, m_pDelete, m_pCancel})
        pButtons->addWidget(p);
    pMain->addLayout(pButtons);
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });

    RegisterEdits({m_c.pName, m_c.pTemperature, m_c.pAltitude, m_c.pIncline, m_c.pGravity,
                   m_c.pWindSpeed, m_c.pWindSpeedError, m_c.pWindAngle, m_c.pBarometer,
                   m_c.pShotsPerGroup, m_c.pGroupSize, m_c.pGroupSimulations, m_c.pNotes});
}

void ConditionsSelect::ExchangeFields(CFieldExchange& dx)
{
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pTemperature, m_v.dTemperature, -100, 150);
    dx.Number(m_c.pWindAngle, m_v.dWindAngle, -360, 360);
    dx.Number(m_c.pWindSpeed, m_v.dWindSpeed, 0, 200);
    dx.Number(m_c.pAltitude, m_v.dAltitude, -10000, 200000);
    dx.Number(m_c.pBarometer, m_v.dBarometer, 0, 100);
    dx.Number(m_c.pGravity, m_v.dGravity, 0.1, 320);
    dx.Number(m_c.pIncline, m_v.dIncline, -85, 85);
    dx.Number(m_c.pWindSpeedError, m_v.dWindSpeedError, 0, 20);
    dx.Integer(m_c.pShotsPerGroup, m_v.iShotsPerGroup, 2, 100);
    dx.Number(m_c.pGroupSize, m_v.dDesiredGroupSize, 0, 100);
    dx.Integer(m_c.pGroupSimulations, m_v.iGroupSimulations, 200, 10000);
    dx.Check(m_c.pEnabled, m_v.bDesiredGroup);
}

void ConditionsSelect::LoadFieldValues()
{
    m_v = recfields::ShowConditions(CurrentOrDefault());
}

void ConditionsSelect::StoreFieldValues()
{
    if (Conditions* p = Current())
        recfields::StoreConditions(m_v, *p);
}

void ConditionsSelect::SetKindStates(bool bFactory)
{
    m_c.pEnabled->setEnabled(!bFactory);
}

void ConditionsSelect::CommitList()
{
    m_ctx.store.TakeConditions(m_list, m_ctx.pDoc);
    m_ctx.store.m_iShowConditions = m_iShowFlags;
}
