#pragma once
// Where the main window opens: the place saved at the end of the last run, brought onto the
// screen the program has now (a screen may have become smaller, or the saved numbers may be
// damaged).

#include <QRect>

// The saved window edges (left, top, right, bottom as stored, right and bottom exclusive)
// fitted to the available screen area: no larger than the area, and wholly inside it. A saved
// rectangle smaller than 200 × 150 pixels (or with its edges the wrong way round) gives
// fallback, which is fitted the same way.
QRect FitWindowToScreen(long long left, long long top, long long right, long long bottom,
                        const QRect& available, const QRect& fallback);
