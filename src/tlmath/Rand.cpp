#include "tlmath/Rand.h"

#include "platform/Assert.h"

#include <cmath>

namespace
{
// Four 32-bit lanes; the arithmetic wraps modulo 2^32 in every lane, as in the scalar code.
typedef std::uint32_t Lanes __attribute__((vector_size(16)));
typedef std::int32_t SignedPair __attribute__((vector_size(8)));
typedef double Reals __attribute__((vector_size(16)));

// Two lanes as doubles, exactly: the signed conversion of u - 2^31, plus 2^31.
inline Reals ToReals(Lanes u, int first)
{
    const Lanes h = u ^ 0x80000000u;
    const SignedPair p = {static_cast<std::int32_t>(h[first]),
                          static_cast<std::int32_t>(h[first + 1])};
    return __builtin_convertvector(p, Reals) + 2147483648.0;
}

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
    : m_dAhead{}, m_iHead{}, m_iEnd{}, m_dMean(dMean), m_dStdDev(dStdDev)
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
        m_iEnd[i] = 0;
    }
}

void RandomNormal::Refill()
{
    // The twelve generators step side by side in three vectors of four lanes, with exactly
    // the scalar Next arithmetic (modulo 2^32), and their real values are formed four at a
    // time with the scalar operations in the scalar order (IEEE division and conversion are
    // exact operations, the same in a vector lane). Generators whose buffer is too full to
    // take a batch are stepped too, but their new state and values are dropped.
    constexpr int LANES = 4;
    constexpr int VECTORS = NUM_RAND / LANES;
    Lanes x[VECTORS], z[VECTORS], w[VECTORS], carry[VECTORS], c[VECTORS], t[VECTORS], s[VECTORS];
    Reals m[VECTORS][2];
    double* aTarget[NUM_RAND];
    bool bTake[NUM_RAND];
    double aDropped[BATCH];
    for (int i = 0; i < NUM_RAND; ++i)
    {
        const int v = i / LANES, l = i % LANES;
        const State st = m_rand[i].GetState();
        x[v][l] = st.x;
        z[v][l] = st.z;
        w[v][l] = st.w;
        carry[v][l] = st.carry;
        c[v][l] = st.c;
        t[v][l] = st.t;
        s[v][l] = st.last;
        m[v][l / 2][l % 2] = m_rand[i].GetMaxReal();
        int& iHead = m_iHead[i];
        int& iEnd = m_iEnd[i];
        bTake[i] = iEnd - iHead <= AHEAD - BATCH;
        if (bTake[i] && iEnd > AHEAD - BATCH)
        {
            // Move the values still unused to the front.
            for (int k = iHead; k < iEnd; ++k)
                m_dAhead[i][k - iHead] = m_dAhead[i][k];
            iEnd -= iHead;
            iHead = 0;
        }
        aTarget[i] = bTake[i] ? &m_dAhead[i][iEnd] : aDropped;
    }
    const Reals D = {4294967295.0, 4294967295.0};
    const auto step = [&](int v)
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
        return x[v] + s[v] + c[v];
    };
    for (int k = 0; k < BATCH; ++k)
        for (int v = 0; v < VECTORS; ++v)
        {
            const Lanes a = step(v);
            const Lanes b = step(v);
            for (int h = 0; h < 2; ++h)
            {
                const Reals u = ((ToReals(a, 2 * h) / D + ToReals(b, 2 * h)) * m[v][h]) / D;
                aTarget[v * LANES + 2 * h][k] = u[0];
                aTarget[v * LANES + 2 * h + 1][k] = u[1];
            }
        }
    for (int i = 0; i < NUM_RAND; ++i)
        if (bTake[i])
        {
            const int v = i / LANES, l = i % LANES;
            m_rand[i].SetState({c[v][l], x[v][l], z[v][l], w[v][l], carry[v][l], t[v][l], s[v][l]});
            m_iEnd[i] += BATCH;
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
        if (m_iHead[i] == m_iEnd[i])
            Refill();
        dSum = (m_dAhead[i][m_iHead[i]++] - 0.5) + dSum;
    }
    return dSum * m_dStdDev + m_dMean;
}

std::uint32_t RandomNormal::NextInt()
{
    return static_cast<std::uint32_t>(TruncateToInt64(NextReal() + 0.5));
}
