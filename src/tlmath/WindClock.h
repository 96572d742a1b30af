#pragma once
// The wind as shooters call it: by the clock position it comes from, seen by the shooter
// looking downrange, 12 o'clock ahead (a head wind), 3 o'clock from the right, 6 o'clock from
// behind (a tail wind) and 9 o'clock from the left. Kivra's wind angle is where the wind blows
// toward, clockwise from the line of fire seen from above: 0 degrees blows downrange, 90 to
// the right (a wind from 9 o'clock), 180 at the shooter, 270 to the left (from 3 o'clock).

#include <string>
#include <string_view>

// The wind angle in degrees (0 to 360) of a wind from the clock position (hours, 12 = 0).
double WindAngleFromClock(double dHours);

// The clock position (hours, above 0 and at most 12) a wind of the angle in degrees comes from.
double ClockFromWindAngle(double dDegrees);

// A clock position as typed: "3 o'clock", "3 oclock", "3o'clock" (with a straight or curly
// apostrophe, any case), "10:30" or "10:30 o'clock"; the hours from 0 to 12, the minutes from
// 0 to 59. The wind angle in degrees; false for any other text, a plain number among them
// (which is an angle in degrees).
bool ParseWindClock(std::string_view text, double& dDegrees);

// The clock position of a wind angle to the nearest half hour: "9 o'clock", "10:30 o'clock";
// empty for an angle that is not finite.
std::string FormatWindClock(double dDegrees);
