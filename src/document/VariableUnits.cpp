#include "document/VariableUnits.h"

#include "document/IndependentVariable.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
constexpr DisplayQuantity SAME = DisplayQuantity::Count;

struct MetricShow
{
    DisplayQuantity quantity; // SAME: shown alike in both systems
    const char* szName;       // metric name, nullptr when SAME
    const char* szFormat;
    const char* szEntryName; // metric name as an entry, nullptr when not an entry's
    const char* szEntryFormat;
};

using Q = DisplayQuantity;
constexpr MetricShow ALIKE{SAME, nullptr, nullptr, nullptr, nullptr};

// In the order of VariableId.
const MetricShow kMetric[VAR_COUNT] = {
    {Q::Range, "Range (m)", "%.0f", "Range (m)", "%.0f"},
    {Q::Velocity, "Velocity (m/s)", "%.0f", nullptr, nullptr},
    {Q::Height, "Drop (cm)", "%.1f", nullptr, nullptr},
    {Q::Height, "Height (cm)", "%.1f", nullptr, nullptr},
    ALIKE,
    ALIKE,
    {Q::Height, "Windage (cm)", "%.1f", nullptr, nullptr},
    ALIKE,
    ALIKE,
    ALIKE,
    {Q::Energy, "Energy (J)", "%.0f", nullptr, nullptr},
    ALIKE,
    {Q::Height, "Mid rng Ht (cm)", "%.1f", nullptr, nullptr},
    {Q::Range, "Midrange (m)", "%.1f", nullptr, nullptr},
    {Q::Range, "Zero (m)", "%.1f", "Zero (m)", "%.1f"},
    {Q::Range, "Near zero (m)", "%.1f", "Near zero (m)", "%.1f"},
    {Q::Height, "P.B. Size (cm)", "%.1f", "P.B. Size (cm)", "%.1f"},
    {Q::Range, "P.B. Range (m)", "%.0f", "P.B. Range (m)", "%.0f"},
    {Q::Velocity, "M.V. (m/s)", "%.0f", "Muzzle Velocity (m/s)", "%.0f"},
    ALIKE,
    {Q::Mass, "Mass (g)", "%.2f", "Mass (g)", "%.2f"},
    {Q::Height, "Sight Ht (cm)", "%.2f", "Sight Ht (cm)", "%.2f"},
    ALIKE,
    ALIKE,
    {Q::Gravity, "Gravity (m/s^2)", "%.2f", "Gravity (m/s^2)", "%.2f"},
    {Q::Barometer, "Barometer (hPa)", "%.0f", "Barometer (hPa)", "%.0f"},
    ALIKE,
    {Q::Wind, "Wind (m/s)", "%.1f", "Wind (m/s)", "%.1f"},
    {Q::Wind, "Wind error (m/s)", "%.1f", "Wind error (m/s)", "%.1f"},
    ALIKE,
    {Q::Temperature, "Temp (C)", "%.1f", "Temperature (C)", "%.1f"},
    {Q::Altitude, "Alt. (m)", "%.0f", "Altitude (m)", "%.0f"},
    ALIKE,
    ALIKE,
    {Q::Height, "Group (cm)", "%.2f", nullptr, nullptr},
    ALIKE,
    ALIKE,
    {Q::Velocity, "M.V. SDev (m/s)", "%.1f", "MV SDev (m/s)", "%.1f"},
    ALIKE,
    ALIKE,
    ALIKE,
    ALIKE,
    // The corrections and holds are counts and angles, alike in both systems.
    ALIKE,
    ALIKE,
    ALIKE,
    ALIKE,
    ALIKE,
    ALIKE,
};

// The metric row of id, or nullptr when id shows alike in both systems or is no quantity.
const MetricShow* MetricOf(VariableId id, UnitSystem system)
{
    if (system != UnitSystem::Metric || id < 0 || id >= VAR_COUNT)
        return nullptr;
    const MetricShow& m = kMetric[id];
    return m.quantity == SAME ? nullptr : &m;
}

// Text as the catalogue's value buffers hold it: cut off at their size.
std::string Fitted(std::string text)
{
    if (text.size() > VARIABLE_TEXT_SIZE - 1)
        text.resize(VARIABLE_TEXT_SIZE - 1);
    return text;
}

const Variable* CatalogueOf(VariableId id)
{
    return id >= 0 && id < VAR_COUNT ? &VariableTable[id] : nullptr;
}
// The decimals of a "%.Nf" format, or -1 for any other format.
int FixedDecimals(const char* szFormat)
{
    const std::string_view f(szFormat);
    if (f.size() != 4 || f[0] != '%' || f[1] != '.' || f[2] < '0' || f[2] > '9' || f[3] != 'f')
        return -1;
    return f[2] - '0';
}
} // namespace

const char* ShownName(VariableId id, UnitSystem system)
{
    if (const MetricShow* m = MetricOf(id, system))
        return m->szName;
    const Variable* v = CatalogueOf(id);
    return v ? v->m_szName : "";
}

const char* ShownFormat(VariableId id, UnitSystem system)
{
    if (const MetricShow* m = MetricOf(id, system))
        return m->szFormat;
    const Variable* v = CatalogueOf(id);
    return v ? v->m_szFormat : "%g";
}

double ToShown(VariableId id, double dCustomary, UnitSystem system)
{
    const MetricShow* m = MetricOf(id, system);
    return m ? CustomaryToShown(m->quantity, dCustomary, system) : dCustomary;
}

double FromShown(VariableId id, double dShown, UnitSystem system)
{
    const MetricShow* m = MetricOf(id, system);
    return m ? ShownToCustomary(m->quantity, dShown, system) : dShown;
}

std::string FormatShown(VariableId id, double dCustomary, UnitSystem system)
{
    const Variable* v = CatalogueOf(id);
    return Fitted(FormatQuantity(ShownFormat(id, system), v ? v->m_szDirections : nullptr,
                                 ToShown(id, dCustomary, system)));
}

const char* ShownName(const IndependentVariable& entry, UnitSystem system)
{
    const MetricShow* m = MetricOf(entry.Quantity(), system);
    return m && m->szEntryName ? m->szEntryName : entry.m_szName;
}

const char* ShownFormat(const IndependentVariable& entry, UnitSystem system)
{
    const MetricShow* m = MetricOf(entry.Quantity(), system);
    return m && m->szEntryFormat ? m->szEntryFormat : entry.m_szFormat;
}

std::string FormatShown(const IndependentVariable& entry, double dCustomary, UnitSystem system)
{
    const char* szFormat = ShownFormat(entry, system);
    const double dShown = ToShown(entry.Quantity(), dCustomary, system);
    if (!std::isfinite(dShown))
        return {}; // no number: it could not be computed (FormatQuantity)
    std::string text = FormatNumber(szFormat, dShown);
    // An independent value is one the user typed, in either system. One that its format would
    // round to zero (0.03 g typed is 0.46 grains, "0" in "%.0f") is shown with the decimals
    // that give its first two digits, so that both systems show the same value.
    const int iDecimals = FixedDecimals(szFormat);
    double dRead = 0;
    if (iDecimals >= 0 && std::isfinite(dShown) && dShown != 0 && ParseNumber(text, dRead) &&
        dRead == 0)
    {
        constexpr int MAX_DECIMALS = 6;
        for (int d = iDecimals + 1; d <= MAX_DECIMALS; ++d)
        {
            if (ParseNumber(FormatFixed(dShown, d), dRead) && dRead != 0)
            {
                text = FormatFixed(dShown, std::min(d + 1, MAX_DECIMALS));
                break;
            }
        }
    }
    return Fitted(text);
}

const char* EntryName(const IndependentVariable& entry)
{
    return ShownName(entry, entry.TextUnits());
}

const char* DependentName(const IndependentVariable& entry, int k)
{
    return ShownName(static_cast<VariableId>(entry.DependentId(k)), entry.TextUnits());
}

const char* ConstantName(const IndependentVariable& entry, int k)
{
    return ShownName(static_cast<VariableId>(entry.ConstantId(k)), entry.TextUnits());
}

std::string FormatFixedRange(double dYards, UnitSystem system)
{
    return FormatNumber("%.0f", ToShown(VAR_RANGE, dYards, system));
}
