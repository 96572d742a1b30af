#pragma once
// The quantities of the current entry that were computed but have no value: their getters gave
// no number (NaN or an infinity) for the document's values, so their cells, constants or graph
// points are blank. The report and the information block name them, so that no blank is left
// without its reason.

#include "document/ViewMode.h"

#include <string>

class IndependentVariable;

// "Cannot be computed from these values: " and the names, in the order of the rows and then
// of the constants; empty when every computed quantity has a value. The rows are read from
// the table's columns (mode Table) or the graph's points (any other mode), the constants from
// the summary of the same mode.
std::string UncomputableLine(const IndependentVariable& entry, ViewMode mode);
