#pragma once
// The lines that show what the drag-table engine takes from the air (its density, the density
// ratio to the BC's reference air, the speed of sound and the humidity) and the zero a sight
// angle is solved for. The report and the information block show them; the zone model's
// reports have no air lines.

#include "tlmath/UnitSystem.h"

#include <string>
#include <vector>

class Ballistics;

// The air lines of a drag-table model in units (none for the zone model).
std::vector<std::string> AirLines(const Ballistics& b, UnitSystem units);

// "Sight angle 5.01 MOA, zeroed at 100 yd" for a firearm with a zero range; "" without one.
std::string ZeroLine(const Ballistics& b, UnitSystem units);
