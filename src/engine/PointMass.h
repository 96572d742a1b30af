#pragma once
// The point-mass trajectory of a drag-table model. The bullet leaves along the line of
// departure (taken as level) with the muzzle velocity; gravity pulls it at right angles and the
// air decelerates it against its path by K x Cd(M) x u² / BCc, with BCc the ballistic
// coefficient corrected for the air as the zone model corrects it (so that both models read the
// conditions alike) and K = rho0 x pi / (8 x 144), rho0 = 0.0764742 lb/ft³.
//
// The flight is integrated once per load, over the range, and kept as a fixed array of steps;
// every range is then answered from the step that holds it. The integration goes only as far
// as the ranges asked for so far, so a short table costs a short integration.

#include "engine/DragTables.h"

struct PointMassLoad
{
    double dMuzzleVelocity = 0.0; // m/s
    double dCorrectedBC = 0.0;    // lb/in²
    double dSpeedOfSound = 0.0;   // m/s
    double dGravity = 0.0;        // m/s²

    bool operator==(const PointMassLoad&) const = default;
};

struct PointMassState
{
    double dVelocity = 0.0; // m/s, along the path
    double dTime = 0.0;     // s
    double dDrop = 0.0;     // m below the line of departure
};

class PointMassTrajectory
{
public:
    // Enough steps for any flight down to 100 ft/s; a range beyond the last stored step is
    // integrated on from there without storing.
    static constexpr int MAX_STEPS = 256;

    PointMassTrajectory() = default;
    // Copies only the steps in use.
    PointMassTrajectory(const PointMassTrajectory& other) noexcept;
    PointMassTrajectory& operator=(const PointMassTrajectory& other) noexcept;

    // The drag function (kept by pointer); null switches the point-mass trajectory off.
    // Forgets the flight.
    void SetFunction(const DragFunction* function);
    const DragFunction* GetFunction() const { return m_pFunction; }
    bool IsActive() const { return m_pFunction != nullptr; }

    // Velocity, time and drop at range metres for the load, integrating it first when it is
    // not the load of the stored flight. False (with the muzzle velocity, no time and no drop)
    // for a range of 0 or less, a load that cannot fly, and a range beyond the end of the
    // flight (where it turns steeper than 45 degrees); false with the state when the bullet is
    // slower than 100 ft/s there.
    bool At(const PointMassLoad& load, double range, PointMassState& state);

    // Steps in the stored flight (for tests and benchmarks).
    int GetStepCount() const { return m_nNodes; }

private:
    // The state at a range x, with its derivatives along x.
    struct Node
    {
        double x;
        double t;
        double y; // height above the line of departure
        double vx;
        double vy;
        double dvx; // d vx / dx
        double dvy; // d vy / dx
        double ivx; // 1 / vx = dt / dx
        double u;   // speed
        double cd;
        int seg; // drag function segment
    };

    void Start(const PointMassLoad& load);
    void Derive(Node& n) const;
    double NominalStep(const Node& n) const;
    double KinkSpeed(const Node& n, double h, double& dx) const;
    Node Step(const Node& from, double h) const;
    Node Advance(const Node& from) const;
    bool Ends(const Node& n) const;
    void Interpolate(const Node& a, const Node& b, double x, PointMassState& state, bool& ok) const;

    const DragFunction* m_pFunction = nullptr;
    PointMassLoad m_Load;
    bool m_bLoaded = false; // m_Load has been integrated (or found unable to fly)
    bool m_bFlies = false;
    bool m_bEnded = false;      // the last node ends the flight
    double m_dDragFactor = 0.0; // K / BCc, per metre
    double m_dMachPerSpeed = 0.0;
    int m_nNodes = 0;
    Node m_Nodes[MAX_STEPS];
};
