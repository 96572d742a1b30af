// The window while the worst-case graph computes (100 points of the range entry, 100 shots
// per group, 10000 group simulations, desired group on) on one worker per core, driven under
// the offscreen platform: the time from a key press that changes a value to the view's first
// repaint, the longest wait between two turns of the event loop (a 5 ms timer's gaps), and the
// time to close the document while it computes.
// Counters in milliseconds; the core count is the "threads" counter. The loop waits for its
// events as the window's does, so its thread competes for a core as the window's would; run it
// under `taskset -c 0-1` to see a machine whose cores the workers more than fill. With
// KIVRA_WINDOW_TRACE set, each wait over 10 ms is printed with the events handled in it.

#include "AppFixture.h"
#include "HeavyGroups.h"

#include "compute/WorkerPool.h"
#include "gui/ViewComputation.h"

#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
QElapsedTimer g_run;

// The events handled, for the trace.
class TracedApplication : public QApplication
{
public:
    struct Handled
    {
        double dAt;
        double dTook;
        int iType;
        const char* szReceiver;
    };
    using QApplication::QApplication;
    bool notify(QObject* pReceiver, QEvent* pEvent) override
    {
        const double dAt = g_run.nsecsElapsed() / 1e6;
        const int iType = pEvent->type();
        const char* szReceiver = pReceiver->metaObject()->className();
        ++m_iDepth;
        const bool bDone = QApplication::notify(pReceiver, pEvent);
        --m_iDepth;
        const double dTook = g_run.nsecsElapsed() / 1e6 - dAt;
        if (m_bTrace && m_iDepth == 0)
            m_handled.push_back({dAt, dTook, iType, szReceiver});
        return bDone;
    }
    // Prints the events handled between dFrom and dTo, a wait of which the thread spent
    // dReady ready to run but without a core.
    void PrintWait(double dFrom, double dTo, double dReady) const
    {
        int nEvents = 0;
        for (const Handled& h : m_handled)
            nEvents += h.dAt + h.dTook > dFrom && h.dAt < dTo ? 1 : 0;
        std::printf("wait of %.1f ms at %.1f ms, %.1f ms of it without a core, %d events\n",
                    dTo - dFrom, dFrom, dReady, nEvents);
        for (const Handled& h : m_handled)
            if (h.dAt + h.dTook > dFrom && h.dAt < dTo && h.dTook > 1)
                std::printf("  event %d to %s at %.1f ms took %.1f ms\n", h.iType, h.szReceiver,
                            h.dAt, h.dTook);
    }

    bool m_bTrace = qEnvironmentVariableIsSet("KIVRA_WINDOW_TRACE");

private:
    int m_iDepth = 0;
    std::vector<Handled> m_handled;
};

// The milliseconds the calling thread has spent ready to run but waiting for a core (the
// scheduler's statistics; 0 where there are none).
double ReadyTime()
{
    std::FILE* pFile = std::fopen("/proc/thread-self/schedstat", "r");
    if (!pFile)
        return 0;
    unsigned long long ullRunning = 0, ullWaiting = 0;
    const bool bRead = std::fscanf(pFile, "%llu %llu", &ullRunning, &ullWaiting) == 2;
    std::fclose(pFile);
    return bRead ? ullWaiting / 1e6 : 0;
}

// Notes the time of the first paint of a widget after Arm.
class PaintWatch : public QObject
{
public:
    void Arm(const QElapsedTimer& clock)
    {
        m_pClock = &clock;
        m_dPainted = -1;
    }
    double Painted() const { return m_dPainted; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && m_pClock && m_dPainted < 0)
            m_dPainted = m_pClock->nsecsElapsed() / 1e6;
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    const QElapsedTimer* m_pClock = nullptr;
    double m_dPainted = -1;
};

void BM_WindowWhileTheWorstCaseGraphComputes(benchmark::State& state)
{
    AppFixture f;
    f.Command("Graphic");
    CKivraDoc& doc = f.Doc();
    MakeHeavy(doc, 10000);
    CKivraView& view = *f.Child().GetView();
    QLineEdit* pField = f.Child().GraphBar()->StopField();

    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    double dWorstKey = 0;
    double dWorstGap = 0;
    double dSumKey = 0;
    double dPaint = 0;
    int nKeys = 0;
    // The waits to trace: from, to on the run's clock, and the time without a core.
    struct Wait
    {
        double dFrom, dTo, dReady;
    };
    std::vector<Wait> waits;
    for (auto _ : state)
    {
        f.Type(f.Child().GraphBar()->PointsField(), "100");
        view.viewport()->repaint();

        // The event loop's gaps while the workers compute.
        QElapsedTimer clock;
        clock.start();
        double dLast = 0;
        double dLastReady = ReadyTime();
        QTimer probe;
        probe.setInterval(5);
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout,
                         [&]
                         {
                             const double now = clock.nsecsElapsed() / 1e6;
                             dWorstGap = std::max(dWorstGap, now - dLast);
                             const double dReady = ReadyTime();
                             if (now - dLast > 10)
                             {
                                 const double dRun = g_run.nsecsElapsed() / 1e6;
                                 waits.push_back({dRun - (now - dLast), dRun, dReady - dLastReady});
                             }
                             dLast = now;
                             dLastReady = dReady;
                         });
        probe.start();

        // Ten edits of the graph's end, each a key press that changes a value.
        for (int i = 0; i < 10 && view.Computation().IsRunning(); ++i)
        {
            pField->setFocus();
            pField->setText(QString::number(500 + 10 * (i % 2 + 1)));
            watch.Arm(clock);
            const double dPressed = clock.nsecsElapsed() / 1e6;
            QTest::keyClick(pField, Qt::Key_Return);
            while (watch.Painted() < 0 && clock.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double dKey = watch.Painted() - dPressed;
            dWorstKey = std::max(dWorstKey, dKey);
            dSumKey += dKey;
            ++nKeys;
            const double dUntil = clock.nsecsElapsed() / 1e6 + 200;
            while (clock.nsecsElapsed() / 1e6 < dUntil)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        probe.stop();
        view.Computation().Cancel();
        // One paint of the graphs as they stand.
        QElapsedTimer paint;
        paint.start();
        view.viewport()->repaint();
        dPaint = std::max(dPaint, paint.nsecsElapsed() / 1e6);
    }
    // The document closed while the graph computes anew.
    f.Type(pField, QStringLiteral("530"));
    view.viewport()->repaint();
    QElapsedTimer close;
    close.start();
    f.app.Docs().CloseAllDocuments();
    state.counters["close_ms"] = close.nsecsElapsed() / 1e6;
    state.counters["key_to_paint_max_ms"] = dWorstKey;
    state.counters["key_to_paint_mean_ms"] = nKeys ? dSumKey / nKeys : 0;
    state.counters["longest_event_wait_ms"] = dWorstGap;
    state.counters["paint_ms"] = dPaint;
    state.counters["threads"] = CViewComputation::Pool().Threads();
    const auto& app = static_cast<const TracedApplication&>(*qApp);
    if (app.m_bTrace)
        for (const Wait& w : waits)
            app.PrintWait(w.dFrom, w.dTo, w.dReady);
}
} // namespace

BENCHMARK(BM_WindowWhileTheWorstCaseGraphComputes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_run.start();
    TracedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
