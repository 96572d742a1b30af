#pragma once
// Where to aim at a moving target: a blue ring with a cross at the lead ahead of the target's
// aim centre, in the direction it moves, labelled with the lead ("Lead 3.2 MOA (3.4 in)"), in
// both perspectives. The lead is the one the shots job stored with the shots; a standing
// target, or shots still to be fired, show no mark.

#include "document/TargetShooting.h"
#include "platform/Canvas.h"
#include "tlmath/UnitSystem.h"
#include "views/TargetTransform.h"

#include <string>

// The mark's label: the lead's size in MOA and in inches | cm, whichever way it points.
std::string LeadLabel(const ShotLead& lead, UnitSystem units);

// Widens the bounds (metres from the top-left corner of the target's bounding box) to hold the
// lead mark, so that the "Target" perspective shows it however far it lies.
void IncludeLeadMark(ShotBounds& bounds, const TargetSettings& target, const TargetShots& shots);

// The mark and its label, with the transform in pixels per metre from the top-left corner of
// the target's bounding box; the label is kept within area.
void DrawLeadMark(Canvas& dc, const TargetTransform& transform, const TargetSettings& target,
                  const TargetShots& shots, UnitSystem units, const Rect& area);
