#pragma once
// The tracer: the path of the mean bullet, seen through the sight as a row of marks from the
// far end toward the shooter. It ignores the random effects and the aim, and follows the
// sight's windage setting.

#include "views/TargetTransform.h"

#include <vector>

class Ballistics;
class Canvas;
struct TargetSettings;

// More tracer points than the target bar's limits allow (0.1 yd steps over 10000 yd) are never
// computed; only a damaged document could ask for them.
constexpr int kMaxTracerPoints = 100000;

// The ranges (metres) at which the tracer is evaluated, far end first: up to the target
// (bFront) or beyond it. DrawTracer draws those above 0.1 m and within the tracer's limit.
std::vector<double> TracerRanges(const TargetSettings& target, bool bFront);

// Draws the part of the tracer in front of the target (bFront) or behind it. The transform's
// scale is in pixels per radian and its origin is the sight centre; fov is the field of view in
// radians. Points that cannot be evaluated or fall outside the field are left out.
void DrawTracer(Canvas& dc, const TargetTransform& transform, const Ballistics& ballistics,
                const TargetSettings& target, double fov, bool bFront);
