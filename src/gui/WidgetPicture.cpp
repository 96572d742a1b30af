/*
 * Renders a widget to a pixmap, by the widget's own grab at scale 1 or below and by a repaint into
 * a larger pixmap above that.
 */
#include "gui/WidgetPicture.h"

#include <QWidget>

QPixmap DrawWidgetPicture(QWidget& widget, int iScale)
{
    if (iScale <= 1)
        return widget.grab();
    QPixmap picture(widget.size() * iScale);
    // Set before painting, so that the widget draws in its own coordinates and still fills the
    // enlarged pixmap.
    picture.setDevicePixelRatio(iScale);
    picture.fill(widget.palette().window().color());
    widget.render(&picture, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}
