#include "views/TableView.h"

#include "document/KivraDoc.h"
#include "platform/NumberText.h"
#include "platform/Ui.h"

#include <cstdio>

namespace
{
void DrawPrintedHead(ViewContext& ctx, IndependentVariable& entry)
{
    // An exact comparison: only the "no range" marker suppresses the line.
    if (entry.GetFixedRange() != -1)
    {
        ctx.Text(FormatNumber("Range: %.0f", entry.GetFixedRange()), ctx.rcText);
        ctx.NextLine();
    }
    Rect copy = ctx.rcText;
    ctx.Text(entry.m_szName, copy);
    ctx.dc.MoveTo(ctx.rcText.left, copy.bottom);
    ctx.dc.LineTo(ctx.usable.cx, copy.bottom);
    copy.Offset(19 * ctx.iCharWidth, 0);
    for (int c = 0; c < entry.GetColumnCount(); ++c)
    {
        char sz[VARIABLE_TEXT_SIZE];
        entry.FormatColumnValue(c, sz, sizeof sz);
        ctx.Text(sz, copy);
        copy.Offset(7 * ctx.iCharWidth, 0);
    }
    ctx.NextLine();
}

void DrawColumn(ViewContext& ctx, CKivraDoc& doc, IndependentVariable& entry, int c)
{
    Ballistics& b = doc.GetBallistics();
    if (const char* szError = entry.ComputeColumn(b, c))
    {
        char sz[VARIABLE_TEXT_SIZE + 32];
        std::snprintf(sz, sizeof sz, "Column %d: %s.", c + 1, szError);
        ctx.ui.SetStatusText(0, sz);
        ctx.NextLine(entry.DependentCount());
        return;
    }
    for (int k = 0; k < entry.DependentCount(); ++k)
    {
        ctx.Text(entry.GetCellText(b, c, k), ctx.rcText);
        ctx.NextLine();
    }
}
} // namespace

void DrawTable(ViewContext& ctx, CKivraDoc& doc)
{
    if (doc.EntryCount() == 0)
        return;
    IndependentVariable& entry = doc.GetCurrentEntry();
    if (ctx.bPrinting)
        DrawPrintedHead(ctx, entry);

    Rect names = ctx.rcText;
    for (int k = 0; k < entry.DependentCount(); ++k)
    {
        ctx.Text(entry.Dependent(k).m_szName, names);
        names.Offset(0, ctx.iLineHeight);
    }

    const int w = ctx.bPrinting ? 7 * ctx.iCharWidth : ctx.FieldSpacing();
    const Rect remembered = ctx.rcText;
    int iLowest = 0;
    for (int c = 0; c < entry.GetColumnCount(); ++c)
    {
        const int x = ctx.bPrinting ? 19 * ctx.iCharWidth + c * w : ctx.ColumnLeft(c);
        ctx.rcText = Rect{x, remembered.top, x + w, remembered.top + ctx.iLineHeight};
        DrawColumn(ctx, doc, entry, c);
        if (ctx.rcText.bottom > iLowest)
            iLowest = ctx.rcText.bottom;
    }
    ctx.rcText = Rect{remembered.left, iLowest, remembered.right, iLowest + ctx.iLineHeight};
}
