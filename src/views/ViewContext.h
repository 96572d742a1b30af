#pragma once
// What one draw of a document view needs besides the document: the canvas, the Ui for status
// messages and the wait cursor, the font measures, the running text rectangle, the page being
// printed, the usable size and the screen positions of the table columns. The window program
// fills it for every paint, preview page, printed page and exported picture; the drawing
// routines of the three modes read it and move the text rectangle down as they draw.

#include "document/IndependentVariable.h"
#include "document/ViewMode.h"
#include "platform/Canvas.h"

#include <array>
#include <string>
#include <vector>

class Ui;

// Every text of the views: one line, left-aligned, centred vertically, not clipped, '&' plain.
inline constexpr unsigned VIEW_TEXT_FLAGS = DrawTextFlags::SingleLine | DrawTextFlags::Left |
                                            DrawTextFlags::VCenter | DrawTextFlags::NoClip |
                                            DrawTextFlags::NoPrefix;

inline constexpr ColorRef PENDING_GREY = Rgb(170, 170, 170);

struct ViewContext
{
    ViewContext(Canvas& canvas, Ui& uiServices) : dc(canvas), ui(uiServices) {}

    Canvas& dc;
    Ui& ui;
    bool bPrinting = false;
    int iCharWidth = 0;  // the font's widest character
    int iLineHeight = 0; // the font's height
    Rect rcText;         // where the next line goes
    int iPrintPage = 0;  // the page being printed, from 1
    // The printable page when printing, else the view's client area, in device pixels.
    Size usable;
    // On the screen the table's columns stand under the table bar's value fields: the fields'
    // left edges in the view's coordinates.
    std::array<int, TABLE_FIELDS> aiColumnLeft{};
    // Graph mode with a drag-table model also draws the zone model's curve, dashed.
    bool bZoneCurve = true;
    // The maker's address on the information block's contact line.
    std::string sContactEmail;
    // Lines the information block shows under the constants, such as the values of the
    // document that lie outside the editors' limits.
    std::vector<std::string> valueNotes;
    // On the screen: the mark of a table or graphs whose computation was stopped (empty for
    // none), drawn above them; the draw answers where it stands in incompleteMark.
    std::string sIncomplete;
    Rect incompleteMark{};

    // The same context drawing on another canvas.
    ViewContext On(Canvas& canvas) const
    {
        ViewContext other(canvas, ui);
        other.bPrinting = bPrinting;
        other.iCharWidth = iCharWidth;
        other.iLineHeight = iLineHeight;
        other.rcText = rcText;
        other.iPrintPage = iPrintPage;
        other.usable = usable;
        other.aiColumnLeft = aiColumnLeft;
        other.bZoneCurve = bZoneCurve;
        other.sContactEmail = sContactEmail;
        other.valueNotes = valueNotes;
        other.sIncomplete = sIncomplete;
        other.incompleteMark = incompleteMark;
        return other;
    }

    // Left edge of value field i; any other index gives field 0.
    int ColumnLeft(int i) const
    {
        return aiColumnLeft[static_cast<std::size_t>(i >= 0 && i < TABLE_FIELDS ? i : 0)];
    }
    // Spacing of the table bar's value fields.
    int FieldSpacing() const { return ColumnLeft(1) - ColumnLeft(0); }
    void NextLine(int iLines = 1) { rcText.Offset(0, iLines * iLineHeight); }
    void Text(const std::string& text, Rect rect, unsigned flags = VIEW_TEXT_FLAGS)
    {
        dc.DrawText(text, rect, flags);
    }
    // The mark of a value still being computed: "…" in light grey.
    void Pending(Rect rect)
    {
        const ColorRef old = dc.SetTextColor(PENDING_GREY);
        dc.DrawText("\u2026", rect, VIEW_TEXT_FLAGS);
        dc.SetTextColor(old);
    }
};
