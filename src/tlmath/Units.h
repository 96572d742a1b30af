#pragma once
// Conversions between the SI units the engine computes in and the customary units of the
// display, the files and the models. Each conversion is written once, here, in pairs (to SI
// and back) so that a display of either system calls the same functions.
//
// The constants and the order of the operations are fixed and part of every result the
// program has ever shown or stored: yards become metres as × 3 × 12 × 0.0254 and come back as
// ÷ 0.0254 ÷ 12 ÷ 3, never through 0.9144, so that a value typed, stored and shown again
// agrees to the last bit. Where two orders are in use, each has its own function.

namespace Units
{
// --- constants ---------------------------------------------------------------------------
inline constexpr double METRES_PER_INCH = 0.0254;
inline constexpr double CENTIMETRES_PER_INCH = 2.54;
inline constexpr double CENTIMETRES_PER_METRE = 100.0;
inline constexpr double MILLIMETRES_PER_METRE = 1000.0;
inline constexpr double METRES_PER_KILOMETRE = 1000.0;
inline constexpr double INCHES_PER_FOOT = 12.0;
// The foot as one factor, for the formulas written with it; the conversions above go
// through the inch and may differ from it in the last bit.
inline constexpr double METRES_PER_FOOT = 0.3048;
inline constexpr double FEET_PER_YARD = 3.0;
inline constexpr double FEET_PER_MILE = 5280.0;
inline constexpr double METRES_PER_NAUTICAL_MILE = 1852.0;
inline constexpr double SECONDS_PER_MINUTE = 60.0;
inline constexpr double SECONDS_PER_HOUR = 3600.0;
inline constexpr double GRAMS_PER_KG = 1000.0;
inline constexpr double GRAINS_PER_POUND = 7000.0;
inline constexpr double POUNDS_PER_OUNCE = 0.0625;
// The program's pound: 1/2.204623 kg, not the legal 2.20462262.
inline constexpr double POUNDS_PER_KG = 2.204623;
inline constexpr double PA_PER_INHG = 3386.3881578947367; // 25.4 mm of mercury
inline constexpr double PA_PER_MMHG = 133.32236842105263; // 101325 / 760
inline constexpr double PA_PER_PSI = 6894.7;
inline constexpr double PA_PER_ATMOSPHERE = 101325.0;
inline constexpr double PA_PER_INCH_WATER = 249.1;
inline constexpr double PA_PER_HECTOPASCAL = 100.0;
inline constexpr double RAD_PER_DEGREE = 0.017453292519943295;
inline constexpr double DEGREES_PER_RAD = 57.29577951308232;
inline constexpr double MOA_PER_DEGREE = 60.0;
inline constexpr double MILS_PER_RADIAN = 1000.0;
inline constexpr double MPH_PER_FPS = 0.6818181818181818; // 3600 / 5280
// The program's foot-pound: 0.7376 per joule, not 0.737562.
inline constexpr double FOOT_POUNDS_PER_JOULE = 0.7376;
// Offsets of the Celsius and Fahrenheit scales from absolute zero.
inline constexpr double KELVIN_AT_0_C = 273.15;
inline constexpr double RANKINE_AT_0_F = 459.67;
// Standard gravity, m/s².
inline constexpr double STANDARD_GRAVITY = 9.80665;
// The wind error is entered and shown as a 90 % bound and stored as the standard deviation
// of a normal distribution: the bound is this many deviations.
inline constexpr double WIND_ERROR_90_SIGMAS = 1.645;

// --- length ------------------------------------------------------------------------------
constexpr double InchesToMetres(double in)
{
    return in * METRES_PER_INCH;
}
constexpr double MetresToInches(double m)
{
    return m / METRES_PER_INCH;
}
constexpr double FeetToMetres(double ft)
{
    return ft * INCHES_PER_FOOT * METRES_PER_INCH;
}
constexpr double MetresToFeet(double m)
{
    return m / METRES_PER_INCH / INCHES_PER_FOOT;
}
// Feet (or ft/s) to metres (or m/s) with the one factor 0.3048.
constexpr double FeetToMetresByFoot(double ft)
{
    return ft * METRES_PER_FOOT;
}
constexpr double MetresToFeetByFoot(double m)
{
    return m / METRES_PER_FOOT;
}
constexpr double YardsToMetres(double yd)
{
    return yd * FEET_PER_YARD * INCHES_PER_FOOT * METRES_PER_INCH;
}
constexpr double MetresToYards(double m)
{
    return m / METRES_PER_INCH / INCHES_PER_FOOT / FEET_PER_YARD;
}
constexpr double FeetToYards(double ft)
{
    return ft / FEET_PER_YARD;
}
// Straight to inches with the 36 inches of a yard, for ratios of inches to yards.
constexpr double YardsToInches(double yd)
{
    return yd * (FEET_PER_YARD * INCHES_PER_FOOT);
}
constexpr double MilesToMetres(double mi)
{
    return mi * FEET_PER_MILE * INCHES_PER_FOOT * METRES_PER_INCH;
}
constexpr double MetresToMiles(double m)
{
    return m / METRES_PER_INCH / INCHES_PER_FOOT / FEET_PER_MILE;
}
constexpr double NauticalMilesToMetres(double nmi)
{
    return nmi * METRES_PER_NAUTICAL_MILE;
}
constexpr double MillimetresToMetres(double mm)
{
    return mm / MILLIMETRES_PER_METRE;
}
constexpr double MetresToMillimetres(double m)
{
    return m * MILLIMETRES_PER_METRE;
}
constexpr double CentimetresToMetres(double cm)
{
    return cm / CENTIMETRES_PER_METRE;
}
constexpr double MetresToCentimetres(double m)
{
    return m * CENTIMETRES_PER_METRE;
}
// A calibre typed in inches shown in millimetres and back, through metres.
constexpr double InchesToMillimetres(double in)
{
    return in * METRES_PER_INCH * MILLIMETRES_PER_METRE;
}
constexpr double MillimetresToInches(double mm)
{
    return mm / MILLIMETRES_PER_METRE / METRES_PER_INCH;
}

// --- speed -------------------------------------------------------------------------------
constexpr double FpsToMps(double fps)
{
    return fps * INCHES_PER_FOOT * METRES_PER_INCH;
}
constexpr double MpsToFps(double mps)
{
    return mps / METRES_PER_INCH / INCHES_PER_FOOT;
}
constexpr double MphToMps(double mph)
{
    return mph * FEET_PER_MILE / SECONDS_PER_HOUR * INCHES_PER_FOOT * METRES_PER_INCH;
}
constexpr double MpsToMph(double mps)
{
    return mps / METRES_PER_INCH / INCHES_PER_FOOT * MPH_PER_FPS;
}
constexpr double KmhToMps(double kmh)
{
    return kmh * METRES_PER_KILOMETRE / SECONDS_PER_HOUR;
}
constexpr double MpsToKmh(double mps)
{
    return mps * SECONDS_PER_HOUR / METRES_PER_KILOMETRE;
}

// --- acceleration: ft/s² through centimetres ---------------------------------------------
constexpr double Fps2ToMps2(double fps2)
{
    return fps2 * INCHES_PER_FOOT * CENTIMETRES_PER_INCH / CENTIMETRES_PER_METRE;
}
constexpr double Mps2ToFps2(double mps2)
{
    return mps2 * CENTIMETRES_PER_METRE / CENTIMETRES_PER_INCH / INCHES_PER_FOOT;
}

// --- time --------------------------------------------------------------------------------
constexpr double MinutesToSeconds(double min)
{
    return min * SECONDS_PER_MINUTE;
}
constexpr double HoursToSeconds(double h)
{
    return h * SECONDS_PER_HOUR;
}

// --- mass --------------------------------------------------------------------------------
constexpr double GrainsToKg(double gr)
{
    return gr / GRAINS_PER_POUND / POUNDS_PER_KG;
}
constexpr double KgToGrains(double kg)
{
    return kg * POUNDS_PER_KG * GRAINS_PER_POUND;
}
constexpr double PoundsToKg(double lb)
{
    return lb / POUNDS_PER_KG;
}
constexpr double KgToPounds(double kg)
{
    return kg * POUNDS_PER_KG;
}
constexpr double OuncesToKg(double oz)
{
    return oz * POUNDS_PER_OUNCE / POUNDS_PER_KG;
}
constexpr double GramsToKg(double g)
{
    return g / GRAMS_PER_KG;
}
constexpr double KgToGrams(double kg)
{
    return kg * GRAMS_PER_KG;
}

// --- angle -------------------------------------------------------------------------------
constexpr double DegreesToRadians(double deg)
{
    return deg * RAD_PER_DEGREE;
}
constexpr double RadiansToDegrees(double rad)
{
    return rad * DEGREES_PER_RAD;
}
constexpr double MoaToRadians(double moa)
{
    return moa / MOA_PER_DEGREE * RAD_PER_DEGREE;
}
constexpr double RadiansToMoa(double rad)
{
    return rad * DEGREES_PER_RAD * MOA_PER_DEGREE;
}
constexpr double MilsToRadians(double mils)
{
    return mils / MILS_PER_RADIAN;
}
constexpr double RadiansToMils(double rad)
{
    return rad * MILS_PER_RADIAN;
}
// Scope adjustments given as a length at a distance, taken as the small angle length /
// distance, as scope makers count them: inches per 100 yards (1/3600 rad each) and centimetres
// per 100 metres (1/10000 rad each, a tenth of a mil).
constexpr double InchesPer100YardsToRadians(double in)
{
    return in * METRES_PER_INCH / (100 * 3 * 12 * METRES_PER_INCH);
}
constexpr double RadiansToInchesPer100Yards(double rad)
{
    return rad * (100 * 3 * 12 * METRES_PER_INCH) / METRES_PER_INCH;
}
constexpr double CmPer100MetresToRadians(double cm)
{
    return cm / 100 / 100;
}
constexpr double RadiansToCmPer100Metres(double rad)
{
    return rad * 100 * 100;
}

// --- temperature -------------------------------------------------------------------------
constexpr double FahrenheitToKelvin(double f)
{
    return (RANKINE_AT_0_F + f) * 5 / 9;
}
constexpr double KelvinToFahrenheit(double k)
{
    return k * 9 / 5 - RANKINE_AT_0_F;
}
constexpr double FahrenheitToRankine(double f)
{
    return f + RANKINE_AT_0_F;
}
constexpr double CelsiusToKelvin(double c)
{
    return KELVIN_AT_0_C + c;
}
constexpr double KelvinToCelsius(double k)
{
    return k - KELVIN_AT_0_C;
}
constexpr double RankineToKelvin(double r)
{
    return 5 * r / 9;
}

// --- pressure ----------------------------------------------------------------------------
constexpr double InHgToPa(double inHg)
{
    return inHg * PA_PER_INHG;
}
constexpr double PaToInHg(double pa)
{
    return pa / PA_PER_INHG;
}
constexpr double MmHgToPa(double mmHg)
{
    return mmHg * PA_PER_MMHG;
}
constexpr double PaToMmHg(double pa)
{
    return pa / PA_PER_MMHG;
}
constexpr double HectopascalsToPa(double hPa)
{
    return hPa * PA_PER_HECTOPASCAL;
}
constexpr double PaToHectopascals(double pa)
{
    return pa / PA_PER_HECTOPASCAL;
}
constexpr double PsiToPa(double psi)
{
    return psi * PA_PER_PSI;
}
constexpr double AtmospheresToPa(double atm)
{
    return atm * PA_PER_ATMOSPHERE;
}
constexpr double InchesWaterToPa(double inH2O)
{
    return inH2O * PA_PER_INCH_WATER;
}

// --- energy ------------------------------------------------------------------------------
constexpr double JoulesToFootPounds(double j)
{
    return j * FOOT_POUNDS_PER_JOULE;
}
constexpr double FootPoundsToJoules(double ftlb)
{
    return ftlb / FOOT_POUNDS_PER_JOULE;
}

// --- the wind error's 90 % bound and its standard deviation (any speed unit) ------------
constexpr double WindError90ToSigma(double bound)
{
    return bound / WIND_ERROR_90_SIGMAS;
}
constexpr double WindSigmaToError90(double sigma)
{
    return sigma * WIND_ERROR_90_SIGMAS;
}

// --- a muzzle velocity's change with the powder's temperature ---------------------------
// ft/s per degree F to m/s per kelvin: a degree F is 5/9 of a kelvin.
constexpr double FpsPerFahrenheitToMpsPerKelvin(double s)
{
    return FpsToMps(s) * 9 / 5;
}
constexpr double MpsPerKelvinToFpsPerFahrenheit(double s)
{
    return MpsToFps(s) * 5 / 9;
}
} // namespace Units
