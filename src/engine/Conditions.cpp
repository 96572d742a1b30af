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
    m_dWindSpeed = 4.4704; // 10 mph
    m_dWindDirection = Angle(90, AngleUnit::Degree).radians();
    SetWindSpeedError90(Velocity::FromMph(2).mps());
    SetName(nullptr);
    SetNotes(nullptr);
    m_bUser = true;
    m_uVersion = 0xFFFFFFFFu;
    m_iShotsPerGroup = 5;
    m_bDesiredGroup = false;
    m_dDesiredGroupSize = Angle(1, AngleUnit::MOA).radians();
    m_iGroupSimulations = 500;
}

void Conditions::SetName(const char* name)
{
    RecordText::Assign(m_szName, sizeof m_szName, name, RecordText::DEFAULT_NAME);
}

void Conditions::SetNotes(const char* notes)
{
    RecordText::Assign(m_szNotes, sizeof m_szNotes, notes, RecordText::DEFAULT_NOTES);
}
