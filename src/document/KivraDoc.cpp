#include "document/KivraDoc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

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
    FollowRows();
    return true;
}

void CKivraDoc::SetCurrent(int k)
{
    if (k >= 0 && k < EntryCount())
        m_iCurrent = k;
}

namespace
{
// What a change of each setting asks for besides its store.
struct SettingRule
{
    bool bModifies;
    bool bReseeds; // the shots again with the same seed
    int iHint;
    bool bTells = true; // false: the view that makes the change repaints itself alone
};

SettingRule RuleOf(DocSetting setting)
{
    switch (setting)
    {
    case DocSetting::ViewMode:
        return {false, false, HINT_VIEW_MODE};
    case DocSetting::CurrentEntry:
        return {false, false, HINT_NONE};
    case DocSetting::ColumnValue:
    case DocSetting::GraphFrom:
    case DocSetting::GraphTo:
    case DocSetting::GraphPoints:
    case DocSetting::FixedRange:
        return {true, false, HINT_NONE};
    case DocSetting::SightElevation:
        return {true, true, HINT_FIREARM};
    case DocSetting::SightPower:
        return {true, false, HINT_FIREARM};
    case DocSetting::DragModel:
        return {true, true, HINT_CARTRIDGE};
    case DocSetting::TargetRange:
    case DocSetting::WindageSetting:
    case DocSetting::AutoHold:
        return {true, true, HINT_TARGET};
    case DocSetting::AimWindage:
    case DocSetting::AimElevation:
        return {false, true, HINT_TARGET, false};
    case DocSetting::ShotsShown:
    case DocSetting::Seed:
    case DocSetting::TargetShape:
    case DocSetting::Perspective:
        return {false, false, HINT_TARGET};
    case DocSetting::TargetHeight:
    case DocSetting::TargetWidth:
    case DocSetting::ShotCount:
    case DocSetting::Manual:
    case DocSetting::TracerEnabled:
    case DocSetting::StopAtTarget:
    case DocSetting::AutoIncrement:
    case DocSetting::TracerIncrement:
    case DocSetting::TracerStart:
    case DocSetting::TracerStop:
    case DocSetting::HitRule:
    case DocSetting::TracerStyle:
        break;
    }
    return {true, false, HINT_TARGET};
}
bool IsEntrySetting(DocSetting setting)
{
    switch (setting)
    {
    case DocSetting::ColumnValue:
    case DocSetting::GraphFrom:
    case DocSetting::GraphTo:
    case DocSetting::GraphPoints:
    case DocSetting::FixedRange:
        return true;
    default:
        return false;
    }
}

// A count or code held in a double, brought into the range of int first (NaN counts as 0):
// a change record or an undo step may carry any number.
int ToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}
} // namespace

double CKivraDoc::Get(DocSetting setting, int iColumn)
{
    const TargetSettings& t = m_target;
    const Firearm& firearm = m_ballistics.GetFirearm();
    if (IsEntrySetting(setting) && EntryCount() == 0)
        return 0;
    switch (setting)
    {
    case DocSetting::ViewMode:
        return ViewModeCode(m_viewMode);
    case DocSetting::CurrentEntry:
        return m_iCurrent;
    case DocSetting::ColumnValue:
        return GetCurrentEntry().GetColumnValue(iColumn);
    case DocSetting::GraphFrom:
        return GetCurrentEntry().GetGraphFrom();
    case DocSetting::GraphTo:
        return GetCurrentEntry().GetGraphTo();
    case DocSetting::GraphPoints:
        return GetCurrentEntry().GetGraphPoints();
    case DocSetting::FixedRange:
        return GetCurrentEntry().GetFixedRange();
    case DocSetting::SightElevation:
        return firearm.GetSightAngle() - firearm.GetSightAngleOffset();
    case DocSetting::DragModel:
        return static_cast<double>(m_ballistics.GetDragModel());
    case DocSetting::SightPower:
        return firearm.GetPower();
    case DocSetting::TargetRange:
        return t.m_dTargetRange;
    case DocSetting::WindageSetting:
        return t.m_dWindageSetting;
    case DocSetting::AimWindage:
        return t.m_dAimWindage;
    case DocSetting::AimElevation:
        return t.m_dAimElevation;
    case DocSetting::TargetHeight:
        return t.m_dTargetHeight;
    case DocSetting::TargetWidth:
        return t.m_dTargetWidth;
    case DocSetting::AutoHold:
        return t.m_bAutoHold;
    case DocSetting::ShotCount:
        return t.m_iShotCount;
    case DocSetting::Manual:
        return t.m_bManual;
    case DocSetting::ShotsShown:
        return t.m_iShotsShown;
    case DocSetting::Seed:
        return t.m_ulSeed;
    case DocSetting::TracerEnabled:
        return t.m_bTracerEnabled;
    case DocSetting::StopAtTarget:
        return t.m_bStopAtTarget;
    case DocSetting::AutoIncrement:
        return t.m_bAutoIncrement;
    case DocSetting::TracerIncrement:
        return t.m_dTracerIncrement;
    case DocSetting::TracerStart:
        return t.m_dTracerStart;
    case DocSetting::TracerStop:
        return t.m_dTracerStop;
    case DocSetting::TargetShape:
        return t.m_iShape;
    case DocSetting::HitRule:
        return t.m_iHitRule;
    case DocSetting::Perspective:
        return t.m_iPerspective;
    case DocSetting::TracerStyle:
        return t.m_iTracerStyle;
    }
    return 0;
}

void CKivraDoc::Store(DocSetting setting, double v, int iColumn)
{
    TargetSettings& t = m_target;
    if (IsEntrySetting(setting) && EntryCount() == 0)
        return;
    const int n = ToInt(v);
    const bool b = v != 0;
    switch (setting)
    {
    case DocSetting::ViewMode:
        if (const std::optional<ViewMode> mode = ViewModeFromCode(n))
            m_viewMode = *mode;
        break;
    case DocSetting::CurrentEntry:
        SetCurrent(n);
        break;
    case DocSetting::ColumnValue:
        GetCurrentEntry().SetColumnValue(iColumn, v);
        break;
    case DocSetting::GraphFrom:
        GetCurrentEntry().SetGraphFrom(v);
        break;
    case DocSetting::GraphTo:
        GetCurrentEntry().SetGraphTo(v);
        break;
    case DocSetting::GraphPoints:
        GetCurrentEntry().SetGraphPoints(n);
        break;
    case DocSetting::FixedRange:
        GetCurrentEntry().SetFixedRange(v);
        break;
    case DocSetting::SightElevation:
    {
        // Every number that depends on the sight is computed again: the sighting caches
        // (which the firearm's store resets) and the entries' columns and graph points.
        Firearm firearm = m_ballistics.GetFirearm();
        firearm.SetEffectiveSightAngle(v);
        m_ballistics.SetFirearm(firearm);
        InvalidateResults();
        break;
    }
    case DocSetting::DragModel:
    {
        // A number that names no model (an undo step can carry any) changes nothing.
        DragModel model;
        if (v >= 0 && DragModelFromNumber(static_cast<std::uint32_t>(n), model) && n == v)
        {
            m_ballistics.SetDragModel(model);
            m_ballistics.ApplyZeroRange();
            InvalidateResults();
        }
        break;
    }
    case DocSetting::SightPower:
        // The power enters no computed value: the sighting caches and the tables stay.
        m_ballistics.SetSightPower(v);
        break;
    case DocSetting::TargetRange:
        t.m_dTargetRange = v;
        break;
    case DocSetting::WindageSetting:
        t.m_dWindageSetting = v;
        break;
    case DocSetting::AimWindage:
        t.m_dAimWindage = v;
        break;
    case DocSetting::AimElevation:
        t.m_dAimElevation = v;
        break;
    case DocSetting::TargetHeight:
        t.m_dTargetHeight = v;
        break;
    case DocSetting::TargetWidth:
        t.m_dTargetWidth = v;
        break;
    case DocSetting::AutoHold:
        t.m_dAimWindage = 0;
        t.m_dAimElevation = 0;
        t.m_bAutoHold = b;
        break;
    case DocSetting::ShotCount:
        t.SetShotCount(n);
        break;
    case DocSetting::Manual:
        t.m_bManual = b;
        t.m_iShotsShown = b ? 0 : t.m_iShotCount;
        break;
    case DocSetting::ShotsShown:
        t.m_iShotsShown = std::clamp(n, 0, t.m_iShotCount);
        break;
    case DocSetting::Seed:
        t.m_ulSeed = v >= 0 && v <= 4294967295.0 ? static_cast<std::uint32_t>(v) : 0;
        t.NewSeed(false);
        break;
    case DocSetting::TracerEnabled:
        t.m_bTracerEnabled = b;
        break;
    case DocSetting::StopAtTarget:
        t.m_bStopAtTarget = b;
        break;
    case DocSetting::AutoIncrement:
        t.m_bAutoIncrement = b;
        break;
    case DocSetting::TracerIncrement:
        t.m_dTracerIncrement = v;
        break;
    case DocSetting::TracerStart:
        t.m_dTracerStart = v;
        break;
    case DocSetting::TracerStop:
        t.m_dTracerStop = v;
        break;
    case DocSetting::TargetShape:
        t.m_iShape = n;
        break;
    case DocSetting::HitRule:
        t.m_iHitRule = n;
        break;
    case DocSetting::Perspective:
        t.m_iPerspective = n;
        break;
    case DocSetting::TracerStyle:
        t.m_iTracerStyle = n;
        break;
    }
}

DocChange CKivraDoc::Apply(DocSetting setting, double dValue, int iColumn)
{
    DocChange change;
    change.setting = setting;
    change.iEntry = m_iCurrent;
    change.iColumn = iColumn;
    change.dOld = Get(setting, iColumn);
    change.dNew = dValue;
    // A plain == : a NaN is always taken as a change, as the entry's setters take it.
    if (change.dOld == dValue)
        return change;
    change.bChanged = true;
    const SettingRule rule = RuleOf(setting);
    if (rule.bModifies)
        SetModifiedFlag();
    if (rule.bReseeds)
        NewSeed(false);
    Store(setting, dValue, iColumn);
    return change;
}

void CKivraDoc::Tell(const DocChange& change, DocumentView* pSender)
{
    const SettingRule rule = RuleOf(change.setting);
    if (change.bChanged && rule.bTells)
        UpdateAllViews(pSender, rule.iHint);
}

DocChange CKivraDoc::Set(DocSetting setting, double dValue, int iColumn, DocumentView* pSender)
{
    const DocChange change = Apply(setting, dValue, iColumn);
    Tell(change, pSender);
    return change;
}

std::array<DocChange, 2> CKivraDoc::MoveAim(double dWindage, double dElevation,
                                            DocumentView* pSender)
{
    const std::array<DocChange, 2> changes{Apply(DocSetting::AimWindage, dWindage, -1),
                                           Apply(DocSetting::AimElevation, dElevation, -1)};
    // An aim that stays where it was still fires the shots anew.
    NewSeed(false);
    Tell(changes[0].bChanged ? changes[0] : changes[1], pSender);
    return changes;
}

IndependentVariable& CKivraDoc::SelectIndependent(const ComboList& combo, DocumentView* pSender)
{
    Set(DocSetting::CurrentEntry, m_list.SelectFromCombo(combo), -1, pSender);
    return GetCurrentEntry();
}

DocChange CKivraDoc::Reshoot(DocumentView* pSender)
{
    DocChange change;
    change.setting = DocSetting::Seed;
    change.dOld = m_target.m_ulSeed;
    NewSeed(true);
    change.dNew = m_target.m_ulSeed;
    // The same seed again still simulates the shots again and shows them anew.
    change.bChanged = true;
    UpdateAllViews(pSender, HINT_TARGET);
    return change;
}

DocChange CKivraDoc::FireShot(DocumentView* pSender)
{
    const TargetSettings& t = m_target;
    if (!t.m_bManual || t.m_iShotsShown >= t.m_iShotCount)
    {
        DocChange none;
        none.setting = DocSetting::ShotsShown;
        none.dOld = none.dNew = t.m_iShotsShown;
        return none;
    }
    return Set(DocSetting::ShotsShown, t.m_iShotsShown + 1, -1, pSender);
}

void CKivraDoc::InvalidateResults()
{
    FollowRows();
    for (int k = EntryCount() - 1; k >= 0; --k)
        Entry(k).ClearResults();
    m_target.MarkDirty();
}

UnitSystem CKivraDoc::ShownUnits() const
{
    return EntryCount() > 0 ? GetCurrentEntry().TextUnits() : UnitSystem::Customary;
}

void CKivraDoc::SetShownUnits(UnitSystem units)
{
    for (IndependentVariable& entry : m_entries)
        entry.SetTextUnits(units);
}

void CKivraDoc::SetCartridge(const Cartridge& cartridge, bool bNotify)
{
    m_ballistics.SetCartridge(cartridge);
    m_ballistics.ApplyZeroRange();
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_CARTRIDGE : HINT_NONE);
}

void CKivraDoc::FollowRows()
{
    const bool bDragTable = GetDragModel() != DragModel::Zone;
    for (IndependentVariable& entry : m_entries)
        entry.SetRows(m_ballistics.GetFirearm(), m_ballistics.GetConditions(), bDragTable);
}

void CKivraDoc::SetFirearm(const Firearm& firearm, bool bNotify)
{
    m_ballistics.SetFirearm(firearm);
    m_ballistics.ApplyZeroRange();
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_FIREARM : HINT_NONE);
}

void CKivraDoc::SetConditions(const Conditions& conditions, bool bNotify)
{
    m_ballistics.SetConditions(conditions);
    m_ballistics.ApplyZeroRange();
    InvalidateResults();
    SetModifiedFlag();
    UpdateAllViews(nullptr, bNotify ? HINT_CONDITIONS : HINT_NONE);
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
