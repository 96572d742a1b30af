/*
 * Writes chronograph, shot and group values as lines of text and reads them back. The Format
 * functions round to one or two decimals, and the Read functions pass Scan a pattern that mirrors
 * the written layout. Values are held in customary units throughout; the overloads with a
 * UnitSystem convert just before writing and just after reading. A pattern and its format must
 * therefore change together, and a line must be read in the units it was written in.
 */
#include "engine/CalcLines.h"

#include "platform/NumberText.h"

#include <cctype>

// The lines are written and read in the "C" locale's notation whatever the process's locale,
// with printf's fixed notation ("%.Nf") and scanf's reading of numbers and literal text.

namespace calc
{
namespace
{
// Reads like sscanf: a blank in the pattern matches any run of white space, other characters
// must match exactly, and "#" reads a decimal number (after skipping white space). Stops at the
// first mismatch; the numbers read so far are kept.
void Scan(const std::string& line, const char* pattern, double* values[])
{
    // values needs one pointer for each "#" in the pattern, in the same order, since nothing here
    // checks their number.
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
            p = ScanDecimal(p, end, *values[iValue]);
            if (!p)
                return;
            ++iValue;
            continue;
        }
        // A line that ends early stops here too, and the caller is not told.
        if (p >= end || *p != *f)
            return;
        ++p;
    }
}

} // namespace

std::string FormatChronoLine(double dVelocityFps)
{
    std::string s;
    s += FormatFixed(dVelocityFps, 1);
    return s;
}

double ReadChronoLine(const std::string& line)
{
    // Scan reports no failure, so 0 is the starting value for a line without a number.
    double d = 0;
    double* values[] = {&d};
    Scan(line, "#", values);
    return d;
}

std::string FormatShotLine(const ShotLine& shot)
{
    std::string s;
    s += FormatFixed(shot.dX, 2);
    s += ',';
    s += FormatFixed(shot.dY, 2);
    s += " @ ";
    s += FormatFixed(shot.dVelocity, 1);
    s += " fps";
    return s;
}

ShotLine ReadShotLine(const std::string& line)
{
    ShotLine shot;
    double* values[] = {&shot.dX, &shot.dY, &shot.dVelocity};
    // The closing "fps" comes after the last number, so a line without it still yields all three
    // values.
    Scan(line, "#,# @ # fps", values);
    return shot;
}

std::string FormatGroupLine(const GroupLine& group)
{
    std::string s;
    s += FormatFixed(group.dSize, 2);
    s += " in @ ";
    s += FormatFixed(group.dRange, 1);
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

std::string FormatChronoLine(double dVelocityFps, UnitSystem units)
{
    // This line carries no unit text, so both systems share one layout and only the number is
    // converted.
    return FormatChronoLine(CustomaryToShown(DisplayQuantity::Velocity, dVelocityFps, units));
}

double ReadChronoLine(const std::string& line, UnitSystem units)
{
    return ShownToCustomary(DisplayQuantity::Velocity, ReadChronoLine(line), units);
}

std::string FormatShotLine(const ShotLine& shot, UnitSystem units)
{
    if (units == UnitSystem::Customary)
        return FormatShotLine(shot);
    std::string s;
    // Shot positions are converted as heights, the same quantity ReadShotLine uses to turn them
    // back.
    s += FormatFixed(CustomaryToShown(DisplayQuantity::Height, shot.dX, units), 2);
    s += ',';
    s += FormatFixed(CustomaryToShown(DisplayQuantity::Height, shot.dY, units), 2);
    s += " @ ";
    s += FormatFixed(CustomaryToShown(DisplayQuantity::Velocity, shot.dVelocity, units), 1);
    s += " m/s";
    return s;
}

ShotLine ReadShotLine(const std::string& line, UnitSystem units)
{
    if (units == UnitSystem::Customary)
        return ReadShotLine(line);
    ShotLine shown;
    double* values[] = {&shown.dX, &shown.dY, &shown.dVelocity};
    // A line ending in "fps" would differ only after its three numbers, which would then be taken
    // as metric; units has to be right.
    Scan(line, "#,# @ # m/s", values);
    return ShotLine{ShownToCustomary(DisplayQuantity::Height, shown.dX, units),
                    ShownToCustomary(DisplayQuantity::Height, shown.dY, units),
                    ShownToCustomary(DisplayQuantity::Velocity, shown.dVelocity, units)};
}

std::string FormatGroupLine(const GroupLine& group, UnitSystem units)
{
    if (units == UnitSystem::Customary)
        return FormatGroupLine(group);
    std::string s;
    // The size goes through the Height quantity and the distance through Range, hence cm and m in
    // one line.
    s += FormatFixed(CustomaryToShown(DisplayQuantity::Height, group.dSize, units), 2);
    s += " cm @ ";
    s += FormatFixed(CustomaryToShown(DisplayQuantity::Range, group.dRange, units), 1);
    s += " m";
    return s;
}

GroupLine ReadGroupLine(const std::string& line, UnitSystem units)
{
    if (units == UnitSystem::Customary)
        return ReadGroupLine(line);
    GroupLine shown;
    double* values[] = {&shown.dSize, &shown.dRange};
    // Here the unit stands between the numbers: a line with "in" stops the scan after the size,
    // and the range keeps its initial value.
    Scan(line, "# cm @ # m", values);
    return GroupLine{ShownToCustomary(DisplayQuantity::Height, shown.dSize, units),
                     ShownToCustomary(DisplayQuantity::Range, shown.dRange, units)};
}
} // namespace calc
