/*
 * Builds the controls of the target view's bar and carries values between them and the document.
 * LoadFromDocument copies the document's settings into member values, turning lengths from SI into
 * yards and inches and angles into minutes of angle; Exchange then writes those members to the
 * controls, or reads the controls back with range checks. A committed field or check box goes
 * through Commit, which stores the whole bar but hands the document only the one setting that
 * m_fields ties to that control. The radios, the shape list and the power arrows skip that table
 * and call the document's setters directly. Showing works from the members, so they have to be
 * loaded before the fields are written.
 */
#include "gui/TarViewBar.h"

#include "document/KivraDoc.h"
#include "platform/PixelMath.h"
#include "tlmath/Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace
{
// The up-down control's positions: a power of 1 to 50 in quarters.
constexpr int kUpDownMin = 4;
// 200 quarters are a power of 50, as 4 quarters are a power of 1: the same limits that Exchange
// puts on the typed power and OnUpDown on each step.
constexpr int kUpDownMax = 200;

using namespace Units;

// The bar holds its lengths in the customary units the exchange stores (yards, inches) and
// shows them in the document's; the document keeps them in SI.
double FromSI(DisplayQuantity quantity, double dSI)
{
    return DisplayUnitOf(quantity, UnitSystem::Customary).pfnFromSI(dSI);
}

// Inverse of FromSI; the argument must be in the quantity's customary unit, whatever units the bar
// is showing.
double ToSI(DisplayQuantity quantity, double dCustomary)
{
    return DisplayUnitOf(quantity, UnitSystem::Customary).pfnToSI(dCustomary);
}

// The SI value of a length field: converted from the number it shows, so that a value typed in
// metres or millimetres is stored as typed, not through yards and inches.
double FieldToSI(const QLineEdit* pEdit, DisplayQuantity quantity, double dCustomary,
                 UnitSystem units)
{
    const std::optional<double> shown = CFieldExchange::ShownValue(pEdit);
    // In customary units the member already holds the value in the right unit, so it is used
    // instead of the shown number. It also serves when the field yields no number. Otherwise 300
    // typed as metres goes straight through the metric conversion and never becomes 328.08 yards
    // on the way.
    if (units == UnitSystem::Customary || !shown)
        return ToSI(quantity, dCustomary);
    return DisplayUnitOf(quantity, units).pfnToSI(*shown);
}

// A length field of the bar: its quantity and customary limits.
struct LengthField
{
    // Selects the unit the field is shown in; dMin and dMax stay in yards or inches even while the
    // bar shows metres or millimetres.
    std::optional<DisplayQuantity> quantity;
    double dMin;
    double dMax;
    int iDigits = 0;
};

// The captions that name a unit, in each system.
struct UnitCaptions
{
    const char* szRange;
    const char* szSize;
    const char* szStart;
    const char* szStop;
};
constexpr UnitCaptions kCustomaryCaptions = {"Range (yards):", "Size (inches)",
                                             "Start (yds):", "Stop (yds):"};
// Same order as the customary set; ShowUnits swaps the whole set at once, so a caption added to
// one must be added to the other.
constexpr UnitCaptions kMetricCaptions = {"Range (m):", "Size (mm)", "Start (m):", "Stop (m):"};

// An auto-exclusive radio cannot be unchecked directly while it is the checked one of its set.
void SetRadio(QRadioButton* pRadio, bool bChecked)
{
    // Leaving early when the mark is already right keeps the exclusivity of the set untouched on a
    // plain refresh.
    if (pRadio->isChecked() == bChecked)
        return;
    if (!bChecked)
    {
        pRadio->setAutoExclusive(false);
        pRadio->setChecked(false);
        // Switched back on at once, or a later click on one radio would leave its neighbour marked
        // too.
        pRadio->setAutoExclusive(true);
    }
    else
        pRadio->setChecked(true);
}

// Like the three helpers below, gives the new widget to pParent, which deletes it, and takes a
// rectangle relative to that parent. Controls inside a group box are therefore placed from the
// group's corner, not the bar's.
QLabel* Label(const char* szText, QWidget* pParent, const QRect& rc)
{
    auto* pLabel = new QLabel(QString::fromLatin1(szText), pParent);
    pLabel->setGeometry(rc);
    return pLabel;
}

QCheckBox* Check(const char* szText, QWidget* pParent, const QRect& rc)
{
    auto* pBox = new QCheckBox(QString::fromLatin1(szText), pParent);
    pBox->setGeometry(rc);
    return pBox;
}

QRadioButton* MakeRadio(const char* szText, QWidget* pParent, const QRect& rc)
{
    auto* pRadio = new QRadioButton(QString::fromLatin1(szText), pParent);
    pRadio->setGeometry(rc);
    return pRadio;
}

QGroupBox* Group(const char* szText, QWidget* pParent, const QRect& rc)
{
    auto* pGroup = new QGroupBox(QString::fromLatin1(szText), pParent);
    pGroup->setGeometry(rc);
    return pGroup;
}

// Pairs a shape's name with its code. The code travels as item data because sorting the box
// changes the row numbers, so a row says nothing about the shape.
struct ShapeName
{
    const char* szName;
    int iShape;
};
// The order the names are added in; the box shows them sorted.
constexpr ShapeName kShapes[] = {{"Triangle Inverted", TARGET_TRIANGLE_INVERTED},
                                 {"Triangle", TARGET_TRIANGLE},
                                 {"Ellipse", TARGET_ELLIPSE},
                                 {"Rectangle", TARGET_RECTANGLE}};
} // namespace

// Creates and connects the controls without reading any target settings; those arrive with the
// first Exchange. The controls must exist before m_fields and the loops at the end, which copy
// their pointers.
CTarViewBar::CTarViewBar(const BarContext& context, QWidget* pParent)
    : CViewBar(context, 459, 127, pParent)
{
    // "View" holds its three mode radios in a column and the "Perspective" group below them.
    QRadioButton* pTable = Radio(ViewMode::Table);
    // The group box is reached through its radio's parent, then enlarged to make room for the
    // Perspective group inside it.
    QWidget* pView = pTable->parentWidget();
    pView->setGeometry(Dlu(4, 2, 60, 90));
    pTable->setGeometry(Dlu(6, 11, 50, 10));
    Radio(ViewMode::Graph)->setGeometry(Dlu(6, 23, 50, 10));
    Radio(ViewMode::Target)->setGeometry(Dlu(6, 35, 50, 10));
    QGroupBox* pPerspective = Group("Perspective", pView, Dlu(4, 48, 52, 38));
    m_pSight = MakeRadio("Sight", pPerspective, Dlu(6, 11, 42, 10));
    m_pTargetView = MakeRadio("Target", pPerspective, Dlu(6, 23, 42, 10));
    // The mode radio of this bar's own mode changes nothing but the marks.
    connect(Radio(ViewMode::Target), &QRadioButton::clicked, this, [this] { RefreshRadios(); });
    connect(m_pSight, &QRadioButton::clicked, this, [this] { OnPerspective(PERSPECTIVE_SIGHT); });
    connect(m_pTargetView, &QRadioButton::clicked, this,
            [this] { OnPerspective(PERSPECTIVE_TARGET); });

    QGroupBox* pSights = Group("Sights", this, Dlu(68, 2, 92, 90));
    Label("Power:", pSights, Dlu(6, 13, 24, 10));
    m_pPower = AddEdit(pSights, Dlu(32, 11, 30, 13));
    m_pUp = new QToolButton(pSights);
    m_pUp->setArrowType(Qt::UpArrow);
    m_pUp->setGeometry(Dlu(62, 11, 10, 7));
    // A held arrow repeats its click, so the power keeps moving by a quarter until the button is
    // released or the limit is reached.
    m_pUp->setAutoRepeat(true);
    m_pDown = new QToolButton(pSights);
    m_pDown->setArrowType(Qt::DownArrow);
    m_pDown->setGeometry(Dlu(62, 18, 10, 6));
    m_pDown->setAutoRepeat(true);
    connect(m_pUp, &QToolButton::clicked, this, [this] { OnUpDown(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { OnUpDown(-1); });
    m_pAutoHold = Check("Auto hold", pSights, Dlu(6, 30, 70, 10));
    QGroupBox* pSetting = Group("Setting (moa)", pSights, Dlu(4, 44, 84, 42));
    Label("Windage:", pSetting, Dlu(4, 13, 36, 10));
    m_pWindage = AddEdit(pSetting, Dlu(42, 11, 36, 13));
    Label("Elevation:", pSetting, Dlu(4, 27, 36, 10));
    m_pElevation = AddEdit(pSetting, Dlu(42, 25, 36, 13));

    QGroupBox* pTarget = Group("Target", this, Dlu(164, 2, 150, 100));
    QGroupBox* pHit = Group("Count as a hit", pTarget, Dlu(4, 10, 142, 24));
    m_apHit[HIT_TOUCH] = MakeRadio("Touch", pHit, Dlu(6, 11, 36, 10));
    m_apHit[HIT_HALF_DIAMETER] = MakeRadio("Half Dia", pHit, Dlu(46, 11, 44, 10));
    m_apHit[HIT_FULL_DIAMETER] = MakeRadio("Full Dia", pHit, Dlu(94, 11, 44, 10));
    // The array index doubles as the rule code sent to the document, so the HIT_ constants have to
    // stay 0 to 2 without gaps.
    for (int i = 0; i < 3; ++i)
        connect(m_apHit[i], &QRadioButton::clicked, this, [this, i] { OnHitRule(i); });
    QGroupBox* pSize = Group(kCustomaryCaptions.szSize, pTarget, Dlu(4, 36, 142, 24));
    m_pSizeGroup = pSize;
    Label("Width:", pSize, Dlu(6, 12, 26, 10));
    m_pWidth = AddEdit(pSize, Dlu(32, 10, 36, 13));
    Label("Height:", pSize, Dlu(74, 12, 28, 10));
    m_pHeight = AddEdit(pSize, Dlu(102, 10, 36, 13));
    m_pRangeLabel = Label(kCustomaryCaptions.szRange, pTarget, Dlu(6, 66, 54, 10));
    m_pRange = AddEdit(pTarget, Dlu(62, 64, 44, 13));
    Label("Type:", pTarget, Dlu(6, 84, 24, 10));
    m_pType = new QComboBox(pTarget);
    m_pType->setGeometry(Dlu(32, 82, 90, 14));
    // This signal also fires when the program changes the selection, unlike the clicked signal of
    // the radios and check boxes. LoadFromDocument therefore blocks it while it refills the list.
    connect(m_pType, &QComboBox::currentIndexChanged, this, [this] { OnTypeChanged(); });

    Label("Shots:", this, Dlu(166, 109, 24, 10));
    m_pShots = AddEdit(this, Dlu(190, 107, 32, 13));
    m_pManual = Check("Manual", this, Dlu(226, 108, 36, 10));
    m_pReshoot = new QPushButton(QStringLiteral("Reshoot"), this);
    m_pReshoot->setGeometry(Dlu(264, 106, 30, 14));
    m_pFire = new QPushButton(QStringLiteral("Fire"), this);
    m_pFire->setGeometry(Dlu(296, 106, 20, 14));
    connect(m_pReshoot, &QPushButton::clicked, this, [this] { OnReshoot(); });
    connect(m_pFire, &QPushButton::clicked, this, [this] { OnFire(); });

    QGroupBox* pTracer = Group("Tracer", this, Dlu(318, 2, 139, 120));
    m_pStartLabel = Label(kCustomaryCaptions.szStart, pTracer, Dlu(4, 14, 38, 10));
    m_pStart = AddEdit(pTracer, Dlu(42, 12, 30, 13));
    m_pTracer = Check("Enable Tracer", pTracer, Dlu(75, 13, 62, 10));
    m_pStopLabel = Label(kCustomaryCaptions.szStop, pTracer, Dlu(4, 32, 38, 10));
    m_pStop = AddEdit(pTracer, Dlu(42, 30, 30, 13));
    m_pStopAtTarget = Check("Stop at Target", pTracer, Dlu(75, 31, 62, 10));
    Label("Increment:", pTracer, Dlu(4, 50, 38, 10));
    m_pIncrement = AddEdit(pTracer, Dlu(42, 48, 30, 13));
    m_pAutoInc = Check("Auto Inc", pTracer, Dlu(75, 49, 62, 10));
    QGroupBox* pStyle = Group("Tracer Style", pTracer, Dlu(4, 66, 131, 46));
    m_apStyle[TRACER_CIRCLE] = MakeRadio("Bullet diameter circle", pStyle, Dlu(6, 13, 118, 10));
    m_apStyle[TRACER_CROSS] = MakeRadio("1 MOA Cross", pStyle, Dlu(6, 28, 118, 10));
    // As with the hit rules, the index is the style code itself: the two TRACER_ constants must be
    // 0 and 1.
    for (int i = 0; i < 2; ++i)
        connect(m_apStyle[i], &QRadioButton::clicked, this, [this, i] { OnTracerStyle(i); });

    // What a commit of each control changes, in the document's units.
    constexpr DisplayQuantity kRange = DisplayQuantity::Range;
    constexpr DisplayQuantity kSize = DisplayQuantity::Size;
    // Each function reads its member when it is called, not when the table is built, so Commit can
    // call the same one before and after a store and compare. A new field or check box needs a row
    // here, or its commit never reaches the document.
    m_fields = {
        {m_pRange, DocSetting::TargetRange,
         [this] { return FieldToSI(m_pRange, kRange, m_dRange, m_units); }},
        {m_pElevation, DocSetting::SightElevation, [this] { return MoaToRadians(m_dElevation); }},
        {m_pWindage, DocSetting::WindageSetting, [this] { return MoaToRadians(m_dWindage); }},
        {m_pHeight, DocSetting::TargetHeight,
         [this] { return FieldToSI(m_pHeight, kSize, m_dHeight, m_units); }},
        {m_pWidth, DocSetting::TargetWidth,
         [this] { return FieldToSI(m_pWidth, kSize, m_dWidth, m_units); }},
        {m_pPower, DocSetting::SightPower, [this] { return m_dPower; }},
        {m_pAutoHold, DocSetting::AutoHold, [this] { return m_bAutoHold; }},
        {m_pShots, DocSetting::ShotCount, [this] { return m_iShots; }},
        {m_pTracer, DocSetting::TracerEnabled, [this] { return m_bTracer; }},
        {m_pStopAtTarget, DocSetting::StopAtTarget, [this] { return m_bStopAtTarget; }},
        {m_pAutoInc, DocSetting::AutoIncrement, [this] { return m_bAutoInc; }},
        {m_pIncrement, DocSetting::TracerIncrement,
         [this] { return FieldToSI(m_pIncrement, kRange, m_dIncrement, m_units); }},
        {m_pStart, DocSetting::TracerStart,
         [this] { return FieldToSI(m_pStart, kRange, m_dTracerStart, m_units); }},
        {m_pStop, DocSetting::TracerStop,
         [this] { return FieldToSI(m_pStop, kRange, m_dTracerStop, m_units); }},
        {m_pManual, DocSetting::Manual, [this] { return m_bManual; }},
    };

    // Filling the boxes from the document does not emit clicked, so a refresh cannot start a
    // commit.
    for (QCheckBox* pBox : {m_pAutoHold, m_pTracer, m_pStopAtTarget, m_pAutoInc, m_pManual})
        connect(pBox, &QCheckBox::clicked, this, [this, pBox] { Commit(pBox); });
    for (QLineEdit* pEdit : {m_pRange, m_pWidth, m_pHeight, m_pPower, m_pShots, m_pStart, m_pStop,
                             m_pIncrement, m_pWindage, m_pElevation})
        pEdit->setAlignment(Qt::AlignRight);

    setWhatsThis(QStringLiteral(
        "The target bar. Choose the perspective, the sight's power, hold and setting, the "
        "target's size, range, shape and hit rule, the number of shots, and the tracer."));
}

// Null for a code outside 0 to 2, which lets RefreshRadios pass in the document's code unchecked.
QRadioButton* CTarViewBar::HitRadio(int iRule) const
{
    return iRule >= 0 && iRule < 3 ? m_apHit[iRule] : nullptr;
}

QRadioButton* CTarViewBar::StyleRadio(int iStyle) const
{
    return iStyle >= 0 && iStyle < 2 ? m_apStyle[iStyle] : nullptr;
}

// Overwrites every member value with the document's, but does not write the edit fields;
// ShowFields must follow for them to change.
void CTarViewBar::LoadFromDocument()
{
    CKivraDoc& doc = GetDocument();
    m_bFirstExchange = false;
    MarkModeRadios();

    const TargetSettings& target = doc.GetTarget();
    const Firearm& firearm = doc.GetBallistics().GetFirearm();
    ShowUnits(doc.ShownUnits());
    constexpr DisplayQuantity kRange = DisplayQuantity::Range;
    constexpr DisplayQuantity kSize = DisplayQuantity::Size;
    m_dRange = FromSI(kRange, target.m_dTargetRange);
    // The field shows the elevation relative to the firearm's offset: a sight angle equal to the
    // offset reads as 0.
    m_dElevation = RadiansToMoa(firearm.GetSightAngle() - firearm.GetSightAngleOffset());
    m_dWindage = RadiansToMoa(target.m_dWindageSetting);
    m_dHeight = FromSI(kSize, target.m_dTargetHeight);
    m_dWidth = FromSI(kSize, target.m_dTargetWidth);
    m_dPower = firearm.GetPower();
    m_bAutoHold = target.m_bAutoHold;
    m_iShots = target.m_iShotCount;
    m_bTracer = target.m_bTracerEnabled;
    m_bStopAtTarget = target.m_bStopAtTarget;
    m_bAutoInc = target.m_bAutoIncrement;
    m_dIncrement = FromSI(kRange, target.m_dTracerIncrement);
    m_bManual = target.m_bManual;
    m_dTracerStart = FromSI(kRange, target.m_dTracerStart);
    m_dTracerStop = FromSI(kRange, target.m_dTracerStop);
    m_iShape = target.m_iShape;

    // Works from the member flags, so it has to come after they are loaded above.
    EnableTracerFields();
    UpdateFireButton();
    SetUpDownPosition(m_dPower);

    // Without the block, adding the first name to the empty list would select it, and
    // OnTypeChanged would send that shape to the document in place of the one being loaded.
    const QSignalBlocker block(m_pType);
    m_pType->clear();
    for (const ShapeName& s : kShapes)
        m_pType->addItem(QString::fromLatin1(s.szName), s.iShape);
    m_pType->model()->sort(0);
    // Clears the selection that filling the list made, so a shape code missing from kShapes shows
    // as no choice instead of a wrong one.
    m_pType->setCurrentIndex(-1);
    // The row is looked up by name because sorting has moved it: Triangle Inverted is added first
    // but ends up last.
    for (const ShapeName& s : kShapes)
        if (s.iShape == target.m_iShape)
            m_pType->setCurrentIndex(m_pType->findText(QString::fromLatin1(s.szName)));
}

// With bStore false, writes the members to the controls and returns true; with bStore true, reads
// and checks every control, not just the edited one. A single refused field makes the result
// false, and Commit then sends nothing to the document.
bool CTarViewBar::Exchange(bool bStore)
{
    // Loads the members before their first use, so neither direction starts from values that never
    // came from the document.
    if (m_bFirstExchange)
        LoadFromDocument();
    CFieldExchange dx = MakeExchange(bStore);
    // The lengths and their limits in yards and inches, shown in the document's units; the
    // field keeps the exact value behind the rounding until the user types another.
    constexpr DisplayQuantity kRange = DisplayQuantity::Range;
    constexpr DisplayQuantity kSize = DisplayQuantity::Size;
    const LengthField range{kRange, 1, 10000};
    const LengthField size{kSize, 0.1, 240};
    const LengthField increment{kRange, 0.1, 1000};
    // The start alone may be 0; the stop shares the target range's limits of 1 to 10000 yards.
    const LengthField start{kRange, 0, 10000};
    dx.Number(m_pRange, m_dRange, range);
    dx.Number(m_pElevation, m_dElevation, -100, 420, 4);
    dx.Number(m_pWindage, m_dWindage, -420, 420, 4);
    dx.Number(m_pHeight, m_dHeight, size);
    dx.Number(m_pWidth, m_dWidth, size);
    dx.Number(m_pPower, m_dPower, 1, 50, 3);
    // Showing applies no limits to the shot count and does not compare start with stop, so values
    // from the document appear without a message about them.
    if (!bStore)
    {
        dx.Check(m_pAutoHold, m_bAutoHold);
        dx.Integer(m_pShots, m_iShots);
        dx.Check(m_pTracer, m_bTracer);
        dx.Check(m_pStopAtTarget, m_bStopAtTarget);
        dx.Check(m_pAutoInc, m_bAutoInc);
        dx.Number(m_pIncrement, m_dIncrement, increment);
        dx.Check(m_pManual, m_bManual);
        dx.Number(m_pStart, m_dTracerStart, start);
        dx.Number(m_pStop, m_dTracerStop, range);
        // A written text leaves the cursor at its end, and a narrow field then shows only the
        // last digits of a long value; show each one from its first digit.
        for (QLineEdit* pEdit : {m_pRange, m_pElevation, m_pWindage, m_pHeight, m_pWidth, m_pPower,
                                 m_pShots, m_pIncrement, m_pStart, m_pStop})
            pEdit->setCursorPosition(0);
        // The radios have no members of their own and are marked from the document instead.
        RefreshRadios();
        return true;
    }
    dx.Check(m_pAutoHold, m_bAutoHold);
    dx.Integer(m_pShots, m_iShots, 1, 10000);
    dx.Check(m_pTracer, m_bTracer);
    dx.Check(m_pStopAtTarget, m_bStopAtTarget);
    dx.Check(m_pAutoInc, m_bAutoInc);
    dx.Number(m_pIncrement, m_dIncrement, increment);
    dx.Check(m_pManual, m_bManual);
    // The start is checked against the stop as it stood before this store.
    const double dOldStop = m_dTracerStop;
    // With a stop of 500, a start of 600 is refused here, before the stop field is read. An equal
    // start is refused too.
    if (dx.Number(m_pStart, m_dTracerStart, start) && !(dOldStop > m_dTracerStart))
        dx.Fail(m_pStart, "Start must be less than the stop.");
    // Compares with the start just read, so lowering the stop to or below the start is refused at
    // the stop field.
    if (dx.Number(m_pStop, m_dTracerStop, range) && !(m_dTracerStop > m_dTracerStart))
        dx.Fail(m_pStop, "Start must be less than the stop.");
    return dx.Ok();
}

// Changes the captions and the unit FieldToSI converts from, but not the numbers in the fields.
// The caller has to rewrite those afterwards, or they would stand under the wrong unit.
void CTarViewBar::ShowUnits(UnitSystem units)
{
    m_units = units;
    const UnitCaptions& c = units == UnitSystem::Metric ? kMetricCaptions : kCustomaryCaptions;
    m_pRangeLabel->setText(QString::fromLatin1(c.szRange));
    m_pSizeGroup->setTitle(QString::fromLatin1(c.szSize));
    m_pStartLabel->setText(QString::fromLatin1(c.szStart));
    m_pStopLabel->setText(QString::fromLatin1(c.szStop));
}

void CTarViewBar::ShowFields()
{
    Exchange(false);
}

// A hidden bar gets only its mode marks updated; its members and fields are left alone.
void CTarViewBar::ShowViewMode()
{
    if (IsShown())
        RefreshFromDocument();
    else
        MarkModeRadios();
}

// Loads first and shows second: ShowFields by itself would write the old member values back into
// the controls.
void CTarViewBar::RefreshFromDocument()
{
    if (!IsShown())
        return;
    LoadFromDocument();
    ShowFields();
}

// Reads the document and not the clicked button, so after a click the marks show what the document
// actually holds.
void CTarViewBar::RefreshRadios()
{
    MarkModeRadios();
    const TargetSettings& target = GetDocument().GetTarget();
    SetRadio(m_pSight, target.m_iPerspective == PERSPECTIVE_SIGHT);
    SetRadio(m_pTargetView, target.m_iPerspective == PERSPECTIVE_TARGET);
    // In these two sets a mark is only set; an unknown code marks nothing.
    if (QRadioButton* pHit = HitRadio(target.m_iHitRule))
        SetRadio(pHit, true);
    // A style code outside 0 and 1 yields null, and the existing mark stays as it is.
    if (QRadioButton* pStyle = StyleRadio(target.m_iTracerStyle))
        SetRadio(pStyle, true);
}

// Goes by the member flags, so Commit can call it right after a store. With the tracer on and Stop
// at Target checked, for example, the start stays open while the stop is greyed; with the tracer
// off all three fields are greyed.
void CTarViewBar::EnableTracerFields()
{
    m_pStart->setEnabled(m_bTracer);
    m_pStop->setEnabled(m_bTracer && !m_bStopAtTarget);
    m_pIncrement->setEnabled(m_bTracer && !m_bAutoInc);
    // With auto hold the program aims every shot itself: a typed setting would change nothing.
    static const QString kHeld =
        QStringLiteral("Auto hold is on: the hold is worked out for the target's range. Clear "
                       "Auto hold to set the sight by hand.");
    for (QLineEdit* pEdit : {m_pWindage, m_pElevation})
    {
        pEdit->setEnabled(!m_bAutoHold);
        pEdit->setToolTip(m_bAutoHold ? kHeld : QString());
        pEdit->setStatusTip(m_bAutoHold ? kHeld : QString());
    }
}

void CTarViewBar::UpdateFireButton()
{
    // "Fire" is answered only in manual mode; otherwise it is greyed.
    m_pFire->setEnabled(GetDocument().GetTarget().m_bManual);
}

// Sets the arrows' position from a power: 6.5 becomes 26, so the next step up is 27, or 6.75. The
// clamp keeps a power outside 1 to 50 at the nearest end.
void CTarViewBar::SetUpDownPosition(double dPower)
{
    m_iUpDownPos = std::clamp(TruncPixel(dPower * 4), kUpDownMin, kUpDownMax);
}

void CTarViewBar::CommitField(QLineEdit* pField)
{
    Commit(pField);
}

// Stores the bar on behalf of one control and passes on that control's setting if its value
// changed. A control without a row in m_fields still has the bar read and checked, but changes
// nothing in the document.
void CTarViewBar::Commit(QWidget* pControl)
{
    // A commit set off while another is still running returns at once, so the outer one finishes
    // with its own before and after values.
    if (m_bInCommit)
        return;
    m_bInCommit = true;
    const auto field =
        std::find_if(m_fields.begin(), m_fields.end(),
                     [pControl](const SettingField& f) { return f.pControl == pControl; });
    // Must be taken before Exchange, which overwrites the members the function reads.
    const SettingValue before = field != m_fields.end() ? field->fnValue() : SettingValue();
    if (Exchange(true) && field != m_fields.end())
    {
        const SettingValue after = field->fnValue();
        // Committing a field without changing its value leaves the document untouched.
        if (after != before)
        {
            GetDocument().Set(field->setting, after, -1, this);
            // A typed power moves the arrows' position too; otherwise the next click would step
            // from the old power.
            if (pControl == m_pPower)
                SetUpDownPosition(m_dPower);
        }
    }
    // These follow the bar's check boxes whatever the store did.
    if (pControl == m_pTracer || pControl == m_pStopAtTarget || pControl == m_pAutoInc ||
        pControl == m_pAutoHold)
        EnableTracerFields();
    // Uses the bar's own flag, whereas UpdateFireButton asks the document, which keeps its old
    // value when the store is refused.
    if (pControl == m_pManual)
        m_pFire->setEnabled(m_bManual);
    m_bInCommit = false;
}

// The document is changed first, because RefreshRadios takes the marks from it; OnHitRule and
// OnTracerStyle depend on the same order.
void CTarViewBar::OnPerspective(int iPerspective)
{
    GetDocument().SetPerspective(iPerspective, this);
    RefreshRadios();
}

void CTarViewBar::OnHitRule(int iRule)
{
    GetDocument().SetHitRule(iRule, this);
    RefreshRadios();
}

void CTarViewBar::OnTracerStyle(int iStyle)
{
    GetDocument().SetTracerStyle(iStyle, this);
    RefreshRadios();
}

void CTarViewBar::OnTypeChanged()
{
    // An index of -1 means no shape is selected, so there is no code to send.
    if (m_pType->currentIndex() < 0)
        return;
    const int iShape = m_pType->currentData().toInt();
    // m_iShape holds the last shape loaded or sent, so picking the same one again does not reach
    // the document.
    if (iShape != m_iShape)
    {
        m_iShape = iShape;
        GetDocument().SetTargetShape(iShape, this);
    }
}

// Moves the power by iChange quarters. From 50, position 200, a step up gives 50.25 and is dropped
// with the position unchanged; from 1 a step down gives 0.75 and is dropped likewise.
void CTarViewBar::OnUpDown(int iChange)
{
    const int iPos = m_iUpDownPos + iChange;
    const double p = iPos * 0.25;
    if (p < 1 || p > 50)
        return;
    m_iUpDownPos = iPos;
    if (p != m_dPower)
    {
        m_dPower = p;
        GetDocument().SetSightPower(p, this);
        // Writes the new power into its field; this rewrites the other controls from their members
        // as well.
        ShowFields();
    }
}

void CTarViewBar::OnReshoot()
{
    GetDocument().Reshoot(this);
}

void CTarViewBar::OnFire()
{
    GetDocument().FireShot(this);
}

bool CTarViewBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The up-down control answers the arrow keys of its buddy field.
    if (pWatched == m_pPower && pEvent->type() == QEvent::KeyPress)
    {
        const int iKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (iKey == Qt::Key_Up || iKey == Qt::Key_Down)
        {
            OnUpDown(iKey == Qt::Key_Up ? 1 : -1);
            // The key is consumed here and does not go on to the edit field; other keys and other
            // widgets are left to the base class.
            return true;
        }
    }
    return CViewBar::eventFilter(pWatched, pEvent);
}
