#include "views/ViewDraw.h"

#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"
#include "views/EffectsText.h"
#include "views/GraphView.h"
#include "views/InfoBlock.h"
#include "views/PrintFrame.h"
#include "views/TableView.h"
#include "views/TargetView.h"

TargetDrawContext TargetContextOf(const ViewContext& ctx)
{
    TargetDrawContext target;
    target.usable = ctx.usable;
    target.pUi = &ctx.ui;
    target.iTextBottom = ctx.rcText.bottom;
    return target;
}

void PrepareView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode)
{
    WaitCursor wait(ctx.ui);
    if (mode == ViewMode::Target)
    {
        TargetDrawContext target = TargetContextOf(ctx);
        PrepareTarget(doc, target);
    }
    else if (mode == ViewMode::Table)
        PrepareTable(doc);
    else
        PrepareGraph(doc);
}

Size DrawView(ViewContext& ctx, const CKivraDoc& doc, ViewMode mode)
{
    const TextMetrics tm = ctx.dc.GetTextMetrics();
    ctx.iCharWidth = tm.maxCharWidth;
    ctx.iLineHeight = tm.height;
    ctx.rcText = Rect{3, 0, 19 * ctx.iCharWidth, ctx.iLineHeight};
    ctx.bPrinting = ctx.dc.IsPrinting();

    if (mode == ViewMode::Target)
    {
        TargetDrawContext target = TargetContextOf(ctx);
        DrawTarget(ctx.dc, doc, target);
        ctx.rcText.bottom = target.iTextBottom;
    }
    else if (doc.EntryCount() > 0)
    {
        const double dFixed = doc.GetCurrentEntry().GetFixedRange();
        Ballistics b = doc.GetBallistics();
        if (dFixed >= 0 && !b.CalcAtRange(Units::YardsToMetres(dFixed)))
        {
            ctx.ui.SetStatusText(0, "Unable to calculate ballistics for this range.");
            // The table must not clear this message as one of its own.
            if (ctx.pColumnMessage)
                ctx.pColumnMessage->clear();
        }
        const int iPages = PageCount(doc, mode);
        DrawPrintHeader(ctx, doc, iPages);
        if (mode == ViewMode::Table)
            DrawTable(ctx, doc);
        else
            DrawGraphMode(ctx, doc);
        // A bullet that will tumble or is marginally stable is said in the status bar too,
        // unless a column's failure is shown there; the table clears it as its own message.
        if (ctx.pColumnMessage && ctx.pColumnMessage->empty() && !ctx.bPrinting)
            if (const std::string warning = StabilityWarning(doc.GetBallistics()); !warning.empty())
            {
                *ctx.pColumnMessage = warning;
                ctx.ui.SetStatusText(0, warning);
            }
        DrawInfoBlock(ctx, doc, iPages, mode);
    }
    return Size{ctx.usable.cx - 15, ctx.rcText.bottom};
}

std::string WithFullStop(std::string text)
{
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}
