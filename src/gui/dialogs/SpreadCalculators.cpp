/*
 * Collects typed measurements in a list box and, on OK, has the engine reduce them to a velocity
 * spread or an accuracy angle. OnAdd() stores the fields, asks the virtual FormatLine() for a line
 * and appends it; each OnOK() reads the lines back through Lines() and the matching calc reader.
 * The text is written and read in Units(), so the unit system must not change while the list has
 * entries. The base class only declares m_pList, m_pAdd and m_pDelete, and every derived
 * constructor has to create them. Results are copied into members before the dialog closes.
 */
#include "gui/dialogs/SpreadCalculators.h"

#include "engine/CalcLines.h"
#include "engine/CalcSpread.h"
#include "gui/FieldExchange.h"
#include "gui/QtText.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Shared by the shot and the group calculator for AccuracyOutcome::Unreachable.
constexpr const char* kUnreachable = "Unable to calculate ballistics for this range.";

// Word wrap lets a long sentence break over several lines instead of widening the dialog. The
// parent owns the label.
QLabel* MakeText(QWidget* pParent, const char* pszText)
{
    auto* pLabel = new QLabel(QString::fromLatin1(pszText), pParent);
    pLabel->setWordWrap(true);
    return pLabel;
}
} // namespace

// The list and button pointers are left unset here, so nothing may call Lines(), OnAdd() or
// OnDelete() until the derived constructor has made the widgets.
CListCalculator::CListCalculator(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    // MVSDevCalc replaces this title in its own constructor; the two accuracy calculators keep it.
    setWindowTitle(QStringLiteral("Calculate Bullet Accuracy"));
}

// An empty list gives an empty vector, which the OnOK() methods pass on to the engine as it is.
std::vector<std::string> CListCalculator::Lines() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < m_pList->count(); ++i)
        lines.push_back(FromQ(m_pList->item(i)->text()));
    return lines;
}

void CListCalculator::OnAdd()
{
    // A field that fails its check stops here, so no line is added and the focus is not moved by
    // FocusNextEntry().
    if (!UpdateData(true))
        return;
    // FormatLine() reads the members, not the edits, so it must follow the UpdateData(true) that
    // fills them.
    m_pList->addItem(ToQ(FormatLine()));
    FocusNextEntry();
}

void CListCalculator::OnDelete()
{
    const int iRow = m_pList->currentRow();
    // A list can have a current row that is not selected, so both are checked; currentRow() is -1
    // when there is no current row.
    if (iRow < 0 || !m_pList->item(iRow)->isSelected())
        return;
    // takeItem() only detaches the item and hands its ownership to the caller, hence the delete.
    delete m_pList->takeItem(iRow);
    // Nothing is selected after a removal, so a second Delete needs a new choice.
    m_pList->setCurrentRow(-1);
    m_pList->clearSelection();
    FocusNextEntry();
}

// Works through the virtual NextEntry(). MVSDevCalc does not override it, so there the focus stays
// where it was after Add or Delete.
void CListCalculator::FocusNextEntry()
{
    QWidget* pNext = NextEntry();
    if (!pNext)
        return;
    pNext->setFocus(Qt::OtherFocusReason);
    // The next value is typed over the last one.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pNext))
        pEdit->selectAll();
}

// --- MVSDevCalc --------------------------------------------------------------------------

MVSDevCalc::MVSDevCalc(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CListCalculator(pBallistics, ui, pParent)
{
    setWindowTitle(QStringLiteral("Calculate MV Standard Deviation"));
    auto* pMain = new QVBoxLayout(this);
    pMain->addWidget(MakeText(this, "Add each chrono reading then press OK."));

    auto* pGrid = new QGridLayout;
    // The prompts double as keys: UnitLabels.cpp finds the metric wording by exact text, so a
    // changed prompt needs the same change in its table.
    m_pDistance = AddEdit(this, pGrid, 0, 0, "Distance to Chrono (ft):", "editDistance");
    m_pVelocity = AddEdit(this, pGrid, 1, 0, "Velocity (fps):", "editVelocity");
    m_pAdd = MakeButton(this, "Add", "buttonAdd");
    // As the default button, Add answers the Enter key in a field, so readings can be typed one
    // after another without closing the dialog.
    m_pAdd->setDefault(true);
    pGrid->addWidget(m_pAdd, 1, 2);
    // The empty column 3 takes the spare width and keeps the edits and the Add button together on
    // the left.
    pGrid->setColumnStretch(3, 1);
    pMain->addLayout(pGrid);

    auto* pListRow = new QHBoxLayout;
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listReadings"));
    m_pList->setMinimumHeight(120);
    m_pDelete = MakeButton(this, "Delete", "buttonDelete");
    pListRow->addWidget(m_pList, 1);
    pListRow->addWidget(m_pDelete, 0, Qt::AlignTop);
    pMain->addLayout(pListRow);

    auto* pBottom = new QHBoxLayout;
    m_pUpdateMV = new QCheckBox(QStringLiteral("Update MV"), this);
    m_pUpdateMV->setObjectName(QStringLiteral("checkUpdateMV"));
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    pBottom->addWidget(m_pUpdateMV);
    pBottom->addStretch(1);
    pBottom->addWidget(m_pOK);
    pBottom->addWidget(m_pCancel);
    pMain->addLayout(pBottom);
    // The dialog keeps to the size its layout asks for and cannot be resized by the user.
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();

    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

// Runs for Add as well as for OK, so the velocity field must hold a value from 100 to 10000 even
// when OK is pressed only to compute the lines already listed.
void MVSDevCalc::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_pVelocity, m_dVelocity, DisplayQuantity::Velocity, 100, 10000);
    dx.Number(m_pDistance, m_dDistance, kShortDistance, 0, 100);
    dx.Check(m_pUpdateMV, m_bUpdateMV);
}

std::string MVSDevCalc::FormatLine() const
{
    return calc::FormatChronoLine(m_dVelocity, Units());
}

// Computes from the listed lines only: a velocity typed but not added does not count. The dialog
// closes whether or not the engine found a result, and the caller tells the two apart by m_bValid.
void MVSDevCalc::OnOK()
{
    if (!UpdateData(true))
        return;
    std::vector<double> readings;
    // The readings are parsed back from the text, so the engine gets each value as precisely as
    // its line states it.
    for (const std::string& line : Lines())
        readings.push_back(calc::ReadChronoLine(line, Units()));
    // Declared outside the inner block because it must outlive the wait cursor, which ends with
    // that block.
    calc::MVSDevResult r;
    {
        // Each reading taken downrange is a search over many trajectories.
        WaitCursor wait(GetUi());
        r = calc::CalcMVSDev(*m_pBallistics, readings, m_dDistance, m_bUpdateMV);
    }
    if (r.bValid)
    {
        m_dSDev = r.dSDev;
        m_dMeanMV = r.dMeanMV;
        m_bValid = true;
    }
    CExchangeDialog::OnOK();
}

// --- CCalcAcc ----------------------------------------------------------------------------

CCalcAcc::CCalcAcc(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CListCalculator(pBallistics, ui, pParent)
{
    auto* pMain = new QVBoxLayout(this);
    QLabel* pIntro = MakeText(
        this, "The resultant MOA accuracy is not the actual extreme spread but the ES of an "
              "average 5 shot group with this bullet. It is assumed there was no wind when the "
              "data was obtained.  Muzzle velocity variations are taken into account.");
    // A word-wrapped label has no natural width of its own, so a fixed one settles where the long
    // text breaks and how wide the dialog becomes.
    pIntro->setFixedWidth(380);
    pMain->addWidget(pIntro);

    auto* pGrid = new QGridLayout;
    m_pDistance = AddEdit(this, pGrid, 0, 0, "Distance to Chrono (ft):", "editDistance");
    m_pRange = AddEdit(this, pGrid, 1, 0, "Target Range (yards):", "editRange");
    pGrid->setColumnStretch(2, 1);
    pMain->addLayout(pGrid);

    auto* pShots = new QGroupBox(QStringLiteral("Shot-By-Shot Info"), this);
    auto* pShotsLayout = new QVBoxLayout(pShots);
    // The two spaces before "POA" belong to the key in UnitLabels.cpp; with one space the metric
    // text would not be found.
    pShotsLayout->addWidget(MakeText(pShots, "X and Y coordinates in inches.  POA is (0,0)."));
    auto* pShotGrid = new QGridLayout;
    m_pX = AddEdit(pShots, pShotGrid, 0, 0, "X:", "editX");
    m_pY = AddEdit(pShots, pShotGrid, 1, 0, "Y:", "editY");
    m_pVelocity = AddEdit(pShots, pShotGrid, 2, 0, "Velocity (fps):", "editVelocity");
    m_pAdd = MakeButton(pShots, "Add", "buttonAdd");
    m_pAdd->setDefault(true);
    pShotGrid->addWidget(m_pAdd, 2, 2);
    pShotGrid->setColumnStretch(3, 1);
    pShotsLayout->addLayout(pShotGrid);

    auto* pListRow = new QHBoxLayout;
    m_pList = new QListWidget(pShots);
    m_pList->setObjectName(QStringLiteral("listShots"));
    m_pList->setMinimumHeight(120);
    m_pDelete = MakeButton(pShots, "Delete", "buttonDelete");
    pListRow->addWidget(m_pList, 1);
    pListRow->addWidget(m_pDelete, 0, Qt::AlignTop);
    pShotsLayout->addLayout(pListRow);
    pMain->addWidget(pShots);

    m_pUpdateMV = new QCheckBox(QStringLiteral("Update Muzzle Velocity"), this);
    m_pUpdateMV->setObjectName(QStringLiteral("checkUpdateMV"));
    m_pUpdateSDev = new QCheckBox(QStringLiteral("Update MV Standard Dev."), this);
    m_pUpdateSDev->setObjectName(QStringLiteral("checkUpdateSDev"));
    pMain->addWidget(m_pUpdateMV);
    pMain->addWidget(m_pUpdateSDev);

    auto* pBottom = new QHBoxLayout;
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    pBottom->addStretch(1);
    pBottom->addWidget(m_pOK);
    pBottom->addWidget(m_pCancel);
    pMain->addLayout(pBottom);
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    ConnectOKCancel();

    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

// X and Y take either sign because they are offsets from the point of aim at (0, 0). As in the
// other calculators the whole set is checked on Add and on OK, so a range outside 1 to 5000 also
// keeps a shot from being added.
void CCalcAcc::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_pDistance, m_dDistance, kShortDistance, 0, 3000);
    dx.Number(m_pVelocity, m_dVelocity, DisplayQuantity::Velocity, 200, 10000);
    dx.Number(m_pX, m_dX, DisplayQuantity::Height, -100, 100);
    dx.Number(m_pY, m_dY, DisplayQuantity::Height, -100, 100);
    dx.Number(m_pRange, m_dRange, DisplayQuantity::Range, 1, 5000);
    dx.Check(m_pUpdateMV, m_bUpdateMV);
    dx.Check(m_pUpdateSDev, m_bUpdateSDev);
}

std::string CCalcAcc::FormatLine() const
{
    // Only the coordinates and the velocity go into the line. Distance and range are single values
    // for the whole list, taken from the fields when OK is pressed.
    return calc::FormatShotLine(calc::ShotLine{m_dX, m_dY, m_dVelocity}, Units());
}

QWidget* CCalcAcc::NextEntry() const
{
    // A shot is typed as X, Y, velocity, so the next one starts again at X.
    return m_pX;
}

// Reduces the listed shots to an accuracy and, where the boxes are checked, to a mean muzzle
// velocity and its deviation. An unreachable range keeps the dialog open with its list intact;
// other outcomes close it, and m_bValid is set for Valid alone.
void CCalcAcc::OnOK()
{
    if (!UpdateData(true))
        return;
    std::vector<calc::ShotLine> shots;
    for (const std::string& line : Lines())
        shots.push_back(calc::ReadShotLine(line, Units()));
    // The inner block ends the wait cursor before a message box can appear.
    calc::ShotAccuracyResult r;
    {
        // With a chronograph distance every shot runs two searches over many trajectories.
        WaitCursor wait(GetUi());
        r = calc::CalcShotAccuracy(*m_pBallistics, shots, m_dDistance, m_dRange, m_bUpdateMV,
                                   m_bUpdateSDev);
    }
    if (r.outcome == calc::AccuracyOutcome::Unreachable)
    {
        // Stays open: the target range can be corrected.
        GetUi().Message(kUnreachable, {}, MessageIcon::Warning);
        return;
    }
    // Assigned rather than only set, so an outcome without a result also clears the flag.
    m_bValid = r.outcome == calc::AccuracyOutcome::Valid;
    if (m_bValid)
    {
        m_dAccuracy = r.dAccuracy;
        // An unchecked box leaves its result member as it was, so the caller must look at
        // m_bUpdateMV and m_bUpdateSDev before using m_dMeanMV and m_dSDev.
        if (m_bUpdateMV)
            m_dMeanMV = r.dMeanMV;
        if (m_bUpdateSDev)
            m_dSDev = r.dSDev;
    }
    CExchangeDialog::OnOK();
}

// --- CCalcAccGroups ----------------------------------------------------------------------

CCalcAccGroups::CCalcAccGroups(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CListCalculator(pBallistics, ui, pParent)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->addWidget(MakeText(this, "Add each group size then press OK."));

    auto* pGrid = new QGridLayout;
    m_pShots = AddEdit(this, pGrid, 0, 0, "Shots per group:", "editShots");
    m_pRange = AddEdit(this, pGrid, 1, 0, "Range to target (yards):", "editRange");
    m_pSize = AddEdit(this, pGrid, 2, 0, "Group size (inches):", "editSize");
    m_pAdd = MakeButton(this, "Add", "buttonAdd");
    m_pAdd->setDefault(true);
    pGrid->addWidget(m_pAdd, 2, 2);
    pGrid->setColumnStretch(3, 1);
    pMain->addLayout(pGrid);

    auto* pListRow = new QHBoxLayout;
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listGroups"));
    m_pList->setMinimumHeight(120);
    m_pDelete = MakeButton(this, "Delete", "buttonDelete");
    pListRow->addWidget(m_pList, 1);
    pListRow->addWidget(m_pDelete, 0, Qt::AlignTop);
    pMain->addLayout(pListRow);

    // MakeOKCancel() also provides m_pOK, which the next lines use, so it has to come first.
    pMain->addLayout(MakeOKCancel());
    // MakeOKCancel made OK the default; Add is this dialog's default button.
    m_pOK->setDefault(false);
    m_pAdd->setDefault(true);
    pMain->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
}

// The shot count starts at 2 because a single shot has no spread to measure.
void CCalcAccGroups::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_pRange, m_dRange, DisplayQuantity::Range, 1, 1000);
    dx.Number(m_pSize, m_dSize, DisplayQuantity::Height, 0, 100);
    dx.Integer(m_pShots, m_iShots, 2, 100);
}

std::string CCalcAccGroups::FormatLine() const
{
    // Each line carries its own range, so groups shot at different ranges can share a list: with
    // 100 in the range field for one Add and 200 for the next, the lines keep 100 and 200.
    return calc::FormatGroupLine(calc::GroupLine{m_dSize, m_dRange}, Units());
}

QWidget* CCalcAccGroups::NextEntry() const
{
    // Shots and range usually stay the same from group to group, so only the size is typed anew.
    return m_pSize;
}

// Unlike CCalcAcc::OnOK(), this goes on after the unreachable message: m_bValid becomes false,
// m_dMeanAngle keeps its earlier value and the dialog closes.
void CCalcAccGroups::OnOK()
{
    if (!UpdateData(true))
        return;
    std::vector<calc::GroupLine> groups;
    for (const std::string& line : Lines())
        groups.push_back(calc::ReadGroupLine(line, Units()));
    const calc::GroupAngleResult r = calc::CalcGroupAngle(*m_pBallistics, groups, m_dRange);
    if (r.outcome == calc::AccuracyOutcome::Unreachable)
    {
        // No result, but the dialog closes: the launcher applies nothing.
        GetUi().Message(kUnreachable, {}, MessageIcon::Warning);
    }
    m_bValid = r.outcome == calc::AccuracyOutcome::Valid;
    if (m_bValid)
        m_dMeanAngle = r.dMeanAngle;
    CExchangeDialog::OnOK();
}
