/*
 * Formats the air and zero lines from a Ballistics object, whose values are in SI and are
 * converted only for display. The air lines come as one list, in a fixed order, or as an empty
 * list for the zone model. The zero line needs a firearm with a zero range and is otherwise empty.
 */
#include "views/AirText.h"

#include "engine/Ballistics.h"
#include "platform/NumberText.h"
#include "tlmath/Units.h"

namespace
{
// kg/m³ per lb/ft³: 0.45359237 kg over a cubic foot of 0.3048³ m³.
constexpr double KG_M3_PER_LB_FT3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);
} // namespace

std::vector<std::string> AirLines(const Ballistics& b, UnitSystem units)
{
    if (b.GetDragModel() == DragModel::Zone)
        return {};
    const bool metric = units == UnitSystem::Metric;
    const air::State a = b.Air();
    const PointMassLoad load = b.PointMassLoadFor();
    // The reference of the BC in force; a measured curve's own drag has no BC and is flown
    // against ICAO air.
    const ModelDrag drag = b.GetModelDrag();
    const std::string reference =
        drag.bOwnDrag
            ? std::string(" (own drag: to ICAO air)")
            : " (BC reference: " + std::string(air::ReferenceAirName(drag.reference)) + ")";
    // The display table picks the converter by system; the format below must name the same unit,
    // m/s or ft/s.
    const double sound = DisplayUnitOf(DisplayQuantity::Velocity, units).pfnFromSI(a.dSpeedOfSound);
    // The density is divided for the customary line: 1.225 kg/m^3 / 16.0185 gives 0.07647 lb/ft^3.
    return {
        metric ? FormatNumber("Air density: %.4f kg/m^3", a.dDensity)
               : FormatNumber("Air density: %.5f lb/ft^3", a.dDensity / KG_M3_PER_LB_FT3),
        FormatNumber("Density ratio: %.4f", load.dDensityRatio) + reference,
        FormatNumber(metric ? "Speed of sound: %.1f m/s" : "Speed of sound: %.1f ft/s", sound),
        FormatNumber("Humidity: %.0f %%", b.GetConditions().GetHumidity()),
    };
}

std::string ZeroLine(const Ballistics& b, UnitSystem units)
{
    const Firearm& f = b.GetFirearm();
    if (!f.HasZeroRange())
        return {};
    const DisplayUnit& unit = DisplayUnitOf(DisplayQuantity::Range, units);
    return FormatNumber("Sight angle %.2f MOA, ", Units::RadiansToMoa(b.GetSightAngle())) +
           FormatNumber("zeroed at %.0f ", unit.pfnFromSI(f.GetZeroRange())) +
           (units == UnitSystem::Metric ? "m" : "yd");
}
