#pragma once
// The values of a document's records that lie outside the limits of the fields that edit them
// (a file may hold any finite number; the dialogs take only their ranges). The document still
// opens and computes; the information block names these values, so that a strange result is
// not taken for a sound one.

#include <string>
#include <vector>

class Ballistics;

// The names of the values outside their fields' limits, cartridge first, then conditions
// and firearm, each in the order of its dialog.
std::vector<std::string> ValuesOutsideLimits(const Ballistics& b);

// "Values outside the editors' limits: " and the names, or empty when there are none.
std::string ValuesOutsideLimitsLine(const Ballistics& b);
