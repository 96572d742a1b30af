#pragma once
// The named values of the three records, one table per record: each row says how a value is
// read and set, its unit in the list files (the customary one), its limits, and where it is
// stored beyond a record's first fields. The list files, the document file and the command
// line's --set read the same tables, so that a new value of a record is one row here:
//
// - bTrailing: a trailing field of the list files' values line, after the fields of the
//   record's older lines, in the order of the table. A line without it reads dDefault; a
//   record whose trailing fields all hold their defaults is written as before they existed.
// - uTag: the value's tag in the document's extension block (0 for a value of the record's
//   own block). Written only when the value is not dDefault.
//
// Tags of the extension block, by range (document/DocumentExtensions.cpp keeps the others):
//   1-99    air, wind, the BCs' tables and reference airs, the zero range
//   100-199 spin, stability and the earth's rotation
//   200-299 drag curves, banded BCs and powder temperature
//   300-399 scope clicks, the dope card and the moving target
// A tag once used keeps its meaning for ever.

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"
#include "tlmath/UnitSystem.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keys
{
// A named choice of a value: its word on the command line and the number it stands for.
struct Choice
{
    const char* szWord;
    double dValue;
};

template <class Record> struct Field
{
    const char* szKey;                       // the --set key
    double (*get)(const Record&);            // the held value (SI)
    void (*set)(Record&, double);            // sets the held value
    double (*toFile)(double);                // held value to the list files' unit
    double (*fromFile)(double);              // the list files' unit to the held value
    int iDecimals;                           // the fewest decimals a list file writes
    bool bWhole;                             // a whole number
    double dMin, dMax;                       // limits in the list files' unit
    const char* szUnit;                      // the list files' unit, as --help names it
    std::optional<DisplayQuantity> quantity; // for a unit suffix in either system
    std::span<const Choice> choices;         // named choices (then the value is one of them)
    bool bTrailing = false;
    std::uint16_t uTag = 0;
    double dDefault = 0.0; // held value of a file that lacks it
    // For a value that may be not given (dDefault is then no number): the word that gives it
    // back ("air": the powder at the air's temperature). Such a field is the last trailing one
    // of its record, as a values line holds only numbers.
    const char* szNotGiven = nullptr;
};

std::span<const Field<Firearm>> FirearmFields();
std::span<const Field<Cartridge>> CartridgeFields();
std::span<const Field<Conditions>> ConditionsFields();

// The row of a key among a record's fields, or null.
template <class Record>
const Field<Record>* Find(std::span<const Field<Record>> fields, std::string_view key)
{
    for (const Field<Record>& f : fields)
        if (key == f.szKey)
            return &f;
    return nullptr;
}

// A value typed for a field ("15", "15C", "metro"), as the held value: a number in the list
// files' unit, a number with the suffix of the field's unit in either system, or one of its
// choices. False, with the message to show, for anything else and for a value outside the
// field's limits.
template <class Record>
bool Parse(const Field<Record>& field, std::string_view text, double& held, std::string& error);

// Whether the record holds the field's default (a value not given is the default of a field
// whose default is no number).
template <class Record> bool IsDefault(const Field<Record>& field, const Record& record)
{
    const double v = field.get(record);
    return v == field.dDefault || (v != v && field.dDefault != field.dDefault);
}

// Whether a held value can be what the field stands for at all: a temperature is not below
// absolute zero (a file that holds one is damaged, whatever the editors' limits).
template <class Record> bool IsPossible(const Field<Record>& field, double held)
{
    return field.quantity != DisplayQuantity::Temperature || !(held < 0);
}

// Whether the value is one of the field's choices (always, for a field without choices).
template <class Record> bool IsChoice(const Field<Record>& field, double fileValue)
{
    if (field.choices.empty())
        return true;
    for (const Choice& c : field.choices)
        if (c.dValue == fileValue)
            return true;
    return false;
}
} // namespace keys
