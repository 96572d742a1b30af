#include "tlmath/RandKernels.h"

#include "tlmath/RandDivision.h"
#include "tlmath/RandSteps.h"

#include <cstring>

#ifdef KIVRA_RAND_X86
#include <immintrin.h>

// Each function is built for AVX-512 on its own, so nothing shared with other files (inline
// functions of the headers) is built for it. This compiler's AVX-512 header leaves the unused
// part of some operations undefined on purpose, which its own warnings take for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define KIVRA_AVX512 __attribute__((target("avx512f,avx512vl,fma")))
#define KIVRA_AVX512_INLINE KIVRA_AVX512 __attribute__((always_inline)) inline

namespace RandKernels
{
namespace
{
using RandDivision::MAX_UINT32_RECIPROCAL_EXCESS;
using RandDivision::TWO_TO_MINUS_32;

typedef std::uint32_t Lanes16 __attribute__((vector_size(64)));

// One output of each of sixteen generators, as Random::Next gives it, for carries below 4.
struct Sixteen
{
    Lanes16 x, z, w, carry, c, t, s;

    KIVRA_AVX512_INLINE void Next(Lanes16& out)
    {
        RandSteps::ShiftAndCarry<true>(x, z, w, carry, t, s);
        c = 69069u * c + 1u;
        out = x + s + c;
    }
};

// The lanes' unsigned values u as doubles, exactly: the double whose high bits are those of 2^E
// and whose low 32 mantissa bits are u is 2^E + u 2^(E - 52), and taking 2^E off is exact. With
// E = 52 that is u, with E = 20 u 2^-32.
template <int E> KIVRA_AVX512_INLINE __m512d ExactReals(__m256i u)
{
    static_assert(E == 20 || E == 52);
    constexpr double TWO_TO_E = E == 20 ? 0x1p20 : 0x1p52;
    constexpr long long HIGH_BITS = static_cast<long long>(1023 + E) << 52;
    const __m512i bits = _mm512_or_si512(_mm512_cvtepu32_epi64(u), _mm512_set1_epi64(HIGH_BITS));
    return _mm512_sub_pd(_mm512_castsi512_pd(bits), _mm512_set1_pd(TWO_TO_E));
}

// x / (2^32 - 1) from u = x 2^-32, as RandDivision::ByMaxUint32 forms it.
KIVRA_AVX512_INLINE __m512d ByMaxUint32(__m512d u)
{
    return _mm512_fmadd_pd(u, _mm512_set1_pd(MAX_UINT32_RECIPROCAL_EXCESS), u);
}

// ((a / D + b) m) / D - 0.5 of eight lanes, with mScaled = m 2^-32.
KIVRA_AVX512_INLINE __m512d Centred(__m256i a, __m256i b, __m512d mScaled)
{
    const __m512d y = _mm512_add_pd(ByMaxUint32(ExactReals<20>(a)), ExactReals<52>(b));
    return _mm512_sub_pd(ByMaxUint32(_mm512_mul_pd(y, mScaled)), _mm512_set1_pd(0.5));
}
} // namespace

bool Avx512Available()
{
    // This may run before the run-time library's own start-up code has read the processor.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("fma");
}

KIVRA_AVX512 void StepAvx512(SideBySide& g, int iBatch)
{
    static_assert(NUM_GENERATORS > 8 && LANES == 16);
    Sixteen r;
    std::memcpy(&r.x, g.x, sizeof r.x);
    std::memcpy(&r.z, g.z, sizeof r.z);
    std::memcpy(&r.w, g.w, sizeof r.w);
    std::memcpy(&r.carry, g.carry, sizeof r.carry);
    std::memcpy(&r.c, g.c, sizeof r.c);
    std::memcpy(&r.t, g.t, sizeof r.t);
    std::memcpy(&r.s, g.s, sizeof r.s);
    const __m512d t = _mm512_set1_pd(TWO_TO_MINUS_32);
    const __m512d m0 = _mm512_mul_pd(_mm512_loadu_pd(g.m), t);
    const __m512d m1 = _mm512_mul_pd(_mm512_loadu_pd(g.m + 8), t);
    for (int k = 0; k < iBatch; ++k)
    {
        Lanes16 a, b;
        r.Next(a);
        r.Next(b);
        const auto a16 = reinterpret_cast<__m512i>(a);
        const auto b16 = reinterpret_cast<__m512i>(b);
        alignas(64) double u[LANES];
        _mm512_store_pd(u, Centred(_mm512_castsi512_si256(a16), _mm512_castsi512_si256(b16), m0));
        _mm512_store_pd(u + 8, Centred(_mm512_extracti64x4_epi64(a16, 1),
                                       _mm512_extracti64x4_epi64(b16, 1), m1));
        for (int l = 0; l < NUM_GENERATORS; ++l)
        {
            // One value at a time: left to itself, the compiler scatters them, which is slower.
            double v = u[l];
            __asm__("" : "+x"(v));
            g.target[l][k] = v;
        }
    }
    std::memcpy(g.x, &r.x, sizeof r.x);
    std::memcpy(g.z, &r.z, sizeof r.z);
    std::memcpy(g.w, &r.w, sizeof r.w);
    std::memcpy(g.carry, &r.carry, sizeof r.carry);
    std::memcpy(g.c, &r.c, sizeof r.c);
    std::memcpy(g.t, &r.t, sizeof r.t);
    std::memcpy(g.s, &r.s, sizeof r.s);
}

KIVRA_AVX512 int AcceptChoicesAvx512(const std::uint32_t* pOut, int iSteps, int iShift,
                                     std::uint32_t ulMax, std::uint32_t* pChoice, int iNeed,
                                     int& jEnd)
{
    const __m128i shift = _mm_cvtsi32_si128(iShift);
    const __m512i max = _mm512_set1_epi32(static_cast<int>(ulMax));
    int iGot = 0;
    int j = 0;
    for (; j + 16 <= iSteps; j += 16)
    {
        const __m512i v = _mm512_srl_epi32(_mm512_loadu_si512(pOut + j), shift);
        const __mmask16 ok = _mm512_cmple_epu32_mask(v, max);
        const int n = __builtin_popcount(ok);
        if (iGot + n >= iNeed)
            break;
        _mm512_storeu_si512(pChoice + iGot, _mm512_maskz_compress_epi32(ok, v));
        iGot += n;
    }
    jEnd = j;
    return iGot;
}
} // namespace RandKernels

#pragma GCC diagnostic pop
#endif
