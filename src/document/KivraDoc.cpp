/*
 * Carries out the changes to a document's state, keeps them as undo steps and tells the registered
 * views. An edit runs through Set: a Step opens, Apply checks the value, BeginChange copies the
 * state before the first write, the setting's row writes it and its rule discards dependent
 * results. When the outermost Step closes, EndStep hands that copy to the undo history, and only
 * then are the views told. The aim, seed and record operations follow the same path with extra
 * work inside their Step. Edits also raise m_uGeneration, by which StoreShots recognises an answer
 * computed for an older state.
 */
#include "document/KivraDoc.h"

#include "tlmath/RandGather.h"

#include <algorithm>
#include <utility>

CKivraDoc::CKivraDoc(IndependentVariableList& list, CRandGather* pPool)
    : m_list(list), m_pPool(pPool)
{
    m_state.iCurrent = list.GetCurrent();
    // Walking the list with Entry(k) moves its current index; it is put back afterwards.
    const int iListCurrent = m_list.GetCurrent();
    m_state.entries.resize(static_cast<std::size_t>(m_list.Count()));
    // Runs from the last entry to the first, so without the restore below the list would be left
    // at index 0.
    for (int k = m_list.Count() - 1; k >= 0; --k)
        m_state.entries[static_cast<std::size_t>(k)] = m_list.Entry(k);
    m_list.SetCurrent(iListCurrent);
    // An empty list also ends up with index 0, so entry settings still have to check EntryCount()
    // before using the current entry.
    if (m_state.iCurrent < 0 || m_state.iCurrent >= EntryCount())
        m_state.iCurrent = 0;
}

bool CKivraDoc::OnNewDocument(double dZeroRange)
{
    m_state.ballistics.SetDefaults();
    // Zero, a negative range and NaN all fail this test and keep the engine's default firearm.
    // Otherwise a copy of the firearm is altered and handed back through SetFirearm before the
    // sight angle is solved, since the solution needs the new zero range.
    if (dZeroRange > 0)
    {
        Firearm firearm = m_state.ballistics.GetFirearm();
        firearm.SetZeroRange(dZeroRange);
        m_state.ballistics.SetFirearm(firearm);
        m_state.ballistics.ApplyZeroRange();
    }
    m_state.FollowRows();
    ++m_uGeneration;
    return true;
}

SettingValue CKivraDoc::Get(DocSetting setting, int iColumn) const
{
    const SettingRow& row = SettingRowOf(setting);
    // Without entries there is nothing to read, so a zero of the setting's own type is answered:
    // an int for the graph points, a double for the other entry settings.
    if (row.bEntry && EntryCount() == 0)
        return row.setting == DocSetting::GraphPoints ? SettingValue(0) : SettingValue(0.0);
    return row.get(m_state, iColumn);
}

// --- steps ------------------------------------------------------------------------------

CKivraDoc::Step::Step(CKivraDoc& doc, std::string name) : m_doc(doc)
{
    // Only the outermost step sets the name and clears the snapshot. SetCartridge called inside a
    // Step named "Edit Cartridge" raises the depth from 1 to 2 and leaves that name in place.
    if (m_doc.m_iStepDepth++ == 0)
    {
        m_doc.m_stepName = std::move(name);
        m_doc.m_stepStart.reset();
        m_doc.m_bStepModifies = false;
    }
}

CKivraDoc::Step::~Step()
{
    m_doc.EndStep();
}

void CKivraDoc::BeginChange(const std::string& name, bool bModifies)
{
    // Raised even outside a step, where no undo copy is taken.
    ++m_uGeneration;
    if (m_iStepDepth == 0)
        return;
    // Must run before the state is written, because the copy is what an undo gives back. Later
    // changes in the same step keep the first copy, and an unnamed step takes the name of its
    // first change.
    if (!m_stepStart)
    {
        m_stepStart = m_state;
        if (m_stepName.empty())
            m_stepName = name;
    }
    m_bStepModifies = m_bStepModifies || bModifies;
}

void CKivraDoc::EndStep()
{
    // An inner step only lowers the depth, and an outermost step in which BeginChange never ran
    // leaves no snapshot and so adds nothing to the history.
    if (--m_iStepDepth > 0 || !m_stepStart)
        return;
    m_history.Push(std::move(m_stepName), std::move(*m_stepStart), m_bStepModifies);
    // Moving from an optional leaves it holding a value, so it has to be emptied explicitly.
    m_stepStart.reset();
    m_stepName.clear();
    TellHistory();
}

void CKivraDoc::TellHistory()
{
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views)
        pView->OnHistoryChange(*this);
}

// --- settings ---------------------------------------------------------------------------

DocChange CKivraDoc::Apply(DocSetting setting, const SettingValue& value, int iColumn)
{
    const SettingRow& row = SettingRowOf(setting);
    DocChange change;
    change.setting = setting;
    change.iEntry = m_state.iCurrent;
    change.iColumn = iColumn;
    change.now = value;
    if (row.bEntry && EntryCount() == 0)
        return change;
    // A column value's columns exist up to it once it is set, changed or not, as the table
    // bar's fields show them.
    if (setting == DocSetting::ColumnValue)
        m_state.Current().GetColumnValue(iColumn);
    // Read before the write, and after the columns exist, so that old holds the value the table
    // bar shows.
    change.old = row.get(m_state, iColumn);
    // A value of another type is refused; a plain == takes a NaN as a change, as the entry's
    // setters do.
    if (value.index() != change.old.index() || change.old == value)
        return change;
    change.bChanged = true;
    const SettingRule& rule = row.rule;
    // Both the step's name and the snapshot come from the state as it is before row.set changes
    // it.
    BeginChange(StepName(m_state, setting, iColumn), rule.bModifies);
    row.set(m_state, value, iColumn);
    if (rule.bForgets)
        m_state.ForgetResults();
    if (rule.bReshoots)
        MarkShotsDirty(m_state.target, m_state.shots);
    if (rule.bRecounts)
        MarkHitsStale(m_state.shots);
    return change;
}

void CKivraDoc::Tell(const DocChange& change, DocumentView* pSender)
{
    if (change.bChanged)
        UpdateAllViews(pSender, SettingRowOf(change.setting).rule.hint);
}

DocChange CKivraDoc::Set(DocSetting setting, SettingValue value, int iColumn, DocumentView* pSender)
{
    DocChange change;
    {
        // The inner block closes the step before Tell runs, so unless an outer Step is open, views
        // that are told already find the edit in the undo history. The empty name lets BeginChange
        // supply the setting's own.
        const Step step(*this, {});
        change = Apply(setting, value, iColumn);
    }
    Tell(change, pSender);
    return change;
}

std::array<DocChange, 2> CKivraDoc::MoveAim(double dWindage, double dElevation,
                                            DocumentView* pSender)
{
    std::array<DocChange, 2> changes;
    {
        const Step step(*this, SettingRowOf(DocSetting::AimWindage).szCaption);
        // A braced list is evaluated from left to right, so the windage is applied before the
        // elevation.
        changes = {Apply(DocSetting::AimWindage, dWindage, -1),
                   Apply(DocSetting::AimElevation, dElevation, -1)};
        // An aim that stays where it was still fires the shots anew.
        MarkShotsDirty(m_state.target, m_state.shots);
        // If neither value changed, BeginChange did not run. This raise still makes StoreShots
        // refuse an answer from a job begun before the click, though no undo step results.
        ++m_uGeneration;
    }
    UpdateAllViews(pSender, HINT_TARGET);
    return changes;
}

const IndependentVariable& CKivraDoc::SelectIndependent(const ComboList& combo,
                                                        DocumentView* pSender)
{
    // The list's own current index is not part of DocumentState, so undoing this step moves back
    // the document's entry but not the list's.
    Set(DocSetting::CurrentEntry, m_list.SelectFromCombo(combo), -1, pSender);
    return GetCurrentEntry();
}

DocChange CKivraDoc::Reshoot(DocumentView* pSender)
{
    // The pool overwrites the seed's bytes (little-endian) as far as it can deliver; a pool
    // that runs short leaves the rest of the old seed.
    const std::uint32_t uOld = m_state.target.m_ulSeed;
    std::uint32_t uSeed = uOld;
    if (m_pPool)
    {
        // With the old seed 0x11223344 the bytes start as 44 33 22 11. If the pool delivers just
        // AA BB, the new seed is 0x1122BBAA.
        unsigned char bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<unsigned char>(uOld >> (8 * i));
        m_pPool->Read(bytes, 4);
        // Each byte is widened to 32 unsigned bits before shifting; as a plain int, a top byte of
        // 0x80 or more would not fit after a shift by 24.
        uSeed = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 |
                static_cast<std::uint32_t>(bytes[3]) << 24;
    }
    DocChange change;
    {
        const Step step(*this, SettingRowOf(DocSetting::Seed).szCaption);
        change = Apply(DocSetting::Seed, uSeed, -1);
        if (!change.bChanged)
        {
            // The same seed again still simulates the shots again and shows them anew.
            BeginChange({}, false);
            MarkShotsDirty(m_state.target, m_state.shots);
            change.bChanged = true;
        }
    }
    UpdateAllViews(pSender, HINT_TARGET);
    return change;
}

DocChange CKivraDoc::FireShot(DocumentView* pSender)
{
    const TargetSettings& t = m_state.target;
    const int iShown = m_state.shots.m_iShotsShown;
    // With 10 shots and 9 shown, one call shows the tenth; the next returns old and now both 10
    // and makes no step.
    if (!t.m_bManual || iShown >= t.m_iShotCount)
    {
        DocChange none;
        none.setting = DocSetting::ShotsShown;
        none.old = none.now = iShown;
        return none;
    }
    return Set(DocSetting::ShotsShown, iShown + 1, -1, pSender);
}

// --- records ----------------------------------------------------------------------------

template <typename Store>
void CKivraDoc::SetRecord(Store fnStore, const char* szStep, int iHint, bool bNotify)
{
    {
        const Step step(*this, szStep);
        // Runs without comparing records, so storing an equal one still makes a step that
        // modifies.
        BeginChange(szStep, true);
        fnStore(m_state.ballistics);
        // The sight angle in use with a zero range is solved for the new record.
        m_state.ballistics.ApplyZeroRange();
        m_state.ForgetResults();
    }
    // No sender is named, so every registered view is called, even when the hint is HINT_NONE.
    UpdateAllViews(nullptr, bNotify ? iHint : HINT_NONE);
}

void CKivraDoc::SetCartridge(const Cartridge& cartridge, bool bNotify)
{
    SetRecord([&](Ballistics& b) { b.SetCartridge(cartridge); }, "Cartridge", HINT_CARTRIDGE,
              bNotify);
}

void CKivraDoc::SetFirearm(const Firearm& firearm, bool bNotify)
{
    SetRecord([&](Ballistics& b) { b.SetFirearm(firearm); }, "Firearm", HINT_FIREARM, bNotify);
}

void CKivraDoc::SetConditions(const Conditions& conditions, bool bNotify)
{
    SetRecord([&](Ballistics& b) { b.SetConditions(conditions); }, "Conditions", HINT_CONDITIONS,
              bNotify);
}

// --- undo and redo ----------------------------------------------------------------------

bool CKivraDoc::Undo(DocumentView* pSender)
{
    return StepHistory(&UndoHistory::Undo, pSender);
}

bool CKivraDoc::Redo(DocumentView* pSender)
{
    return StepHistory(&UndoHistory::Redo, pSender);
}

bool CKivraDoc::StepHistory(bool (UndoHistory::*pStep)(DocumentState&), DocumentView* pSender)
{
    // The shown units are the window's, not the step's.
    const UnitSystem units = ShownUnits();
    // Refused while a step is open, since its snapshot belongs to the state being edited. The
    // units are read beforehand because pStep replaces the entries that hold them.
    if (m_iStepDepth > 0 || !(m_history.*pStep)(m_state))
        return false;
    ++m_uGeneration;
    SetShownUnits(units);
    TellHistory();
    UpdateAllViews(pSender, HINT_ALL);
    return true;
}

// --- results ----------------------------------------------------------------------------

void CKivraDoc::StoreColumn(int iEntry, int c, double x, const ColumnResult& result)
{
    // An index outside the entries is dropped silently. Storing leaves m_uGeneration alone, so one
    // result does not make a running shots job's answer stale.
    if (iEntry >= 0 && iEntry < EntryCount())
        m_state.Entry(iEntry).StoreColumn(c, x, result);
}

void CKivraDoc::StoreTableSummary(int iEntry, EntrySummary summary)
{
    if (iEntry >= 0 && iEntry < EntryCount())
        m_state.Entry(iEntry).StoreTableSummary(std::move(summary));
}

void CKivraDoc::StorePoint(int iEntry, int i, double x, const PointResult& result)
{
    if (iEntry >= 0 && iEntry < EntryCount())
        m_state.Entry(iEntry).StorePoint(i, x, result);
}

void CKivraDoc::StoreGraphSummary(int iEntry, EntrySummary summary)
{
    if (iEntry >= 0 && iEntry < EntryCount())
        m_state.Entry(iEntry).StoreGraphSummary(std::move(summary));
}

bool CKivraDoc::StoreShots(const ShotsResult& result, std::uint64_t uGeneration)
{
    // A job started at generation 7 is refused once an edit has made it 8.
    if (uGeneration != m_uGeneration)
        return false;
    m_state.shots = result.shots;
    // The aim that comes with the shots is written directly, bypassing Apply, so it makes no undo
    // step.
    m_state.target.m_dAimWindage = result.dAimWindage;
    m_state.target.m_dAimElevation = result.dAimElevation;
    return true;
}

void CKivraDoc::CreateTableColumns()
{
    // Called for its side effect: asking for the last column creates those up to it.
    if (EntryCount() > 0)
        m_state.Current().GetColumnValue(TABLE_FIELDS - 1);
}

void CKivraDoc::InvalidateResults()
{
    m_state.ForgetResults();
    ++m_uGeneration;
}

// --- the file ---------------------------------------------------------------------------

void CKivraDoc::ReplaceState(DocumentState state)
{
    const UnitSystem units = ShownUnits();
    m_state.TakeFrom(std::move(state));
    // The index comes with the incoming state and may not fit its entries.
    if (m_state.iCurrent < 0 || m_state.iCurrent >= EntryCount())
        m_state.iCurrent = 0;
    ++m_uGeneration;
    SetShownUnits(units);
    // The old steps hold states of the replaced document, so none may be undone into the new one.
    m_history.Clear();
    TellHistory();
}

UnitSystem CKivraDoc::ShownUnits() const
{
    // The current entry can speak for all, because SetShownUnits gives every entry the same units.
    return EntryCount() > 0 ? GetCurrentEntry().TextUnits() : UnitSystem::Customary;
}

void CKivraDoc::SetShownUnits(UnitSystem units)
{
    for (IndependentVariable& entry : m_state.entries)
        entry.SetTextUnits(units);
}

void CKivraDoc::SetModifiedFlag(bool bModified)
{
    if (bModified)
        m_history.MarkModified();
    else
        m_history.MarkSaved();
    // The modified flag lives in the history, so its change is announced as a history change.
    TellHistory();
}

void CKivraDoc::AddView(DocumentView* pView)
{
    // Null is ignored, and a view registered twice is kept once, so it is told once per update.
    if (pView && std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
        m_views.push_back(pView);
}

void CKivraDoc::RemoveView(DocumentView* pView)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

void CKivraDoc::UpdateAllViews(DocumentView* pSender, int iHint)
{
    // A view may unregister itself while it is told; walk a copy.
    const std::vector<DocumentView*> views = m_views;
    for (DocumentView* pView : views)
    {
        if (pView != pSender)
            pView->OnDocumentUpdate(*this, pSender, iHint);
    }
}
