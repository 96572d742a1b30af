/*
 * Runs the dialog that edits the cartridge list and picks the document's cartridge. Values move in
 * two steps: ExchangeFields works between the controls and m_v, while LoadFieldValues and
 * StoreFieldValues work between m_v and the current record. The name is an exception, written to
 * the record while it is typed. CommitList hands the edited list to the data store, and to the
 * document when asked.
 */
#include "gui/dialogs/CartridgeSelect.h"

#include "document/KivraDoc.h"
#include "engine/Ballistics.h"
#include "gui/FieldExchange.h"
#include "gui/QtText.h"
#include "gui/dialogs/CalibreFollow.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"
#include "records/DataStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Without a document the base class gets a null cartridge pointer. m_ctx copies the context, but
// its ui and store members are references, so both must outlive the dialog.
CartridgeSelect::CartridgeSelect(const DialogContext& ctx, QWidget* pParent)
    : CRecordSelect<Cartridge>(ctx.ui, ctx.store.m_cartridges,
                               ctx.pDoc ? &ctx.pDoc->GetBallistics().GetCartridge() : nullptr,
                               ctx.store.m_iShowCartridges, false, pParent),
      m_ctx(ctx)
{
    SetUnits(ctx.units);
    setWindowTitle(QStringLiteral("Select Cartridge/Edit Cartridge List"));
    auto* pMain = new QVBoxLayout(this);

    CreateSharedControls(pMain);

    auto* pGrid = new QGridLayout;
    m_c.Build(this, pGrid, 0, ctx, [this] { MarkChanged(); });
    pMain->addLayout(pGrid);

    m_pNew = MakeButton(this, "New", "buttonNew");
    m_pOK = MakeButton(this, "OK", "buttonOK");
    // Enter presses OK. MakeButton has switched autoDefault off, so a focused button does not take
    // that role over.
    m_pOK->setDefault(true);
    m_pDelete = MakeButton(this, "Delete", "buttonDelete");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    for (QPushButton* p : {m_pNew, m_pOK, m_pDelete, m_pCancel})
        pButtons->addWidget(p);
    pMain->addLayout(pButtons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });

    // The edits exist only once Build has run, so registering and connecting them has to follow
    // it.
    RegisterEdits({m_c.pName, m_c.pCaliberIn, m_c.pCaliberMm, m_c.pMass, m_c.pBC, m_c.pBC7,
                   m_c.pVelocity, m_c.pSDev, m_c.pGroup5, m_c.pBulletLength, m_c.pNotes});
    RegisterEdits(m_c.drag.Edits());
    for (QCheckBox* pCheck : {m_c.pBCMetro, m_c.pBC7Metro})
        connect(pCheck, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    // textEdited reports typing but not setText. Filling the fields from a record therefore
    // renames nothing, and the caliber edit that follows the other does not answer back.
    connect(m_c.pName, &QLineEdit::textEdited, this, [this] { OnNameEdited(); });
    connect(m_c.pCaliberIn, &QLineEdit::textEdited, this, [this] { OnCalibreEdited(true); });
    connect(m_c.pCaliberMm, &QLineEdit::textEdited, this, [this] { OnCalibreEdited(false); });
    CartridgeControls::ButtonCalc buttons[CartridgeControls::kButtons];
    m_c.Buttons(buttons);
    for (const auto& b : buttons)
    {
        // The lambda runs after the local array is gone, so it keeps its own copy of the
        // calculator instead of a reference into the array.
        const CartridgeCalculator which = b.which;
        connect(b.pButton, &QPushButton::clicked, this, [this, which] { OnCalculator(which); });
    }
}

// One list of fields serves both directions: UpdateData(true) reads the controls into m_v,
// UpdateData(false) shows m_v in them. The two caliber edits go through one helper because they
// show the same measure in two units.
void CartridgeSelect::ExchangeFields(CFieldExchange& dx)
{
    ExchangeCalibre(dx, m_c.pCaliberIn, m_c.pCaliberMm, m_v);
    dx.Number(m_c.pBC, m_v.dBC, recfields::BC);
    dx.Number(m_c.pMass, m_v.dMass, recfields::MASS);
    dx.Number(m_c.pVelocity, m_v.dVelocity, recfields::VELOCITY);
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pSDev, m_v.dVelocitySDev, recfields::VELOCITY_SDEV);
    dx.Number(m_c.pGroup5, m_v.dGroup5, recfields::GROUP5);
    m_c.ExchangeSpin(dx, m_v);
    m_c.drag.Exchange(dx, m_v);
}

// With no current record the default one is shown, so m_v always gets a full set of values.
void CartridgeSelect::LoadFieldValues()
{
    m_v = recfields::ShowCartridge(CurrentOrDefault());
}

// With no current record there is nothing to write to, and the values in m_v stay where they are.
void CartridgeSelect::StoreFieldValues()
{
    if (Cartridge* p = Current())
        recfields::StoreCartridge(m_v, *p);
}

// A check box has no read-only mode, so the metro boxes are disabled for a factory record. The
// calculators are disabled too, since they would change its values. The text edits are not handled
// here.
void CartridgeSelect::SetKindStates(bool bFactory)
{
    CartridgeControls::ButtonCalc buttons[CartridgeControls::kButtons];
    m_c.Buttons(buttons);
    for (const auto& b : buttons)
        b.pButton->setEnabled(!bFactory);
    m_c.pBCMetro->setEnabled(!bFactory);
    m_c.pBC7Metro->setEnabled(!bFactory);
    m_c.drag.SetReadOnly(bFactory);
}

// A null document tells the store to take the list alone. The show flags go back to the store
// because the constructor reads them from there the next time the dialog opens.
void CartridgeSelect::CommitList(bool bToDocument)
{
    m_ctx.store.TakeCartridges(m_list, bToDocument ? m_ctx.pDoc : nullptr);
    m_ctx.store.m_iShowCartridges = m_iShowFlags;
}

void CartridgeSelect::OnNameEdited()
{
    // The record takes the new name at once, and its box entry follows; the other fields wait
    // for their own commit. A name too long is refused when it is committed.
    Cartridge* pCurrent = Current();
    const std::string sName = FromQ(m_c.pName->text());
    if (!pCurrent || sName.size() > static_cast<std::size_t>(recfields::NAME_LENGTH))
        return;
    // Kept in step with the record, so that a later store of m_v does not bring the old name back.
    m_v.sName = sName;
    pCurrent->SetName(sName.c_str());
    const int iEntry = m_pRecordBox->currentIndex();
    if (iEntry >= 0)
        m_pRecordBox->removeItem(iEntry);
    // Removing the entry moved the box's selection elsewhere, so the renamed entry has to be
    // selected again, at the index where it was added.
    m_pRecordBox->setCurrentIndex(AddBoxEntry(pCurrent->GetName(), ListCurrent()));
}

// The edit being typed in is passed first, as the source, and the other one follows it. The flag
// says whether the source is in inches.
void CartridgeSelect::OnCalibreEdited(bool bFromInches)
{
    if (bFromInches)
        FollowCalibre(m_c.pCaliberIn, m_c.pCaliberMm, true);
    else
        FollowCalibre(m_c.pCaliberMm, m_c.pCaliberIn, false);
}

// Reads the fields first, so the calculator works on what is typed now. A refused field or an
// empty selection ends it before Current() is dereferenced.
void CartridgeSelect::OnCalculator(CartridgeCalculator which)
{
    if (!UpdateData(true) || !Current())
        return;
    // The spread of chronograph readings and the accuracy of groups are statistics of the
    // cartridge alone: without a document they work under the standard conditions.
    const bool bStatistical =
        which == CartridgeCalculator::MVSDev || which == CartridgeCalculator::AccuracyViaGroups;
    // Five of the seven calculators stop here when there is no document, AccuracyViaShots among
    // them. Only MVSDev and AccuracyViaGroups go on.
    if (!m_ctx.pDoc && !bStatistical)
    {
        GetUi().Message(
            "Need an active document for firearm, conditions, and muzzle velocity info!");
        return;
    }
    const Ballistics standard;
    const CartridgeCalcApplied applied = RunCartridgeCalculator(
        which, m_ctx.pDoc ? m_ctx.pDoc->GetBallistics() : standard, *Current(), m_v.dVelocity,
        MeanMVRule::WhenPositive, GetUi(), Units(), this);
    // When nothing was applied, the record is not marked as changed and the fields stay as they
    // are.
    if (!applied.Any())
        return;
    MarkChanged();
    UpdateData(false);
}
