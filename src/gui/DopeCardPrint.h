#pragma once
// The dope card on paper: the printer's page set to the card's paper (A6, 4 x 6 in, or an A4
// page of four cards), and the card drawn on it through the Qt canvas, for the preview, the
// printer and the PDF alike.

#include "views/DopeCard.h"

class QPrinter;

// The card of b computed on the windows' worker pool while the window's events (user input
// held back) go on.
DopeCard ComputeDopeCard(const Ballistics& b, const DopeCardSettings& settings);

// Sets the printer's page size and small margins for paper.
void SetDopeCardPage(QPrinter& printer, DopeCardPaper paper);
// Draws the card on one page of printer; false when the printer could not be opened.
bool PrintDopeCard(QPrinter& printer, const DopeCard& card, DopeCardPaper paper);
