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

// The window's place on one screen, kept per screen so that a laptop alone and the laptop at
// its desk monitor each get the window back where it was on them.
struct ScreenPlacement
{
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
    bool bMaximized = false;
};

// The settings key of a screen: its name (letters, digits, '-' and '_' kept, anything else
// '_') and its size, "HDMI-1_1920x1080".
QString ScreenKey(const QString& name, const QSize& size);

// "left,top,right,bottom,maximized" and back; false for a text that is not five integers with
// the last 0 or 1.
QString FormatPlacement(const ScreenPlacement& placement);
bool ParsePlacement(const QString& text, ScreenPlacement& placement);
