// The spin effects and the earth's turn of Ballistics: worked out per load and firearm, read at
// the current range. The zone model has none of them.

#include "engine/Ballistics.h"

#include "tlmath/Units.h"

#include <cmath>

namespace
{
// The standard atmosphere's pressure at altitude metres below a sea-level barometer (ICAO:
// lapse rate 0.0065 K/m, 288.15 K at sea level, exponent g M / (R L) = 5.25588).
double StationPressure(const Conditions& c)
{
    constexpr double LAPSE = 0.0065;
    constexpr double T0 = 288.15;
    constexpr double EXPONENT = 5.25588;
    const double base = 1 - LAPSE * c.GetAltitude() / T0;
    return base > 0 ? c.GetBarometer() * std::pow(base, EXPONENT) : 0.0;
}
} // namespace

void Ballistics::UpdateSpinAndEarth()
{
    if (!m_PointMass.IsActive())
    {
        m_Spin = {};
        m_Earth = {};
        return;
    }
    m_Earth = m_Conditions.HasLatitude()
                  ? EarthRotation::At(m_Conditions.GetLatitude(), m_Conditions.GetAzimuth())
                  : EarthRotation::Frame{};
    m_Spin = SpinTerms::For(m_Cartridge, m_Firearm, m_Cartridge.GetMuzzleVelocity(),
                            m_Conditions.GetTemperature().kelvin(), StationPressure(m_Conditions));
}

double Ballistics::SpinDrift() const
{
    return m_Spin.Drift(m_dTime);
}

void Ballistics::ZeroWindage(double range)
{
    const double w = (m_Spin.IsOn() ? SpinDrift() : 0.0) + m_dCoriolisDrift;
    m_dSightWindage = w != 0 ? w / range : 0.0;
}

double Ballistics::SpinAndEarthWindage() const
{
    return (m_Spin.IsOn() ? SpinDrift() : 0.0) + m_dCoriolisDrift - m_dSightWindage * m_dRange;
}

double Ballistics::AerodynamicJump() const
{
    return m_Spin.Jump(m_Conditions.GetWindSpeed() * m_Sight.Sin(m_Conditions.GetWindDirection()));
}
