#pragma once
// The parts of one step of Random::Next, for the kernels that step generators side by side or
// skip them: the xorshift and add-with-carry parts written once for a single generator or a
// vector of them, and the congruential part's jump over any number of steps.

#include <cstdint>

namespace RandSteps
{
// The xorshift and add-with-carry parts of one step, on one generator's state or on vectors of
// them, with the add-with-carry sum left in s. SMALL_CARRY leaves out the carry's own term of
// the next carry, which is 0 for carries below 4 (every carry once a generator has stepped).
template <bool SMALL_CARRY = false, typename T>
inline __attribute__((always_inline)) void ShiftAndCarry(T& x, T& z, T& w, T& carry, T& t, T& s)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    t = (z >> 2) + (w >> 3);
    if constexpr (!SMALL_CARRY)
        t += carry >> 2;
    s = z + 2u * w + carry;
    z = w;
    w = s;
    carry = t >> 30;
}

// The congruential part's k steps in one: c -> a x c + b, modulo 2^32.
struct Affine
{
    std::uint32_t a = 1, b = 0;
};
constexpr Affine CongruentialSteps(std::uint64_t k)
{
    Affine r, p{69069u, 1u};
    for (; k > 0; k >>= 1)
    {
        if (k & 1)
            r = {p.a * r.a, p.a * r.b + p.b};
        p = {p.a * p.a, p.a * p.b + p.b};
    }
    return r;
}
} // namespace RandSteps
