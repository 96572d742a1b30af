/*
 * Turns the text of a table into the points of a drag curve. ReadDragCurveFile loads the bytes and
 * hands them to ParseDragCurveText, which cuts them into lines, each line into fields, and tests
 * each point against the one before it. The pieces are views into the caller's text, so that text
 * must outlive the parse; the points are plain numbers and do not depend on it. They gather in a
 * local vector that replaces the caller's only after the last check has passed.
 */
#include "engine/DragCurveImport.h"

#include "engine/ListLines.h"
#include "platform/Archive.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace
{
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The fields of a line: split at every comma or semicolon when it holds one (a field may then
// be empty), else at runs of blanks and tabs.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    if (line.find_first_of(",;") != std::string_view::npos)
    {
        std::size_t start = 0;
        for (;;)
        {
            const std::size_t end = line.find_first_of(",;", start);
            // At the last field end is npos, and substr cuts the oversized length to what is left.
            // "0.5;;0.23" gives "0.5", "" and "0.23", so an empty cell keeps the later columns in
            // place.
            fields.push_back(TrimBlanks(line.substr(start, end - start)));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        return fields;
    }
    return SplitAtBlanks(line);
}

bool AnyNumber(const std::vector<std::string_view>& fields)
{
    double ignored = 0;
    return std::any_of(fields.begin(), fields.end(),
                       [&](std::string_view f) { return ParseNumber(f, ignored); });
}

// The lines of text, split at line feeds, carriage return and line feed pairs, and lone
// carriage returns.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        // Takes the pair as one break; otherwise the line feed would add an empty line and put the
        // reported line numbers out.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}
} // namespace

bool ParseDragCurveText(std::string_view text, DragCurveColumns columns,
                        std::vector<DragPoint>& points, std::string& error)
{
    // Both columns are used less one as indexes below, so a 0 here would wrap to a huge index.
    if (columns.iMach < 1 || columns.iCd < 1 || columns.iMach == columns.iCd)
    {
        error = "the Mach number and the drag coefficient need two different columns";
        return false;
    }
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK)
        text.remove_prefix(BYTE_ORDER_MARK.size());
    // With Mach in column 1 and the coefficient in column 4, a line needs four fields; further
    // ones are ignored.
    const std::size_t needed = static_cast<std::size_t>(std::max(columns.iMach, columns.iCd));
    std::vector<DragPoint> read;
    bool first = true;
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n)
    {
        if (IsBlankLine(lines[n]))
            continue;
        // Blank lines and the header count too, so the number matches what an editor shows.
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        const std::vector<std::string_view> fields = Fields(lines[n]);
        // The first line that holds no number at all is the header.
        const bool header = first && !AnyNumber(fields);
        // Cleared by the first line that is not blank, header or not, so a second line of words is
        // an error.
        first = false;
        if (header)
            continue;
        if (fields.size() < needed)
        {
            error = where + "there is no column " + std::to_string(needed);
            return false;
        }
        DragPoint p{};
        const std::string_view mach = fields[static_cast<std::size_t>(columns.iMach - 1)];
        const std::string_view cd = fields[static_cast<std::size_t>(columns.iCd - 1)];
        if (!ParseNumber(mach, p.dMach))
        {
            error = where + "the Mach number " + Quoted(mach) + " is not a number";
            return false;
        }
        if (!ParseNumber(cd, p.dCd))
        {
            error = where + "the drag coefficient " + Quoted(cd) + " is not a number";
            return false;
        }
        // Tested before the push, so the 501st point is refused with its own line number.
        if (read.size() == static_cast<std::size_t>(DragCurve::MAX_POINTS))
        {
            error = where + "a drag curve has at most 500 points";
            return false;
        }
        std::string why = CheckCurvePoint(p, read.empty() ? nullptr : &read.back());
        if (!why.empty())
        {
            error = where + why;
            return false;
        }
        read.push_back(p);
    }
    // Catches text with no points or a single one, which no line check sees.
    if (std::string why = CheckCurveCount(read.size()); !why.empty())
    {
        error = why;
        return false;
    }
    points = std::move(read);
    return true;
}

bool ReadDragCurveFile(const std::string& path, DragCurveColumns columns,
                       std::vector<DragPoint>& points, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = ReadFileBytes(path, MAX_DRAG_CURVE_BYTES);
    }
    catch (const ArchiveError& e)
    {
        error = e.what();
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!ParseDragCurveText(text, columns, points, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}
