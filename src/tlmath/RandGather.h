#pragma once
// Entropy pool: bytes gathered from the timing jitter of the high-resolution counter, read
// out as fresh seeds for new simulations.

#include "platform/Clock.h"
#include "tlmath/Rand.h"

#include <cstdint>

class CRandGather
{
public:
    // The clock must outlive the pool.
    CRandGather(int iCapacity, Clock& clock);
    CRandGather(const CRandGather&) = delete;
    CRandGather& operator=(const CRandGather&) = delete;
    virtual ~CRandGather();

    // One byte of jitter. bTooEarly reports a sample taken too soon after the last accepted
    // one; unforced, such a sample sleeps 1 to 8 ms and yields 0.
    std::uint8_t Sample(bool bForce, bool& bTooEarly);
    // Adds one sample to the pool, or mixes it in when the pool is full; returns the count.
    int Add(bool bForce);
    // Moves up to n bytes out of the pool; returns the number delivered.
    int Read(void* pDest, int n);
    // Adds forced samples until the pool is full.
    void Fill();

    int GetCount() const { return m_iCount; }
    int GetCapacity() const { return m_iCapacity; }
    std::uint32_t GetMask() const { return m_ulMask; }
    const std::uint8_t* GetBuffer() const { return m_pBuffer; }

private:
    Clock& m_clock;
    Random m_rand;
    std::uint8_t* m_pBuffer;
    int m_iCapacity;
    int m_iCount;
    std::uint32_t m_ulMask; // smallest power of two not below the capacity, minus 1
    bool m_bCounter;
    std::int64_t m_llLast; // counter value of the last accepted sample
};
