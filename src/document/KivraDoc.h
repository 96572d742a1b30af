#pragma once
// The document: one shooting problem with everything needed to show it. It owns the engine
// object with the problem's three records, its own copies of the 24 independent-variable
// entries with their settings and cached results, the current entry, the view mode and the
// target settings. Every change goes through an operation here, which forgets the results
// it affects, marks the document modified and tells the registered views with a hint.
// The document never draws; the views redraw from it when told.

#include "document/IndependentVariable.h"
#include "document/IndependentVariableList.h"
#include "document/TargetSettings.h"
#include "engine/Ballistics.h"

#include <vector>

class CRandGather;
class CKivraDoc;

enum ViewMode : int
{
    VIEW_GRAPH = 0,
    VIEW_TABLE = 1,
    VIEW_TARGET = 2
};

// What changed, for the views' update. A record setter called without notification, and
// every other change, sends HINT_NONE.
enum DocumentHint : int
{
    HINT_NONE = 0,
    HINT_FIREARM = 1,
    HINT_CARTRIDGE = 2,
    HINT_CONDITIONS = 3
};

// Anything that shows a document: the Qt views implement it.
class DocumentView
{
public:
    virtual ~DocumentView() = default;
    // The document changed; pSender is the view that caused it, or nullptr.
    virtual void OnDocumentUpdate(CKivraDoc& doc, DocumentView* pSender, int iHint) = 0;
};

inline constexpr int KIVRA_FILE_VERSION = 4;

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

    int GetViewMode() const { return m_iViewMode; }
    // Codes other than graph, table and target are ignored.
    void SetViewMode(int iMode);

    int GetFileVersion() const { return m_iFileVersion; }
    void SetFileVersion(int iVersion) { m_iFileVersion = iVersion; }

    TargetSettings& GetTarget() { return m_target; }
    const TargetSettings& GetTarget() const { return m_target; }

    IndependentVariableList& GetList() { return m_list; }
    CRandGather* GetPool() const { return m_pPool; }

    // --- operations -------------------------------------------------------------------
    // The item data of the box's selection becomes the list's and the document's current
    // entry, which is returned. Not a modification.
    IndependentVariable& SelectIndependent(const ComboList& combo);

    // Forgets every cached column and point (last entry first) and marks the shots dirty.
    void InvalidateResults();

    void SetCartridge(const Cartridge& cartridge, bool bNotify);
    void SetFirearm(const Firearm& firearm, bool bNotify);
    void SetConditions(const Conditions& conditions, bool bNotify);

    // The entry operations on the current entry; each marks modified and notifies (hint 0).
    void SetColumnValue(int c, double v);
    void SetGraphFrom(double v);
    void SetGraphTo(double v);
    void SetGraphPoints(int n);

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
    int m_iViewMode = VIEW_TABLE;
    std::vector<IndependentVariable> m_entries;
    int m_iFileVersion = KIVRA_FILE_VERSION;
    TargetSettings m_target;
    bool m_bModified = false;
    std::vector<DocumentView*> m_views;
};
