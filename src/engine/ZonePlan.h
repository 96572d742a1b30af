#pragma once
// What an engine keeps of the zone model (engine/ZoneModel.h) between evaluations.
//
// Everything about a zone that does not depend on the range (its constants, the range to its
// lower bound, the time and drop it adds when the bullet leaves it, the limit beyond which a
// range surely leaves it) is worked out once per load, the first time an evaluation needs it,
// and kept in the plan. An evaluation then does only the work of the zone its range ends in.
// Every value is formed with the model's formulas in the same order as ZoneModel::Evaluate,
// so the results are the same to the last bit.

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/SightTerms.h"
#include "engine/ZoneModel.h"

#include <bit>
#include <cstdint>

class ZonePlan
{
public:
    // The base constants of the records, built anew only when one of their inputs has changed
    // since the last call (the continuations built on the old ones are then dropped).
    const ZoneModel::Base& BaseFor(const Cartridge& cartridge, const Conditions& conditions);
    // Brings the plan up to date with the records and the engine's first zone (its zone
    // constants and muzzle velocity). Records may have been changed in place since the last
    // call: whatever depends on a changed input is built anew.
    void Prepare(const ZoneModel::Zone& first, const Cartridge& cartridge,
                 const Conditions& conditions)
    {
        if (!Holds(first, cartridge, conditions))
            Rebuild(first, cartridge, conditions);
    }

    // Velocity, time and drop at range r metres: false for a range of 0 or less (or NaN or
    // infinite), when the bullet would be slower than 100 ft/s there and when the evaluation
    // cannot go on; a failure within a continuation leaves {muzzle velocity, 0, 0}.
    // rf is ToFeet(r), which the caller may form early.
    bool Evaluate(double r, double rf, ZoneModel::State& s);
    // The rows of a path with factors f at n ranges aRange: each row's state and answer as
    // Evaluate gives them, worked out stage by stage (every range's velocity, then every time
    // and drop) so that the pow calls of different ranges overlap, and its height and drift.
    void EvaluateMany(int n, const double* aRange, const PathPoint::Factors& f,
                      PathPoint::Row* aRow);

    // Time and drop at range r of n loads that differ only in their muzzle velocities aV0,
    // each as a zone set-up for that velocity and an evaluation give them, worked out side by
    // side. Only loads whose range ends in their first zone are done (abDone); the others are
    // left to the caller.
    static void FirstZoneShots(const ZoneModel::Base& base, double r, int n, const double* aV0,
                               double* aTime, double* aDrop, bool* abDone);

private:
    // How a range that surely leaves the zone is recognised without evaluating the velocity:
    // a test on the variable the velocity is formed from, turned into the range from which
    // on it passes.
    enum class Exit : std::uint8_t
    {
        Unknown, // not worked out yet
        None,    // no such test: the velocity is evaluated
        Below,   // power zone with N > 0: x = 1 - N x rf / F below dExitLimit
        Above,   // power zone with N < 0: x above dExitLimit
        Decay    // exponential zone: -rf / (K x BCc) below dExitLimit
    };

    struct Leg
    {
        // Constants of the zone.
        double dV0;        // m/s
        double dV0f;       // ft/s
        double dF;         // feet
        double dN;         //
        double dInvN;      // 1 / N
        double dBC;        // corrected BC
        double dKBC;       // K x BCc (exponential zone)
        double dBound;     // lower bound, m/s
        double dTimeScale; // (F / V0f) / (1 - N)
        double dTimePower; // 1 - N
        double dDropScale; // G / V0f
        double dExitLimit;
        double dSureExit; // m: from this range on, the test passes
        int iRow;         // -1: no zone
        bool bValid;      // the constants above belong to the current load
        bool bComplete;   // the exit values below are known
        bool bNext;       // a slower zone follows
        Exit exit;
        // What the zone adds when the bullet leaves it at its lower bound.
        ZoneModel::Leaving out;
    };

    // An evaluation under way: the zone it has reached, the rest of the range there (in metres
    // and feet), the velocity evaluated in that zone and the part of the range each zone on
    // the way started with.
    struct Walk
    {
        double aRange[ZoneModel::ROWS];
        double dRest;
        double dRestFeet;
        double dVelocity;
        int k;
    };

    // The inputs the base constants and the first zone are made from, in the order of their
    // keys.
    struct BaseInputs
    {
        double a[5];
        BaseInputs(const Cartridge& cartridge, const Conditions& conditions)
            : a{cartridge.GetBC(), conditions.GetTemperature().kelvin(), conditions.GetBarometer(),
                conditions.GetAltitude(), conditions.GetGravity()}
        {
        }
    };
    struct FirstInputs
    {
        double a[5];
        explicit FirstInputs(const ZoneModel::Zone& first)
            : a{first.dV0, first.dCorrectedBC, first.dG, first.dF, first.dN}
        {
        }
    };
    // Whether the plan is up to date with these inputs, bit for bit: the check every evaluation
    // makes, kept inline so that it costs a few compares.
    bool Holds(const ZoneModel::Zone& first, const Cartridge& cartridge,
               const Conditions& conditions) const
    {
        const BaseInputs base(cartridge, conditions);
        const FirstInputs zone(first);
        std::uint64_t differ = 0;
        for (int i = 0; i < 5; ++i)
            differ |= (m_keyBase[i] ^ std::bit_cast<std::uint64_t>(base.a[i])) |
                      (m_keyFirst[i] ^ std::bit_cast<std::uint64_t>(zone.a[i]));
        return differ == 0 && m_bBase && m_legs[0].bValid;
    }
    // Prepare's work when an input has changed.
    void Rebuild(const ZoneModel::Zone& first, const Cartridge& cartridge,
                 const Conditions& conditions);
    static Leg MakeLeg(const ZoneModel::Zone& z);
    // Moves w on through the zones its rest surely leaves, by their exit tests, to the zone
    // whose velocity is to be evaluated; false when the evaluation cannot go on.
    bool Seek(Walk& w);
    // Moves w into the zone after its own, which the bullet leaves first; false when there is
    // none.
    bool Pass(Walk& w);
    // The drop at the end of a range that ends in zone k, from the drop within that zone and
    // the part of the range each zone on the way started with (aRange).
    double DropThrough(int k, const double* aRange, double drop) const;
    // The state at the end of a range that ends in zone k at velocity v, from the time within
    // that zone and the drop at the end: the answer of Evaluate.
    bool Settle(int k, double v, double t, double drop, ZoneModel::State& s) const;
    // The velocity at rf feet into a leg.
    static double VelocityAt(const Leg& leg, double rf);
    // Time and drop for a range that ends rf feet into a leg, at velocity v.
    static void EndIn(const Leg& leg, double rf, double v, double& t, double& drop);
    // Works out the exit values of leg k.
    void Complete(int k);
    // Builds the constants of the leg after leg k, which has a slower zone after it.
    void BuildNext(int k);
    // Works out the exit test of a completed leg.
    static void FindExit(Leg& leg);
    // Works out the exit tests of the completed legs that have none yet, then the routes of a
    // batch evaluation by them.
    void FindRoutes();
    // The exit test on the variable the velocity is formed from, at range r metres.
    static bool Leaves(const Leg& leg, double r);

    Leg m_legs[ZoneModel::ROWS] = {};
    // The routes of a batch evaluation through the zones as far as the legs are known: per
    // zone, the range from which on a walk passes it without evaluating anything there (that
    // of its exit test, once the test is known and the next zone built; infinite before) and
    // the one below which Seek would leave a walk in it (that of its exit test too, once known;
    // without a test, Seek leaves every walk where it is; minus infinity for the first zone of
    // a load without one, so that every range goes to Evaluate). They hold while m_bRoutes is
    // set; whatever changes a leg clears it.
    double m_aSkipFrom[ZoneModel::ROWS] = {};
    double m_aStaysBelow[ZoneModel::ROWS] = {};
    bool m_bRoutes = false;
    ZoneModel::Base m_base{};
    // The inputs the plan was made from, bit for bit.
    std::uint64_t m_keyFirst[5] = {};
    std::uint64_t m_keyBase[5] = {};
    bool m_bBase = false;
};
