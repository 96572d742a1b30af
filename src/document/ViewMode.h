#pragma once
// The three ways a document is shown. The document holds its mode; the window, the view, the
// bars and the drawing read it from there. The codes are the ones the document file stores.

#include <cstdint>
#include <optional>

enum class ViewMode : int
{
    Graph = 0,
    Table = 1,
    Target = 2
};

// The mode of a stored code; none for a code that names no mode (a damaged file).
inline std::optional<ViewMode> ViewModeFromCode(std::int64_t iCode)
{
    if (iCode < 0 || iCode > 2)
        return std::nullopt;
    return static_cast<ViewMode>(iCode);
}

inline int ViewModeCode(ViewMode mode)
{
    return static_cast<int>(mode);
}
