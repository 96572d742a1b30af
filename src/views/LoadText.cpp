/*
 * Turns the muzzle velocity in use into at most one display line, passing through ft/s because the
 * conversion to the shown unit starts from the customary one.
 */
#include "views/LoadText.h"

#include "engine/Ballistics.h"
#include "platform/NumberText.h"
#include "tlmath/Units.h"

std::vector<std::string> LoadLines(const Ballistics& b, UnitSystem units)
{
    if (b.GetCartridge().GetPowderSensitivity() == 0)
        return {};
    const double fps = Units::MpsToFps(b.MuzzleVelocityInUse());
    const DisplayUnit& unit = DisplayUnitOf(DisplayQuantity::Velocity, units);
    return {"M.V. in use: " +
            FormatNumber("%.1f", CustomaryToShown(DisplayQuantity::Velocity, fps, units)) + " " +
            unit.szSymbol};
}
