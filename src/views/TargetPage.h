#pragma once
// The printed page of the target mode: the print frame's header and footer, the lines that say
// what the target shows, the picture, centred across the page between those lines and the
// information block of the table, which fills the foot of the page. The page reads the
// target's shots and the table's constants, both computed before it is printed.

#include "views/ViewContext.h"

#include <string>
#include <vector>

class CKivraDoc;

// What the page says of the target above the picture: its range and size in the document's
// units, the hits among the shots shown and, with a crosswind, the wind's drift.
std::vector<std::string> TargetLines(const CKivraDoc& doc);

// Draws the page; leaves the text rectangle under the information block.
void DrawTargetPage(ViewContext& ctx, const CKivraDoc& doc);
