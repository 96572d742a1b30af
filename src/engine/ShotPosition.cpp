// Restarting the simulated shooter part way through the stream of its seed: every shot draws
// one deviate of each normal generator and one direction value, whatever the ballistics, so the
// stream's position after n shots is found by stepping the generators alone.

#include "engine/Shot.h"

namespace
{
// Raw outputs of the direction generator per shot (one real value).
constexpr std::uint64_t DIRECTION_OUTPUTS = 2;

// The stream's generators: the three normal ones, then the direction generator (null here).
template <typename Position>
auto NormalGenerator(Position& p, int iGenerator) -> decltype(&p.velocity)
{
    switch (iGenerator)
    {
    case 0:
        return &p.velocity;
    case 1:
        return &p.wind;
    case 2:
        return &p.dispersion;
    default:
        return nullptr;
    }
}
} // namespace

CShot::Position CShot::StreamStart(std::uint32_t ulSeed)
{
    RandomNormal velocity, wind, dispersion;
    Random direction;
    SeedStreams(ulSeed == 0 ? DEFAULT_SEED : ulSeed, velocity, wind, direction, dispersion);
    Position p;
    velocity.GetPosition(p.velocity);
    wind.GetPosition(p.wind);
    dispersion.GetPosition(p.dispersion);
    p.direction = direction.GetState();
    return p;
}

void CShot::Advance(Position& p, std::uint64_t n)
{
    for (int iGenerator = 0; iGenerator < STREAM_GENERATORS; ++iGenerator)
        AdvanceGenerator(p, iGenerator, n);
}

void CShot::AdvanceGenerator(Position& p, int iGenerator, std::uint64_t n)
{
    if (RandomNormal::Position* pNormal = NormalGenerator(p, iGenerator))
    {
        // The shooter's normal generators keep their default selector.
        const RandomNormal normal;
        normal.Advance(*pNormal, n);
        return;
    }
    Random direction;
    direction.SetState(p.direction);
    direction.Skip(DIRECTION_OUTPUTS * n);
    p.direction = direction.GetState();
}

void CShot::CopyGenerator(const Position& from, int iGenerator, Position& to)
{
    if (RandomNormal::Position* pNormal = NormalGenerator(to, iGenerator))
        *pNormal = *NormalGenerator(from, iGenerator);
    else
        to.direction = from.direction;
}

void CShot::Restart(const Position& p)
{
    m_randVelocity.SetPosition(p.velocity);
    m_randWind.SetPosition(p.wind);
    m_randDispersion.SetPosition(p.dispersion);
    m_randDirection.SetState(p.direction);
    m_iNext = AHEAD;
}
