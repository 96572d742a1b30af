#include "document/VariableUnits.h"

#include "document/IndependentVariable.h"
#include "platform/NumberText.h"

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
    if (text.size() > VARIABLE_TEXT_SIZE - 1)
        text.resize(VARIABLE_TEXT_SIZE - 1);
    return text;
}

const Variable* CatalogueOf(VariableId id)
{
    return id >= 0 && id < VAR_COUNT ? &VariableTable[id] : nullptr;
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

std::string FormatShown(VariableId id, double dCustomary, UnitSystem system)
{
    return Fitted(FormatNumber(ShownFormat(id, system), ToShown(id, dCustomary, system)));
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
    return Fitted(FormatNumber(ShownFormat(entry, system), CustomaryTo(entry, dCustomary, system)));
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
