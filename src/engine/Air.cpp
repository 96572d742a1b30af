/*
 * Turns a set of conditions into station pressure, air density and speed of sound. The sea-level
 * barometer reading is first reduced to the altitude, and that pressure then enters the density
 * with temperature and humidity. Reference densities use the same density formula or a fixed
 * constant.
 */
#include "engine/Air.h"

#include "engine/Conditions.h"
#include "tlmath/Units.h"

#include <cmath>

namespace air
{
namespace
{
// Buck (1996) coefficients over water: e_s = A exp((B - T / D) (T / (C + T))), T in °C.
constexpr double BUCK_A = 611.21; // Pa
constexpr double BUCK_B = 18.678;
constexpr double BUCK_C = 257.14; // °C
constexpr double BUCK_D = 234.5;  // °C
} // namespace

const char* ReferenceAirName(ReferenceAir reference)
{
    return reference == ReferenceAir::ArmyStandardMetro ? "Army Standard Metro" : "ICAO";
}

// Matches exactly, so 0.5 or NaN is refused; reference is then left unchanged.
bool ReferenceAirFromNumber(double number, ReferenceAir& reference)
{
    if (number == 0)
        reference = ReferenceAir::Icao;
    else if (number == 1)
        reference = ReferenceAir::ArmyStandardMetro;
    else
        return false;
    return true;
}

double BuckSaturationPressure(double kelvin)
{
    const double c = Units::KelvinToCelsius(kelvin);
    return BUCK_A * std::exp((BUCK_B - c / BUCK_D) * (c / (BUCK_C + c)));
}

double Density(double kelvin, double pascals, double humidityPercent)
{
    // At 15 °C and 78 % this is about 1330 Pa, which takes some 503 Pa off the pressure below.
    const double e = humidityPercent / 100 * BuckSaturationPressure(kelvin);
    return (pascals - CIPM_VAPOUR_FACTOR * e) / (ICAO_GAS_CONSTANT * kelvin);
}

double SpeedOfSound(double kelvin)
{
    return std::sqrt(ICAO_HEAT_RATIO * ICAO_GAS_CONSTANT * kelvin);
}

double ReferenceDensity(ReferenceAir reference)
{
    if (reference == ReferenceAir::ArmyStandardMetro)
    {
        // Computed on the first call and kept, about 1.203 kg/m³.
        static const double metro =
            Density(METRO_TEMPERATURE, Units::InHgToPa(METRO_PRESSURE_INHG), METRO_HUMIDITY);
        return metro;
    }
    return ICAO_DENSITY;
}

double StationPressure(double seaLevel, double altitude)
{
    const double ratio = 1 - ICAO_LAPSE * altitude / ICAO_TEMPERATURE;
    // A negative base with this fractional exponent would make pow return NaN; the negated test
    // also catches a NaN ratio.
    if (!(ratio > 0))
        return 0;
    return seaLevel * std::pow(ratio, ICAO_PRESSURE_EXPONENT);
}

State ForConditions(const Conditions& conditions)
{
    const double t = conditions.GetTemperature().kelvin();
    const double p = StationPressure(conditions.GetBarometer(), conditions.GetAltitude());
    return {p, Density(t, p, conditions.GetHumidity()), SpeedOfSound(t)};
}
} // namespace air
