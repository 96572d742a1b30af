/*
 * Holds the operations that touch a whole DocumentState, and the constant table by which a setting
 * is read, stored and named. A change goes from its DocSetting through SettingRowOf to a row,
 * whose function pointers unpack the SettingValue and write the state. The row's rule then tells
 * the caller whether to forget results, fire again or recount, since the setters leave that work
 * to it. Settings of an entry act on the current entry, so an entry must exist and be selected
 * before they are used.
 */
#include "document/DocumentSettings.h"

#include "document/TargetShooting.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

void DocumentState::ForgetResults()
{
    // The rows are settled before the clearing, so that the emptied results belong to the rows
    // that will be filled next.
    FollowRows();
    for (int k = EntryCount() - 1; k >= 0; --k)
        Entry(k).ClearResults();
    MarkShotsDirty(target, shots);
}

void DocumentState::FollowRows()
{
    // Every model other than Zone counts as a drag table here, so the G1 and G7 tables give the
    // entries the same flag.
    const bool bDragTable = ballistics.GetDragModel() != DragModel::Zone;
    for (IndependentVariable& entry : entries)
        entry.SetRows(ballistics.GetFirearm(), ballistics.GetConditions(), bDragTable);
}

void DocumentState::TakeFrom(DocumentState&& other)
{
    // The engine and the target are copied while entries and shots are moved, so other is spent
    // afterwards and must not be used as a state again.
    ballistics = other.ballistics;
    if (entries.size() == other.entries.size())
    {
        // Moving element by element keeps this vector's own storage, which is what lets references
        // to entries survive. Moving the whole vector, as for unequal counts, takes over other's
        // buffer and ends them.
        for (std::size_t k = 0; k < entries.size(); ++k)
            entries[k] = std::move(other.entries[k]);
    }
    else
        entries = std::move(other.entries);
    // The index is taken without a check because it belongs to the entries that have just come
    // from the same state.
    iCurrent = other.iCurrent;
    viewMode = other.viewMode;
    target = other.target;
    shots = std::move(other.shots);
}

namespace
{
// --- getters and setters of plain members -------------------------------------------------

template <auto Member>
using TargetMember = std::remove_cvref_t<decltype(std::declval<TargetSettings&>().*Member)>;

// The member is a template argument, so each instance is an ordinary function whose address fits a
// row's get pointer. The unnamed int is the column, which a target setting has no use for.
template <auto Member> SettingValue GetTarget(const DocumentState& s, int)
{
    return s.target.*Member;
}

template <auto Member> void SetTarget(DocumentState& s, const SettingValue& v, int)
{
    // std::get converts nothing: the value must hold exactly the member's type, and any other
    // alternative throws std::bad_variant_access. The same holds for the setters below, so a
    // column value must arrive as 100.0 and not as the int 100.
    s.target.*Member = std::get<TargetMember<Member>>(v);
}

// --- the others ---------------------------------------------------------------------------

SettingValue GetViewMode(const DocumentState& s, int)
{
    return s.viewMode;
}
void SetViewMode(DocumentState& s, const SettingValue& v, int)
{
    s.viewMode = std::get<ViewMode>(v);
}

SettingValue GetCurrentEntry(const DocumentState& s, int)
{
    return s.iCurrent;
}
void SetCurrentEntry(DocumentState& s, const SettingValue& v, int)
{
    // Values outside the entries (a damaged file) are ignored.
    const int k = std::get<int>(v);
    // With 24 entries, 0 to 23 are accepted, while -1 or 24 leaves iCurrent as it was. Without
    // entries no index passes.
    if (k >= 0 && k < s.EntryCount())
        s.iCurrent = k;
}

SettingValue GetColumnValue(const DocumentState& s, int c)
{
    return s.Current().ColumnValueAt(c);
}
void SetColumnValue(DocumentState& s, const SettingValue& v, int c)
{
    s.Current().SetColumnValue(c, std::get<double>(v));
}

// This and the other entry accessors reach through Current(), which indexes the entries without a
// check. Their rows are therefore marked bEntry, and a call needs at least one entry.
SettingValue GetGraphFrom(const DocumentState& s, int)
{
    return s.Current().GetGraphFrom();
}
void SetGraphFrom(DocumentState& s, const SettingValue& v, int)
{
    s.Current().SetGraphFrom(std::get<double>(v));
}

SettingValue GetGraphTo(const DocumentState& s, int)
{
    return s.Current().GetGraphTo();
}
void SetGraphTo(DocumentState& s, const SettingValue& v, int)
{
    s.Current().SetGraphTo(std::get<double>(v));
}

SettingValue GetGraphPoints(const DocumentState& s, int)
{
    return s.Current().GetGraphPoints();
}
void SetGraphPoints(DocumentState& s, const SettingValue& v, int)
{
    s.Current().SetGraphPoints(std::get<int>(v));
}

SettingValue GetFixedRange(const DocumentState& s, int)
{
    return s.Current().GetFixedRange();
}
// The range is in yards, as EntryPlan::RunChain converts it to metres. A negative value there
// means that no fixed range is computed, while 0 is still a range.
void SetFixedRange(DocumentState& s, const SettingValue& v, int)
{
    s.Current().SetFixedRange(std::get<double>(v));
}

SettingValue GetSightElevation(const DocumentState& s, int)
{
    const Firearm& firearm = s.ballistics.GetFirearm();
    // The offset is taken out, so a sight angle of 12 with an offset of 2 in the same unit reads
    // as 10.
    return firearm.GetSightAngle() - firearm.GetSightAngleOffset();
}
void SetSightElevation(DocumentState& s, const SettingValue& v, int)
{
    // The firearm's store resets the sighting caches.
    Firearm firearm = s.ballistics.GetFirearm();
    // Only the local copy changes here; the engine sees the new angle when SetFirearm stores the
    // whole record.
    firearm.SetEffectiveSightAngle(std::get<double>(v));
    s.ballistics.SetFirearm(firearm);
}

SettingValue GetSightPower(const DocumentState& s, int)
{
    return s.ballistics.GetFirearm().GetPower();
}
void SetSightPower(DocumentState& s, const SettingValue& v, int)
{
    // The power enters no computed value: the sighting caches and the tables stay.
    s.ballistics.SetSightPower(std::get<double>(v));
}

SettingValue GetDragModel(const DocumentState& s, int)
{
    return s.ballistics.GetDragModel();
}
void SetDragModel(DocumentState& s, const SettingValue& v, int)
{
    // A value that names no model changes nothing.
    DragModel model;
    if (DragModelFromNumber(static_cast<std::uint32_t>(std::get<DragModel>(v)), model))
    {
        // The model must be in the engine before ApplyZeroRange runs, or the angle would be solved
        // with the old drag. Tables and shots computed with the old model are left to the row's
        // bForgets.
        s.ballistics.SetDragModel(model);
        // The sight angle in use with a zero range is solved for the model.
        s.ballistics.ApplyZeroRange();
    }
}

// The aim is cleared whether the hold is switched on or off, so switching it off starts from an
// aim of 0, 0 and not from an earlier one.
void SetAutoHold(DocumentState& s, const SettingValue& v, int)
{
    s.target.m_dAimWindage = 0;
    s.target.m_dAimElevation = 0;
    s.target.m_bAutoHold = std::get<bool>(v);
}

void SetShotCount(DocumentState& s, const SettingValue& v, int)
{
    // The count lies in the target and the impacts in the shots, so both are passed. A plain
    // SetTarget would change the number and leave the impacts at their old length.
    ResizeShots(s.target, s.shots, std::get<int>(v));
}

void SetManual(DocumentState& s, const SettingValue& v, int)
{
    s.target.m_bManual = std::get<bool>(v);
    // Manual fire starts with nothing shown and leaving it shows all: with 10 shots, switching on
    // gives 0 and switching off gives 10. The flag must be stored first, as this line reads it.
    s.shots.m_iShotsShown = s.target.m_bManual ? 0 : s.target.m_iShotCount;
}

SettingValue GetShotsShown(const DocumentState& s, int)
{
    return s.shots.m_iShotsShown;
}
void SetShotsShown(DocumentState& s, const SettingValue& v, int)
{
    // With 10 shots, 15 becomes 10 and -3 becomes 0. The inner max keeps the upper bound from
    // falling below 0, for which std::clamp is undefined.
    s.shots.m_iShotsShown = std::clamp(std::get<int>(v), 0, std::max(s.target.m_iShotCount, 0));
}

// Rules by kind.
constexpr SettingRule kEntry{true, false, false, false, HINT_NONE};
// The flags are positional: modifies, forgets, reshoots, recounts. This kind only marks the
// document modified; the shot count uses it too, because its setter already adjusts the impacts.
constexpr SettingRule kTargetSaved{true, false, false, false, HINT_TARGET};
// For settings that move the impacts themselves, such as range, windage and aim, so a recount of
// the old shots would not do.
constexpr SettingRule kTargetFires{true, false, true, false, HINT_TARGET};
// For settings that leave the impacts where they are but can change which of them count, such as
// the target's size, shape and hit rule.
constexpr SettingRule kTargetCounts{true, false, false, true, HINT_TARGET};

using D = DocSetting;
using T = TargetSettings;

// In the order of DocSetting.
constexpr std::array<SettingRow, DOC_SETTING_COUNT> kRows{{
    {D::ViewMode,
     "View",
     false,
     GetViewMode,
     SetViewMode,
     {false, false, false, false, HINT_VIEW_MODE}},
    {D::CurrentEntry,
     "Independent Variable",
     false,
     GetCurrentEntry,
     SetCurrentEntry,
     {false, false, false, false, HINT_NONE}},
    {D::ColumnValue, "Column", true, GetColumnValue, SetColumnValue, kEntry},
    {D::GraphFrom, "Graph Start", true, GetGraphFrom, SetGraphFrom, kEntry},
    {D::GraphTo, "Graph Stop", true, GetGraphTo, SetGraphTo, kEntry},
    {D::GraphPoints, "Graph Points", true, GetGraphPoints, SetGraphPoints, kEntry},
    {D::FixedRange, "Range", true, GetFixedRange, SetFixedRange, kEntry},
    {D::SightElevation,
     "Sight Elevation",
     false,
     GetSightElevation,
     SetSightElevation,
     {true, true, false, false, HINT_FIREARM}},
    {D::SightPower,
     "Sight Power",
     false,
     GetSightPower,
     SetSightPower,
     {true, false, false, false, HINT_FIREARM}},
    {D::TargetRange, "Target Range", false, GetTarget<&T::m_dTargetRange>,
     SetTarget<&T::m_dTargetRange>, kTargetFires},
    {D::WindageSetting, "Windage Setting", false, GetTarget<&T::m_dWindageSetting>,
     SetTarget<&T::m_dWindageSetting>, kTargetFires},
    {D::AimWindage, "Aim", false, GetTarget<&T::m_dAimWindage>, SetTarget<&T::m_dAimWindage>,
     kTargetFires},
    {D::AimElevation, "Aim", false, GetTarget<&T::m_dAimElevation>, SetTarget<&T::m_dAimElevation>,
     kTargetFires},
    {D::TargetHeight, "Target Height", false, GetTarget<&T::m_dTargetHeight>,
     SetTarget<&T::m_dTargetHeight>, kTargetCounts},
    {D::TargetWidth, "Target Width", false, GetTarget<&T::m_dTargetWidth>,
     SetTarget<&T::m_dTargetWidth>, kTargetCounts},
    {D::AutoHold, "Auto Hold", false, GetTarget<&T::m_bAutoHold>, SetAutoHold, kTargetFires},
    {D::ShotCount, "Shots", false, GetTarget<&T::m_iShotCount>, SetShotCount, kTargetSaved},
    {D::Manual, "Manual", false, GetTarget<&T::m_bManual>, SetManual, kTargetCounts},
    {D::ShotsShown,
     "Fire",
     false,
     GetShotsShown,
     SetShotsShown,
     {false, false, false, true, HINT_TARGET}},
    {D::Seed, "Reshoot", false, GetTarget<&T::m_ulSeed>, SetTarget<&T::m_ulSeed>, kTargetFires},
    {D::TracerEnabled, "Tracer", false, GetTarget<&T::m_bTracerEnabled>,
     SetTarget<&T::m_bTracerEnabled>, kTargetSaved},
    {D::StopAtTarget, "Stop at Target", false, GetTarget<&T::m_bStopAtTarget>,
     SetTarget<&T::m_bStopAtTarget>, kTargetSaved},
    {D::AutoIncrement, "Auto Increment", false, GetTarget<&T::m_bAutoIncrement>,
     SetTarget<&T::m_bAutoIncrement>, kTargetSaved},
    {D::TracerIncrement, "Tracer Increment", false, GetTarget<&T::m_dTracerIncrement>,
     SetTarget<&T::m_dTracerIncrement>, kTargetSaved},
    {D::TracerStart, "Tracer Start", false, GetTarget<&T::m_dTracerStart>,
     SetTarget<&T::m_dTracerStart>, kTargetSaved},
    {D::TracerStop, "Tracer Stop", false, GetTarget<&T::m_dTracerStop>,
     SetTarget<&T::m_dTracerStop>, kTargetSaved},
    {D::TargetShape, "Target Shape", false, GetTarget<&T::m_iShape>, SetTarget<&T::m_iShape>,
     kTargetCounts},
    {D::HitRule, "Hit Rule", false, GetTarget<&T::m_iHitRule>, SetTarget<&T::m_iHitRule>,
     kTargetCounts},
    {D::Perspective, "Perspective", false, GetTarget<&T::m_iPerspective>,
     SetTarget<&T::m_iPerspective>, kTargetSaved},
    {D::TracerStyle, "Tracer Style", false, GetTarget<&T::m_iTracerStyle>,
     SetTarget<&T::m_iTracerStyle>, kTargetSaved},
    {D::DragModel,
     "Drag Model",
     false,
     GetDragModel,
     SetDragModel,
     {true, true, false, false, HINT_CARTRIDGE}},
}};

// SettingRowOf uses the enumerator as an index, so a misplaced row would read and write another
// setting. A row missing at the end is caught as well: it would be zero-initialized, and its
// setting 0 would not match its index.
constexpr bool InOrder()
{
    for (int i = 0; i < DOC_SETTING_COUNT; ++i)
        if (static_cast<int>(kRows[static_cast<std::size_t>(i)].setting) != i)
            return false;
    return true;
}
static_assert(InOrder(), "the rows follow DocSetting");
} // namespace

const SettingRow& SettingRowOf(DocSetting setting)
{
    // A number outside the enumeration gets the nearest row and no error: -1 gives the first row,
    // and anything too large gives the last.
    const int i = std::clamp(static_cast<int>(setting), 0, DOC_SETTING_COUNT - 1);
    return kRows[static_cast<std::size_t>(i)];
}

std::string StepName(const DocumentState& state, DocSetting setting, int iColumn)
{
    // Without entries there is no quantity to name, and Current() must not be called, so a column
    // value falls back to its plain caption.
    if (setting != DocSetting::ColumnValue || state.EntryCount() == 0)
        return SettingRowOf(setting).szCaption;
    // The entry's quantity without its unit: "Range (yds)" gives "Range".
    std::string name = state.Current().m_szName;
    // Only the first " (" is looked for, and everything from there on is cut; a name without one
    // stays whole.
    if (const std::size_t unit = name.find(" ("); unit != std::string::npos)
        name.erase(unit);
    // Columns count from 0 inside and from 1 for the user, so iColumn 2 is shown as column 3.
    return name + ", column " + std::to_string(iColumn + 1);
}
