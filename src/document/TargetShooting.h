#pragma once
// The target's model: whether a bullet hole counts as a hit on the target's outline, where the
// target's aim centre lies, the simulation of its shots and the count of their hits. Impact
// coordinates are metres on the target plane, x to the right and y upward, with the origin at
// the target's aim centre (the middle of its width, CentreDepthOf below its top edge; the
// centroid for the triangles).
//
// The target codes (TargetShape, HitRule) are stored in documents as plain ints, so every
// function here accepts any value: an unknown shape or rule never hits.

#include "document/TargetSettings.h"

class Ballistics;

// Depth of the aim centre below the top edge of a target of height dHeight (metres).
double CentreDepthOf(int iShape, double dHeight);

// 1 when a hole of diameter dDiameter (metres) centred at (x, y) is a hit on a target of the
// given shape, width and height under the hit rule; otherwise 0. Every comparison includes
// its boundary.
int HitTestShape(double x, double y, double dDiameter, int iShape, int iHitRule, double dWidth,
                 double dHeight);

// --- the target of a document ------------------------------------------------------------

// Depth of the target's aim centre below its top edge, metres.
double CentreDepth(const TargetSettings& target);

// HitTestShape with the target's shape, hit rule and size.
int HitTest(double x, double y, double dDiameter, const TargetSettings& target);

// Whether the impacts can hold the target's shots: an array that cannot counts as none, so that
// no count read from a damaged document reaches past its end.
bool HasImpacts(const TargetSettings& target, const TargetShots& shots);
// The shots shown, within the impacts there are.
int ShownShots(const TargetSettings& target, const TargetShots& shots);

// The shots are to be fired again from the seed; none is shown in manual mode, all otherwise.
void MarkShotsDirty(const TargetSettings& target, TargetShots& shots);
// The shots stay; their hits are to be counted again (the outline, the rule or the shots
// shown changed).
void MarkHitsStale(TargetShots& shots);
// Resizes the impacts to n zero points (none when they cannot be had) and marks the shots
// dirty; the same count changes nothing. Answers whether there are shots.
bool ResizeShots(TargetSettings& target, TargetShots& shots, int n);

// Whether the shots job still has to fire the shots or count their hits.
bool ShotsPending(const TargetSettings& target, const TargetShots& shots);

// The number of hits among the shown shots for a hole of the given diameter.
int CountHits(const TargetSettings& target, const TargetShots& shots, double dDiameter);

// What the shots job answers: the shots with their hit percentage, and the aim they were fired
// with (under the automatic hold, the hold that puts the mean impact on the aim centre).
struct ShotsResult
{
    TargetShots shots;
    double dAimWindage = 0;
    double dAimElevation = 0;
};

// Fires the shots again when they are dirty, from the engine evaluated at the target range,
// counts the hits among the shown ones and works out the lead on a moving target there. A
// range that cannot be evaluated changes nothing but m_bRangeFailed (and leaves no lead);
// impacts that cannot hold the shots change nothing at all.
ShotsResult ShootTarget(const TargetSettings& target, const TargetShots& shots,
                        const Ballistics& ballistics);

// The box that holds the target and the shown shots, each a hole of dShotRadius (metres) about
// its impact, in metres from the top-left corner of the target's bounding box (left and top at
// most 0, right and bottom at least the target's width and height): shots that miss are drawn
// whole where they fall, inside the view. A radius that is no positive number counts as 0.
struct ShotBounds
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
ShotBounds TargetAndShotBounds(const TargetSettings& target, const TargetShots& shots,
                               double dShotRadius);
