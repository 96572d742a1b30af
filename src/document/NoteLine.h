#pragma once
// A line of the information block that names quantities: a lead, the names separated by
// commas, and a full stop. Empty without names, so that a document with nothing to note shows
// nothing more.

#include <string>
#include <vector>

inline std::string NoteLine(const char* szLead, const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    std::string line = szLead;
    for (std::size_t n = 0; n < names.size(); ++n)
        line += (n ? ", " : "") + names[n];
    return line + ".";
}
