/*
 * Projects the earth's spin onto the shooter's axes; a refused latitude or azimuth yields the zero
 * Frame, for which IsOn is false.
 */
#include "engine/EarthRotation.h"

#include <cmath>

namespace EarthRotation
{
Frame At(double latitude, double azimuth)
{
    constexpr double QUARTER_TURN = 1.5707963267948966;
    if (!std::isfinite(latitude) || !std::isfinite(azimuth) || std::fabs(latitude) > QUARTER_TURN)
        return {};
    const double c = WGS84_ANGULAR_VELOCITY * std::cos(latitude);
    return {c * std::cos(azimuth), WGS84_ANGULAR_VELOCITY * std::sin(latitude),
            -c * std::sin(azimuth)};
}
} // namespace EarthRotation
