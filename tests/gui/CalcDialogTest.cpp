// The calculator dialogs driven as the user drives them: entries typed into their edits, Add,
// Delete and OK clicked, messages read from the fake Ui.

#include "DialogTestSupport.h"
#include "support/FakeUi.h"

#include "engine/Ballistics.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Metres in a yard. The engine is asked in metres, so a range of 100 yards is passed to
// CalcAtRange as 100 * 0.9144 = 91.44.
constexpr double kYard = 0.9144;
// Metres per second in one foot per second, 0.3048. Dividing an engine velocity by it gives ft/s,
// the unit typed into the dialogs; multiplying goes the other way.
constexpr double kFps = 12 * 0.0254;

// One row of the fresh-OK table. The dialog comes from a factory because its Ballistics and Ui
// exist only once the test body runs.
struct FreshCase
{
    const char* name;
    // Returns a dialog made with new; the test takes ownership in a unique_ptr.
    std::function<CExchangeDialog*(Ballistics*, Ui&)> make;
    const char* message; // the first range violation in exchange order
    const char* focused; // the edit that gets the focus
};

// Has no state of its own: what differs between the calculators comes in through the parameter.
class CalcFreshOK : public testing::TestWithParam<FreshCase>
{
};

// A fresh calculator holds zeros: OK reports the first field whose 0 is out of range and
// stays open with the focus in that field.
TEST_P(CalcFreshOK, ReportsFirstRangeViolationInExchangeOrder)
{
    FakeUi ui;
    Ballistics b;
    // Declared after ui and b, so it is destroyed before them; the dialog is built on references
    // to both.
    std::unique_ptr<CExchangeDialog> dlg(GetParam().make(&b, ui));
    dlg->Open();
    EXPECT_NE(PressOK(*dlg), QDialog::Accepted);
    // The messages are indexed below, so a wrong count must end the test here. Exactly one message
    // also shows that the exchange stops at the first bad field, although other fields may hold a
    // bad 0 too.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    EXPECT_EQ(ui.messages[0].caption, kAppTitle);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(dlg->isVisible());
    // The dialog's own focusWidget() is the child that last got setFocus, so the check does not
    // depend on the window being the active one.
    EXPECT_EQ(dlg->focusWidget(), Find(dlg.get(), GetParam().focused));
}

// Each row pairs a calculator with the limits and the edit of the field it checks first. The
// limits differ per dialog: a 0 in editVelocity is reported with 100 to 10000 by MVSDevCalc, but
// with 200 to 10000 by CCalcAcc. The last lambda makes the test name from the row's name, which
// therefore has to be unique and a valid identifier part.
INSTANTIATE_TEST_SUITE_P(
    Calculators, CalcFreshOK,
    testing::Values(
        FreshCase{"BCViaVelocity",
                  [](Ballistics* b, Ui& ui) { return new CalcBCViaVelocity(b, ui); },
                  "Please enter a number between 25 and 1000.", "editRange"},
        FreshCase{"BCViaDrop", [](Ballistics* b, Ui& ui) { return new CalcBCViaDrop(b, ui); },
                  "Please enter a number between 100 and 2000.", "editRange1"},
        FreshCase{"MVViaChrono", [](Ballistics* b, Ui& ui) { return new VelocityViaChrono(b, ui); },
                  "Please enter a number between 1 and 1000.", "editDistance"},
        FreshCase{"MVViaDrop", [](Ballistics* b, Ui& ui) { return new VelocityViaDrop(b, ui); },
                  "Please enter a number between 100 and 2000.", "editRange1"},
        FreshCase{"SightAngle", [](Ballistics* b, Ui& ui) { return new SightAngleCalc(b, ui); },
                  "Please enter a number between 10 and 2000.", "editRange"},
        FreshCase{"MVSDev", [](Ballistics* b, Ui& ui) { return new MVSDevCalc(b, ui); },
                  "Please enter a number between 100 and 10000.", "editVelocity"},
        FreshCase{"Accuracy", [](Ballistics* b, Ui& ui) { return new CCalcAcc(b, ui); },
                  "Please enter a number between 200 and 10000.", "editVelocity"}),
    [](const auto& info) { return std::string(info.param.name); });

// A round trip instead of a fixed coefficient: the dialog fits a BC to 2300 ft/s at 100 yards,
// then a forward calculation with that BC has to arrive at 2300 again, within 0.5 ft/s.
TEST(CalcFits, BCViaVelocityFindsTheCoefficientThatGivesTheMeasuredVelocity)
{
    FakeUi ui;
    Ballistics b;
    CalcBCViaVelocity dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editRange", "100");
    Type(&dlg, "editVelocity", "2300");
    // The fitted m_dBC is used below, so the test cannot go on after a refused OK.
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());

    // A second Ballistics with the same default load, so that nothing the dialog may have done to
    // b takes part in the check.
    Ballistics check;
    // This is a copy: the new BC counts only after SetCartridge has put the cartridge back.
    Cartridge c = check.GetCartridge();
    c.SetBC(dlg.m_dBC);
    check.SetCartridge(c);
    // GetVelocity() below is the velocity at the range calculated here, so this has to succeed
    // first.
    ASSERT_TRUE(check.CalcAtRange(100 * kYard));
    EXPECT_NEAR(check.GetVelocity() / kFps, 2300, 0.5);
}

// Drag only slows a bullet, so no coefficient turns 2500 ft/s at the muzzle into 3000 ft/s at 100
// yards. The entry itself is within its limits: the refusal comes from the fit and not from the
// field check, and the dialog stays open for another entry.
TEST(CalcFits, BCViaVelocityAboveTheMuzzleVelocityFindsNoneAndStaysOpen)
{
    FakeUi ui;
    Ballistics b; // 2500 ft/s at the muzzle
    CalcBCViaVelocity dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editRange", "100");
    Type(&dlg, "editVelocity", "3000");
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    // Comparing the whole list also shows that the failure is reported once.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Unable to compute a valid BC."});
    EXPECT_EQ(ui.messages[0].caption, kAppTitle);
    EXPECT_TRUE(dlg.isVisible());
}

// Impacts of the default load zeroed at 100 yards: 0 in at 100 yd, -17.8 in at 300 yd.
struct DropPoints
{
    // Ranges are in yards and heights in inches, kept as text because they are typed into the
    // edits.
    const char* r1;
    const char* h1;
    const char* r2;
    const char* h2;
};
constexpr DropPoints kInOrder{"100", "0", "300", "-17.8"};
// The same two impacts with the far one first.
constexpr DropPoints kReversed{"300", "-17.8", "100", "0"};

// Opens a Dialog, types both points, presses OK and returns the field that result points to. It
// works for both drop calculators because their edits have the same names. Each call has its own
// Ui and Ballistics, so no run sees what an earlier one left behind.
template <class Dialog> double RunDrop(const DropPoints& p, double Dialog::*result)
{
    FakeUi ui;
    Ballistics b;
    Dialog dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editRange1", p.r1);
    Type(&dlg, "editHeight1", p.h1);
    Type(&dlg, "editRange2", p.r2);
    Type(&dlg, "editHeight2", p.h2);
    // EXPECT and not ASSERT: the fatal form needs a function returning void. After a refused OK
    // the result field is still returned, and the caller's checks run on it.
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    return dlg.*result;
}

TEST(CalcFits, DropPointsInEitherRangeOrderGiveTheSameResult)
{
    // The points were taken from the default load, so the fit has to give back that load's own BC
    // of 0.462. The tolerance leaves room for the drop being rounded to a tenth of an inch.
    const double bc = RunDrop(kInOrder, &CalcBCViaDrop::m_dBC);
    EXPECT_NEAR(bc, 0.462, 0.002);
    // Exact equality on purpose: the order of the points must not change even the last digit, as
    // it could if the fit simply ran from a different starting point.
    EXPECT_EQ(RunDrop(kReversed, &CalcBCViaDrop::m_dBC), bc);

    // The same two points lead to the default load's muzzle velocity, 2500 ft/s, when the velocity
    // is the unknown.
    const double mv = RunDrop(kInOrder, &VelocityViaDrop::m_dMV);
    EXPECT_NEAR(mv / kFps, 2500, 2);
    EXPECT_EQ(RunDrop(kReversed, &VelocityViaDrop::m_dMV), mv);
}

// The bullet has already slowed down when the chronograph reads 2480 ft/s, so the muzzle velocity
// must be higher. The upper bound of 2500 keeps the correction for this short distance below 20
// ft/s.
TEST(CalcFits, ChronoReadingGivesAFasterMuzzleVelocity)
{
    FakeUi ui;
    Ballistics b;
    VelocityViaChrono dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editDistance", "15");
    Type(&dlg, "editVelocity", "2480");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_GT(dlg.m_dMV / kFps, 2480);
    EXPECT_LT(dlg.m_dMV / kFps, 2500);
}

// Checks the calculated angle by a forward calculation, then a height that no valid angle reaches.
// Both dialogs report to one FakeUi, so the single message expected at the end also shows that the
// first dialog had none.
TEST(CalcSightAngle, ZeroAtARangeAndUnreachableHeights)
{
    FakeUi ui;
    Ballistics b;
    SightAngleCalc dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editRange", "100");
    Type(&dlg, "editHeight", "0");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    Ballistics check;
    // The angle has to be applied before CalcAtRange, so that the height read below belongs to the
    // new angle.
    check.ApplySightAngle(dlg.m_dAngle);
    ASSERT_TRUE(check.CalcAtRange(100 * kYard));
    // Height in inches: zeroed at 100 yards, the bullet has to cross the line of sight there
    // within a hundredth of an inch.
    EXPECT_NEAR(check.Height().meters() / 0.0254, 0, 0.01);

    // Far below the line of sight close to the muzzle: only a negative angle would do.
    SightAngleCalc low(&b, ui);
    low.Open();
    Type(&low, "editRange", "10");
    Type(&low, "editHeight", "-1000");
    EXPECT_NE(PressOK(low), QDialog::Accepted);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Unable to compute a valid Sight Angle."});
}

// --- list calculators ----------------------------------------------------------------------

void AddReading(MVSDevCalc& dlg, const char* v)
{
    Type(&dlg, "editVelocity", v);
    Click(&dlg, "buttonAdd");
}

// The mean of 2700, 2710 and 2720 is 2710 ft/s, times 0.3048 = 826.008 m/s. The deviations are
// -10, 0 and 10, so the spread is sqrt(200 / 2) = 10 ft/s = 3.048 m/s. The divisor is n - 1;
// dividing by n would give about 2.489.
TEST(CalcMVSDev, ThreeReadingsGiveTheirMeanAndSpreadInMetresPerSecond)
{
    FakeUi ui;
    Ballistics b;
    MVSDevCalc dlg(&b, ui);
    dlg.Open();
    for (const char* v : {"2700", "2710", "2720"})
        AddReading(dlg, v);
    EXPECT_EQ(Lines(Find<QListWidget>(&dlg, "listReadings")),
              (QStringList{"2700.0", "2710.0", "2720.0"}));
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_TRUE(dlg.m_bValid);
    EXPECT_NEAR(dlg.m_dMeanMV, 826.008, 1e-9);
    EXPECT_NEAR(dlg.m_dSDev, 3.048, 1e-9);
}

// A mean of 0 tells the caller to leave its muzzle velocity alone, while m_bValid stays true
// because the spread is still a result. The deviations from 2710 are -10 and 10, so the spread is
// sqrt(200 / 1), about 14.14 ft/s.
TEST(CalcMVSDev, WithoutUpdateMVTheMeanStaysZero)
{
    FakeUi ui;
    Ballistics b;
    MVSDevCalc dlg(&b, ui);
    dlg.Open();
    AddReading(dlg, "2700");
    AddReading(dlg, "2720");
    // A fresh dialog has this box checked: the test with three readings gets its mean without
    // touching it.
    Find<QCheckBox>(&dlg, "checkUpdateMV")->setChecked(false);
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_TRUE(dlg.m_bValid);
    EXPECT_EQ(dlg.m_dMeanMV, 0);
    EXPECT_NEAR(dlg.m_dSDev, std::sqrt(200.0) * kFps, 1e-9);
}

// The list text is the only storage: a reading is used as rounded in its line.
TEST(CalcMVSDev, ReadingsAreUsedAsRoundedInTheirLines)
{
    FakeUi ui;
    Ballistics b;
    MVSDevCalc dlg(&b, ui);
    dlg.Open();
    // 2700.04 becomes the line "2700.0", and the 0.04 is gone for the calculation as well.
    AddReading(dlg, "2700.04");
    EXPECT_EQ(Lines(Find<QListWidget>(&dlg, "listReadings")), QStringList{"2700.0"});
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    // Exact comparison, so the factors are written out in this order. Multiplying by kFps would
    // form 12 * 0.0254 first and could differ in the last bit.
    EXPECT_EQ(dlg.m_dMeanMV, 2700.0 * 12 * 0.0254);
    // With a single reading n - 1 is 0, so the spread has to be a plain 0 and not the outcome of a
    // division by zero.
    EXPECT_EQ(dlg.m_dSDev, 0); // one reading has no spread
}

// Walks the list from two lines to none. Delete without a selection does nothing, and OK on the
// empty list is accepted, so a caller has to look at m_bValid and not only at how the dialog
// closed.
TEST(CalcMVSDev, DeleteRemovesOnlyASelectedLineAndEmptyListGivesNoResult)
{
    FakeUi ui;
    Ballistics b;
    MVSDevCalc dlg(&b, ui);
    dlg.Open();
    auto* pList = Find<QListWidget>(&dlg, "listReadings");
    AddReading(dlg, "2700");
    AddReading(dlg, "2710");
    Click(&dlg, "buttonDelete"); // nothing selected
    EXPECT_EQ(pList->count(), 2);
    pList->setCurrentRow(0);
    Click(&dlg, "buttonDelete");
    EXPECT_EQ(Lines(pList), QStringList{"2710.0"});
    // The line that moved up does not become selected, so clicking Delete repeatedly cannot empty
    // the list by accident.
    Click(&dlg, "buttonDelete"); // the selection went with the line
    EXPECT_EQ(pList->count(), 1);
    pList->setCurrentRow(0);
    Click(&dlg, "buttonDelete");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_FALSE(dlg.m_bValid);
    EXPECT_TRUE(ui.messages.empty());
}

// Add checks the entry with the same limits as OK. 50 is below 100, so the message appears and no
// line is added.
TEST(CalcMVSDev, AnInvalidReadingIsNotAdded)
{
    FakeUi ui;
    Ballistics b;
    MVSDevCalc dlg(&b, ui);
    dlg.Open();
    AddReading(dlg, "50");
    EXPECT_EQ(Find<QListWidget>(&dlg, "listReadings")->count(), 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Please enter a number between 100 and 10000."});
}

// Types both values each time, so a group never depends on the range left by the one before it.
// The size comes first, as in the list line.
void AddGroup(CCalcAccGroups& dlg, const char* size, const char* range)
{
    Type(&dlg, "editRange", range);
    Type(&dlg, "editSize", size);
    Click(&dlg, "buttonAdd");
}

TEST(CalcAccGroups, OneInchAtAHundredYardsIsAboutOneMinute)
{
    FakeUi ui;
    Ballistics b;
    CCalcAccGroups dlg(&b, ui);
    dlg.Open();
    // Unlike the size, the number of shots and the range start out filled in.
    EXPECT_EQ(Text(&dlg, "editShots"), "5");
    EXPECT_EQ(Text(&dlg, "editRange"), "100");
    AddGroup(dlg, "1", "100");
    EXPECT_EQ(Lines(Find<QListWidget>(&dlg, "listGroups")), QStringList{"1.00 in @ 100.0 yards"});
    // After Add the focus is back in the size, ready for the next group at the same range.
    EXPECT_EQ(dlg.focusWidget(), Find(&dlg, "editSize"));
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_TRUE(dlg.m_bValid);
    EXPECT_DOUBLE_EQ(dlg.m_dMeanAngle, std::atan(1.0 / 3600));
    // Degrees per radian times 60 turns radians into minutes of angle.
    EXPECT_NEAR(dlg.m_dMeanAngle * 57.29577951308232 * 60, 0.955, 0.0005);
    EXPECT_EQ(dlg.m_iShots, 5);
}

// 1 inch at 100 yards and 2 inches at 200 yards are the same angle, 1 / 3600, so the mean is that
// angle too. If the 300 left in the edit applied to both lines, the mean would be 1.5 / 10800,
// half as large.
TEST(CalcAccGroups, EachLineKeepsItsOwnRange)
{
    FakeUi ui;
    Ballistics b;
    CCalcAccGroups dlg(&b, ui);
    dlg.Open();
    AddGroup(dlg, "1", "100");
    AddGroup(dlg, "2", "200");
    Type(&dlg, "editRange", "300"); // only checked against the ballistics
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.m_dMeanAngle, (std::atan(1.0 / 3600) + std::atan(2.0 / 7200)) / 2);
}

// A load too slow to reach the target: the groups calculator closes without a result, the
// shots calculator stays open for a corrected range.
Ballistics SlowLoad()
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    // A low muzzle velocity together with a low BC, so that the bullet loses its speed long before
    // the ranges used below.
    c.SetMuzzleVelocity(500 * kFps);
    c.SetBC(0.05);
    b.SetCartridge(c);
    return b;
}

// The ranges typed here pass the field checks, so the refusal comes from the ballistics. The two
// calculators answer it differently, and m_bValid is false in both.
TEST(CalcAccuracy, AnUnreachableTargetRange)
{
    FakeUi ui;
    Ballistics b = SlowLoad();
    CCalcAccGroups groups(&b, ui);
    groups.Open();
    AddGroup(groups, "1", "1000");
    // Accepted although nothing could be calculated: only m_bValid tells the caller that there is
    // no result.
    EXPECT_EQ(PressOK(groups), QDialog::Accepted);
    EXPECT_FALSE(groups.m_bValid);

    CCalcAcc shots(&b, ui);
    shots.Open();
    // A fresh velocity of 0 would be refused by the field check before the range is tried.
    Type(&shots, "editVelocity", "500");
    Type(&shots, "editRange", "3000");
    Click(&shots, "buttonAdd");
    EXPECT_NE(PressOK(shots), QDialog::Accepted);
    EXPECT_TRUE(shots.isVisible());
    EXPECT_FALSE(shots.m_bValid);

    // One message from each dialog, as both share ui. Their icon is Warning, while a value outside
    // a field's limits shows Error.
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const UiMessage& m : ui.messages)
    {
        EXPECT_EQ(m.text, "Unable to calculate ballistics for this range.");
        EXPECT_EQ(m.caption, kAppTitle);
        EXPECT_EQ(m.icon, MessageIcon::Warning);
    }
}

// X and Y are the impact in inches and v is the velocity in ft/s. All three are typed for each
// shot, whatever the fields still hold.
void AddShot(CCalcAcc& dlg, const char* x, const char* y, const char* v)
{
    Type(&dlg, "editX", x);
    Type(&dlg, "editY", y);
    Type(&dlg, "editVelocity", v);
    Click(&dlg, "buttonAdd");
}

// The centre lies at 0.5, 0, so each shot is 0.5 inches off. The squares add up to 0.5, and
// divided by n - 1 = 1 the spread is sqrt(0.5), about 0.707 inches. Over 3600 inches that is an
// angle of about 0.000196 rad.
TEST(CalcAccuracy, TwoShotsAnInchApartAtEqualVelocity)
{
    FakeUi ui;
    Ballistics b;
    CCalcAcc dlg(&b, ui);
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editRange"), "100");
    AddShot(dlg, "0", "0", "2500");
    EXPECT_EQ(dlg.focusWidget(), Find(&dlg, "editX"));
    AddShot(dlg, "1", "0", "2500");
    EXPECT_EQ(Lines(Find<QListWidget>(&dlg, "listShots")),
              (QStringList{"0.00,0.00 @ 2500.0 fps", "1.00,0.00 @ 2500.0 fps"}));
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    ASSERT_TRUE(dlg.m_bValid);
    EXPECT_NEAR(dlg.m_dAccuracy, std::atan(std::sqrt(0.5) / 3600), 1e-12);
    EXPECT_NEAR(dlg.m_dAccuracy, 0.000196, 0.0000005);
    // 2500 ft/s * 0.3048 = 762 m/s.
    EXPECT_NEAR(dlg.m_dMeanMV, 762.0, 1e-9);
    EXPECT_EQ(dlg.m_dSDev, 0);
    EXPECT_EQ(ui.waitBegins, 1); // computed under the wait cursor, and it is gone again
    EXPECT_EQ(ui.waitDepth, 0);
}

// A slower shot lands lower by its velocity alone; the correction puts it where the mean
// velocity would have, so two shots at one point of impact but different velocities spread
// vertically by the height difference of their velocities.
TEST(CalcAccuracy, VelocityDifferencesAreTakenOutOfTheVerticalSpread)
{
    FakeUi ui;
    Ballistics b;
    // The copies made in heightAt read their height without calculating a range themselves, so
    // they depend on the 300 yards set here.
    ASSERT_TRUE(b.CalcAtRange(300 * kYard));
    // Works on a copy, so b still holds the default load when the dialog gets it.
    auto heightAt = [&](double fps)
    {
        Ballistics c(b);
        Cartridge r = c.GetCartridge();
        r.SetMuzzleVelocity(fps * kFps);
        c.SetCartridge(r);
        return c.Height().meters() / 0.0254;
    };
    const double dh = heightAt(2550) - heightAt(2450); // inches the faster shot lands higher
    // More than an inch, far above the rounding of Y. If the correction were left out, the spread
    // would be dh / sqrt(2), over 0.7 inches, and the limit below would catch it.
    ASSERT_GT(dh, 1);

    CCalcAcc dlg(&b, ui);
    dlg.Open();
    Type(&dlg, "editRange", "300");
    // Shot where their velocities put them: no spread is left after the correction.
    AddShot(dlg, "0", "-1", "2450");
    // X is not typed again, because the field keeps its 0 after Add. Two decimals match the list
    // line, so Y is at most 0.005 inches away from the calculated height.
    Type(&dlg, "editY", QString::number(-1 + dh, 'f', 2));
    Type(&dlg, "editVelocity", "2550");
    Click(&dlg, "buttonAdd");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    ASSERT_TRUE(dlg.m_bValid);
    // What is left is the rounding of Y to two decimals in the line.
    EXPECT_LT(dlg.m_dAccuracy, std::atan(0.005 / 10800));
    // The correction changes the impacts, not the velocities: 2450 and 2550 lie 50 on either side
    // of 2500, which gives sqrt(5000 / 1), about 70.7 ft/s.
    EXPECT_NEAR(dlg.m_dSDev, std::sqrt(5000.0) * kFps, 1e-9);
}

// These two shots would have given a result with OK, so the invalid state comes from Cancel and
// not from a lack of data.
TEST(CalcAccuracy, CancelLeavesNoResult)
{
    FakeUi ui;
    Ballistics b;
    CCalcAcc dlg(&b, ui);
    dlg.Open();
    AddShot(dlg, "0", "0", "2500");
    AddShot(dlg, "1", "1", "2500");
    Click(&dlg, "buttonCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.m_bValid);
}
} // namespace

namespace
{
// Extreme entries that pass the field checks: every fit ends, with a result or its message.
TEST(CalcFits, ExtremeEntriesEndWithAResultOrAMessage)
{
    struct Case
    {
        const char* r1;
        const char* h1;
        const char* r2;
        const char* h2;
    };
    // In turn: the same point twice, which says nothing about the drop; a steep fall; two heights
    // at one range, which contradict each other; and a far impact well above the near one.
    for (const Case& c : {Case{"100", "0", "100", "0"}, Case{"100", "200", "2000", "-200"},
                          Case{"2000", "200", "2000", "-200"}, Case{"100", "-200", "2000", "200"}})
    {
        FakeUi ui;
        Ballistics b;
        CalcBCViaDrop bc(&b, ui);
        bc.Open();
        VelocityViaDrop mv(&b, ui);
        mv.Open();
        // The casts give both pointers one type, without which the braced list has no common
        // element type to loop over.
        for (CExchangeDialog* dlg :
             {static_cast<CExchangeDialog*>(&bc), static_cast<CExchangeDialog*>(&mv)})
        {
            Type(dlg, "editRange1", c.r1);
            Type(dlg, "editHeight1", c.h1);
            Type(dlg, "editRange2", c.r2);
            Type(dlg, "editHeight2", c.h2);
            const bool bAccepted = PressOK(*dlg) == QDialog::Accepted;
            // Acceptance and silence go together: a closed dialog has shown nothing, and one that
            // stays open has said why.
            EXPECT_EQ(bAccepted, ui.messages.empty()) << c.r1 << " " << c.h1;
            // The second dialog shares ui and would otherwise be judged by the first one's
            // message.
            ui.messages.clear();
        }
    }

    // Used by all the dialogs from here on, so that one loop at the end can look at every message.
    FakeUi ui;
    Ballistics b;
    // One velocity far below the default 2500 ft/s at the muzzle and one far above it.
    for (const char* v : {"300", "5000"})
    {
        CalcBCViaVelocity dlg(&b, ui);
        dlg.Open();
        Type(&dlg, "editRange", "1000");
        Type(&dlg, "editVelocity", v);
        // The outcome is not checked here: returning from the click already shows that the fit
        // ended.
        PressOK(dlg);
    }
    VelocityViaChrono chrono(&b, ui);
    chrono.Open();
    Type(&chrono, "editDistance", "1000");
    Type(&chrono, "editVelocity", "5000");
    PressOK(chrono);
    SightAngleCalc sight(&b, ui);
    sight.Open();
    Type(&sight, "editRange", "2000");
    Type(&sight, "editHeight", "100");
    PressOK(sight);
    CCalcAcc acc(&b, ui);
    acc.Open();
    Type(&acc, "editDistance", "3000");
    Type(&acc, "editRange", "5000");
    // Opposite corners with velocities at the two limits of the field, 10000 and 200.
    AddShot(acc, "100", "-100", "10000");
    AddShot(acc, "-100", "100", "200");
    // The loop below accepts only texts that start with "Unable to". A "Please enter a number"
    // message would fail there and show that an entry never got past the field checks.
    PressOK(acc);
    // Each ended: with a result or with one of the calculators' messages.
    for (const std::string& text : ui.Texts())
        EXPECT_TRUE(text.rfind("Unable to", 0) == 0) << text;
}

// Where the focus goes while a series of measurements is entered: the field that changes from
// one line to the next, with its old value selected so that the next one is typed over it.
TEST(CalcListFocus, AddAndDeleteGoBackToTheFieldThatChanges)
{
    struct Case
    {
        const char* name;
        std::function<CListCalculator*(Ballistics*, Ui&)> make;
        const char* typed; // the entry that changes from line to line
        const char* list;
    };
    const Case cases[] = {
        {"CCalcAcc", [](Ballistics* b, Ui& ui) { return new CCalcAcc(b, ui); }, "editX",
         "listShots"},
        {"CCalcAccGroups", [](Ballistics* b, Ui& ui) { return new CCalcAccGroups(b, ui); },
         "editSize", "listGroups"},
    };
    for (const Case& c : cases)
    {
        FakeUi ui;
        Ballistics b;
        std::unique_ptr<CListCalculator> dlg(c.make(&b, ui));
        dlg->Open();
        // A fresh CCalcAcc holds velocity 0, below its limit of 200, and Add would refuse the
        // shot. The name is compared through std::string because == on two char pointers compares
        // addresses.
        if (c.name == std::string("CCalcAcc"))
            Type(dlg.get(), "editVelocity", "2500");
        Type(dlg.get(), c.typed, "1.25");
        Click(dlg.get(), "buttonAdd");
        QLineEdit* pTyped = Find(dlg.get(), c.typed);
        EXPECT_EQ(dlg->focusWidget(), pTyped) << c.name;
        EXPECT_EQ(pTyped->selectedText(), "1.25") << c.name;

        // Clears the selection that Add made, so the one found after Delete must have been made by
        // Delete.
        pTyped->deselect();
        auto* pList = Find<QListWidget>(dlg.get(), c.list);
        // Delete acts only on a selected line.
        pList->setCurrentRow(0);
        Click(dlg.get(), "buttonDelete");
        EXPECT_EQ(pList->count(), 0) << c.name;
        EXPECT_EQ(dlg->focusWidget(), pTyped) << c.name;
        EXPECT_EQ(pTyped->selectedText(), "1.25") << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
}
} // namespace
