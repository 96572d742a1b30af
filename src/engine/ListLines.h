#pragma once
// The text of the list files as lines, and the pieces of a damaged line that messages quote:
// shared by every list file reader.

#include "platform/NumberText.h"

#include <cmath>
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

// The text of one value of a record in the file's unit: the fewest decimals, at least
// minDecimals, whose text reads back as the very value the record holds, so that a record
// survives being written and read again unchanged. toFile turns the held value into the file's
// unit; back turns a value read from the file into the one the record then holds.
template <class ToFile, class Back>
std::string ListNumberText(double held, ToFile toFile, Back back, int minDecimals)
{
    // The shortest text of the file value or of one of its nearest neighbours (the unit
    // conversions round) that reads back as target.
    auto exact = [&](double target, std::string& text)
    {
        const double inFile = toFile(target);
        double candidates[7] = {inFile};
        for (int k = 1; k < 7; k += 2)
        {
            candidates[k] = std::nextafter(candidates[k > 1 ? k - 2 : 0], HUGE_VAL);
            candidates[k + 1] = std::nextafter(candidates[k > 1 ? k - 1 : 0], -HUGE_VAL);
        }
        for (int decimals = minDecimals; decimals <= 17; ++decimals)
        {
            std::string previous;
            for (double candidate : candidates)
            {
                text = FormatFixed(candidate, decimals);
                if (text == previous)
                    continue;
                previous = text;
                double read = 0;
                if (ParseNumber(text, read) && back(read) == target)
                    return true;
            }
        }
        return false;
    };
    std::string text;
    if (!std::isfinite(held) || exact(held, text))
        return std::isfinite(held) ? text : FormatRoundTrip(held);
    // No decimal text reads back as this value: settle on the value that the shortest text
    // reads back as, which the next write then gives the same text for.
    text = FormatRoundTrip(toFile(held));
    double read = 0;
    std::string settled;
    if (ParseNumber(text, read) && std::isfinite(back(read)) && exact(back(read), settled))
        return settled;
    return text;
}
