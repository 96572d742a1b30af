#pragma once
// The target mode of the view: the target at the document's target range, seen straight on
// (the "Target" perspective, with the shots) or through the firearm's sight (the "Sight"
// perspective, with the sight picture and the tracer), and the percentage of hits.

#include "document/TargetShooting.h"
#include "platform/Canvas.h"
#include "views/TargetTransform.h"

#include <optional>

class CKivraDoc;

// What one draw of the target mode needs from the view.
struct TargetDrawContext
{
    // The printable page in pixels when printing, else the window's client size.
    Size usable;
    // The view's text rectangle bottom: set to the drawing's height, which becomes the scroll
    // height; left alone when there is nothing to draw.
    int iTextBottom = 0;
};

// The user's aim, in radians.
struct AimAngles
{
    double dWindage = 0;
    double dElevation = 0;
};

// Where a click through the sight moves the aim: the clicked point, in the coordinates of a
// drawing of the usable size, comes under the reticle. Nothing for a click that moves no aim:
// in the "Target" perspective, under the automatic hold, on an empty target, at a negative
// point, or through a sight without a usable scale (a damaged power).
std::optional<AimAngles> AimAfterSightClick(const CKivraDoc& doc, Size usable, Point click);

// Draws the target mode of the document as its shots stand; it reads the shots, the hit
// percentage and the lead on a moving target that the shots job stored, and computes nothing.
void DrawTarget(Canvas& dc, const CKivraDoc& doc, TargetDrawContext& context);

// One dot per shown shot, a hole of the calibre (metres) with the transform in pixels per metre
// from the top-left corner of the target's bounding box; dots that end left of or above the
// canvas are left out. Nothing while the shots are still to be fired or could not be.
void DrawShotDots(Canvas& dc, const TargetTransform& transform, const TargetSettings& target,
                  const TargetShots& shots, double dCalibre);

// The target's outline and its aim mark, with the transform in pixels per metre from the
// top-left corner of the target's bounding box.
void DrawTargetShape(Canvas& dc, const TargetTransform& transform, const TargetSettings& target);

// The document firearm's sight picture about the sight centre (scale in pixels per radian).
void DrawSightPicture(Canvas& dc, const TargetTransform& transform, const CKivraDoc& doc,
                      double fov);
