#include "tlmath/Rand.h"
#include "tlmath/RandSteps.h"

#include "platform/Assert.h"
#include "tlmath/RandDivision.h"
#include "tlmath/RandKernels.h"

#include <cmath>
#include <cstring>

#ifdef KIVRA_RAND_X86
#include <immintrin.h>
#endif

// The selectors' step is built for AVX2 and for any processor, the one to run chosen when the
// program is loaded. ThreadSanitizer cannot run code that early (the chooser would run before
// its runtime starts and crash), so its builds take the version for any processor alone.
#if defined(__SANITIZE_THREAD__)
#define KIVRA_SELECTOR_CLONES
#else
#define KIVRA_SELECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif

namespace
{
using RandKernels::LANES;
using RandKernels::NUM_GENERATORS;
using RandKernels::SideBySide;
static_assert(NUM_GENERATORS == RandomNormal::NUM_RAND);

// The carry of the add-with-carry part is t >> 30 with t = (z >> 2) + (w >> 3) + (carry >> 2),
// below 2^31 + 2^29 whatever the state: after one step the carry is at most 2, and from a carry
// below 4 the last term is 0, so t stays below 2^30 + 2^29 and the carry at most 1. Only a state
// set from outside has a larger one; kernels that drop the term (SMALL_CARRY) require every
// lane's carry below 4.
bool SmallCarries(const std::uint32_t* pCarry, int n)
{
    bool bSmall = true;
    for (int i = 0; i < n; ++i)
        bSmall = bSmall && pCarry[i] < 4;
    return bSmall;
}

// Every kernel forms each real value less the 0.5 that the normal deviate's sum takes off:
// conversion, division, addition, subtraction and multiplication of IEEE doubles are exactly
// rounded operations, the same in any lane.

// Four 32-bit lanes with the compiler's generic vectors.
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

// The state of four generators side by side.
struct FourLanes
{
    Lanes x, z, w, carry, c, t, s;

    void Load(const SideBySide& g, int v)
    {
        std::memcpy(&x, g.x + v, sizeof x);
        std::memcpy(&z, g.z + v, sizeof z);
        std::memcpy(&w, g.w + v, sizeof w);
        std::memcpy(&carry, g.carry + v, sizeof carry);
        std::memcpy(&c, g.c + v, sizeof c);
        std::memcpy(&t, g.t + v, sizeof t);
        std::memcpy(&s, g.s + v, sizeof s);
    }
    void Store(SideBySide& g, int v) const
    {
        std::memcpy(g.x + v, &x, sizeof x);
        std::memcpy(g.z + v, &z, sizeof z);
        std::memcpy(g.w + v, &w, sizeof w);
        std::memcpy(g.carry + v, &carry, sizeof carry);
        std::memcpy(g.c + v, &c, sizeof c);
        std::memcpy(g.t + v, &t, sizeof t);
        std::memcpy(g.s + v, &s, sizeof s);
    }
    // One output of each lane, as Random::Next gives it (SMALL_CARRY: for carries below 4).
    template <bool SMALL_CARRY = false> Lanes Next()
    {
        RandSteps::ShiftAndCarry<SMALL_CARRY>(x, z, w, carry, t, s);
        c = 69069u * c + 1u;
        return x + s + c;
    }
};

void StepGeneric(SideBySide& g, int iBatch, int iLanes)
{
    const Reals D = {4294967295.0, 4294967295.0};
    for (int v = 0; v < iLanes; v += 4)
    {
        FourLanes r;
        r.Load(g, v);
        const Reals m0 = {g.m[v], g.m[v + 1]}, m1 = {g.m[v + 2], g.m[v + 3]};
        for (int k = 0; k < iBatch; ++k)
        {
            const Lanes a = r.Next();
            const Lanes b = r.Next();
            const Reals u0 = ((ToReals(a, 0) / D + ToReals(b, 0)) * m0) / D - 0.5;
            const Reals u1 = ((ToReals(a, 2) / D + ToReals(b, 2)) * m1) / D - 0.5;
            g.target[v][k] = u0[0];
            g.target[v + 1][k] = u0[1];
            g.target[v + 2][k] = u1[0];
            g.target[v + 3][k] = u1[1];
        }
        r.Store(g, v);
    }
}

#ifdef KIVRA_RAND_X86
// Eight lanes and four more where the processor has the wide vectors and fused multiply-add.
#define KIVRA_AVX2 __attribute__((target("avx2,fma"), always_inline)) inline
using RandDivision::MAX_UINT32_RECIPROCAL_EXCESS;
using RandDivision::TWO_TO_MINUS_32;

struct Wide
{
    __m256i x, z, w, carry, c, t, s;
};

KIVRA_AVX2 __m256i Load(const std::uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

KIVRA_AVX2 void Store(std::uint32_t* p, __m256i r)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), r);
}

KIVRA_AVX2 __m256i Next(Wide& g)
{
    g.x = _mm256_xor_si256(g.x, _mm256_slli_epi32(g.x, 13));
    g.x = _mm256_xor_si256(g.x, _mm256_srli_epi32(g.x, 17));
    g.x = _mm256_xor_si256(g.x, _mm256_slli_epi32(g.x, 5));
    g.t = _mm256_add_epi32(_mm256_srli_epi32(g.z, 2), _mm256_srli_epi32(g.w, 3)); // SMALL_CARRY
    g.s = _mm256_add_epi32(_mm256_add_epi32(g.z, _mm256_add_epi32(g.w, g.w)), g.carry);
    g.z = g.w;
    g.w = g.s;
    g.carry = _mm256_srli_epi32(g.t, 30);
    g.c = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(69069), g.c), _mm256_set1_epi32(1));
    return _mm256_add_epi32(_mm256_add_epi32(g.x, g.s), g.c);
}

// The lanes' unsigned values u as doubles, exactly: the double whose high bits are those of 2^E
// and whose low 32 mantissa bits are u is 2^E + u 2^(E - 52), and taking 2^E off is exact. With
// E = 52 that is u, with E = 20 u 2^-32. No conversion instruction is needed, which leaves the
// ports that shift and multiply to the steps.
template <int E> KIVRA_AVX2 __m256d ExactReals(__m128i u)
{
    static_assert(E == 20 || E == 52);
    constexpr double TWO_TO_E = E == 20 ? 0x1p20 : 0x1p52;
    constexpr long long HIGH_BITS = static_cast<long long>(1023 + E) << 52;
    const __m256i bits = _mm256_or_si256(_mm256_cvtepu32_epi64(u), _mm256_set1_epi64x(HIGH_BITS));
    return _mm256_sub_pd(_mm256_castsi256_pd(bits), _mm256_set1_pd(TWO_TO_E));
}

// x / (2^32 - 1) from u = x 2^-32, as RandDivision::ByMaxUint32 forms it.
KIVRA_AVX2 __m256d ByMaxUint32(__m256d u)
{
    return _mm256_fmadd_pd(u, _mm256_set1_pd(MAX_UINT32_RECIPROCAL_EXCESS), u);
}

// ((a / D + b) m) / D - 0.5 with mScaled = m 2^-32.
KIVRA_AVX2 __m256d Centred(__m128i a, __m128i b, __m256d mScaled)
{
    const __m256d y = _mm256_add_pd(ByMaxUint32(ExactReals<20>(a)), ExactReals<52>(b));
    return _mm256_sub_pd(ByMaxUint32(_mm256_mul_pd(y, mScaled)), _mm256_set1_pd(0.5));
}

// Requires every lane's max real to pass ScalesExactly and its carry to be below 4.
__attribute__((target("avx2,fma"))) void StepAvx2(SideBySide& g, int iBatch)
{
    static_assert(NUM_GENERATORS == 12, "eight lanes and four");
    Wide r{Load(g.x), Load(g.z), Load(g.w), Load(g.carry), Load(g.c), Load(g.t), Load(g.s)};
    FourLanes q;
    q.Load(g, 8);
    const __m256d t = _mm256_set1_pd(TWO_TO_MINUS_32);
    const __m256d m0 = _mm256_mul_pd(_mm256_loadu_pd(g.m), t);
    const __m256d m1 = _mm256_mul_pd(_mm256_loadu_pd(g.m + 4), t);
    const __m256d m2 = _mm256_mul_pd(_mm256_loadu_pd(g.m + 8), t);
    for (int k = 0; k < iBatch; ++k)
    {
        const __m256i a = Next(r);
        const __m256i b = Next(r);
        const auto a2 = reinterpret_cast<__m128i>(q.Next<true>());
        const auto b2 = reinterpret_cast<__m128i>(q.Next<true>());
        alignas(32) double u[12];
        _mm256_store_pd(u, Centred(_mm256_castsi256_si128(a), _mm256_castsi256_si128(b), m0));
        _mm256_store_pd(
            u + 4, Centred(_mm256_extracti128_si256(a, 1), _mm256_extracti128_si256(b, 1), m1));
        _mm256_store_pd(u + 8, Centred(a2, b2, m2));
        for (int l = 0; l < NUM_GENERATORS; ++l)
            g.target[l][k] = u[l];
    }
    Store(g.x, r.x);
    Store(g.z, r.z);
    Store(g.w, r.w);
    Store(g.carry, r.carry);
    Store(g.c, r.c);
    Store(g.t, r.t);
    Store(g.s, r.s);
    q.Store(g, 8);
}

// The reals ((a / D + b) m) / D of n pairs of outputs (a, b) = (pOut[2k], pOut[2k + 1]), as
// Random::DrawReal forms them; four at a time with m passing ScalesExactly, the rest one by one.
__attribute__((target("avx2,fma"))) int UniformRealsAvx2(const std::uint32_t* pOut, int n, double m,
                                                         double* pReal)
{
    const __m256d mScaled = _mm256_set1_pd(m * TWO_TO_MINUS_32);
    const __m256i pairs = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    int k = 0;
    for (; k + 4 <= n; k += 4)
    {
        const __m256i ab = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pOut + 2 * k)), pairs);
        const __m256d y = _mm256_add_pd(ByMaxUint32(ExactReals<20>(_mm256_castsi256_si128(ab))),
                                        ExactReals<52>(_mm256_extracti128_si256(ab, 1)));
        _mm256_storeu_pd(pReal + k, ByMaxUint32(_mm256_mul_pd(y, mScaled)));
    }
    return k;
}
#undef KIVRA_AVX2
#endif

bool EightLanes(RandKernel kernel)
{
    return kernel == RandKernel::EightLanes;
}

void UniformReals(const std::uint32_t* pOut, int n, double m, double* pReal, RandKernel kernel)
{
    int k = 0;
#ifdef KIVRA_RAND_X86
    if (EightLanes(kernel) && RandDivision::ScalesExactly(m))
        k = UniformRealsAvx2(pOut, n, m, pReal);
#else
    (void)kernel;
#endif
    for (; k < n; ++k)
        pReal[k] = Random::RealOf(pOut[2 * k], pOut[2 * k + 1], m);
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

RandKernel WidestRandKernel()
{
    static const RandKernel widest = []
    {
#ifdef KIVRA_RAND_X86
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
            return RandKernel::EightLanes;
#endif
        return RandKernel::FourLanes;
    }();
    return widest;
}

RandKernel RunnableRandKernel(RandKernel kernel)
{
    return EightLanes(kernel) ? WidestRandKernel() : RandKernel::FourLanes;
}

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

RandomNormal::RandomNormal(double dStdDev, double dMean, RandKernel kernel)
    : m_dAhead{}, m_ulHead{}, m_ulEnd{}, m_dMean(dMean), m_dStdDev(dStdDev),
      m_kernel(RunnableRandKernel(kernel))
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
        m_ulHead[i] = 0; // nothing drawn ahead
        m_ulEnd[i] = 0;
    }
}

void RandomNormal::Refill()
{
    // The twelve generators step side by side. Generators whose buffer is too full to take
    // a batch are stepped too, but their new state and values are dropped.
    SideBySide g{};
    bool bTake[NUM_RAND];
    double aDropped[BATCH];
    for (int i = 0; i < LANES; ++i)
        g.target[i] = aDropped;
    bool bScalesExactly = true;
    for (int i = 0; i < NUM_RAND; ++i)
    {
        const State st = m_rand[i].GetState();
        g.x[i] = st.x;
        g.z[i] = st.z;
        g.w[i] = st.w;
        g.carry[i] = st.carry;
        g.c[i] = st.c;
        g.t[i] = st.t;
        g.s[i] = st.last;
        g.m[i] = m_rand[i].GetMaxReal();
        bScalesExactly = bScalesExactly && RandDivision::ScalesExactly(g.m[i]);
        // The end is always a multiple of BATCH, so a batch never wraps around the ring.
        bTake[i] = m_ulEnd[i] - m_ulHead[i] <= AHEAD - BATCH;
        if (bTake[i])
            g.target[i] = &m_dAhead[i][m_ulEnd[i] % AHEAD];
    }
#ifdef KIVRA_RAND_X86
    if (EightLanes(m_kernel) && bScalesExactly && SmallCarries(g.carry, NUM_RAND))
        StepAvx2(g, BATCH);
    else
#endif
        StepGeneric(g, BATCH, NUM_RAND);
    for (int i = 0; i < NUM_RAND; ++i)
        if (bTake[i])
        {
            m_rand[i].SetState({g.c[i], g.x[i], g.z[i], g.w[i], g.carry[i], g.t[i], g.s[i]});
            m_ulEnd[i] += BATCH;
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
        dSum = TakeValue(aChoice[k]) + dSum;
    return dSum * m_dStdDev + m_dMean;
}

inline double RandomNormal::TakeValue(std::uint32_t i)
{
    TL_ASSERT(i < NUM_RAND);
    if (i >= NUM_RAND) // only when someone changed the selector's max
        i %= NUM_RAND;
    if (m_ulHead[i] == m_ulEnd[i])
        Refill();
    return m_dAhead[i][m_ulHead[i]++ % AHEAD];
}

namespace
{
// Deviates of a generator drawn side by side at most, and the selector outputs that many
// take at most before the last few are drawn one at a time.
constexpr int CHUNK = 32;
constexpr int CHUNK_STEPS = CHUNK * RandomNormal::NUM_RAND * 4 / 3 + 64;
// States are kept at every CHECKPOINT-th step.
constexpr int CHECKPOINT = 8;

// The outputs of up to four selectors stepped side by side, selector by selector, and their
// states at every CHECKPOINT-th step, lane by lane.
struct SelectorRun
{
    std::uint32_t out[4][CHUNK_STEPS];
    std::uint32_t x[CHUNK_STEPS / CHECKPOINT + 1][4], z[CHUNK_STEPS / CHECKPOINT + 1][4],
        w[CHUNK_STEPS / CHECKPOINT + 1][4], carry[CHUNK_STEPS / CHECKPOINT + 1][4],
        c[CHUNK_STEPS / CHECKPOINT + 1][4], t[CHUNK_STEPS / CHECKPOINT + 1][4],
        s[CHUNK_STEPS / CHECKPOINT + 1][4];

    // Sets gen, the generator of lane l, to its state before step j (j at most the steps
    // taken): the nearest kept state, stepped on to j.
    void SetBack(Random& gen, int l, int j) const
    {
        const int k = j / CHECKPOINT;
        gen.SetState({c[k][l], x[k][l], z[k][l], w[k][l], carry[k][l], t[k][l], s[k][l]});
        for (int i = k * CHECKPOINT; i < j; ++i)
            gen.Next();
    }
};

// The congruential part four steps at a time: c -> A4 x c + B4 is four steps of c -> 69069 x c
// + 1, modulo 2^32. Its multiplication is slow next to the other parts' operations, so the
// four values a block of steps uses are formed side by side, each four steps from the last.
constexpr std::uint32_t LCG_A4 = RandSteps::CongruentialSteps(4).a;
constexpr std::uint32_t LCG_B4 = RandSteps::CongruentialSteps(4).b;
static_assert(LCG_A4 == 69069u * 69069u * 69069u * 69069u &&
              LCG_B4 == 1u + 69069u + 69069u * 69069u + 69069u * 69069u * 69069u);

// Requires every lane's carry to be below 4.
KIVRA_SELECTOR_CLONES void StepSelectors(FourLanes& lanes, int iSteps, SelectorRun& run)
{
    FourLanes r = lanes;
    // One step with the congruential part given.
    const auto step = [&r](Lanes c)
    {
        RandSteps::ShiftAndCarry<true>(r.x, r.z, r.w, r.carry, r.t, r.s);
        r.c = c;
        return r.x + r.s + r.c;
    };
    // Keeps the state before step j.
    const auto keep = [&r, &run](int j)
    {
        const int k = j / CHECKPOINT;
        std::memcpy(run.x[k], &r.x, sizeof r.x);
        std::memcpy(run.z[k], &r.z, sizeof r.z);
        std::memcpy(run.w[k], &r.w, sizeof r.w);
        std::memcpy(run.carry[k], &r.carry, sizeof r.carry);
        std::memcpy(run.c[k], &r.c, sizeof r.c);
        std::memcpy(run.t[k], &r.t, sizeof r.t);
        std::memcpy(run.s[k], &r.s, sizeof r.s);
    };
    Lanes q[4];
    q[0] = 69069u * r.c + 1u;
    for (int i = 1; i < 4; ++i)
        q[i] = 69069u * q[i - 1] + 1u;
    static_assert(CHECKPOINT % 4 == 0);
    int j = 0;
    for (; j + 4 <= iSteps; j += 4)
    {
        if (j % CHECKPOINT == 0)
            keep(j);
        Lanes o[4];
        for (int i = 0; i < 4; ++i)
        {
            o[i] = step(q[i]);
            q[i] = LCG_A4 * q[i] + LCG_B4;
        }
        // Four steps of four lanes turned into four steps of each lane.
        const Lanes lo01 = __builtin_shuffle(o[0], o[1], Lanes{0, 4, 1, 5});
        const Lanes hi01 = __builtin_shuffle(o[0], o[1], Lanes{2, 6, 3, 7});
        const Lanes lo23 = __builtin_shuffle(o[2], o[3], Lanes{0, 4, 1, 5});
        const Lanes hi23 = __builtin_shuffle(o[2], o[3], Lanes{2, 6, 3, 7});
        const Lanes l0 = __builtin_shuffle(lo01, lo23, Lanes{0, 1, 4, 5});
        const Lanes l1 = __builtin_shuffle(lo01, lo23, Lanes{2, 3, 6, 7});
        const Lanes l2 = __builtin_shuffle(hi01, hi23, Lanes{0, 1, 4, 5});
        const Lanes l3 = __builtin_shuffle(hi01, hi23, Lanes{2, 3, 6, 7});
        std::memcpy(run.out[0] + j, &l0, sizeof l0);
        std::memcpy(run.out[1] + j, &l1, sizeof l1);
        std::memcpy(run.out[2] + j, &l2, sizeof l2);
        std::memcpy(run.out[3] + j, &l3, sizeof l3);
    }
    if (j % CHECKPOINT == 0)
        keep(j);
    for (int i = 0; j < iSteps; ++j, ++i)
    {
        const Lanes o = step(q[i]);
        for (int l = 0; l < 4; ++l)
            run.out[l][j] = o[l];
    }
    lanes = r;
}

// The accepted choices among the first outputs of one selector, until iNeed are found
// (DrawInt's rejection, without a branch per value): returns how many were found, and in
// jEnd the number of outputs looked at.
int AcceptChoices(const std::uint32_t* pOut, int iSteps, int iShift, std::uint32_t ulMax,
                  std::uint32_t* pChoice, int iGot, int iNeed, int j, int& jEnd)
{
    for (; j < iSteps && iGot < iNeed; ++j)
    {
        const auto v = static_cast<std::uint32_t>(static_cast<std::uint64_t>(pOut[j]) >> iShift);
        pChoice[iGot] = v;
        iGot += v <= ulMax ? 1 : 0;
    }
    jEnd = j;
    return iGot;
}

#ifdef KIVRA_RAND_X86
// Jumps of k x CHECKPOINT steps. The xorshift part's step is linear over GF(2): xColumns[k][b] is
// where the jump takes the state with only bit b set, so the jump of a state x is the exclusive
// or of the columns of x's set bits. The congruential part's jump is c -> lcgA[k] c + lcgB[k].
struct Jumps
{
    static constexpr int COUNT = CHUNK_STEPS / 2 / CHECKPOINT + 1;
    std::uint32_t xColumns[COUNT][32];
    std::uint32_t lcgA[COUNT], lcgB[COUNT];
    constexpr Jumps() : xColumns{}, lcgA{}, lcgB{}
    {
        for (int b = 0; b < 32; ++b)
        {
            std::uint32_t x = 1u << b;
            for (int k = 0; k < COUNT; ++k)
            {
                xColumns[k][b] = x;
                for (int i = 0; i < CHECKPOINT; ++i)
                {
                    x ^= x << 13;
                    x ^= x >> 17;
                    x ^= x << 5;
                }
            }
        }
        for (int k = 0; k < COUNT; ++k)
        {
            const RandSteps::Affine jump = RandSteps::CongruentialSteps(
                static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(CHECKPOINT));
            lcgA[k] = jump.a;
            lcgB[k] = jump.b;
        }
    }
};
constexpr Jumps JUMPS;

// The state of four lanes n steps on (n a multiple of CHECKPOINT, at most CHUNK_STEPS / 2), with
// their carries below 4. The add-with-carry part has no jump and steps alone.
FourLanes Jumped(const FourLanes& r, int n)
{
    FourLanes j = r;
    const int k = n / CHECKPOINT;
    const std::uint32_t(&columns)[32] = JUMPS.xColumns[k];
    Lanes x = {0, 0, 0, 0};
    for (int b = 0; b < 32; ++b)
        x ^= Lanes{columns[b], columns[b], columns[b], columns[b]} & -((r.x >> b) & 1u);
    j.x = x;
    j.c = JUMPS.lcgA[k] * r.c + JUMPS.lcgB[k];
    for (int i = 0; i < n; ++i) // SMALL_CARRY
    {
        j.t = (j.z >> 2) + (j.w >> 3);
        // z + carry is known a step ahead of w: adding it last keeps the chain from one w to
        // the next two additions long (the barrier keeps the compiler from regrouping them).
        Lanes zc = j.z + j.carry;
        __asm__("" : "+x"(zc));
        j.s = zc + (j.w + j.w);
        j.z = j.w;
        j.w = j.s;
        j.carry = j.t >> 30;
    }
    return j;
}

#define KIVRA_AVX2 __attribute__((target("avx2"), always_inline)) inline

KIVRA_AVX2 __m256i Halves(Lanes a, Lanes b)
{
    return _mm256_set_m128i(reinterpret_cast<__m128i>(b), reinterpret_cast<__m128i>(a));
}

KIVRA_AVX2 Lanes HighHalf(__m256i v)
{
    return reinterpret_cast<Lanes>(_mm256_extracti128_si256(v, 1));
}

// Keeps the low half's state as the state before step j and the high half's as before step
// K + j.
KIVRA_AVX2 void KeepHalves(std::uint32_t (*p)[4], int j, int K, __m256i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p[j / CHECKPOINT]), _mm256_castsi256_si128(v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p[(K + j) / CHECKPOINT]),
                     _mm256_extracti128_si256(v, 1));
}

struct WideSelectors
{
    __m256i x, z, w, carry, c, t, s;
};

KIVRA_AVX2 void KeepHalves(SelectorRun& run, int j, int K, const WideSelectors& r)
{
    KeepHalves(run.x, j, K, r.x);
    KeepHalves(run.z, j, K, r.z);
    KeepHalves(run.w, j, K, r.w);
    KeepHalves(run.carry, j, K, r.carry);
    KeepHalves(run.c, j, K, r.c);
    KeepHalves(run.t, j, K, r.t);
    KeepHalves(run.s, j, K, r.s);
}

// StepSelectors with eight lanes: the first half of the steps in the low four, the second half
// in the high four, started from the state half way (Jumped), so that the xorshift part's chain
// of dependent operations is half as long. Requires iSteps to be a multiple of 2 x CHECKPOINT
// and every lane's carry to be below 4.
__attribute__((target("avx2"))) void StepSelectorsInHalves(FourLanes& lanes, int iSteps,
                                                           SelectorRun& run)
{
    const int K = iSteps / 2;
    const FourLanes h = Jumped(lanes, K);
    WideSelectors r{Halves(lanes.x, h.x),         Halves(lanes.z, h.z), Halves(lanes.w, h.w),
                    Halves(lanes.carry, h.carry), Halves(lanes.c, h.c), Halves(lanes.t, h.t),
                    Halves(lanes.s, h.s)};
    const __m256i a1 = _mm256_set1_epi32(69069), b1 = _mm256_set1_epi32(1);
    const __m256i a4 = _mm256_set1_epi32(static_cast<int>(LCG_A4));
    const __m256i b4 = _mm256_set1_epi32(static_cast<int>(LCG_B4));
    __m256i q[4];
    q[0] = _mm256_add_epi32(_mm256_mullo_epi32(a1, r.c), b1);
    for (int i = 1; i < 4; ++i)
        q[i] = _mm256_add_epi32(_mm256_mullo_epi32(a1, q[i - 1]), b1);
    for (int j = 0; j < K; j += 4)
    {
        if (j % CHECKPOINT == 0)
            KeepHalves(run, j, K, r);
        __m256i o[4];
        for (int i = 0; i < 4; ++i)
        {
            r.x = _mm256_xor_si256(r.x, _mm256_slli_epi32(r.x, 13));
            r.x = _mm256_xor_si256(r.x, _mm256_srli_epi32(r.x, 17));
            r.x = _mm256_xor_si256(r.x, _mm256_slli_epi32(r.x, 5));
            r.t = _mm256_add_epi32(_mm256_srli_epi32(r.z, 2),
                                   _mm256_srli_epi32(r.w, 3)); // SMALL_CARRY
            r.s = _mm256_add_epi32(_mm256_add_epi32(r.z, r.carry), _mm256_add_epi32(r.w, r.w));
            r.z = r.w;
            r.w = r.s;
            r.carry = _mm256_srli_epi32(r.t, 30);
            r.c = q[i];
            o[i] = _mm256_add_epi32(_mm256_add_epi32(r.x, r.s), r.c);
            q[i] = _mm256_add_epi32(_mm256_mullo_epi32(a4, q[i]), b4);
        }
        // Four steps of each lane, each half's to its own steps.
        const __m256i lo01 = _mm256_unpacklo_epi32(o[0], o[1]);
        const __m256i hi01 = _mm256_unpackhi_epi32(o[0], o[1]);
        const __m256i lo23 = _mm256_unpacklo_epi32(o[2], o[3]);
        const __m256i hi23 = _mm256_unpackhi_epi32(o[2], o[3]);
        const __m256i l[4] = {_mm256_unpacklo_epi64(lo01, lo23), _mm256_unpackhi_epi64(lo01, lo23),
                              _mm256_unpacklo_epi64(hi01, hi23), _mm256_unpackhi_epi64(hi01, hi23)};
        for (int i = 0; i < 4; ++i)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(run.out[i] + j),
                             _mm256_castsi256_si128(l[i]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(run.out[i] + K + j),
                             _mm256_extracti128_si256(l[i], 1));
        }
    }
    KeepHalves(run, K, K, r);
    lanes.x = HighHalf(r.x);
    lanes.z = HighHalf(r.z);
    lanes.w = HighHalf(r.w);
    lanes.carry = HighHalf(r.carry);
    lanes.c = HighHalf(r.c);
    lanes.t = HighHalf(r.t);
    lanes.s = HighHalf(r.s);
}
#undef KIVRA_AVX2

// For each mask of eight accepted lanes, the lanes that move to the front, in their order.
struct Compaction
{
    std::uint8_t lanes[256][8];
    constexpr Compaction() : lanes{}
    {
        for (int m = 0; m < 256; ++m)
        {
            int n = 0;
            for (int l = 0; l < 8; ++l)
                if (m & (1 << l))
                    lanes[m][n++] = static_cast<std::uint8_t>(l);
        }
    }
};
constexpr Compaction COMPACTION;

// AcceptChoices eight outputs at a time, going on from iGot choices found among the first j
// outputs, up to the block that completes the choices (left to AcceptChoices). pChoice must
// have room for iNeed + 8 values.
__attribute__((target("avx2"))) int AcceptChoicesAvx2(const std::uint32_t* pOut, int iSteps,
                                                      int iShift, std::uint32_t ulMax,
                                                      std::uint32_t* pChoice, int iGot, int iNeed,
                                                      int j, int& jEnd)
{
    // Shifts of 32 leave 0, as the 64-bit shift does.
    const __m128i shift = _mm_cvtsi32_si128(iShift);
    const __m256i max = _mm256_set1_epi32(static_cast<int>(ulMax));
    for (; j + 8 <= iSteps; j += 8)
    {
        const __m256i v =
            _mm256_srl_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pOut + j)), shift);
        const __m256i ok = _mm256_cmpeq_epi32(_mm256_min_epu32(v, max), v);
        const auto mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ok)));
        const int n = __builtin_popcount(mask);
        if (iGot + n >= iNeed)
            break;
        const __m256i order = _mm256_cvtepu8_epi32(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(COMPACTION.lanes[mask])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pChoice + iGot),
                            _mm256_permutevar8x32_epi32(v, order));
        iGot += n;
    }
    jEnd = j;
    return iGot;
}
#endif
} // namespace

void RandomNormal::NextRealsSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens,
                                       int n)
{
    DrawSideBySide(ppGens, ppOut, iGens, n, nullptr, nullptr);
}

void RandomNormal::NextRealsSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens,
                                       int n, Random& uniform, double* pUniformOut)
{
    TL_ASSERT(iGens < MAX_SIDE_BY_SIDE);
    if (iGens >= MAX_SIDE_BY_SIDE)
        return;
    DrawSideBySide(ppGens, ppOut, iGens, n, &uniform, pUniformOut);
}

void RandomNormal::DrawSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens,
                                  int n, Random* pUniform, double* pUniformOut)
{
    TL_ASSERT(iGens >= 1 && iGens <= MAX_SIDE_BY_SIDE);
    if (iGens < 1 || iGens > MAX_SIDE_BY_SIDE)
        return;
    // The plain generator, if any, steps in the selectors' first free lane: its values take the
    // first outputs of the lane.
    const int iUniformLane = pUniform ? iGens : MAX_SIDE_BY_SIDE;
    const RandKernel kernel = ppGens[0]->m_kernel;
    SelectorRun run;
    for (int iDone = 0; iDone < n; iDone += CHUNK)
    {
        const int m = n - iDone < CHUNK ? n - iDone : CHUNK;
        const int iNeed = m * NUM_RAND;
        // The selectors' outputs do not depend on the generators: they are drawn first, side
        // by side and somewhat more than are likely to be needed. Each selector is then set
        // back to the state right after the output of its last choice (from the nearest kept
        // state), so that it has stepped exactly as often as when drawing one deviate after
        // the other.
        Random::State st[4];
        for (int l = 0; l < 4; ++l)
            st[l] =
                l == iUniformLane ? pUniform->GetState() : ppGens[l < iGens ? l : 0]->GetState();
        FourLanes r;
        r.x = Lanes{st[0].x, st[1].x, st[2].x, st[3].x};
        r.z = Lanes{st[0].z, st[1].z, st[2].z, st[3].z};
        r.w = Lanes{st[0].w, st[1].w, st[2].w, st[3].w};
        r.carry = Lanes{st[0].carry, st[1].carry, st[2].carry, st[3].carry};
        r.c = Lanes{st[0].c, st[1].c, st[2].c, st[3].c};
        r.t = Lanes{st[0].t, st[1].t, st[2].t, st[3].t};
        r.s = Lanes{st[0].last, st[1].last, st[2].last, st[3].last};
        // Three quarters of the normal selector's outputs are accepted: a margin of about
        // three standard deviations, and the few left short draw the rest one at a time (all
        // of them when a selector's carry is too large for the side-by-side steps).
        // A multiple of 2 x CHECKPOINT for StepSelectorsInHalves.
        constexpr int STEP_GRAIN = 2 * CHECKPOINT;
        static_assert(CHUNK_STEPS % STEP_GRAIN == 0);
        const int iWanted = (iNeed * 4 / 3 + 32 + STEP_GRAIN - 1) / STEP_GRAIN * STEP_GRAIN;
        int iSteps = iWanted < CHUNK_STEPS ? iWanted : CHUNK_STEPS;
        const std::uint32_t aCarry[4] = {st[0].carry, st[1].carry, st[2].carry, st[3].carry};
        if (!SmallCarries(aCarry, 4))
            iSteps = 0;
#ifdef KIVRA_RAND_X86
        if (EightLanes(kernel) && iSteps > 0)
            StepSelectorsInHalves(r, iSteps, run);
        else
#endif
            StepSelectors(r, iSteps, run);

        for (int g = 0; g < iGens; ++g)
        {
            RandomNormal& gen = *ppGens[g];
            const std::uint32_t ulMax = gen.GetMax();
            const int iShift = gen.GetShift();
            std::uint32_t aChoice[CHUNK * NUM_RAND + 8];
            int iGot = 0;
            int j = 0;
#ifdef KIVRA_RAND_X86
            if (EightLanes(kernel))
                iGot = AcceptChoicesAvx2(run.out[g], iSteps, iShift, ulMax, aChoice, iGot, iNeed, j,
                                         j);
#endif
            iGot = AcceptChoices(run.out[g], iSteps, iShift, ulMax, aChoice, iGot, iNeed, j, j);
            if (iGot < iNeed)
                gen.SetState({r.c[g], r.x[g], r.z[g], r.w[g], r.carry[g], r.t[g], r.s[g]});
            else
                run.SetBack(gen, g, j);
            while (iGot < iNeed)
            {
                const auto v =
                    static_cast<std::uint32_t>(static_cast<std::uint64_t>(gen.Next()) >> iShift);
                aChoice[iGot] = v;
                iGot += v <= ulMax ? 1 : 0;
            }
            gen.SumChoices(aChoice, m, ppOut[g] + iDone);
        }
        if (pUniform)
        {
            // Two outputs a value; the selectors always step further than that.
            const int j = 2 * m;
            const int l = iUniformLane;
            if (j <= iSteps)
            {
                UniformReals(run.out[l], m, pUniform->GetMaxReal(), pUniformOut + iDone, kernel);
                run.SetBack(*pUniform, l, j);
            }
            else
                for (int k = 0; k < m; ++k)
                    pUniformOut[iDone + k] = pUniform->Random::NextReal();
        }
    }
}

void RandomNormal::SumChoices(const std::uint32_t* pChoice, int n, double* pOut)
{
    // A block of deviates takes at most BLOCK x NUM_RAND values of one generator. When every
    // generator has that many drawn ahead (a Refill, which only appends each generator's next
    // values, makes sure of it), the block takes its values without looking for an empty
    // buffer; and while the selector's max keeps every choice below NUM_RAND, without reducing
    // the choices either. The values, and their order in each sum, are those of TakeValue.
    constexpr int BLOCK = 4;
    // A generator short of a block's worth has room for a batch, and a batch is enough.
    static_assert(BLOCK * NUM_RAND <= AHEAD - BATCH && BLOCK * NUM_RAND <= BATCH);
    const bool bChoicesInRange = GetMax() < NUM_RAND;
    int d = 0;
    for (; bChoicesInRange && d + BLOCK <= n; d += BLOCK)
    {
        if (FewestAhead() < BLOCK * NUM_RAND)
            Refill();
        for (int e = d; e < d + BLOCK; ++e)
        {
            const std::uint32_t* p = pChoice + e * NUM_RAND;
            double dSum = 0.0;
#pragma GCC unroll 12
            for (int slot = 0; slot < NUM_RAND; ++slot)
            {
                const std::uint32_t i = p[slot];
                dSum = m_dAhead[i][m_ulHead[i]++ % AHEAD] + dSum;
            }
            pOut[e] = dSum * m_dStdDev + m_dMean;
        }
    }
    for (; d < n; ++d)
    {
        const std::uint32_t* p = pChoice + d * NUM_RAND;
        double dSum = 0.0;
        for (int slot = 0; slot < NUM_RAND; ++slot)
            dSum = TakeValue(p[slot]) + dSum;
        pOut[d] = dSum * m_dStdDev + m_dMean;
    }
}

std::uint32_t RandomNormal::FewestAhead() const
{
    std::uint32_t ulFewest = AHEAD;
    for (int i = 0; i < NUM_RAND; ++i)
    {
        const std::uint32_t ulAhead = m_ulEnd[i] - m_ulHead[i];
        ulFewest = ulAhead < ulFewest ? ulAhead : ulFewest;
    }
    return ulFewest;
}

std::uint32_t RandomNormal::NextInt()
{
    return static_cast<std::uint32_t>(TruncateToInt64(NextReal() + 0.5));
}
