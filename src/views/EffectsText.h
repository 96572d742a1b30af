#pragma once
// The lines that say which of the drag-table engine's further effects a document computes (the
// spin drift, the aerodynamic jump, the earth's turn), how its windage is zeroed, and the
// warning of a bullet that is not stable. The report and the information block show them under
// the drag model's name; the zone model has none.

#include <string>
#include <vector>

class Ballistics;

std::vector<std::string> EffectLines(const Ballistics& b);

// The stability warning alone ("" for a stable bullet or no factor), for the status bar.
std::string StabilityWarning(const Ballistics& b);
