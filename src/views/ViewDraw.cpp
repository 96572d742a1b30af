/*
 * Prepares, draws and reports on a view in three separate steps linked by the document.
 * PrepareView stores the results a mode needs, DrawView lays them out while the context's text
 * rectangle records how far down the drawing has come, and ResultMessage turns stored failures
 * into one status text. Results have to be stored before the other two can show them.
 */
#include "views/ViewDraw.h"

#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/Ui.h"
#include "views/EffectsText.h"
#include "views/GraphView.h"
#include "views/IncompleteMark.h"
#include "views/InfoBlock.h"
#include "views/PrintFrame.h"
#include "views/TableView.h"
#include "views/TargetPage.h"
#include "views/TargetView.h"

TargetDrawContext TargetContextOf(const ViewContext& ctx)
{
    TargetDrawContext target;
    target.usable = ctx.usable;
    target.iTextBottom = ctx.rcText.bottom;
    return target;
}

void PrepareView(ViewContext& ctx, CKivraDoc& doc, ViewMode mode)
{
    // A named local, so that it lasts until the last preparation below has returned.
    WaitCursor wait(ctx.ui);
    if (mode == ViewMode::Target)
    {
        PrepareShots(doc);
        // The printed target has the table's information block.
        if (ctx.dc.IsPrinting())
            PrepareTable(doc);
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

    if (mode == ViewMode::Target && ctx.bPrinting)
        DrawTargetPage(ctx, doc);
    else if (mode == ViewMode::Target)
    {
        TargetDrawContext target = TargetContextOf(ctx);
        DrawTarget(ctx.dc, doc, target);
        // The target context holds a copy of the text bottom, so it is copied back here; otherwise
        // the height returned below would miss what the target drawing added.
        ctx.rcText.bottom = target.iTextBottom;
    }
    else if (doc.EntryCount() > 0)
    {
        const int iPages = PageCount(doc, mode);
        DrawPrintHeader(ctx, doc, iPages);
        if (!ctx.sIncomplete.empty())
            ctx.incompleteMark = DrawIncompleteMark(ctx, ctx.sIncomplete);
        if (mode == ViewMode::Table)
            DrawTable(ctx, doc);
        else
            DrawGraphMode(ctx, doc);
        DrawInfoBlock(ctx, doc, iPages, mode);
    }
    // Without entries, table and graph mode draw nothing and the height stays one line: usable
    // width 800 and line height 16 give 785 by 16.
    return Size{ctx.usable.cx - 15, ctx.rcText.bottom};
}

std::string WithFullStop(std::string text)
{
    // The empty test comes first because back() is undefined on an empty string; empty text
    // becomes a lone full stop.
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

namespace
{
const char kRangeFailed[] = "Unable to calculate ballistics for this range.";

// The x value in an error message: the entry's format, at most 39 characters.
constexpr std::size_t kXTextSize = 40;

// The message of the last column that failed, if any.
std::string ColumnsMessage(const IndependentVariable& entry)
{
    // Runs from the right, so with columns 1 and 3 failed the answer is "Column 3: ...", index 2
    // plus one.
    for (int c = entry.ShownColumnCount() - 1; c >= 0; --c)
        if (const std::optional<std::string>& error = entry.Column(c).m_error)
            return WithFullStop("Column " + std::to_string(c + 1) + ": " + *error);
    return {};
}

// The message of the lowest graph point that failed, if any.
std::string PointsMessage(const IndependentVariable& entry)
{
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
        if (const std::optional<std::string>& error = entry.Point(i).m_error)
        {
            const std::string xText =
                FormatShown(entry, entry.GetGraphX(i), entry.TextUnits()).substr(0, kXTextSize - 1);
            return WithFullStop("X value of " + xText + ": " + *error);
        }
    return {};
}
} // namespace

std::string ResultMessage(const CKivraDoc& doc, ViewMode mode)
{
    if (mode == ViewMode::Target)
        return doc.GetShots().m_bRangeFailed ? kRangeFailed : std::string();
    if (doc.EntryCount() == 0)
        return {};
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const bool bTable = mode == ViewMode::Table;
    std::string message = bTable ? ColumnsMessage(entry) : PointsMessage(entry);
    // A failed column or point outranks the fixed range, which in turn outranks the stability
    // warning.
    if (!message.empty())
        return message;
    const std::optional<EntrySummary>& summary =
        bTable ? entry.TableSummary() : entry.GraphSummary();
    // A negative fixed range skips this check, as does a summary not yet stored.
    if (entry.GetFixedRange() >= 0 && summary && summary->m_bFixedRangeFailed)
        return kRangeFailed;
    // A bullet that will tumble or is marginally stable is said too, unless a failure is.
    return StabilityWarning(doc.GetBallistics());
}

void PrepareShots(CKivraDoc& doc)
{
    // With nothing pending the document is left untouched, so repeated calls do not fire again.
    if (ShotsPending(doc.GetTarget(), doc.GetShots()))
        doc.StoreShots(ShootTarget(doc.GetTarget(), doc.GetShots(), doc.GetBallistics()),
                       doc.Generation());
}
