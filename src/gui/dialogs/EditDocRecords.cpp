/*
 * Three dialogs that edit a copy of the open document's cartridge, conditions or firearm. Each
 * constructor takes the record, turns it into display values in m_v and lays out the controls;
 * DoDataExchange moves m_v to and from the controls and, after a store without failures, converts
 * it back into m_record. OK stores, hands m_record to the document as one named step, adds it to
 * the user's list if the box is ticked, and then closes. Without a document the dialogs start from
 * a default record, and OK can still save to the list. Calculators read the stored fields first
 * and show their results through UpdateData(false).
 */
#include "gui/dialogs/EditDocRecords.h"

#include "document/CommandSettings.h"
#include "document/KivraDoc.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/CalculatorLaunch.h"
#include "gui/dialogs/CalibreFollow.h"
#include "gui/dialogs/DialogLayout.h"
#include "gui/dialogs/SightTypeBox.h"
#include "gui/dialogs/StationPressureCalc.h"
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

namespace
{
// The power of the sight types whose magnification is fixed; 0 for the others.
double FixedPower(int iSightType)
{
    if (recfields::IsIronSight(iSightType))
        return 1;
    if (iSightType == SIGHT_SCOPE_ELCAN)
        return 3.4;
    // Zero is no real power, so callers can test for > 0 to learn whether the power is fixed.
    return 0;
}

// OK with "Also save to my list on OK" ticked: the record as OK hands it to the document
// joins the list as the user's, and the list's user file is written. Nothing before OK.
template <class T>
void SaveToList(const QCheckBox* pBox, T record, CRecordList<T>& list, CDataStore& store,
                bool (CDataStore::*pSave)())
{
    if (!pBox->isChecked())
        return;
    // record is a copy taken by value, so the user mark goes to the list's entry and not to the
    // record the dialog holds.
    record.SetUser(true);
    list.Add(record);
    (store.*pSave)();
}

// The box that saves the edited record to the user's list on OK, with what it does said.
QCheckBox* MakeSaveToList(QWidget* pParent)
{
    auto* pBox = new QCheckBox(QStringLiteral("Also save to my list on OK"), pParent);
    pBox->setObjectName(QStringLiteral("checkSaveToList"));
    const QString tip = QStringLiteral("OK also adds the record to your own list and saves the "
                                       "list; Cancel saves nothing");
    pBox->setToolTip(tip);
    pBox->setStatusTip(tip);
    return pBox;
}

// The stretch sits between pLeft and the buttons, so the buttons stay at the right edge whether or
// not there is something at the left.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, QWidget* pLeft = nullptr)
{
    auto* pRow = new QHBoxLayout;
    if (pLeft)
        pRow->addWidget(pLeft);
    pRow->addStretch(1);
    for (QPushButton* p : buttons)
        pRow->addWidget(p);
    return pRow;
}
} // namespace

// --- EditDocCartridge --------------------------------------------------------------------

EditDocCartridge::EditDocCartridge(const DialogContext& ctx, QWidget* pParent)
    : CExchangeDialog(ctx.ui, pParent), m_ctx(ctx)
{
    SetUnits(ctx.units);
    // The record is copied out of the document, so Cancel has nothing to undo.
    if (m_ctx.pDoc)
        m_record = m_ctx.pDoc->GetBallistics().GetCartridge();
    m_v = recfields::ShowCartridge(m_record);

    setWindowTitle(QStringLiteral("Edit Cartridge"));
    auto* pMain = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    m_c.Build(this, pGrid, 0, ctx);
    pMain->addLayout(pGrid);
    {
        int iRow = 0, iColumn = 0, iRows = 0, iColumns = 0;
        // The cell is looked up rather than assumed, because m_c.Build decides where the edit
        // goes. This has to happen before removeWidget below, after which the grid no longer knows
        // the edit's position.
        pGrid->getItemPosition(pGrid->indexOf(m_c.pBC), &iRow, &iColumn, &iRows, &iColumns);
        m_pDragModel = new QComboBox(this);
        m_pDragModel->setObjectName(QStringLiteral("comboDragModel"));
        // As wide as the short names; a longer one shows whole in the open list.
        m_pDragModel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_pDragModel->setMinimumContentsLength(7);
        for (DragModel model : kDragModels)
            m_pDragModel->addItem(QString::fromLatin1(DragModelName(model)),
                                  static_cast<int>(model));
        // The drag model belongs to the document, not to the cartridge record. Without a document
        // the box shows Zone and cannot be changed.
        const DragModel current = m_ctx.pDoc ? m_ctx.pDoc->GetDragModel() : DragModel::Zone;
        m_pDragModel->setCurrentIndex(m_pDragModel->findData(static_cast<int>(current)));
        m_pDragModel->setEnabled(m_ctx.pDoc != nullptr);
        m_pDragModel->setToolTip(QStringLiteral("Drag model"));
        m_pDragModel->setAccessibleName(QStringLiteral("Drag model"));
        // The choice stands right of the coefficient's edit, in its cell.
        pGrid->removeWidget(m_c.pBC);
        auto* pCell = new QHBoxLayout;
        pCell->addWidget(m_c.pBC);
        pCell->addWidget(m_pDragModel);
        pGrid->addLayout(pCell, iRow, iColumn, Qt::AlignLeft | Qt::AlignVCenter);
        QWidget::setTabOrder(m_c.pBC, m_pDragModel);
        // The box was created after the other controls and would come late in the tab order; these
        // two calls put it between the coefficient and the button or edit after it.
        QWidget::setTabOrder(m_pDragModel, m_c.pBCViaVelocity);
    }

    // Truing needs the document's conditions and a drag table.
    m_pTruing = MakeButton(this, "True to observed drops", "buttonTruing");
    m_pTruing->setEnabled(m_ctx.pDoc != nullptr);
    pMain->addLayout(ButtonRow({m_pTruing}));
    connect(m_pTruing, &QPushButton::clicked, this,
            [this] { OnCalculator(CartridgeCalculator::Truing); });

    m_pSaveToList = MakeSaveToList(this);
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pOK->setDefault(true);
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    pMain->addLayout(ButtonRow({m_pOK, m_pCancel}, m_pSaveToList));
    // The window keeps to the size its layout asks for, so it grows and shrinks with the rows of
    // the "More BCs" box and cannot be resized by hand.
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();

    // textEdited fires for typing but not for text set from code, so the inch and millimetre edits
    // can fill each other without going round in a loop.
    connect(m_c.pCaliberIn, &QLineEdit::textEdited, this,
            [this] { FollowCalibre(m_c.pCaliberIn, m_c.pCaliberMm, true); });
    connect(m_c.pCaliberMm, &QLineEdit::textEdited, this,
            [this] { FollowCalibre(m_c.pCaliberMm, m_c.pCaliberIn, false); });
    CartridgeControls::ButtonCalc buttons[CartridgeControls::kButtons];
    m_c.Buttons(buttons);
    for (const auto& b : buttons)
    {
        // The value is copied out because b refers to the local array, which is gone by the time
        // the button is clicked.
        const CartridgeCalculator which = b.which;
        connect(b.pButton, &QPushButton::clicked, this, [this, which] { OnCalculator(which); });
    }
}

void EditDocCartridge::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_c.pBC, m_v.dBC, recfields::BC);
    ExchangeCalibre(dx, m_c.pCaliberIn, m_c.pCaliberMm, m_v);
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pMass, m_v.dMass, recfields::MASS);
    dx.Number(m_c.pVelocity, m_v.dVelocity, recfields::VELOCITY);
    dx.Number(m_c.pGroup5, m_v.dGroup5, recfields::GROUP5);
    dx.Number(m_c.pSDev, m_v.dVelocitySDev, recfields::VELOCITY_SDEV);
    m_c.ExchangeSpin(dx, m_v);
    m_c.drag.Exchange(dx, m_v);
    // The record is rebuilt only when every field was read. After a failure m_record keeps its
    // last good state, while m_v may already hold some of the new values.
    if (dx.IsStore() && dx.Ok())
        recfields::StoreCartridge(m_v, m_record);
}

void EditDocCartridge::OnOK()
{
    // A failed store leaves the dialog open with neither the document nor the list changed. The
    // record is complete from here on, so the drag model can be checked against it.
    if (!UpdateData(true))
        return;
    // A drag table whose BC the cartridge lacks, or a curve it lacks, is refused, with where to
    // enter it.
    if (const std::string problem = DragModelProblem(m_record, GetDragModel()); !problem.empty())
    {
        GetUi().Message(problem, {}, MessageIcon::Warning);
        return;
    }
    if (m_ctx.pDoc)
    {
        // The step lasts until the end of this block and so covers both calls: the cartridge and
        // its drag model change together under one name.
        const CKivraDoc::Step step(*m_ctx.pDoc, "Edit Cartridge");
        m_ctx.pDoc->SetCartridge(m_record, false);
        m_ctx.pDoc->SetDragModel(GetDragModel());
    }
    SaveToList(m_pSaveToList, m_record, m_ctx.store.m_cartridges, m_ctx.store,
               &CDataStore::SaveUserCartridges);
    EndOK();
}

// Reads the model's number from the entry's data, so the order of the entries in the box does not
// matter.
DragModel EditDocCartridge::GetDragModel() const
{
    DragModel model = DragModel::Zone;
    DragModelFromNumber(static_cast<std::uint32_t>(m_pDragModel->currentData().toInt()), model);
    return model;
}

// Stores what was typed, lets the calculator work on m_record, then copies the changed values back
// to m_v and shows them. The first store is what keeps the user's other input, since the final
// UpdateData(false) rewrites every field from m_v.
void EditDocCartridge::OnCalculator(CartridgeCalculator which)
{
    if (!UpdateData(true))
        return;
    if (!m_ctx.pDoc)
    {
        GetUi().Message(
            "Need an active document for firearm, conditions, and muzzle velocity info!");
        return;
    }
    // The calculators read the coefficient under the model chosen here.
    Ballistics ballistics = m_ctx.pDoc->GetBallistics();
    // ballistics is a local copy, so trying out another model here leaves the document as it is
    // until OK.
    if (ballistics.GetDragModel() != GetDragModel())
        ballistics.SetDragModel(GetDragModel());
    const CartridgeCalcApplied applied = RunCartridgeCalculator(
        which, ballistics, m_record, m_v.dVelocity, MeanMVRule::WhenAsked, GetUi(), Units(), this);
    if (!applied.Any())
        return;
    // The fields follow the values the calculator changed; the others keep what was typed.
    if (applied.bBC)
    {
        // One flag stands for both coefficients, so the G1 and the G7 value are refreshed
        // together.
        m_v.dBC = m_record.GetBC();
        m_v.dBC7 = m_record.GetBC7();
    }
    // The record keeps metres per second while m_v holds feet per second: 800 m/s comes back as
    // about 2624.7 fps.
    if (applied.bMV)
        m_v.dVelocity = Units::MpsToFps(m_record.GetMuzzleVelocity());
    if (applied.bSDev)
        m_v.dVelocitySDev = Units::MpsToFps(m_record.GetMuzzleVelocitySDev());
    if (applied.bAccuracy)
        m_v.dGroup5 = recfields::Group5Moa(m_record);
    UpdateData(false);
}

// --- EditDocConditions -------------------------------------------------------------------

EditDocConditions::EditDocConditions(const DialogContext& ctx, QWidget* pParent)
    : CExchangeDialog(ctx.ui, pParent), m_ctx(ctx)
{
    SetUnits(ctx.units);
    if (m_ctx.pDoc)
        m_record = m_ctx.pDoc->GetBallistics().GetConditions();
    m_v = recfields::ShowConditions(m_record);

    setWindowTitle(QStringLiteral("Edit Conditions"));
    auto* pMain = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    m_c.Build(this, pGrid, 0);
    pMain->addLayout(pGrid);

    m_pSaveToList = MakeSaveToList(this);
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pOK->setDefault(true);
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    pMain->addLayout(ButtonRow({m_pOK, m_pCancel}, m_pSaveToList));
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();
    // The helper is given the edits themselves, not m_v, so a pressure it fills in reaches m_v and
    // the record with the next store, like a typed one.
    connect(m_c.pFromStation, &QPushButton::clicked, this,
            [this]
            { FillBarometerFromStation(m_c.pAltitude, m_c.pBarometer, GetUi(), Units(), this); });
}

void EditDocConditions::DoDataExchange(CFieldExchange& dx)
{
    dx.Text(m_c.pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_c.pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_c.pAltitude, m_v.dAltitude, recfields::ALTITUDE);
    dx.Number(m_c.pBarometer, m_v.dBarometer, recfields::BAROMETER);
    dx.Number(m_c.pTemperature, m_v.dTemperature, recfields::TEMPERATURE);
    dx.WindAngle(m_c.pWindAngle, m_v.dWindAngle, recfields::WIND_ANGLE);
    dx.Number(m_c.pWindSpeed, m_v.dWindSpeed, recfields::WIND_SPEED);
    dx.Number(m_c.pGravity, m_v.dGravity, recfields::GRAVITY);
    dx.Number(m_c.pIncline, m_v.dIncline, recfields::INCLINE);
    dx.Number(m_c.pWindSpeedError, m_v.dWindSpeedError, recfields::WIND_SPEED_ERROR);
    // This limit and the one for the simulations are written here, while the number fields take
    // theirs from recfields.
    dx.Integer(m_c.pShotsPerGroup, m_v.iShotsPerGroup, 2, 100);
    dx.Number(m_c.pGroupSize, m_v.dDesiredGroupSize, recfields::GROUP_SIZE);
    dx.Check(m_c.pEnabled, m_v.bDesiredGroup);
    dx.Integer(m_c.pGroupSimulations, m_v.iGroupSimulations, 200, 10000);
    m_c.ExchangeEarth(dx, m_v);
    // As with the cartridge, one bad field keeps the whole record from being rebuilt.
    if (dx.IsStore() && dx.Ok())
        recfields::StoreConditions(m_v, m_record);
}

void EditDocConditions::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_ctx.pDoc)
    {
        // Opened after the store has succeeded, so a refused entry leaves no step behind.
        const CKivraDoc::Step step(*m_ctx.pDoc, "Edit Conditions");
        m_ctx.pDoc->SetConditions(m_record, false);
    }
    SaveToList(m_pSaveToList, m_record, m_ctx.store.m_conditions, m_ctx.store,
               &CDataStore::SaveUserConditions);
    EndOK();
}

// --- EditDocFirearm ----------------------------------------------------------------------

EditDocFirearm::EditDocFirearm(const DialogContext& ctx, QWidget* pParent)
    : CExchangeDialog(ctx.ui, pParent), m_ctx(ctx)
{
    SetUnits(ctx.units);
    if (m_ctx.pDoc)
        m_record = m_ctx.pDoc->GetBallistics().GetFirearm();
    m_v = recfields::ShowFirearm(m_record);

    setWindowTitle(QStringLiteral("Edit Firearm"));
    auto* pMain = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    // Six columns: the first field of each row, the Calculate button or the sight type, and
    // the offset or the power, each pair lined up with the one above it.
    constexpr int kColumns = 6;
    m_pName = AddTextEdit(this, pGrid, 0, kColumns, "Name:", "editName");
    m_pSightAngle = AddEdit(this, pGrid, 1, 0, "Indicated sight angle (MOA):", "editSightAngle");
    m_pCalculate = MakeButton(this, "Calculate", "buttonCalculate");
    pGrid->addWidget(m_pCalculate, 1, 2, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    m_pOffset = AddEdit(this, pGrid, 1, 4, "Sight angle offset (MOA):", "editOffset");
    m_pSightHeight = AddEdit(this, pGrid, 2, 0, "Sight height (inches):", "editSightHeight");
    auto* pTypeLabel = new QLabel(QStringLiteral("Sight type:"), this);
    m_pSightType = MakeSightTypeBox(this);
    pTypeLabel->setBuddy(m_pSightType);
    pGrid->addWidget(pTypeLabel, 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(m_pSightType, 2, 3, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPower = AddEdit(this, pGrid, 2, 4, "Power:", "editPower");
    m_twist.Build(this, pGrid, 3, 0);
    m_pZeroRange = AddZeroRangeEdit(this, pGrid, 3, 4);
    // The scope's controls start at grid row 4 and the notes stand at row 6, which leaves rows 4
    // and 5 to the scope.
    m_scope.Build(this, pGrid, 4, 0, 4);
    m_pNotes = AddTextEdit(this, pGrid, 6, kColumns, "Notes:", "editNotes");
    // A little air between the three pairs of a row.
    pGrid->setColumnMinimumWidth(1, NumberEditWidth(m_pSightAngle) + 6);
    pGrid->setColumnMinimumWidth(3, NumberEditWidth(m_pSightType) + 6);
    pMain->addLayout(pGrid);

    m_pSaveToList = MakeSaveToList(this);
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pOK->setDefault(true);
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    pMain->addLayout(ButtonRow({m_pOK, m_pCancel}, m_pSaveToList));
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();
    connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(m_pSightType, &QComboBox::activated, this, [this] { OnSightTypeChosen(); });
}

void EditDocFirearm::DoDataExchange(CFieldExchange& dx)
{
    if (!dx.IsStore() && !dx.IsCheckOnly())
    {
        // Iron sights have no magnification and the ELCAN a fixed one.
        const double dFixed = FixedPower(m_record.GetSightType());
        // Set before the power is exchanged below, so the edit shows 1 for iron sights and 3.4 for
        // the ELCAN. The value goes into m_v, and the next store carries it into the record.
        if (dFixed > 0)
            m_v.dPower = dFixed;
        // Changing to a sight without a fixed power opens the edit again; it still shows the last
        // number, as m_v.dPower is not reset.
        SetEditReadOnly(m_pPower, dFixed > 0);
    }
    dx.Text(m_pName, m_v.sName, recfields::NAME_LENGTH);
    dx.Text(m_pNotes, m_v.sNotes, recfields::NOTES_LENGTH);
    dx.Number(m_pSightHeight, m_v.dSightHeight, recfields::SIGHT_HEIGHT);
    dx.Number(m_pOffset, m_v.dOffset, recfields::SIGHT_OFFSET);
    dx.Number(m_pSightAngle, m_v.dSightAngle, recfields::SIGHT_ANGLE);
    dx.OptionalNumber(m_pZeroRange, m_v.zeroRange, recfields::ZERO_RANGE);
    dx.Number(m_pPower, m_v.dPower, recfields::POWER);
    m_twist.Exchange(dx, m_v);
    m_scope.Exchange(dx, m_v);
    if (dx.IsStore() && dx.Ok())
        recfields::StoreFirearm(m_v, m_record);
    // The box is filled once, on the first exchange that does not store. Later ones skip this, so
    // redrawing the fields neither duplicates the entries nor moves the selection.
    if (!dx.IsStore() && m_bFillSightTypes)
    {
        m_bFillSightTypes = false;
        FillSightTypeBox(m_pSightType);
        SelectSightType(m_pSightType, m_record.GetSightType());
    }
}

void EditDocFirearm::OnOK()
{
    if (!UpdateData(true))
        return;
    // The document takes the record before the list does, and both get the same m_record from the
    // store above.
    if (m_ctx.pDoc)
    {
        const CKivraDoc::Step step(*m_ctx.pDoc, "Edit Firearm");
        m_ctx.pDoc->SetFirearm(m_record, true);
    }
    SaveToList(m_pSaveToList, m_record, m_ctx.store.m_firearms, m_ctx.store,
               &CDataStore::SaveUserFirearms);
    EndOK();
}

// The type goes straight into m_record, not through m_v. Showing the fields again afterwards lets
// DoDataExchange apply the new type's fixed power and lock or unlock the edit.
void EditDocFirearm::OnSightTypeChosen()
{
    const int iType = SelectedSightType(m_pSightType);
    if (iType < 0)
        return;
    // Picks up what was typed before UpdateData(false) rewrites the edits from m_v, which would
    // otherwise bring back older values.
    UpdateData(true);
    m_record.SetSightType(iType);
    UpdateData(false);
}

void EditDocFirearm::OnCalculate()
{
    // The calculator works from m_record and the offset in m_v, so the typed values have to be
    // stored first.
    if (!UpdateData(true))
        return;
    if (!m_ctx.pDoc)
    {
        GetUi().Message("Need an active document for conditions, and cartridge info!");
        return;
    }
    // Filled by the calculator, in MOA. When it returns false the method ends here and the fields
    // keep what was typed.
    double dIndicated = 0;
    if (!RunSightAngleCalculator(m_ctx.pDoc->GetBallistics(), m_record, m_v.dOffset, dIndicated,
                                 GetUi(), Units(), this))
        return;
    // UpdateData(false) copies m_v to the edits but does not touch the record, so the angle is set
    // in both places. The record wants radians: 10 MOA is about 0.00291.
    m_v.dSightAngle = dIndicated;
    m_record.SetSightAngle(Units::MoaToRadians(dIndicated));
    // A zero range would solve the angle again and replace the one just found.
    m_v.zeroRange.reset();
    // In the record 0 stands for no zero range, as the empty optional does in m_v.
    m_record.SetZeroRange(0);
    UpdateData(false);
}
