#pragma once
// What one document operation changed, small enough to keep: which setting, of which entry and
// column where it belongs to one, and its value before and after. Counts, flags, seeds and
// codes are held exactly in a double. An undo step applies the old value again through
// CKivraDoc::Set.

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
    // The trajectory model, the number of a DragModel.
    DragModel
};

struct DocChange
{
    DocSetting setting = DocSetting::ViewMode;
    int iEntry = -1;  // the entry of an entry setting
    int iColumn = -1; // the column of a column value
    double dOld = 0;
    double dNew = 0;
    // False when the value was already set: nothing happened, nobody was told.
    bool bChanged = false;
};
