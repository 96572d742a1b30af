#pragma once
// What a computation of an entry's table or graph hands back: one result per column or point,
// and what the information block and the report read after them.

#include "tlmath/UnitSystem.h"

#include <optional>
#include <string>
#include <vector>

// A table column: the setter's error, or one formatted text per dependent (dependent order).
struct ColumnResult
{
    std::optional<std::string> m_error;
    std::vector<std::string> m_cells;
    UnitSystem m_units = UnitSystem::Customary; // of the texts
};

// A graph point: the setter's error, or one value per dependent (dependent order). With a
// drag-table model also the zone model's values at the same point, for the dependents that
// compare the two (NOT_COMPUTED for the others and where the zone model's setter failed); empty
// with the zone model.
struct PointResult
{
    std::optional<std::string> m_error;
    std::vector<double> m_values;
    std::vector<double> m_zoneValues;
};

// The engine as the table or the graphs leave it, with the entry's fixed range evaluated again:
// whether that evaluation failed, and the entry's constants formatted there (constant order).
struct EntrySummary
{
    bool m_bFixedRangeFailed = false;
    std::vector<std::string> m_constants;
    UnitSystem m_units = UnitSystem::Customary; // of the texts
};
