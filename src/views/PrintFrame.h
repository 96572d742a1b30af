#pragma once
// The frame of printed table, graph and target pages: the page count, the footer "Page %d of %d" on
// every page and, on page 1, the time of printing and the names of the three records.

#include "views/ViewContext.h"

#include <string>

class CKivraDoc;

// Pages of the document in a mode: 1 for the table and the target; for the graphs three on
// page 1, four on every later page, and a page of its own for the information block when the
// last graph page is full.
int PageCount(const CKivraDoc& doc, ViewMode mode);

// strftime of the local time now into at most 127 characters; empty when it cannot be done.
std::string FormatLocalTime(const char* szFormat);

// Draws nothing on the screen. While printing it sets the text rectangle's right edge to the
// printable width, draws the footer and, on page 1, the header lines below the text rectangle.
void DrawPrintHeader(ViewContext& ctx, const CKivraDoc& doc, int iPageCount);
