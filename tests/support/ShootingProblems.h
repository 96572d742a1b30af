#pragma once
// Shooting problems whose trajectory, sighting and fitting results the engine tests compare
// against values computed independently, in double precision, from the model's formulas and
// search rules: a change of a constant, of the order of operations, of a step size or of an
// end test shows up even when the result stays plausible.

#include "engine/Ballistics.h"

// A shooting problem in customary units, converted as the editors convert them.
struct Problem
{
    double dBC;
    double dFps;
    double dAltitudeFt;
    double dFahrenheit;
    double dInHg;
    double dInclineDeg;
    double dSightHeightIn;
    double dSightAngleMoa;
};

inline const Problem PROBLEMS[] = {
    {0.462, 2500, 0, 59, 29.53, 0, 1.5, 10},    // 0: defaults; crosses all four zones
    {0.462, 3000, 0, 59, 29.53, 0, 1.5, 10},    // 1
    {0.3, 1400, 0, 59, 29.53, 0, 1.5, 20},      // 2: on the 1400 ft/s bound: N = 0 zone
    {0.3, 1400.0001, 0, 59, 29.53, 0, 1.5, 20}, // 3: just above it: N = 0.5 zone
    {0.15, 1000, 0, 59, 29.53, 0, 0.5, 40},     // 4: N = -3, then the exponential zone
    {0.15, 950, 0, 59, 29.53, 0, 0.5, 40},      // 5
    {0.2, 800, 0, 59, 29.53, 0, 0.5, 50},       // 6: slowest zone only
    {0.6, 2900, 5000, 20, 25.1, 0, 2.0, 8},     // 7: altitude, cold, low barometer
    {0.462, 2500, 0, 59, 29.53, -15, 1.5, 12},  // 8: downhill
};

inline Ballistics ProblemBallistics(const Problem& p)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(p.dBC);
    c.SetMuzzleVelocity(p.dFps * 12 * 0.0254);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetAltitude(p.dAltitudeFt * 12 * 0.0254);
    k.SetTemperature(Temperature(p.dFahrenheit, TemperatureUnit::Fahrenheit));
    k.SetBarometer(p.dInHg * 3386.3881578947367);
    k.SetIncline(p.dInclineDeg * 0.017453292519943295);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetSightHeight(p.dSightHeightIn * 0.0254);
    f.SetSightAngle(p.dSightAngleMoa / 60 * 0.017453292519943295);
    b.SetFirearm(f);
    return b;
}
