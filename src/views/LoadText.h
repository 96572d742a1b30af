#pragma once
// The line that names the muzzle velocity a document flies when its powder's temperature moves
// it ("M.V. in use: 2753.2 ft/s"); none for a cartridge without a sensitivity, so that every
// other report stays as it was. The report and the information block show it under the drag
// model's lines, in the document's units.

#include "tlmath/UnitSystem.h"

#include <string>
#include <vector>

class Ballistics;

std::vector<std::string> LoadLines(const Ballistics& b, UnitSystem units);
