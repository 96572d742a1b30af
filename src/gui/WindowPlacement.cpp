/*
 * Fits saved window edges to the screen area at hand, and turns a placement into text and back,
 * with a key per screen name and size. Fitting replaces an unusable size by the fallback, then
 * shrinks, then moves. The edges stay long long until they have been bounded, and are narrowed to
 * int last.
 */
#include "gui/WindowPlacement.h"

#include <QSize>
#include <QStringList>

#include <algorithm>

namespace
{
constexpr long long kMinWidth = 200;
constexpr long long kMinHeight = 150;

// Moves [start, start + length) into [lo, lo + room); length is no more than room.
long long FitSpan(long long start, long long length, long long lo, long long room)
{
    // std::clamp needs its lower bound no higher than its upper one, hence the limit on length.
    // With lo 0, room 1920 and length 800, a start of 1500 becomes 1120.
    return std::clamp(start, lo, lo + room - length);
}
} // namespace

QRect FitWindowToScreen(long long left, long long top, long long right, long long bottom,
                        const QRect& available, const QRect& fallback)
{
    long long width = right - left;
    long long height = bottom - top;
    // Reversed edges are caught here too: left 500 and right 100 give a width of -400.
    if (width < kMinWidth || height < kMinHeight)
    {
        left = fallback.left();
        top = fallback.top();
        width = fallback.width();
        height = fallback.height();
    }
    // With no area to fit into, the values are only bounded so that they fit an int.
    if (available.isEmpty())
        return QRect(static_cast<int>(std::clamp<long long>(left, -100000, 100000)),
                     static_cast<int>(std::clamp<long long>(top, -100000, 100000)),
                     static_cast<int>(std::min<long long>(width, 100000)),
                     static_cast<int>(std::min<long long>(height, 100000)));
    // The size must shrink before FitSpan places it.
    width = std::min<long long>(width, available.width());
    height = std::min<long long>(height, available.height());
    left = FitSpan(left, width, available.left(), available.width());
    top = FitSpan(top, height, available.top(), available.height());
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height));
}

QString ScreenKey(const QString& name, const QSize& size)
{
    QString key;
    // The test below 128 leaves ASCII only: an accented letter counts as a letter but becomes '_'.
    for (const QChar c : name)
        key += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : u'_';
    if (key.isEmpty())
        key = QStringLiteral("screen");
    return key + QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
}

QString FormatPlacement(const ScreenPlacement& placement)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(placement.left)
        .arg(placement.top)
        .arg(placement.right)
        .arg(placement.bottom)
        .arg(placement.bMaximized ? 1 : 0);
}

bool ParsePlacement(const QString& text, ScreenPlacement& placement)
{
    const QStringList parts = text.split(u',');
    // Empty parts are kept by the split, so "1,2,,4,0" passes this count and fails as a number
    // below.
    if (parts.size() != 5)
        return false;
    long long values[5] = {};
    for (int i = 0; i < 5; ++i)
    {
        bool bOk = false;
        values[i] = parts[i].trimmed().toLongLong(&bOk);
        if (!bOk)
            return false;
    }
    if (values[4] != 0 && values[4] != 1)
        return false;
    // Written only after every part has passed, so a failed parse leaves the caller's placement as
    // it was.
    placement = {values[0], values[1], values[2], values[3], values[4] == 1};
    return true;
}
