#pragma once
// The units a quantity is shown and typed in, in each system of units the program can
// display: US customary (yards, inches, ft/s, grains ...) and metric (metres, centimetres,
// m/s, grams ...). Values are always stored and computed in SI; a display unit converts a
// stored value for showing and a typed value for storing, with the functions of Units.h.
// Angles are not listed: they are shown in MOA and mils in both systems.

enum class UnitSystem : int
{
    Customary = 0,
    Metric = 1
};

// The kinds of shown quantity that differ between the systems.
enum class DisplayQuantity : int
{
    Range,             // ranges, distances, zero ranges: yd | m
    Height,            // drop, height, windage, group, sight height: in | cm
    Size,              // calibre and target sizes: in | mm
    Velocity,          // velocities and their spread: ft/s | m/s
    Energy,            // ft-lbs | J
    Mass,              // grains | g
    Temperature,       // °F | °C
    Barometer,         // inHg | hPa
    Altitude,          // ft | m
    Wind,              // mph | m/s
    Gravity,           // ft/s² | m/s²
    Speed,             // a moving target's speed: mph | km/h
    PowderSensitivity, // a velocity's change per degree of the powder: ft/s per °F | m/s per °C
    Count
};

// Short distances given in feet, such as a chronograph's distance from the muzzle: ft | m, as
// altitudes are.
inline constexpr DisplayQuantity kShortDistance = DisplayQuantity::Altitude;

struct DisplayUnit
{
    const char* szSymbol;            // short ASCII name of the unit, e.g. "yds", "m/s"
    double (*pfnFromSI)(double si);  // stored value to the shown one
    double (*pfnToSI)(double shown); // typed value to the stored one
    // The decimals an edit field shows of a value it does not show as typed (one typed in the
    // other system, or computed): the resolution the quantity needs in this unit.
    int iFieldDecimals;
};

// The unit of a quantity in a system. Both arguments must be valid enumerators.
const DisplayUnit& DisplayUnitOf(DisplayQuantity quantity, UnitSystem system);

// A value shown in one system as the other shows it, through SI: from's unit to SI, then SI
// to to's unit. The same system gives the value back untouched.
double ConvertShown(DisplayQuantity quantity, double value, UnitSystem from, UnitSystem to);

// A stored (customary) value as a system shows it, and a shown value back to the stored unit.
inline double CustomaryToShown(DisplayQuantity quantity, double value, UnitSystem shown)
{
    return ConvertShown(quantity, value, UnitSystem::Customary, shown);
}
inline double ShownToCustomary(DisplayQuantity quantity, double value, UnitSystem shown)
{
    return ConvertShown(quantity, value, shown, UnitSystem::Customary);
}

// The program's name of a system, "US customary" or "Metric".
const char* UnitSystemName(UnitSystem system);
// The command line's word for a system, "customary" or "metric".
const char* UnitSystemWord(UnitSystem system);
// The system of a command-line word; false, leaving *pSystem, for any other text.
bool ParseUnitSystemWord(const char* szWord, UnitSystem* pSystem);
