#include "document/IndependentVariableList.h"

#include "document/VariableUnits.h"

#include <cstring>

namespace
{
// Rows (dependents) and information-block constants of each entry, as catalogue indices.
// The orders differ from entry to entry on purpose; the table and report follow them.
constexpr int DEP_0[] = {2, 3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 34, 35, 36, 40, 41};
constexpr int CON_0[] = {12, 13, 14, 15, 16, 17, 18, 37, 19, 20, 21, 22, 23,
                         25, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_1[] = {22, 6, 7, 8, 9, 1, 15, 16, 17, 12, 13, 2, 11, 10, 34, 35, 36, 40, 41};
constexpr int CON_1[] = {23, 18, 37, 19, 20, 21, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 39, 38};
constexpr int DEP_2[] = {3, 4, 5, 14, 16, 17, 22, 12, 13};
constexpr int CON_2[] = {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
                         27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41};
constexpr int DEP_3[] = {2,  3,  4,  5,  6,  7,  8,  9,  1,  10, 11,
                         12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41};
constexpr int CON_3[] = {18, 37, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_4[] = {2,  3,  4,  5,  6,  7,  8,  9,  1,  10, 11,
                         12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41};
constexpr int CON_4[] = {19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 24, 33, 37, 32, 39, 38};
constexpr int DEP_5[] = {34, 35, 36, 40, 41};
constexpr int CON_5[] = {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9, 25,
                         18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_6[] = {10, 11};
constexpr int CON_6[] = {18, 37, 2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14,
                         15, 16, 17, 19, 1,  21, 22, 23, 25, 26, 27, 28, 29,
                         30, 31, 24, 33, 34, 35, 36, 32, 39, 40, 41, 38};
constexpr int DEP_7[] = {3, 4, 5, 12, 13, 14, 15, 16, 17};
constexpr int CON_7[] = {18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 22, 23, 25, 26,
                         27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41};
constexpr int DEP_8[] = {2,  3,  4,  5,  1,  10, 11, 6,  7,  8,  9,
                         12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41};
constexpr int CON_8[] = {18, 37, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 31, 24, 33, 32, 39, 38};
constexpr int DEP_9[] = {3, 4, 5, 12, 13, 14, 15, 17, 22};
constexpr int CON_9[] = {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
                         27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41};
constexpr int DEP_10[] = {3, 4, 5, 12, 13, 14, 15, 16, 22};
constexpr int CON_10[] = {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
                          27, 28, 29, 30, 31, 24, 33, 32, 39, 34, 35, 36, 38, 40, 41};
constexpr int DEP_11[] = {3, 4, 5, 12, 13, 14, 15, 16, 17};
constexpr int CON_11[] = {23, 18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 21, 25, 26,
                          27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41};
constexpr int DEP_12[] = {3, 4, 5, 12, 13, 14, 15, 16, 17};
constexpr int CON_12[] = {18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 21, 22, 25, 26,
                          27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41};
constexpr int DEP_13[] = {2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41};
constexpr int CON_13[] = {18, 37, 1,  10, 11, 6,  7,  8,  9,  19, 20, 21, 22,
                          23, 25, 26, 27, 28, 29, 30, 31, 33, 32, 39, 38};
constexpr int DEP_14[] = {3, 4, 5, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41};
constexpr int CON_14[] = {2,  18, 37, 1,  10, 11, 6,  7,  8,  9,  19, 20, 21,
                          22, 23, 25, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_15[] = {6, 7, 8, 34, 35, 36, 40, 41};
constexpr int CON_15[] = {18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17, 9,
                          19, 20, 21, 22, 23, 25, 26, 29, 28, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_16[] = {34, 35, 36, 40, 41};
constexpr int CON_16[] = {6, 7,  8,  18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17,
                          9, 19, 20, 21, 22, 23, 25, 26, 27, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_17[] = {6, 7, 8, 34, 35, 36, 40, 41};
constexpr int CON_17[] = {18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17, 9,
                          19, 20, 21, 22, 23, 25, 26, 27, 28, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_18[] = {2,  3,  4, 5,  6,  7, 8,  12, 13, 14, 15,
                          16, 17, 1, 10, 11, 9, 34, 35, 36, 40, 41};
constexpr int CON_18[] = {18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 25, 24, 33, 32, 39, 38};
constexpr int DEP_19[] = {2,  6,  7, 8,  3,  4, 5,  12, 13, 14, 15,
                          16, 17, 1, 10, 11, 9, 34, 35, 36, 40, 41};
constexpr int CON_19[] = {18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38};
constexpr int DEP_20[] = {34, 35, 36, 32, 40, 41};
constexpr int CON_20[] = {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,
                          25, 18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 39, 38};
constexpr int DEP_21[] = {34, 35, 36, 40, 41};
constexpr int CON_21[] = {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,
                          25, 18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33};
constexpr int DEP_22[] = {40, 41};
constexpr int CON_22[] = {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17,
                          1,  10, 11, 9,  25, 18, 37, 19, 20, 21, 22, 23, 26,
                          27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 39, 38};
constexpr int DEP_23[] = {40, 41};
constexpr int CON_23[] = {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17,
                          1,  10, 11, 9,  25, 18, 37, 19, 20, 21, 22, 23, 26,
                          27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 39};

} // namespace

IndependentVariableList::IndependentVariableList()
{
    m_entries.reserve(24);
    // name, format, quantity, first file version storing the entry, dependents, constants,
    // fixed range (yards, -1 none), table start and step, graph from and to.
    m_entries.emplace_back("Range (yds)", "%.0f", VAR_RANGE, 0, DEP_0, CON_0, -1, 50, 50, 50, 500);
    m_entries.emplace_back("Zero (yds)", "%.1f", VAR_ZERO, 0, DEP_1, CON_1, -1, 100, 50, 100, 550);
    m_entries.emplace_back("Near zero (yds)", "%.1f", VAR_NEAR_ZERO, 0, DEP_2, CON_2, 100, 10, 5,
                           10, 55);
    m_entries.emplace_back("B.C.", "%5.3f", VAR_BC, 0, DEP_3, CON_3, 100, 0.2, 0.05, 0.2, 0.65);
    m_entries.emplace_back("Muzzle Velocity (ft/S)", "%.0f", VAR_MV, 0, DEP_4, CON_4, 100, 2000,
                           200, 2000, 3800);
    m_entries.emplace_back("MV SDev (fps)", "%.1f", VAR_MV_SDEV, 2, DEP_5, CON_5, 100, 0, 5, 0, 45);
    m_entries.emplace_back("Mass (grains)", "%.0f", VAR_MASS, 0, DEP_6, CON_6, 100, 50, 20, 50,
                           230);
    m_entries.emplace_back("Sight Ht (inches)", "%4.2f", VAR_SIGHT_HEIGHT, 0, DEP_7, CON_7, 100,
                           0.5, 0.25, 0.5, 2.75);
    m_entries.emplace_back("Temperature (F)", "%.0f", VAR_TEMPERATURE, 0, DEP_8, CON_8, 100, 0, 10,
                           0, 90);
    m_entries.emplace_back("P.B. Size (inches)", "%4.2f", VAR_PB_SIZE, 0, DEP_9, CON_9, 100, 1, 0.5,
                           1, 2.75);
    m_entries.emplace_back("P.B. Range (yds)", "%.0f", VAR_PB_RANGE, 0, DEP_10, CON_10, 100, 75, 25,
                           75, 300);
    m_entries.emplace_back("Indicated S. A. (moa)", "%.2f", VAR_SIGHT_ANGLE, 0, DEP_11, CON_11, 100,
                           4, 1, 4, 13);
    m_entries.emplace_back("S.A. Offset (moa)", "%.2f", VAR_SA_OFFSET, 0, DEP_12, CON_12, 100, 0, 5,
                           0, 45);
    m_entries.emplace_back("Gravity (ft/sec^2)", "%.2f", VAR_GRAVITY, 0, DEP_13, CON_13, 100, 32,
                           0.1, 32, 32.9);
    m_entries.emplace_back("Incline Angle (deg)", "%.0f", VAR_INCLINE, 0, DEP_14, CON_14, 100, 0, 5,
                           0, 45);
    m_entries.emplace_back("Wind (mph)", "%.0f", VAR_WIND, 0, DEP_15, CON_15, 100, 0, 5, 0, 45);
    m_entries.emplace_back("Wind error (mph)", "%.0f", VAR_WIND_ERROR, 2, DEP_16, CON_16, 100, 0, 1,
                           0, 45);
    m_entries.emplace_back("Wind dir (deg)", "%.0f", VAR_WIND_DIR, 0, DEP_17, CON_17, 100, 0, 10, 0,
                           90);
    m_entries.emplace_back("Altitude (ft)", "%.0f", VAR_ALTITUDE, 0, DEP_18, CON_18, 100, 0, 1000,
                           0, 9000);
    m_entries.emplace_back("Barometer", "%.2f", VAR_BAROMETER, 0, DEP_19, CON_19, 100, 28, 0.5, 28,
                           32.5);
    m_entries.emplace_back("Shots Per Group", "%.0f", VAR_SHOTS, 2, DEP_20, CON_20, 100, 2, 1, 2,
                           11);
    m_entries.emplace_back("Bullet accuracy (moa)", "%.2f", VAR_ACCURACY, 2, DEP_21, CON_21, 100, 0,
                           0.2, 0, 1.8);
    m_entries.emplace_back("Desired group (moa)", "%.2f", VAR_DESIRED_GROUP, 4, DEP_22, CON_22, 100,
                           0, 0.5, 0, 10);
    m_entries.emplace_back("Group Simulations", "%.0f", VAR_SIMULATIONS, 4, DEP_23, CON_23, 100,
                           200, 100, 200, 1100);

    const int k = Find("Range");
    m_iCurrent = k < 0 ? 0 : k;
}

int IndependentVariableList::Find(const char* szKey) const
{
    const std::size_t n = std::strlen(szKey);
    for (int k = 0; k < Count(); ++k)
    {
        if (std::strncmp(Name(k), szKey, n) == 0)
            return k;
    }
    return -1;
}

IndependentVariable& IndependentVariableList::Entry(int k)
{
    SetCurrent(k);
    return m_entries[static_cast<std::size_t>(m_iCurrent)];
}

const char* IndependentVariableList::Name(int k) const
{
    if (k < 0 || k >= Count())
        return "";
    return m_entries[static_cast<std::size_t>(k)].m_szName;
}

const char* IndependentVariableList::ShownName(int k, UnitSystem units) const
{
    if (k < 0 || k >= Count())
        return "";
    return ::ShownName(m_entries[static_cast<std::size_t>(k)], units);
}

void IndependentVariableList::SetCurrent(int k)
{
    if (k >= 0 && k < Count())
        m_iCurrent = k;
}

void IndependentVariableList::FillIndependentCombo(ComboList& combo, UnitSystem units) const
{
    for (int k = 0; k < Count(); ++k)
    {
        if (!combo.AddItem(ShownName(k, units), k))
            break;
    }
    combo.SelectText(ShownName(m_iCurrent, units));
}

int IndependentVariableList::SelectFromCombo(const ComboList& combo)
{
    SetCurrent(combo.GetSelectedData());
    return m_iCurrent;
}
