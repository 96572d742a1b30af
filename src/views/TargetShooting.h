#pragma once
// Whether a bullet hole counts as a hit on the target's outline. Impact coordinates are metres
// on the target plane, x to the right and y upward, with the origin at the target's aim centre
// (the middle of its width, CentreDepthOf below its top edge; the centroid for the triangles).
//
// The target codes are stored in documents as plain ints, so every function here accepts any
// value: an unknown shape or rule never hits.

// Where a drawing goes: pixels per metre at the target (outline and shot dots) or pixels per
// radian (reticle, field of view and tracer), and the pixel position of the reference point:
// the top-left corner of the target's bounding box, or the centre of the sight picture.
struct TargetTransform
{
    double scale = 0.0;
    int x = 0;
    int y = 0;
};

namespace TargetShapeCode
{
constexpr int Ellipse = 0;
constexpr int Rectangle = 1;
constexpr int Triangle = 2;         // apex at the top
constexpr int TriangleInverted = 3; // apex at the bottom
} // namespace TargetShapeCode

namespace HitRuleCode
{
constexpr int Touch = 0;
constexpr int HalfDiameter = 1;
constexpr int FullDiameter = 2;
} // namespace HitRuleCode

// Depth of the aim centre below the top edge of a target of height dHeight (metres).
double CentreDepthOf(int iShape, double dHeight);

// 1 when a hole of diameter dDiameter (metres) centred at (x, y) is a hit on a target of the
// given shape, width and height under the hit rule; otherwise 0. Every comparison includes
// its boundary.
int HitTestShape(double x, double y, double dDiameter, int iShape, int iHitRule, double dWidth,
                 double dHeight);
