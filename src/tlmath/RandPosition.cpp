// Positions in a stream of normal deviates, found by stepping the generators without forming a
// value. The selector's choices do not depend on the generators' values, so counting how often
// it picks each generator up to a given deviate tells how many values each generator has given
// there; each value takes two raw outputs. The add-with-carry part has no closed-form jump, so
// every output is stepped.

#include "tlmath/Rand.h"

namespace
{
constexpr int NUM_GENERATORS = RandomNormal::NUM_RAND;
// Raw outputs per uniform real value.
constexpr std::uint64_t OUTPUTS_PER_VALUE = 2;
// Shifted selector outputs are counted in a table when they take at most this many values.
constexpr int MAX_COUNTED_VALUES = 64;

// Steps the selector st until it has made n choices (shifted outputs within 0..ulMax), adding to
// aChosen[i] how often generator i was chosen.
void CountChoices(Random::State& st, std::uint32_t ulMax, int iShift, std::uint64_t n,
                  std::uint64_t* aChosen)
{
    Random selector;
    selector.SetState(st);
    if (iShift >= 32 - 6) // at most MAX_COUNTED_VALUES shifted values: no branch per output
    {
        static_assert(MAX_COUNTED_VALUES == 1 << 6);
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
    for (int i = 0; i < NUM_RAND; ++i)
    {
        Random generator;
        generator.SetState(p.values[i]);
        generator.Skip(OUTPUTS_PER_VALUE * aChosen[i]);
        p.values[i] = generator.GetState();
    }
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
