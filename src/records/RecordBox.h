#pragma once
// The entries of a record dialog's drop-down record box: which records a list shows under the
// dialog's show flags, in which order, and the names that "New" gives.

#include <string>
#include <vector>

namespace recbox
{
// Bits of a list's show flags.
inline constexpr int SHOW_USER = 1;
inline constexpr int SHOW_FACTORY = 2;

struct Entry
{
    std::string sName;
    int iIndex = -1; // index of the record in the list
};

inline bool IsShown(bool bUser, int iShowFlags)
{
    return bUser ? (iShowFlags & SHOW_USER) != 0 : (iShowFlags & SHOW_FACTORY) != 0;
}

// Sorts entries by name without regard to letter case (stable, so equal names keep the order
// of the list).
void SortByName(std::vector<Entry>& entries);

// Position at which a sorted box inserts a new entry: after every entry whose name does not
// sort after it.
std::size_t SortedInsertPosition(const std::vector<std::string>& names, const std::string& name);

// "New %02d" with the first n = 1, 2, ... that no shown name equals, compared without regard
// to letter case.
std::string NewRecordName(const std::vector<std::string>& shownNames);
} // namespace recbox
