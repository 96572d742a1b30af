#pragma once
// Runs the event loop until a condition holds. The bound is only there so that a fault ends
// the test instead of hanging it: it is far above what a busy machine needs.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

inline bool WaitUntil(const std::function<bool()>& done, int iBoundMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.elapsed() > iBoundMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
