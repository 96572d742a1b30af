#pragma once
// One draw of a document view, the same for the screen, print preview, printed pages and
// exported pictures: measure the font, evaluate the entry's fixed range, then the print
// frame, the mode's drawing and the information block. Answers the total size the view
// scrolls over: the usable width less 15 (never wider than the window) by the bottom of what
// was drawn.

#include "views/ViewContext.h"

class CKivraDoc;

// The drawings of the graph and target modes, installed by the program once they exist.
struct ModeDrawers
{
    void (*pfnGraphs)(ViewContext& ctx, CKivraDoc& doc) = nullptr;
    void (*pfnTarget)(ViewContext& ctx, CKivraDoc& doc) = nullptr;
};

Size DrawView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode, const ModeDrawers& drawers);
