#include "engine/Shot.h"

#include "engine/SightTerms.h"

#include <cmath>

namespace
{
constexpr double PI = 3.141592653589793;

// The library's sine and cosine take a path of their own for small, middle and large arguments
// (about 0.86 and 2.43 part them), and a direction falls in each range at random. Taken range by
// range, each call's branches mostly go as the last one's did; aOrder[j] is the j-th direction
// so taken. The values are the same in any order.
template <int N> void OrderByRange(const double (&aDirection)[N], int (&aOrder)[N])
{
    // Without a branch, which would go at random too (the barriers keep the compiler from
    // bringing one back).
    int aRange[N];
    int nSmall = 0, nUpToMiddle = 0;
    for (int k = 0; k < N; ++k)
    {
        const double d = aDirection[k];
        int iBeyondSmall = d >= 0.855469 ? 1 : 0;
        int iBeyondMiddle = d >= 2.426265 ? 1 : 0;
        __asm__("" : "+r"(iBeyondSmall), "+r"(iBeyondMiddle));
        aRange[k] = iBeyondSmall + iBeyondMiddle;
        nSmall += 1 - iBeyondSmall;
        nUpToMiddle += 1 - iBeyondMiddle;
    }
    int aStart[3] = {0, nSmall, nUpToMiddle};
    for (int k = 0; k < N; ++k)
        aOrder[aStart[aRange[k]]++] = k;
}
} // namespace

CShot::CShot(const Ballistics& ballistics, std::uint32_t ulSeed, RandKernel kernel)
    : m_ballistics(ballistics), m_randVelocity(1.0, 0.0, kernel), m_randWind(1.0, 0.0, kernel),
      m_randDispersion(1.0, 0.0, kernel)
{
    SeedStreams(ulSeed == 0 ? DEFAULT_SEED : ulSeed, m_randVelocity, m_randWind, m_randDirection,
                m_randDispersion);

    const Cartridge& cartridge = m_ballistics.GetCartridge();
    const Conditions& conditions = m_ballistics.GetConditions();
    m_randVelocity.SetMean(cartridge.GetMuzzleVelocity());
    m_randVelocity.SetStdDev(cartridge.GetMuzzleVelocitySDev());
    m_randDispersion.SetStdDev(cartridge.GetAccuracyValue());
    m_randWind.SetMean(conditions.GetWindSpeed());
    m_randWind.SetStdDev(conditions.GetWindSpeedError());
    m_randDirection.SetMaxReal(PI);

    m_dRange = m_ballistics.GetRange();
    const double dSightAngle = m_ballistics.GetSightAngle();
    m_dSightTan = std::tan(dSightAngle);
    m_dDropFactor = std::cos(dSightAngle + conditions.GetIncline());
    m_dSightHeight = m_ballistics.GetFirearm().GetSightHeight();
    m_dWindSine = std::sin(conditions.GetWindDirection());
    m_dMeanWind = conditions.GetWindSpeed();
    m_bIntegratesWind = m_ballistics.m_PointMass.IsActive();
    m_dCoriolis = m_ballistics.CoriolisDrift();
    m_dSightWindage = m_ballistics.GetSightWindage() * m_dRange;
    m_grid.Build(m_ballistics);
}

CShot::~CShot() = default;

void CShot::SeedStreams(std::uint32_t ulSeed, RandomNormal& velocity, RandomNormal& wind,
                        Random& direction, RandomNormal& dispersion)
{
    Random seeder;
    seeder.Seed(ulSeed);
    // The order of the four seeds is part of the reproducibility of every simulation.
    velocity.Seed(seeder.NextInt());
    wind.Seed(seeder.NextInt());
    direction.Seed(seeder.NextInt());
    dispersion.Seed(seeder.NextInt());
}

void CShot::DrawAhead()
{
    RandomNormal* const apNormal[3] = {&m_randDispersion, &m_randWind, &m_randVelocity};
    double* const apOut[3] = {m_aDispersion, m_aWind, m_aVelocity};
    RandomNormal::NextRealsSideBySide(apNormal, apOut, 3, AHEAD, m_randDirection, m_aDirection);
    m_iNext = 0;

    // The direction lies in 0..pi only; a negative dispersion angle puts the offset in the
    // opposite half-plane, so every direction is covered.
    // Each offset is Polar2(rho, direction).ToCoord2(), term for term. The cosines and sines
    // come first, on their own, so that each value the library leaves in memory is read back
    // alone: read in pairs while still on their way there, they would wait.
    double aCos[AHEAD];
    double aSin[AHEAD];
    int aOrder[AHEAD];
    OrderByRange(m_aDirection, aOrder);
    for (const int k : aOrder)
    {
        aCos[k] = std::cos(m_aDirection[k]);
        aSin[k] = std::sin(m_aDirection[k]);
    }
    for (int k = 0; k < AHEAD; ++k)
    {
        const Length rho(std::tan(m_aDispersion[k]) * m_dRange);
        m_aOffset[k] = Coord2(rho.meters() * aCos[k], rho.meters() * aSin[k]);
    }
    // The closed-form model's time and drop of each muzzle velocity, as the copy's zone set-up
    // and evaluation give them.
    if (m_grid.IsActive() || m_ballistics.m_PointMass.IsActive())
        for (int j = 0; j < AHEAD; ++j)
        {
            m_aTime[j] = 0.0;
            m_aDrop[j] = 0.0;
            m_abDone[j] = false;
        }
    else
        ZonePlan::FirstZoneShots(
            m_ballistics.m_Plan.BaseFor(m_ballistics.m_Cartridge, m_ballistics.m_Conditions),
            m_dRange, AHEAD, m_aVelocity, m_aTime, m_aDrop, m_abDone);
}

Coord2 CShot::Fire()
{
    if (m_iNext == AHEAD)
        DrawAhead();
    const int k = m_iNext++;
    const double R = m_dRange;
    Coord2 impact = m_aOffset[k];

    const double dWind = m_aWind[k];
    const double dVelocity = m_aVelocity[k];
    double dTime = m_aTime[k];
    double dDrop = m_aDrop[k];
    double dDrift = 0.0; // the drag-table flight's windage in the mean wind
    // The drag-table flight is integrated in the conditions' wind: the copy's wind stays, so
    // that its flight is not integrated again for every shot.
    if (!m_bIntegratesWind)
        m_ballistics.m_Conditions.SetWind(dWind, m_ballistics.m_Conditions.GetWindDirection());
    if (!m_abDone[k] && !m_grid.At(dVelocity, dTime, dDrop, dDrift))
    {
        m_ballistics.m_Cartridge.SetMuzzleVelocity(dVelocity);
        // The state at R is all that is needed; a failed evaluation (bullet below 100 ft/s)
        // still leaves the computed state, which the shot uses as it is.
        m_ballistics.Recalculate();
        m_ballistics.ResetSighting();
        dTime = m_ballistics.GetTime();
        dDrop = m_ballistics.GetDrop();
        dDrift = m_ballistics.m_dWindage;
    }

    // Windage() and Height() of the copy, with this shot's wind and muzzle velocity. A
    // drag-table shot's drift is that of the mean wind scaled to the shot's wind (the drift is
    // linear in the cross wind to well within the wind error's spread), the lag rule when there
    // is none; the earth's turn is the same for every shot, and not scaled.
    const double dWindDrift = m_dCoriolis != 0 ? dDrift - m_dCoriolis : dDrift;
    double dWindage = m_bIntegratesWind && m_dMeanWind != 0
                          ? dWindDrift * (dWind / m_dMeanWind)
                          : PathPoint::Windage(dWind, m_dWindSine, dVelocity, R, dTime);
    double dHeight = PathPoint::Height(m_dSightTan, m_dDropFactor, m_dSightHeight, R, dDrop);
    if (const SpinTerms& spin = m_ballistics.m_Spin; spin.IsOn())
    {
        // The shot's own wind turns the line of departure; its time of flight sets the drift.
        dHeight += spin.Jump(dWind * m_dWindSine) * R;
        dWindage += spin.Drift(dTime);
    }
    if (m_dCoriolis != 0)
        dWindage += m_dCoriolis;
    if (m_dSightWindage != 0)
        dWindage -= m_dSightWindage;
    impact += Coord2(dWindage, dHeight);
    return impact;
}
