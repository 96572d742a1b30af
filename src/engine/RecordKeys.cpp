/*
 * Ties each key to a record's getter, setter, conversions and limits, and turns typed text into a
 * value by these rows. Getters and setters work in the held unit while the limits are in the list
 * files' unit, so a typed number is first brought to the list unit, tested there, and only then
 * converted by fromFile. Parse changes no record: it hands back the held value, which the caller
 * passes to the row's set. The tables are constant and handed out as spans, and the order of their
 * trailing rows is part of the list files' format.
 */
#include "engine/RecordKeys.h"

#include "platform/NumberText.h"
#include "tlmath/Units.h"

#include <cctype>
#include <limits>

namespace keys
{
namespace
{
using namespace Units;

// For rows whose held value and list value are the same number. Parse calls the conversions
// without testing for null, so such a row still needs a function here.
double Same(double v)
{
    return v;
}

// A row keeps only a span of its choices, so these arrays must outlive the tables. The words have
// to be lower case and without spaces, because Parse compares them with text that Lower has
// already changed.
constexpr Choice kReferenceAirs[] = {{"icao", 0}, {"metro", 1}};
constexpr Choice kSightTypes[] = {{"iron", SIGHT_IRON_PLAIN},     {"peep", SIGHT_IRON_PEEP},
                                  {"pistol", SIGHT_IRON_PISTOL},  {"scope", SIGHT_SCOPE_PLAIN},
                                  {"mildot", SIGHT_SCOPE_MILDOT}, {"duplex", SIGHT_SCOPE_DUPLEX},
                                  {"elcan", SIGHT_SCOPE_ELCAN},   {"dot", SIGHT_SCOPE_DOT}};
constexpr Choice kOnOff[] = {{"off", 0}, {"on", 1}};
// The units of a scope's clicks and of its reticle (SightUnit); a reticle has no per-100 unit.
constexpr Choice kClickUnits[] = {{"none", 0}, {"moa", 1}, {"mil", 2}, {"per100", 3}};
// The shorter list goes with the row's upper limit of 2, so that a typed 3 is refused for a
// reticle although the click unit takes it.
constexpr Choice kReticleUnits[] = {{"none", 0}, {"moa", 1}, {"mil", 2}};

// Drops the fraction, then turns a code that is no SightUnit into None. The value must be finite
// and fit a 32-bit integer for the cast to be defined; Parse ensures this through the limits of
// the rows that use it.
SightUnit SightUnitOf(double v)
{
    const auto code = static_cast<std::int32_t>(v);
    return IsSightUnit(code) ? static_cast<SightUnit>(code) : SightUnit::None;
}
constexpr Choice kTwistDirections[] = {{"right", 0}, {"left", 1}};

// The enumerator's own number is what the files and kReferenceAirs hold, so renumbering the
// enumeration would change the meaning of stored values.
double ReferenceNumber(air::ReferenceAir r)
{
    return static_cast<double>(static_cast<std::uint32_t>(r));
}
air::ReferenceAir ReferenceOf(double number)
{
    // Icao is the result wherever the conversion leaves r untouched; its return value is not
    // looked at.
    air::ReferenceAir r = air::ReferenceAir::Icao;
    air::ReferenceAirFromNumber(number, r);
    return r;
}

using DQ = DisplayQuantity;

// clang-format off
const Field<Firearm> kFirearm[] = {
    {"sight-height", [](const Firearm& r) { return r.GetSightHeight(); },
     [](Firearm& r, double v) { r.SetSightHeight(v); }, MetresToInches, InchesToMetres, 6, false,
     0, 50, "in", DQ::Height, {}},
    {"sight-angle", [](const Firearm& r) { return r.GetSightAngle(); },
     [](Firearm& r, double v) { r.SetSightAngle(v); }, RadiansToMoa, MoaToRadians, 6, false,
     0, 420, "MOA", std::nullopt, {}},
    {"sight-offset", [](const Firearm& r) { return r.GetSightAngleOffset(); },
     [](Firearm& r, double v) { r.SetSightAngleOffset(v); }, RadiansToMoa, MoaToRadians, 6,
     false, -100, 420, "MOA", std::nullopt, {}},
    {"sight-type", [](const Firearm& r) { return static_cast<double>(r.GetSightType()); },
     [](Firearm& r, double v) { r.SetSightType(static_cast<int>(v)); }, Same, Same, 0, true,
     0, SIGHT_SCOPE_DOT, "", std::nullopt, kSightTypes},
    {"power", [](const Firearm& r) { return r.GetPower(); },
     [](Firearm& r, double v) { r.SetPower(v); }, Same, Same, 6, false, 1, 50, "", std::nullopt,
     {}},
    {"zero-range", [](const Firearm& r) { return r.GetZeroRange(); },
     [](Firearm& r, double v) { r.SetZeroRange(v); }, MetresToYards, YardsToMetres, 6, false,
     0, 5000, "yd", DQ::Range, {}, true, 1, 0.0},
    {"elevation-click", [](const Firearm& r) { return r.GetElevationClick(); },
     [](Firearm& r, double v) { r.SetElevationClick(v); }, RadiansToMoa, MoaToRadians, 6, false,
     0, 60, "MOA", std::nullopt, {}, true, 300, 0.0},
    {"windage-click", [](const Firearm& r) { return r.GetWindageClick(); },
     [](Firearm& r, double v) { r.SetWindageClick(v); }, RadiansToMoa, MoaToRadians, 6, false,
     0, 60, "MOA", std::nullopt, {}, true, 301, 0.0},
    {"click-unit", [](const Firearm& r) { return static_cast<double>(r.GetClickUnit()); },
     [](Firearm& r, double v) { r.SetClickUnit(SightUnitOf(v)); }, Same, Same, 0, true, 0, 3, "",
     std::nullopt, kClickUnits, true, 302, 0.0},
    {"reticle-unit", [](const Firearm& r) { return static_cast<double>(r.GetReticleUnit()); },
     [](Firearm& r, double v) { r.SetReticleUnit(SightUnitOf(v)); }, Same, Same, 0, true, 0, 2,
     "", std::nullopt, kReticleUnits, true, 303, 0.0},
    // Spin and the earth's rotation: tags 100-199.
    {"twist", [](const Firearm& r) { return r.GetTwist(); },
     [](Firearm& r, double v) { r.SetTwist(v); }, MetresToInches, InchesToMetres, 4, false, 0,
     100, "in", DQ::Size, {}, true, 100, 0.0},
    {"twist-direction",
     [](const Firearm& r) { return static_cast<double>(static_cast<std::int32_t>(r.GetTwistDirection())); },
     [](Firearm& r, double v) { r.SetTwistDirection(v == 1 ? TwistDirection::Left : TwistDirection::Right); },
     Same, Same, 0, true, 0, 1, "", std::nullopt, kTwistDirections, true, 101, 0.0},
};

// Rows that stop after the choices belong to the record's first fields; the others add the
// trailing flag, the tag and the default. Limits are in the list unit but defaults are held
// values, which is why the last row converts its 59 F to 288.15 K. For example, a velocity typed
// as 3000 is tested against 500 to 10000 ft/s and held as 914.4 m/s. Unlike bc, bc7 may be 0,
// which is also its default.
const Field<Cartridge> kCartridge[] = {
    {"mass", [](const Cartridge& r) { return r.GetMass(); },
     [](Cartridge& r, double v) { r.SetMass(v); }, KgToGrains, GrainsToKg, 1, false, 0, 10000,
     "gr", DQ::Mass, {}},
    {"bc", [](const Cartridge& r) { return r.GetBC(); },
     [](Cartridge& r, double v) { r.SetBC(v); }, Same, Same, 4, false, 0.01, 10, "lb/in^2",
     std::nullopt, {}},
    {"velocity", [](const Cartridge& r) { return r.GetMuzzleVelocity(); },
     [](Cartridge& r, double v) { r.SetMuzzleVelocity(v); }, MpsToFps, FpsToMps, 1, false, 500,
     10000, "ft/s", DQ::Velocity, {}},
    {"calibre", [](const Cartridge& r) { return r.GetCalibre(); },
     [](Cartridge& r, double v) { r.SetCalibre(v); }, MetresToMillimetres, MillimetresToMetres, 4,
     false, 0, 508, "mm", DQ::Size, {}},
    {"velocity-sd", [](const Cartridge& r) { return r.GetMuzzleVelocitySDev(); },
     [](Cartridge& r, double v) { r.SetMuzzleVelocitySDev(v); }, MpsToFps, FpsToMps, 2, false, 0,
     200, "ft/s", DQ::Velocity, {}},
    {"accuracy", [](const Cartridge& r) { return r.GetAccuracyValue(); },
     [](Cartridge& r, double v) { r.SetAccuracyValue(v); }, RadiansToMoa, MoaToRadians, 2, false,
     0, 20, "MOA", std::nullopt, {}},
    {"bc-reference", [](const Cartridge& r) { return ReferenceNumber(r.GetBCReference()); },
     [](Cartridge& r, double v) { r.SetBCReference(ReferenceOf(v)); }, Same, Same, 0, true, 0, 1,
     "", std::nullopt, kReferenceAirs, true, 2, 0.0},
    {"bc7", [](const Cartridge& r) { return r.GetBC7(); },
     [](Cartridge& r, double v) { r.SetBC7(v); }, Same, Same, 4, false, 0, 10, "lb/in^2",
     std::nullopt, {}, true, 3, 0.0},
    {"bc7-reference", [](const Cartridge& r) { return ReferenceNumber(r.GetBC7Reference()); },
     [](Cartridge& r, double v) { r.SetBC7Reference(ReferenceOf(v)); }, Same, Same, 0, true, 0, 1,
     "", std::nullopt, kReferenceAirs, true, 4, 0.0},
    {"bullet-length", [](const Cartridge& r) { return r.GetBulletLength(); },
     [](Cartridge& r, double v) { r.SetBulletLength(v); }, MetresToInches, InchesToMetres, 4,
     false, 0, 10, "in", DQ::Size, {}, true, 110, 0.0},
    // The powder's temperature: tags 200-299, with the drag curves and schedules.
    {"powder-sensitivity", [](const Cartridge& r) { return r.GetPowderSensitivity(); },
     [](Cartridge& r, double v) { r.SetPowderSensitivity(v); }, MpsPerKelvinToFpsPerFahrenheit,
     FpsPerFahrenheitToMpsPerKelvin, 2, false, -20, 20, "ft/s/F", DQ::PowderSensitivity, {}, true, 200,
     0.0},
    {"powder-temperature-at", [](const Cartridge& r) { return r.GetPowderTemperatureAt(); },
     [](Cartridge& r, double v) { r.SetPowderTemperatureAt(v); }, KelvinToFahrenheit,
     FahrenheitToKelvin, 1, false, -100, 150, "F", DQ::Temperature, {}, true, 201,
     FahrenheitToKelvin(59)},
};

// The two wind rows share one setter, so each passes along the other's present value to leave it
// unchanged. The target direction's default is 90 degrees in radians, about 1.5708. The powder
// temperature's default is NaN, which equals nothing, itself included, so it must be tested with
// IsDefault and not with a plain comparison. That row has to stay last: a new trailing row goes
// before it.
const Field<Conditions> kConditions[] = {
    {"gravity", [](const Conditions& r) { return r.GetGravity(); },
     [](Conditions& r, double v) { r.SetGravity(v); }, Mps2ToFps2, Fps2ToMps2, 6, false, 0.1, 320,
     "ft/s^2", DQ::Gravity, {}},
    {"incline", [](const Conditions& r) { return r.GetIncline(); },
     [](Conditions& r, double v) { r.SetIncline(v); }, RadiansToDegrees, DegreesToRadians, 6,
     false, -85, 85, "degrees", std::nullopt, {}},
    {"altitude", [](const Conditions& r) { return r.GetAltitude(); },
     [](Conditions& r, double v) { r.SetAltitude(v); }, MetresToFeet, FeetToMetres, 6, false,
     -10000, 200000, "ft", DQ::Altitude, {}},
    {"temperature", [](const Conditions& r) { return r.GetTemperature().kelvin(); },
     [](Conditions& r, double v)
     {
         // The value arrives in kelvin, so it goes straight into t without a conversion: 59 F
         // typed by the user gets here as 288.15.
         Temperature t;
         t.t = v;
         r.SetTemperature(t);
     },
     KelvinToFahrenheit, FahrenheitToKelvin, 6, false, -100, 150, "F", DQ::Temperature, {}},
    {"wind-speed", [](const Conditions& r) { return r.GetWindSpeed(); },
     [](Conditions& r, double v) { r.SetWind(v, r.GetWindDirection()); }, MpsToMph, MphToMps, 6,
     false, 0, 200, "mph", DQ::Wind, {}},
    {"wind-direction", [](const Conditions& r) { return r.GetWindDirection(); },
     [](Conditions& r, double v) { r.SetWind(r.GetWindSpeed(), v); }, RadiansToDegrees,
     DegreesToRadians, 6, false, -360, 360, "degrees", std::nullopt, {}},
    {"barometer", [](const Conditions& r) { return r.GetBarometer(); },
     [](Conditions& r, double v) { r.SetBarometer(v); }, PaToInHg, InHgToPa, 6, false, 0, 100,
     "inHg", DQ::Barometer, {}},
    {"wind-error", [](const Conditions& r) { return r.GetWindSpeedError90(); },
     [](Conditions& r, double v) { r.SetWindSpeedError90(v); }, MpsToMph, MphToMps, 6, false, 0,
     20, "mph", DQ::Wind, {}},
    {"shots-per-group", [](const Conditions& r) { return static_cast<double>(r.GetShotsPerGroup()); },
     [](Conditions& r, double v) { r.SetShotsPerGroup(static_cast<int>(v)); }, Same, Same, 0,
     true, 2, 100, "", std::nullopt, {}},
    {"desired-group", [](const Conditions& r) { return r.GetDesiredGroupSize(); },
     [](Conditions& r, double v) { r.SetDesiredGroupSize(v); }, RadiansToMoa, MoaToRadians, 6,
     false, 0, 100, "MOA", std::nullopt, {}},
    {"desired-group-on",
     [](const Conditions& r) { return r.IsDesiredGroupEnabled() ? 1.0 : 0.0; },
     [](Conditions& r, double v) { r.SetDesiredGroupEnabled(v != 0); }, Same, Same, 0, true, 0, 1,
     "", std::nullopt, kOnOff},
    {"simulations", [](const Conditions& r) { return static_cast<double>(r.GetGroupSimulations()); },
     [](Conditions& r, double v) { r.SetGroupSimulations(static_cast<int>(v)); }, Same, Same, 0,
     true, 200, 10000, "", std::nullopt, {}},
    {"humidity", [](const Conditions& r) { return r.GetHumidity(); },
     [](Conditions& r, double v) { r.SetHumidity(v); }, Same, Same, 1, false, 0, 100, "%",
     std::nullopt, {}, true, 5, 0.0},
    {"target-speed", [](const Conditions& r) { return r.GetTargetSpeed(); },
     [](Conditions& r, double v) { r.SetTargetSpeed(v); }, MpsToMph, MphToMps, 6, false, 0, 200,
     "mph", DQ::Speed, {}, true, 310, 0.0},
    {"target-direction", [](const Conditions& r) { return r.GetTargetDirection(); },
     [](Conditions& r, double v) { r.SetTargetDirection(v); }, RadiansToDegrees,
     DegreesToRadians, 6, false, -360, 360, "degrees", std::nullopt, {}, true, 311,
     DegreesToRadians(90)},
    // Setting the latitude gives it; "coriolis", after it, says whether it is given, so that a
    // latitude of 0 (the equator) is told from none.
    {"latitude", [](const Conditions& r) { return r.GetLatitude(); },
     [](Conditions& r, double v) { r.SetLatitude(v); }, RadiansToDegrees, DegreesToRadians, 6,
     false, -90, 90, "degrees", std::nullopt, {}, true, 120, 0.0},
    {"azimuth", [](const Conditions& r) { return r.GetAzimuth(); },
     [](Conditions& r, double v) { r.SetAzimuth(v); }, RadiansToDegrees, DegreesToRadians, 6,
     false, 0, 360, "degrees", std::nullopt, {}, true, 121, 0.0},
    {"coriolis", [](const Conditions& r) { return r.HasLatitude() ? 1.0 : 0.0; },
     [](Conditions& r, double v) { r.SetLatitudeGiven(v != 0); }, Same, Same, 0, true, 0, 1, "",
     std::nullopt, kOnOff, true, 122, 0.0},
    // Not given: the powder is at the air's temperature.
    {"powder-temperature", [](const Conditions& r) { return r.GetPowderTemperature(); },
     [](Conditions& r, double v) { r.SetPowderTemperature(v); }, KelvinToFahrenheit,
     FahrenheitToKelvin, 1, false, -100, 150, "F", DQ::Temperature, {}, true, 202,
     std::numeric_limits<double>::quiet_NaN(), "air"},
};
// clang-format on

std::string Lower(std::string_view text)
{
    // Spaces are dropped everywhere, not just at the ends, so " C" and "c" compare equal; tabs
    // stay. The cast to unsigned char is needed because std::tolower is undefined for the negative
    // values a plain char may hold.
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives, for instance, "between 0 and 50 in". A value without a unit passes an empty string, never
// null, since the first character is read.
std::string Limits(double lo, double hi, const char* unit)
{
    std::string s = "between " + FormatRoundTrip(lo) + " and " + FormatRoundTrip(hi);
    if (*unit)
        s += std::string(" ") + unit;
    return s;
}
} // namespace

// The spans point into tables that last as long as the program, so callers may keep them and
// pointers to their rows.
std::span<const Field<Firearm>> FirearmFields()
{
    return kFirearm;
}
std::span<const Field<Cartridge>> CartridgeFields()
{
    return kCartridge;
}
std::span<const Field<Conditions>> ConditionsFields()
{
    return kConditions;
}

template <class Record>
bool Parse(const Field<Record>& field, std::string_view text, double& held, std::string& error)
{
    // Words are tried first, then a number with an optional unit. On success only held is written,
    // on failure only error, so the caller's earlier value survives a bad entry.
    const std::string word = Lower(text);
    // This has to return before the limits are tested: the default of such a field is NaN, which
    // would fail them.
    if (field.szNotGiven && word == field.szNotGiven)
    {
        held = field.dDefault;
        return true;
    }
    // The number behind a choice is accepted as well, further down: "metro" and "1" give the same
    // reference air.
    for (const Choice& c : field.choices)
        if (word == c.szWord)
        {
            held = field.fromFile(c.dValue);
            return true;
        }
    // The number and what follows it.
    std::size_t end = 0;
    // Takes the longest run that could be a number. An exponent letter counts only after another
    // character, so a word such as "east" yields an empty run, and so does text that begins with a
    // space.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '.' || text[end] == '-' || text[end] == '+' ||
                                 ((text[end] == 'e' || text[end] == 'E') && end > 0)))
        ++end;
    // An exponent letter that starts a unit ("5e" is no number, "15E" none either) is the unit.
    double number = 0;
    // Gives back one character at a time until the rest parses. "15-20" shrinks to "15", which
    // leaves "-20" to be refused as a unit.
    while (end > 0 && !ParseNumber(text.substr(0, end), number))
        --end;
    // Both sides of the unit comparisons go through Lower, so case and spaces do not matter: "10
    // MOA" and "10moa" are the same.
    const std::string suffix = Lower(text.substr(end));
    // Built ahead of the tests because two of the failures below share it. It reads like "one of
    // icao metro", or "a number between -100 and 150 F or air".
    std::string expected;
    if (!field.choices.empty())
    {
        expected = "one of";
        for (const Choice& c : field.choices)
            expected += std::string(" ") + c.szWord;
    }
    else
        expected = "a number " + Limits(field.dMin, field.dMax, field.szUnit);
    if (field.szNotGiven)
        expected += std::string(" or ") + field.szNotGiven;
    if (end == 0)
    {
        error = "The value of " + std::string(field.szKey) + " must be " + expected + ".";
        return false;
    }
    // Without a suffix the number is already in the list files' unit.
    double fileValue = number;
    if (!suffix.empty())
    {
        bool known = false;
        if (field.quantity)
            for (UnitSystem system : {UnitSystem::Customary, UnitSystem::Metric})
            {
                // The display unit leads to SI and toFile from there to the list unit, where the
                // limits apply. A temperature of "15C" becomes 288.15 K, then 59 F, and is tested
                // against -100 to 150. Customary is tried first, so it wins if both systems use
                // the same symbol.
                const DisplayUnit& unit = DisplayUnitOf(*field.quantity, system);
                if (suffix == Lower(unit.szSymbol))
                {
                    fileValue = field.toFile(unit.pfnToSI(number));
                    known = true;
                    break;
                }
            }
        // Covers rows without a display quantity, such as angles in MOA or degrees, and needs no
        // conversion as this is the list unit itself. A row with an empty unit matches no suffix
        // here.
        if (!known && suffix == Lower(field.szUnit))
            known = true;
        if (!known)
        {
            // Quotes the unit as it was typed, not its lowered form.
            error = "The unit \"" + std::string(text.substr(end)) + "\" of " + field.szKey +
                    " is not one it takes.";
            return false;
        }
    }
    // Both limits are inclusive, and the negation also refuses NaN. The order matters: the cast to
    // long long is reached only by a value within the limits, which keeps it defined. For
    // shots-per-group, 2.5 is cast to 2, differs, and is refused; for a value with choices, the
    // number must be one of them.
    if (!(fileValue >= field.dMin && fileValue <= field.dMax) || !IsChoice(field, fileValue) ||
        (field.bWhole && fileValue != static_cast<double>(static_cast<long long>(fileValue))))
    {
        error = "The value of " + std::string(field.szKey) + " must be " + expected + ".";
        return false;
    }
    // Converted from the tested value rather than from the typed number, which may have been in
    // another unit.
    held = field.fromFile(fileValue);
    return true;
}

// Parse is only declared in the header, so these lines supply the code that other sources link to.
// A further record type needs its own line here.
template bool Parse(const Field<Firearm>&, std::string_view, double&, std::string&);
template bool Parse(const Field<Cartridge>&, std::string_view, double&, std::string&);
template bool Parse(const Field<Conditions>&, std::string_view, double&, std::string&);
} // namespace keys
