#pragma once
// The target mode of the view: the target at the document's target range, seen straight on
// (the "Target" perspective, with the shots) or through the firearm's sight (the "Sight"
// perspective, with the sight picture and the tracer), and the percentage of hits.

#include "document/TargetShooting.h"
#include "platform/Canvas.h"
#include "views/TargetTransform.h"

#include <optional>
#include <string>

class CKivraDoc;
class Conditions;

// What one draw of the target mode needs from the view.
struct TargetDrawContext
{
    // The size of the drawing: the window's client size on the screen, the part of the page
    // the picture has when printing.
    Size usable;
    // Where the drawing's top-left corner stands: the view's own on the screen, below the
    // lines above the picture on paper.
    Point origin;
    // The view's text rectangle bottom: set to the drawing's bottom (its height on the
    // screen), which becomes the scroll height; left alone when there is nothing to draw.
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
// On paper the target stands in the middle of the drawing with every shot whole about it, and
// the hit percentage and the wind's drift are left to the lines of the page (TargetLines)
// instead of the drawing's corners.
void DrawTarget(Canvas& dc, const CKivraDoc& doc, TargetDrawContext& context);

// The hit percentage as the view shows it, " Hits: 12.00%", or " Shooting…" while the shots
// are still being fired.
std::string HitsText(const CKivraDoc& doc);

// The wind's drift as the view marks it, "" without a crosswind: a wind from the left (90
// degrees) drifts the bullet to the right.
std::string DriftText(const Conditions& conditions);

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
