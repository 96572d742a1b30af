#include "tlmath/RandGather.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// A sample must come at least this many ticks (less a random allowance of up to 255) after
// the previous accepted one, so that consecutive bytes carry independent jitter.
constexpr std::int64_t MIN_SPACING = 1000;

std::uint8_t LowByte(std::uint64_t v)
{
    return static_cast<std::uint8_t>(v & 0xFFu);
}
} // namespace

CRandGather::CRandGather(int iCapacity, Clock& clock)
    : m_clock(clock), m_pBuffer(nullptr), m_iCapacity(iCapacity > 0 ? iCapacity : 0), m_iCount(0),
      m_ulMask(0), m_bCounter(clock.HasCounter()), m_llLast(0)
{
    m_rand.Seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock.Seconds())));
    if (m_iCapacity > 0)
    {
        m_pBuffer = new (std::nothrow) std::uint8_t[m_iCapacity];
        if (!m_pBuffer)
            m_iCapacity = 0;
        else
            std::memset(m_pBuffer, 0, static_cast<std::size_t>(m_iCapacity));
    }
    std::uint64_t ulPower = 1;
    while (ulPower < static_cast<std::uint64_t>(m_iCapacity))
        ulPower <<= 1;
    m_ulMask = static_cast<std::uint32_t>(ulPower - 1);
}

CRandGather::~CRandGather()
{
    delete[] m_pBuffer;
}

std::uint8_t CRandGather::Sample(bool bForce, bool& bTooEarly)
{
    bTooEarly = false;
    if (!m_bCounter)
        return LowByte(static_cast<unsigned>(std::rand()));

    const std::int64_t t = m_clock.Counter();
    const std::uint32_t r = LowByte(m_rand.NextInt());
    // t + r - 1000 with the wrap-around of 64-bit arithmetic, compared as a signed value.
    const std::int64_t llEarliest = static_cast<std::int64_t>(
        static_cast<std::uint64_t>(t) + r - static_cast<std::uint64_t>(MIN_SPACING));
    if (llEarliest > m_llLast)
    {
        m_llLast = t;
        return LowByte(static_cast<std::uint64_t>(t));
    }
    bTooEarly = true;
    if (bForce)
        return LowByte(static_cast<unsigned>(std::rand())) ^ LowByte(static_cast<std::uint64_t>(t));
    m_clock.Sleep(static_cast<int>(m_rand.NextInt() & 7u) + 1);
    return 0;
}

int CRandGather::Add(bool bForce)
{
    bool bTooEarly = false;
    const std::uint8_t b = Sample(bForce, bTooEarly);
    if (!bForce && bTooEarly)
        return m_iCount;
    if (m_iCapacity < 1)
        return m_iCount;
    if (m_iCount < m_iCapacity)
    {
        m_pBuffer[m_iCount] = LowByte(m_rand.NextInt() ^ b);
        ++m_iCount;
    }
    else
    {
        // Full: mix the byte into a random position. The mask keeps at least half of the
        // draws below the capacity.
        std::uint32_t i;
        do
            i = m_rand.NextInt() & m_ulMask;
        while (i >= static_cast<std::uint32_t>(m_iCapacity));
        m_pBuffer[i] ^= b;
    }
    return m_iCount;
}

int CRandGather::Read(void* pDest, int n)
{
    if (n > m_iCount)
        n = m_iCount;
    if (n < 1 || !pDest || !m_pBuffer)
        return 0;
    for (int k = n - 1; k >= 0; --k)
    {
        bool bTooEarly = false;
        const std::uint8_t b = Sample(true, bTooEarly);
        m_pBuffer[k] ^= LowByte(b ^ m_rand.NextInt());
    }
    std::memcpy(pDest, m_pBuffer, static_cast<std::size_t>(n));
    m_iCount -= n;
    std::memmove(m_pBuffer, m_pBuffer + n, static_cast<std::size_t>(m_iCount));
    return n;
}

void CRandGather::Fill()
{
    while (m_iCount < m_iCapacity)
        Add(true);
}
