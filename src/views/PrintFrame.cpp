/*
 * Counts the pages of a printout and draws the parts that frame their content. The count is passed
 * back in as iPageCount for the footer, and the header has to be drawn before the body, because on
 * page 1 it moves ctx.rcText down.
 */
#include "views/PrintFrame.h"

#include "document/KivraDoc.h"

#include <cstdio>
#include <ctime>

int PageCount(const CKivraDoc& doc, ViewMode mode)
{
    if (mode != ViewMode::Graph || doc.EntryCount() == 0)
        return 1;
    const int n = doc.GetCurrentEntry().DependentCount();
    if (n < 3)
        return 1;
    // Three graphs left over for the last page also push the information block onto a further
    // page: 5 dependents give m = 2 and 2 pages, 6 give m = 3 and 3 pages.
    const int m = n - 3;
    const int q = m / 4;
    const int r = m % 4;
    return r == 3 ? q + 3 : q + 2;
}

std::string FormatLocalTime(const char* szFormat)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return {};
    char sz[128];
    // strftime returns 0 when the text does not fit, so building from n yields an empty string.
    const std::size_t n = std::strftime(sz, sizeof sz, szFormat, &local);
    return std::string(sz, n);
}

void DrawPrintHeader(ViewContext& ctx, const CKivraDoc& doc, int iPageCount)
{
    if (!ctx.bPrinting)
        return;
    const int iWidth = ctx.usable.cx;
    const int iHeight = ctx.usable.cy;
    ctx.rcText.right = iWidth;

    char sz[64];
    std::snprintf(sz, sizeof sz, "Page %d of %d", ctx.iPrintPage, iPageCount);
    ctx.Text(sz, Rect{ctx.rcText.left, iHeight - ctx.iLineHeight, iWidth, iHeight},
             VIEW_TEXT_FLAGS | DrawTextFlags::Center);

    if (ctx.iPrintPage != 1)
        return;
    ctx.Text("Printed: " + FormatLocalTime("%c"), ctx.rcText,
             VIEW_TEXT_FLAGS | DrawTextFlags::Right);
    ctx.NextLine();
    const Ballistics& b = doc.GetBallistics();
    for (const char* szName :
         {b.GetFirearm().GetName(), b.GetCartridge().GetName(), b.GetConditions().GetName()})
    {
        ctx.Text(szName, ctx.rcText, VIEW_TEXT_FLAGS | DrawTextFlags::Center);
        ctx.NextLine();
    }
}
