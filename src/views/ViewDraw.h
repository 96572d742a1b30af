#pragma once
// One draw of a document view, the same for the screen, print preview, printed pages and
// exported pictures. DrawView only reads the document, the results the jobs stored included:
// it measures the font, draws the print frame, the mode's drawing and the information block,
// and answers the total size the view scrolls over: the usable width less 15 (never wider than
// the window) by the bottom of what was drawn. It computes nothing and sets no message.
//
// PrepareView computes what a draw will read (the current entry's table or graphs, or the
// target's shots, and on paper the table too, whose information block the printed target has)
// on the calling thread, one after the other, into the document: for the tests and tools that
// have no pool. The window computes on the pool (gui/ViewComputation).

#include "views/ViewContext.h"

#include <string>

class CKivraDoc;
struct TargetDrawContext;

void PrepareView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode);
Size DrawView(ViewContext& ctx, const CKivraDoc& doc, ViewMode mode);

// The target mode's own context for a view context.
TargetDrawContext TargetContextOf(const ViewContext& ctx);

// The status message of the results the document holds for a mode, "" for none: the last
// column that failed ("Column 3: ..."), the lowest graph point that failed ("X value of ...:
// ..."), or a fixed range or target range that cannot be evaluated ("Unable to calculate
// ballistics for this range."), else in table and graph mode the warning of a bullet that is
// not stable. The window shows it when it collects results.
std::string ResultMessage(const CKivraDoc& doc, ViewMode mode);

// Fires the target's shots and counts their hits when they are pending, into the document.
void PrepareShots(CKivraDoc& doc);

// A status message ends in one full stop: text as it is when it ends in one, else with one.
std::string WithFullStop(std::string text);
