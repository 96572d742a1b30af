#include "app/CalcLines.h"

#include <cstdio>
#include <cstdlib>

namespace calc
{
namespace
{
// The lines of these lists are short; the widest "%.2f" of a value in range fits with room.
template <typename... Args> std::string Format(const char* format, Args... args)
{
    char buffer[256];
    int n = std::snprintf(buffer, sizeof buffer, format, args...);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) >= sizeof buffer)
    {
        std::string big(static_cast<size_t>(n) + 1, '\0');
        std::snprintf(big.data(), big.size(), format, args...);
        big.resize(static_cast<size_t>(n));
        return big;
    }
    return std::string(buffer, static_cast<size_t>(n));
}
} // namespace

std::string FormatChronoLine(double dVelocityFps)
{
    return Format("%.1f", dVelocityFps);
}

double ReadChronoLine(const std::string& line)
{
    return std::strtod(line.c_str(), nullptr);
}

std::string FormatShotLine(const ShotLine& shot)
{
    return Format("%.2f,%.2f @ %.1f fps", shot.dX, shot.dY, shot.dVelocity);
}

ShotLine ReadShotLine(const std::string& line)
{
    ShotLine shot;
    std::sscanf(line.c_str(), "%lf,%lf @ %lf fps", &shot.dX, &shot.dY, &shot.dVelocity);
    return shot;
}

std::string FormatGroupLine(const GroupLine& group)
{
    return Format("%.2f in @ %.1f yards", group.dSize, group.dRange);
}

GroupLine ReadGroupLine(const std::string& line)
{
    GroupLine group;
    std::sscanf(line.c_str(), "%lf in @ %lf yards", &group.dSize, &group.dRange);
    return group;
}
} // namespace calc
