#pragma once
// Expected extreme spread of an n-shot group, in units of the bullet's dispersion, for
// n = 2..100. A cartridge's accuracy value is that unit as an angle: the n-shot accuracy shown
// to the user is GroupFactor[n] times it.

inline constexpr int GROUP_SHOTS_MIN = 2;
inline constexpr int GROUP_SHOTS_MAX = 100;

// Indexed by the number of shots; entries 0 and 1 hold 0 and are not factors.
extern const double GroupFactor[GROUP_SHOTS_MAX + 1];

// GroupFactor[n] with n held within 2..100, for counts that come from a damaged file.
double GroupFactorFor(int n);
