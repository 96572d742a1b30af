// The spin effects and the earth's turn of Ballistics: worked out per load and firearm, read at
// the current range. The zone model has none of them.

#include "engine/Ballistics.h"

#include "tlmath/Units.h"

#include <cmath>

void Ballistics::UpdateSpinAndEarth()
{
    if (!m_PointMass.IsActive())
    {
        m_Spin = {};
        m_Earth = {};
        m_dCoriolisDrift = 0.0;
        return;
    }
    m_Earth = m_PointLoad.earth;
    m_Spin = SpinTerms::For(m_Cartridge, m_Firearm, m_Cartridge.GetMuzzleVelocity(),
                            m_Conditions.GetTemperature().kelvin(),
                            air::ForConditions(m_Conditions).dStationPressure);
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

double Ballistics::SpinAndSightWindage() const
{
    return (m_Spin.IsOn() ? SpinDrift() : 0.0) - m_dSightWindage * m_dRange;
}

EarthRotation::Frame Ballistics::EarthFrame() const
{
    return m_Conditions.HasLatitude()
               ? EarthRotation::At(m_Conditions.GetLatitude(), m_Conditions.GetAzimuth())
               : EarthRotation::Frame{};
}

double Ballistics::AerodynamicJump() const
{
    return m_Spin.Jump(m_Conditions.GetWindSpeed() * m_Sight.Sin(m_Conditions.GetWindDirection()));
}
