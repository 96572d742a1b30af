#pragma once
// The one computation of the current entry's table and graphs. It works on copies of the
// document's engine and never changes the document: a plan copies what it needs, its chain
// runs the setters, and each
// column or point is computed from the engine state it would meet in a run from left to right
// (the table) or from the last point to the first (the graphs), so any of them can be computed
// alone, on any thread, and give the same bits as that run.
//
// The run: the engine is evaluated at the entry's fixed range (when it has one); then each
// column's or point's setter works on it and the records are put back (the range stays where
// the setter left it). The dependents are read right after their setter. The summary reads the
// constants where the run ends, with the fixed range evaluated once more.

#include "document/EntryResults.h"
#include "document/Variable.h"
#include "engine/Ballistics.h"

#include <span>
#include <string>
#include <vector>

class CKivraDoc;
class IndependentVariable;

class EntryPlan
{
public:
    // The shown columns of the document's current entry, from the left.
    static EntryPlan ForTable(const CKivraDoc& doc);
    // The graph points of the document's current entry, from the last to the first.
    static EntryPlan ForGraph(const CKivraDoc& doc);

    // Runs the setters of the steps in order (a sight-in setter costs a search, so this may take
    // milliseconds): the engine state each step begins from. Call once, before Cells, Values
    // and Summary; any thread may, as long as no other reads the plan meanwhile.
    void Chain();

    // Steps of the run; step j is column or point Index(j), at independent value X(j).
    int Count() const { return static_cast<int>(m_indices.size()); }
    int Index(int j) const { return m_indices[static_cast<std::size_t>(j)]; }
    double X(int j) const { return m_xs[static_cast<std::size_t>(j)]; }

    // The results of step j and the summary, each on its own engine copy: safe to call from
    // several threads at once.
    ColumnResult Cells(int j) const;
    PointResult Values(int j) const;
    EntrySummary Summary() const;

    // The same in two halves, for callers that estimate the hit probability apart and store it
    // in the engine before the results are read: the engine step j's results are read from (the
    // setter's message if it refused, and then Cells and Values give that message), and the
    // results read from such an engine. Cells(j) is CellsFrom of SetUp(j)'s engine, and so on.
    const char* SetUp(int j, Ballistics& b) const;
    ColumnResult CellsFrom(Ballistics& b) const;
    PointResult ValuesFrom(int j, Ballistics& b) const;
    const Ballistics& SummaryEngine() const { return m_end; }
    EntrySummary SummaryFrom(Ballistics& b) const;
    // Whether the steps' results (or the summary) read the hit probability.
    bool StepsReadHitProbability() const { return ReadsHitProbability(m_dependents); }
    bool SummaryReadsHitProbability() const { return ReadsHitProbability(m_constants); }

private:
    EntryPlan(const CKivraDoc& doc, std::vector<int> indices, std::vector<double> xs);
    // Catalogue quantity id read from b, in the plan's units.
    std::string FormatDependent(int id, Ballistics& b) const;
    static bool ReadsHitProbability(std::span<const int> ids);
    // The engine where each step of the run from base begins.
    std::vector<Ballistics> RunChain(Ballistics b, bool bKeepEnd);

    Ballistics m_base; // the document's engine
    Variable m_independent;
    std::span<const int> m_dependents;
    std::span<const int> m_constants;
    double m_dFixedRange = -1;
    UnitSystem m_units = UnitSystem::Customary; // of the texts
    bool m_bFixedRangeFailed = false;
    std::vector<int> m_indices;
    std::vector<double> m_xs;
    std::vector<Ballistics> m_starts; // the engine where each step begins (after Chain)
    // With a drag-table model, the same run on the zone model, for the graphs' second curve.
    std::vector<Ballistics> m_zoneStarts;
    bool m_bCompareZone = false;
    Ballistics m_end; // where the run ends, fixed range evaluated again
};

// Computes, one after the other, what the current entry's table or graphs miss and keeps it in
// the entry. Printing, Edit > Copy, the report and the benchmarks call these before they read.
void PrepareTable(CKivraDoc& doc);
void PrepareGraph(CKivraDoc& doc);

// Whether the current entry's table (or graphs) and summary are all computed.
bool TableComplete(const CKivraDoc& doc);
bool GraphComplete(const CKivraDoc& doc);
