/*
 * Builds the firearm list dialog on CRecordSelect and moves one firearm at a time between its
 * record and the controls. LoadFieldValues turns the record into the display values in m_v,
 * ExchangeFields moves m_v to and from the controls, and StoreFieldValues writes m_v back to the
 * current record. The sight type takes a shorter path: it is set on the record directly, and
 * SetKindStates reads it from there. CommitList finally hands m_list to the data store.
 */
#include "gui/dialogs/FirearmSelect.h"

#include "document/KivraDoc.h"
#include "engine/Ballistics.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/CalculatorLaunch.h"
#include "gui/dialogs/DialogLayout.h"
#include "gui/dialogs/SightTypeBox.h"
#include "gui/dialogs/ZeroRangeEdit.h"
#include "platform/Ui.h"
#include "records/DataStore.h"
#include "tlmath/Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FirearmSelect::FirearmSelect(const DialogContext& ctx, QWidget* pParent)
    : CRecordSelect<Firearm>(ctx.ui, ctx.store.m_firearms,
                             ctx.pDoc ? &ctx.pDoc->GetBallistics().GetFirearm() : nullptr,
                             ctx.store.m_iShowFirearms, true, pParent),
      m_ctx(ctx)
{
    // The labels take their wording from these units when the dialog opens, so the units have to
    // be set before then.
    SetUnits(ctx.units);
    setWindowTitle(QStringLiteral("Select Firearm/Edit Firearm List"));
    auto* pMain = new QVBoxLayout(this);

    CreateSharedControls(pMain);

    auto* pGrid = new QGridLayout;
    int iRow = 0;
    m_pName = AddTextEdit(this, pGrid, iRow++, 3, "Name:", "editName");
    m_pSightAngle = AddEdit(this, pGrid, iRow, 0, "Sight angle indicated (moa):", "editSightAngle");
    m_pCalculate = MakeButton(this, "Calculate", "buttonCalculate");
    pGrid->addWidget(m_pCalculate, iRow++, 2, Qt::AlignLeft);
    m_pOffset = AddEdit(this, pGrid, iRow++, 0, "Sight angle offset (moa):", "editOffset");
    m_pSightHeight = AddEdit(this, pGrid, iRow++, 0, "Sight height (inches):", "editSightHeight");
    auto* pTypeLabel = new QLabel(QStringLiteral("Sight type:"), this);
    m_pSightType = MakeSightTypeBox(this);
    pTypeLabel->setBuddy(m_pSightType);
    pGrid->addWidget(pTypeLabel, iRow, 0);
    pGrid->addWidget(m_pSightType, iRow++, 1, 1, 2, Qt::AlignLeft);
    m_pPower = AddEdit(this, pGrid, iRow++, 0, "Power:", "editPower");
    m_pZeroRange = AddZeroRangeEdit(this, pGrid, iRow++, 0);
    m_twist.Build(this, pGrid, iRow++, 0);
    m_scope.Build(this, pGrid, iRow, 0, 2);
    iRow += 2;
    m_pNotes = AddTextEdit(this, pGrid, iRow++, 3, "Notes:", "editNotes");
    pGrid->setColumnStretch(2, 1);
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
    // Connects m_pOK and m_pCancel, so both buttons must have been made by now.
    ConnectOKCancel();
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(m_pSightType, &QComboBox::activated, this, [this] { OnSightTypeChosen(); });

    // These controls are not line edits, so RegisterEdits cannot cover them and each reports its
    // own change. Qt emits clicked and activated for the user's action, not when code sets the
    // state, so showing another record does not mark it as changed.
    connect(m_twist.pLeftTwist, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    for (QComboBox* pUnit : {m_scope.pClickUnit, m_scope.pReticleUnit})
        connect(pUnit, &QComboBox::activated, this, [this] { MarkChanged(); });

    RegisterEdits({m_pName, m_pSightAngle, m_pOffset, m_pSightHeight, m_pPower, m_pZeroRange,
                   m_twist.pTwist, m_scope.pElevationClick, m_scope.pWindageClick, m_pNotes});
}

void FirearmSelect::ExchangeFields(CFieldExchange& dx)
{
    dx.Text(m_pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_pSightHeight, m_v.dSightHeight, recfields::SIGHT_HEIGHT);
    dx.Number(m_pSightAngle, m_v.dSightAngle, recfields::SIGHT_ANGLE);
    dx.Number(m_pOffset, m_v.dOffset, recfields::SIGHT_OFFSET);
    dx.Number(m_pPower, m_v.dPower, recfields::POWER);
    dx.OptionalNumber(m_pZeroRange, m_v.zeroRange, recfields::ZERO_RANGE);
    m_twist.Exchange(dx, m_v);
    m_scope.Exchange(dx, m_v);
}

void FirearmSelect::LoadFieldValues()
{
    m_v = recfields::ShowFirearm(CurrentOrDefault());
}

// With no current record the fields show a default one, and whatever they hold is dropped here.
void FirearmSelect::StoreFieldValues()
{
    if (Firearm* p = Current())
        recfields::StoreFirearm(m_v, *p);
}

void FirearmSelect::OnRefilled()
{
    FillSightTypeBox(m_pSightType);
}

// Iron sights keep Power read-only even in a user's own record; the else branch makes it editable
// again when a record with another sight type follows. The 1 goes into m_v only and reaches the
// record through StoreFieldValues.
void FirearmSelect::SetKindStates(bool bFactory)
{
    m_pCalculate->setEnabled(!bFactory);
    m_twist.pLeftTwist->setEnabled(!bFactory);
    m_pSightType->setEnabled(!bFactory);
    m_scope.EnableUnits(!bFactory);
    const int iType = CurrentOrDefault().GetSightType();
    SelectSightType(m_pSightType, iType);
    if (recfields::IsIronSight(iType))
    {
        m_v.dPower = 1;
        SetEditReadOnly(m_pPower, true);
    }
    else
        SetEditReadOnly(m_pPower, bFactory);
}

// The document is passed on only when the choice is meant for it; a null pointer updates the list
// alone. The show flags are kept so that the next dialog starts with the same filter.
void FirearmSelect::CommitList(bool bToDocument)
{
    m_ctx.store.TakeFirearms(m_list, bToDocument ? m_ctx.pDoc : nullptr);
    m_ctx.store.m_iShowFirearms = m_iShowFlags;
}

void FirearmSelect::OnSightTypeChosen()
{
    const int iType = SelectedSightType(m_pSightType);
    if (iType < 0)
        return;
    MarkChanged();
    // Takes in what was typed before the type changes, so that showing the fields again below does
    // not bring back older values.
    UpdateData(true);
    if (Firearm* p = Current())
        p->SetSightType(iType);
    UpdateData(false);
}

void FirearmSelect::OnCalculate()
{
    // The calculator works from the record and m_v.dOffset, so the typed fields must be valid and
    // stored first.
    if (!UpdateData(true) || !Current())
        return;
    if (!m_ctx.pDoc)
    {
        GetUi().Message("Need an active document for conditions, and cartridge info!");
        return;
    }
    double dIndicated = 0;
    if (!RunSightAngleCalculator(m_ctx.pDoc->GetBallistics(), *Current(), m_v.dOffset, dIndicated,
                                 GetUi(), Units(), this))
        return;
    // Reached only with a result, so leaving the calculator without one changes neither angle nor
    // zero range. The result is in moa while the record keeps radians: 10 moa becomes roughly
    // 0.003.
    MarkChanged();
    Current()->SetSightAngle(Units::MoaToRadians(dIndicated));
    // A zero range would solve the angle again and replace the one just found.
    Current()->SetZeroRange(0);
    UpdateData(false);
}
