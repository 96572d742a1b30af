/*
 * Names each quantity whose stored result is blank, for the line that explains the blanks.
 * Dependent rows are tested one by one through RowHasNoValue, then the constants of the mode's
 * summary, and the collected names go to NoteLine. Nothing is computed here, so results not yet
 * stored add no name.
 */
#include "views/Uncomputable.h"

#include "document/IndependentVariable.h"
#include "document/NoteLine.h"
#include "document/VariableUnits.h"

#include <cmath>
#include <vector>

namespace
{
// Whether row k has a computed cell or point without a value.
bool RowHasNoValue(const IndependentVariable& entry, ViewMode mode, int k)
{
    const auto i = static_cast<std::size_t>(k);
    if (mode == ViewMode::Table)
    {
        for (int c = 0; c < entry.ShownColumnCount(); ++c)
        {
            const TableColumn& column = entry.Column(c);
            // A cell that is not set is still to come and does not count; one that is set but
            // empty does. The size test must precede the indexing, as a column may hold fewer
            // cells than k.
            if (!column.m_error && i < column.m_cells.size() && column.m_cells[i] &&
                column.m_cells[i]->empty())
                return true;
        }
        return false;
    }
    for (int p = 0; p < entry.GetGraphPoints(); ++p)
    {
        const GraphPoint& point = entry.Point(p);
        if (!point.m_error && i < point.m_values.size() && std::isnan(point.m_values[i]))
            return true;
    }
    return false;
}
} // namespace

std::string UncomputableLine(const IndependentVariable& entry, ViewMode mode)
{
    std::vector<std::string> names;
    // A row blank in columns 1 and 4 still gives one name, since RowHasNoValue returns at the
    // first.
    for (int k = 0; k < entry.DependentCount(); ++k)
        if (RowHasNoValue(entry, mode, k))
            names.emplace_back(DependentName(entry, k));
    const std::optional<EntrySummary>& summary =
        mode == ViewMode::Table ? entry.TableSummary() : entry.GraphSummary();
    if (summary)
        for (int k = 0; k < entry.ConstantCount(); ++k)
        {
            const auto i = static_cast<std::size_t>(k);
            if (i < summary->m_constants.size() && summary->m_constants[i].empty())
                names.emplace_back(ConstantName(entry, k));
        }
    return NoteLine("Cannot be computed from these values: ", names);
}
