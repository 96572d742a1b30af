#pragma once
// The text of the list files as lines, and the pieces of a damaged line that messages quote:
// shared by every list file reader.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The largest list file read: a list of many thousand records takes a few hundred kilobytes.
inline constexpr std::size_t MAX_LIST_BYTES = 64u << 20;

// A blank, tab, vertical tab or form feed.
bool IsBlank(char c);
bool IsBlankLine(std::string_view line);

// The lines of the rest of the file, split at line feeds, carriage return and line feed
// pairs, and lone carriage returns. False when the file is too large or cannot be read.
bool ReadLines(std::FILE* file, std::vector<std::string>& lines);

// A piece of a damaged line as a message quotes it: short, and without control characters.
std::string Quoted(std::string_view text);

// The number of fields of a line that blanks and tabs separate.
std::size_t CountFields(std::string_view line);

// The fields of a line that runs of blanks and tabs separate, in order.
std::vector<std::string_view> SplitAtBlanks(std::string_view line);
