#include "gui/dialogs/CartridgeSelect.h"

#include "app/DataStore.h"
#include "document/KivraDoc.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/CalibreFollow.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CartridgeSelect::CartridgeSelect(const DialogContext& ctx, QWidget* pParent)
    : CRecordSelect<Cartridge>(ctx.ui, ctx.store.m_cartridges, ctx.store.m_iShowCartridges, false,
                               pParent),
      m_ctx(ctx)
{
    setWindowTitle(QStringLiteral("Select Cartridge/Edit Cartridge List"));
    auto* pMain = new QVBoxLayout(this);

    CreateSharedControls(pMain);

    auto* pGrid = new QGridLayout;
    m_c.Build(this, pGrid, 0);
    pMain->addLayout(pGrid);

    m_pNew = MakeButton(this, "New", "buttonNew");
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pOK->setDefault(true);
    m_pDelete = MakeButton(this, "Delete", "buttonDelete");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    for (QPushButton* p : {m_pNew, m_pOK, m_pDelete, m_pCancel})
        pButtons->addWidget(p);
    pMain->addLayout(pButtons);
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });

    RegisterEdits({m_c.pName, m_c.pCaliberIn, m_c.pCaliberMm, m_c.pMass, m_c.pBC, m_c.pVelocity,
                   m_c.pSDev, m_c.pGroup5, m_c.pNotes});
    connect(m_c.pName, &QLineEdit::textEdited, this, [this] { OnNameEdited(); });
    connect(m_c.pCaliberIn, &QLineEdit::textEdited, this, [this] { OnCalibreEdited(true); });
    connect(m_c.pCaliberMm, &QLineEdit::textEdited, this, [this] { OnCalibreEdited(false); });
    CartridgeControls::ButtonCalc buttons[CartridgeControls::kButtons];
    m_c.Buttons(buttons);
    for (const auto& b : buttons)
    {
        const CartridgeCalculator which = b.which;
        connect(b.pButton, &QPushButton::clicked, this, [this, which] { OnCalculator(which); });
    }
}

void CartridgeSelect::ExchangeFields(CFieldExchange& dx)
{
    dx.Number(m_c.pCaliberIn, m_v.dCaliberIn, 0, 20);
    dx.Number(m_c.pCaliberMm, m_v.dCaliberMm, 0, 508);
    dx.Number(m_c.pBC, m_v.dBC, 0.01, 10);
    dx.Number(m_c.pMass, m_v.dMass, 0, 10000);
    dx.Number(m_c.pVelocity, m_v.dVelocity, 500, 10000);
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pSDev, m_v.dVelocitySDev, 0, 200);
    dx.Number(m_c.pGroup5, m_v.dGroup5, 0, 20);
}

void CartridgeSelect::LoadFieldValues()
{
    m_v = recfields::ShowCartridge(CurrentOrDefault());
}

void CartridgeSelect::StoreFieldValues()
{
    if (Cartridge* p = Current())
        recfields::StoreCartridge(m_v, *p);
}

void CartridgeSelect::SetKindStates(bool bFactory)
{
    CartridgeControls::ButtonCalc buttons[CartridgeControls::kButtons];
    m_c.Buttons(buttons);
    for (const auto& b : buttons)
        b.pButton->setEnabled(!bFactory);
}

void CartridgeSelect::CommitList()
{
    m_ctx.store.TakeCartridges(m_list, m_ctx.pDoc);
    m_ctx.store.m_iShowCartridges = m_iShowFlags;
}

void CartridgeSelect::OnNameEdited()
{
    // The record takes the new name at once, and its box entry follows.
    UpdateData(true);
    const int iEntry = m_pRecordBox->currentIndex();
    if (iEntry >= 0)
        m_pRecordBox->removeItem(iEntry);
    const int iCurrent = ListCurrent();
    if (iCurrent < 0)
        return;
    m_pRecordBox->setCurrentIndex(AddBoxEntry(m_v.sName, iCurrent));
}

void CartridgeSelect::OnCalibreEdited(bool bFromInches)
{
    FollowCalibre(*this, m_v, bFromInches ? m_c.pCaliberIn : m_c.pCaliberMm, bFromInches,
                  m_bUpdatingGuard);
}

void CartridgeSelect::OnCalculator(CartridgeCalculator which)
{
    if (!UpdateData(true) || !Current())
        return;
    if (!m_ctx.pDoc)
    {
        GetUi().Message(
            "Need an active document for firearm, conditions, and muzzle velocity info!");
        return;
    }
    const CartridgeCalcApplied applied =
        RunCartridgeCalculator(which, m_ctx.pDoc->GetBallistics(), *Current(), m_v.dVelocity,
                               MeanMVRule::WhenPositive, GetUi(), this);
    if (applied.Any())
        UpdateData(false);
}
