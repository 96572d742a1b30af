#pragma once
// The information block under the table and the graphs: the constants of the current
// independent variable in rows of cells, the names and notes of the three records and the
// contact line. On paper it is drawn only on the last page.

#include "views/ViewContext.h"

class CKivraDoc;

// Draws the block from the text rectangle down; leaves the rectangle under the contact line.
// The constants' values are those the table (or, in any other mode, the graphs) left; a value
// not computed yet shows the pending mark.
void DrawInfoBlock(ViewContext& ctx, const CKivraDoc& doc, int iPageCount, ViewMode mode);
