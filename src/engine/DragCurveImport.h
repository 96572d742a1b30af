#pragma once
// Drag curves imported from text files: one point per line, its columns separated by commas,
// semicolons, tabs or blanks, the Mach number and the drag coefficient in the columns the
// user names. A header line may come first; blank lines are skipped; a byte order mark and
// carriage returns are taken. A file that does not give a whole, plausible curve is refused
// with the line and the reason, and nothing of it is taken.

#include "engine/DragCurve.h"

#include <string>
#include <string_view>
#include <vector>

// Which column holds what, counted from 1.
struct DragCurveColumns
{
    int iMach = 1;
    int iCd = 2;
};

// The largest file read as a curve: 500 points take some ten kilobytes.
inline constexpr std::size_t MAX_DRAG_CURVE_BYTES = 1u << 20;

// The points of text. True with every point; false with the reason in error ("line N: ..."
// for a line, or one for the whole text), points untouched.
bool ParseDragCurveText(std::string_view text, DragCurveColumns columns,
                        std::vector<DragPoint>& points, std::string& error);

// The same for the file at path; a file that cannot be read, or is larger than
// MAX_DRAG_CURVE_BYTES, is refused with the reason.
bool ReadDragCurveFile(const std::string& path, DragCurveColumns columns,
                       std::vector<DragPoint>& points, std::string& error);
