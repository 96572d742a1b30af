#pragma once
// The operating system's timing services that the entropy pool feeds on: a high-resolution
// counter whose jitter supplies the bytes, a sleep that spaces the samples out, and the time
// of day that seeds the pool's own generator. Tests drive the pool with a scripted clock.

#include <cstdint>

class Clock
{
public:
    virtual ~Clock() = default;

    // Whether the high-resolution counter can be used at all.
    virtual bool HasCounter() const = 0;
    // Current value of the high-resolution counter, in its own ticks.
    virtual std::int64_t Counter() = 0;
    // Blocks the calling thread for the given number of milliseconds.
    virtual void Sleep(int iMilliseconds) = 0;
    // Current time of day in whole seconds.
    virtual std::int64_t Seconds() = 0;
};

// The clock of the running program: the steady clock in nanoseconds as the counter.
class SteadyClock : public Clock
{
public:
    bool HasCounter() const override { return true; }
    std::int64_t Counter() override;
    void Sleep(int iMilliseconds) override;
    std::int64_t Seconds() override;
};
