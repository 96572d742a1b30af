#pragma once
// The target mode: the settings a document saves, and the shots simulated from them with the
// hits they score. Angles are radians and lengths metres in memory; the target bar and the
// document file convert to MOA, yards and inches.

#include "document/FileNumber.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <cstdint>
#include <optional>
#include <vector>

// Codes stored in the document file; the target's rules give them their meaning.
enum TargetShape : int
{
    TARGET_ELLIPSE = 0,
    TARGET_RECTANGLE = 1,
    TARGET_TRIANGLE = 2,
    TARGET_TRIANGLE_INVERTED = 3
};
enum HitRule : int
{
    HIT_TOUCH = 0,
    HIT_HALF_DIAMETER = 1,
    HIT_FULL_DIAMETER = 2
};
enum Perspective : int
{
    PERSPECTIVE_TARGET = 0,
    PERSPECTIVE_SIGHT = 1
};
enum TracerStyle : int
{
    TRACER_CIRCLE = 0,
    TRACER_CROSS = 1
};

// More shots than this are never entered (the target bar takes 1 to 10000); a larger count
// can only come from a damaged file and is treated like memory that cannot be had.
inline constexpr int MAX_SHOT_COUNT = 1000000;

// What the user chose, all of it saved. The codes stay plain ints: a file may hold any value.
struct TargetSettings
{
    int m_iShape = TARGET_ELLIPSE;
    int m_iHitRule = HIT_TOUCH;
    int m_iPerspective = PERSPECTIVE_TARGET;
    int m_iTracerStyle = TRACER_CIRCLE;
    // The user's hold, or under the automatic hold the one the last shots were fired with.
    double m_dAimWindage = 0;   // radians
    double m_dAimElevation = 0; // radians
    double m_dTargetRange = Units::YardsToMetres(100);
    double m_dWindageSetting = 0; // radians
    double m_dTargetHeight = Units::InchesToMetres(10);
    double m_dTargetWidth = Units::InchesToMetres(10);
    double m_dTracerStart = Units::YardsToMetres(10);
    double m_dTracerStop = Units::YardsToMetres(1000);
    double m_dTracerIncrement = Units::YardsToMetres(1);
    bool m_bAutoHold = true;
    bool m_bTracerEnabled = false;
    bool m_bStopAtTarget = true;
    bool m_bAutoIncrement = true;
    std::uint32_t m_ulSeed = 0;
    bool m_bManual = false;
    int m_iShotCount = 100;

    // The file's numbers of the fields it keeps in customary units, so that a value that is
    // not changed is written back as it was read.
    struct FileNumbers
    {
        FileNumber aimWindage, aimElevation, targetRange, windageSetting, targetHeight, targetWidth,
            tracerIncrement, tracerStart, tracerStop;
    };
    FileNumbers m_fileNumbers;
};

// Where to aim at a moving target, worked out with the shots at the target range: the lead
// across the line of fire (metres, positive to the right) and its angle (radians).
struct ShotLead
{
    double dDistance = 0;
    double dAngle = 0;
};

// What the shots job computed from the settings. Only the hit percentage is saved (the last
// one counted).
struct TargetShots
{
    std::vector<Coord2> m_impacts = std::vector<Coord2>(100);
    double m_dHitPercent = 0;
    // The shots are to be fired again (from the seed), or only their hits counted again.
    bool m_bDirty = true;
    bool m_bRecount = true;
    // The target range could not be evaluated when they were last to be fired.
    bool m_bRangeFailed = false;
    // In manual mode the shots that "Fire" has shown; all of them otherwise.
    int m_iShotsShown = 100;
    // The lead while the conditions' target moves and the shots stand; none for a standing
    // target, or while the shots are still to be fired.
    std::optional<ShotLead> m_lead;
};
