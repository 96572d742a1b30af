/*
 * Scales a station pressure up to sea level through the standard atmosphere's temperature ratio.
 */
#include "engine/Barometer.h"

#include "engine/Air.h"
#include "tlmath/Units.h"

#include <cmath>

namespace barometer
{
double SeaLevelFromStation(double dStationInHg, double dAltitudeFeet)
{
    constexpr double kLapse = air::ICAO_LAPSE;
    constexpr double kSeaLevelT = air::ICAO_TEMPERATURE;
    constexpr double kExponent = air::ICAO_PRESSURE_EXPONENT;
    const double dMetres = Units::FeetToMetres(dAltitudeFeet);
    const double dRatio = 1 - kLapse * dMetres / kSeaLevelT;
    if (dRatio <= 0)
        return 0;
    // At 1524 m the ratio is about 0.9656, so 24.9 inHg becomes about 29.9.
    return dStationInHg * std::pow(dRatio, -kExponent);
}
} // namespace barometer
