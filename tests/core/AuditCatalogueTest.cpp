// The display conversions of the catalogue, bit for bit: a value shown must be the one the
// fixed order of operations gives (inches through 0.0254, feet through 12, yards through 3,
// MOA through 57.29577951308232 and 60), or a printed last digit can differ from the same
// number computed elsewhere. Also what each setter does after storing: rebuild the zone
// constants, forget the sighting and group caches.

#include "document/Variable.h"
#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
constexpr double DEG = 57.29577951308232;
constexpr double RAD = 0.017453292519943295;
// Feet per second to miles per hour, 3600 / 5280: 22 ft/s is 15 mph. The setter cases write 5280 /
// 3600 out instead of dividing by this constant, because the rounding could differ in the last
// bit.
constexpr double MPH = 0.6818181818181818;

// Odd values in every record field, so that a different order of operations shows.
Ballistics OddProblem()
{
    Ballistics b;
    // Each record is changed as a copy and handed back whole; changes to the copy reach the engine
    // only through the Set call.
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(812.3456);
    c.SetBC(0.4137);
    c.SetMass(0.0101234);
    c.SetMuzzleVelocitySDev(3.21);
    c.SetAccuracyValue(0.000123);
    b.SetCartridge(c);
    Firearm f = b.GetFirearm();
    f.SetSightHeight(0.0417);
    f.SetSightAngle(0.00291);
    f.SetSightAngleOffset(0.00037);
    b.SetFirearm(f);
    Conditions k = b.GetConditions();
    k.SetGravity(9.79321);
    k.SetBarometer(101234.5);
    k.SetIncline(0.0731);
    k.SetWind(4.321, 1.234);
    k.SetWindSpeedError(0.777);
    Temperature t;
    t.t = 291.37;
    k.SetTemperature(t);
    k.SetAltitude(1234.5);
    // The getter table repeats these settings as the literals 7.0 and 321.0 and as GroupFactor[7],
    // so they must be changed together.
    k.SetShotsPerGroup(7);
    k.SetGroupSimulations(321);
    k.SetDesiredGroupEnabled(true);
    k.SetDesiredGroupSize(0.000555);
    b.SetConditions(k);
    // Comes last, so that the state at this range, about 314 yd, belongs to the records set above.
    b.CalcAtRange(287.3);
    return b;
}

struct GetterCase
{
    // Must equal the row's index in the table, which the getter test asserts.
    int id;
    // Takes a non-const engine because some of its getters fill caches as they compute.
    std::function<double(Ballistics&)> expected;
};

// One row for each variable, in the order of the ids. The chained divisions are deliberate: x /
// 0.0254 / 12 / 3 rounds after each step and may differ in the last bit from x / 0.9144, so the
// expressions must not be simplified.
const GetterCase kGetters[] = {
    {VAR_RANGE, [](Ballistics& b) { return b.GetRange() / 0.0254 / 12 / 3; }},
    {VAR_VELOCITY, [](Ballistics& b) { return b.GetVelocity() / 0.0254 / 12; }},
    {VAR_DROP, [](Ballistics& b) { return b.GetDrop() / 0.0254; }},
    {VAR_HEIGHT_IN, [](Ballistics& b) { return b.Height().meters() / 0.0254; }},
    {VAR_HEIGHT_MOA, [](Ballistics& b) { return b.HeightAngle() * DEG * 60; }},
    {VAR_HEIGHT_MILS, [](Ballistics& b) { return b.HeightAngle() * 1000; }},
    {VAR_WINDAGE_IN, [](Ballistics& b) { return b.Windage().meters() / 0.0254; }},
    {VAR_WINDAGE_MOA, [](Ballistics& b) { return b.WindageAngle() * DEG * 60; }},
    {VAR_WINDAGE_MILS, [](Ballistics& b) { return b.WindageAngle() * 1000; }},
    {VAR_TIME, [](Ballistics& b) { return b.GetTime(); }},
    {VAR_ENERGY, [](Ballistics& b) { return b.Energy() * 0.7376; }},
    {VAR_PF, [](Ballistics& b) { return b.PowerFactor(); }},
    {VAR_MIDRANGE_HEIGHT, [](Ballistics& b) { return b.MidrangeHeight() / 0.0254; }},
    {VAR_MIDRANGE, [](Ballistics& b) { return b.MidrangeDistance() / 0.0254 / 12 / 3; }},
    {VAR_ZERO, [](Ballistics& b) { return b.FarZero() / 0.0254 / 12 / 3; }},
    {VAR_NEAR_ZERO, [](Ballistics& b) { return b.NearZero() / 0.0254 / 12 / 3; }},
    {VAR_PB_SIZE, [](Ballistics& b) { return 2 * b.MidrangeHeight() / 0.0254; }},
    {VAR_PB_RANGE, [](Ballistics& b) { return b.PointBlankRange() / 0.0254 / 12 / 3; }},
    {VAR_MV, [](Ballistics& b) { return b.GetCartridge().GetMuzzleVelocity() / 0.0254 / 12; }},
    {VAR_BC, [](Ballistics& b) { return b.GetCartridge().GetBC(); }},
    {VAR_MASS, [](Ballistics& b) { return b.GetCartridge().GetMass() * 2.204623 * 7000; }},
    {VAR_SIGHT_HEIGHT, [](Ballistics& b) { return b.GetFirearm().GetSightHeight() / 0.0254; }},
    {VAR_SIGHT_ANGLE, [](Ballistics& b) { return b.GetFirearm().GetSightAngle() * DEG * 60; }},
    {VAR_SA_OFFSET, [](Ballistics& b) { return b.GetFirearm().GetSightAngleOffset() * DEG * 60; }},
    {VAR_GRAVITY, [](Ballistics& b) { return b.GetConditions().GetGravity() * 100 / 2.54 / 12; }},
    {VAR_BAROMETER,
     [](Ballistics& b) { return b.GetConditions().GetBarometer() / 3386.3881578947367; }},
    {VAR_INCLINE, [](Ballistics& b) { return b.GetConditions().GetIncline() * DEG; }},
    {VAR_WIND, [](Ballistics& b) { return b.GetConditions().GetWindSpeed() / 0.0254 / 12 * MPH; }},
    {VAR_WIND_ERROR, [](Ballistics& b)
     { return b.GetConditions().GetWindSpeedError() * 1.645 / 0.0254 / 12 * MPH; }},
    {VAR_WIND_DIR, [](Ballistics& b) { return b.GetConditions().GetWindDirection() * DEG; }},
    {VAR_TEMPERATURE,
     [](Ballistics& b) { return b.GetConditions().GetTemperature().t * 9 / 5 - 459.67; }},
    {VAR_ALTITUDE, [](Ballistics& b) { return b.GetConditions().GetAltitude() / 0.0254 / 12; }},
    {VAR_ACCURACY,
     [](Ballistics& b) { return GroupFactor[7] * b.GetCartridge().GetAccuracyValue() * DEG * 60; }},
    {VAR_SHOTS, [](Ballistics&) { return 7.0; }},
    {VAR_GROUP_IN, [](Ballistics& b) { return b.GroupSize().meters() / 0.0254; }},
    {VAR_GROUP_MOA, [](Ballistics& b) { return b.GroupAngle().radians() * DEG * 60; }},
    {VAR_GROUP_MILS, [](Ballistics& b) { return b.GroupAngle().radians() * 1000; }},
    {VAR_MV_SDEV,
     [](Ballistics& b) { return b.GetCartridge().GetMuzzleVelocitySDev() / 0.0254 / 12; }},
    {VAR_SIMULATIONS, [](Ballistics&) { return 321.0; }},
    {VAR_DESIRED_GROUP,
     [](Ballistics& b) { return b.GetConditions().GetDesiredGroupSize() * DEG * 60; }},
    {VAR_HIT_PERCENT, [](Ballistics& b) { return b.HitProbability() * 100; }},
    {VAR_GROUPS_PER_HIT,
     [](Ballistics& b)
     {
         // A probability below 0.0001 shows 0 instead of a huge or infinite count; 0.25 gives 4
         // groups per hit.
         const double p = b.HitProbability();
         return p >= 0.0001 ? 1 / p : 0.0;
     }},
};

// Which record a setter writes, and what it must do afterwards.
enum class FollowUp
{
    Recalculate, // zone constants rebuilt, current range evaluated again, caches forgotten
    Reset        // caches forgotten only: the firearm does not enter the drag model
};

struct SetterCase
{
    int id;
    // The value as the user would enter it, in display units, while expected is the same quantity
    // in the unit the record stores.
    double x;
    // Reads the record field back directly, so that a matching error in the catalogue's getter
    // cannot hide one in its setter.
    std::function<double(const Ballistics&)> stored;
    double expected;
    // Only Reset adds a check of its own in the test; the rows marked Recalculate rely on the
    // checks made for every row.
    FollowUp followUp;
};

const SetterCase kSetters[] = {
    {VAR_MV, 2812.7, [](const Ballistics& b) { return b.GetCartridge().GetMuzzleVelocity(); },
     2812.7 * 12 * 0.0254, FollowUp::Recalculate},
    {VAR_BC, 0.3173, [](const Ballistics& b) { return b.GetCartridge().GetBC(); }, 0.3173,
     FollowUp::Recalculate},
    {VAR_MASS, 147.3, [](const Ballistics& b) { return b.GetCartridge().GetMass(); },
     147.3 / 7000 / 2.204623, FollowUp::Recalculate},
    {VAR_SIGHT_HEIGHT, 1.37, [](const Ballistics& b) { return b.GetFirearm().GetSightHeight(); },
     1.37 * 0.0254, FollowUp::Reset},
    {VAR_SIGHT_ANGLE, 12.7, [](const Ballistics& b) { return b.GetFirearm().GetSightAngle(); },
     12.7 / 60 * RAD, FollowUp::Reset},
    {VAR_SA_OFFSET, 3.3, [](const Ballistics& b) { return b.GetFirearm().GetSightAngleOffset(); },
     3.3 / 60 * RAD, FollowUp::Reset},
    {VAR_GRAVITY, 32.31, [](const Ballistics& b) { return b.GetConditions().GetGravity(); },
     32.31 * 12 * 2.54 / 100, FollowUp::Recalculate},
    {VAR_BAROMETER, 29.87, [](const Ballistics& b) { return b.GetConditions().GetBarometer(); },
     29.87 * 3386.3881578947367, FollowUp::Recalculate},
    {VAR_INCLINE, -12.3, [](const Ballistics& b) { return b.GetConditions().GetIncline(); },
     -12.3 * RAD, FollowUp::Recalculate},
    {VAR_WIND, 13.7, [](const Ballistics& b) { return b.GetConditions().GetWindSpeed(); },
     13.7 * 5280 / 3600 * 12 * 0.0254, FollowUp::Recalculate},
    {VAR_WIND_ERROR, 3.3, [](const Ballistics& b) { return b.GetConditions().GetWindSpeedError(); },
     3.3 * 5280 / 3600 * 12 * 0.0254 / 1.645, FollowUp::Recalculate},
    {VAR_WIND_DIR, 47.3, [](const Ballistics& b) { return b.GetConditions().GetWindDirection(); },
     47.3 * RAD, FollowUp::Recalculate},
    {VAR_TEMPERATURE, 71.3,
     [](const Ballistics& b) { return b.GetConditions().GetTemperature().t; },
     (71.3 + 459.67) * 5 / 9, FollowUp::Recalculate},
    {VAR_ALTITUDE, 4321.5, [](const Ballistics& b) { return b.GetConditions().GetAltitude(); },
     4321.5 * 12 * 0.0254, FollowUp::Recalculate},
    // Stored per dispersion unit of the current (default 5-shot) groups.
    {VAR_ACCURACY, 1.37, [](const Ballistics& b) { return b.GetCartridge().GetAccuracyValue(); },
     1.37 / 60 * RAD / GroupFactor[5], FollowUp::Recalculate},
    {VAR_SHOTS, 7.9,
     [](const Ballistics& b) { return double(b.GetConditions().GetShotsPerGroup()); }, 7,
     FollowUp::Recalculate},
    {VAR_MV_SDEV, 12.3,
     [](const Ballistics& b) { return b.GetCartridge().GetMuzzleVelocitySDev(); },
     12.3 * 12 * 0.0254, FollowUp::Recalculate},
    // The two group settings leave the trajectory alone; forgetting the group caches with
    // them keeps a hit probability of the old settings from being shown for the new ones.
    {VAR_SIMULATIONS, 1234.9,
     [](const Ballistics& b) { return double(b.GetConditions().GetGroupSimulations()); }, 1234,
     FollowUp::Recalculate},
    {VAR_DESIRED_GROUP, 2.37,
     [](const Ballistics& b) { return b.GetConditions().GetDesiredGroupSize(); }, 2.37 / 60 * RAD,
     FollowUp::Recalculate},
};
} // namespace

TEST(AuditCatalogue, GettersFollowTheFixedOrderOfOperations)
{
    // A variable added to the catalogue without a row here fails at once. Together with the id
    // check in the loop, this proves that each id is covered exactly once.
    ASSERT_EQ(static_cast<std::size_t>(VAR_COUNT), std::size(kGetters));
    for (std::size_t i = 0; i < std::size(kGetters); ++i)
    {
        const GetterCase& c = kGetters[i];
        ASSERT_EQ(static_cast<int>(i), c.id);
        // Each side on its own copy: the sighting and group getters fill the caches.
        Ballistics expected = OddProblem();
        Ballistics shown = OddProblem();
        // EXPECT_EQ compares the doubles exactly; EXPECT_DOUBLE_EQ would accept a difference of a
        // few last bits, which is just what this test has to catch.
        EXPECT_EQ(c.expected(expected), VariableTable[c.id].Get(shown))
            << VariableTable[c.id].m_szName;
    }
}

TEST(AuditCatalogue, SettersStoreTheFixedConversionAndFollowUp)
{
    for (const SetterCase& c : kSetters)
    {
        const char* szName = VariableTable[c.id].m_szName;
        // A new default engine for each row keeps one setter's effect out of the next. Its groups
        // have 5 shots, which is why the accuracy row divides by GroupFactor[5] while the getter
        // table uses GroupFactor[7].
        Ballistics b;
        // 250 yd, or 228.6 m, written as the same product that is compared exactly further down.
        b.CalcAtRange(250 * 3 * 12 * 0.0254);
        // This call and the next fill the sighting and group caches. Without them the checks for
        // emptied caches could pass even if the setter forgot nothing.
        b.FarZero();
        b.GroupSize();
        const double dVelocityBefore = b.GetVelocity();
        // A null result means that the setter accepted the value; the checks below make sense only
        // then.
        ASSERT_EQ(nullptr, VariableTable[c.id].Set(b, c.x)) << szName;
        EXPECT_EQ(c.expected, c.stored(b)) << szName;

        // The two caches mark "not computed" differently: the far zero by 0 and the group size by
        // a negative number.
        EXPECT_EQ(0.0, b.GetCachedFarZero()) << szName;
        EXPECT_LT(b.GetCachedGroupSize(), 0.0) << szName;
        // The setter may evaluate the trajectory again but must stay at the range that was current
        // before.
        EXPECT_EQ(250 * 3 * 12 * 0.0254, b.GetRange()) << szName;
        // The state at the current range is that of the new records.
        Ballistics fresh = b;
        // Recalculating a copy gives the state that the new records call for. If the setter had
        // stored its value without evaluating the range again, the copy's velocity or drop would
        // differ wherever the setting affects them.
        fresh.Recalculate();
        EXPECT_EQ(fresh.GetVelocity(), b.GetVelocity()) << szName;
        EXPECT_EQ(fresh.GetDrop(), b.GetDrop()) << szName;
        if (c.followUp == FollowUp::Reset)
        {
            // Compared with the velocity taken before the setter ran: a sight setting must leave
            // it the same to the last bit.
            EXPECT_EQ(dVelocityBefore, b.GetVelocity()) << szName;
        }
    }
}
