#pragma once
// What the normal generator's side-by-side kernels share: the twelve value generators' states
// side by side and where their values go. Every kernel steps each lane exactly as the scalar
// Random::Next does (modulo 2^32) and forms each real value with the scalar operations in the
// scalar order.

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define KIVRA_RAND_X86 1
#endif

namespace RandKernels
{
// The generators of a normal deviate, side by side: eight lanes of a wide vector and four of
// a narrow one, or three times four.
constexpr int NUM_GENERATORS = 12;
constexpr int LANES = NUM_GENERATORS;
struct alignas(32) SideBySide
{
    std::uint32_t x[LANES], z[LANES], w[LANES], carry[LANES], c[LANES], t[LANES], s[LANES];
    double m[LANES];       // max real
    double* target[LANES]; // where the values of the batch go
};
} // namespace RandKernels
