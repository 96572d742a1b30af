#include "views/ViewDraw.h"

#include "document/KivraDoc.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"
#include "views/InfoBlock.h"
#include "views/PrintFrame.h"
#include "views/TableView.h"

Size DrawView(ViewContext& ctx, CKivraDoc& doc, int iMode, const ModeDrawers& drawers)
{
    WaitCursor wait(ctx.ui);
    const TextMetrics tm = ctx.dc.GetTextMetrics();
    ctx.iCharWidth = tm.maxCharWidth;
    ctx.iLineHeight = tm.height;
    ctx.rcText = Rect{3, 0, 19 * ctx.iCharWidth, ctx.iLineHeight};
    ctx.bPrinting = ctx.dc.IsPrinting();

    if (iMode == VIEWMODE_TARGET)
    {
        if (drawers.pfnTarget)
            drawers.pfnTarget(ctx, doc);
    }
    else if (doc.EntryCount() > 0)
    {
        const double dFixed = doc.GetCurrentEntry().GetFixedRange();
        if (dFixed >= 0 && !doc.GetBallistics().CalcAtRange(Units::YardsToMetres(dFixed)))
            ctx.ui.SetStatusText(0, "Unable to calculate ballistics for this range.");
        const int iPages = PageCount(doc, iMode);
        DrawPrintHeader(ctx, doc, iPages);
        if (iMode == VIEWMODE_TABLE)
            DrawTable(ctx, doc);
        else if (drawers.pfnGraphs)
            drawers.pfnGraphs(ctx, doc);
        DrawInfoBlock(ctx, doc, iPages);
    }
    return Size{ctx.usable.cx - 15, ctx.rcText.bottom};
}
