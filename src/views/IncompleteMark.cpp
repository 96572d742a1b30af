/*
 * Tells how far a stopped computation got and draws that as a link-coloured line. IncompleteMark
 * counts the finished columns or points of the current entry, and DrawIncompleteMark puts the text
 * on the canvas and returns the rectangle it covers.
 */
#include "views/IncompleteMark.h"

#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "views/ViewContext.h"

namespace
{
constexpr ColorRef LINK_BLUE = Rgb(0, 80, 200);

std::string CountText(int iDone, int iTotal, const char* szWhat)
{
    return std::to_string(iDone) + " of " + std::to_string(iTotal) + " " + szWhat +
           "; Compute again";
}
} // namespace

std::string IncompleteMark(const CKivraDoc& doc, ViewMode mode)
{
    // The entry count is tested before GetCurrentEntry, which is then asked only when an entry
    // exists.
    if (mode == ViewMode::Target || doc.EntryCount() == 0)
        return {};
    const IndependentVariable& entry = doc.GetCurrentEntry();
    int iDone = 0;
    if (mode == ViewMode::Table)
    {
        if (TableComplete(doc))
            return {};
        // Only shown columns count: 2 computed of 5 shown gives "2 of 5 columns; Compute again".
        for (int c = 0; c < entry.ShownColumnCount(); ++c)
            iDone += entry.Column(c).IsComputed() ? 1 : 0;
        return CountText(iDone, entry.ShownColumnCount(), "columns");
    }
    if (GraphComplete(doc))
        return {};
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
        iDone += entry.Point(i).IsComputed() ? 1 : 0;
    return CountText(iDone, entry.GetGraphPoints(), "points");
}

Rect DrawIncompleteMark(ViewContext& ctx, const std::string& mark)
{
    const Size extent = ctx.dc.GetTextExtent(mark);
    // Taken before NextLine moves the text rectangle, else the returned area would lie a line too
    // low.
    const Rect where{ctx.rcText.left, ctx.rcText.top, ctx.rcText.left + extent.cx,
                     ctx.rcText.top + ctx.iLineHeight};
    const ColorRef old = ctx.dc.SetTextColor(LINK_BLUE);
    ctx.Text(mark, ctx.rcText);
    ctx.dc.SetTextColor(old);
    ctx.NextLine();
    return where;
}
