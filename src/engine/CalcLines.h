#pragma once
// Text lines of the measurement lists of the spread and accuracy calculators. The list box
// text is the only storage of the measurements: the values are read back from these lines at
// OK, so the computation uses them rounded as displayed.

#include "tlmath/UnitSystem.h"

#include <string>

namespace calc
{
struct ShotLine
{
    double dX = 0;        // inches, right of the point of aim
    double dY = 0;        // inches, above the point of aim
    double dVelocity = 0; // ft/s
};

struct GroupLine
{
    double dSize = 0;  // inches
    double dRange = 0; // yards
};

// One chronograph reading, ft/s, with one decimal ("%.1f").
std::string FormatChronoLine(double dVelocityFps);
// The number at the start of the line.
double ReadChronoLine(const std::string& line);

// "%.2f,%.2f @ %.1f fps"
std::string FormatShotLine(const ShotLine& shot);
// "%lf,%lf @ %lf fps"; values that do not read stay 0.
ShotLine ReadShotLine(const std::string& line);

// "%.2f in @ %.1f yards"
std::string FormatGroupLine(const GroupLine& group);
// "%lf in @ %lf yards"; a value that does not read stays 0.
GroupLine ReadGroupLine(const std::string& line);

// The same lines in a system of units: customary as above; metric with the velocity in m/s,
// the shot's coordinates and the group's size in cm and its range in m ("%.1f",
// "%.2f,%.2f @ %.1f m/s", "%.2f cm @ %.1f m"). The values given and read back are customary.
std::string FormatChronoLine(double dVelocityFps, UnitSystem units);
double ReadChronoLine(const std::string& line, UnitSystem units);
std::string FormatShotLine(const ShotLine& shot, UnitSystem units);
ShotLine ReadShotLine(const std::string& line, UnitSystem units);
std::string FormatGroupLine(const GroupLine& group, UnitSystem units);
GroupLine ReadGroupLine(const std::string& line, UnitSystem units);
} // namespace calc
