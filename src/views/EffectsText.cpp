/*
 * Puts into words which spin and earth-rotation effects the engine applies to a load, and why one
 * is off. EffectLines builds the full list and ends it with the text from StabilityWarning, which
 * can also be called alone, so both places show the same wording. Nothing is kept between calls.
 */
#include "views/EffectsText.h"

#include "engine/Ballistics.h"
#include "engine/Stability.h"
#include "platform/NumberText.h"

namespace
{
// Why the spin effects are off, in the words of the report.
const char* SpinOffReason(const Ballistics& b)
{
    // The first missing input wins, so the last reason is reached only when twist and bullet
    // length are both given.
    if (!b.GetFirearm().HasTwist())
        return "off (no twist given)";
    if (!b.GetCartridge().HasBulletLength())
        return "off (no bullet length given)";
    return "off (no stability factor: check the calibre and mass)";
}
} // namespace

std::string StabilityWarning(const Ballistics& b)
{
    if (!b.SpinOn())
        return {};
    const double sg = b.StabilityFactor();
    // A factor of 0.95, if classed as tumbling, prints as "0.95 is below 1.0"; a stable one falls
    // through to the empty string.
    switch (Stability::Classify(sg))
    {
    case Stability::StabilityClass::Tumbles:
        return FormatNumber("Warning: stability (Sg) %.2f is below 1.0, the bullet will tumble.",
                            sg);
    case Stability::StabilityClass::Marginal:
        return FormatNumber("Stability (Sg) %.2f is marginal (1.0 to 1.4).", sg);
    case Stability::StabilityClass::Stable:
        break;
    }
    return {};
}

std::vector<std::string> EffectLines(const Ballistics& b)
{
    if (b.GetDragModel() == DragModel::Zone)
        return {};
    const char* szSpin = b.SpinOn() ? "on" : SpinOffReason(b);
    // Drift and jump share one switch and therefore one reason.
    std::vector<std::string> lines{
        std::string("Spin drift: ") + szSpin,
        std::string("Aerodynamic jump: ") + szSpin,
        std::string("Coriolis: ") + (b.EarthRotationOn() ? "on" : "off (no latitude given)"),
    };
    if (b.SpinOn() || b.EarthRotationOn())
        lines.emplace_back(b.GetSightWindage() != 0
                               ? "Windage: from a sight zeroed for windage at the zero range"
                               : "Windage: from a sight set along the bore (no windage zero)");
    if (std::string warning = StabilityWarning(b); !warning.empty())
        lines.push_back(std::move(warning));
    return lines;
}
