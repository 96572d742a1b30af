#pragma once
// The dope card: what a shooter tapes to his stock. One line with the load, the zero and the
// conditions, one with the firearm's clicks and reticle, then for every range of a chosen step
// the elevation in clicks and in the reticle's unit, the hold for a full-value crosswind of
// 10 mph (5 m/s in metric), the time of flight and the velocity, in the chosen units. It is
// computed from a copy of the document's engine and drawn on a Canvas, the same for the
// preview, the printer and the PDF.

#include "engine/Ballistics.h"
#include "engine/ScopeClicks.h"
#include "platform/Canvas.h"
#include "tlmath/UnitSystem.h"

#include <string>

class CKivraDoc;
#include <vector>

// Paper: one card of A6 (105 x 148 mm) or of 4 x 6 in, or a page (A4) of four A6 cards.
enum class DopeCardPaper
{
    A6,
    Card4x6,
    PageOfFour,
};

struct DopeCardSettings
{
    UnitSystem units = UnitSystem::Customary;
    // The ranges, in yards or metres as units says: first, first + step, ... up to last.
    double dFirst = 100;
    double dStep = 50;
    double dLast = 1000;
    DopeCardPaper paper = DopeCardPaper::A6;
};

// The most rows a card holds: the ranges stop after this many.
inline constexpr int DOPE_CARD_MAX_ROWS = 40;

// The settings' checks, with the message of the first that fails, or null: a step above 0,
// a first range of 0 or more, a last one not before it, all at most 20000 yd (18288 m).
const char* CheckDopeCardSettings(const DopeCardSettings& settings);

// The ranges of a document's card: every 50 yd | m from 100 to the farthest column of its
// range entry (at least one row), in units.
DopeCardSettings DefaultDopeCardSettings(const CKivraDoc& doc, UnitSystem units);

// The card's texts, computed: every cell as it is printed.
struct DopeCard
{
    std::string sLoad;             // cartridge, muzzle velocity, BC, zero
    std::string sSight;            // firearm, clicks, reticle, conditions
    std::vector<std::string> head; // the column heads
    std::vector<std::vector<std::string>> rows;
};

// The unit the card gives its holds in: the reticle's (MOA or mils), else the clicks', else
// MOA in customary units and mils in metric ones.
SightUnit DopeCardHoldUnit(const Firearm& firearm, UnitSystem units);

// Computes the card from a copy of b (b itself is not changed). A range the engine cannot
// reach shows its range and dashes.
DopeCard MakeDopeCard(const Ballistics& b, const DopeCardSettings& settings);

// Draws the card in area (device units) with a font that fits its rows.
void DrawDopeCard(Canvas& canvas, const DopeCard& card, const Rect& area);
// Draws the printed page: one card filling it, or four in its quarters.
void DrawDopeCardPage(Canvas& canvas, const DopeCard& card, DopeCardPaper paper);
