#pragma once
// What one document operation changed, small enough to keep: which setting, of which entry and
// column where it belongs to one, and its value before and after. Each value keeps its own
// type: a count is an int, a flag a bool, the seed an unsigned 32-bit number, a mode or model
// its enum; lengths and angles are doubles.

#include "document/ViewMode.h"
#include "engine/DragTables.h"

#include <cstdint>
#include <variant>

enum class DocSetting : int
{
    ViewMode,
    CurrentEntry,
    // The current entry's settings.
    ColumnValue,
    GraphFrom,
    GraphTo,
    GraphPoints,
    FixedRange,
    // The sight, held by the firearm.
    SightElevation, // the effective sight angle, radians
    SightPower,
    // The target mode.
    TargetRange,    // metres
    WindageSetting, // radians
    AimWindage,     // radians, the user's own hold
    AimElevation,   // radians, the user's own hold
    TargetHeight,   // metres
    TargetWidth,    // metres
    AutoHold,
    ShotCount,
    Manual,
    ShotsShown,
    Seed,
    TracerEnabled,
    StopAtTarget,
    AutoIncrement,
    TracerIncrement, // metres
    TracerStart,     // metres
    TracerStop,      // metres
    TargetShape,
    HitRule,
    Perspective,
    TracerStyle,
    // The trajectory model.
    DragModel
};

inline constexpr int DOC_SETTING_COUNT = static_cast<int>(DocSetting::DragModel) + 1;

// The value of one setting, in the type the setting has.
using SettingValue = std::variant<double, int, bool, std::uint32_t, ViewMode, DragModel>;

struct DocChange
{
    DocSetting setting = DocSetting::ViewMode;
    int iEntry = -1;  // the entry of an entry setting
    int iColumn = -1; // the column of a column value
    SettingValue old = 0.0;
    SettingValue now = 0.0;
    // False when the value was already set (or was of another type than the setting's):
    // nothing happened, nobody was told.
    bool bChanged = false;
};
