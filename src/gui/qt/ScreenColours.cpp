#include "gui/qt/ScreenColours.h"

#include <QPalette>

namespace
{
// The dark scheme of a light desktop: a near-black base and a near-white text, the contrast
// of the usual dark themes.
const QColor kDarkBase(0x1e, 0x1f, 0x22);
const QColor kDarkText(0xe8, 0xea, 0xed);

int Mix(int from, int to, int v)
{
    // (255 - v) / 255 of the way from the base to the text, rounded.
    return from + ((to - from) * (255 - v) + (to >= from ? 127 : -127)) / 255;
}
} // namespace

ColourChoice ColourChoiceFromSetting(int iSetting)
{
    switch (iSetting)
    {
    case static_cast<int>(ColourChoice::Light):
        return ColourChoice::Light;
    case static_cast<int>(ColourChoice::Dark):
        return ColourChoice::Dark;
    default:
        return ColourChoice::System;
    }
}

QColor ScreenColours::Show(ColorRef colour) const
{
    const int r = RedOf(colour);
    const int g = GreenOf(colour);
    const int b = BlueOf(colour);
    if (!bDark || r != g || g != b)
        return QColor(r, g, b);
    return QColor(Mix(base.red(), text.red(), r), Mix(base.green(), text.green(), r),
                  Mix(base.blue(), text.blue(), r));
}

ScreenColours ColoursFor(ColourChoice choice, const QPalette& palette)
{
    switch (choice)
    {
    case ColourChoice::Light:
        return ScreenColours{};
    case ColourChoice::Dark:
        return ScreenColours{true, kDarkText, kDarkBase};
    case ColourChoice::System:
        break;
    }
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (base.lightness() >= text.lightness())
        return ScreenColours{};
    return ScreenColours{true, text, base};
}
