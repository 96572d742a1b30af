/*
 * Orders record names and finds free ones for a list display, comparing without regard to case
 * throughout.
 */
#include "records/RecordBox.h"

#include "engine/RecordsText.h"

#include <algorithm>
#include <cstdio>

namespace recbox
{
void SortByName(std::vector<Entry>& entries)
{
    // A stable sort keeps entries whose names differ only in case in their earlier order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b)
                     { return RecordText::CompareNoCase(a.sName.c_str(), b.sName.c_str()) < 0; });
}

// Expects names already sorted this way. Equal names are passed over, so "BETA" goes to position 2
// in {"Alpha", "beta"}; an empty list gives 0.
std::size_t SortedInsertPosition(const std::vector<std::string>& names, const std::string& name)
{
    std::size_t i = 0;
    while (i < names.size() && RecordText::CompareNoCase(names[i].c_str(), name.c_str()) <= 0)
        ++i;
    return i;
}

// Gaps are filled first: with "New 01" and "new 03" shown, the answer is "New 02".
std::string NewRecordName(const std::vector<std::string>& shownNames)
{
    // At most one name per shown entry can be taken, so the search ends by n = count + 1.
    for (std::size_t n = 1;; ++n)
    {
        char sz[32];
        std::snprintf(sz, sizeof sz, "New %02zu", n);
        const bool bTaken = std::any_of(shownNames.begin(), shownNames.end(),
                                        [&](const auto& s)
                                        { return RecordText::CompareNoCase(s.c_str(), sz) == 0; });
        if (!bTaken)
            return sz;
    }
}
} // namespace recbox
