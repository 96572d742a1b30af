/*
 * Keeps the cached results of one entry, the texts of its table columns and the values of its
 * graph points, and decides when they are dropped. Results come in two ways: ComputeColumn and
 * ComputeGraphPoint run the entry's setter on an engine and read the dependents there, while
 * StoreColumn and StorePoint take finished results and check them against the value they were
 * computed for. An absent text or an infinite graph value marks what is still to be computed.
 * Results are matched to rows by position, so a change of rows in SetRows drops them.
 */
#include "document/IndependentVariable.h"

#include "engine/Conditions.h"
#include "engine/Firearm.h"

#include "document/RecordKeeper.h"
#include "document/VariableUnits.h"
#include "engine/Ballistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// GetCellText answers by reference, so it needs a string that outlives the call when there is no
// cell to show.
const std::string EMPTY_TEXT;

// Whether a result computed at x belongs to a column or point at v: the same bits, so that a
// NaN value (a damaged file) keeps its results too.
bool SameValue(double v, double x)
{
    // Comparing bits also tells 0.0 from -0.0, so a result computed at one is not kept for the
    // other.
    return std::memcmp(&v, &x, sizeof v) == 0;
}
} // namespace

// Leaves m_dX and the number of values alone: a caller that moves the point sets the new x itself,
// and one that changes the rows sizes m_values anew.
void GraphPoint::Reset()
{
    m_error.reset();
    std::fill(m_values.begin(), m_values.end(), NOT_COMPUTED);
    m_zoneValues.clear();
}

namespace
{
// The entry's metric show: its quantity's units, under the entry's own metric name and format
// where it has them, else the quantity's.
MetricShow EntryMetric(const EntryDefinition& definition)
{
    const MetricShow& quantity = VariableTable[definition.quantity].m_metric;
    return {quantity.quantity, definition.szMetricName ? definition.szMetricName : quantity.szName,
            definition.szMetricFormat ? definition.szMetricFormat : quantity.szFormat};
}
} // namespace

// Indexes VariableTable with definition.quantity unchecked, so it must be a catalogue id and the
// table must be filled before any entry is built. The dependents and constants are kept as spans,
// so the arrays behind them must outlive the entry.
IndependentVariable::IndependentVariable(const EntryDefinition& definition)
    : Variable{definition.szName, definition.szFormat, VariableTable[definition.quantity].m_pfnGet,
               VariableTable[definition.quantity].m_pfnSet, EntryMetric(definition)},
      m_quantity(definition.quantity), m_iSinceVersion(definition.iSinceVersion),
      m_dependents(definition.dependents), m_constants(definition.constants),
      m_dFixedRange(definition.dFixedRange), m_dTableStart(definition.dTableStart),
      m_dTableStep(definition.dTableStep), m_dGraphFrom(definition.dGraphFrom),
      m_dGraphTo(definition.dGraphTo), m_iGraphPoints(10)
{
    // The points start at an infinite x, which differs from any finite position, so Respace sees
    // each one as moved and places it.
    m_points.assign(static_cast<std::size_t>(m_iGraphPoints),
                    GraphPoint{NOT_COMPUTED,
                               std::vector<double>(Dependents().size(), NOT_COMPUTED),
                               std::nullopt,
                               {}});
    Respace();
}

// --- table columns --------------------------------------------------------------------------

void IndependentVariable::CreateColumns(int c)
{
    // Fills the gap up to c from left to right. With start 0 and step 100, creating column 3 in an
    // empty table gives 0, 100, 200 and 300; if the last of two columns holds 150, a new column 2
    // gets 250.
    const int n = GetColumnCount();
    // A negative c also ends here, since the count is at least 0.
    if (c < n || c >= MAX_TABLE_COLUMNS)
        return;
    try
    {
        TableColumn blank;
        blank.m_cells.resize(Dependents().size());
        m_columns.resize(static_cast<std::size_t>(c) + 1, blank);
    }
    catch (const std::bad_alloc&)
    {
        // After a failed allocation the old columns stay, and the callers notice it by c still
        // being at or past the column count.
        m_columns.resize(static_cast<std::size_t>(n));
        return;
    }
    // A column's value is fixed when it is created: each new one continues from its left
    // neighbour, so later edits of one column never move the others.
    for (int j = n; j <= c; ++j)
        ColumnAt(j).m_dValue = j == 0 ? m_dTableStart : ColumnAt(j - 1).m_dValue + m_dTableStep;
    // A new column among the shown fields lengthens the table's run, so a summary taken at its
    // former end no longer fits. Columns past the shown fields leave the summary alone.
    if (n < TABLE_FIELDS)
        m_tableSummary.reset();
}

double IndependentVariable::GetColumnValue(int c)
{
    if (c < 0)
        return 0;
    CreateColumns(c);
    // Still true when c is at or past MAX_TABLE_COLUMNS or when memory ran out; indexing the
    // column would then read past the end.
    if (c >= GetColumnCount())
        return 0;
    return ColumnAt(c).m_dValue;
}

void IndependentVariable::SetColumnValue(int c, double v)
{
    if (c < 0)
        return;
    CreateColumns(c);
    if (c >= GetColumnCount())
        return;
    TableColumn& col = ColumnAt(c);
    // A plain != : a NaN typed or read is always taken as a change.
    if (v != col.m_dValue)
    {
        // The error and the texts belong to the old value. The summary goes too, because it
        // describes the engine after a run through the columns.
        col.m_error.reset();
        std::fill(col.m_cells.begin(), col.m_cells.end(), std::nullopt);
        col.m_dValue = v;
        m_tableSummary.reset();
    }
}

double IndependentVariable::ColumnValueAt(int c) const
{
    if (c < 0 || c >= MAX_TABLE_COLUMNS)
        return 0;
    const int n = GetColumnCount();
    if (c < n)
        return Column(c).m_dValue;
    // The values CreateColumns would give, with the same additions in the same order.
    double v = n == 0 ? m_dTableStart : Column(n - 1).m_dValue + m_dTableStep;
    // With three columns ending at 200 and a step of 100, v starts as column 3's 300, and two
    // additions give 500 for column 5. Multiplying the step instead could differ in the last bits
    // from what CreateColumns stores.
    for (int j = n == 0 ? 1 : n + 1; j <= c; ++j)
        v += m_dTableStep;
    return v;
}

int IndependentVariable::ShownColumnCount() const
{
    return std::min(GetColumnCount(), TABLE_FIELDS);
}

// The column may have been edited, or the text units switched, since the result was computed; x
// and the result's units reveal that, and the stale result is dropped without a message.
void IndependentVariable::StoreColumn(int c, double x, const ColumnResult& result)
{
    if (c < 0 || c >= GetColumnCount())
        return;
    TableColumn& col = ColumnAt(c);
    if (!SameValue(col.m_dValue, x) || result.m_units != m_textUnits)
        return;
    col.m_error = result.m_error;
    for (std::size_t k = 0; k < col.m_cells.size(); ++k)
    {
        // On an error, or when the result has fewer texts than the column has rows, the cell is
        // emptied so that no earlier text survives beside the new result.
        if (result.m_error || k >= result.m_cells.size())
            col.m_cells[k].reset();
        else
            col.m_cells[k] = result.m_cells[k];
    }
}

void IndependentVariable::FormatColumnValue(int c, char* pBuffer, std::size_t nSize) const
{
    if (!pBuffer || nSize == 0)
        return;
    const std::string text = FormatShown(*this, ColumnValueAt(c), m_textUnits);
    // Leaves room for the terminator: a text of 12 characters in a buffer of 8 is cut to 7.
    std::size_t n = std::min(text.size(), nSize - 1);
    std::memcpy(pBuffer, text.data(), n);
    pBuffer[n] = '\0';
}

// The returned message points into the column's own m_error, so it holds only until that error is
// dropped or the columns are reallocated.
const char* IndependentVariable::ComputeColumn(Ballistics& b, int c)
{
    if (c < 0 || c >= GetColumnCount())
        return nullptr;
    {
        TableColumn& col = ColumnAt(c);
        if (col.m_error)
            return col.m_error->c_str();
        if (col.IsComputed())
            return nullptr;
    }
    {
        // Lives to the end of this block, so b's records are put back only after the setter has
        // run and the cells have been read.
        RecordKeeper keep(b);
        const double x = GetColumnValue(c);
        const char* szError = Set(b, x);
        TableColumn& col = ColumnAt(c);
        if (szError)
            col.m_error = szError;
        else
            col.m_error.reset();
        if (!szError)
        {
            // From the last dependent to the first, all at the state the setter left.
            for (int k = DependentCount() - 1; k >= 0; --k)
                GetCellText(b, c, k);
        }
    }
    const TableColumn& col = ColumnAt(c);
    return col.m_error ? col.m_error->c_str() : nullptr;
}

// Reads b as it stands and does not run the setter, so the caller must first have brought b to
// column c's value; otherwise another state's text would be cached here. The reference points into
// the cell and ends with it.
const std::string& IndependentVariable::GetCellText(Ballistics& b, int c, int k, char* pBuffer)
{
    const std::string* pText = &EMPTY_TEXT;
    if (c >= 0 && c < GetColumnCount() && k >= 0 && k < DependentCount())
    {
        TableColumn& col = ColumnAt(c);
        // A failed column shows no values: reading the getters now would print the state of
        // whatever b holds, not the column's.
        if (!col.m_error && static_cast<std::size_t>(k) < col.m_cells.size())
        {
            std::optional<std::string>& cell = col.m_cells[static_cast<std::size_t>(k)];
            if (!cell)
            {
                // The text is formatted in m_textUnits, which is why SetTextUnits has to drop the
                // cells.
                const int id = DependentId(k);
                cell =
                    FormatShown(static_cast<VariableId>(id), VariableTable[id].Get(b), m_textUnits);
            }
            pText = &*cell;
        }
    }
    // The buffer is filled even for a bad index or a failed column, then with an empty text.
    if (pBuffer)
    {
        std::size_t n = std::min(pText->size(), VARIABLE_TEXT_SIZE - 1);
        std::memcpy(pBuffer, pText->data(), n);
        pBuffer[n] = '\0';
    }
    return *pText;
}

// --- graph points ---------------------------------------------------------------------------

void IndependentVariable::Respace()
{
    // Ends that nearly coincide would put the points at almost the same x, so they are moved 1e-6
    // apart. The direction is kept: a from slightly above to stays above it, and equal ends move
    // to upwards.
    if (std::fabs(m_dGraphTo - m_dGraphFrom) < 1e-6)
    {
        if (m_dGraphFrom > m_dGraphTo)
            m_dGraphFrom = m_dGraphTo + 1e-6;
        else
            m_dGraphTo = m_dGraphFrom + 1e-6;
    }
    const int n = static_cast<int>(m_points.size());
    if (n < 2)
        return;
    // The ends count as points, so n points have n - 1 gaps: 10 points from 0 to 900 lie 100
    // apart. A from greater than to gives a negative step and points that run downwards.
    const double step = (m_dGraphTo - m_dGraphFrom) / (n - 1);
    for (int i = 0; i < n; ++i)
    {
        const double x = m_dGraphFrom + i * step;
        GraphPoint& p = m_points[static_cast<std::size_t>(i)];
        // Points that keep their x keep their values.
        if (x != p.m_dX)
        {
            p.Reset();
            p.m_dX = x;
            // The summary describes the engine after a run through the points, so one moved point
            // is enough to make it stale.
            m_graphSummary.reset();
        }
    }
}

void IndependentVariable::SetGraphFrom(double v)
{
    if (v != m_dGraphFrom)
    {
        // Every point is emptied, even one whose x Respace would leave in place, such as the one
        // at the other end.
        m_dGraphFrom = v;
        for (GraphPoint& p : m_points)
            p.Reset();
        Respace();
    }
}

void IndependentVariable::SetGraphTo(double v)
{
    if (v != m_dGraphTo)
    {
        m_dGraphTo = v;
        for (GraphPoint& p : m_points)
            p.Reset();
        Respace();
    }
}

void IndependentVariable::SetGraphPoints(int n)
{
    n = std::clamp(n, MIN_GRAPH_POINTS, MAX_GRAPH_POINTS);
    // The size is compared as well because a default-constructed entry says 10 points while its
    // vector is still empty.
    if (n == m_iGraphPoints && static_cast<int>(m_points.size()) == n)
        return;
    try
    {
        // The new points are built aside and swapped in, so a failed allocation leaves the old
        // points and their count as they were. Values are not carried over: each new point starts
        // at an infinite x and is placed by Respace.
        std::vector<GraphPoint> points(
            static_cast<std::size_t>(n),
            GraphPoint{NOT_COMPUTED,
                       std::vector<double>(Dependents().size(), NOT_COMPUTED),
                       std::nullopt,
                       {}});
        m_points.swap(points);
        m_iGraphPoints = n;
        m_graphSummary.reset();
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    Respace();
}

void IndependentVariable::StorePoint(int i, double x, const PointResult& result)
{
    if (i < 0 || i >= static_cast<int>(m_points.size()))
        return;
    GraphPoint& p = m_points[static_cast<std::size_t>(i)];
    // The point may have moved, or the spacing changed, while the result was being computed; a
    // value for another x must not be drawn here.
    if (!SameValue(p.m_dX, x))
        return;
    p.m_error = result.m_error;
    for (std::size_t k = 0; k < p.m_values.size(); ++k)
        p.m_values[k] =
            result.m_error || k >= result.m_values.size() ? NOT_COMPUTED : result.m_values[k];
    p.m_zoneValues = result.m_zoneValues;
    // An empty list means there is no second curve and stays empty; any other is brought to one
    // value per dependent, with NOT_COMPUTED in the places it lacks.
    p.m_zoneValues.resize(result.m_zoneValues.empty() ? 0 : p.m_values.size(), NOT_COMPUTED);
}

double IndependentVariable::GetGraphX(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_points.size()))
        return NOT_COMPUTED;
    return m_points[static_cast<std::size_t>(i)].m_dX;
}

const char* IndependentVariable::ComputeGraphPoint(Ballistics& b, int i)
{
    if (i < 0 || i >= static_cast<int>(m_points.size()))
        return nullptr;
    {
        GraphPoint& p = m_points[static_cast<std::size_t>(i)];
        if (p.m_error)
            return p.m_error->c_str();
        if (p.IsComputed())
            return nullptr;
    }
    {
        RecordKeeper keep(b);
        GraphPoint& p = m_points[static_cast<std::size_t>(i)];
        const char* szError = Set(b, p.m_dX);
        if (szError)
            p.m_error = szError;
        else
            p.m_error.reset();
        if (!szError)
        {
            // Value 0 is filled last, and it is the one IsComputed looks at. Values already
            // present are kept, and PointValue turns an infinity into NaN so that the point does
            // not look unfinished.
            for (int k = DependentCount() - 1; k >= 0; --k)
            {
                double& value = p.m_values[static_cast<std::size_t>(k)];
                if (value == NOT_COMPUTED)
                    value = PointValue(Dependent(k).Get(b));
            }
        }
    }
    const GraphPoint& p = m_points[static_cast<std::size_t>(i)];
    return p.m_error ? p.m_error->c_str() : nullptr;
}

// Like GetCellText, reads a missing value from b's present state and keeps it, so b must already
// stand at point i.
double IndependentVariable::GetGraphValue(Ballistics& b, int i, int k)
{
    if (i < 0 || i >= static_cast<int>(m_points.size()) || k < 0 || k >= DependentCount())
        return NOT_COMPUTED;
    GraphPoint& p = m_points[static_cast<std::size_t>(i)];
    if (p.m_error)
        return NOT_COMPUTED;
    double& value = p.m_values[static_cast<std::size_t>(k)];
    // A NaN passes this test too: it marks a value that was computed and is no number, and is not
    // read again.
    if (value != NOT_COMPUTED)
        return value;
    value = PointValue(Dependent(k).Get(b));
    return value;
}

// --- settings -------------------------------------------------------------------------------

void IndependentVariable::SetFixedRange(double v)
{
    // The table's and the graphs' runs both begin at the fixed range, so a new one makes the
    // results of both stale.
    if (v != m_dFixedRange)
    {
        m_dFixedRange = v;
        ClearResults();
    }
}

void IndependentVariable::SetTextUnits(UnitSystem units)
{
    if (units == m_textUnits)
        return;
    m_textUnits = units;
    // The graph points' values and the setters' messages are alike in every system.
    for (TableColumn& col : m_columns)
        std::fill(col.m_cells.begin(), col.m_cells.end(), std::nullopt);
    m_tableSummary.reset();
    m_graphSummary.reset();
}

namespace
{
bool IsWindage(int id)
{
    // Depends on the windage ids being consecutive in the catalogue enumeration, with
    // VAR_WINDAGE_IN first and VAR_WINDAGE_MILS last; an id inserted between them would count as
    // windage.
    return id >= VAR_WINDAGE_IN && id <= VAR_WINDAGE_MILS;
}

// The index of the last id that is, or ids.size() when none is.
template <class Is> std::size_t LastOf(std::span<const int> ids, Is is)
{
    // Answering ids.size() for none lets SetRows compare it with a loop index, which never reaches
    // it, so nothing is added for a kind of row the entry lacks.
    std::size_t at = ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (is(ids[i]))
            at = i;
    return at;
}

// The quantities that only a drag-table model computes, shown after the last windage.
constexpr int SPIN_QUANTITIES[] = {VAR_SPIN_DRIFT, VAR_CORIOLIS, VAR_STABILITY};
} // namespace

void IndependentVariable::SetRows(const Firearm& firearm, const Conditions& conditions,
                                  bool bDragTable)
{
    // Each row comes with its own correction: after the entry's last height row the
    // elevation's clicks and hold, after its last windage row the windage's, the lead on a
    // moving target and on a drag-table model the spin drift, the Coriolis deflection and the
    // stability factor. An entry without windage rows lists the drag-table quantities among its
    // constants instead, after its last windage constant or last of all.
    const SightUnit reticle = firearm.GetReticleUnit();
    const bool bMoa = reticle == SightUnit::Moa;
    const bool bHolds = bMoa || reticle == SightUnit::Mil;
    auto isHeight = [](int id) { return id >= VAR_HEIGHT_IN && id <= VAR_HEIGHT_MILS; };
    const std::size_t lastHeight = LastOf(m_dependents, isHeight);
    const std::size_t lastWindage = LastOf(m_dependents, IsWindage);
    std::vector<int> rows;
    // Three height rows followed by three windage rows, with both click values and an MOA reticle,
    // become ten: clicks and hold follow index 2 and again index 5. A moving target adds three
    // more at the end, and a drag table another three.
    for (std::size_t i = 0; i < m_dependents.size(); ++i)
    {
        rows.push_back(m_dependents[i]);
        if (i == lastHeight)
        {
            if (firearm.HasElevationClick())
                rows.push_back(VAR_ELEVATION_CLICKS);
            if (bHolds)
                rows.push_back(bMoa ? VAR_ELEVATION_HOLD_MOA : VAR_ELEVATION_HOLD_MILS);
        }
        if (i == lastWindage)
        {
            if (firearm.HasWindageClick())
                rows.push_back(VAR_WINDAGE_CLICKS);
            if (bHolds)
                rows.push_back(bMoa ? VAR_WINDAGE_HOLD_MOA : VAR_WINDAGE_HOLD_MILS);
            if (conditions.HasMovingTarget())
                rows.insert(rows.end(), {VAR_LEAD_IN, VAR_LEAD_MOA, VAR_LEAD_MILS});
            if (bDragTable)
                rows.insert(rows.end(), std::begin(SPIN_QUANTITIES), std::end(SPIN_QUANTITIES));
        }
    }
    std::vector<int> constants;
    if (bDragTable && lastWindage == m_dependents.size())
    {
        // If the last windage constant is at index 2, the three quantities go in from index 3;
        // without one they go at the end.
        const std::size_t at = LastOf(m_constants, IsWindage);
        constants.assign(m_constants.begin(), m_constants.end());
        const auto where = at == m_constants.size() ? constants.end()
                                                    : constants.begin() + static_cast<long>(at) + 1;
        constants.insert(where, std::begin(SPIN_QUANTITIES), std::end(SPIN_QUANTITIES));
    }
    // Rows are only ever added, so an equal size means the entry's own list is unchanged. The
    // constants vector is filled only when quantities are added, so being non-empty says the same.
    const bool bExtraRows = rows.size() != m_dependents.size();
    const bool bExtraConstants = !constants.empty();
    // Without extra rows the lists are not compared, because m_rowDependents is then kept empty
    // while rows holds a plain copy. Returning here keeps the cached results when nothing has
    // changed.
    if (bExtraRows == m_bExtraRows && (!bExtraRows || rows == m_rowDependents) &&
        bExtraConstants == m_bExtraConstants && constants == m_rowConstants)
        return;
    m_bExtraRows = bExtraRows;
    m_rowDependents = bExtraRows ? std::move(rows) : std::vector<int>();
    m_bExtraConstants = bExtraConstants;
    m_rowConstants = std::move(constants);
    // Taken after the flags and lists are set, since Dependents() chooses between them; earlier it
    // would give the old number of rows.
    const std::size_t n = Dependents().size();
    for (TableColumn& col : m_columns)
    {
        col.m_error.reset();
        // Old texts cannot be kept, as index k may now stand for another quantity. The columns'
        // values and the points' x do not depend on the rows and stay.
        col.m_cells.assign(n, std::nullopt);
    }
    for (GraphPoint& p : m_points)
    {
        p.Reset();
        p.m_values.assign(n, NOT_COMPUTED);
    }
    m_tableSummary.reset();
    m_graphSummary.reset();
}

// Empties the results but keeps the sizes, column values and point positions, so the same columns
// and points can be computed again.
void IndependentVariable::ClearResults()
{
    for (TableColumn& col : m_columns)
    {
        col.m_error.reset();
        std::fill(col.m_cells.begin(), col.m_cells.end(), std::nullopt);
    }
    for (GraphPoint& p : m_points)
        p.Reset();
    m_tableSummary.reset();
    m_graphSummary.reset();
}
