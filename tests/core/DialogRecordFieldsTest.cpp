// The record dialogs' field values: shown in the user's units and stored back into the same
// SI values, and the chronograph correction of the spread calculator.

#include "engine/Ballistics.h"
#include "engine/Barometer.h"
#include "engine/CalcSpread.h"
#include "engine/GroupFactor.h"
#include "records/RecordBox.h"
#include "records/RecordFields.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(DialogRecordFields, CartridgeShownInCustomaryUnitsAndStoredBack)
{
    Cartridge c;
    const recfields::CartridgeValues v = recfields::ShowCartridge(c);
    // The same calibre is given in both units: 0.308 in times 25.4 is 7.8232 mm.
    EXPECT_DOUBLE_EQ(v.dCaliberIn, 0.308);
    EXPECT_DOUBLE_EQ(v.dCaliberMm, 7.8232);
    EXPECT_DOUBLE_EQ(v.dMass, 168);
    EXPECT_DOUBLE_EQ(v.dVelocity, 2500);
    EXPECT_DOUBLE_EQ(v.dVelocitySDev, 10);
    EXPECT_DOUBLE_EQ(v.dGroup5, 1);
    Cartridge back;
    // Both objects start from the same defaults, so the calibre is cleared first. Otherwise its
    // comparison below would hold even if StoreCartridge wrote no calibre.
    back.SetCalibre(0);
    recfields::StoreCartridge(v, back);
    EXPECT_DOUBLE_EQ(back.GetCalibre(), c.GetCalibre());
    EXPECT_DOUBLE_EQ(back.GetMass(), c.GetMass());
    EXPECT_DOUBLE_EQ(back.GetMuzzleVelocity(), c.GetMuzzleVelocity());
    EXPECT_DOUBLE_EQ(back.GetMuzzleVelocitySDev(), c.GetMuzzleVelocitySDev());
    EXPECT_DOUBLE_EQ(back.GetAccuracyValue(), c.GetAccuracyValue());
}

// The reason a schedule cannot be flown names the band by rising velocity, and its row is the
// one typed: rows 2500, 1000, 2500 ft/s are bands 2, 1, 3, the third repeating the second.
TEST(DialogRecordFields, AScheduleProblemNamesItsRow)
{
    recfields::CartridgeValues v;
    v.scheduleKind = BCScheduleKind::Bands;
    v.schedule = {{2500, 0.5}, {1000, 0.45}, {2500, 0.52}};
    const recfields::ScheduleIssue bands = recfields::ScheduleProblem(v);
    EXPECT_EQ(bands.sText, "Band 3: two bands start at the same velocity.");
    EXPECT_EQ(bands.iRow, 2);
    v.schedule[2].dAt = 2400;
    EXPECT_EQ(recfields::ScheduleProblem(v).sText, "");
    v.scheduleKind = BCScheduleKind::Knots;
    v.schedule = {{0.5, 0.3}, {2, 0.3}, {1, 0.3}};
    EXPECT_EQ(recfields::ScheduleProblem(v).iRow, 2);
    v.scheduleKind = BCScheduleKind::None;
    EXPECT_EQ(recfields::ScheduleProblem(v).sText, "");
}

// A schedule, a curve and the powder typed in the fields' units reach the record in SI; stored
// again unchanged they keep the record's values bit for bit.
TEST(DialogRecordFields, DragValuesStoredInSIAndKeptWhenLeftAsShown)
{
    Cartridge c;
    recfields::CartridgeValues v = recfields::ShowCartridge(c);
    EXPECT_NEAR(v.dPowderAt, 59, 1e-12);
    EXPECT_FALSE(v.powderSensitivity);
    v.scheduleKind = BCScheduleKind::Bands;
    v.scheduleTable = DragModel::G5;
    v.schedule = {{3000, 0.3}, {1000, 0.25}};
    v.powderSensitivity = 1.5; // ft/s per F: 0.4572 m/s per 5/9 K
    v.dPowderAt = 32;
    recfields::StoreCartridge(v, c);
    const BCSchedule& s = c.GetBCSchedule();
    ASSERT_EQ(s.GetCount(), 2);
    EXPECT_NEAR(s.GetEntry(0).dAt, 304.8, 1e-12);
    EXPECT_NEAR(s.GetEntry(1).dAt, 914.4, 1e-12);
    EXPECT_EQ(c.GetBCScheduleTable(), DragModel::G5);
    EXPECT_NEAR(c.GetPowderSensitivity(), 0.82296, 1e-12);
    EXPECT_NEAR(c.GetPowderTemperatureAt(), 273.15, 1e-12);

    Cartridge odd = c;
    BCEntry entries[] = {{300.123456789, 0.3}, {900.987654321, 0.25}};
    BCSchedule schedule;
    schedule.Set(BCScheduleKind::Bands, entries, 2);
    odd.SetBCSchedule(DragModel::G5, schedule);
    odd.SetPowderSensitivity(0.123456789);
    Cartridge kept = odd;
    recfields::StoreCartridge(recfields::ShowCartridge(odd), kept);
    EXPECT_TRUE(kept.GetBCSchedule() == odd.GetBCSchedule());
    EXPECT_EQ(kept.GetPowderSensitivity(), odd.GetPowderSensitivity());

    // A single BC leaves no schedule; a blank sensitivity none.
    v = recfields::ShowCartridge(odd);
    v.scheduleKind = BCScheduleKind::None;
    v.powderSensitivity.reset();
    recfields::StoreCartridge(v, odd);
    EXPECT_FALSE(odd.GetBCSchedule().IsActive());
    EXPECT_EQ(odd.GetBCScheduleTable(), DragModel::G1);
    EXPECT_EQ(odd.GetPowderSensitivity(), 0);
}

// The line under a curve's choice: its form and reference in the units shown, its points.
TEST(DialogRecordFields, ACurvesLineSaysItsFormAndPoints)
{
    DragCurve curve;
    curve.SetName("Own");
    curve.SetForm(DragCurveForm::OwnDrag);
    curve.SetDiameter(0.308 * 0.0254);
    curve.SetMass(168 / 7000.0 / 2.204623);
    curve.SetPoints({{0.5, 0.3}, {1.2, 0.4}, {2.5, 0.3}, {4, 0.25}});
    const FlownCurve* p = InternDragCurve(curve);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(recfields::CurveLine(*p, UnitSystem::Customary),
              "The bullet's own drag (0.308 in, 168 grains), 4 points, Mach 0.5 to 4");
    EXPECT_EQ(recfields::CurveLine(*p, UnitSystem::Metric),
              "The bullet's own drag (7.823 mm, 10.89 g), 4 points, Mach 0.5 to 4");
}

TEST(DialogRecordFields, ConditionsShownInCustomaryUnitsAndStoredBack)
{
    Conditions c;
    // The setters take SI values: 1000 ft goes in as 304.8 m and 10 degrees as about 0.174533 rad,
    // and they must be shown as 1000 and 10 again.
    c.SetAltitude(1000 * 12 * 0.0254);
    c.SetIncline(10 * 0.017453292519943295);
    recfields::ConditionsValues v = recfields::ShowConditions(c);
    // Fahrenheit takes an offset as well as a factor: 288.15 K is 15 °C, and 15 * 1.8 + 32 = 59.
    // The small tolerance absorbs the rounding of those steps.
    EXPECT_NEAR(v.dTemperature, 59, 1e-12);
    EXPECT_DOUBLE_EQ(v.dWindSpeed, 10);
    EXPECT_DOUBLE_EQ(v.dWindSpeedError, 2);
    EXPECT_DOUBLE_EQ(v.dWindAngle, 90);
    EXPECT_DOUBLE_EQ(v.dAltitude, 1000);
    EXPECT_DOUBLE_EQ(v.dIncline, 10);
    EXPECT_NEAR(v.dBarometer, 29.53, 1e-12);
    // 32.174 is itself rounded: 9.80665 m/s² divided by 0.3048 is about 32.17405 ft/s².
    EXPECT_NEAR(v.dGravity, 32.174, 0.001);
    EXPECT_DOUBLE_EQ(v.dDesiredGroupSize, 1);
    Conditions back;
    // Clears the default wind, so that the wind comparisons below depend on what StoreConditions
    // writes.
    back.SetWind(0, 0);
    recfields::StoreConditions(v, back);
    EXPECT_NEAR(back.GetTemperature().kelvin(), c.GetTemperature().kelvin(), 1e-12);
    EXPECT_DOUBLE_EQ(back.GetWindSpeed(), c.GetWindSpeed());
    EXPECT_DOUBLE_EQ(back.GetWindDirection(), c.GetWindDirection());
    EXPECT_DOUBLE_EQ(back.GetWindSpeedError(), c.GetWindSpeedError());
    EXPECT_DOUBLE_EQ(back.GetAltitude(), c.GetAltitude());
    EXPECT_DOUBLE_EQ(back.GetBarometer(), c.GetBarometer());
    EXPECT_DOUBLE_EQ(back.GetGravity(), c.GetGravity());
    EXPECT_DOUBLE_EQ(back.GetIncline(), c.GetIncline());
    EXPECT_DOUBLE_EQ(back.GetDesiredGroupSize(), c.GetDesiredGroupSize());
}

TEST(DialogRecordFields, FirearmShownInCustomaryUnitsAndStoredBack)
{
    Firearm f;
    // Two minutes of arc in radians, about 0.000581776, which must be shown as 2.
    f.SetSightAngleOffset(2 * 0.017453292519943295 / 60);
    const recfields::FirearmValues v = recfields::ShowFirearm(f);
    EXPECT_DOUBLE_EQ(v.dSightHeight, 1.5);
    EXPECT_DOUBLE_EQ(v.dSightAngle, 10);
    EXPECT_DOUBLE_EQ(v.dOffset, 2);
    EXPECT_DOUBLE_EQ(v.dPower, 10);
    Firearm back;
    back.SetSightHeight(0);
    recfields::StoreFirearm(v, back);
    EXPECT_DOUBLE_EQ(back.GetSightHeight(), f.GetSightHeight());
    EXPECT_DOUBLE_EQ(back.GetSightAngle(), f.GetSightAngle());
    EXPECT_DOUBLE_EQ(back.GetSightAngleOffset(), f.GetSightAngleOffset());
}

TEST(DialogRecordBox, NewNamesSkipShownNamesIgnoringCase)
{
    EXPECT_EQ(recbox::NewRecordName({}), "New 01");
    EXPECT_EQ(recbox::NewRecordName({"New 01", "new 02"}), "New 03");
    // The lowest free number is taken, not the one after the highest: 02 is in use here, but 01 is
    // still free.
    EXPECT_EQ(recbox::NewRecordName({"NEW 02", "Other"}), "New 01");
    std::vector<std::string> many;
    // Takes New 01 to New 120. Numbers are padded to two digits and simply grow a third one after
    // 99, so the next free name is New 121.
    for (int i = 1; i <= 120; ++i)
        many.push_back("New " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    EXPECT_EQ(recbox::NewRecordName(many), "New 121");
}

// Readings taken downrange are turned into the faster muzzle velocities that produce them.
TEST(CalcSpread, ChronographReadingsDownrangeAreCorrectedToTheMuzzle)
{
    Ballistics b;
    const calc::MVSDevResult atMuzzle = calc::CalcMVSDev(b, {2700, 2720}, 0, true);
    const calc::MVSDevResult downrange = calc::CalcMVSDev(b, {2700, 2720}, 15, true);
    // Stops here if either result is invalid, as the means compared below would then say nothing.
    ASSERT_TRUE(atMuzzle.bValid && downrange.bValid);
    EXPECT_GT(downrange.dMeanMV, atMuzzle.dMeanMV);
    // The mean is in m/s, so the bound of 30 ft/s is written as 9.144 m/s. Over a distance of 15
    // the correction must be positive but smaller than that.
    EXPECT_LT(downrange.dMeanMV - atMuzzle.dMeanMV, 30 * 12 * 0.0254);
    EXPECT_GT(downrange.dSDev, 0);
    EXPECT_FALSE(calc::CalcMVSDev(b, {}, 0, true).bValid);
}
} // namespace

namespace
{
// A station reading becomes the sea-level value of the standard atmosphere: the reading
// itself at sea level, the standard 29.92 from the standard atmosphere's pressure at 5000 ft
// (24.896 inHg) and 10000 ft (20.577 inHg), higher than the reading above sea level and lower
// below it.
TEST(Barometer, StationPressureBecomesTheSeaLevelValue)
{
    EXPECT_DOUBLE_EQ(barometer::SeaLevelFromStation(29.53, 0), 29.53);
    EXPECT_NEAR(barometer::SeaLevelFromStation(24.896, 5000), 29.921, 0.005);
    EXPECT_NEAR(barometer::SeaLevelFromStation(20.577, 10000), 29.921, 0.005);
    EXPECT_NEAR(barometer::SeaLevelFromStation(23.1, 7000), 29.937, 0.005);
    EXPECT_LT(barometer::SeaLevelFromStation(30, -500), 30);
    // At 150000 ft, or 45720 m, the standard lapse of 6.5 K per km would take 288.15 K below
    // absolute zero. There is no pressure ratio to divide by, and the result must be exactly 0.
    EXPECT_EQ(barometer::SeaLevelFromStation(10, 150000), 0);
}
} // namespace
