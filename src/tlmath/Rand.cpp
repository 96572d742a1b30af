#include "tlmath/Rand.h"

#include "platform/Assert.h"

#include <cmath>

namespace
{
// Four 32-bit lanes; the arithmetic wraps modulo 2^32 in every lane, as in the scalar code.
typedef std::uint32_t Lanes __attribute__((vector_size(16)));

// Users always reseed before drawing; these only give a defined state after construction.
constexpr std::uint32_t DEFAULT_SEED = 0x2545F491u;
constexpr std::uint32_t DEFAULT_NORMAL_SEED = 0x9E3779B9u;

// Truncation toward zero to 64 bits that stays defined for NaN and for values beyond the
// 64-bit range (those saturate).
std::int64_t TruncateToInt64(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return INT64_MAX;
    if (d <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<std::int64_t>(d);
}
} // namespace

Random::Random()
    : m_ulC(0), m_ulX(0), m_ulZ(0), m_ulW(0), m_ulCarry(0), m_ulT(0), m_ulLast(0),
      m_ulMax(0xFFFFFFFFu), m_iShift(0), m_dMaxReal(1e300)
{
    Seed(DEFAULT_SEED);
}

Random::~Random() = default;

void Random::Seed(std::uint32_t ulSeed)
{
    m_ulC = ulSeed | 1u;
    m_ulX = ulSeed | 2u;
    m_ulZ = ulSeed | 4u;
    m_ulW = ulSeed | 8u;
    m_ulCarry = 0;
}

std::uint32_t Random::SetMax(std::uint32_t ulMax)
{
    TL_ASSERT(ulMax != 0);
    m_ulMax = ulMax;
    int iShift = 0;
    if (ulMax == 0)
        iShift = 32;
    else
        while ((ulMax & 0x80000000u) == 0)
        {
            ulMax <<= 1;
            ++iShift;
        }
    m_iShift = iShift;
    return m_ulMax;
}

double Random::SetMaxReal(double m)
{
    TL_ASSERT(m != 0.0);
    m_dMaxReal = m;
    return m_dMaxReal;
}

std::uint32_t Random::NextInt(std::uint32_t ulMax)
{
    const std::uint32_t ulSaved = m_ulMax;
    SetMax(ulMax);
    const std::uint32_t v = NextInt();
    SetMax(ulSaved);
    return v;
}

double Random::NextReal(double dMax)
{
    const double dSaved = m_dMaxReal;
    SetMaxReal(dMax);
    const double d = NextReal();
    SetMaxReal(dSaved);
    return d;
}

RandomNormal::RandomNormal(double dStdDev, double dMean)
    : m_dAhead{}, m_iHead{}, m_iCount{}, m_dMean(dMean), m_dStdDev(dStdDev)
{
    Random::SetMax(NUM_RAND - 1);
    for (int i = NUM_RAND - 1; i >= 0; --i)
        m_rand[i].SetMaxReal(1.0);
    Seed(DEFAULT_NORMAL_SEED);
}

RandomNormal::~RandomNormal() = default;

void RandomNormal::Seed(std::uint32_t ulSeed)
{
    Random seeder;
    seeder.Seed(ulSeed);
    Random::Seed(seeder.NextInt());
    for (int i = NUM_RAND - 1; i >= 0; --i)
    {
        m_rand[i].Seed(seeder.NextInt());
        m_iHead[i] = 0; // nothing drawn ahead
        m_iCount[i] = 0;
    }
}

void RandomNormal::Refill()
{
    // The twelve generators step side by side in three vectors of four lanes, with exactly
    // the scalar Next arithmetic (modulo 2^32). Generators whose ring is too full to take a
    // batch are stepped too, but their new state and values are dropped.
    constexpr int LANES = 4;
    constexpr int VECTORS = NUM_RAND / LANES;
    using V = Lanes;
    V x[VECTORS], z[VECTORS], w[VECTORS], carry[VECTORS], c[VECTORS], t[VECTORS], s[VECTORS];
    for (int i = 0; i < NUM_RAND; ++i)
    {
        const State st = m_rand[i].GetState();
        x[i / LANES][i % LANES] = st.x;
        z[i / LANES][i % LANES] = st.z;
        w[i / LANES][i % LANES] = st.w;
        carry[i / LANES][i % LANES] = st.carry;
        c[i / LANES][i % LANES] = st.c;
        t[i / LANES][i % LANES] = st.t;
        s[i / LANES][i % LANES] = st.last;
    }
    std::uint32_t a[BATCH][NUM_RAND], b[BATCH][NUM_RAND];
    for (int k = 0; k < BATCH; ++k)
        for (int v = 0; v < VECTORS; ++v)
        {
            for (std::uint32_t* out : {a[k], b[k]})
            {
                x[v] ^= x[v] << 13;
                x[v] ^= x[v] >> 17;
                x[v] ^= x[v] << 5;
                t[v] = (z[v] >> 2) + (w[v] >> 3) + (carry[v] >> 2);
                s[v] = z[v] + 2u * w[v] + carry[v];
                z[v] = w[v];
                w[v] = s[v];
                carry[v] = t[v] >> 30;
                c[v] = 69069u * c[v] + 1u;
                const V r = x[v] + s[v] + c[v];
                for (int l = 0; l < LANES; ++l)
                    out[v * LANES + l] = r[l];
            }
        }
    for (int i = 0; i < NUM_RAND; ++i)
    {
        if (m_iCount[i] > AHEAD - BATCH)
            continue;
        const int v = i / LANES, l = i % LANES;
        m_rand[i].SetState({c[v][l], x[v][l], z[v][l], w[v][l], carry[v][l], t[v][l], s[v][l]});
        const double dMax = m_rand[i].GetMaxReal();
        double u[BATCH];
        for (int k = 0; k < BATCH; ++k)
            u[k] = Uniform::Real(a[k][i], b[k][i], dMax);
        const int iTail = m_iHead[i] + m_iCount[i];
        for (int k = 0; k < BATCH; ++k)
            m_dAhead[i][(iTail + k) & (AHEAD - 1)] = u[k];
        m_iCount[i] += BATCH;
    }
}

double RandomNormal::NextReal()
{
    // The selector's outputs do not depend on the generators, so the twelve choices come
    // first, by rejection as in DrawInt but without a branch per value.
    std::uint32_t aChoice[NUM_RAND];
    int n = 0;
    const std::uint32_t ulMax = GetMax();
    const int iShift = GetShift();
    while (n < NUM_RAND)
    {
        const auto v = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Next()) >> iShift);
        aChoice[n] = v;
        n += v <= ulMax ? 1 : 0;
    }
    double dSum = 0.0;
    for (int k = 0; k < NUM_RAND; ++k)
    {
        std::uint32_t i = aChoice[k];
        TL_ASSERT(i < NUM_RAND);
        if (i >= NUM_RAND) // only when someone changed the selector's max
            i %= NUM_RAND;
        if (m_iCount[i] == 0)
            Refill();
        const double u = m_dAhead[i][m_iHead[i]];
        m_iHead[i] = (m_iHead[i] + 1) & (AHEAD - 1);
        m_iCount[i] -= 1;
        dSum = (u - 0.5) + dSum;
    }
    return dSum * m_dStdDev + m_dMean;
}

std::uint32_t RandomNormal::NextInt()
{
    return static_cast<std::uint32_t>(TruncateToInt64(NextReal() + 0.5));
}
