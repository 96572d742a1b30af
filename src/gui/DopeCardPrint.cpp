#include "gui/DopeCardPrint.h"

#include "gui/qt/QtCanvas.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

void SetDopeCardPage(QPrinter& printer, DopeCardPaper paper)
{
    switch (paper)
    {
    case DopeCardPaper::A6:
        printer.setPageSize(QPageSize(QPageSize::A6));
        break;
    case DopeCardPaper::Card4x6:
        printer.setPageSize(QPageSize(QSizeF(4, 6), QPageSize::Inch, QStringLiteral("4 x 6 in")));
        break;
    case DopeCardPaper::PageOfFour:
        printer.setPageSize(QPageSize(QPageSize::A4));
        break;
    }
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
}

bool PrintDopeCard(QPrinter& printer, const DopeCard& card, DopeCardPaper paper)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    CQtCanvas canvas(painter, true, Size{page.width(), page.height()});
    DrawDopeCardPage(canvas, card, paper);
    return painter.end();
}
