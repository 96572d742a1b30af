#pragma once
// Quantity types of the maths library. Every quantity holds one double in its SI unit
// (metres, radians, seconds, kilograms, kelvin, pascals, m/s, m/s²); customary units exist
// only in the constructors that take a unit code and in the display getters, which convert
// with the functions of Units.h.

#include "tlmath/Units.h"

#include <cmath>

// Unit codes. The numeric values are part of the file formats and must not change.
enum class LengthUnit : int
{
    Millimetre = 0,
    Centimetre = 1,
    Metre = 2,
    Inch = 3,
    Foot = 4,
    Yard = 5,
    StatuteMile = 6,
    NauticalMile = 7
};

enum class AngleUnit : int
{
    Radian = 0,
    Degree = 1,
    Mil = 2,
    MOA = 3
};

enum class TimeUnit : int
{
    Second = 0,
    Minute = 1,
    Hour = 2
};

enum class MassUnit : int
{
    Kilogram = 0,
    Gram = 1,
    Grain = 2,
    Ounce = 3,
    Pound = 4
};

enum class TemperatureUnit : int
{
    Kelvin = 0,
    Celsius = 1,
    Rankine = 2,
    Fahrenheit = 3
};

enum class PressureUnit : int
{
    Pascal = 0,
    NewtonPerSquareMetre = 1,
    PSI = 2,
    Atmosphere = 3,
    MillimetreHg = 4,
    Torr = 5,
    InchWater = 6,
    InchHg = 7
};

// Offsets of the Celsius and Fahrenheit scales from absolute zero.
inline constexpr double OFFSET_C = Units::KELVIN_AT_0_C;
inline constexpr double OFFSET_F = Units::RANKINE_AT_0_F;

class Time;
class Velocity;
class Acceleration;

class Length
{
public:
    constexpr Length() = default;
    constexpr explicit Length(double metres) : m_dMetres(metres) {}
    Length(double value, LengthUnit unit);

    void Set(double value, LengthUnit unit);

    constexpr double meters() const { return m_dMetres; }
    double inches() const { return Units::MetresToInches(m_dMetres); }
    double feet() const { return Units::MetresToFeet(m_dMetres); }
    double yards() const { return Units::MetresToYards(m_dMetres); }

    constexpr Length operator+(const Length& o) const { return Length(m_dMetres + o.m_dMetres); }
    constexpr Length operator-(const Length& o) const { return Length(m_dMetres - o.m_dMetres); }
    constexpr Length operator-() const { return Length(-m_dMetres); }
    constexpr Length operator*(double k) const { return Length(m_dMetres * k); }
    Length& operator+=(const Length& o)
    {
        m_dMetres += o.m_dMetres;
        return *this;
    }
    Length& operator-=(const Length& o)
    {
        m_dMetres -= o.m_dMetres;
        return *this;
    }

    // Guarded divisions: a divisor of magnitude below 1 must not overflow the quotient.
    // The check only reports; the division is always performed.
    double operator/(const Length& l2) const;
    Length operator/(double d) const;
    Velocity operator/(const Time& t) const;

    constexpr bool operator<(const Length& o) const { return m_dMetres < o.m_dMetres; }
    constexpr bool operator<=(const Length& o) const { return m_dMetres <= o.m_dMetres; }
    constexpr bool operator>(const Length& o) const { return m_dMetres > o.m_dMetres; }
    constexpr bool operator>=(const Length& o) const { return m_dMetres >= o.m_dMetres; }

private:
    double m_dMetres = 0.0;
};

constexpr Length operator*(double k, const Length& l)
{
    return l * k;
}

class Angle
{
public:
    constexpr Angle() = default;
    constexpr explicit Angle(double radians) : m_dRadians(radians) {}
    Angle(double value, AngleUnit unit);

    void Set(double value, AngleUnit unit);
    void SetDegrees(double degrees) { m_dRadians = Units::DegreesToRadians(degrees); }

    constexpr double radians() const { return m_dRadians; }
    double degrees() const { return Units::RadiansToDegrees(m_dRadians); }
    double moa() const { return Units::RadiansToMoa(m_dRadians); }
    double mils() const { return Units::RadiansToMils(m_dRadians); }

    constexpr Angle operator+(const Angle& o) const { return Angle(m_dRadians + o.m_dRadians); }
    constexpr Angle operator-(const Angle& o) const { return Angle(m_dRadians - o.m_dRadians); }

private:
    double m_dRadians = 0.0;
};

class Time
{
public:
    constexpr Time() = default;
    constexpr explicit Time(double seconds) : m_dSeconds(seconds) {}
    Time(double value, TimeUnit unit);

    void Set(double value, TimeUnit unit);
    constexpr double seconds() const { return m_dSeconds; }

private:
    double m_dSeconds = 0.0;
};

class Mass
{
public:
    constexpr Mass() = default;
    constexpr explicit Mass(double kilograms) : m_dKilograms(kilograms) {}
    Mass(double value, MassUnit unit);

    void Set(double value, MassUnit unit);
    constexpr double kilograms() const { return m_dKilograms; }
    double grains() const { return Units::KgToGrains(m_dKilograms); }
    double pounds() const { return Units::KgToPounds(m_dKilograms); }

private:
    double m_dKilograms = 0.0;
};

// Absolute temperature in kelvin; never negative. Construction starts at 0 K and then applies
// the conversion, so the invariant holds at every moment.
class Temperature
{
public:
    Temperature() = default;
    Temperature(double value, TemperatureUnit unit);
    Temperature(const Temperature& tsrc) noexcept;
    Temperature& operator=(const Temperature& tsrc) noexcept;

    void Set(double value, TemperatureUnit unit);
    void SetFahrenheit(double f);

    double kelvin() const { return t; }
    double fahrenheit() const { return Units::KelvinToFahrenheit(t); }
    double celsius() const { return Units::KelvinToCelsius(t); }

    double t = 0.0; // kelvin
};

class Pressure
{
public:
    constexpr Pressure() = default;
    constexpr explicit Pressure(double pascals) : m_dPascals(pascals) {}
    Pressure(double value, PressureUnit unit);

    void Set(double value, PressureUnit unit);
    constexpr double pascals() const { return m_dPascals; }
    double inHg() const { return Units::PaToInHg(m_dPascals); }

    constexpr Pressure operator-(const Pressure& o) const
    {
        return Pressure(m_dPascals - o.m_dPascals);
    }

private:
    double m_dPascals = 0.0;
};

class Velocity
{
public:
    constexpr Velocity() = default;
    constexpr explicit Velocity(double metresPerSecond) : m_dMps(metresPerSecond) {}

    constexpr double mps() const { return m_dMps; }
    double fps() const { return Units::MpsToFps(m_dMps); }
    double mph() const { return Units::MpsToMph(m_dMps); }

    // m/s from feet per second and from miles per hour, in the library's order of operations.
    static Velocity FromFps(double fps) { return Velocity(Units::FpsToMps(fps)); }
    static Velocity FromMph(double mph) { return Velocity(Units::MphToMps(mph)); }

    Acceleration operator/(const Time& t) const;

    constexpr bool operator<(const Velocity& o) const { return m_dMps < o.m_dMps; }
    constexpr bool operator>(const Velocity& o) const { return m_dMps > o.m_dMps; }

private:
    double m_dMps = 0.0;
};

class Acceleration
{
public:
    constexpr Acceleration() = default;
    constexpr explicit Acceleration(double metresPerSecond2) : m_dMps2(metresPerSecond2) {}

    constexpr double mps2() const { return m_dMps2; }
    double fps2() const { return Units::Mps2ToFps2(m_dMps2); }
    static Acceleration FromFps2(double fps2) { return Acceleration(Units::Fps2ToMps2(fps2)); }

private:
    double m_dMps2 = 0.0;
};

// A 2-D point or vector; metres when it is an impact point.
struct Coord2
{
    double x = 0.0;
    double y = 0.0;

    constexpr Coord2() = default;
    constexpr Coord2(double px, double py) : x(px), y(py) {}

    double magnitude() const { return std::sqrt(x * x + y * y); }
    Length length() const { return Length(magnitude()); }
    Length distance(double px, double py) const
    {
        return Length(std::sqrt((x - px) * (x - px) + (y - py) * (y - py)));
    }
    Length distance(const Coord2& p) const { return distance(p.x, p.y); }

    Coord2& operator+=(const Coord2& d)
    {
        x += d.x;
        y += d.y;
        return *this;
    }
    constexpr Coord2 operator-(const Coord2& p) const { return Coord2(x - p.x, y - p.y); }
    constexpr Coord2 operator-() const { return Coord2(-x, -y); }
    constexpr Coord2 operator*(double k) const { return Coord2(k * x, k * y); }
};

// A 2-D vector as length r (metres) and angle a (radians).
struct Polar2
{
    double r = 0.0;
    double a = 0.0;

    constexpr Polar2() = default;
    constexpr Polar2(double length, double angle) : r(length), a(angle) {}

    double x() const { return r * std::cos(a); }
    double y() const { return r * std::sin(a); }
    Coord2 ToCoord2() const { return Coord2(r * std::cos(a), r * std::sin(a)); }
    operator Coord2() const { return ToCoord2(); }
};

namespace Physics
{
// Library constants, built once from the quantity types.
// 9.80665 m/s²: a Length of 9.80665 m divided twice by a Time of 1 s.
const Acceleration& StandardGravity();
// 29.53 inches of mercury (about 100000.04 Pa).
const Pressure& StandardBarometer();
} // namespace Physics
