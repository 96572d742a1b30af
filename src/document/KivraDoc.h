#pragma once
// The document: one shooting problem with everything needed to show it. It owns the engine
// object with the problem's three records, its own copies of the 24 independent-variable
// entries with their settings and cached results, the current entry, the view mode and the
// target settings. Every change goes through an operation here, which forgets the results
// it affects, simulates the target's shots again where they depend on the change, marks the
// document modified where the change is one to save, and tells the registered views with a
// hint. Each operation answers what it changed. The document never draws; the views redraw
// from it when told.

#include "document/DocumentChange.h"
#include "document/DocumentView.h"
#include "document/IndependentVariable.h"
#include "document/IndependentVariableList.h"
#include "document/TargetSettings.h"
#include "document/ViewMode.h"
#include "engine/Ballistics.h"

#include <array>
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
    bool OnNewDocument();

    // --- contents -------------------------------------------------------------------------
    Ballistics& GetBallistics() { return m_ballistics; }
    const Ballistics& GetBallistics() const { return m_ballistics; }

    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    IndependentVariable& Entry(int k) { return m_entries[static_cast<std::size_t>(k)]; }
    const IndependentVariable& Entry(int k) const { return m_entries[static_cast<std::size_t>(k)]; }
    int GetCurrent() const { return m_iCurrent; }
    // Values outside 0..23 (a damaged file) are ignored.
    void SetCurrent(int k);
    IndependentVariable& GetCurrentEntry() { return Entry(m_iCurrent); }
    const IndependentVariable& GetCurrentEntry() const { return Entry(m_iCurrent); }

    ViewMode GetViewMode() const { return m_viewMode; }

    int GetFileVersion() const { return m_iFileVersion; }
    void SetFileVersion(int iVersion) { m_iFileVersion = iVersion; }

    TargetSettings& GetTarget() { return m_target; }
    const TargetSettings& GetTarget() const { return m_target; }

    IndependentVariableList& GetList() { return m_list; }
    CRandGather* GetPool() const { return m_pPool; }

    // --- operations -------------------------------------------------------------------
    // Each one changes one setting, does what the setting asks for (below), and tells every
    // view but pSender. A value equal to the one held changes nothing and tells nobody.
    //
    // Modifies the document: the entry settings, the sight, and the target settings but the
    // perspective, the shape and the aim. Not a modification: the view mode, the current
    // entry, the perspective, the shape, the aim, the seed and the shots shown. The aim tells
    // no view: the view it is moved in repaints itself.
    // Simulates the shots again with the same seed: the elevation, the target's range, the
    // windage setting, the aim and the hold (which also clears the aim). A shot count simulates
    // again when it differs. The elevation also forgets every computed column and point.
    DocChange Set(DocSetting setting, double dValue, int iColumn = -1,
                  DocumentView* pSender = nullptr);
    // The value a setting holds now (of the current entry; iColumn for a column value, whose
    // columns are created up to it as the entry's getter does).
    double Get(DocSetting setting, int iColumn = -1);

    DocChange SetViewMode(ViewMode mode, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::ViewMode, ViewModeCode(mode), -1, pSender);
    }
    // The item data of the box's selection becomes the list's and the document's current
    // entry, which is returned.
    IndependentVariable& SelectIndependent(const ComboList& combo, DocumentView* pSender = nullptr);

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
    // The trajectory model: forgets every computed column and point and simulates the shots
    // again with the same seed.
    DocChange SetDragModel(DragModel model, DocumentView* pSender = nullptr)
    {
        return Set(DocSetting::DragModel, static_cast<double>(model), -1, pSender);
    }
    DragModel GetDragModel() const { return m_ballistics.GetDragModel(); }

    // A click through the sight: the user's aim, in radians, moves to the given windage and
    // elevation, and the shots are simulated again with the same seed even where the aim
    // stays. Answers the windage's change, then the elevation's.
    std::array<DocChange, 2> MoveAim(double dWindage, double dElevation,
                                     DocumentView* pSender = nullptr);

    // "Reshoot": the shots again from a seed drawn from the pool (the same seed without one).
    DocChange Reshoot(DocumentView* pSender = nullptr);
    // "Fire": in manual mode one more of the shots is shown, up to all of them.
    DocChange FireShot(DocumentView* pSender = nullptr);

    // Forgets every cached column and point (last entry first) and marks the shots dirty.
    void InvalidateResults();

    // The system of units the views, the report and the computations show the document in:
    // every entry's text units (customary without entries). Never stored in the file.
    UnitSystem ShownUnits() const;
    void SetShownUnits(UnitSystem units);

    void SetCartridge(const Cartridge& cartridge, bool bNotify);
    void SetFirearm(const Firearm& firearm, bool bNotify);
    // Gives every entry the rows of the firearm's clicks and reticle and of the drag-table
    // model's spin and earth's turn (see IndependentVariable::SetRows); every change that
    // forgets the results, a new document and the file's load call it.
    void FollowRows();
    void SetConditions(const Conditions& conditions, bool bNotify);

    // TargetSettings::NewSeed with the application's pool.
    void NewSeed(bool bFromPool) { m_target.NewSeed(bFromPool, m_pPool); }

    // --- modified flag and views -----------------------------------------------------
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    void AddView(DocumentView* pView);
    void RemoveView(DocumentView* pView);
    void UpdateAllViews(DocumentView* pSender, int iHint);

private:
    IndependentVariableList& m_list;
    CRandGather* m_pPool;
    Ballistics m_ballistics;
    int m_iCurrent = 0;
    // The raw store of a setting, with what the setting itself asks for.
    void Store(DocSetting setting, double dValue, int iColumn);
    // A change by its setting's rule, short of telling the views; Tell then tells them.
    DocChange Apply(DocSetting setting, double dValue, int iColumn);
    void Tell(const DocChange& change, DocumentView* pSender);

    ViewMode m_viewMode = ViewMode::Table;
    std::vector<IndependentVariable> m_entries;
    int m_iFileVersion = KIVRA_FILE_VERSION;
    TargetSettings m_target;
    bool m_bModified = false;
    std::vector<DocumentView*> m_views;
};
