/*
 * Converts between clock positions and wind angles with a half turn and 30 degrees to the hour.
 * Typed text is trimmed, loses its o'clock ending and is then read as hours:minutes or as a number
 * of hours. A bare number is refused unless that ending was there, and dDegrees is written only on
 * success. Formatting runs the other way and rounds to half hours.
 */
#include "tlmath/WindClock.h"

#include "platform/NumberText.h"

#include <cctype>
#include <cmath>

namespace
{
constexpr double kDegreesPerHour = 30.0; // 360 degrees round the clock's 12 hours

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Removes a trailing "o'clock" (any case, a straight or curly apostrophe or none).
bool StripOClock(std::string_view& text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view suffix : {"o'clock", "o\u2019clock", "oclock"})
        if (lower.size() >= suffix.size() &&
            std::string_view(lower).substr(lower.size() - suffix.size()) == suffix)
        {
            text = Trim(text.substr(0, text.size() - suffix.size()));
            return true;
        }
    return false;
}
} // namespace

double WindAngleFromClock(double dHours)
{
    // From the clock position the wind comes from to where it blows: half way round.
    return std::fmod(dHours * kDegreesPerHour + 180.0, 360.0);
}

double ClockFromWindAngle(double dDegrees)
{
    // fmod keeps the sign of its first argument, hence the 360 added between the two: 90 degrees
    // gives -90, then 270, then 9 hours. 180 degrees gives 0, returned as 12.
    double dHours = std::fmod(std::fmod(dDegrees - 180.0, 360.0) + 360.0, 360.0) / kDegreesPerHour;
    return dHours == 0 ? 12.0 : dHours;
}

bool ParseWindClock(std::string_view text, double& dDegrees)
{
    text = Trim(text);
    const bool bOClock = StripOClock(text);
    const std::size_t colon = text.find(':');
    double dHours = 0;
    if (colon != std::string_view::npos)
    {
        long long hours = 0;
        long long minutes = 0;
        // Exactly two characters must follow the colon, so "10:5" is refused.
        if (!ParseInteger(text.substr(0, colon), hours) ||
            !ParseInteger(text.substr(colon + 1), minutes) || colon + 3 != text.size() ||
            minutes < 0 || minutes > 59)
            return false;
        dHours = static_cast<double>(hours) + minutes / 60.0;
    }
    else if (!bOClock || !ParseNumber(text, dHours))
        return false;
    // Written as a negated range so that a NaN is refused too.
    if (!(dHours >= 0 && dHours <= 12))
        return false;
    dDegrees = WindAngleFromClock(dHours);
    return true;
}

std::string FormatWindClock(double dDegrees)
{
    if (!std::isfinite(dDegrees))
        return std::string();
    // Half hours from 1 (0:30) to 24 (12 o'clock); 0:30 is read as 12:30.
    const long long halves = std::llround(ClockFromWindAngle(dDegrees) * 2);
    const long long hours = halves / 2 == 0 ? 12 : halves / 2;
    return std::to_string(hours) + (halves % 2 ? ":30" : "") + " o'clock";
}
