/*
 * Fills in a new cartridge's default load and converts its dispersion unit to and from the spread
 * of an n-shot group. The constructor only calls SetDefaults, so a reset record and a new one hold
 * the same values.
 */
#include "engine/Cartridge.h"

#include "engine/GroupFactor.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

Cartridge::Cartridge()
{
    SetDefaults();
}

void Cartridge::SetDefaults()
{
    SetIdentityDefaults();
    m_dMass = Mass(168, MassUnit::Grain).kilograms();
    m_dBC = 0.462;
    m_dBC7 = 0.0;
    m_BCReference = air::ReferenceAir::Icao;
    m_BC7Reference = air::ReferenceAir::Icao;
    m_Schedule.Clear();
    m_ScheduleTable = DragModel::G1;
    m_ScheduleReference = air::ReferenceAir::Icao;
    m_pCurve = nullptr;
    m_szCurveName[0] = '\0';
    m_dPowderSensitivity = 0.0;
    m_dPowderTemperatureAt = Units::FahrenheitToKelvin(59);
    m_dMuzzleVelocity = 762.0;     // 2500 ft/s
    m_dMuzzleVelocitySDev = 3.048; // 10 ft/s
    m_dCalibre = 0.0078232;        // .308 in
    // A 5-shot group of 1 MOA.
    m_dAccuracy = Angle(1, AngleUnit::MOA).radians() / GroupFactor[5];
    m_dBulletLength = 0.0;
}

double Cartridge::GetAccuracy(int shots) const
{
    // SetAccuracy divides by this factor, so a spread set for 5 shots can be read back for 10.
    return GroupFactorFor(shots) * m_dAccuracy;
}

void Cartridge::SetAccuracy(int shots, double radians)
{
    m_dAccuracy = radians / GroupFactorFor(shots);
}

void Cartridge::SetDragCurveName(const char* name)
{
    // Dropped first because GetDragCurveName prefers a held curve's own name.
    m_pCurve = nullptr;
    RecordText::Assign(m_szCurveName, sizeof m_szCurveName, name, "");
}
