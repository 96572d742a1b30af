// Positions in a stream of normal deviates, found by stepping the generators without forming a
// value. The selector's choices do not depend on the generators' values, so counting how often
// it picks each generator up to a given deviate tells how many values each generator has given
// there; each value takes two raw outputs. The add-with-carry part has no closed-form jump, so
// every output is stepped; the congruential part of a generator that only skips is jumped.
//
// The selector steps one output at a time; the twelve generators then step side by side, eight
// at a time in the lanes of vectors as far as the fewest steps of those eight go, the few steps
// left one generator at a time.

#include "tlmath/Rand.h"
#include "tlmath/RandSteps.h"

#include <algorithm>

namespace
{
constexpr int NUM_GENERATORS = RandomNormal::NUM_RAND;
// Raw outputs per uniform real value.
constexpr std::uint64_t OUTPUTS_PER_VALUE = 2;
// Shifted selector outputs are counted in a table when they take at most this many values.
constexpr int COUNTED_BITS = 6;
constexpr int MAX_COUNTED_VALUES = 1 << COUNTED_BITS;

typedef std::uint32_t Lanes __attribute__((vector_size(16)));
constexpr int WIDTH = 4;

// The states of up to four generators in the lanes of vectors.
struct LaneStates
{
    Lanes c, x, z, w, carry, t, s;

    // Lane l from *pp[l] for l < n; the lanes past n repeat the first.
    void Load(Random::State* const* pp, int n)
    {
        for (int l = 0; l < WIDTH; ++l)
        {
            const Random::State& st = *pp[l < n ? l : 0];
            c[l] = st.c;
            x[l] = st.x;
            z[l] = st.z;
            w[l] = st.w;
            carry[l] = st.carry;
            t[l] = st.t;
            s[l] = st.last;
        }
    }
    void Store(Random::State* const* pp, int n) const
    {
        for (int l = 0; l < n; ++l)
            *pp[l] = {c[l], x[l], z[l], w[l], carry[l], t[l], s[l]};
    }
    void Skip() { RandSteps::ShiftAndCarry(x, z, w, carry, t, s); }
};

// Steps the selector st until it has made n choices (shifted outputs within 0..ulMax), adding to
// aChosen[i] how often generator i was chosen.
void CountChoices(Random::State& st, std::uint32_t ulMax, int iShift, std::uint64_t n,
                  std::uint64_t* aChosen)
{
    Random selector;
    selector.SetState(st);
    if (iShift >= 32 - COUNTED_BITS) // few shifted values: counted without a branch per output
    {
        std::uint64_t aOutputs[MAX_COUNTED_VALUES] = {};
        std::uint64_t nLeft = n;
        while (nLeft > 0)
        {
            const auto v =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(selector.Next()) >> iShift);
            ++aOutputs[v];
            nLeft -= v <= ulMax ? 1 : 0;
        }
        for (std::uint32_t v = 0; v < MAX_COUNTED_VALUES && v <= ulMax; ++v)
            aChosen[v % NUM_GENERATORS] += aOutputs[v];
    }
    else
        for (std::uint64_t nLeft = n; nLeft > 0;)
        {
            const auto v =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(selector.Next()) >> iShift);
            if (v <= ulMax)
            {
                ++aChosen[v % NUM_GENERATORS];
                --nLeft;
            }
        }
    st = selector.GetState();
}

// Steps each state *pp[i], i < n, over pSteps[i] raw outputs.
void SkipSideBySide(Random::State* const* pp, const std::uint64_t* pSteps, int n)
{
    for (int first = 0; first < n; first += 2 * WIDTH)
    {
        const int m = std::min(2 * WIDTH, n - first);
        const std::uint64_t nCommon = *std::min_element(pSteps + first, pSteps + first + m);
        Random::State* const* pLow = pp + first;
        Random::State* const* pHigh = m > WIDTH ? pLow + WIDTH : pLow;
        const int nHigh = m > WIDTH ? m - WIDTH : 0;
        LaneStates low, high;
        low.Load(pLow, std::min(m, WIDTH));
        high.Load(pHigh, nHigh);
        for (std::uint64_t k = 0; k < nCommon; ++k)
        {
            low.Skip();
            high.Skip();
        }
        const RandSteps::Affine jump = RandSteps::CongruentialSteps(nCommon);
        low.c = jump.a * low.c + jump.b;
        high.c = jump.a * high.c + jump.b;
        low.Store(pLow, std::min(m, WIDTH));
        high.Store(pHigh, nHigh);
        for (int i = first; i < first + m; ++i)
        {
            Random generator;
            generator.SetState(*pp[i]);
            generator.Skip(pSteps[i] - nCommon);
            *pp[i] = generator.GetState();
        }
    }
}
} // namespace

void Random::Skip(std::uint64_t n)
{
    for (; n > 0; --n)
        Next();
}

bool RandomNormal::GetPosition(Position& p) const
{
    for (int i = 0; i < NUM_RAND; ++i)
        if (m_ulHead[i] != m_ulEnd[i])
            return false;
    p.selector = GetState();
    for (int i = 0; i < NUM_RAND; ++i)
        p.values[i] = m_rand[i].GetState();
    return true;
}

void RandomNormal::Advance(Position& p, std::uint64_t n) const
{
    std::uint64_t aChosen[NUM_GENERATORS] = {};
    CountChoices(p.selector, GetMax(), GetShift(), n * NUM_RAND, aChosen);
    Random::State* apValues[NUM_GENERATORS];
    std::uint64_t aSteps[NUM_GENERATORS];
    for (int i = 0; i < NUM_GENERATORS; ++i)
    {
        apValues[i] = &p.values[i];
        aSteps[i] = OUTPUTS_PER_VALUE * aChosen[i];
    }
    SkipSideBySide(apValues, aSteps, NUM_GENERATORS);
}

void RandomNormal::SetPosition(const Position& p)
{
    SetState(p.selector);
    for (int i = 0; i < NUM_RAND; ++i)
    {
        m_rand[i].SetState(p.values[i]);
        m_ulHead[i] = 0;
        m_ulEnd[i] = 0;
    }
}
