#include "views/ViewDraw.h"

#include "document/KivraDoc.h"
#include "platform/Ui.h"
#include "views/InfoBlock.h"
#include "views/PrintFrame.h"
#include "views/TableView.h"

Size DrawView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode, const ModeDrawers& drawers)
{
    WaitCursor wait(ctx.ui);
    const TextMetrics tm = ctx.dc.GetTextMetrics();
    ctx.iCharWidth = tm.maxCharWidth;
    ctx.iLineHeight = tm.height;
    ctx.rcText = Rect{3, 0, 19 * ctx.iCharWidth, ctx.iLineHeight};
    ctx.bPrinting = ctx.dc.IsPrinting();

    if (mode == ViewMode::Target)
    {
        if (drawers.pfnTarget)
            drawers.pfnTarget(ctx, doc);
    }
    else if (doc.EntryCount() > 0)
    {
        const double dFixed = doc.GetCurrentEntry().GetFixedRange();
        if (dFixed >= 0 && !doc.GetBallistics().CalcAtRange(dFixed * 3 * 12 * 0.0254))
            ctx.ui.SetStatusText(0, "Unable to calculate ballistics for this range.");
        const int iPages = PageCount(doc, mode);
        DrawPrintHeader(ctx, doc, iPages);
        if (mode == ViewMode::Table)
            DrawTable(ctx, doc);
        else if (drawers.pfnGraphs)
            drawers.pfnGraphs(ctx, doc);
        DrawInfoBlock(ctx, doc, iPages);
    }
    return Size{ctx.usable.cx - 15, ctx.rcText.bottom};
}
