/*
 * Paints the icon in vector steps at six sizes from 16 to 128 pixels and keeps them in one shared
 * QIcon.
 */
#include "gui/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{
QPixmap Draw(int iSize)
{
    QPixmap pixmap(iSize, iSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 64 by 64 square. At 16 pixels the factor is 0.25, so the pen of
    // width 3 comes out 0.75 pixel wide.
    p.scale(iSize / 64.0, iSize / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 32), 22, 22);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QPointF(32, 32), 6, 6);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 2));
    p.drawLine(QPointF(32, 6), QPointF(32, 18));
    p.drawLine(QPointF(32, 46), QPointF(32, 58));
    p.drawLine(QPointF(6, 32), QPointF(18, 32));
    p.drawLine(QPointF(46, 32), QPointF(58, 32));
    QPainterPath path(QPointF(6, 52));
    path.quadTo(QPointF(26, 10), QPointF(58, 22));
    p.setPen(QPen(QColor(0xf1, 0xc4, 0x0f), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return pixmap;
}
} // namespace

QIcon AppIcon()
{
    // Built on the first call and reused afterwards. That call must come after the QApplication
    // exists, since pixmaps need it.
    static const QIcon icon = []
    {
        QIcon i;
        for (int iSize : {16, 24, 32, 48, 64, 128})
            i.addPixmap(Draw(iSize));
        return i;
    }();
    return icon;
}
