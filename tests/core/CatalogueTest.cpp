// The variable catalogue: limits and messages of the setters, the display conversions that
// a value must survive, formats, and the independent-variable list with its combo box.

#include "document/IndependentVariableList.h"
#include "document/Variable.h"
#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"

#include <gtest/gtest.h>

#include <cmath>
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
        const bool bReadOnly = (id >= VAR_VELOCITY && id <= VAR_PF) ||
                               (id >= VAR_GROUP_IN && id <= VAR_GROUP_MILS) ||
                               id == VAR_HIT_PERCENT || id == VAR_GROUPS_PER_HIT;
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
    Variable wide{"Wide", "%0200.1f", nullptr, nullptr};
    char text[VARIABLE_TEXT_SIZE + 8];
    wide.Format(text, 1.0);
    EXPECT_EQ(VARIABLE_TEXT_SIZE - 1, std::string(text).size());
}

// --- the independent-variable list ----------------------------------------------------------

namespace
{
// A combo box that sorts its items, as the one of the table bar does, and can be told to
// refuse items after a number of them.
class FakeCombo : public ComboList
{
public:
    int m_iRefuseAfter = 1000;
    std::map<std::string, int> m_items; // sorted by text
    std::string m_strSelected;

    bool AddItem(const char* szText, int iData) override
    {
        if (static_cast<int>(m_items.size()) >= m_iRefuseAfter)
            return false;
        m_items[szText] = iData;
        return true;
    }
    void SelectText(const char* szText) override
    {
        if (m_items.count(szText))
            m_strSelected = szText;
    }
    int GetSelectedData() const override
    {
        auto it = m_items.find(m_strSelected);
        return it == m_items.end() ? -1 : it->second;
    }
};
} // namespace

TEST(IndependentVariableList, FindMatchesTheKeyAsAPrefix)
{
    IndependentVariableList list;
    EXPECT_EQ(24, list.Count());
    EXPECT_EQ(0, list.GetCurrent());
    EXPECT_EQ(0, list.Find("Range"));
    EXPECT_EQ(15, list.Find("Wind")); // the first of three names beginning so
    EXPECT_EQ(3, list.Find("B.C."));
    EXPECT_EQ(-1, list.Find("Rangefinder"));
    EXPECT_STREQ("Group Simulations", list.Name(23));
}

TEST(IndependentVariableList, EntriesKeepTheirOwnFormatAndTheQuantitysFunctions)
{
    IndependentVariableList list;
    const IndependentVariable& bc = list.Prototype(3);
    EXPECT_STREQ("%5.3f", bc.m_szFormat);
    EXPECT_EQ(VariableTable[VAR_BC].m_pfnSet, bc.m_pfnSet);
    EXPECT_EQ(VariableTable[VAR_BC].m_pfnGet, bc.m_pfnGet);
    // Entries introduced by later file versions.
    std::vector<int> since;
    for (int k = 0; k < list.Count(); ++k)
        since.push_back(list.Prototype(k).GetSinceVersion());
    const std::vector<int> expected = {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 2, 0, 0, 0, 2, 2, 4, 4};
    EXPECT_EQ(expected, since);
    // The irregular ends of two constant lists.
    EXPECT_EQ(VAR_SHOTS, list.Prototype(21).Constants().back());
    EXPECT_EQ(VAR_DESIRED_GROUP, list.Prototype(22).Constants()[36]);
}

TEST(IndependentVariableList, EntryMovesTheCurrentIndex)
{
    IndependentVariableList list;
    EXPECT_STREQ("B.C.", list.Entry(3).m_szName);
    EXPECT_EQ(3, list.GetCurrent());
    list.SetCurrent(99); // out of range: ignored
    EXPECT_EQ(3, list.GetCurrent());
}

TEST(IndependentVariableList, ComboIsFilledWithIndicesAndSelectsByText)
{
    IndependentVariableList list;
    list.SetCurrent(19);
    FakeCombo combo;
    list.FillIndependentCombo(combo);
    ASSERT_EQ(24u, combo.m_items.size());
    EXPECT_EQ("Barometer", combo.m_strSelected);
    // The sorted box puts "Altitude (ft)" first; its data still names entry 18.
    EXPECT_EQ("Altitude (ft)", combo.m_items.begin()->first);
    EXPECT_EQ(18, combo.m_items.begin()->second);

    combo.SelectText("Wind dir (deg)");
    EXPECT_EQ(17, list.SelectFromCombo(combo));
    EXPECT_EQ(17, list.GetCurrent());

    FakeCombo empty;
    EXPECT_EQ(17, list.SelectFromCombo(empty)); // no selection: unchanged
}

TEST(IndependentVariableList, FillingStopsAtTheFirstRefusedItem)
{
    IndependentVariableList list;
    FakeCombo combo;
    combo.m_iRefuseAfter = 5;
    list.FillIndependentCombo(combo);
    EXPECT_EQ(5u, combo.m_items.size());
    EXPECT_EQ(0, combo.m_items.count("Mass (grains)"));
    EXPECT_EQ("Range (yds)", combo.m_strSelected);
}
