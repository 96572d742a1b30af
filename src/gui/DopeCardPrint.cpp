/*
 * Prepares a dope card on a pool thread, sets up the paper and paints the card on one page. The
 * steps share no state beyond the card and the printer, but the page has to be set before
 * printing, because the drawing area is read from the printer's current layout.
 */
#include "gui/DopeCardPrint.h"

#include "compute/WorkerPool.h"
#include "gui/ViewComputation.h"
#include "gui/qt/QtCanvas.h"

#include <QCoreApplication>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <atomic>
#include <memory>

DopeCard ComputeDopeCard(const Ballistics& b, const DopeCardSettings& settings)
{
    // The task has its own copies and its own result; the window's thread reads the result
    // once the flag says it is there.
    struct Job
    {
        Ballistics engine;
        DopeCardSettings settings;
        DopeCard card;
        std::atomic<bool> bDone{false};
    };
    // Shared ownership keeps the job alive for whichever of the task and this function finishes
    // last.
    auto job = std::make_shared<Job>();
    job->engine = b;
    job->settings = settings;
    CViewComputation::Pool().Submit(
        [job]
        {
            job->card = MakeDopeCard(job->engine, job->settings);
            // The release store pairs with the acquire load below, so a true flag guarantees that
            // the card is completely written.
            job->bDone.store(true, std::memory_order_release);
        });
    while (!job->bDone.load(std::memory_order_acquire))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    return job->card;
}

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
    // Only the size is used, since the painter's origin already lies inside the margins: A6 (105 x
    // 148 mm) less 4 mm a side at 254 dpi gives about 970 x 1400 pixels.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    CQtCanvas canvas(painter, true, Size{page.width(), page.height()});
    DrawDopeCardPage(canvas, card, paper);
    return painter.end();
}
