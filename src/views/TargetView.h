#pragma once
// The target mode of the view: the target at the document's target range, seen straight on
// (the "Target" perspective, with the shots) or through the firearm's sight (the "Sight"
// perspective, with the sight picture and the tracer), and the percentage of hits.

#include "platform/Canvas.h"
#include "views/TargetShooting.h"

#include <optional>
#include <string>
#include <vector>

class CKivraDoc;
class Ui;

// What one draw of the target mode needs from the view.
struct TargetDrawContext
{
    // The printable page in pixels when printing, else the window's client size.
    Size usable;
    // Receives the status pane message when the target range cannot be evaluated.
    Ui* pUi = nullptr;
    // The view's text rectangle bottom: set to the drawing's height, which becomes the scroll
    // height; left alone when there is nothing to draw.
    int iTextBottom = 0;
};

// Fires the shots the target misses (from the document's engine at the target range, into the
// target's impacts and hit percentage). Runs before a draw.
void PrepareTarget(CKivraDoc& doc, TargetDrawContext& context);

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

// Draws the target mode of the document as its shots stand. On paper the target stands centred
// in the upper part of the page with every shot whole, and iTextBottom leaves room below it
// for the lines of TargetPrintLines and the information block.
void DrawTarget(Canvas& dc, const CKivraDoc& doc, TargetDrawContext& context);

// What the printed target says under it: its range and its size, in the document's units.
std::vector<std::string> TargetPrintLines(const CKivraDoc& doc);

// The target's outline and its aim mark, with the transform in pixels per metre from the
// top-left corner of the target's bounding box.
void DrawTargetShape(Canvas& dc, const TargetTransform& transform, const TargetSettings& target);

// The document firearm's sight picture about the sight centre (scale in pixels per radian).
void DrawSightPicture(Canvas& dc, const TargetTransform& transform, const CKivraDoc& doc,
                      double fov);
