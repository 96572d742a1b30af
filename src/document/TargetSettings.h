#pragma once
// The target mode's settings and its simulated shots. Angles are radians and lengths metres
// in memory; the target bar and the document file convert to MOA, yards and inches.

#include "document/FileNumber.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <cstdint>
#include <vector>

class CRandGather;

// Codes stored in the document file; the target view gives them their meaning.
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

struct TargetSettings
{
    int m_iShape = TARGET_ELLIPSE;
    int m_iHitRule = HIT_TOUCH;
    int m_iPerspective = PERSPECTIVE_TARGET;
    int m_iTracerStyle = TRACER_CIRCLE;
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
    bool m_bDirty = true;
    int m_iShotsShown = 100;
    int m_iShotCount = 100;
    std::vector<Coord2> m_impacts = std::vector<Coord2>(100);
    double m_dHitPercent = 0;
    int m_iVersion = 4;

    // The file's numbers of the fields it keeps in customary units, so that a value that is
    // not changed is written back as it was read.
    struct FileNumbers
    {
        FileNumber aimWindage, aimElevation, targetRange, windageSetting, targetHeight, targetWidth,
            tracerIncrement, tracerStart, tracerStop;
    };
    FileNumbers m_fileNumbers;

    // Resizes the impacts to n zero points (none when they cannot be had) and marks the
    // shots dirty; the same count changes nothing. Answers whether there are shots.
    bool SetShotCount(int n);
    // Marks the shots for a new simulation; with a pool, the seed is replaced by 4 bytes
    // read from it, else the same shots come back.
    void NewSeed(bool bFromPool, CRandGather* pPool = nullptr);
    // Marks the shots dirty; no shot is shown in manual mode, all of them otherwise.
    void MarkDirty();
};
