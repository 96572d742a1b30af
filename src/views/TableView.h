#pragma once
// The table mode: the dependents of the current independent variable (rows) over the values
// of the columns the table bar shows (at most its ten fields). On the screen the columns stand
// under the table bar's value fields; on paper they are 8 characters wide after the longest row
// name and a blank, under a printed head.

#include "views/ViewContext.h"

class CKivraDoc;

// Draws the printed head (only while printing), the row names and the value columns, and
// leaves the text rectangle on the line under the lowest column. A column that cannot be
// computed shows "Column %d: %s." in the status bar and stays blank; a cell not computed yet
// shows the pending mark.
void DrawTable(ViewContext& ctx, const CKivraDoc& doc);

// The width of the printed table in characters of a fixed-pitch font: the printer's font is
// sized so that the table fills the page's width.
int PrintedTableCharacters(const CKivraDoc& doc);
