#include "engine/Barometer.h"

#include "tlmath/Units.h"

#include <cmath>

namespace barometer
{
double SeaLevelFromStation(double dStationInHg, double dAltitudeFeet)
{
    constexpr double kLapse = 0.0065;     // K/m
    constexpr double kSeaLevelT = 288.15; // K
    constexpr double kExponent = 5.25588;
    const double dMetres = Units::FeetToMetres(dAltitudeFeet);
    const double dRatio = 1 - kLapse * dMetres / kSeaLevelT;
    if (dRatio <= 0)
        return 0;
    return dStationInHg * std::pow(dRatio, -kExponent);
}
} // namespace barometer
