#pragma once
// The lines of a text cut at each "\n" (a last "\n" ends the last line, it starts none).

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
