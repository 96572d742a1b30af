#include "tlmath/UnitSystem.h"

#include "platform/Assert.h"
#include "tlmath/Units.h"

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
