/*
 * Turns a value with a unit code into the single SI number each quantity holds, and divides
 * quantities into new ones. Constructors taking a unit code delegate to Set, which picks the
 * conversion. Dividing a Length by a Time gives a Velocity, and dividing that by a Time gives an
 * Acceleration. Range checks go through TL_ASSERT and correct nothing: the value is stored or the
 * division done as requested.
 */
#include "tlmath/Physics.h"

#include "platform/Assert.h"

#include <cmath>

// An unknown unit code is a programming error: it is reported as "0" and the quantity keeps
// the value it had.

Length::Length(double value, LengthUnit unit)
{
    // The member initialiser has already set zero metres, so an unknown unit code yields a zero
    // length.
    Set(value, unit);
}

void Length::Set(double value, LengthUnit unit)
{
    switch (unit)
    {
    case LengthUnit::Millimetre:
        m_dMetres = Units::MillimetresToMetres(value);
        break;
    case LengthUnit::Centimetre:
        m_dMetres = Units::CentimetresToMetres(value);
        break;
    case LengthUnit::Metre:
        m_dMetres = value;
        break;
    case LengthUnit::Inch:
        m_dMetres = Units::InchesToMetres(value);
        break;
    case LengthUnit::Foot:
        m_dMetres = Units::FeetToMetres(value);
        break;
    case LengthUnit::Yard:
        m_dMetres = Units::YardsToMetres(value);
        break;
    case LengthUnit::StatuteMile:
        m_dMetres = Units::MilesToMetres(value);
        break;
    case LengthUnit::NauticalMile:
        m_dMetres = Units::NauticalMilesToMetres(value);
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
    // Only a divisor below 1 can enlarge the quotient. For a positive length the test keeps the
    // result under 1e300, within the range of double, and multiplies so that the check itself
    // cannot overflow. With 5 m over 0.5 m, 5e299 > 5 passes and 10 is returned; a zero divisor
    // gives 0 > 5 and is reported.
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
    // Zero and negative times are both reported, although a negative one would still give a finite
    // quotient.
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
        // Stored as given and not reduced to one turn: 7.0 radians stays 7.0.
        m_dRadians = value;
        break;
    case AngleUnit::Degree:
        SetDegrees(value);
        break;
    case AngleUnit::Mil:
        m_dRadians = Units::MilsToRadians(value);
        break;
    case AngleUnit::MOA:
        m_dRadians = Units::MoaToRadians(value);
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

// Negative and zero times are accepted here; a sign check happens only when a Time is used as a
// divisor.
void Time::Set(double value, TimeUnit unit)
{
    switch (unit)
    {
    case TimeUnit::Second:
        m_dSeconds = value;
        break;
    case TimeUnit::Minute:
        m_dSeconds = Units::MinutesToSeconds(value);
        break;
    case TimeUnit::Hour:
        m_dSeconds = Units::HoursToSeconds(value);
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

// No sign or range check is made on a mass, unlike a temperature.
void Mass::Set(double value, MassUnit unit)
{
    switch (unit)
    {
    case MassUnit::Kilogram:
        m_dKilograms = value;
        break;
    case MassUnit::Gram:
        m_dKilograms = Units::GramsToKg(value);
        break;
    case MassUnit::Grain:
        m_dKilograms = Units::GrainsToKg(value);
        break;
    case MassUnit::Ounce:
        m_dKilograms = Units::OuncesToKg(value);
        break;
    case MassUnit::Pound:
        m_dKilograms = Units::PoundsToKg(value);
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

// The member t is public and can be written directly, so copying checks it again. Being noexcept,
// this would end the program if the assertion threw. Having its own copy operations also makes the
// type not trivially copyable, so CTypedArray refuses it as an element.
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
    // Unlike the other quantities, an unknown unit code leaves 0 K here instead of the previous
    // value.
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
        // The limit is absolute zero on the Celsius scale, tested in the caller's unit before
        // converting.
        TL_ASSERT(c >= -OFFSET_C);
        t = Units::CelsiusToKelvin(c);
        break;
    }
    case TemperatureUnit::Rankine:
    {
        const double r = value;
        TL_ASSERT(r >= 0.0);
        t = Units::RankineToKelvin(r);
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
    // OFFSET_F is the Rankine reading at 0 °F, so its negative is absolute zero in Fahrenheit.
    TL_ASSERT(f >= -OFFSET_F);
    t = Units::FahrenheitToKelvin(f);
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
    // A pascal is one newton per square metre by definition, so both codes store the value
    // unconverted.
    case PressureUnit::NewtonPerSquareMetre:
        m_dPascals = value;
        break;
    case PressureUnit::PSI:
        m_dPascals = Units::PsiToPa(value);
        break;
    case PressureUnit::Atmosphere:
        m_dPascals = Units::AtmospheresToPa(value);
        break;
    case PressureUnit::MillimetreHg:
    // Torr and millimetres of mercury share one conversion, so the two codes give identical
    // pressures.
    case PressureUnit::Torr:
        m_dPascals = Units::MmHgToPa(value);
        break;
    case PressureUnit::InchWater:
        m_dPascals = Units::InchesWaterToPa(value);
        break;
    case PressureUnit::InchHg:
        m_dPascals = Units::InHgToPa(value);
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
    // Built on the first call, which makes it usable from other static initialisers, and the
    // reference stays valid afterwards. The divisions run left to right, Length to Velocity to
    // Acceleration; grouping the two Times together would not compile, as Time has no division.
    static const Acceleration g = Length(Units::STANDARD_GRAVITY, LengthUnit::Metre) /
                                  Time(1.0, TimeUnit::Second) / Time(1.0, TimeUnit::Second);
    return g;
}

const Pressure& StandardBarometer()
{
    // Given in inches of mercury, so the stored pascals follow the conversion that Set uses for
    // that unit.
    static const Pressure p(29.53, PressureUnit::InchHg);
    return p;
}
} // namespace Physics
