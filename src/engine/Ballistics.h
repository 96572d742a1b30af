#pragma once
// The engine object: one firearm, one set of conditions and one cartridge, the current range,
// the drag-zone constants, the bullet's state at the current range and the cached sighting
// and group values. Documents own one; views, calculators and solvers work on copies, so a
// copy never allocates (the records keep their texts in fixed buffers).
//
// Units: everything is SI (metres, seconds, m/s, kilograms, radians) except the zone constants,
// which belong to the closed-form power-law drag model and carry its customary units (F in
// feet, G in sqrt(ft)/s).
//
// The members are implemented by topic: Trajectory.cpp (records, zone constants, state at a
// range, derived outputs), Sighting.cpp (sight-in quantities and solvers), Fitting.cpp (BC and
// muzzle-velocity fits), GroupEstimates.cpp (group size and hit probability) and
// RecordArchive.cpp (document blocks), SpinAndEarth.cpp (the spin and the earth's turn).

#include "engine/Air.h"
#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/EarthRotation.h"
#include "engine/Firearm.h"
#include "engine/ModelDrag.h"
#include "engine/PointMass.h"
#include "engine/SightTerms.h"
#include "engine/SpinTerms.h"
#include "engine/ZonePlan.h"
#include "tlmath/Physics.h"

#include <cstdint>
#include <span>
#include <string>

class Archive;

class Ballistics
{
public:
    Ballistics();

    // Default records, range 0, zone constants rebuilt, caches reset, archive version 0.
    void SetDefaults();

    // ---- Records --------------------------------------------------------------------------
    const Firearm& GetFirearm() const { return m_Firearm; }
    const Conditions& GetConditions() const { return m_Conditions; }
    const Cartridge& GetCartridge() const { return m_Cartridge; }
    // Replace a record, Recalculate, ResetSighting; returns the result of Recalculate.
    bool SetCartridge(Cartridge cartridge);
    bool SetConditions(Conditions conditions);
    // Replaces the firearm and resets the sighting caches; the firearm does not enter the zone
    // constants, so the state at the current range stays.
    void SetFirearm(Firearm firearm);
    // The sight's magnification, changed in place: it enters neither the trajectory nor any
    // sighting or group value, so every cache stays.
    void SetSightPower(double power) { m_Firearm.SetPower(power); }

    // Archive version handed to the three records when the object is stored or loaded.
    std::uint32_t GetVersion() const { return m_uVersion; }
    void SetVersion(std::uint32_t version) { m_uVersion = version; }

    // ---- Trajectory -----------------------------------------------------------------------
    // The model of velocity, time and drop at a range: the zone model (the default) or a
    // point-mass integration with a standard drag function, which reads the cartridge's BC as
    // a coefficient of that function. Setting it recalculates and resets the sighting caches;
    // returns the result of Recalculate.
    DragModel GetDragModel() const { return m_DragModel; }
    bool SetDragModel(DragModel model)
    {
        m_DragModel = model;
        m_PointMass.SetFunction(FunctionFor(model));
        const bool ok = Recalculate();
        ResetSighting();
        return ok;
    }
    // The drag function a model flies with the cartridge: the standard table, or the
    // cartridge's measured curve (an empty function that never flies when it has none); null
    // for the zone model.
    const DragFunction* FunctionFor(DragModel model) const;
    // Why the cartridge cannot be flown under model (a BC or a curve it lacks, and where to
    // enter it), empty when it can.
    std::string MissingDragFor(DragModel model) const;
    // The name of the drag model in use as the report and the graph show it: the model's, or
    // the measured curve's own name.
    std::string DragModelTitle() const;
    // The muzzle velocity in use (m/s): the cartridge's, moved by its powder's sensitivity from
    // the temperature it was measured at to the powder's temperature of the conditions (the
    // air's when they give none). Without a sensitivity the cartridge's, bit for bit.
    double MuzzleVelocityInUse() const;

    // The air of the conditions as the drag-table engine sees it.
    air::State Air() const;
    // The drag the model flies the cartridge with: its BC in force at the muzzle, the BC's
    // reference air, the schedule in force (ModelDrag.h).
    ModelDrag GetModelDrag() const;
    // What the drag-table flight of the records and model is: the cartridge's BC for the
    // model's table with its reference air, the air and the wind.
    PointMassLoad PointMassLoadFor() const;

    // Rebuilds the zone constants from the cartridge and the conditions, then evaluates the
    // current range; returns the result of that evaluation.
    bool Recalculate();
    // Evaluates velocity, time and drop at range metres. False for a range of 0 or less, when
    // the bullet would be slower than 100 ft/s there, and when the evaluation cannot go on.
    bool CalcAtRange(double range);
    // Forgets the cached sighting and group values.
    void ResetSighting();

    // State at the current range.
    double GetRange() const { return m_dRange; }       // metres
    double GetVelocity() const { return m_dVelocity; } // m/s
    double GetTime() const { return m_dTime; }         // seconds
    double GetDrop() const { return m_dDrop; }         // metres below the line of departure

    // Zone constants of the starting velocity.
    double GetCorrectedBC() const { return m_dCorrectedBC; } // dimensionless
    double GetG() const { return m_dG; }                     // sqrt(ft)/s
    double GetF() const { return m_dF; }                     // feet
    double GetN() const { return m_dN; }                     // dimensionless

    // Effective sight angle (indicated minus offset), radians.
    double GetSightAngle() const { return m_Firearm.GetEffectiveSightAngle(); }
    // Sets the effective sight angle and resets the sighting caches.
    void ApplySightAngle(double angle);

    // Derived outputs at the current range.
    Length Height() const;       // above the line of sight
    Length Windage() const;      // wind drift
    double Energy() const;       // joules
    double PowerFactor() const;  // ft/s x grains / 1000
    double HeightAngle() const;  // radians; 0 within half a yard
    double WindageAngle() const; // radians; 0 within half a yard

    // ---- Spin and the earth's turn (drag-table models only; SpinAndEarth.cpp) -------------
    // Height and Windage include each effect that is on. Miller's stability factor at the
    // muzzle, 0 when the spin effects are off (the zone model, no twist, no bullet length).
    double StabilityFactor() const { return m_Spin.dStability; }
    // The records name what the spin effects need (whether or not the model uses them).
    bool SpinGiven() const { return SpinTerms::Given(m_Cartridge, m_Firearm); }
    bool SpinOn() const { return m_Spin.IsOn(); }
    bool EarthRotationOn() const { return m_Earth.IsOn(); }
    // Litz's spin drift at the current range, metres to the right.
    double SpinDrift() const;
    // Litz's aerodynamic jump of the current wind, radians up.
    double AerodynamicJump() const;
    // The Coriolis deflection at the current range, metres to the right (part of Windage).
    double CoriolisDrift() const { return m_dCoriolisDrift; }
    // The sight's windage, radians to the right: set by SetZeroRange so that the still-air
    // windage (spin drift and Coriolis) is 0 at the zero range, as a sight zeroed for windage
    // there; 0 (a sight set along the bore) after any other change of the sight or firearm.
    double GetSightWindage() const { return m_dSightWindage; }

    // ---- Range card ------------------------------------------------------------------------
    // The state at one range and the height and drift there (metres, seconds, m/s); bOk is
    // what CalcAtRange answered.
    using CardRow = PathPoint::Row;
    // Row i for ranges[i], for as many ranges as there are rows: what CalcAtRange(ranges[i])
    // answers and leaves, with Height and Windage there, bit for bit. The zone model evaluates
    // the ranges side by side, which costs far less than one after the other. The object is
    // left as CalcAtRange of the last range leaves it (untouched when there is none).
    void RangeCard(std::span<const double> ranges, std::span<CardRow> rows);

    // ---- Sighting (metres, radians; a solver returns the applied angle or 0) --------------
    double MidrangeHeight();
    double MidrangeDistance();
    double FarZero();
    double NearZero();
    double PointBlankRange();
    double SolveSightAngle(double range, double height);
    // The sight angle for a zero at range whose far zero, as FarZero finds it (the last step
    // of its search at or above the line of sight, up to a tenth of a metre short of the
    // crossing), lies within tolerance of range: the crossing is moved out by the least that
    // takes. A range short of the highest point, where the crossing is the near zero, or a far
    // zero that no such move brings within tolerance, keeps the angle of SolveSightAngle
    // (range, 0). Applied and returned as SolveSightAngle does; 0 when it finds none.
    double SolveZeroShown(double range, double tolerance);
    double SetZeroRange(double range);
    double SetMidrangeHeight(double height);
    double SetMidrangeDistance(double distance);
    double SetNearZero(double range);
    double SetPointBlankRange(double range);
    double SetPointBlankSize(double size);
    // The firearm's zero range, when it gives one: the sight angle solved for it with the
    // records and model in use, applied. False, with the angle left, when the range cannot be
    // reached; true without a zero range.
    bool ApplyZeroRange();

    // ---- Fitting (metres, m/s, radians) ---------------------------------------------------
    // The BC fits find the BC in force of the model (ModelDrag.h): the G7 BC under the G7
    // table, every BC of a schedule for the table in proportion, the G1 BC otherwise; a measured
    // curve's own drag has none. These read and set it in the cartridge (without
    // recalculating); SetModelBC is false, changing nothing, when there is none to set.
    double GetModelBC() const { return GetModelDrag().dBC; }
    bool SetModelBC(double bc);
    double SolveBCFromVelocity(double range, double velocity);
    double SolveBCFromDrops(double range1, double height1, double range2, double height2);
    double SolveMVFromChrono(double range, double velocity);
    double SolveMVFromDrops(double range1, double height1, double range2, double height2);
    double SightAngleForHeight(double height);

    // ---- Group estimates ------------------------------------------------------------------
    Length GroupSize();
    Angle GroupAngle();
    double HitProbability();
    // Keeps a hit probability estimated apart (from a HitSimulation of this state, counted in
    // parts) as the cached value, which HitProbability then returns.
    void StoreHitProbability(double p) { m_dHitProbability = p; }

    // ---- Document blocks: firearm, conditions, cartridge ----------------------------------
    void Serialize(Archive& ar);

    // Cached values, for callers that report them (negative or 0 = not computed).
    double GetCachedFarZero() const { return m_dFarZero; }
    double GetCachedMidrangeDistance() const { return m_dMidrangeDistance; }
    double GetCachedMidrangeHeight() const { return m_dMidrangeHeight; }
    double GetCachedGroupSize() const { return m_dGroupSize; }
    double GetCachedHitProbability() const { return m_dHitProbability; }

private:
    // The simulated shooter changes the wind speed and muzzle velocity of its private copy
    // for every shot and evaluates once, without the setters' extra evaluations.
    friend class CShot;

    // The angle-bisection of the sight-angle solvers (Sighting.cpp).
    enum class SightQuantity
    {
        MidrangeHeight,
        MidrangeDistance,
        PointBlankRange,
        NearZero
    };
    static double QuantityAt(const Ballistics& base, SightQuantity q, double angle);
    // The range where the flown path crosses level (metres above the line of sight), between
    // a range below it and one above it (Sighting.cpp).
    double PathCrossing(double below, double above, double level) const;
    // The first range beyond the highest point where the flown path is level, 0 when the
    // flight ends before.
    double PathFallsTo(double level);

    Firearm m_Firearm;
    Conditions m_Conditions;
    Cartridge m_Cartridge;
    double m_dRange = 0.0; // metres
    std::uint32_t m_uVersion = 0;
    double m_dCorrectedBC = 0.0;
    double m_dG = 0.0;
    double m_dF = 0.0;
    double m_dN = 0.0;
    double m_dVelocity = 0.0;         // m/s
    double m_dTime = 0.0;             // s
    double m_dDrop = 0.0;             // m
    double m_dWindage = 0.0;          // m, the drag-table flight's
    double m_dCoriolisDrift = 0.0;    // m to the right
    double m_dFarZero = 0.0;          // m; 0 = not computed
    double m_dMidrangeDistance = 0.0; // m; 0 = not computed
    double m_dMidrangeHeight = 0.0;   // m; -2 x sight height when reset
    double m_dGroupSize = -1.0;       // m; -1 = not computed
    double m_dHitProbability = -1.0;  // 0..1; -1 = not computed
    DragModel m_DragModel = DragModel::Zone;
    // The drag-table flight of the current load, integrated on demand.
    PointMassTrajectory m_PointMass;
    PointMassLoad m_PointLoad;
    // What the zone model's evaluations of the current load share (Trajectory.cpp).
    ZonePlan m_Plan;
    // The sight and wind factors of Height and Windage.
    SightTerms m_Sight;
    // The spin terms of the current load and firearm (SpinAndEarth.cpp).
    SpinTerms m_Spin;
    // The earth's turn in the flight's frame; off for the zone model or without a latitude.
    EarthRotation::Frame m_Earth;
    double m_dSightWindage = 0.0; // radians to the right
    void UpdateSpinAndEarth();
    bool SpinOrEarthOn() const { return m_Spin.IsOn() || m_Earth.IsOn() || m_dSightWindage != 0; }
    // Sets the sight's windage for a zero at range metres, the current range.
    void ZeroWindage(double range);
    // Spin drift less the sight's windage at the current range (the flight's windage holds
    // the Coriolis deflection).
    double SpinAndSightWindage() const;
    // The earth's turn of the conditions (off without a latitude).
    EarthRotation::Frame EarthFrame() const;
};
