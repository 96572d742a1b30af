#pragma once
// The trigonometric factors of the height and the wind drift: tan of the sight angle, cos of
// the sight angle plus the incline and sin of the wind direction. They change only with the
// angles, so an engine keeps them for the angles it last saw; for any other angle they are
// computed on the spot, so a factor is always that of the angle asked for. The height and the
// drift are formed from them by the functions at the bottom, wherever they are wanted.

#include <bit>
#include <cmath>
#include <cstdint>

class SightTerms
{
public:
    // Keeps the factors of these angles (radians), computing only those whose angles changed.
    void Update(double sightAngle, double incline, double windDirection)
    {
        const std::uint64_t a = std::bit_cast<std::uint64_t>(sightAngle);
        const std::uint64_t i = std::bit_cast<std::uint64_t>(incline);
        const std::uint64_t w = std::bit_cast<std::uint64_t>(windDirection);
        if (a != m_keyAngle)
            m_dTan = std::tan(sightAngle);
        if (a != m_keyAngle || i != m_keyIncline)
            m_dCos = std::cos(sightAngle + incline);
        if (w != m_keyWind)
            m_dSin = std::sin(windDirection);
        m_keyAngle = a;
        m_keyIncline = i;
        m_keyWind = w;
    }

    double Tan(double sightAngle) const
    {
        return std::bit_cast<std::uint64_t>(sightAngle) == m_keyAngle ? m_dTan
                                                                      : std::tan(sightAngle);
    }
    double Cos(double sightAngle, double incline) const
    {
        return std::bit_cast<std::uint64_t>(sightAngle) == m_keyAngle &&
                       std::bit_cast<std::uint64_t>(incline) == m_keyIncline
                   ? m_dCos
                   : std::cos(sightAngle + incline);
    }
    double Sin(double windDirection) const
    {
        return std::bit_cast<std::uint64_t>(windDirection) == m_keyWind ? m_dSin
                                                                        : std::sin(windDirection);
    }

private:
    // The factors of angles of +0.
    std::uint64_t m_keyAngle = 0;
    std::uint64_t m_keyIncline = 0;
    std::uint64_t m_keyWind = 0;
    double m_dTan = 0.0;
    double m_dCos = 1.0;
    double m_dSin = 0.0;
};

namespace PathPoint
{
// Metres above the line of sight of a point range metres out and drop metres below the line of
// departure, from the factors tan(sight angle) and cos(sight angle + incline).
inline double Height(double tanAngle, double cosAngle, double sightHeight, double range,
                     double drop)
{
    return tanAngle * range - cosAngle * drop - sightHeight;
}

// Metres of wind drift at range metres reached after time seconds, from the factor
// sin(wind direction).
inline double Windage(double windSpeed, double sinDirection, double muzzleVelocity, double range,
                      double time)
{
    return windSpeed * (time - range / muzzleVelocity) * sinDirection;
}

// What Height and Windage take besides a point's range, drop and time.
struct Factors
{
    double dTanAngle;       // tan(sight angle)
    double dCosAngle;       // cos(sight angle + incline)
    double dSightHeight;    // m
    double dWindSpeed;      // m/s
    double dSinDirection;   // sin(wind direction)
    double dMuzzleVelocity; // m/s
};

// A point of the trajectory: its state (metres, seconds, m/s), its height and drift, and
// whether the trajectory reaches it.
struct Row
{
    double dRange;
    double dVelocity;
    double dTime;
    double dDrop;
    double dHeight;
    double dWindage;
    bool bOk;
};

// Fills a row from a point's state, field by field: a row formed as one value is put together
// in vector registers first.
inline void SetRow(Row& row, const Factors& f, double range, double velocity, double time,
                   double drop, bool ok)
{
    row.dRange = range;
    row.dVelocity = velocity;
    row.dTime = time;
    row.dDrop = drop;
    row.dHeight = Height(f.dTanAngle, f.dCosAngle, f.dSightHeight, range, drop);
    row.dWindage = Windage(f.dWindSpeed, f.dSinDirection, f.dMuzzleVelocity, range, time);
    row.bOk = ok;
}
} // namespace PathPoint
