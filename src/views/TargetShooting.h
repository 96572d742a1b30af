#pragma once
// Whether a bullet hole counts as a hit on the target's outline. Impact coordinates are metres
// on the target plane, x to the right and y upward, with the origin at the target's aim centre
// (the middle of its width, CentreDepthOf below its top edge; the centroid for the triangles).
//
// The target codes (TargetShape, HitRule) are stored in documents as plain ints, so every
// function here accepts any value: an unknown shape or rule never hits.

#include "document/TargetSettings.h"

class Ballistics;
class Canvas;
class Ui;

// Where a drawing goes: pixels per metre at the target (outline and shot dots) or pixels per
// radian (reticle, field of view and tracer), and the pixel position of the reference point:
// the top-left corner of the target's bounding box, or the centre of the sight picture.
struct TargetTransform
{
    double scale = 0.0;
    int x = 0;
    int y = 0;
};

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

// Simulates the shots again when the target is dirty, from b evaluated at the target range.
// False only when the target has no impact array to fill.
bool PrepareShots(TargetSettings& target, const Ballistics& b);

// Evaluates the document's ballistics at the target range, re-simulates the shots if needed,
// counts the hits among the shown shots and stores the hit percentage. With a transform (pixels
// per metre, top-left corner of the target's box) and a canvas it also draws one dot per shown
// shot. A range that cannot be evaluated goes to the status pane of pUi and changes nothing.
void ShootTarget(Canvas* pDC, const TargetTransform* pTransform, TargetSettings& target,
                 const Ballistics& ballistics, Ui* pUi);

// The box that holds the target and the shown shots, each a circle of dShotRadius about its
// centre, in metres from the top-left corner of the target's bounding box (left and top at most
// 0, right and bottom at least the target's width and height): shots that miss are drawn
// whole where they fall, inside the view.
struct ShotBounds
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
ShotBounds TargetAndShotBounds(const TargetSettings& target, double dShotRadius);

// Whether the target's shots are still to be fired from ballistics at the target range (they
// are drawn only once they have been).
bool ShotsPending(const TargetSettings& target, const Ballistics& ballistics);

// Draws one dot per shown shot as they stand, without simulating or counting; a target range
// that cannot be evaluated goes to the status pane of pUi and draws nothing, nor do shots
// still pending.
void DrawShots(Canvas& dc, const TargetTransform& transform, const TargetSettings& target,
               const Ballistics& ballistics, Ui* pUi);
