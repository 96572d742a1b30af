#include "app/CalcLines.h"

#include <cctype>
#include <charconv>
#include <cstring>

// The lines are written and read in the "C" locale's notation whatever the process's locale,
// with printf's fixed notation ("%.Nf") and scanf's reading of numbers and literal text.

namespace calc
{
namespace
{
void AppendFixed(std::string& s, double value, int precision)
{
    // Wide enough for the fixed notation of the largest double.
    char buffer[400];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    s.append(buffer, r.ec == std::errc() ? r.ptr : buffer);
}

// Reads like sscanf: a blank in the pattern matches any run of white space, other characters
// must match exactly, and "#" reads a number (after skipping white space). Stops at the first
// mismatch; the numbers read so far are kept.
void Scan(const std::string& line, const char* pattern, double* values[])
{
    const char* p = line.c_str();
    const char* end = p + line.size();
    int iValue = 0;
    for (const char* f = pattern; *f; ++f)
    {
        if (*f == ' ')
        {
            while (p < end && std::isspace(static_cast<unsigned char>(*p)))
                ++p;
            continue;
        }
        if (*f == '#')
        {
            while (p < end && std::isspace(static_cast<unsigned char>(*p)))
                ++p;
            if (p < end && *p == '+')
                ++p;
            double d = 0;
            const auto r = std::from_chars(p, end, d, std::chars_format::general);
            if (r.ec != std::errc())
                return;
            *values[iValue++] = d;
            p = r.ptr;
            continue;
        }
        if (p >= end || *p != *f)
            return;
        ++p;
    }
}
} // namespace

std::string FormatChronoLine(double dVelocityFps)
{
    std::string s;
    AppendFixed(s, dVelocityFps, 1);
    return s;
}

double ReadChronoLine(const std::string& line)
{
    double d = 0;
    double* values[] = {&d};
    Scan(line, "#", values);
    return d;
}

std::string FormatShotLine(const ShotLine& shot)
{
    std::string s;
    AppendFixed(s, shot.dX, 2);
    s += ',';
    AppendFixed(s, shot.dY, 2);
    s += " @ ";
    AppendFixed(s, shot.dVelocity, 1);
    s += " fps";
    return s;
}

ShotLine ReadShotLine(const std::string& line)
{
    ShotLine shot;
    double* values[] = {&shot.dX, &shot.dY, &shot.dVelocity};
    // "1.25,-0.50 @ 2800.0 fps" gives 1.25, -0.5 and 2800. The closing "fps" is matched after the
    // last number is stored, so a line without it reads the same.
    Scan(line, "#,# @ # fps", values);
    return shot;
}

std::string FormatGroupLine(const GroupLine& group)
{
    std::string s;
    AppendFixed(s, group.dSize, 2);
    s += " in @ ";
    AppendFixed(s, group.dRange, 1);
    s += " yards";
    return s;
}

GroupLine ReadGroupLine(const std::string& line)
{
    GroupLine group;
    double* values[] = {&group.dSize, &group.dRange};
    Scan(line, "# in @ # yards", values);
    return group;
}
} // namespace calc
