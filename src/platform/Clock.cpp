/*
 * Elapsed time comes from the steady clock, whose values mean something only as differences, while
 * the date comes from the adjustable system clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

std::int64_t SteadyClock::Counter()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::Sleep(int iMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds));
}

std::int64_t SteadyClock::Seconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
