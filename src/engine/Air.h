#pragma once
// The air the drag-table engine flies through: its density from the station pressure, the
// temperature and the relative humidity, the speed of sound, and the standard atmospheres a
// ballistic coefficient is published against. SI units: kelvin, pascals, kg/m³, m/s; relative
// humidity in percent (0 to 100).

#include <cstdint>

class Conditions;

namespace air
{
// The dry-air gas constant of the ICAO standard atmosphere (Doc 7488), J/(kg K): R* / M0 with
// R* = 8.31432 J/(mol K) and M0 = 0.0289644 kg/mol.
inline constexpr double ICAO_GAS_CONSTANT = 287.05287;
// The ratio of specific heats of air in the ICAO standard atmosphere.
inline constexpr double ICAO_HEAT_RATIO = 1.4;
// ICAO sea-level standard: 15 °C (59 °F), 101325 Pa (29.92 inHg), dry.
inline constexpr double ICAO_TEMPERATURE = 288.15;
inline constexpr double ICAO_PRESSURE = 101325.0;
// The ICAO sea-level density, kg/m³ (0.0764742 lb/ft³).
inline constexpr double ICAO_DENSITY = 1.225;
// Army Standard Metro: 59 °F, 29.53 inHg, 78 % relative humidity (about 0.0751 lb/ft³).
inline constexpr double METRO_TEMPERATURE = 288.15;
inline constexpr double METRO_PRESSURE_INHG = 29.53;
inline constexpr double METRO_HUMIDITY = 78.0;
// The ICAO troposphere's temperature lapse rate (K/m) and the exponent g0 M0 / (R* L) of its
// pressure against height.
inline constexpr double ICAO_LAPSE = 0.0065;
inline constexpr double ICAO_PRESSURE_EXPONENT = 5.25588;
// Water vapour's share of the molar mass of dry air taken away per unit of vapour pressure in
// the simplified CIPM-2007 density: 1 - Mv / Md = 1 - 18.01528 / 28.96546 = 0.3780.
inline constexpr double CIPM_VAPOUR_FACTOR = 0.3780;

// The standard atmosphere a ballistic coefficient refers to. The numbers are stored in the
// list and document files.
enum class ReferenceAir : std::uint32_t
{
    Icao = 0,
    ArmyStandardMetro = 1
};
inline constexpr int REFERENCE_AIR_COUNT = 2;
// "ICAO", "Army Standard Metro".
const char* ReferenceAirName(ReferenceAir reference);
// The reference of a stored number; false for a number that names none.
bool ReferenceAirFromNumber(double number, ReferenceAir& reference);

// Saturation vapour pressure of water over a plane water surface, pascals, by Buck's
// formula (Buck 1981, as revised 1996): 611.21 exp((18.678 - T/234.5) (T / (257.14 + T)))
// with T in °C.
double BuckSaturationPressure(double kelvin);

// Density of moist air, kg/m³, by the simplified form of the CIPM-2007 formula (the
// compressibility taken as 1, the enhancement factor as 1): rho = (p - 0.3780 e) / (R_d T),
// e = RH / 100 x e_s(T) by Buck, R_d the ICAO gas constant. At ICAO sea level dry it gives the
// ICAO density exactly.
double Density(double kelvin, double pascals, double humidityPercent);

// Speed of sound in dry air at a temperature, m/s: sqrt(gamma R_d T) of the ICAO atmosphere
// (340.294 m/s, 1116.45 ft/s at 15 °C).
double SpeedOfSound(double kelvin);

// Density of a standard atmosphere, kg/m³.
double ReferenceDensity(ReferenceAir reference);

// The standard barometric formula (ICAO troposphere): the pressure at altitude metres of a
// place whose sea-level pressure is seaLevel, P = P0 (1 - L h / T0)^(g M / (R L)), the inverse
// of barometer::SeaLevelFromStation. 0 at or above the top of the formula (44330 m).
double StationPressure(double seaLevel, double altitude);

// What the drag-table engine takes from a set of conditions.
struct State
{
    double dStationPressure; // Pa
    double dDensity;         // kg/m³
    double dSpeedOfSound;    // m/s
};
State ForConditions(const Conditions& conditions);
} // namespace air
