#pragma once
// A cartridge's drag data beyond its numbers, as words at the end of its values line in the
// list files, each a key, "=" and a value without blanks:
//
//   bands=TABLE,AIR,V:BC,...     BCs by velocity band: V in ft/s, the BC holding above it
//   mach-bcs=TABLE,AIR,M:BC,...  BCs at Mach numbers, linear between them
//   curve=NAME                   the measured drag curve it flies, by name
//
// TABLE is a drag table's keyword ("g1" ... "ra4", "curve"), AIR "icao" or "metro". In NAME a
// blank, a control character and "%" are written as "%" and two hexadecimal digits. The
// curve itself is in the list of curves; a record keeps the name of one that list lacks.
// Being words, they follow every number of the line, however many numbers a later version
// adds.
//
// The command line's --set takes the same values for the keys "bands" and "mach-bcs", with
// the table and the air optional, or "none".

#include "engine/Cartridge.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether a field of a values line is a word: it starts with a letter and holds "=".
bool IsValuesWord(std::string_view field);

// The words of the cartridge, in the order above; none for a cartridge without such values.
std::vector<std::string> DragWords(const Cartridge& cartridge);

// Takes one word into the cartridge. False, with why, for a key it does not know and a value
// that does not read or cannot be flown; the cartridge is then as it was.
bool ReadDragWord(std::string_view word, Cartridge& cartridge, std::string& why);

// A schedule's value as --set and the words give it: "none", or entries "AT:BC" separated by
// commas, in any order, after an optional table and air. False, with why, for anything else
// and for a schedule that cannot be flown (BCSchedule::Check). Velocities are in ft/s.
struct ScheduleValue
{
    BCSchedule schedule;
    std::optional<DragModel> table;
    std::optional<air::ReferenceAir> reference;
};
bool ParseScheduleValue(BCScheduleKind kind, std::string_view text, ScheduleValue& value,
                        std::string& why);
