#pragma once
// A plain point-mass integration for checking the engine: the classical Runge-Kutta method with
// a fixed time step, in time, with the state at each asked range found by a partial last step.
// Three dimensions (x downrange, y up, z right), the drag on the velocity relative to the air.

#include "engine/DragTables.h"
#include "engine/PointMass.h"

#include <cmath>
#include <vector>

struct ReferenceFlight
{
    struct State
    {
        double x, y, z, vx, vy, vz;
    };

    const DragFunction* table;
    PointMassLoad load;
    int seg = -1;
    int scheduleSeg = -1;

    State Rate(const State& s)
    {
        constexpr double K = 0.0764742 * 3.141592653589793 / (8 * 144);
        const double wx = s.vx - load.dWindRange;
        const double wz = s.vz - load.dWindCross;
        const double u = std::sqrt(wx * wx + s.vy * s.vy + wz * wz);
        // A schedule's BC in force, as the schedule itself gives it.
        const double bc = load.schedule.IsActive()
                              ? load.schedule.At(u, u / load.dSpeedOfSound, scheduleSeg)
                              : load.dBC;
        const double d =
            K * load.dDensityRatio / bc / 0.3048 * table->At(u / load.dSpeedOfSound, seg) * u;
        return {s.vx, s.vy, s.vz, -d * wx, -d * s.vy - load.dGravity, -d * wz};
    }

    State Advance(const State& s, double dt)
    {
        const State k1 = Rate(s);
        const State k2 = Rate(Add(s, k1, dt / 2));
        const State k3 = Rate(Add(s, k2, dt / 2));
        const State k4 = Rate(Add(s, k3, dt));
        const double w = dt / 6;
        return {s.x + w * (k1.x + 2 * (k2.x + k3.x) + k4.x),
                s.y + w * (k1.y + 2 * (k2.y + k3.y) + k4.y),
                s.z + w * (k1.z + 2 * (k2.z + k3.z) + k4.z),
                s.vx + w * (k1.vx + 2 * (k2.vx + k3.vx) + k4.vx),
                s.vy + w * (k1.vy + 2 * (k2.vy + k3.vy) + k4.vy),
                s.vz + w * (k1.vz + 2 * (k2.vz + k3.vz) + k4.vz)};
    }

    static State Add(const State& s, const State& k, double h)
    {
        return {s.x + h * k.x,   s.y + h * k.y,   s.z + h * k.z,
                s.vx + h * k.vx, s.vy + h * k.vy, s.vz + h * k.vz};
    }

    // Velocity, time, drop and windage at each range (ascending, metres), with a time step of dt;
    // the ranges beyond the end of the flight are left out.
    std::vector<PointMassState> At(const std::vector<double>& ranges, double dt)
    {
        std::vector<PointMassState> out;
        out.reserve(ranges.size());
        State s{0, 0, 0, load.dMuzzleVelocity, 0, 0};
        double t = 0;
        for (double r : ranges)
        {
            for (;;)
            {
                const State next = Advance(s, dt);
                if (next.x >= r)
                    break;
                // The engine's flight ends below 100 ft/s or steeper than 45 degrees.
                if (next.vx * next.vx + next.vy * next.vy + next.vz * next.vz < 30.48 * 30.48 ||
                    -next.vy > next.vx)
                    return out;
                s = next;
                t += dt;
            }
            // The partial step that ends at r, found by Newton's method.
            double tau = (r - s.x) / s.vx;
            State e = Advance(s, tau);
            for (int i = 0; i < 3; ++i)
            {
                tau += (r - e.x) / e.vx;
                e = Advance(s, tau);
            }
            out.push_back({std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz), t + tau, -e.y, e.z});
        }
        return out;
    }
};
