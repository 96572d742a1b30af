/*
 * Turns the bytes of a list file into lines and cuts a line into fields. ReadLines takes in the
 * whole rest of the file before it splits anything, and CountFields and SplitAtBlanks both rest on
 * IsBlank, so the count equals the number of pieces.
 */
#include "engine/ListLines.h"

#include <algorithm>

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsBlankLine(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), IsBlank);
}

bool ReadLines(std::FILE* file, std::vector<std::string>& lines)
{
    std::string text;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    {
        // Tested before the append, so text never exceeds the limit; lines is still untouched on
        // either failure.
        if (text.size() + got > MAX_LIST_BYTES)
            return false;
        text.append(chunk, got);
    }
    if (std::ferror(file))
        return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text, start, i - start);
        // A pair is one line end: "a\r\n\r\nb" gives "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line end.
    if (start < text.size())
        lines.emplace_back(text, start);
    return true;
}

std::string Quoted(std::string_view text)
{
    constexpr std::size_t MOST = 24;
    std::string quoted = "\"";
    // The cast keeps bytes from 0x80 up, negative where char is signed, from being replaced.
    for (char c : text.substr(0, MOST))
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (text.size() > MOST)
        quoted += "...";
    return quoted + '"';
}

std::size_t CountFields(std::string_view line)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!IsBlank(line[i]) && (i == 0 || IsBlank(line[i - 1])))
            ++count;
    return count;
}

// The views point into the caller's characters, which must outlive them.
std::vector<std::string_view> SplitAtBlanks(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        if (end > i)
            fields.push_back(line.substr(i, end - i));
        i = end;
    }
    return fields;
}
