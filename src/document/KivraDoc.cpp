#include "document/KivraDoc.h"

#include <algorithm>

CKivraDoc::CKivraDoc(IndependentVariableList& list, CRandGather* pPool)
    : m_list(list), m_pPool(pPool), m_iCurrent(list.GetCurrent())
{
    // Walking the list with Entry(k) moves its current index; it is put back afterwards.
    const int iListCurrent = m_list.GetCurrent();
    m_entries.resize(static_cast<std::size_t>(m_list.Count()));
    for (int k = m_list.Count() - 1; k >= 0; --k)
        m_entries[static_cast<std::size_t>(k)] = m_list.Entry(k);
    m_list.SetCurrent(iListCurrent);
    if (m_iCurrent < 0 || m_iCurrent >= EntryCount())
        m_iCurrent = 0;
}

bool CKivraDoc::OnNewDocument()
{
    m_ballistics.SetDefaults();
    return true;
}

void CKivraDoc::SetCurrent(int k)
{
    if (k >= 0 && k < EntryCount())
        m_iCurrent = k;
}

void CKivraDoc::SetViewMode(int iMode)
{
    if (iMode == VIEW_GRAPH || iMode == VIEW_TABLE || iMode == VIEW_TARGET)
        m_iViewMode = iMode;
}

IndependentVariable& CKivraDoc::SelectIndependent(const ComboList& combo)
{
    SetCurrent(m_list.SelectFromCombo(combo));
    return GetCurrentEntry();
}

void CKivraDoc::InvalidateResults()
{
    for (int k = EntryCount() - 1; k >= 0; --k)
        Entry(k).ClearResults();
    m_target.MarkDirty();
}

void CKivraDoc::SetCartridge(const Cartridge& cartridge, bool bNotify)
{
    m_ballistics.SetCartridge(cartridge);
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_CARTRIDGE : HINT_NONE);
}

void CKivraDoc::SetFirearm(const Firearm& firearm, bool bNotify)
{
    m_ballistics.SetFirearm(firearm);
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_FIREARM : HINT_NONE);
}

void CKivraDoc::SetConditions(const Conditions& conditions, bool bNotify)
{
    m_ballistics.SetConditions(conditions);
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_CONDITIONS : HINT_NONE);
}

void CKivraDoc::SetColumnValue(int c, double v)
{
    GetCurrentEntry().SetColumnValue(c, v);
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_NONE);
}

void CKivraDoc::SetGraphFrom(double v)
{
    GetCurrentEntry().SetGraphFrom(v);
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_NONE);
}

void CKivraDoc::SetGraphTo(double v)
{
    GetCurrentEntry().SetGraphTo(v);
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_NONE);
}

void CKivraDoc::SetGraphPoints(int n)
{
    GetCurrentEntry().SetGraphPoints(n);
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_NONE);
}

void CKivraDoc::AddView(DocumentView* pView)
{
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
