/*
 * Lays out the table of the current entry, one row per dependent and one column per shown value,
 * for both screen and paper. DrawTable prints the head first when on paper, then the row names,
 * then the columns from left to right, all through the text rectangle of the shared ViewContext.
 * Drawing moves that rectangle down, so the code works on copies or puts it back wherever several
 * items start on the same line. PrintedTableCharacters counts the paper layout in characters
 * instead of pixels, so the two must change together.
 */
#include "views/TableView.h"

#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/NumberText.h"
#include "views/ViewDraw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// On paper: the row names take the longest name and a blank; every column takes eight
// characters, room for the widest value ("100.00%") and a blank before the next.
constexpr int kPrintedColumnChars = 8;

// Measures the entry's own name too, because the head prints it above the row names in the same
// column.
int PrintedNameWidth(const ViewContext& ctx, const IndependentVariable& entry)
{
    int iWidth = ctx.dc.GetTextExtent(EntryName(entry)).cx;
    for (int k = 0; k < entry.DependentCount(); ++k)
        iWidth = std::max(iWidth, ctx.dc.GetTextExtent(DependentName(entry, k)).cx);
    return iWidth + ctx.iCharWidth;
}

void DrawPrintedHead(ViewContext& ctx, const IndependentVariable& entry)
{
    const UnitSystem units = entry.TextUnits();
    // An exact comparison: only the "no range" marker suppresses the line.
    if (entry.GetFixedRange() != -1)
    {
        ctx.Text("Range: " + FormatFixedRange(entry.GetFixedRange(), units), ctx.rcText);
        ctx.NextLine();
    }
    // The values move along this copy, so the text rectangle keeps its left edge for the rows
    // below.
    Rect copy = ctx.rcText;
    ctx.Text(EntryName(entry), copy);
    ctx.dc.MoveTo(ctx.rcText.left, copy.bottom);
    ctx.dc.LineTo(ctx.usable.cx, copy.bottom);
    copy.Offset(PrintedNameWidth(ctx, entry), 0);
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
    {
        char sz[VARIABLE_TEXT_SIZE];
        entry.FormatColumnValue(c, sz, sizeof sz);
        ctx.Text(sz, copy);
        copy.Offset(kPrintedColumnChars * ctx.iCharWidth, 0);
    }
    ctx.NextLine();
}

// With the desired group off, the rows that count groups against it have nothing to count: the
// table says "off" there. The report and its copy keep their figures.
bool CountsDesiredGroups(int id)
{
    return id == VAR_HIT_PERCENT || id == VAR_GROUPS_PER_HIT;
}

void DrawColumn(ViewContext& ctx, const IndependentVariable& entry, int c, bool bDesiredGroupOff)
{
    const TableColumn& col = entry.Column(c);
    if (col.m_error)
    {
        // Passes over as many lines as a filled column takes, so a failed column ends at the same
        // height as its neighbours.
        ctx.NextLine(entry.DependentCount());
        return;
    }
    for (int k = 0; k < entry.DependentCount(); ++k)
    {
        const auto& cell = col.m_cells[static_cast<std::size_t>(k)];
        // The cell is tested first: one not computed yet shows the pending mark even with the
        // desired group off.
        if (cell && bDesiredGroupOff && CountsDesiredGroups(entry.DependentId(k)))
            ctx.Text("off", ctx.rcText);
        else if (cell)
            ctx.Text(*cell, ctx.rcText);
        else
            ctx.Pending(ctx.rcText);
        ctx.NextLine();
    }
}
} // namespace

void DrawTable(ViewContext& ctx, const CKivraDoc& doc)
{
    if (doc.EntryCount() == 0)
        return;
    const IndependentVariable& entry = doc.GetCurrentEntry();
    if (ctx.bPrinting)
        DrawPrintedHead(ctx, entry);

    Rect names = ctx.rcText;
    for (int k = 0; k < entry.DependentCount(); ++k)
    {
        ctx.Text(DependentName(entry, k), names);
        names.Offset(0, ctx.iLineHeight);
    }

    const int w = ctx.bPrinting ? kPrintedColumnChars * ctx.iCharWidth : ctx.FieldSpacing();
    const int iNames = ctx.bPrinting ? PrintedNameWidth(ctx, entry) : 0;
    // Taken after the head has moved the rectangle down; each column restarts from this top.
    const Rect remembered = ctx.rcText;
    const bool bDesiredGroupOff = !doc.GetBallistics().GetConditions().IsDesiredGroupEnabled();
    int iLowest = 0;
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
    {
        // On paper, names 120 pixels wide and characters of 10 put column 2 at 120 + 2 * 80 = 280.
        const int x = ctx.bPrinting ? iNames + c * w : ctx.ColumnLeft(c);
        ctx.rcText = Rect{x, remembered.top, x + w, remembered.top + ctx.iLineHeight};
        DrawColumn(ctx, entry, c, bDesiredGroupOff);
        if (ctx.rcText.bottom > iLowest)
            iLowest = ctx.rcText.bottom;
    }
    ctx.rcText = Rect{remembered.left, iLowest, remembered.right, iLowest + ctx.iLineHeight};
}

int PrintedTableCharacters(const CKivraDoc& doc)
{
    if (doc.EntryCount() == 0)
        return 0;
    const IndependentVariable& entry = doc.GetCurrentEntry();
    std::size_t nName = std::strlen(EntryName(entry));
    for (int k = 0; k < entry.DependentCount(); ++k)
        nName = std::max(nName, std::strlen(DependentName(entry, k)));
    // A longest name of 14 characters with ten columns gives 14 + 1 + 80 = 95.
    return static_cast<int>(nName) + 1 + kPrintedColumnChars * entry.ShownColumnCount();
}
