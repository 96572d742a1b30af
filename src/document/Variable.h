#pragma once
// The catalogue of the quantities that the program shows about a shooting problem or lets
// the user vary. Each quantity reads its value from a Ballistics object in display units
// (yards, inches, MOA, ft/s, grains, °F ...) and, when it may be varied, validates a
// display-unit value and writes it back in SI units. The engine never sees customary units;
// this is the boundary where they are converted.

#include "tlmath/UnitSystem.h"

#include <array>
#include <cstddef>
#include <string>

class Ballistics;

// Catalogue indices. The entry lists of the independent variables and the document file
// refer to the quantities by these numbers, so the order is fixed.
enum VariableId : int
{
    VAR_RANGE = 0,
    VAR_VELOCITY,
    VAR_DROP,
    VAR_HEIGHT_IN,
    VAR_HEIGHT_MOA,
    VAR_HEIGHT_MILS,
    VAR_WINDAGE_IN,
    VAR_WINDAGE_MOA,
    VAR_WINDAGE_MILS,
    VAR_TIME,
    VAR_ENERGY,
    VAR_PF,
    VAR_MIDRANGE_HEIGHT,
    VAR_MIDRANGE,
    VAR_ZERO,
    VAR_NEAR_ZERO,
    VAR_PB_SIZE,
    VAR_PB_RANGE,
    VAR_MV,
    VAR_BC,
    VAR_MASS,
    VAR_SIGHT_HEIGHT,
    VAR_SIGHT_ANGLE,
    VAR_SA_OFFSET,
    VAR_GRAVITY,
    VAR_BAROMETER,
    VAR_INCLINE,
    VAR_WIND,
    VAR_WIND_ERROR,
    VAR_WIND_DIR,
    VAR_TEMPERATURE,
    VAR_ALTITUDE,
    VAR_ACCURACY,
    VAR_SHOTS,
    VAR_GROUP_IN,
    VAR_GROUP_MOA,
    VAR_GROUP_MILS,
    VAR_MV_SDEV,
    VAR_SIMULATIONS,
    VAR_DESIRED_GROUP,
    VAR_HIT_PERCENT,
    VAR_GROUPS_PER_HIT,
    // Shown only for a firearm with clicks (the two click counts) or a reticle unit (the
    // holds in MOA or in mils, as the reticle is graduated).
    VAR_ELEVATION_CLICKS,
    VAR_WINDAGE_CLICKS,
    VAR_ELEVATION_HOLD_MOA,
    VAR_ELEVATION_HOLD_MILS,
    VAR_WINDAGE_HOLD_MOA,
    VAR_WINDAGE_HOLD_MILS,
    // Shown by drag-table documents only.
    VAR_SPIN_DRIFT,
    VAR_CORIOLIS,
    VAR_STABILITY,
    // Shown only when the conditions' target moves: how far ahead of it to hold.
    VAR_LEAD_IN,
    VAR_LEAD_MOA,
    VAR_LEAD_MILS,
    VAR_COUNT
};

// The dependents whose graph also shows the zone model's curve beside a drag-table model's:
// velocity, drop, height, windage, time and energy.
inline bool ComparesDragModels(int id)
{
    return id >= VAR_VELOCITY && id <= VAR_ENERGY;
}

// Reads the quantity in display units. Getters may fill the engine's own caches (sighting
// ranges, group size, hit probability) but change nothing else.
using VariableGetter = double (*)(Ballistics& b);
// Validates x (display units) and stores it. Answers nullptr on success, else the message,
// a static text. A refused value leaves b unchanged.
using VariableSetter = const char* (*)(Ballistics& b, double x);

// Size of every formatted value buffer, terminator included.
inline constexpr std::size_t VARIABLE_TEXT_SIZE = 128;

// How a quantity is shown in the metric system: the quantity of tlmath/UnitSystem.h whose
// units convert its customary value, and the name and format it is shown with. A quantity
// shown alike in both systems (angles, times, counts, the ballistic coefficient, the power
// factor) has none.
struct MetricShow
{
    DisplayQuantity quantity = DisplayQuantity::Count; // Count: shown alike in both systems
    const char* szName = nullptr;
    const char* szFormat = nullptr;

    bool IsAlike() const { return quantity == DisplayQuantity::Count; }
};

// One quantity, or an entry that shows one under its own names: its name and format in
// customary units, its getter and setter, and how it is shown in metric.
struct Variable
{
    const char* m_szName = "";
    const char* m_szFormat = "%g";
    VariableGetter m_pfnGet = nullptr;
    VariableSetter m_pfnSet = nullptr;
    MetricShow m_metric;
    // A correction's two direction letters (positive, negative: "UD", "RL") written before
    // its magnitude ("U12", "L3"; a value shown as zero has none), or none for a plain number.
    const char* m_szDirections = nullptr;

    double Get(Ballistics& b) const { return m_pfnGet(b); }
    const char* Set(Ballistics& b, double x) const { return m_pfnSet(b, x); }

    // dValue with this quantity's format into a buffer of VARIABLE_TEXT_SIZE characters.
    char* Format(char* pBuffer, double dValue) const;
    // Reads the current value; stores it in *pValue and formats it into pBuffer when given.
    char* Format(Ballistics& b, char* pBuffer, double* pValue = nullptr) const;
};

// dValue in szFormat, with the direction letter of szDirections before its magnitude when
// given (see Variable::m_szDirections); empty for a value that is no number (NaN, infinite),
// which could not be computed.
std::string FormatQuantity(const char* szFormat, const char* szDirections, double dValue);

// The catalogue: the quantities, indexed by VariableId.
extern const std::array<Variable, VAR_COUNT> VariableTable;
