#pragma once
// What the normal generator's side-by-side kernels share: the twelve value generators' states
// side by side and where their values go, and the kernels built for AVX-512 (RandAvx512.cpp).
// Every kernel steps each lane exactly as the scalar Random::Next does (modulo 2^32) and forms
// each real value with the scalar operations in the scalar order.

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define KIVRA_RAND_X86 1
#endif

namespace RandKernels
{
// The generators of a normal deviate, side by side. Lanes past the twelfth only pad the wide
// vectors.
constexpr int NUM_GENERATORS = 12;
constexpr int LANES = 16;
struct alignas(64) SideBySide
{
    std::uint32_t x[LANES], z[LANES], w[LANES], carry[LANES], c[LANES], t[LANES], s[LANES];
    double m[LANES];       // max real (0 in the padding lanes)
    double* target[LANES]; // where the values of the batch go
};

#ifdef KIVRA_RAND_X86
// Whether the processor (and the system) can run the kernels below.
bool Avx512Available();

// iBatch values of each generator, less 0.5: ((a / D + b) m) / D - 0.5 of two consecutive
// outputs a and b. Requires every generator's max real to pass RandDivision::ScalesExactly and
// its carry to be below 4.
void StepAvx512(SideBySide& g, int iBatch);

// Picks the accepted choices among a selector's first iSteps outputs, sixteen at a time: an
// output is accepted when it is at most ulMax once shifted right by iShift (a shift of 32
// leaves 0). Stops before the block that would complete iNeed choices; returns the choices
// found and, in jEnd, the outputs looked at. pChoice must have room for iNeed + 16 values.
int AcceptChoicesAvx512(const std::uint32_t* pOut, int iSteps, int iShift, std::uint32_t ulMax,
                        std::uint32_t* pChoice, int iNeed, int& jEnd);
#endif
} // namespace RandKernels
