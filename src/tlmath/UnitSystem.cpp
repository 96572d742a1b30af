#include "tlmath/UnitSystem.h"

#include "platform/Assert.h"
#include "tlmath/Units.h"

#include <cstring>

namespace
{
using namespace Units;

double Same(double x)
{
    return x;
}

constexpr int kQuantities = static_cast<int>(DisplayQuantity::Count);

// Rows in the order of DisplayQuantity; the customary units are those the program has
// always shown, converted the way it always has.
const DisplayUnit kCustomary[kQuantities] = {
    {"yds", MetresToYards, YardsToMetres},
    {"in", MetresToInches, InchesToMetres},
    {"in", MetresToInches, InchesToMetres},
    {"ft/s", MpsToFps, FpsToMps},
    {"ft-lbs", JoulesToFootPounds, FootPoundsToJoules},
    {"grains", KgToGrains, GrainsToKg},
    {"F", KelvinToFahrenheit, FahrenheitToKelvin},
    {"in Hg", PaToInHg, InHgToPa},
    {"ft", MetresToFeet, FeetToMetres},
    {"mph", MpsToMph, MphToMps},
    {"ft/s^2", Mps2ToFps2, Fps2ToMps2},
    {"ft/s/F", MpsPerKelvinToFpsPerFahrenheit, FpsPerFahrenheitToMpsPerKelvin},
};

const DisplayUnit kMetric[kQuantities] = {
    {"m", Same, Same},
    {"cm", MetresToCentimetres, CentimetresToMetres},
    {"mm", MetresToMillimetres, MillimetresToMetres},
    {"m/s", Same, Same},
    {"J", Same, Same},
    {"g", KgToGrams, GramsToKg},
    {"C", KelvinToCelsius, CelsiusToKelvin},
    {"hPa", PaToHectopascals, HectopascalsToPa},
    {"m", Same, Same},
    {"m/s", Same, Same},
    {"m/s^2", Same, Same},
    {"m/s/C", Same, Same},
};
} // namespace

const DisplayUnit& DisplayUnitOf(DisplayQuantity quantity, UnitSystem system)
{
    int i = static_cast<int>(quantity);
    if (i < 0 || i >= kQuantities)
    {
        TL_ASSERT(0);
        i = 0;
    }
    return system == UnitSystem::Metric ? kMetric[i] : kCustomary[i];
}

double ConvertShown(DisplayQuantity quantity, double value, UnitSystem from, UnitSystem to)
{
    if (from == to)
        return value;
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
        if (std::strcmp(szWord, UnitSystemWord(system)) == 0)
        {
            *pSystem = system;
            return true;
        }
    }
    return false;
}
