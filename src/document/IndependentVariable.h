#pragma once
// An independent-variable entry: one catalogue quantity chosen as the variable of a table and
// its graphs, the dependents that vary with it (table rows, graph curves), the constants that
// do not (the information block), and the per-document settings and cached results.
//
// Results are cached lazily: a table column keeps the formatted texts of its cells, a graph
// point the values of its curves, until a setting of their own or InvalidateResults drops them.

#include "document/EntryResults.h"
#include "document/Variable.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Ballistics;

// A graph value that has not been computed yet.
inline constexpr double NOT_COMPUTED = std::numeric_limits<double>::infinity();
// A graph value that was computed and is no number (its getter gave NaN or an infinity): the
// point is done, and nothing of it is drawn.
inline constexpr double NOT_COMPUTABLE = std::numeric_limits<double>::quiet_NaN();
// A getter's value as a graph point keeps it: an infinity must not read as NOT_COMPUTED, which
// would leave the point waiting for ever.
inline double PointValue(double value)
{
    return std::isfinite(value) ? value : NOT_COMPUTABLE;
}

class Conditions;
class Firearm;

struct TableColumn
{
    double m_dValue = 0;                             // independent value, display units
    std::optional<std::string> m_error;              // message of the setter that failed
    std::vector<std::optional<std::string>> m_cells; // one text per dependent, dependent order

    bool IsComputed() const { return m_error || (!m_cells.empty() && m_cells[0]); }
};

struct GraphPoint
{
    double m_dX = NOT_COMPUTED;
    std::vector<double> m_values; // one per dependent, NOT_COMPUTED until computed
    std::optional<std::string> m_error;
    // The zone model's values beside a drag-table model's (see PointResult); empty otherwise.
    std::vector<double> m_zoneValues;

    bool IsComputed() const
    {
        return m_error || (!m_values.empty() && m_values[0] != NOT_COMPUTED);
    }
    void Reset();
};

// The graph bar limits the number of points to 2..100. Values from elsewhere (a damaged
// file) are brought into this range: re-spacing divides by graphPoints − 1.
inline constexpr int MIN_GRAPH_POINTS = 2;
inline constexpr int MAX_GRAPH_POINTS = 100;

// A file may hold more columns than the table bar's ten fields; only those ten are computed
// and drawn, the others are kept as they were read. A damaged count of millions would still
// cost memory and time to read: columns at this index or beyond are never created.
inline constexpr int MAX_TABLE_COLUMNS = 1000;

// Number of value fields of the table bar, and so of table columns computed and drawn.
inline constexpr int TABLE_FIELDS = 10;

// What makes an entry: the quantity it varies, its own names and formats in both systems,
// the first file version that stores it, its dependents (table rows, graph curves) and
// constants (the information block) in the order of the report, and its default settings.
struct EntryDefinition
{
    const char* szName = "";
    const char* szFormat = "%g";
    // Its name and format in metric; nullptr: its quantity's (and for a quantity shown alike
    // in both systems, the customary ones).
    const char* szMetricName = nullptr;
    const char* szMetricFormat = nullptr;
    VariableId quantity = VAR_COUNT;
    int iSinceVersion = 0;
    std::span<const int> dependents;
    std::span<const int> constants{};
    double dFixedRange = -1; // yards; -1: none
    double dTableStart = 0;
    double dTableStep = 1;
    double dGraphFrom = 0;
    double dGraphTo = 1;
};

class IndependentVariable : public Variable
{
public:
    IndependentVariable() = default;
    // A prototype: the catalogue quantity's getter, setter and metric units under the entry's
    // own names and formats, with its dependents, constants and default settings, and 10
    // empty graph points.
    explicit IndependentVariable(const EntryDefinition& definition);

    // --- table columns ----------------------------------------------------------------
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Value of column c, creating the columns up to c first (0 beyond MAX_TABLE_COLUMNS).
    double GetColumnValue(int c);
    // Creates the columns up to c; a new value empties the column and replaces its value.
    // Nothing at or beyond MAX_TABLE_COLUMNS.
    void SetColumnValue(int c, double v);
    // The value GetColumnValue(c) answers, without creating any column.
    double ColumnValueAt(int c) const;
    // ColumnValueAt(c) shown in the text units, copied into pBuffer of nSize characters.
    void FormatColumnValue(int c, char* pBuffer, std::size_t nSize) const;
    // The columns the table shows: those of the bar's fields that exist.
    int ShownColumnCount() const;
    // Computes column c (which must exist) on b unless already done; answers its error text
    // or nullptr. The records of b are restored; its current range is the one the setter left.
    const char* ComputeColumn(Ballistics& b, int c);
    // Cell text of dependent k in column c. A missing text is read from b in its current
    // state and kept; a column that failed has only empty cells. Also copied into pBuffer
    // (VARIABLE_TEXT_SIZE characters) when one is given.
    const std::string& GetCellText(Ballistics& b, int c, int k, char* pBuffer = nullptr);
    const TableColumn& Column(int c) const { return m_columns[static_cast<std::size_t>(c)]; }
    // Keeps a computed column, unless column c (which must exist) no longer has value x or
    // the texts are not in the entry's text units.
    void StoreColumn(int c, double x, const ColumnResult& result);
    // What the table left for the information block and the report; empty until stored.
    const std::optional<EntrySummary>& TableSummary() const { return m_tableSummary; }
    // Kept only when its texts are in the entry's text units.
    void StoreTableSummary(EntrySummary summary)
    {
        if (summary.m_units == m_textUnits)
            m_tableSummary = std::move(summary);
    }

    // --- graph points -----------------------------------------------------------------
    int GetGraphPoints() const { return m_iGraphPoints; }
    double GetGraphFrom() const { return m_dGraphFrom; }
    double GetGraphTo() const { return m_dGraphTo; }
    void SetGraphFrom(double v);
    void SetGraphTo(double v);
    void SetGraphPoints(int n);
    double GetGraphX(int i) const;
    const char* ComputeGraphPoint(Ballistics& b, int i);
    double GetGraphValue(Ballistics& b, int i, int k);
    const GraphPoint& Point(int i) const { return m_points[static_cast<std::size_t>(i)]; }
    // Keeps a computed point, unless point i no longer exists or has moved from x.
    void StorePoint(int i, double x, const PointResult& result);
    // What the graphs left for the information block; empty until stored.
    const std::optional<EntrySummary>& GraphSummary() const { return m_graphSummary; }
    void StoreGraphSummary(EntrySummary summary)
    {
        if (summary.m_units == m_textUnits)
            m_graphSummary = std::move(summary);
    }

    // --- settings -------------------------------------------------------------------------
    double GetFixedRange() const { return m_dFixedRange; }
    void SetFixedRange(double v);
    double GetTableStart() const { return m_dTableStart; }
    double GetTableStep() const { return m_dTableStep; }
    int GetSinceVersion() const { return m_iSinceVersion; }

    // The catalogue quantity the entry varies.
    VariableId Quantity() const { return m_quantity; }
    // The system of units of the texts the entry keeps (cells, summaries). Changing it drops
    // those texts (the graph values and the columns' messages stay); results computed in any
    // other system are not kept.
    UnitSystem TextUnits() const { return m_textUnits; }
    void SetTextUnits(UnitSystem units);

    // Drops every column's error and cells (values stay), every point's error and values
    // (x stays) and both summaries.
    void ClearResults();

    // --- dependents and constants ------------------------------------------------------
    // The rows: the entry's own, and beside its height and windage rows the scope's clicks
    // and the reticle's holds where the firearm has them, and on a drag-table model the spin
    // drift, Coriolis and stability (SetRows); the constants, with those three for an entry
    // that has no windage row on a drag-table model.
    int DependentCount() const { return static_cast<int>(Dependents().size()); }
    int ConstantCount() const { return static_cast<int>(Constants().size()); }
    int DependentId(int k) const { return Dependents()[static_cast<std::size_t>(k)]; }
    int ConstantId(int k) const { return Constants()[static_cast<std::size_t>(k)]; }
    const Variable& Dependent(int k) const { return VariableTable[DependentId(k)]; }
    const Variable& Constant(int k) const { return VariableTable[ConstantId(k)]; }
    std::span<const int> Dependents() const
    {
        return m_bExtraRows ? std::span<const int>(m_rowDependents) : m_dependents;
    }
    std::span<const int> Constants() const
    {
        return m_bExtraConstants ? std::span<const int>(m_rowConstants) : m_constants;
    }
    // Follows the firearm (the click rows of the click values it has, the hold rows of its
    // reticle's unit, MOA or mils), the conditions (the lead rows of a moving target) and the
    // model (the spin and the earth's turn of a drag table). A change of the rows or constants
    // drops every result and sizes the rows anew; the same rows change nothing.
    void SetRows(const Firearm& firearm, const Conditions& conditions, bool bDragTable);

private:
    void CreateColumns(int c);
    void Respace();
    TableColumn& ColumnAt(int c) { return m_columns[static_cast<std::size_t>(c)]; }

    VariableId m_quantity = VAR_COUNT;
    UnitSystem m_textUnits = UnitSystem::Customary;
    int m_iSinceVersion = 0;
    std::span<const int> m_dependents; // catalogue indices, static tables
    std::span<const int> m_constants;
    // m_dependents and m_constants with the rows SetRows adds, when it adds any.
    std::vector<int> m_rowDependents;
    std::vector<int> m_rowConstants;
    bool m_bExtraRows = false;
    bool m_bExtraConstants = false;
    double m_dFixedRange = 0; // yards, negative: none
    double m_dTableStart = 0;
    double m_dTableStep = 0;
    double m_dGraphFrom = 0;
    double m_dGraphTo = 0;
    int m_iGraphPoints = 10;
    std::vector<TableColumn> m_columns;
    std::vector<GraphPoint> m_points;
    std::optional<EntrySummary> m_tableSummary;
    std::optional<EntrySummary> m_graphSummary;
};
