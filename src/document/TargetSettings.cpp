/*
 * Keeps the simulated shots' count, seed and dirty flag in step, so that a change made here leaves
 * the shots marked for simulation and the number shown reset: none in manual mode, the full count
 * otherwise.
 */
#include "document/TargetSettings.h"

#include "tlmath/RandGather.h"

#include <algorithm>
#include <cstring>
#include <new>

void TargetSettings::MarkDirty()
{
    m_bDirty = true;
    m_iShotsShown = m_bManual ? 0 : m_iShotCount;
}

bool TargetSettings::SetShotCount(int n)
{
    if (n == m_iShotCount)
        return m_iShotCount > 0;
    m_iShotCount = n;
    // Needs the new count already stored, since the number shown is taken from it.
    MarkDirty();
    m_impacts.clear();
    if (n < 0 || n > MAX_SHOT_COUNT)
        m_iShotCount = 0;
    else
    {
        try
        {
            m_impacts.assign(static_cast<std::size_t>(n), Coord2());
        }
        catch (const std::bad_alloc&)
        {
            m_impacts.clear();
            m_iShotCount = 0;
        }
    }
    // Outside manual mode a refused count was copied to the shots shown before it became 0: -5 is
    // raised to 0 here, 2000000 lowered to 0.
    m_iShotsShown = std::min(m_iShotsShown, m_iShotCount);
    m_iShotsShown = std::max(m_iShotsShown, 0);
    return m_iShotCount > 0;
}

void TargetSettings::NewSeed(bool bFromPool, CRandGather* pPool)
{
    m_bDirty = true;
    if (bFromPool && pPool)
    {
        // The pool overwrites the seed's bytes (little-endian) as far as it can deliver;
        // a pool that runs short leaves the rest of the old seed.
        unsigned char bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<unsigned char>(m_ulSeed >> (8 * i));
        pPool->Read(bytes, 4);
        m_ulSeed =
            static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    }
    m_iShotsShown = m_bManual ? 0 : m_iShotCount;
}
