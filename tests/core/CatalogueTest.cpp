// The variable catalogue: limits and messages of the setters, the display conversions that
// a value must survive, formats, every row against values worked out apart from the code (a
// sample document's independently computed report, hand-worked conversions), and what each
// setter does after storing.

#include "document/Variable.h"

#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::string Text(const char* sz)
{
    return sz ? sz : "<none>";
}

// Every record quantity, read back through the catalogue: what a refused value must not move.
std::vector<double> RecordValues(Ballistics& b)
{
    std::vector<double> values;
    for (int id :
         {VAR_MV,         VAR_BC,       VAR_MASS,        VAR_SIGHT_HEIGHT,  VAR_SIGHT_ANGLE,
          VAR_SA_OFFSET,  VAR_GRAVITY,  VAR_BAROMETER,   VAR_INCLINE,       VAR_WIND,
          VAR_WIND_ERROR, VAR_WIND_DIR, VAR_TEMPERATURE, VAR_ALTITUDE,      VAR_ACCURACY,
          VAR_SHOTS,      VAR_MV_SDEV,  VAR_SIMULATIONS, VAR_DESIRED_GROUP, VAR_RANGE})
        values.push_back(VariableTable[id].Get(b));
    return values;
}

struct LimitCase
{
    int id;
    double x;
    const char* message; // nullptr: accepted
};

// The bounds of every settable quantity, each side just inside and just outside.
const LimitCase kLimits[] = {
    {VAR_MV, 20000, "Invalid value for muzzle velocity."},
    {VAR_MV, 19999.9, nullptr},
    {VAR_MV, 10, nullptr},
    {VAR_MV, 9.99, "Invalid value for muzzle velocity."},
    {VAR_BC, 0.1, "Invalid value for ballistic coefficient."},
    {VAR_BC, 10, "Invalid value for ballistic coefficient."},
    {VAR_BC, 0.1001, nullptr},
    {VAR_BC, 9.99, nullptr},
    {VAR_MASS, 1, nullptr},
    {VAR_MASS, 10000, nullptr},
    {VAR_MASS, 0.99, "Invalid value for bullet weight."},
    {VAR_MASS, 10000.1, "Invalid value for bullet weight."},
    {VAR_SIGHT_HEIGHT, 0, nullptr},
    {VAR_SIGHT_HEIGHT, 50, nullptr},
    {VAR_SIGHT_HEIGHT, -0.01, "Invalid value for sight height."},
    {VAR_SIGHT_HEIGHT, 50.01, "Invalid value for sight height."},
    {VAR_SIGHT_ANGLE, 420, nullptr},
    {VAR_SIGHT_ANGLE, 420.01, "Invalid value for indicated sight angle."},
    {VAR_SIGHT_ANGLE, -0.01, "Invalid value for indicated sight angle."},
    {VAR_SA_OFFSET, 0, nullptr},
    {VAR_SA_OFFSET, 420.01, "Invalid value for sight angle offset."},
    {VAR_GRAVITY, 0.1, nullptr},
    {VAR_GRAVITY, 320, nullptr},
    {VAR_GRAVITY, 0.09, "Invalid value for gravity."},
    {VAR_GRAVITY, 320.1, "Invalid value for gravity."},
    {VAR_BAROMETER, 0, nullptr},
    {VAR_BAROMETER, 200.1, "Invalid value for air pressure."},
    {VAR_BAROMETER, -0.1, "Invalid value for air pressure."},
    {VAR_INCLINE, -85, nullptr},
    {VAR_INCLINE, 85, nullptr},
    {VAR_INCLINE, -85.1, "Invalid value for incline."},
    {VAR_INCLINE, 85.1, "Invalid value for incline."},
    {VAR_WIND, 100, nullptr},
    {VAR_WIND, 100.1, "Invalid value for wind speed."},
    {VAR_WIND, -1, "Invalid value for wind speed."},
    {VAR_WIND_ERROR, 20, nullptr},
    {VAR_WIND_ERROR, 20.1, "Invalid value for wind speed error."},
    {VAR_WIND_DIR, -360, nullptr},
    {VAR_WIND_DIR, 360, nullptr},
    {VAR_WIND_DIR, 360.1, "Invalid value for wind direction."},
    {VAR_TEMPERATURE, -100, nullptr},
    {VAR_TEMPERATURE, 200, nullptr},
    {VAR_TEMPERATURE, -100.1, "Invalid value for temperature."},
    {VAR_TEMPERATURE, 200.1, "Invalid value for temperature."},
    {VAR_ALTITUDE, -2000, nullptr},
    {VAR_ALTITUDE, 100000, nullptr},
    {VAR_ALTITUDE, -2001, "Invalid value for altitude."},
    {VAR_ALTITUDE, 100001, "Invalid value for altitude."},
    {VAR_ACCURACY, 0, nullptr},
    {VAR_ACCURACY, 20, nullptr},
    {VAR_ACCURACY, 20.01, "Bullet accuracy must be >= 0.0 and <= 20.0 MOA."},
    {VAR_ACCURACY, -0.01, "Bullet accuracy must be >= 0.0 and <= 20.0 MOA."},
    {VAR_SHOTS, 2, nullptr},
    {VAR_SHOTS, 100, nullptr},
    {VAR_SHOTS, 1.99, "Invalid value for number of shots in a group."},
    {VAR_SHOTS, 100.5, "Invalid value for number of shots in a group."},
    {VAR_MV_SDEV, 200, nullptr},
    {VAR_MV_SDEV, 200.1, "Invalid value for muzzle velocity standard deviation."},
    {VAR_SIMULATIONS, 200, nullptr},
    {VAR_SIMULATIONS, 10000, nullptr},
    {VAR_SIMULATIONS, 199, "Number of simulations must be between 200 and 10000."},
    {VAR_SIMULATIONS, 10001, "Number of simulations must be between 200 and 10000."},
    {VAR_DESIRED_GROUP, 0, nullptr},
    {VAR_DESIRED_GROUP, 100.1, "Desired group size must be >= 0 and <= 100 MOA."},
    {VAR_RANGE, -0.1, "Range must be greater than or equal to 0."},
    // 0 passes the check but the engine evaluates no range of 0 or less.
    {VAR_RANGE, 0, "Unable to calculate ballistics for this range."},
    {VAR_RANGE, 300, nullptr},
    {VAR_MIDRANGE_HEIGHT, -1.5, "Illegal midrange height."},
    {VAR_MIDRANGE, -0.1, "Illegal midrange distance."},
    {VAR_MIDRANGE, 10000.1, "Illegal midrange distance."},
    {VAR_ZERO, 0, "Invalid zero range value."},
    {VAR_ZERO, 20000.1, "Invalid zero range value."},
    // Passes the check; no sight angle up to 128 MOA reaches that far.
    {VAR_ZERO, 20000, "Unable to adjust far zero to this range."},
    {VAR_ZERO, 200, nullptr},
    {VAR_NEAR_ZERO, 0, "Invalid near zero range value."},
    {VAR_NEAR_ZERO, 20000.1, "Invalid near zero range value."},
    {VAR_PB_SIZE, 0, "Illegal point blank size."},
    {VAR_PB_SIZE, 1200.1, "Illegal point blank size."},
    {VAR_PB_SIZE, 6, nullptr},
    {VAR_PB_RANGE, 0, "Illegal point blank range."},
    {VAR_PB_RANGE, 20000.1, "Illegal point blank range."},
    {VAR_PB_RANGE, 250, nullptr},
};

// Every row at 300 yd in the document "sample_range_308_long": the text of its independently
// computed report, and where the value is one the records were entered with, that value in
// the row's units (NaN where the report's digits are all there is).
struct GetterCase
{
    int id;
    const char* shown;
    double exact;
};

const GetterCase kGetters[] = {
    {VAR_RANGE, "300", 300},
    {VAR_VELOCITY, "2123", NaN},
    {VAR_DROP, "25.85", NaN},
    {VAR_HEIGHT_IN, "9.95", NaN},
    {VAR_HEIGHT_MOA, "3.17", NaN},
    {VAR_HEIGHT_MILS, "0.92", NaN},
    {VAR_WINDAGE_IN, "4.25", NaN},
    {VAR_WINDAGE_MOA, "1.35", NaN},
    {VAR_WINDAGE_MILS, "0.39", NaN},
    {VAR_TIME, "0.379", NaN},
    {VAR_ENERGY, "1751", NaN},
    {VAR_PF, "371", NaN},
    {VAR_MIDRANGE_HEIGHT, "12.4", NaN},
    {VAR_MIDRANGE, "216.5", NaN},
    {VAR_ZERO, "398.8", NaN},
    {VAR_NEAR_ZERO, "15.6", NaN},
    {VAR_PB_SIZE, "24.83", NaN},
    {VAR_PB_RANGE, "470", NaN},
    {VAR_MV, "2650", 2650},
    {VAR_BC, "0.505", 0.505},
    {VAR_MASS, "175", 175},
    {VAR_SIGHT_HEIGHT, "1.90", 1.9},
    {VAR_SIGHT_ANGLE, "12.00", 12},
    {VAR_SA_OFFSET, "0.00", 0},
    {VAR_GRAVITY, "32.17", 32.174048556430446}, // 9.80665 m/s^2
    {VAR_BAROMETER, "30.05", 30.05},
    {VAR_INCLINE, "0", 0},
    {VAR_WIND, "7", 7},
    {VAR_WIND_ERROR, "3", 3},
    {VAR_WIND_DIR, "60", 60},
    {VAR_TEMPERATURE, "48", 48},
    {VAR_ALTITUDE, "850", 850},
    {VAR_ACCURACY, "0.70", 0.7},
    {VAR_SHOTS, "5", 5},
    {VAR_GROUP_IN, "3.50", NaN},
    {VAR_GROUP_MOA, "1.11", NaN},
    {VAR_GROUP_MILS, "0.32", NaN},
    {VAR_MV_SDEV, "9.0", 9},
    {VAR_SIMULATIONS, "500", 500},
    {VAR_DESIRED_GROUP, "1.00", 1},
    {VAR_HIT_PERCENT, "0.00%", 0}, // the desired group is off
    {VAR_GROUPS_PER_HIT, "0.0", 0},
    // No click values: no correction. The holds are the report's height and windage angles
    // turned into corrections: down for a path above the line of sight, left for a drift to
    // the right.
    {VAR_ELEVATION_CLICKS, "0", 0},
    {VAR_WINDAGE_CLICKS, "0", 0},
    {VAR_ELEVATION_HOLD_MOA, "D3.17", NaN},
    {VAR_ELEVATION_HOLD_MILS, "D0.92", NaN},
    {VAR_WINDAGE_HOLD_MOA, "L1.35", NaN},
    {VAR_WINDAGE_HOLD_MILS, "L0.39", NaN},
    // The fixture flies the zone model, which has no spin or earth's turn.
    {VAR_SPIN_DRIFT, "0.00", 0},
    {VAR_CORIOLIS, "0.00", 0},
    {VAR_STABILITY, "0.00", 0},
    // The target stands: no lead.
    {VAR_LEAD_IN, "0.00", 0},
    {VAR_LEAD_MOA, "0.00", 0},
    {VAR_LEAD_MILS, "0.00", 0},
};

// Which record a setter writes, and what it must do afterwards.
enum class FollowUp
{
    Recalculate, // zone constants rebuilt, current range evaluated again, caches forgotten
    Reset        // caches forgotten only: the firearm does not enter the drag model
};

// The value typed in the row's units and the SI value it stands for, worked out by hand
// (1 ft = 0.3048 m, 1 mph = 0.44704 m/s, 1 inHg = 25.4 mmHg = 101325 * 25.4 / 760 Pa,
// 1 lb = 1 / 2.204623 kg).
struct SetterCase
{
    int id;
    double x;
    std::function<double(const Ballistics&)> stored;
    double expected;
    FollowUp followUp;
};

const SetterCase kSetters[] = {
    {VAR_MV, 2812.7, [](const Ballistics& b) { return b.GetCartridge().GetMuzzleVelocity(); },
     857.31096, FollowUp::Recalculate},
    {VAR_BC, 0.3173, [](const Ballistics& b) { return b.GetCartridge().GetBC(); }, 0.3173,
     FollowUp::Recalculate},
    {VAR_MASS, 147.3, [](const Ballistics& b) { return b.GetCartridge().GetMass(); },
     0.0095448778058004216, FollowUp::Recalculate},
    {VAR_SIGHT_HEIGHT, 1.37, [](const Ballistics& b) { return b.GetFirearm().GetSightHeight(); },
     0.034798, FollowUp::Reset},
    {VAR_SIGHT_ANGLE, 12.7, [](const Ballistics& b) { return b.GetFirearm().GetSightAngle(); },
     0.0036942802500546643, FollowUp::Reset},
    {VAR_SA_OFFSET, 3.3, [](const Ballistics& b) { return b.GetFirearm().GetSightAngleOffset(); },
     0.00095993108859688127, FollowUp::Reset},
    {VAR_GRAVITY, 32.31, [](const Ballistics& b) { return b.GetConditions().GetGravity(); },
     9.848088, FollowUp::Recalculate},
    {VAR_BAROMETER, 29.87, [](const Ballistics& b) { return b.GetConditions().GetBarometer(); },
     101151.41427631579, FollowUp::Recalculate},
    {VAR_INCLINE, -12.3, [](const Ballistics& b) { return b.GetConditions().GetIncline(); },
     -0.21467549799530254, FollowUp::Recalculate},
    {VAR_WIND, 13.7, [](const Ballistics& b) { return b.GetConditions().GetWindSpeed(); }, 6.124448,
     FollowUp::Recalculate},
    // Stored as the standard deviation of the 90% wind error.
    {VAR_WIND_ERROR, 3.3, [](const Ballistics& b) { return b.GetConditions().GetWindSpeedError(); },
     0.89679756838905775, FollowUp::Recalculate},
    {VAR_WIND_DIR, 47.3, [](const Ballistics& b) { return b.GetConditions().GetWindDirection(); },
     0.82554073619331789, FollowUp::Recalculate},
    {VAR_TEMPERATURE, 71.3,
     [](const Ballistics& b) { return b.GetConditions().GetTemperature().t; }, 294.98333333333333,
     FollowUp::Recalculate},
    {VAR_ALTITUDE, 4321.5, [](const Ballistics& b) { return b.GetConditions().GetAltitude(); },
     1317.1932, FollowUp::Recalculate},
    // Stored per dispersion unit of the current (default 5-shot) groups: 1.37 MOA / 2.20971818.
    {VAR_ACCURACY, 1.37, [](const Ballistics& b) { return b.GetCartridge().GetAccuracyValue(); },
     0.00018034736260894526, FollowUp::Recalculate},
    {VAR_SHOTS, 7.9,
     [](const Ballistics& b) { return double(b.GetConditions().GetShotsPerGroup()); }, 7,
     FollowUp::Recalculate},
    {VAR_MV_SDEV, 12.3,
     [](const Ballistics& b) { return b.GetCartridge().GetMuzzleVelocitySDev(); }, 3.74904,
     FollowUp::Recalculate},
    // The two group settings leave the trajectory alone; forgetting the group caches with
    // them keeps a hit probability of the old settings from being shown for the new ones.
    {VAR_SIMULATIONS, 1234.9,
     [](const Ballistics& b) { return double(b.GetConditions().GetGroupSimulations()); }, 1234,
     FollowUp::Recalculate},
    {VAR_DESIRED_GROUP, 2.37,
     [](const Ballistics& b) { return b.GetConditions().GetDesiredGroupSize(); },
     0.00068940505453776018, FollowUp::Recalculate},
};
} // namespace

TEST(Catalogue, SettersAcceptTheirRangeAndRefuseWithTheirMessage)
{
    for (const LimitCase& c : kLimits)
    {
        Ballistics b;
        b.CalcAtRange(100 * 3 * 12 * 0.0254);
        const std::vector<double> before = RecordValues(b);
        const char* szError = VariableTable[c.id].Set(b, c.x);
        EXPECT_EQ(Text(c.message), Text(szError))
            << VariableTable[c.id].m_szName << " set to " << c.x;
        // A value refused by the check leaves the problem exactly as it was.
        if (c.message && c.id != VAR_RANGE && c.id != VAR_ZERO)
        {
            EXPECT_EQ(before, RecordValues(b)) << VariableTable[c.id].m_szName << " " << c.x;
        }
    }
}

TEST(Catalogue, NaNIsRefusedByEveryCheckedSetter)
{
    for (int id = 0; id < VAR_COUNT; ++id)
    {
        Ballistics b;
        b.CalcAtRange(91.44);
        const std::vector<double> before = RecordValues(b);
        const char* szError = VariableTable[id].Set(b, NaN);
        const bool bReadOnly =
            (id >= VAR_VELOCITY && id <= VAR_PF) || (id >= VAR_GROUP_IN && id <= VAR_GROUP_MILS) ||
            id == VAR_HIT_PERCENT || id == VAR_GROUPS_PER_HIT || id >= VAR_ELEVATION_CLICKS;
        EXPECT_EQ(bReadOnly, szError == nullptr) << VariableTable[id].m_szName;
        EXPECT_EQ(before, RecordValues(b)) << VariableTable[id].m_szName;
    }
}

TEST(Catalogue, ReadOnlyQuantitiesChangeNothing)
{
    for (int id : {VAR_VELOCITY, VAR_DROP, VAR_HEIGHT_IN, VAR_WINDAGE_MILS, VAR_TIME, VAR_PF,
                   VAR_GROUP_IN, VAR_GROUP_MOA, VAR_HIT_PERCENT, VAR_GROUPS_PER_HIT})
    {
        Ballistics b;
        b.CalcAtRange(200 * 3 * 12 * 0.0254);
        const std::vector<double> before = RecordValues(b);
        const double dDrop = b.GetDrop();
        EXPECT_EQ(nullptr, VariableTable[id].Set(b, 12345));
        EXPECT_EQ(before, RecordValues(b));
        EXPECT_EQ(dDrop, b.GetDrop());
    }
}

TEST(Catalogue, ValuesSetAreReadBackInDisplayUnits)
{
    const std::map<int, double> values = {
        {VAR_MV, 2812.5},         {VAR_BC, 0.317},         {VAR_MASS, 147},
        {VAR_SIGHT_HEIGHT, 2.25}, {VAR_SIGHT_ANGLE, 12.5}, {VAR_SA_OFFSET, 3.75},
        {VAR_GRAVITY, 32.5},      {VAR_BAROMETER, 30.12},  {VAR_INCLINE, -12},
        {VAR_WIND, 15},           {VAR_WIND_ERROR, 10},    {VAR_WIND_DIR, 45},
        {VAR_TEMPERATURE, 80},    {VAR_ALTITUDE, 5280},    {VAR_ACCURACY, 1.5},
        {VAR_SHOTS, 7},           {VAR_MV_SDEV, 12.5},     {VAR_SIMULATIONS, 1000},
        {VAR_DESIRED_GROUP, 2.5}, {VAR_RANGE, 350},
    };
    for (const auto& [id, x] : values)
    {
        Ballistics b;
        ASSERT_EQ(nullptr, VariableTable[id].Set(b, x)) << VariableTable[id].m_szName;
        EXPECT_NEAR(x, VariableTable[id].Get(b), 1e-9 * std::fabs(x) + 1e-12)
            << VariableTable[id].m_szName;
    }
}

TEST(Catalogue, StoredUnitsFollowTheFixedConversions)
{
    Ballistics b;
    ASSERT_EQ(nullptr, VariableTable[VAR_MV].Set(b, 2500));
    EXPECT_EQ(2500 * 12 * 0.0254, b.GetCartridge().GetMuzzleVelocity());
    // The wind error is shown as a 90% bound and stored as a standard deviation.
    ASSERT_EQ(nullptr, VariableTable[VAR_WIND_ERROR].Set(b, 10));
    EXPECT_DOUBLE_EQ(10 * 5280.0 / 3600 * 12 * 0.0254 / 1.645,
                     b.GetConditions().GetWindSpeedError());
    // Changing the wind speed keeps its direction and the reverse.
    ASSERT_EQ(nullptr, VariableTable[VAR_WIND_DIR].Set(b, 30));
    ASSERT_EQ(nullptr, VariableTable[VAR_WIND].Set(b, 5));
    EXPECT_DOUBLE_EQ(30 * 0.017453292519943295, b.GetConditions().GetWindDirection());
    ASSERT_EQ(nullptr, VariableTable[VAR_WIND_DIR].Set(b, 60));
    EXPECT_DOUBLE_EQ(5 * 5280.0 / 3600 * 12 * 0.0254, b.GetConditions().GetWindSpeed());
    // Setting the range evaluates the trajectory there.
    ASSERT_EQ(nullptr, VariableTable[VAR_RANGE].Set(b, 300));
    EXPECT_DOUBLE_EQ(300 * 3 * 12 * 0.0254, b.GetRange());
}

TEST(Catalogue, ShotsAreTruncatedAndMoveTheShownAccuracy)
{
    Ballistics b;
    EXPECT_NEAR(1.0, VariableTable[VAR_ACCURACY].Get(b), 1e-12);
    const double dStored = b.GetCartridge().GetAccuracyValue();
    ASSERT_EQ(nullptr, VariableTable[VAR_SHOTS].Set(b, 7.9));
    EXPECT_EQ(7, b.GetConditions().GetShotsPerGroup());
    EXPECT_EQ(dStored, b.GetCartridge().GetAccuracyValue());
    EXPECT_NEAR(GroupFactor[7] / GroupFactor[5], VariableTable[VAR_ACCURACY].Get(b), 1e-12);
    // Set for 7-shot groups, shown for 7-shot groups.
    ASSERT_EQ(nullptr, VariableTable[VAR_ACCURACY].Set(b, 2));
    EXPECT_NEAR(2.0, VariableTable[VAR_ACCURACY].Get(b), 1e-12);
}

TEST(Catalogue, ZeroSetterLeavesTheZeroRangeCurrent)
{
    Ballistics b;
    ASSERT_EQ(nullptr, VariableTable[VAR_ZERO].Set(b, 200));
    EXPECT_DOUBLE_EQ(200 * 3 * 12 * 0.0254, b.GetRange());
    EXPECT_NEAR(0, VariableTable[VAR_HEIGHT_IN].Get(b), 0.01);
}

TEST(Catalogue, FormatsOfPercentAndDisabledDesiredGroup)
{
    char text[VARIABLE_TEXT_SIZE];
    EXPECT_STREQ("45.20%", VariableTable[VAR_HIT_PERCENT].Format(text, 45.2));
    EXPECT_STREQ("0.200", VariableTable[VAR_BC].Format(text, 0.2));

    Ballistics b; // the desired group is switched off by default
    b.CalcAtRange(91.44);
    EXPECT_STREQ("0.00%", VariableTable[VAR_HIT_PERCENT].Format(b, text));
    double dValue = -1;
    EXPECT_STREQ("0.0", VariableTable[VAR_GROUPS_PER_HIT].Format(b, text, &dValue));
    EXPECT_EQ(0, dValue);
}

TEST(Catalogue, FormatTruncatesAt127Characters)
{
    Variable wide{"Wide", "%0200.1f", nullptr, nullptr, {}};
    char text[VARIABLE_TEXT_SIZE + 8];
    wide.Format(text, 1.0);
    EXPECT_EQ(VARIABLE_TEXT_SIZE - 1, std::string(text).size());
}

TEST(Catalogue, GettersShowTheIndependentlyComputedValues)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    FakeUi ui;
    ASSERT_TRUE(LoadDocumentFile(
        doc, std::string(KIVRA_TEST_DATA) + "/fixtures/sample_range_308_long.kvd", ui));
    ASSERT_EQ(static_cast<std::size_t>(VAR_COUNT), std::size(kGetters));
    for (std::size_t i = 0; i < std::size(kGetters); ++i)
    {
        const GetterCase& c = kGetters[i];
        ASSERT_EQ(static_cast<int>(i), c.id);
        const char* szName = VariableTable[c.id].m_szName;
        // Each row on its own copy: the sighting and group getters fill the caches.
        Ballistics b = doc.GetBallistics();
        b.CalcAtRange(300 * 0.9144);
        char text[VARIABLE_TEXT_SIZE];
        double value = NaN;
        EXPECT_STREQ(c.shown, VariableTable[c.id].Format(b, text, &value)) << szName;
        if (!std::isnan(c.exact))
        {
            EXPECT_NEAR(c.exact, value, 1e-12 * std::max(1.0, std::abs(c.exact))) << szName;
        }
    }

    // The group rows of a problem whose hit probability and group size are known from the
    // generators and the statistics alone (0.504 and 0.028258910767957692 m at 100 yd).
    Ballistics b;
    Cartridge k = b.GetCartridge();
    k.SetMuzzleVelocitySDev(10 * 0.3048);
    b.SetCartridge(k);
    Conditions d = b.GetConditions();
    d.SetWindSpeedError90(2 * 0.44704);
    d.SetDesiredGroupEnabled(true);
    d.SetDesiredGroupSize(0.00029088820866572158);
    b.SetConditions(d);
    b.CalcAtRange(100 * 0.9144);
    EXPECT_NEAR(VariableTable[VAR_HIT_PERCENT].Get(b), 50.4, 1e-12);
    EXPECT_NEAR(VariableTable[VAR_GROUPS_PER_HIT].Get(b), 1.9841269841269842, 1e-12);
    EXPECT_NEAR(VariableTable[VAR_GROUP_IN].Get(b), 1.1125555420455784, 1e-12);
}

TEST(Catalogue, SettersStoreTheFixedConversionAndFollowUp)
{
    for (const SetterCase& c : kSetters)
    {
        const char* szName = VariableTable[c.id].m_szName;
        Ballistics b;
        b.CalcAtRange(250 * 0.9144);
        b.FarZero();
        b.GroupSize();
        const double dVelocityBefore = b.GetVelocity();
        ASSERT_EQ(nullptr, VariableTable[c.id].Set(b, c.x)) << szName;
        EXPECT_DOUBLE_EQ(c.expected, c.stored(b)) << szName;

        EXPECT_EQ(0.0, b.GetCachedFarZero()) << szName;
        EXPECT_LT(b.GetCachedGroupSize(), 0.0) << szName;
        EXPECT_EQ(250 * 0.9144, b.GetRange()) << szName;
        // The state at the current range is that of the new records.
        Ballistics fresh = b;
        fresh.Recalculate();
        EXPECT_EQ(fresh.GetVelocity(), b.GetVelocity()) << szName;
        EXPECT_EQ(fresh.GetDrop(), b.GetDrop()) << szName;
        if (c.followUp == FollowUp::Reset)
        {
            EXPECT_EQ(dVelocityBefore, b.GetVelocity()) << szName;
        }
    }
}
