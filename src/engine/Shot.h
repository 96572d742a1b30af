#pragma once
// The simulated shooter: fires randomised shots on its own copy of a Ballistics object and
// returns where each strikes relative to the line of sight at the copy's range. Three effects
// add up: the bullet's dispersion about its mean point, the spread of the muzzle velocity
// (vertical) and the error of the wind speed (horizontal).

#include "engine/Ballistics.h"
#include "engine/VelocityGrid.h"
#include "tlmath/Physics.h"
#include "tlmath/Rand.h"

#include <cstdint>

class CShot
{
public:
    // Seed 0 stands for the fixed default seed, so that estimates made "from seed 0" are
    // repeatable.
    static constexpr std::uint32_t DEFAULT_SEED = 0xDEADF00Du;

    // The generators step with the kernel given (the same shots with any).
    CShot(const Ballistics& ballistics, std::uint32_t ulSeed,
          RandKernel kernel = WidestRandKernel());
    CShot(const CShot&) = default;
    virtual ~CShot();

    // Where the stream of shots of a seed stands: its four generators as after a number of shots
    // (three deviates and one direction value each), nothing drawn ahead (ShotPosition.cpp).
    struct Position
    {
        RandomNormal::Position velocity, wind, dispersion;
        Random::State direction;
    };
    // The stream of seed ulSeed (0: the default) before its first shot.
    static Position StreamStart(std::uint32_t ulSeed);
    // Moves p on by n shots, without forming any value.
    static void Advance(Position& p, std::uint64_t n);
    // The same for one of the four generators (iGenerator < STREAM_GENERATORS) alone: the
    // generators of one position may move on on different threads at once.
    static constexpr int STREAM_GENERATORS = 4;
    static void AdvanceGenerator(Position& p, int iGenerator, std::uint64_t n);
    // Copies the state of generator iGenerator of from into to.
    static void CopyGenerator(const Position& from, int iGenerator, Position& to);
    // The next shots are those that follow p; nothing drawn ahead is kept.
    void Restart(const Position& p);

    // One shot's impact in metres: x to the right, y upward.
    Coord2 Fire();

    const Ballistics& GetBallistics() const { return m_ballistics; }

private:
    // Seeds the four generators from ulSeed (not 0), in the order that makes a stream.
    static void SeedStreams(std::uint32_t ulSeed, RandomNormal& velocity, RandomNormal& wind,
                            Random& direction, RandomNormal& dispersion);

    Ballistics m_ballistics;
    // Parts of the copy's Height and Windage that no shot changes (the range, the firearm,
    // the incline and the wind direction stay), computed once as those functions do.
    double m_dRange;      // m
    double m_dSightTan;   // tan(sight angle)
    double m_dDropFactor; // cos(sight angle + incline)
    double m_dSightHeight;
    double m_dWindSine;     // sin(wind direction)
    double m_dMeanWind;     // m/s, the conditions' wind speed
    bool m_bIntegratesWind; // the drag-table flight carries the wind
    // The Coriolis deflection at the range and the sight's windage there, alike for every
    // shot, metres to the right (0 with the earth's turn off and no windage zero).
    double m_dCoriolis = 0.0;
    double m_dSightWindage = 0.0;
    RandomNormal m_randVelocity;   // muzzle velocity, m/s
    RandomNormal m_randWind;       // wind speed, m/s
    RandomNormal m_randDispersion; // angle off the mean point, radians
    Random m_randDirection;        // direction of that offset, 0..pi
    // A drag-table model's time and drop at the range against the muzzle velocity.
    VelocityGrid m_grid;

    // The draws of the next shots, made ahead in batches: each generator gives its values in
    // the order the shots take them, so the shots are those of one draw after the other.
    // 25 shots a batch: the group estimates fire multiples of it.
    static constexpr int AHEAD = 25;
    void DrawAhead();
    double m_aVelocity[AHEAD];
    double m_aWind[AHEAD];
    double m_aDispersion[AHEAD];
    double m_aDirection[AHEAD];
    // What the draws give, worked out side by side: the dispersion's offset and, where the
    // closed-form model did it without help (bDone), time and drop at the range.
    Coord2 m_aOffset[AHEAD];
    double m_aTime[AHEAD];
    double m_aDrop[AHEAD];
    bool m_abDone[AHEAD];
    int m_iNext = AHEAD; // next unused draw
};
