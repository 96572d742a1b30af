// How live the window stays under the heaviest conditions: the time from a key press that changes
// a value to the view's next paint, and the longest wait of a 5 ms timer while 100 graph points
// compute. The figures are printed, not checked. Skipped unless KIVRA_MEASURE_LATENCY is set.

#include "AppFixture.h"
#include "HeavyGroups.h"
#include "WaitUntil.h"

#include "gui/ViewComputation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int Count() const { return m_nPaints; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    int m_nPaints = 0;
};

struct Figures
{
    double dMaxMs = 0;
    double dMaxAtMs = 0; // when the longest one ended, from the start
    double dSumMs = 0;
    int n = 0;
    void Add(double dMs, double dAtMs = 0)
    {
        if (dMs > dMaxMs)
            dMaxAtMs = dAtMs;
        dMaxMs = std::max(dMaxMs, dMs);
        dSumMs += dMs;
        ++n;
    }
    double Mean() const { return n ? dSumMs / n : 0; }
};

bool Measuring()
{
    return std::getenv("KIVRA_MEASURE_LATENCY") != nullptr;
}
} // namespace

TEST(WindowLatency, KeyPressToFirstRepaint)
{
    if (!Measuring())
        GTEST_SKIP() << "set KIVRA_MEASURE_LATENCY=1 to measure";
    AppFixture f;
    MakeHeavy(f.Doc(), 10000);
    CKivraView& view = *f.Child().GetView();
    view.viewport()->repaint();
    ASSERT_TRUE(view.Computation().IsRunning());

    PaintCounter paints(view.viewport());
    QLineEdit* pField = f.Child().TableBar()->ValueField(3);
    pField->setFocus();
    Figures figures;
    for (int i = 0; i < 30; ++i)
    {
        pField->setText(QString::number(300 + 10 * (i % 2)));
        const int nBefore = paints.Count();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(pField, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return paints.Count() > nBefore; }));
        figures.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        ASSERT_TRUE(view.Computation().IsRunning());
        // Let the workers get going before the next edit.
        QElapsedTimer pause;
        pause.start();
        WaitUntil([&] { return pause.elapsed() >= 100; });
    }
    view.Computation().Cancel();
    std::printf("key press -> first repaint: %d edits, max %.2f ms, mean %.2f ms\n", figures.n,
                figures.dMaxMs, figures.Mean());
    EXPECT_EQ(figures.n, 30);
}

TEST(WindowLatency, EventWaitWhileTheGraphComputes)
{
    if (!Measuring())
        GTEST_SKIP() << "set KIVRA_MEASURE_LATENCY=1 to measure";
    AppFixture f;
    f.Command("Graphic");
    MakeHeavy(f.Doc(), 10000);
    f.Doc().SetGraphPoints(100);
    CKivraView& view = *f.Child().GetView();
    view.viewport()->repaint();
    ASSERT_TRUE(view.Computation().IsRunning());

    // A 5 ms timer: the gap between its ticks, beyond 5 ms, is time the loop could not answer.
    // Each tick also posts a call and notes how long it waits in the queue.
    Figures gaps;
    Figures posted;
    QElapsedTimer clock;
    clock.start();
    qint64 iLastTick = clock.nsecsElapsed();
    double dDoneMs = -1;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(
        &ticker, &QTimer::timeout,
        [&]
        {
            const qint64 iNow = clock.nsecsElapsed();
            gaps.Add(static_cast<double>(iNow - iLastTick) / 1e6, static_cast<double>(iNow) / 1e6);
            if (!view.Computation().IsRunning() && dDoneMs < 0)
                dDoneMs = static_cast<double>(iNow) / 1e6;
            iLastTick = iNow;
            QMetaObject::invokeMethod(
                &ticker,
                [&, iNow] { posted.Add(static_cast<double>(clock.nsecsElapsed() - iNow) / 1e6); },
                Qt::QueuedConnection);
        });
    ticker.start(5);
    WaitUntil([&] { return clock.elapsed() >= 5000; });
    const bool bStillRunning = view.Computation().IsRunning();
    ticker.stop();
    AppFixture::Settle();
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    const int nComputed = ComputedPoints(entry);
    QTest::keyClick(f.Main().focusWidget() ? f.Main().focusWidget() : &view, Qt::Key_Escape);

    std::printf("5 ms timer while 100 points compute: %d ticks in 5 s, longest gap %.2f ms "
                "(ending at %.0f ms), mean gap %.2f ms; computation done at %.0f ms\n",
                gaps.n, gaps.dMaxMs, gaps.dMaxAtMs, gaps.Mean(), dDoneMs);
    std::printf("posted call wait: %d calls, longest %.2f ms, mean %.3f ms; %d of 100 points "
                "done, computation %s at cancel\n",
                posted.n, posted.dMaxMs, posted.Mean(), nComputed,
                bStillRunning ? "running" : "finished");
    EXPECT_GT(gaps.n, 0);
    EXPECT_GT(posted.n, 0);
    EXPECT_FALSE(view.Computation().IsRunning());
}
