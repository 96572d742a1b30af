#pragma once
// How the catalogue's quantities and the independent-variable entries are shown in each system
// of units. The getters and setters of the catalogue work in customary units; a quantity
// shown in metric is converted from its customary value, and a value typed in metric to it,
// with the conversions of UnitSystem.h. Quantities alike in both systems (angles, times,
// counts, the ballistic coefficient and the power factor) keep their names and formats.

#include "document/Variable.h"
#include "tlmath/UnitSystem.h"

#include <optional>
#include <string>

class IndependentVariable;

// The name and format of catalogue quantity id in system.
const char* ShownName(VariableId id, UnitSystem system);
const char* ShownFormat(VariableId id, UnitSystem system);
// A customary value of quantity id in system's unit, and back.
double ToShown(VariableId id, double dCustomary, UnitSystem system);
double FromShown(VariableId id, double dShown, UnitSystem system);
// The quantity whose units show catalogue quantity id, or none for one shown alike in both
// systems.
std::optional<DisplayQuantity> ShownQuantity(VariableId id);
// The customary value of quantity id shown in system with its format.
std::string FormatShown(VariableId id, double dCustomary, UnitSystem system);

// The same for an entry, whose name and format are its own.
const char* ShownName(const IndependentVariable& entry, UnitSystem system);
const char* ShownFormat(const IndependentVariable& entry, UnitSystem system);
std::string FormatShown(const IndependentVariable& entry, double dCustomary, UnitSystem system);

// The names the entry's texts are shown under, in its text units: its own, its dependent k's
// and its constant k's.
const char* EntryName(const IndependentVariable& entry);
const char* DependentName(const IndependentVariable& entry, int k);
const char* ConstantName(const IndependentVariable& entry, int k);

// An entry's fixed range, in yards, shown in system with the format of ranges.
std::string FormatFixedRange(double dYards, UnitSystem system);
