/*
 * Computes the table cells and graph points of a document's current entry, working on copies of
 * its engine. A plan made by ForTable or ForGraph must first run Chain, which records the engine
 * state each step starts from. After that, Cells or Values can compute the steps in any order, as
 * each works on its own copy, and Summary reads the state kept at the chain's end. PrepareTable
 * and PrepareGraph go through this whole path and store in the document only what the entry still
 * lacks.
 */
#include "document/EntryComputation.h"

#include "document/KivraDoc.h"
#include "document/RecordKeeper.h"
#include "document/VariableUnits.h"
#include "tlmath/Units.h"

namespace
{
// Steps of a plan whose result the entry does not hold yet.
template <typename IsComputed> std::vector<int> MissingSteps(const EntryPlan& plan, IsComputed done)
{
    // The list holds positions in the plan, not column or point numbers; the two differ for a
    // graph, whose plan runs backwards.
    std::vector<int> steps;
    for (int j = 0; j < plan.Count(); ++j)
        if (!done(plan.Index(j)))
            steps.push_back(j);
    return steps;
}
} // namespace

// The entry's settings and the engine are taken over here, and the later steps read these members
// instead of the document. There must be a current entry.
EntryPlan::EntryPlan(const CKivraDoc& doc, std::vector<int> indices, std::vector<double> xs)
    : m_indices(std::move(indices)), m_xs(std::move(xs))
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    m_independent = entry;
    m_dependents = entry.Dependents();
    m_constants = entry.Constants();
    m_dFixedRange = entry.GetFixedRange();
    m_units = entry.TextUnits();
    m_base = doc.GetBallistics();
}

void EntryPlan::Chain()
{
    m_starts = RunChain(m_base, true);
    // An empty list is how ValuesFrom knows that there is no comparison, so leftovers of an
    // earlier run must go.
    m_zoneStarts.clear();
    if (m_bCompareZone)
    {
        Ballistics zone = m_base;
        zone.SetDragModel(DragModel::Zone);
        // The end is not kept for the zone run, as it would overwrite the end state and the
        // failure flag that Summary reports for the chosen model.
        m_zoneStarts = RunChain(zone, false);
    }
}

std::vector<Ballistics> EntryPlan::RunChain(Ballistics b, bool bKeepEnd)
{
    std::vector<Ballistics> starts;
    if (m_dFixedRange >= 0)
    {
        const bool bFailed = !b.CalcAtRange(Units::YardsToMetres(m_dFixedRange));
        if (bKeepEnd)
            m_bFixedRangeFailed = bFailed;
    }
    starts.reserve(m_xs.size());
    for (double x : m_xs)
    {
        // A start is the state before the step's own setter but after the earlier ones. For values
        // 100, 200 and 300, the third start has been through the setters of 100 and 200, with the
        // records put back after each.
        starts.push_back(b);
        // Only the setter moves what the next step meets: the getters fill caches that
        // putting the records back forgets.
        RecordKeeper keep(b);
        m_independent.Set(b, x);
    }
    if (bKeepEnd)
    {
        // The setters may have left the engine elsewhere, so the fixed range is computed again
        // before the state for the constants is kept.
        if (m_dFixedRange >= 0)
            b.CalcAtRange(Units::YardsToMetres(m_dFixedRange));
        m_end = b;
    }
    return starts;
}

EntryPlan EntryPlan::ForTable(const CKivraDoc& doc)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    std::vector<int> indices;
    std::vector<double> xs;
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
    {
        indices.push_back(c);
        xs.push_back(entry.ColumnValueAt(c));
    }
    return EntryPlan(doc, std::move(indices), std::move(xs));
}

EntryPlan EntryPlan::ForGraph(const CKivraDoc& doc)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    std::vector<int> indices;
    std::vector<double> xs;
    // Points run from last to first: with 5 points, step 0 is point 4 and step 4 is point 0. The
    // order matters because each start carries what the steps before it left.
    for (int i = entry.GetGraphPoints() - 1; i >= 0; --i)
    {
        indices.push_back(i);
        xs.push_back(entry.GetGraphX(i));
    }
    EntryPlan plan(doc, std::move(indices), std::move(xs));
    plan.m_bCompareZone = doc.GetDragModel() != DragModel::Zone;
    return plan;
}

// Overwrites b completely, and answers null on success or the setter's error text.
const char* EntryPlan::SetUp(int j, Ballistics& b) const
{
    b = m_starts[static_cast<std::size_t>(j)];
    return m_independent.Set(b, X(j));
}

ColumnResult EntryPlan::Cells(int j) const
{
    Ballistics b;
    if (const char* szError = SetUp(j, b))
    {
        // A failed step still yields a result, with units and error but no cells, so that it can
        // be stored like any other.
        ColumnResult result;
        result.m_units = m_units;
        result.m_error = szError;
        return result;
    }
    return CellsFrom(b);
}

ColumnResult EntryPlan::CellsFrom(Ballistics& b) const
{
    ColumnResult result;
    result.m_units = m_units;
    result.m_cells.resize(m_dependents.size());
    // From the last dependent to the first, all at the state the setter left.
    for (std::size_t k = m_dependents.size(); k-- > 0;)
        result.m_cells[k] = FormatDependent(m_dependents[k], b);
    return result;
}

std::string EntryPlan::FormatDependent(int id, Ballistics& b) const
{
    return FormatShown(static_cast<VariableId>(id), VariableTable[id].Get(b), m_units);
}

bool EntryPlan::ReadsHitProbability(std::span<const int> ids)
{
    for (int id : ids)
        if (id == VAR_HIT_PERCENT || id == VAR_GROUPS_PER_HIT)
            return true;
    return false;
}

PointResult EntryPlan::Values(int j) const
{
    Ballistics b;
    if (const char* szError = SetUp(j, b))
    {
        PointResult result;
        result.m_error = szError;
        return result;
    }
    return ValuesFrom(j, b);
}

PointResult EntryPlan::ValuesFrom(int j, Ballistics& b) const
{
    PointResult result;
    result.m_values.resize(m_dependents.size());
    for (std::size_t k = m_dependents.size(); k-- > 0;)
        result.m_values[k] = PointValue(VariableTable[m_dependents[k]].Get(b));
    if (m_zoneStarts.empty())
        return result;
    result.m_zoneValues.assign(m_dependents.size(), NOT_COMPUTED);
    Ballistics zone = m_zoneStarts[static_cast<std::size_t>(j)];
    // A failure in the zone model alone does not fail the point: the main values stand, and the
    // zone values all stay NOT_COMPUTED.
    if (m_independent.Set(zone, X(j)))
        return result;
    for (std::size_t k = m_dependents.size(); k-- > 0;)
        if (ComparesDragModels(m_dependents[k]))
            result.m_zoneValues[k] = PointValue(VariableTable[m_dependents[k]].Get(zone));
    return result;
}

EntrySummary EntryPlan::Summary() const
{
    // Formatting needs an engine it can change, so it gets a copy and m_end stays as Chain left
    // it.
    Ballistics b = m_end;
    return SummaryFrom(b);
}

EntrySummary EntryPlan::SummaryFrom(Ballistics& b) const
{
    EntrySummary summary;
    summary.m_bFixedRangeFailed = m_bFixedRangeFailed;
    summary.m_units = m_units;
    for (int id : m_constants)
        summary.m_constants.push_back(FormatDependent(id, b));
    return summary;
}

bool TableComplete(const CKivraDoc& doc)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    // The summary is stored apart from the columns, so the table is complete only with both.
    if (!entry.TableSummary())
        return false;
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
        if (!entry.Column(c).IsComputed())
            return false;
    return true;
}

bool GraphComplete(const CKivraDoc& doc)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    if (!entry.GraphSummary())
        return false;
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
        if (!entry.Point(i).IsComputed())
            return false;
    return true;
}

void PrepareTable(CKivraDoc& doc)
{
    // The count is tested first because TableComplete reads the current entry.
    if (doc.EntryCount() == 0 || TableComplete(doc))
        return;
    EntryPlan plan = EntryPlan::ForTable(doc);
    // The chain covers all columns even if a single one is missing, since that column's start
    // depends on the steps before it.
    plan.Chain();
    const int k = doc.GetCurrent();
    const IndependentVariable& entry = doc.GetCurrentEntry();
    // The missing steps are listed in full before the first store, so storing columns does not
    // disturb the loop.
    for (int j : MissingSteps(plan, [&](int c) { return entry.Column(c).IsComputed(); }))
        doc.StoreColumn(k, plan.Index(j), plan.X(j), plan.Cells(j));
    if (!entry.TableSummary())
        doc.StoreTableSummary(k, plan.Summary());
}

void PrepareGraph(CKivraDoc& doc)
{
    if (doc.EntryCount() == 0 || GraphComplete(doc))
        return;
    EntryPlan plan = EntryPlan::ForGraph(doc);
    plan.Chain();
    const int k = doc.GetCurrent();
    const IndependentVariable& entry = doc.GetCurrentEntry();
    // Index(j) turns the plan's backward position into the point's own number before the result is
    // stored.
    for (int j : MissingSteps(plan, [&](int i) { return entry.Point(i).IsComputed(); }))
        doc.StorePoint(k, plan.Index(j), plan.X(j), plan.Values(j));
    if (!entry.GraphSummary())
        doc.StoreGraphSummary(k, plan.Summary());
}
