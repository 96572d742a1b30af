#pragma once
// The graph mode of the view: one graph per dependent of the document's current independent
// variable, stacked from top to bottom, each drawn with one reused plot and line graphic. On
// paper page 1 holds three graphs below the print header and every later page four.

#include "platform/Canvas.h"

class CKivraDoc;
class Ui;
struct ViewContext;

// What the view knows about the current draw.
struct GraphDrawContext
{
    bool printing = false;
    int page = 0;            // the page being printed, from 1; read only while printing
    int usableWidth = 0;     // the printable width when printing, else the client width
    int printableHeight = 0; // read only while printing
    // With a drag-table model the zone model's curve is drawn too, dashed, with a legend.
    bool zoneCurve = true;
};

// The view's running output position and font measures. The graphs start at the text
// rectangle's top and leave it, re-measured, 30 pixels below the last graph for the
// information block.
struct ViewTextState
{
    Rect textRect;
    int charWidth = 0;  // the font's maximum character width
    int lineHeight = 0; // the font's height
};

// Graph height on the screen, in pixels.
inline constexpr int kScreenGraphHeight = 400;

// A range narrower than a tenth of its mean magnitude m = |lo + hi| / 2 is widened by m / 20
// on each side, so that a nearly flat curve is not blown up to fill its graph; returns true
// then. A span of exactly a tenth, and an all-zero range, stay as they are.
bool WidenNarrowGraphRange(double& lo, double& hi);

// Draws the points the entry holds; a point not computed yet is left out of its curve.
void DrawGraphs(Canvas& dc, const CKivraDoc& doc, const GraphDrawContext& ctx,
                ViewTextState& state);

// The graph mode for the view's draw: DrawGraphs with the view's context, whose text rectangle
// and font measures it updates.
void DrawGraphMode(ViewContext& ctx, const CKivraDoc& doc);
