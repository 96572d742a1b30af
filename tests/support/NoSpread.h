#pragma once
// Turns off the random effects of a shot that a test does not want: the muzzle velocity's
// spread, the wind speed's error and the bullet's dispersion (each leaves the mean point alone).

#include "engine/Ballistics.h"

struct Spread
{
    bool bVelocity = true;
    bool bWind = true;
    bool bDispersion = true;
};

// Sets to 0 every spread that `keep` does not keep.
inline void RemoveSpread(Ballistics& b, Spread keep = {false, false, false})
{
    Cartridge c = b.GetCartridge();
    if (!keep.bVelocity)
        c.SetMuzzleVelocitySDev(0);
    if (!keep.bDispersion)
        c.SetAccuracyValue(0);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    if (!keep.bWind)
        k.SetWindSpeedError(0);
    b.SetConditions(k);
}
