#include "tlmath/Physics.h"

#include "platform/Assert.h"

#include <cmath>

// An unknown unit code is a programming error: it is reported as "0" and the quantity keeps
// the value it had.

Length::Length(double value, LengthUnit unit)
{
    Set(value, unit);
}

void Length::Set(double value, LengthUnit unit)
{
    switch (unit)
    {
    case LengthUnit::Millimetre:
        m_dMetres = value / 1000;
        break;
    case LengthUnit::Centimetre:
        m_dMetres = value / 100;
        break;
    case LengthUnit::Metre:
        m_dMetres = value;
        break;
    case LengthUnit::Inch:
        m_dMetres = value * 0.0254;
        break;
    case LengthUnit::Foot:
        m_dMetres = value * 12 * 0.0254;
        break;
    case LengthUnit::Yard:
        m_dMetres = value * 3 * 12 * 0.0254;
        break;
    case LengthUnit::StatuteMile:
        m_dMetres = value * 5280 * 12 * 0.0254;
        break;
    case LengthUnit::NauticalMile:
        m_dMetres = value * 1852;
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

double Length::operator/(const Length& l2) const
{
    const double l = m_dMetres;
    const double abs_l2 = std::fabs(l2.m_dMetres);
    if (abs_l2 < 1.0)
        TL_ASSERT(abs_l2 * 1e300 > l);
    return l / l2.m_dMetres;
}

Length Length::operator/(double d) const
{
    const double l = m_dMetres;
    const double abs_m = std::fabs(d);
    if (abs_m < 1.0)
        TL_ASSERT(abs_m * 1e300 > l);
    return Length(l / d);
}

Velocity Length::operator/(const Time& t) const
{
    TL_ASSERT(t.seconds() > 0.0);
    return Velocity(m_dMetres / t.seconds());
}

Acceleration Velocity::operator/(const Time& t) const
{
    TL_ASSERT(t.seconds() > 0);
    return Acceleration(m_dMps / t.seconds());
}

Angle::Angle(double value, AngleUnit unit)
{
    Set(value, unit);
}

void Angle::Set(double value, AngleUnit unit)
{
    switch (unit)
    {
    case AngleUnit::Radian:
        m_dRadians = value;
        break;
    case AngleUnit::Degree:
        SetDegrees(value);
        break;
    case AngleUnit::Mil:
        m_dRadians = value / 1000;
        break;
    case AngleUnit::MOA:
        SetDegrees(value / 60);
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

Time::Time(double value, TimeUnit unit)
{
    Set(value, unit);
}

void Time::Set(double value, TimeUnit unit)
{
    switch (unit)
    {
    case TimeUnit::Second:
        m_dSeconds = value;
        break;
    case TimeUnit::Minute:
        m_dSeconds = value * 60;
        break;
    case TimeUnit::Hour:
        m_dSeconds = value * 3600;
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

Mass::Mass(double value, MassUnit unit)
{
    Set(value, unit);
}

void Mass::Set(double value, MassUnit unit)
{
    switch (unit)
    {
    case MassUnit::Kilogram:
        m_dKilograms = value;
        break;
    case MassUnit::Gram:
        m_dKilograms = value / 1000;
        break;
    case MassUnit::Grain:
        m_dKilograms = value / 7000 / 2.204623;
        break;
    case MassUnit::Ounce:
        m_dKilograms = value * 0.0625 / 2.204623;
        break;
    case MassUnit::Pound:
        m_dKilograms = value / 2.204623;
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

Temperature::Temperature(double value, TemperatureUnit unit)
{
    Set(value, unit);
}

Temperature::Temperature(const Temperature& tsrc) noexcept : t(tsrc.t)
{
    TL_ASSERT(tsrc.t >= 0.0);
}

Temperature& Temperature::operator=(const Temperature& tsrc) noexcept
{
    TL_ASSERT(tsrc.t >= 0);
    t = tsrc.t;
    return *this;
}

void Temperature::Set(double value, TemperatureUnit unit)
{
    t = 0.0;
    switch (unit)
    {
    case TemperatureUnit::Kelvin:
    {
        const double k = value;
        TL_ASSERT(k >= 0.0);
        t = k;
        break;
    }
    case TemperatureUnit::Celsius:
    {
        const double c = value;
        TL_ASSERT(c >= -OFFSET_C);
        t = 273.15 + c;
        break;
    }
    case TemperatureUnit::Rankine:
    {
        const double r = value;
        TL_ASSERT(r >= 0.0);
        t = 5 * r / 9;
        break;
    }
    case TemperatureUnit::Fahrenheit:
        SetFahrenheit(value);
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

void Temperature::SetFahrenheit(double f)
{
    TL_ASSERT(f >= -OFFSET_F);
    t = (459.67 + f) * 5 / 9;
}

Pressure::Pressure(double value, PressureUnit unit)
{
    Set(value, unit);
}

void Pressure::Set(double value, PressureUnit unit)
{
    switch (unit)
    {
    case PressureUnit::Pascal:
    case PressureUnit::NewtonPerSquareMetre:
        m_dPascals = value;
        break;
    case PressureUnit::PSI:
        m_dPascals = value * 6894.7;
        break;
    case PressureUnit::Atmosphere:
        m_dPascals = value * 101325;
        break;
    case PressureUnit::MillimetreHg:
    case PressureUnit::Torr:
        m_dPascals = value * 133.32236842105263;
        break;
    case PressureUnit::InchWater:
        m_dPascals = value * 249.1;
        break;
    case PressureUnit::InchHg:
        m_dPascals = value * 3386.3881578947367;
        break;
    default:
        TL_ASSERT(0);
        break;
    }
}

namespace Physics
{
const Acceleration& StandardGravity()
{
    static const Acceleration g = Length(9.80665, LengthUnit::Metre) / Time(1.0, TimeUnit::Second) /
                                  Time(1.0, TimeUnit::Second);
    return g;
}

const Pressure& StandardBarometer()
{
    static const Pressure p(29.53, PressureUnit::InchHg);
    return p;
}
} // namespace Physics
