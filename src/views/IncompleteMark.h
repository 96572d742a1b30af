#pragma once
// The line over a table or graphs whose computation was stopped before it completed: how much
// of it is ready and how to get the rest, such as "23 of 100 points; Compute again".

#include "document/ViewMode.h"
#include "platform/Canvas.h"

#include <string>

class CKivraDoc;
struct ViewContext;

// The mark of the current entry's table or graphs in mode; empty when they are complete, when
// there is no entry, and in target mode.
std::string IncompleteMark(const CKivraDoc& doc, ViewMode mode);

// Draws the mark at the text rectangle, in the colour of a link, moves the rectangle a line
// down and answers where the mark stands, for a click on it.
Rect DrawIncompleteMark(ViewContext& ctx, const std::string& mark);
