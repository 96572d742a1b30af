#pragma once
// The point-mass trajectory of a drag-table model, flown in three dimensions through moving air.
// The bullet leaves along the line of departure (taken as level) with the muzzle velocity;
// gravity pulls it at right angles, and the air decelerates it against its velocity relative to
// the air, w = v - wind, by k x Cd(|w| / a) x |w| x w, with k = K x (rho / rho_ref) / BC and
// K = rho_ICAO x pi / (8 x 144), rho_ICAO = 0.0764742 lb/ft³ (the standard drag functions'
// air). Axes: x downrange, y up, z to the right seen from behind the shooter.
//
// The flight is integrated once per load, over the range, and kept as a fixed array of steps;
// every range is then answered from the step that holds it. The integration goes only as far
// as the ranges asked for so far, so a short table costs a short integration, and never
// beyond MAX_RANGE or MAX_FLIGHT_STEPS steps, so that no load keeps it busy.

#include "engine/BCSchedule.h"
#include "engine/BCScheduleFactor.h"
#include "engine/DragTables.h"
#include "engine/EarthRotation.h"

struct PointMassLoad
{
    double dMuzzleVelocity = 0.0; // m/s
    double dBC = 0.0;             // lb/in², for the drag function in use
    double dDensityRatio = 0.0;   // the air's density over that of the BC's reference air
    double dSpeedOfSound = 0.0;   // m/s
    double dGravity = 0.0;        // m/s²
    double dWindRange = 0.0;      // m/s, the wind's downrange component
    double dWindCross = 0.0;      // m/s, the wind's component to the right
    // The earth's turn in the flight's frame: its Coriolis acceleration -2 Omega x v joins the
    // drag and gravity (off: nothing is added).
    EarthRotation::Frame earth{};
    // BCs by velocity band or Mach number in place of dBC, when active (dBC is then the one in
    // force at the muzzle).
    BCSchedule schedule{};

    bool operator==(const PointMassLoad&) const = default;
};

struct PointMassState
{
    double dVelocity = 0.0; // m/s, over the ground, along the path
    double dTime = 0.0;     // s
    double dDrop = 0.0;     // m below the line of departure
    double dWindage = 0.0;  // m to the right of the line of departure
    // The share of the windage that the Coriolis acceleration gives, m to the right.
    double dCoriolis = 0.0;
};

class PointMassTrajectory
{
public:
    // Enough steps for any flight down to 100 ft/s; a range beyond the last stored step is
    // integrated on from there without storing.
    static constexpr int MAX_STEPS = 256;
    // The farthest range integrated (m) and the most steps a flight takes: beyond either, a
    // range is answered as not reached.
    static constexpr double MAX_RANGE = 100000.0;
    static constexpr int MAX_FLIGHT_STEPS = 20000;

    PointMassTrajectory() = default;
    // Copies only the steps in use.
    PointMassTrajectory(const PointMassTrajectory& other) noexcept;
    PointMassTrajectory& operator=(const PointMassTrajectory& other) noexcept;

    // The drag function (kept by pointer); null switches the point-mass trajectory off.
    // Forgets the flight.
    void SetFunction(const DragFunction* function);
    const DragFunction* GetFunction() const { return m_pFunction; }
    bool IsActive() const { return m_pFunction != nullptr; }

    // Velocity, time, drop and windage at range metres for the load, integrating it first when
    // it is not the load of the stored flight. False (with the muzzle velocity and nothing else)
    // for a range of 0 or less, a load that cannot fly, and a range beyond the end of the
    // flight (where it turns steeper than 45 degrees, or past MAX_RANGE or MAX_FLIGHT_STEPS);
    // false with the state when the bullet is slower than 100 ft/s there.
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
        double z; // to the right of it
        double vx;
        double vy;
        double vz;
        double dvx; // d vx / dx
        double dvy; // d vy / dx
        double dvz; // d vz / dx
        // The Coriolis share of z and vz: the horizontal Coriolis acceleration, damped by the
        // drag as vz is, integrated on its own (0 with the earth's turn off).
        double zc;
        double vzc;
        double dvzc;
        double ivx; // 1 / vx = dt / dx
        double ur;  // speed relative to the air
        double cd;
        int seg;  // drag function segment
        double k; // the drag factor in force, per metre
    };

    void Start(const PointMassLoad& load);
    // The deceleration over the air speed (per second) at air speed ur: the drag in force,
    // with its coefficient cd and the factor k of the BC in force.
    // held: the factor to take in place of the one in force at ur (0: none).
    double Drag(double ur, double& cd, int& seg, double& k, double held) const;
    void Derive(Node& n, double held = 0.0) const;
    double NominalStep(const Node& n) const;
    // The air speed a step from n of nominal length h ends on, with its length dx: a table
    // point whose kink matters, or a band's velocity (band: its index, else -1); -1 for none.
    double KinkSpeed(const Node& n, double h, double& dx, int& band) const;
    Node Step(const Node& from, double h) const;
    // The next step from a node, into next; true when it ends in another band of a
    // schedule than it flew, beyond then holding its end in that band.
    bool Advance(const Node& from, Node& next, Node& beyond) const;
    bool Ends(const Node& n) const;
    void Interpolate(const Node& a, const Node& b, double x, PointMassState& state, bool& ok) const;

    const DragFunction* m_pFunction = nullptr;
    PointMassLoad m_Load;
    bool m_bLoaded = false; // m_Load has been integrated (or found unable to fly)
    bool m_bFlies = false;
    bool m_bEnded = false;      // the last node ends the flight
    double m_dDragFactor = 0.0; // k, per metre (at the muzzle, with a schedule)
    bool m_bSchedule = false;   // the load's BC schedule is in force
    bool m_bBands = false;      // ... and it is one of bands, whose BC jumps
    // The schedule's factor along the speed, and where its last look-up ended: a hint only
    // (the factor found is the same from any start), so that successive steps walk a knot or
    // two.
    BCScheduleFactor m_ScheduleFactor;
    mutable int m_iScheduleSeg = -1;
    double m_dMachPerSpeed = 0.0;
    int m_nNodes = 0;
    Node m_Nodes[MAX_STEPS];
};
