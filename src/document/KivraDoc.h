#pragma once
// The document: one shooting problem with everything needed to show it (DocumentState: the
// engine with the problem's three records, its own copies of the independent-variable
// entries with their settings and cached results, the current entry, the view mode, the
// target's settings and shots). The state is private; readers get const references. Every
// change goes through an operation here: a user's edit is applied by the table of settings
// (document/DocumentSettings.h), forgets the results it affects, marks the document modified
// where the change is one to save, becomes one undo step and tells the registered views with a
// hint. A result stored by a job is an operation too, but no undo step. The document never
// draws; the views redraw from it when told.

#include "document/DocumentChange.h"
#include "document/DocumentSettings.h"
#include "document/DocumentState.h"
#include "document/DocumentView.h"
#include "document/EntryResults.h"
#include "document/IndependentVariableList.h"
#include "document/TargetShooting.h"
#include "document/UndoHistory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRandGather;
class CKivraDoc;

// The version of the document file this program writes for a document with the zone model,
// and the one, also the newest it reads, for a document with a drag-table model.
inline constexpr int KIVRA_FILE_VERSION = 4;
inline constexpr int KIVRA_DRAG_FILE_VERSION = 5;
// Version 5 followed by the extension block (document/DocumentExtensions.h).
inline constexpr int KIVRA_EXTENDED_FILE_VERSION = 6;

class CKivraDoc
{
public:
    // Copies the list's prototypes into the document's own entries; the list's current
    // entry becomes the document's. The pool supplies fresh target seeds (may be null in
    // tests: "Reshoot" then keeps the seed). The list and the pool must outlive the document.
    explicit CKivraDoc(IndependentVariableList& list, CRandGather* pPool = nullptr);
    CKivraDoc(const CKivraDoc&) = delete;
    CKivraDoc& operator=(const CKivraDoc&) = delete;

    // The framework's new-document step: the default records at range 0.
    // The engine's defaults; with a zero range (metres), the default firearm zeroed there (the
    // window program's new documents), the sight angle solved for it.
    bool OnNewDocument(double dZeroRange = 0);

    // --- contents, read only ---------------------------------------------------------------
    // The references stay valid for the document's life; an undo, a redo or a file read
    // changes what they show.
    const DocumentState& State() const { return m_state; }
    const Ballistics& GetBallistics() const { return m_state.ballistics; }
    int EntryCount() const { return m_state.EntryCount(); }
    const IndependentVariable& Entry(int k) const { return m_state.Entry(k); }
    int GetCurrent() const { return m_state.iCurrent; }
    const IndependentVariable& GetCurrentEntry() const { return m_state.Current(); }
    ViewMode GetViewMode() const { return m_state.viewMode; }
    DragModel GetDragModel() const { return m_state.ballistics.GetDragModel(); }
    const TargetSettings& GetTarget() const { return m_state.target; }
    const TargetShots& GetShots() const { return m_state.shots; }
    // The value a setting holds now (of the current entry; iColumn for a column value).
    SettingValue Get(DocSetting setting, int iColumn = -1) const;

    int GetFileVersion() const { return m_iFileVersion; }
    void SetFileVersion(int iVersion) { m_iFileVersion = iVersion; }

    IndependentVariableList& GetList() { return m_list; }
    CRandGather* GetPool() const { return m_pPool; }

    // --- the user's operations ----------------------------------------------------------------
    // Each one changes one setting by its row of the table of settings, is one undo step
    // (unless a Step groups it with others), and tells every view but pSender. A value equal
    // to the one held, or of another type than the setting's, changes nothing and tells
    // nobody.
    DocChange Set(DocSetting setting, SettingValue value, int iColumn = -1,
                  DocumentView* pSender = nullptr);

    DocChange SetViewMode(ViewMode mode, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::ViewMode, mode, -1, pSender);
    }
    // The item data of the box's selection becomes the list's and the document's current
    // entry, which is returned.
    const IndependentVariable& SelectIndependent(const ComboList& combo,
                                                 DocumentView* pSender = nullptr);
    // Values outside the entries (a damaged file) are ignored.
    DocChange SetCurrent(int k, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::CurrentEntry, k, -1, pSender);
    }

    // The entry operations on the current entry.
    DocChange SetColumnValue(int c, double v, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::ColumnValue, v, c, pSender);
    }
    DocChange SetGraphFrom(double v, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::GraphFrom, v, -1, pSender);
    }
    DocChange SetGraphTo(double v, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::GraphTo, v, -1, pSender);
    }
    DocChange SetGraphPoints(int n, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::GraphPoints, n, -1, pSender);
    }
    // Yards; only for an entry that has a fixed range.
    DocChange SetFixedRange(double v, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::FixedRange, v, -1, pSender);
    }

    // The sight: the effective sight angle in radians, and the power (which enters no
    // computed value).
    DocChange SetSightElevation(double dRadians, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::SightElevation, dRadians, -1, pSender);
    }
    DocChange SetSightPower(double dPower, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::SightPower, dPower, -1, pSender);
    }

    // The target settings, in metres and radians.
    DocChange SetTargetRange(double m, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::TargetRange, m, -1, pSender);
    }
    DocChange SetWindageSetting(double dRadians, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::WindageSetting, dRadians, -1, pSender);
    }
    DocChange SetPerspective(int iPerspective, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::Perspective, iPerspective, -1, pSender);
    }
    DocChange SetHitRule(int iRule, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::HitRule, iRule, -1, pSender);
    }
    DocChange SetTracerStyle(int iStyle, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::TracerStyle, iStyle, -1, pSender);
    }
    DocChange SetTargetShape(int iShape, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::TargetShape, iShape, -1, pSender);
    }
    DocChange SetShotCount(int n, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::ShotCount, n, -1, pSender);
    }
    DocChange SetSeed(std::uint32_t seed, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::Seed, seed, -1, pSender);
    }
    // The trajectory model: forgets every computed column and point and simulates the shots
    // again with the same seed.
    DocChange SetDragModel(DragModel model, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::DragModel, model, -1, pSender);
    }

    // A click through the sight: the user's aim, in radians, moves to the given windage and
    // elevation, and the shots are simulated again with the same seed even where the aim
    // stays. One undo step ("Aim"); answers the windage's change, then the elevation's.
    std::array<DocChange, 2> MoveAim(double dWindage, double dElevation,
                                     DocumentView* pSender = nullptr);

    // "Reshoot": the shots again from a seed drawn from the pool (the same seed without one).
    DocChange Reshoot(DocumentView* pSender = nullptr);
    // "Fire": in manual mode one more of the shots is shown, up to all of them.
    DocChange FireShot(DocumentView* pSender = nullptr);

    // The records (a record dialog's OK, a Select dialog): each stores the record, forgets
    // every column, point and shot, marks the document modified and tells the views (with the
    // record's hint, or HINT_NONE when asked not to notify). Each is one undo step, named
    // after the record ("Cartridge") unless a Step names it.
    void SetCartridge(const Cartridge& cartridge, bool bNotify);
    void SetFirearm(const Firearm& firearm, bool bNotify);
    void SetConditions(const Conditions& conditions, bool bNotify);

    // Groups the operations made while it lives into one undo step of the given name ("Edit
    // Cartridge"); a step within a step belongs to the outer one. Nothing changed, no step.
    class Step
    {
    public:
        Step(CKivraDoc& doc, std::string name);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        CKivraDoc& m_doc;
    };

    // --- undo and redo ----------------------------------------------------------------------
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The step's name, "Range, column 3" or "Edit Cartridge"; "" without one.
    const std::string& UndoName() const { return m_history.UndoName(); }
    const std::string& RedoName() const { return m_history.RedoName(); }
    // Gives back the whole state from before (after) the step, with its results, in the
    // units shown now, and tells every view with HINT_ALL. False without a step.
    bool Undo(DocumentView* pSender = nullptr);
    bool Redo(DocumentView* pSender = nullptr);

    // --- results stored by the computations: no undo step, no modification, nobody told --
    // Each is kept only while the entry or target still has what it was computed for.
    void StoreColumn(int iEntry, int c, double x, const ColumnResult& result);
    void StoreTableSummary(int iEntry, EntrySummary summary);
    void StorePoint(int iEntry, int i, double x, const PointResult& result);
    void StoreGraphSummary(int iEntry, EntrySummary summary);
    // The shots job's answer, for the state of the given generation; false when the document
    // has changed since.
    bool StoreShots(const ShotsResult& result, std::uint64_t uGeneration);
    // Changes with every write but the results: a job started at one generation stores its
    // answer only while it lasts.
    std::uint64_t Generation() const { return m_uGeneration; }
    // The table bar's columns of the current entry exist (as its fields show them), with the
    // values that creating them gives. Not a modification.
    void CreateTableColumns();
    // Forgets every cached column, point and shot (they are computed again).
    void InvalidateResults();

    // --- the file -------------------------------------------------------------------------
    // A state read from a file replaces the document's: no undo step, not modified, every
    // view told.
    void ReplaceState(DocumentState state);

    // The system of units the views, the report and the computations show the document in:
    // every entry's text units (customary without entries). Never stored in the file.
    UnitSystem ShownUnits() const;
    void SetShownUnits(UnitSystem units);

    // --- modified flag and views -----------------------------------------------------
    // Modified while a step that modifies lies between the state and the one last saved.
    bool IsModified() const { return m_history.IsModified(); }
    // False: the document is saved as it stands. True: modified whatever is undone.
    void SetModifiedFlag(bool bModified = true);

    void AddView(DocumentView* pView);
    void RemoveView(DocumentView* pView);
    void UpdateAllViews(DocumentView* pSender, int iHint);

private:
    // Undo or Redo: the state of the other side of the step, the views told.
    bool StepHistory(bool (UndoHistory::*pStep)(DocumentState&), DocumentView* pSender);
    // A change by its setting's rule, short of telling the views; Tell then tells them.
    DocChange Apply(DocSetting setting, const SettingValue& value, int iColumn);
    void Tell(const DocChange& change, DocumentView* pSender);
    // Before the first change of a step: keeps the state it starts from.
    void BeginChange(const std::string& name, bool bModifies);
    void EndStep();
    void TellHistory();
    // The one way a record is stored: fnStore writes it into the engine.
    template <typename Store>
    void SetRecord(Store fnStore, const char* szStep, int iHint, bool bNotify);

    IndependentVariableList& m_list;
    CRandGather* m_pPool;
    DocumentState m_state;
    int m_iFileVersion = KIVRA_FILE_VERSION;
    std::uint64_t m_uGeneration = 0;
    UndoHistory m_history;
    // The step being made: its depth of nesting, its name, the state it began from (once
    // something changed) and whether one of its changes modifies.
    int m_iStepDepth = 0;
    std::string m_stepName;
    std::optional<DocumentState> m_stepStart;
    bool m_bStepModifies = false;
    std::vector<DocumentView*> m_views;
};
