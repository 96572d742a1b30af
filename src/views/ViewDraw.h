#pragma once
// One draw of a document view, the same for the screen, print preview, printed pages and
// exported pictures. PrepareView computes what the draw will read (the current entry's table
// or graphs, or the target's shots); DrawView then only
// reads the document: it measures the font, draws the print frame, the mode's drawing and the
// information block, and answers the total size the view scrolls over: the usable width less
// 15 (never wider than the window) by the bottom of what was drawn.

#include "views/ViewContext.h"

class CKivraDoc;
struct TargetDrawContext;

void PrepareView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode);
Size DrawView(ViewContext& ctx, const CKivraDoc& doc, ViewMode mode);

// The target mode's own context for a view context.
TargetDrawContext TargetContextOf(const ViewContext& ctx);

// A status message ends in one full stop: text as it is when it ends in one, else with one.
std::string WithFullStop(std::string text);
