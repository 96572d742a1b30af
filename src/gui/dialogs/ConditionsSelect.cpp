/*
 * Runs the dialog that edits the conditions list and picks the document's conditions.
 * ExchangeFields moves values between the controls and m_v, and LoadFieldValues and
 * StoreFieldValues move them between m_v and the current record. Work on the list stays in the
 * dialog until CommitList passes it to the data store. A field added to ConditionsControls has to
 * be registered in the constructor and given an exchange line as well.
 */
#include "gui/dialogs/ConditionsSelect.h"

#include "document/KivraDoc.h"
#include "engine/Ballistics.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "gui/dialogs/StationPressureCalc.h"
#include "records/DataStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// With no document open, the base class gets a null pointer in place of the document's conditions.
// The show flags come from the store, where CommitList puts them back.
ConditionsSelect::ConditionsSelect(const DialogContext& ctx, QWidget* pParent)
    : CRecordSelect<Conditions>(ctx.ui, ctx.store.m_conditions,
                                ctx.pDoc ? &ctx.pDoc->GetBallistics().GetConditions() : nullptr,
                                ctx.store.m_iShowConditions, true, pParent),
      m_ctx(ctx)
{
    SetUnits(ctx.units);
    setWindowTitle(QStringLiteral("Select Conditions/Edit Conditions List"));
    auto* pMain = new QVBoxLayout(this);

    // Created before the grid so that these controls also come first in the tab order.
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
    // clicked reports the user's action and not setChecked, so loading a record does not mark it
    // as changed.
    connect(m_c.pEnabled, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    connect(m_c.pFromStation, &QPushButton::clicked, this,
            [this]
            {
                // The barometer is filled by code here, not by typing, so the change is marked by
                // hand, and only when the helper reports that it filled the field.
                if (FillBarometerFromStation(m_c.pAltitude, m_c.pBarometer, GetUi(), Units(), this))
                    MarkChanged();
            });

    RegisterEdits({m_c.pName, m_c.pTemperature, m_c.pHumidity, m_c.pAltitude, m_c.pTargetSpeed,
                   m_c.pIncline, m_c.pTargetDirection, m_c.pGravity, m_c.pWindSpeed,
                   m_c.pWindSpeedError, m_c.pWindAngle, m_c.pBarometer, m_c.pShotsPerGroup,
                   m_c.pGroupSize, m_c.pGroupSimulations, m_c.pLatitude, m_c.pAzimuth,
                   m_c.pPowderTemperature, m_c.pNotes});
}

void ConditionsSelect::ExchangeFields(CFieldExchange& dx)
{
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pTemperature, m_v.dTemperature, recfields::TEMPERATURE);
    // Uses its own exchange instead of Number because this field also takes a clock position such
    // as "10:30".
    dx.WindAngle(m_c.pWindAngle, m_v.dWindAngle, recfields::WIND_ANGLE);
    dx.Number(m_c.pWindSpeed, m_v.dWindSpeed, recfields::WIND_SPEED);
    dx.Number(m_c.pAltitude, m_v.dAltitude, recfields::ALTITUDE);
    dx.Number(m_c.pBarometer, m_v.dBarometer, recfields::BAROMETER);
    dx.Number(m_c.pGravity, m_v.dGravity, recfields::GRAVITY);
    dx.Number(m_c.pIncline, m_v.dIncline, recfields::INCLINE);
    dx.Number(m_c.pWindSpeedError, m_v.dWindSpeedError, recfields::WIND_SPEED_ERROR);
    // A group needs at least two shots to have a size, hence the lower limit of 2. The limits of
    // the two integer fields stand here, while the other numbers take theirs from recfields.
    dx.Integer(m_c.pShotsPerGroup, m_v.iShotsPerGroup, 2, 100);
    dx.Number(m_c.pGroupSize, m_v.dDesiredGroupSize, recfields::GROUP_SIZE);
    dx.Integer(m_c.pGroupSimulations, m_v.iGroupSimulations, 200, 10000);
    dx.Check(m_c.pEnabled, m_v.bDesiredGroup);
    m_c.ExchangeEarth(dx, m_v);
}

// Shows the default record when none is selected, so the fields are never left with a previous
// record's values.
void ConditionsSelect::LoadFieldValues()
{
    m_v = recfields::ShowConditions(CurrentOrDefault());
}

// Does nothing without a current record, so values shown from the default record are not stored
// anywhere.
void ConditionsSelect::StoreFieldValues()
{
    if (Conditions* p = Current())
        recfields::StoreConditions(m_v, *p);
}

// The station button writes into the barometer field, so it is disabled along with the check box
// for a factory record.
void ConditionsSelect::SetKindStates(bool bFactory)
{
    m_c.pEnabled->setEnabled(!bFactory);
    m_c.pFromStation->setEnabled(!bFactory);
}

// The document is passed on only when the choice is meant for it; otherwise the store gets a null
// pointer with the list.
void ConditionsSelect::CommitList(bool bToDocument)
{
    m_ctx.store.TakeConditions(m_list, bToDocument ? m_ctx.pDoc : nullptr);
    m_ctx.store.m_iShowConditions = m_iShowFlags;
}
