#include "views/TargetPage.h"

#include "document/KivraDoc.h"
#include "document/TargetShooting.h"
#include "platform/NumberText.h"
#include "tlmath/UnitSystem.h"
#include "views/InfoBlock.h"
#include "views/MeasuringCanvas.h"
#include "views/PrintFrame.h"
#include "views/TargetView.h"

#include <algorithm>

namespace
{
// The information block under the picture is the table's: its constants and the records.
constexpr ViewMode kBlockMode = ViewMode::Table;

// How tall the information block is, from a draw that draws nothing.
int InfoBlockHeight(const ViewContext& ctx, const CKivraDoc& doc)
{
    MeasuringCanvas measuring(ctx.dc);
    ViewContext dry = ctx.On(measuring);
    const int top = dry.rcText.top;
    DrawInfoBlock(dry, doc, dry.iPrintPage, kBlockMode);
    return dry.rcText.top - top;
}
} // namespace

std::vector<std::string> TargetLines(const CKivraDoc& doc)
{
    const TargetSettings& target = doc.GetTarget();
    const TargetShots& shots = doc.GetShots();
    const DisplayUnit& range = DisplayUnitOf(DisplayQuantity::Range, doc.ShownUnits());
    const DisplayUnit& size = DisplayUnitOf(DisplayQuantity::Size, doc.ShownUnits());
    std::vector<std::string> lines{
        FormatNumber("Target range: %.0f ", range.pfnFromSI(target.m_dTargetRange)) +
            range.szSymbol,
        FormatNumber("Target size: %.4g", size.pfnFromSI(target.m_dTargetWidth)) +
            FormatNumber(" x %.4g ", size.pfnFromSI(target.m_dTargetHeight)) + size.szSymbol,
        HitsText(doc).substr(1) +
            (ShotsPending(target, shots)
                 ? std::string()
                 : " of " + FormatInteger(ShownShots(target, shots)) + " shots"),
    };
    if (std::string drift = DriftText(doc.GetBallistics().GetConditions()); !drift.empty())
        lines.push_back(std::move(drift));
    return lines;
}

void DrawTargetPage(ViewContext& ctx, const CKivraDoc& doc)
{
    const int iPages = PageCount(doc, ViewMode::Target);
    DrawPrintHeader(ctx, doc, iPages);
    ctx.NextLine();
    for (const std::string& line : TargetLines(doc))
    {
        ctx.Text(line, ctx.rcText);
        ctx.NextLine();
    }
    // The block ends a line above the footer; the picture takes what is left between it and
    // the lines, a line away from each.
    const int top = ctx.rcText.top + ctx.iLineHeight;
    const int footer = ctx.usable.cy - ctx.iLineHeight;
    const int blockTop = footer - ctx.iLineHeight - InfoBlockHeight(ctx, doc);
    const int bottom = std::max(top, blockTop - ctx.iLineHeight);

    TargetDrawContext target;
    target.usable = Size{ctx.usable.cx, bottom - top};
    target.origin = Point{0, top};
    DrawTarget(ctx.dc, doc, target);

    ctx.rcText.Offset(0, std::max(bottom, blockTop) - ctx.rcText.top);
    DrawInfoBlock(ctx, doc, iPages, kBlockMode);
}
