#include "tlmath/UnitSystem.h"

#include "platform/Assert.h"
#include "tlmath/Units.h"

#include <cstring>

namespace
{
using namespace Units;

// Stands in for units that are SI already, so callers can call both pointers of a row without a
// null test.
double Same(double x)
{
    return x;
}

constexpr int kQuantities = static_cast<int>(DisplayQuantity::Count);

// Rows in the order of DisplayQuantity; the customary units are those the program has
// always shown, converted the way it always has. The last number is the unit's field decimals,
// chosen to resolve about as finely in both systems (a hundredth of a yard or a metre, a
// thousandth of an inch or a hundredth of a centimetre, a tenth of a degree).
const DisplayUnit kCustomary[kQuantities] = {
    {"yds", MetresToYards, YardsToMetres, 2},
    {"in", MetresToInches, InchesToMetres, 3},
    {"in", MetresToInches, InchesToMetres, 3},
    {"ft/s", MpsToFps, FpsToMps, 1},
    {"ft-lbs", JoulesToFootPounds, FootPoundsToJoules, 1},
    {"grains", KgToGrains, GrainsToKg, 1},
    {"F", KelvinToFahrenheit, FahrenheitToKelvin, 1},
    {"in Hg", PaToInHg, InHgToPa, 2},
    {"ft", MetresToFeet, FeetToMetres, 1},
    {"mph", MpsToMph, MphToMps, 1},
    {"ft/s^2", Mps2ToFps2, Fps2ToMps2, 3},
    {"mph", MpsToMph, MphToMps, 1},
    {"ft/s/F", MpsPerKelvinToFpsPerFahrenheit, FpsPerFahrenheitToMpsPerKelvin, 2},
};

const DisplayUnit kMetric[kQuantities] = {
    {"m", Same, Same, 2},
    {"cm", MetresToCentimetres, CentimetresToMetres, 2},
    {"mm", MetresToMillimetres, MillimetresToMetres, 2},
    {"m/s", Same, Same, 2},
    {"J", Same, Same, 1},
    {"g", KgToGrams, GramsToKg, 2},
    {"C", KelvinToCelsius, CelsiusToKelvin, 1},
    {"hPa", PaToHectopascals, HectopascalsToPa, 2},
    {"m", Same, Same, 2},
    {"m/s", Same, Same, 2},
    {"m/s^2", Same, Same, 4},
    {"km/h", MpsToKmh, KmhToMps, 1},
    {"m/s/C", Same, Same, 3},
};
} // namespace

const DisplayUnit& DisplayUnitOf(DisplayQuantity quantity, UnitSystem system)
{
    int i = static_cast<int>(quantity);
    // Count equals kQuantities and is refused too; past the assertion, row 0 answers.
    if (i < 0 || i >= kQuantities)
    {
        TL_ASSERT(0);
        i = 0;
    }
    return system == UnitSystem::Metric ? kMetric[i] : kCustomary[i];
}

double ConvertShown(DisplayQuantity quantity, double value, UnitSystem from, UnitSystem to)
{
    // Going through SI and back could change the last bit.
    if (from == to)
        return value;
    // For 59 F shown as metric, (459.67 + 59) * 5 / 9 gives 288.15 K, and less 273.15 that is 15
    // C.
    return DisplayUnitOf(quantity, to).pfnFromSI(DisplayUnitOf(quantity, from).pfnToSI(value));
}

const char* UnitSystemName(UnitSystem system)
{
    return system == UnitSystem::Metric ? "Metric" : "US customary";
}

const char* UnitSystemWord(UnitSystem system)
{
    return system == UnitSystem::Metric ? "metric" : "customary";
}

bool ParseUnitSystemWord(const char* szWord, UnitSystem* pSystem)
{
    if (!szWord || !pSystem)
        return false;
    for (UnitSystem system : {UnitSystem::Customary, UnitSystem::Metric})
    {
        // The match is exact and case-sensitive: "Metric" is refused.
        if (std::strcmp(szWord, UnitSystemWord(system)) == 0)
        {
            *pSystem = system;
            return true;
        }
    }
    return false;
}
