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
    EXPECT_DOUBLE_EQ(v.dCaliberIn, 0.308);
    EXPECT_DOUBLE_EQ(v.dCaliberMm, 7.8232);
    EXPECT_DOUBLE_EQ(v.dMass, 168);
    EXPECT_DOUBLE_EQ(v.dVelocity, 2500);
    EXPECT_DOUBLE_EQ(v.dVelocitySDev, 10);
    EXPECT_DOUBLE_EQ(v.dGroup5, 1);
    Cartridge back;
    back.SetCalibre(0);
    recfields::StoreCartridge(v, back);
    EXPECT_DOUBLE_EQ(back.GetCalibre(), c.GetCalibre());
    EXPECT_DOUBLE_EQ(back.GetMass(), c.GetMass());
    EXPECT_DOUBLE_EQ(back.GetMuzzleVelocity(), c.GetMuzzleVelocity());
    EXPECT_DOUBLE_EQ(back.GetMuzzleVelocitySDev(), c.GetMuzzleVelocitySDev());
    EXPECT_DOUBLE_EQ(back.GetAccuracyValue(), c.GetAccuracyValue());
}

TEST(DialogRecordFields, ConditionsShownInCustomaryUnitsAndStoredBack)
{
    Conditions c;
    c.SetAltitude(1000 * 12 * 0.0254);
    c.SetIncline(10 * 0.017453292519943295);
    recfields::ConditionsValues v = recfields::ShowConditions(c);
    EXPECT_NEAR(v.dTemperature, 59, 1e-12);
    EXPECT_DOUBLE_EQ(v.dWindSpeed, 10);
    EXPECT_DOUBLE_EQ(v.dWindSpeedError, 2);
    EXPECT_DOUBLE_EQ(v.dWindAngle, 90);
    EXPECT_DOUBLE_EQ(v.dAltitude, 1000);
    EXPECT_DOUBLE_EQ(v.dIncline, 10);
    EXPECT_NEAR(v.dBarometer, 29.53, 1e-12);
    EXPECT_NEAR(v.dGravity, 32.174, 0.001);
    EXPECT_DOUBLE_EQ(v.dDesiredGroupSize, 1);
    Conditions back;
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
    EXPECT_EQ(recbox::NewRecordName({"NEW 02", "Other"}), "New 01");
    std::vector<std::string> many;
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
    ASSERT_TRUE(atMuzzle.bValid && downrange.bValid);
    EXPECT_GT(downrange.dMeanMV, atMuzzle.dMeanMV);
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
    EXPECT_EQ(barometer::SeaLevelFromStation(10, 150000), 0);
}
} // namespace
