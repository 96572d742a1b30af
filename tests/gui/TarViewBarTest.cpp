// The target bar driven through its widgets, and the target mode on paper.

#include "AppFixture.h"
#include "tlmath/Units.h"

#include "document/EntryComputation.h"
#include "gui/qt/QtCanvas.h"
#include "support/EditState.h"
#include "support/RecordingCanvas.h"
#include "views/TargetView.h"
#include "views/ViewDraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The tests act on the target bar's widgets and then read the outcome from the document, so a
// check covers the path from widget to stored value. Target() and Shots() return references into
// the document: they show later changes, and a test that needs the earlier state must copy it.
struct TargetFixture : AppFixture
{
    TargetFixture()
    {
        // The mode is switched before a test body runs, so each test starts with the target bar in
        // front.
        Main().SetViewMode(ViewMode::Target);
        Settle();
    }
    CTarViewBar& Bar() { return *Child().TargetBar(); }
    const TargetSettings& Target() { return Doc().GetTarget(); }
    const TargetShots& Shots() { return Doc().GetShots(); }
    // A value no bar may give (a damaged document's) goes straight into the document's state.
    template <typename T, typename V> void SetTarget(T TargetSettings::*member, V value)
    {
        // The member pointer picks the field, and the value passes none of the range checks a bar
        // field makes. Tests that use this then call RefreshRadios() or LoadFromDocument() to
        // bring the bar in line.
        EditState(Doc(), [&](DocumentState& s) { s.target.*member = value; });
    }
    const Firearm& Gun() { return Doc().GetBallistics().GetFirearm(); }
    // A click on a check box, as the user makes it.
    void Click(QAbstractButton* pButton)
    {
        // click() emits the button's clicked signal as a user's press does, which setChecked()
        // would not, and Qt ignores it on a disabled button.
        pButton->click();
        Settle();
    }
};

// The elevation a new document's bar shows: its sight angle above the offset, in MOA to four
// digits.
QString ZeroedElevation(TargetFixture& f)
{
    // EXPECT and not ASSERT, since a fatal assertion can stand only in a function that returns
    // void.
    EXPECT_TRUE(f.Gun().HasZeroRange());
    // The offset is taken off because the field shows only the part of the sight angle above it.
    // The 'g' format counts significant digits and drops trailing zeros.
    return QString::number(
        Units::RadiansToMoa(f.Gun().GetSightAngle() - f.Gun().GetSightAngleOffset()), 'g', 4);
}

TEST(TargetBar, ShowsTheDocumentsSettings)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.RangeField()->text(), "100");
    // A new document's sight is zeroed at 100 yd: the elevation is the angle solved for it.
    EXPECT_EQ(bar.ElevationField()->text(), ZeroedElevation(f));
    EXPECT_EQ(bar.WindageField()->text(), "0");
    EXPECT_EQ(bar.HeightField()->text(), "10");
    EXPECT_EQ(bar.WidthField()->text(), "10");
    EXPECT_EQ(bar.PowerField()->text(), "10");
    EXPECT_EQ(bar.ShotsField()->text(), "100");
    EXPECT_EQ(bar.StartField()->text(), "10");
    EXPECT_EQ(bar.StopField()->text(), "1000");
    EXPECT_EQ(bar.IncrementField()->text(), "1");
    EXPECT_TRUE(bar.AutoHoldBox()->isChecked());
    EXPECT_FALSE(bar.TracerBox()->isChecked());
    EXPECT_TRUE(bar.StopAtTargetBox()->isChecked());
    EXPECT_TRUE(bar.AutoIncBox()->isChecked());
    EXPECT_FALSE(bar.ManualBox()->isChecked());
    // The up-down position counts quarters of the power: 10 x 4 = 40.
    EXPECT_EQ(bar.UpDownPosition(), 40);

    // Each item carries its shape code as item data, so a choice is told by its code and not by
    // its text or place in the list.
    QComboBox* pType = bar.TypeBox();
    ASSERT_EQ(pType->count(), 4);
    const char* sorted[] = {"Ellipse", "Rectangle", "Triangle", "Triangle Inverted"};
    const int codes[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pType->itemText(i), sorted[i]);
        EXPECT_EQ(pType->itemData(i).toInt(), codes[i]);
    }
    EXPECT_EQ(pType->currentText(), "Ellipse");

    EXPECT_TRUE(bar.Radio(ViewMode::Target)->isChecked());
    EXPECT_TRUE(bar.TargetRadio()->isChecked());
    EXPECT_FALSE(bar.SightRadio()->isChecked());
    EXPECT_TRUE(bar.HitRadio(HIT_TOUCH)->isChecked());
    EXPECT_TRUE(bar.StyleRadio(TRACER_CIRCLE)->isChecked());
    // "Fire" works only in manual mode, which a new document has off.
    EXPECT_FALSE(bar.FireButton()->isEnabled());
    // Filling the fields must not count as an edit, or a document would be modified by merely
    // being looked at.
    EXPECT_FALSE(f.Doc().IsModified());
}

TEST(TargetBar, CommitsConvertToTheDocumentsUnits)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    f.Type(bar.RangeField(), "100");
    EXPECT_FALSE(f.Doc().IsModified()); // the same value changes nothing
    f.Type(bar.RangeField(), "300");
    // Yards go to feet, inches and then metres: 300 x 3 x 12 = 10800 in, times 0.0254 = 274.32 m.
    EXPECT_DOUBLE_EQ(f.Target().m_dTargetRange, 300 * 3 * 12 * 0.0254);
    EXPECT_TRUE(f.Doc().IsModified());
    f.Type(bar.RangeField(), "100");
    EXPECT_EQ(f.Target().m_dTargetRange, 100 * 3 * 12 * 0.0254);
    // Exact on purpose: 3600 in x 0.0254 must give the very double of the literal 91.44, so that
    // typing 100 again restores the value without a trace of the 300 in between.
    EXPECT_EQ(f.Target().m_dTargetRange, 91.44);

    // The sight is set by hand only without auto hold.
    f.Click(bar.AutoHoldBox());
    f.Type(bar.WindageField(), "-420");
    // Angles are typed in minutes and stored in radians: -420 / 60 = -7 degrees, about -0.1222
    // rad. -420 is also the lower limit, so this shows that the limits themselves are accepted.
    EXPECT_EQ(f.Target().m_dWindageSetting, (-420.0 / 60) * 0.017453292519943295);
    f.Type(bar.HeightField(), "12");
    EXPECT_EQ(f.Target().m_dTargetHeight, 12 * 0.0254);
    f.Type(bar.WidthField(), "6");
    EXPECT_EQ(f.Target().m_dTargetWidth, 6 * 0.0254);
    f.Type(bar.ShotsField(), "250");
    EXPECT_EQ(f.Target().m_iShotCount, 250);
    // The impacts hold one entry for each shot, so their number must follow the count just typed.
    EXPECT_EQ(f.Shots().m_impacts.size(), 250u);
    // Enter commits the field and leaves the focus in it.
    EXPECT_TRUE(bar.ShotsField()->hasFocus());

    f.Type(bar.ElevationField(), "-100");
    // The firearm stores the whole sight angle, offset included, while the field gives the part
    // above the offset. The subtraction may round, hence the comparison with a tolerance of a few
    // last digits.
    EXPECT_DOUBLE_EQ(f.Gun().GetSightAngle() - f.Gun().GetSightAngleOffset(),
                     (-100.0 / 60) * 0.017453292519943295);
    EXPECT_TRUE(f.ui.messages.empty());

    // A new document window loads the same values again.
    f.Main().SetViewMode(ViewMode::Table);
    // Going to the table and back must bring up the typed texts again: 91.44 m reads as 100 and
    // about -0.0291 rad as -100, with no stray digits from the conversion.
    f.Main().SetViewMode(ViewMode::Target);
    EXPECT_EQ(bar.RangeField()->text(), "100");
    EXPECT_EQ(bar.ElevationField()->text(), "-100");
}

// One entry that a bar must refuse. The field is reached through a function because the bar
// differs from fixture to fixture, so a widget pointer could not be stored in the table.
struct RefusedCase
{
    const char* field;
    std::function<QLineEdit*(CTarViewBar&)> get;
    const char* text;
    std::string message;
};

// Most texts lie just past a limit, the others are no number of the kind asked for. "nan" needs
// its own case because a number parser may accept it, and it compares false with both limits.
TEST(TargetBar, RefusedValuesShowTheirMessageAndChangeNothing)
{
    const std::string between = "Please enter a number between ";
    const RefusedCase cases[] = {
        {"elevation", [](CTarViewBar& b) { return b.ElevationField(); }, "-101",
         between + "-100 and 420."},
        {"windage", [](CTarViewBar& b) { return b.WindageField(); }, "420.5",
         between + "-420 and 420."},
        {"range", [](CTarViewBar& b) { return b.RangeField(); }, "0.5", between + "1 and 10000."},
        {"height", [](CTarViewBar& b) { return b.HeightField(); }, "241", between + "0.1 and 240."},
        {"power", [](CTarViewBar& b) { return b.PowerField(); }, "51", between + "1 and 50."},
        {"shots", [](CTarViewBar& b) { return b.ShotsField(); }, "10001",
         "Please enter an integer between 1 and 10000."},
        {"shots", [](CTarViewBar& b) { return b.ShotsField(); }, "many",
         "Please enter an integer."},
        {"range", [](CTarViewBar& b) { return b.RangeField(); }, "nan", "Please enter a number."},
    };
    for (const RefusedCase& c : cases)
    {
        // A new fixture for each case: a refused text stays in its field and would be refused
        // again when the focus leaves it, adding a second message to the next case.
        TargetFixture f;
        // The sight's setting takes values only while the hold is the user's.
        if (!c.get(f.Bar())->isEnabled())
        {
            // Switching auto hold off is itself an edit, so the modified flag is cleared
            // afterwards. The check below then answers for the refused value alone.
            f.Click(f.Bar().AutoHoldBox());
            f.Doc().SetModifiedFlag(false);
        }
        // A copy, not a reference: a reference would follow the document and compare it with
        // itself.
        const TargetSettings before = f.Target();
        f.Type(c.get(f.Bar()), c.text);
        // The whole list is compared, so a message shown twice fails as well as a wrong one.
        EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{c.message}) << c.field << " " << c.text;
        EXPECT_FALSE(f.Doc().IsModified()) << c.field;
        EXPECT_EQ(f.Target().m_dTargetRange, before.m_dTargetRange);
        EXPECT_EQ(f.Target().m_iShotCount, before.m_iShotCount);
        // The power belongs to the firearm and not to the target settings, so it is checked
        // against a new document's 10 instead of the copy.
        EXPECT_EQ(f.Gun().GetPower(), 10);
    }
}

// In metric the bar names and takes metres and millimetres: a typed value is stored once in
// SI and shows again as typed, the limits and their messages are converted, and no caption
// is left in customary units.
TEST(TargetBar, MetricShowsAndTakesMetresAndMillimetres)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    f.Command("UnitsMetric");
    f.Settle();
    EXPECT_EQ(bar.RangeLabel()->text(), "Range (m):");
    EXPECT_EQ(bar.SizeGroup()->title(), "Size (mm)");
    EXPECT_EQ(bar.StartLabel()->text(), "Start (m):");
    EXPECT_EQ(bar.StopLabel()->text(), "Stop (m):");
    // Searches the whole bar instead of a list of known captions, so a caption added later is
    // covered too. A widget that is no label, group or button leaves the text empty and passes.
    for (const QWidget* pWidget : bar.findChildren<QWidget*>())
    {
        QString text;
        if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
            text = pLabel->text();
        else if (auto* pGroup = qobject_cast<const QGroupBox*>(pWidget))
            text = pGroup->title();
        else if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
            text = pButton->text();
        // "in" is looked for only inside brackets, since the bare letters occur within ordinary
        // words.
        for (const char* szUnit : {"yard", "yds", "inch", "(in)"})
            EXPECT_FALSE(text.contains(QLatin1String(szUnit))) << text.toStdString();
    }
    EXPECT_EQ(bar.RangeField()->text(), "91.44"); // 100 yd
    EXPECT_EQ(bar.HeightField()->text(), "254");  // 10 in
    // The start is 10 yd = 9.144 m and is shown to two decimals. Only the display is rounded: the
    // document keeps 9.144 and stays unmodified.
    EXPECT_EQ(bar.StartField()->text(), "9.14");
    EXPECT_EQ(bar.StopField()->text(), "914.4");
    // 1 yd = 0.9144 m, shown as 0.91.
    EXPECT_EQ(bar.IncrementField()->text(), "0.91");
    EXPECT_EQ(bar.ElevationField()->text(), ZeroedElevation(f)); // MOA in both systems
    EXPECT_FALSE(f.Doc().IsModified());

    f.Type(bar.RangeField(), "100");
    f.Type(bar.HeightField(), "300");
    f.Type(bar.WidthField(), "2.54"); // the lower limit as its message names it
    EXPECT_TRUE(f.ui.messages.empty());
    // Metres are the stored unit, so 100 must arrive exactly, without a detour through yards.
    EXPECT_EQ(f.Target().m_dTargetRange, 100);
    EXPECT_EQ(f.Target().m_dTargetHeight, 300 / 1000.0);
    // 2.54 mm and 0.1 in are the same 0.00254 m reached by two calculations that may differ in the
    // last digit. The limit check must still accept the number its own message names.
    EXPECT_DOUBLE_EQ(f.Target().m_dTargetWidth, 0.1 * 0.0254);
    f.Main().SetViewMode(ViewMode::Table);
    f.Main().SetViewMode(ViewMode::Target);
    EXPECT_EQ(bar.RangeField()->text(), "100");
    EXPECT_EQ(bar.HeightField()->text(), "300");

    const std::string between = "Please enter a number between ";
    // The limits are the customary ones converted: 1 to 10000 yd gives 0.9144 to 9144 m, 0.1 to
    // 240 in gives 2.54 to 6096 mm, and 0.1 to 1000 yd gives 0.09144 to 914.4 m.
    const RefusedCase cases[] = {
        {"range", [](CTarViewBar& b) { return b.RangeField(); }, "0.9",
         between + "0.9144 and 9144."},
        {"height", [](CTarViewBar& b) { return b.HeightField(); }, "6097",
         between + "2.54 and 6096."},
        {"width", [](CTarViewBar& b) { return b.WidthField(); }, "2.5", between + "2.54 and 6096."},
        {"stop", [](CTarViewBar& b) { return b.StopField(); }, "9145",
         between + "0.9144 and 9144."},
        {"increment", [](CTarViewBar& b) { return b.IncrementField(); }, "0.09",
         between + "0.09144 and 914.4."},
    };
    // The stop field is enabled only with the tracer on and "stop at target" off, the increment
    // field only with the tracer on and the automatic increment off. All three clicks are needed
    // before the last two cases can be typed.
    f.Click(bar.TracerBox());
    f.Click(bar.StopAtTargetBox());
    f.Click(bar.AutoIncBox());
    for (const RefusedCase& c : cases)
    {
        f.ui.messages.clear();
        const TargetSettings before = f.Target();
        // The text is kept before the refused one replaces it. One fixture serves all cases here,
        // so the field must be put back by hand.
        const QString shown = c.get(bar)->text();
        f.Type(c.get(bar), c.text);
        EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{c.message}) << c.field;
        EXPECT_EQ(f.Target().m_dTargetRange, before.m_dTargetRange) << c.field;
        EXPECT_EQ(f.Target().m_dTargetHeight, before.m_dTargetHeight) << c.field;
        EXPECT_EQ(f.Target().m_dTargetWidth, before.m_dTargetWidth) << c.field;
        EXPECT_EQ(f.Target().m_dTracerStop, before.m_dTracerStop) << c.field;
        EXPECT_EQ(f.Target().m_dTracerIncrement, before.m_dTracerIncrement) << c.field;
        c.get(bar)->setText(shown); // taken back, or the next field's focus refuses it again
    }

    f.Command("UnitsCustomary");
    f.Settle();
    EXPECT_EQ(bar.RangeLabel()->text(), "Range (yards):");
    EXPECT_EQ(bar.SizeGroup()->title(), "Size (inches)");
    // 100 m / 0.9144 = 109.361 yd, shown as 109.36. Changing the units converts only what is
    // shown, so the stored range is still exactly 100.
    EXPECT_EQ(bar.RangeField()->text(), "109.36");
    EXPECT_EQ(f.Target().m_dTargetRange, 100);
}

TEST(TargetBar, TracerStartMustStayBelowTheStop)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    f.Click(bar.TracerBox());
    f.Click(bar.StopAtTargetBox());
    // The start must be strictly below the stop: 1000 equals a new document's stop of 1000 yd and
    // is refused.
    f.Type(bar.StartField(), "1000");
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Start must be less than the stop."});
    // After a refusal the focus is back in the field, so the user can correct the text there.
    EXPECT_TRUE(bar.StartField()->hasFocus());
    // 10 yd, the value from before the refused entry.
    EXPECT_EQ(f.Target().m_dTracerStart, 9.144);

    // The stop raised first, then the start follows. (The refused text is taken back first:
    // left in its field it would be refused again when the focus leaves.)
    f.ui.messages.clear();
    bar.StartField()->setText("10");
    f.Type(bar.StopField(), "2000");
    f.Type(bar.StartField(), "1000");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_DOUBLE_EQ(f.Target().m_dTracerStart, 1000 * 3 * 12 * 0.0254);
    EXPECT_DOUBLE_EQ(f.Target().m_dTracerStop, 2000 * 3 * 12 * 0.0254);

    // The same rule from the other side: the start is now 1000 yd, so a stop of 1000 would meet it
    // and the 2000 yd stay.
    f.Type(bar.StopField(), "1000");
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Start must be less than the stop."});
    EXPECT_TRUE(bar.StopField()->hasFocus());
    EXPECT_DOUBLE_EQ(f.Target().m_dTracerStop, 2000 * 3 * 12 * 0.0254);
}

// The start needs only the tracer. The stop also needs "stop at target" off, and the increment
// also needs the automatic increment off, since in those modes the two values are not the user's
// to give.
TEST(TargetBar, TracerFieldsFollowTheirCheckBoxes)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    // Reads the widgets anew at each call, in the order start, stop, increment.
    auto states = [&bar]
    {
        return std::vector<bool>{bar.StartField()->isEnabled(), bar.StopField()->isEnabled(),
                                 bar.IncrementField()->isEnabled()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    f.Click(bar.TracerBox());
    EXPECT_TRUE(f.Target().m_bTracerEnabled);
    EXPECT_TRUE(f.Doc().IsModified());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    f.Click(bar.AutoIncBox());
    EXPECT_FALSE(f.Target().m_bAutoIncrement);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));
    f.Click(bar.StopAtTargetBox());
    EXPECT_FALSE(f.Target().m_bStopAtTarget);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    f.Type(bar.IncrementField(), "2.5");
    EXPECT_DOUBLE_EQ(f.Target().m_dTracerIncrement, 2.5 * 3 * 12 * 0.0254);
    f.Click(bar.TracerBox());
    // The tracer box overrules the other two: they are still unticked here, yet all three fields
    // go grey.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

// One step is a quarter, and the position is the power times four in whole numbers, so the range
// from 1 to 50 spans positions 4 to 200.
TEST(TargetBar, UpDownStepsThePowerByQuartersBetweenOneAndFifty)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    f.Click(bar.UpButton());
    // Quarters have exact binary values, so the steps add up without rounding and can be compared
    // exactly.
    EXPECT_EQ(f.Gun().GetPower(), 10.25);
    EXPECT_EQ(bar.PowerField()->text(), "10.25");
    EXPECT_EQ(bar.UpDownPosition(), 41);
    EXPECT_TRUE(f.Doc().IsModified());
    bar.PowerField()->setFocus();
    // The arrow keys step the power like the buttons: 10.25 goes to 10 and then to 9.75.
    QTest::keyClick(bar.PowerField(), Qt::Key_Down);
    QTest::keyClick(bar.PowerField(), Qt::Key_Down);
    EXPECT_EQ(f.Gun().GetPower(), 9.75);
    EXPECT_EQ(bar.PowerField()->text(), "9.75");

    f.Type(bar.PowerField(), "7.3");
    EXPECT_EQ(f.Gun().GetPower(), 7.3);
    // A typed power need not be a quarter: 7.3 x 4 = 29.2 gives position 29, while the firearm
    // keeps 7.3.
    EXPECT_EQ(bar.UpDownPosition(), 29);

    f.Type(bar.PowerField(), "1.25");
    f.Click(bar.DownButton());
    // 1.25 less a quarter lands on the lower limit. The next click has nowhere to go and must
    // leave 1, not 0.75.
    EXPECT_EQ(f.Gun().GetPower(), 1);
    f.Click(bar.DownButton());
    EXPECT_EQ(f.Gun().GetPower(), 1);
    EXPECT_EQ(bar.UpDownPosition(), 4);
    f.Type(bar.PowerField(), "50");
    f.Click(bar.UpButton());
    EXPECT_EQ(f.Gun().GetPower(), 50);
    EXPECT_EQ(bar.PowerField()->text(), "50");
    EXPECT_EQ(bar.UpDownPosition(), 200);
}

TEST(TargetBar, ElevationRecomputesTheTablesAndPowerKeepsThem)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    const Ballistics& b = f.Doc().GetBallistics();
    PrepareTable(f.Doc());
    ASSERT_TRUE(entry.Column(0).m_cells[2]);
    // The text is copied, because the cell is emptied and filled anew further down.
    const std::string before = *entry.Column(0).m_cells[2];

    f.Type(bar.PowerField(), "4");
    // No PrepareTable() since the power changed: the cell must still be there from the first
    // calculation.
    ASSERT_TRUE(entry.Column(0).m_cells[2]);
    EXPECT_EQ(*entry.Column(0).m_cells[2], before);
    EXPECT_EQ(f.Gun().GetPower(), 4);

    // The elevation field takes input only while auto hold is off.
    f.Click(bar.AutoHoldBox());
    f.Type(bar.ElevationField(), "20");
    // A new sight angle makes old results wrong, so the column is emptied and the cached far zero
    // goes back to 0 until they are calculated again.
    EXPECT_FALSE(entry.Column(0).IsComputed());
    EXPECT_EQ(b.GetCachedFarZero(), 0.0);
    PrepareTable(f.Doc());
    ASSERT_TRUE(entry.Column(0).m_cells[2]);
    EXPECT_NE(*entry.Column(0).m_cells[2], before);
}

// The power enters no computed value, so neither a typed power nor an up-down step forgets
// the sighting values already found.
TEST(TargetBar, PowerKeepsTheSightingCaches)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    // FarZero() is called only to fill its cache. Without it the cached value would be 0 and the
    // comparison at the end would prove nothing.
    EditState(f.Doc(), [](DocumentState& s) { s.ballistics.FarZero(); });
    const Ballistics& b = f.Doc().GetBallistics();
    const double farZero = b.GetCachedFarZero();
    ASSERT_GT(farZero, 0.0);
    ASSERT_EQ(b.GetCachedFarZero(), farZero);
    f.Type(bar.PowerField(), "6");
    ASSERT_EQ(b.GetFirearm().GetPower(), 6);
    // One step up, called directly: 6 + 0.25 = 6.25. It takes another way into the bar than the
    // typed power, and both must leave the cache alone.
    bar.OnUpDown(1);
    ASSERT_EQ(b.GetFirearm().GetPower(), 6.25);
    EXPECT_EQ(b.GetCachedFarZero(), farZero);
}

// A value with all fifteen digits, as a sight-in solver leaves it, must show its leading
// digits: a field scrolled to the end of its text would show a different-looking number.
// A computed value shows as a person writes it, from its first digit; committing another field
// leaves it exactly as it was.
TEST(TargetBar, ComputedValuesShowRoundedAndKeepTheirValue)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    Firearm firearm = f.Gun();
    // With a zero range set, the angle would be one solved for that range. Setting it to 0 lets
    // the angle given next stand.
    firearm.SetZeroRange(0); // the sight angle as typed
    firearm.SetEffectiveSightAngle(0.00247914638226118);
    firearm.SetPower(3.14159265358979);
    f.Doc().SetFirearm(firearm, false);
    bar.RefreshFromDocument();
    // 0.00247914638 rad x 3437.75 minutes per radian = 8.5227, shown to four digits as 8.523.
    EXPECT_EQ(bar.ElevationField()->text(), "8.523");
    EXPECT_EQ(bar.PowerField()->text(), "3.14");
    for (QLineEdit* pField : {bar.ElevationField(), bar.PowerField()})
        EXPECT_EQ(pField->cursorPosition(), 0) << pField->text().toStdString();
    // Committing the range must not write the rounded texts of the other fields back: the angle
    // would become that of 8.523 and the power 3.14.
    f.Type(bar.RangeField(), "150");
    EXPECT_EQ(f.Gun().GetSightAngle(), firearm.GetSightAngle());
    EXPECT_EQ(f.Gun().GetPower(), 3.14159265358979);
}

// Which changes simulate the shots again: with the same seed, or a fresh one for "Reshoot".
TEST(TargetBar, ChangesThatSimulateAgainAndChangesThatKeepTheShots)
{
    // What a change is expected to do: "dirty" that the shots are simulated again, "newSeed" that
    // the random seed differs afterwards, "modified" that the document counts as edited. Size,
    // shape and hit rule only alter how the impacts are judged, so they keep the shots.
    struct Case
    {
        const char* what;
        std::function<void(TargetFixture&)> change;
        bool dirty;
        bool newSeed;
        bool modified;
    };
    const Case cases[] = {
        {"height", [](TargetFixture& f) { f.Type(f.Bar().HeightField(), "5"); }, false, false,
         true},
        {"width", [](TargetFixture& f) { f.Type(f.Bar().WidthField(), "5"); }, false, false, true},
        {"type", [](TargetFixture& f) { f.Bar().TypeBox()->setCurrentIndex(1); }, false, false,
         true},
        {"hit rule", [](TargetFixture& f) { f.Click(f.Bar().HitRadio(HIT_HALF_DIAMETER)); }, false,
         false, true},
        {"perspective", [](TargetFixture& f) { f.Click(f.Bar().SightRadio()); }, false, false,
         true},
        {"power", [](TargetFixture& f) { f.Type(f.Bar().PowerField(), "4"); }, false, false, true},
        {"range", [](TargetFixture& f) { f.Type(f.Bar().RangeField(), "200"); }, true, false, true},
        {"elevation",
         [](TargetFixture& f)
         {
             f.Click(f.Bar().AutoHoldBox());
             f.Type(f.Bar().ElevationField(), "12");
         },
         true, false, true},
        {"windage",
         [](TargetFixture& f)
         {
             f.Click(f.Bar().AutoHoldBox());
             f.Type(f.Bar().WindageField(), "1");
         },
         true, false, true},
        {"auto hold", [](TargetFixture& f) { f.Click(f.Bar().AutoHoldBox()); }, true, false, true},
        {"reshoot", [](TargetFixture& f) { f.Click(f.Bar().ReshootButton()); }, true, true, true},
    };
    for (const Case& c : cases)
    {
        TargetFixture f;
        // The first painting simulates the shots, so that there is a finished set for the change
        // to keep or replace.
        f.Paint();
        ASSERT_FALSE(f.Shots().m_bDirty) << c.what;
        const std::uint32_t seed = f.Target().m_ulSeed;
        // A mark that only a new simulation overwrites.
        EditState(f.Doc(), [](DocumentState& s) { s.shots.m_impacts[0] = Coord2(9, 9); });
        c.change(f);
        f.Paint();
        // An x still at 9 means the set was kept. After a new height the mark survives, after a
        // range of 200 it is overwritten.
        EXPECT_EQ(f.Shots().m_impacts[0].x != 9, c.dirty) << c.what;
        EXPECT_EQ(f.Target().m_ulSeed != seed, c.newSeed) << c.what;
        EXPECT_EQ(f.Doc().IsModified(), c.modified) << c.what;
        EXPECT_TRUE(f.ui.messages.empty()) << c.what;
    }
}

TEST(TargetBar, AutoHoldOffClearsTheAim)
{
    TargetFixture f;
    // Painting with auto hold on works out an aim. Without this step the aim would have nothing to
    // lose and the zeros below would show nothing.
    f.Paint();
    EXPECT_NE(f.Target().m_dAimElevation, 0.0);
    f.Click(f.Bar().AutoHoldBox());
    EXPECT_FALSE(f.Target().m_bAutoHold);
    EXPECT_EQ(f.Target().m_dAimWindage, 0.0);
    EXPECT_EQ(f.Target().m_dAimElevation, 0.0);
}

TEST(TargetBar, AutoHoldGreysTheSightSettingAndSaysWhy)
{
    TargetFixture f;
    ASSERT_TRUE(f.Target().m_bAutoHold);
    for (QLineEdit* pField : {f.Bar().ElevationField(), f.Bar().WindageField()})
    {
        EXPECT_FALSE(pField->isEnabled());
        EXPECT_TRUE(pField->toolTip().startsWith("Auto hold is on"));
    }
    f.Click(f.Bar().AutoHoldBox());
    for (QLineEdit* pField : {f.Bar().ElevationField(), f.Bar().WindageField()})
    {
        EXPECT_TRUE(pField->isEnabled());
        EXPECT_TRUE(pField->toolTip().isEmpty());
    }
    f.Click(f.Bar().AutoHoldBox());
    EXPECT_FALSE(f.Bar().ElevationField()->isEnabled());
}

TEST(TargetBar, ManualFiresOneShotAtATime)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    f.Type(bar.ShotsField(), "4");
    f.Click(bar.ManualBox());
    EXPECT_TRUE(f.Target().m_bManual);
    // Switching to manual hides the shots already simulated, and "Fire" then shows them one by
    // one.
    EXPECT_EQ(f.Shots().m_iShotsShown, 0);
    EXPECT_TRUE(bar.FireButton()->isEnabled());
    f.Click(bar.ReshootButton());
    f.Paint();
    // With no shot shown there is no share to work out, and the percentage must read 0.
    EXPECT_EQ(f.Shots().m_dHitPercent, 0.0);
    // Six clicks for four shots: the fifth and sixth must not count past the end of the impacts.
    for (int i = 1; i <= 6; ++i)
    {
        f.Click(bar.FireButton());
        EXPECT_EQ(f.Shots().m_iShotsShown, std::min(i, 4));
    }
    f.Paint();
    EXPECT_EQ(f.Shots().m_dHitPercent, 100.0);

    f.Click(bar.ManualBox());
    EXPECT_FALSE(f.Target().m_bManual);
    EXPECT_EQ(f.Shots().m_iShotsShown, 4);
    EXPECT_FALSE(bar.FireButton()->isEnabled());
    // A greyed "Fire" does nothing.
    bar.FireButton()->click();
    EXPECT_EQ(f.Shots().m_iShotsShown, 4);
}

TEST(TargetBar, RadioSetsKeepTheirMarksAndOnlyTheHitRuleModifies)
{
    TargetFixture f;
    CTarViewBar& bar = f.Bar();
    // The bar holds several independent sets of radio buttons. A click in one must not clear the
    // marks of the others, which the following lines check set by set.
    f.Click(bar.HitRadio(HIT_HALF_DIAMETER));
    EXPECT_EQ(f.Target().m_iHitRule, HIT_HALF_DIAMETER);
    EXPECT_TRUE(f.Doc().IsModified());
    EXPECT_TRUE(bar.HitRadio(HIT_HALF_DIAMETER)->isChecked());
    EXPECT_FALSE(bar.HitRadio(HIT_TOUCH)->isChecked());
    EXPECT_TRUE(bar.Radio(ViewMode::Target)->isChecked());
    EXPECT_TRUE(bar.TargetRadio()->isChecked());
    EXPECT_TRUE(bar.StyleRadio(TRACER_CIRCLE)->isChecked());

    // The flag is cleared between the steps, so that each check speaks only for the clicks made
    // since.
    f.Doc().SetModifiedFlag(false);
    f.Click(bar.SightRadio());
    EXPECT_EQ(f.Target().m_iPerspective, PERSPECTIVE_SIGHT);
    EXPECT_TRUE(bar.SightRadio()->isChecked());
    EXPECT_FALSE(bar.TargetRadio()->isChecked());
    f.Click(bar.StyleRadio(TRACER_CROSS));
    EXPECT_EQ(f.Target().m_iTracerStyle, TRACER_CROSS);
    EXPECT_TRUE(f.Doc().IsModified());
    f.Doc().SetModifiedFlag(false);
    // Clicking the mode already in force changes nothing and leaves the document unmodified.
    f.Click(bar.Radio(ViewMode::Target));
    EXPECT_EQ(f.Doc().GetViewMode(), ViewMode::Target);
    EXPECT_TRUE(bar.HitRadio(HIT_HALF_DIAMETER)->isChecked());
    EXPECT_FALSE(f.Doc().IsModified());

    // Codes a damaged document may hold check nothing of their set; the perspective's mark
    // follows its code exactly.
    f.SetTarget(&TargetSettings::m_iPerspective, 7);
    f.SetTarget(&TargetSettings::m_iHitRule, 9);
    bar.RefreshRadios();
    EXPECT_FALSE(bar.SightRadio()->isChecked());
    EXPECT_FALSE(bar.TargetRadio()->isChecked());
    // The two sets differ: the perspective's buttons are set and cleared by comparing codes, while
    // an unknown hit rule leaves the last mark standing.
    EXPECT_TRUE(bar.HitRadio(HIT_HALF_DIAMETER)->isChecked()); // only set, never cleared
}

TEST(TargetBar, AShapeOutsideTheCodesSelectsNoType)
{
    TargetFixture f;
    f.SetTarget(&TargetSettings::m_iShape, 5);
    f.Bar().LoadFromDocument();
    // The valid codes are 0 to 3. For another code the box shows no choice, and it gains no item
    // for it.
    EXPECT_EQ(f.Bar().TypeBox()->currentIndex(), -1);
    EXPECT_EQ(f.Bar().TypeBox()->count(), 4);
    f.SetTarget(&TargetSettings::m_iShape, TARGET_TRIANGLE_INVERTED);
    f.Bar().LoadFromDocument();
    EXPECT_EQ(f.Bar().TypeBox()->currentText(), "Triangle Inverted");
}

TEST(TargetBar, SightClicksMoveTheAimWhenTheHoldIsTheUsers)
{
    TargetFixture f;
    f.Click(f.Bar().SightRadio());
    f.Click(f.Bar().AutoHoldBox());
    CKivraView* pView = f.Child().GetView();
    f.Paint();
    // 30 pixels left of the middle, on the middle line, so the aim must move to negative windage.
    const QPoint left(pView->viewport()->width() / 2 - 30, pView->viewport()->height() / 2);
    // The clicks that set up the test modified the document. The flag is cleared so that the aim
    // click alone has to set it.
    f.Doc().SetModifiedFlag(false);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, left);
    // The aim moves at once; the shots job fires the shots from it. The aim is saved: the
    // click modifies the document and is one step to undo.
    EXPECT_LT(f.Target().m_dAimWindage, 0.0);
    EXPECT_TRUE(f.Doc().IsModified());
    EXPECT_EQ(f.Doc().UndoName(), "Aim");
    AppFixture::Settle();
    f.Paint();
    EXPECT_FALSE(f.Shots().m_bDirty);
    const double dWindage = f.Target().m_dAimWindage;
    EXPECT_LT(dWindage, 0.0);
    // The click is spent: painting again moves nothing.
    f.Paint();
    EXPECT_EQ(f.Target().m_dAimWindage, dWindage);
}

// Absurd values of a damaged document end in positions clamped far outside the picture; the
// painter must take them as they come.
TEST(TargetPicture, DamagedSettingsDrawThroughTheQtCanvas)
{
    TargetFixture f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Damage
    {
        double power;
        double width;
        double range;
        double aim;
    };
    // Power, width, range and aim are pushed to huge, tiny, zero and NaN values in turn. The last
    // row pairs a power of 0 with the widest target a bar allows, 240 in, at one millimetre.
    const Damage cases[] = {{1e300, 0.254, 91.44, 0},  {1e-300, 0.254, 91.44, 0},
                            {4, 1e-300, 91.44, 1e300}, {4, 1e300, 1e-300, -1e300},
                            {nan, 0.254, nan, nan},    {0, 240 * 0.0254, 0.001, 0}};
    // Five sights, six sets of values and both perspectives make 60 pictures, since the sights and
    // perspectives are drawn in different ways.
    for (int type : {SIGHT_IRON_PEEP, SIGHT_SCOPE_MILDOT, SIGHT_SCOPE_DUPLEX, SIGHT_SCOPE_ELCAN,
                     SIGHT_SCOPE_DOT})
        for (const Damage& d : cases)
            for (int perspective : {PERSPECTIVE_TARGET, PERSPECTIVE_SIGHT})
            {
                Firearm firearm = f.Gun();
                firearm.SetPower(d.power);
                firearm.SetSightType(type);
                f.Doc().SetFirearm(firearm, false);
                EditState(f.Doc(),
                          [&](DocumentState& s)
                          {
                              TargetSettings& t = s.target;
                              t.m_iPerspective = perspective;
                              t.m_dTargetWidth = d.width;
                              t.m_dTargetRange = d.range;
                              t.m_dAimWindage = d.aim;
                              t.m_dAimElevation = d.aim;
                              t.m_bTracerEnabled = true;
                              t.m_bStopAtTarget = false;
                              t.m_bAutoHold = false;
                              // The remainder gives different shapes to different sights without a
                              // further loop.
                              t.m_iShape = type % 4;
                              // Values written straight into the state do not announce themselves.
                              // Unless the shots are marked, PrepareShots() could keep those
                              // simulated for the case before.
                              MarkShotsDirty(s.target, s.shots);
                          });
                const TargetSettings& t = f.Target();
                QImage image(400, 300, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                CQtCanvas canvas(painter, false, Size{400, 300});
                TargetDrawContext context;
                context.usable = Size{400, 300};
                PrepareShots(f.Doc());
                DrawTarget(canvas, f.Doc(), context);
                // What the user sees: a hit percentage that is one, the picture's height to
                // scroll over, the settings as they were, and a range that cannot be evaluated
                // said in the status bar.
                EXPECT_GE(f.Shots().m_dHitPercent, 0.0);
                EXPECT_LE(f.Shots().m_dHitPercent, 100.0);
                EXPECT_EQ(context.iTextBottom, 280);
                // Compared byte by byte, because NaN is unequal to itself and == would fail for an
                // unchanged value.
                EXPECT_EQ(std::memcmp(&t.m_dTargetWidth, &d.width, sizeof d.width), 0);
                EXPECT_EQ(std::memcmp(&t.m_dTargetRange, &d.range, sizeof d.range), 0);
                EXPECT_EQ(t.m_iPerspective, perspective);
                if (std::isnan(d.range))
                {
                    EXPECT_EQ(ResultMessage(f.Doc(), ViewMode::Target),
                              "Unable to calculate ballistics for this range.");
                }
            }
}

// The target prints on one page with the table's information block: printing waits for the
// table's constants as well as for the shots.
TEST(Printing, TargetPrintsOnePageWithTheTablesInformation)
{
    TargetFixture f;
    EXPECT_EQ(f.Child().GetView()->PageCount(), 1);
    // A change the window in target mode computes the shots for, not the table.
    Firearm gun = f.Gun();
    // One millimetre of sight height makes the table's results stale. In target mode nothing
    // calculates them again, which the assertion below makes sure of before printing.
    gun.SetSightHeight(gun.GetSightHeight() + 0.001);
    f.Doc().SetFirearm(gun, true);
    f.Settle();
    ASSERT_FALSE(f.Doc().GetCurrentEntry().TableSummary().has_value());
    const QString pdf = f.dir.filePath("target.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(f.Child().GetView()->PrintDocument(printer));
    // PrintDocument() had to calculate both itself, the summary for the information block and the
    // shots for the picture.
    EXPECT_TRUE(f.Doc().GetCurrentEntry().TableSummary().has_value());
    EXPECT_FALSE(ShotsPending(f.Doc().GetTarget(), f.Doc().GetShots()));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts the page objects of the PDF. The character after "/Page" matters: without it the
    // "/Type /Pages" node of the page tree would be counted too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);

    // On paper the page holds the print frame, the lines about the target, the target with
    // every shot, and the information block.
    RecordingCanvas dc;
    dc.printing = true;
    dc.deviceSize = Size{2000, 3000};
    ViewContext ctx(dc, f.ui);
    ctx.usable = dc.deviceSize;
    ctx.iPrintPage = 1;
    // Drawing works from finished results, so they are prepared first, in the same context and
    // mode.
    PrepareView(ctx, f.Doc(), ViewMode::Target);
    DrawView(ctx, f.Doc(), ViewMode::Target);
    std::vector<std::string> texts;
    for (const CanvasCall& c : dc.Texts())
        texts.push_back(c.text);
    for (const char* szStart :
         {"Printed: ", "Page 1 of 1", "Target range: ", "Hits: ", "Constants:", "Firearm name: "})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.rfind(szStart, 0) == 0; }))
            << szStart;
    EXPECT_EQ(dc.Calls("Ellipse").size(), 102u); // outline, aim mark, 100 shots
}
// A bar needs only its document and a Ui: two bars on one document behave as the bars of
// two windows of it, without a running program.
struct LoneBars
{
    // Commits a field as leaving it does.
    static void Commit(QLineEdit* pField, const QString& text)
    {
        // setText() alone commits nothing, and a window that is not active may get no focus
        // events. The event is therefore sent by hand, with the reason of a user tabbing out.
        pField->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent() delivers before it returns, so the event may live on the stack and the
        // commit is finished when Commit() ends.
        QApplication::sendEvent(pField, &out);
    }

    FakeUi ui;
    // Declared before the document, which is built on this list: members are destroyed in reverse
    // order, so the list outlives it.
    IndependentVariableList list;
    CKivraDoc doc{list};
};

TEST(LoneTargetBar, CommitsThroughTheDocumentAndTheOtherBarFollows)
{
    LoneBars f;
    f.doc.SetViewMode(ViewMode::Target);
    // The bars have no parent and are declared after the fixture, so they are destroyed before the
    // document and the Ui they refer to.
    CTarViewBar first({f.doc, f.ui, {}}, nullptr);
    CTarViewBar second({f.doc, f.ui, {}}, nullptr);
    for (CTarViewBar* pBar : {&first, &second})
    {
        pBar->show();
        pBar->ShowFields();
    }
    EXPECT_EQ(second.RangeField()->text(), "100");

    LoneBars::Commit(first.RangeField(), "300");
    EXPECT_EQ(f.doc.GetTarget().m_dTargetRange, 300 * 3 * 12 * 0.0254);
    EXPECT_TRUE(f.doc.IsModified());
    // The second bar was never touched: it learns of the new range through the document they
    // share.
    EXPECT_EQ(second.RangeField()->text(), "300");
    first.UpButton()->click();
    EXPECT_EQ(f.doc.GetBallistics().GetFirearm().GetPower(), 10.25);
    EXPECT_EQ(second.PowerField()->text(), "10.25");
    first.HitRadio(HIT_FULL_DIAMETER)->click();
    EXPECT_EQ(f.doc.GetTarget().m_iHitRule, HIT_FULL_DIAMETER);
    EXPECT_TRUE(second.HitRadio(HIT_FULL_DIAMETER)->isChecked());

    // A refused value says why through the Ui and changes nothing.
    LoneBars::Commit(second.HeightField(), "500");
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number between 0.1 and 240."});
    EXPECT_EQ(f.doc.GetTarget().m_dTargetHeight, 0.254);

    // Without a program to ask, the mode radios change the document's mode themselves.
    second.Radio(ViewMode::Table)->click();
    EXPECT_EQ(f.doc.GetViewMode(), ViewMode::Table);
}

TEST(LoneTableBar, ValuesAndTheIndependentVariableReachTheOtherBar)
{
    LoneBars f;
    CTableBar first({f.doc, f.ui, {}}, nullptr);
    CTableBar second({f.doc, f.ui, {}}, nullptr);
    for (CTableBar* pBar : {&first, &second})
    {
        pBar->show();
        pBar->ShowFields();
    }
    LoneBars::Commit(first.ValueField(3), "275");
    EXPECT_EQ(f.doc.GetCurrentEntry().ColumnValueAt(3), 275);
    EXPECT_EQ(second.ValueField(3)->text(), "275");

    QComboBox* pBox = first.IndependentBox();
    const int i = pBox->findText("B.C.");
    ASSERT_GE(i, 0);
    pBox->setCurrentIndex(i);
    // Qt emits activated() only for a user's choice and not for setCurrentIndex(), so the test
    // emits it itself.
    emit pBox->activated(i);
    EXPECT_STREQ(f.doc.GetCurrentEntry().m_szName, "B.C.");
    EXPECT_EQ(second.IndependentBox()->currentText(), "B.C.");
    EXPECT_EQ(second.RangeField()->text(), "100");
    LoneBars::Commit(second.RangeField(), "250");
    // This range is kept in yards as typed, unlike the target range, which is stored in metres.
    EXPECT_EQ(f.doc.GetCurrentEntry().GetFixedRange(), 250);
    EXPECT_EQ(first.RangeField()->text(), "250");
    EXPECT_TRUE(f.ui.messages.empty());

    // Another document choosing its variable from the same list leaves this one's box alone.
    CKivraDoc other(f.list);
    // Stands in for a combo box: it ignores being filled and always reports the same item as
    // selected, so the other document can choose without a window.
    struct Choice : ComboList
    {
        bool AddItem(const char*, int) override { return true; }
        void SelectText(const char*) override {}
        int GetSelectedData() const override { return 14; }
    } choice;
    other.SelectIndependent(choice);
    // Setting the document's own cartridge again gives its bars a change to follow. They must
    // still show this document's variable, not the one the other document chose.
    f.doc.SetCartridge(f.doc.GetBallistics().GetCartridge(), true);
    EXPECT_EQ(first.IndependentBox()->currentText(), "B.C.");
    EXPECT_EQ(first.RangeField()->text(), "250");
}
} // namespace
