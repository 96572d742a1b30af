#pragma once
// The colours the views are shown in on the screen. The views draw in the colours of paper,
// black on white; on a dark desktop (or by View > Colours > Dark) the canvas shows those
// neutral colours the other way round, the palette's text on the palette's base, with the same
// contrast, and keeps every other colour as drawn. Printing and the exports always use paper.

#include "platform/Canvas.h"

#include <QColor>

class QPalette;

// View > Colours, as kept in the settings.
enum class ColourChoice
{
    System = 0, // the desktop's palette: dark when its base is darker than its text
    Light = 1,
    Dark = 2,
};

// A choice read from the settings: any other number is the desktop's.
ColourChoice ColourChoiceFromSetting(int iSetting);

struct ScreenColours
{
    bool bDark = false;
    QColor text = Qt::black;
    QColor base = Qt::white;

    // The colour shown for a colour of the drawing: as drawn in the light scheme; in the dark
    // one a grey of lightness v is shown as the mix of base and text at (255 - v) / 255, so
    // black is the text and white the base, and a colour that is not grey stays.
    QColor Show(ColorRef colour) const;
};

// The colours of a choice on a desktop whose palette is given.
ScreenColours ColoursFor(ColourChoice choice, const QPalette& palette);
