/*
 * Sets the starting environment, target and group settings, for construction and for a later reset
 * alike.
 */
#include "engine/Conditions.h"

Conditions::Conditions()
{
    SetDefaults();
}

void Conditions::SetDefaults()
{
    m_dGravity = Physics::StandardGravity().mps2();
    m_dBarometer = Physics::StandardBarometer().pascals();
    m_dIncline = 0.0;
    m_dAltitude = 0.0;
    m_Temperature = Temperature(59, TemperatureUnit::Fahrenheit);
    m_dHumidity = 0.0;
    // NaN differs from itself, which is how HasPowderTemperature reports that none was given.
    m_dPowderTemperature = std::numeric_limits<double>::quiet_NaN();
    m_dWindSpeed = 4.4704; // 10 mph
    m_dWindDirection = Angle(90, AngleUnit::Degree).radians();
    // Goes through the setter because the field stores a standard deviation, not this 90% bound.
    SetWindSpeedError90(Velocity::FromMph(2).mps());
    SetIdentityDefaults();
    m_iShotsPerGroup = 5;
    m_bDesiredGroup = false;
    m_dDesiredGroupSize = Angle(1, AngleUnit::MOA).radians();
    m_iGroupSimulations = 500;
    m_dLatitude = 0.0;
    m_bLatitudeGiven = false;
    m_dAzimuth = 0.0;
    m_dTargetSpeed = 0.0;
    m_dTargetDirection = Angle(90, AngleUnit::Degree).radians();
}
