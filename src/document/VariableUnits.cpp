#include "document/VariableUnits.h"

#include "document/IndependentVariable.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
// How v is shown in system: its metric show, or nullptr where it looks as in customary units.
const MetricShow* MetricOf(const Variable& v, UnitSystem system)
{
    return system == UnitSystem::Metric && !v.m_metric.IsAlike() ? &v.m_metric : nullptr;
}

const char* NameIn(const Variable& v, UnitSystem system)
{
    const MetricShow* m = MetricOf(v, system);
    return m && m->szName ? m->szName : v.m_szName;
}

const char* FormatIn(const Variable& v, UnitSystem system)
{
    const MetricShow* m = MetricOf(v, system);
    return m && m->szFormat ? m->szFormat : v.m_szFormat;
}

double CustomaryTo(const Variable& v, double dCustomary, UnitSystem system)
{
    const MetricShow* m = MetricOf(v, system);
    return m ? CustomaryToShown(m->quantity, dCustomary, system) : dCustomary;
}

// Text as the catalogue's value buffers hold it: cut off at their size.
std::string Fitted(std::string text)
{
    // One place is left for the terminator, so at most 127 characters remain.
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
    const Variable* v = CatalogueOf(id);
    return v ? NameIn(*v, system) : "";
}

const char* ShownFormat(VariableId id, UnitSystem system)
{
    const Variable* v = CatalogueOf(id);
    return v ? FormatIn(*v, system) : "%g";
}

double ToShown(VariableId id, double dCustomary, UnitSystem system)
{
    const Variable* v = CatalogueOf(id);
    return v ? CustomaryTo(*v, dCustomary, system) : dCustomary;
}

double FromShown(VariableId id, double dShown, UnitSystem system)
{
    const Variable* v = CatalogueOf(id);
    const MetricShow* m = v ? MetricOf(*v, system) : nullptr;
    return m ? ShownToCustomary(m->quantity, dShown, system) : dShown;
}

std::optional<DisplayQuantity> ShownQuantity(VariableId id)
{
    const Variable* v = CatalogueOf(id);
    if (!v || v->m_metric.IsAlike())
        return std::nullopt;
    return v->m_metric.quantity;
}

std::string FormatShown(VariableId id, double dCustomary, UnitSystem system)
{
    const Variable* v = CatalogueOf(id);
    return Fitted(FormatQuantity(ShownFormat(id, system), v ? v->m_szDirections : nullptr,
                                 ToShown(id, dCustomary, system)));
}

const char* ShownName(const IndependentVariable& entry, UnitSystem system)
{
    return NameIn(entry, system);
}

const char* ShownFormat(const IndependentVariable& entry, UnitSystem system)
{
    return FormatIn(entry, system);
}

std::string FormatShown(const IndependentVariable& entry, double dCustomary, UnitSystem system)
{
    const char* szFormat = ShownFormat(entry, system);
    const double dShown = CustomaryTo(entry, dCustomary, system);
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
    // The name comes from the catalogue, and an id outside it yields an empty text.
    return ShownName(static_cast<VariableId>(entry.DependentId(k)), entry.TextUnits());
}

const char* ConstantName(const IndependentVariable& entry, int k)
{
    return ShownName(static_cast<VariableId>(entry.ConstantId(k)), entry.TextUnits());
}

std::string FormatFixedRange(double dYards, UnitSystem system)
{
    // The literal format gives whole yards or metres whatever the catalogue's format is.
    return FormatNumber("%.0f", ToShown(VAR_RANGE, dYards, system));
}
