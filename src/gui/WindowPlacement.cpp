/*
 * Turns saved window edges into a rectangle that fits the screen. The size is settled first, then
 * cut to the available area, and the position is clamped last, because FitSpan needs a length no
 * greater than the room.
 */
#include "gui/WindowPlacement.h"

#include <algorithm>

namespace
{
constexpr long long kMinWidth = 200;
constexpr long long kMinHeight = 150;

// Moves [start, start + length) into [lo, lo + room); length is no more than room.
long long FitSpan(long long start, long long length, long long lo, long long room)
{
    // For example, start 1800 and length 400 in a room of 1920 from 0 give 1520, so the far edge
    // lands on 1920.
    return std::clamp(start, lo, lo + room - length);
}
} // namespace

QRect FitWindowToScreen(long long left, long long top, long long right, long long bottom,
                        const QRect& available, const QRect& fallback)
{
    long long width = right - left;
    long long height = bottom - top;
    if (width < kMinWidth || height < kMinHeight)
    {
        left = fallback.left();
        top = fallback.top();
        width = fallback.width();
        height = fallback.height();
    }
    // With no area to fit into, the numbers are merely limited so that they convert to int.
    if (available.isEmpty())
        return QRect(static_cast<int>(std::clamp<long long>(left, -100000, 100000)),
                     static_cast<int>(std::clamp<long long>(top, -100000, 100000)),
                     static_cast<int>(std::min<long long>(width, 100000)),
                     static_cast<int>(std::min<long long>(height, 100000)));
    width = std::min<long long>(width, available.width());
    height = std::min<long long>(height, available.height());
    left = FitSpan(left, width, available.left(), available.width());
    top = FitSpan(top, height, available.top(), available.height());
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height));
}
