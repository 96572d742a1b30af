#pragma once
// A picture of a widget and its children as the screen shows it, at a chosen device scale:
// at 2 every line, glyph and picture is drawn with twice as many pixels each way, as on a
// screen scaled 2x, never an enlargement of the picture at 1.

#include <QPixmap>

class QWidget;

// The widget drawn at iScale device pixels per pixel (1 is the widget's own grab).
QPixmap DrawWidgetPicture(QWidget& widget, int iScale);
