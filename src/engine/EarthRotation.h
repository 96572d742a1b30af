#pragma once
// The turning earth seen from the shooter: the Coriolis acceleration -2 Omega x v, whose
// horizontal part is the Coriolis deflection and whose vertical part the Eötvös effect. The
// frame is the flight's: x downrange (level), y up, z to the right, a right-handed set. The
// earth's angular velocity in it follows from the latitude and the azimuth of fire:
//     Omega = Omega_E (cos(lat) cos(az), sin(lat), -cos(lat) sin(az)).

namespace EarthRotation
{
// The earth's nominal mean angular velocity, rad/s (WGS 84; IERS Conventions 2010).
inline constexpr double WGS84_ANGULAR_VELOCITY = 7.292115e-5;

struct Frame
{
    // Omega in the shooter's frame, rad/s; all 0 with the earth's turn off.
    double dX = 0.0;
    double dY = 0.0;
    double dZ = 0.0;

    bool IsOn() const { return dX != 0 || dY != 0 || dZ != 0; }
    bool operator==(const Frame&) const = default;
};

// The frame at latitude radians (north positive) firing at azimuth radians clockwise from
// true north. The off frame for a latitude outside -90..90 degrees or a value that is not
// finite.
Frame At(double latitude, double azimuth);

// -2 Omega x v for the velocity (vx, vy, vz) in the frame, m/s²: added to ax, ay, az.
inline void AddAcceleration(const Frame& f, double vx, double vy, double vz, double& ax, double& ay,
                            double& az)
{
    ax += 2 * (f.dZ * vy - f.dY * vz);
    ay += 2 * (f.dX * vz - f.dZ * vx);
    az += 2 * (f.dY * vx - f.dX * vy);
}
} // namespace EarthRotation
