// Records, drag-zone constants and the closed-form trajectory of Ballistics. The model itself
// and what the evaluations of a load share live in ZonePlan.

#include "engine/Ballistics.h"
#include "engine/PowderTemperature.h"
#include "tlmath/Units.h"

#include <cmath>

Ballistics::Ballistics()
{
    SetDefaults();
}

void Ballistics::SetDefaults()
{
    m_Cartridge.SetDefaults();
    m_Firearm.SetDefaults();
    m_Conditions.SetDefaults();
    m_dRange = 0.0;
    m_dN = 0.0;
    m_dF = 0.0;
    m_dG = 0.0;
    m_dCorrectedBC = 0.0;
    m_dWindage = 0.0;
    m_PointLoad = {};
    m_DragModel = DragModel::Zone;
    m_PointMass.SetFunction(nullptr);
    ResetSighting();
    Recalculate(); // range 0 is not evaluated: the failure is expected
    m_uVersion = 0;
}

bool Ballistics::SetCartridge(Cartridge cartridge)
{
    m_Cartridge = cartridge;
    // A measured curve is the cartridge's own: another cartridge flies another function.
    if (m_DragModel == DragModel::Curve && m_PointMass.GetFunction() != FunctionFor(m_DragModel))
        m_PointMass.SetFunction(FunctionFor(m_DragModel));
    const bool ok = Recalculate();
    ResetSighting();
    return ok;
}

bool Ballistics::SetConditions(Conditions conditions)
{
    m_Conditions = conditions;
    const bool ok = Recalculate();
    ResetSighting();
    return ok;
}

void Ballistics::SetFirearm(Firearm firearm)
{
    m_Firearm = firearm;
    m_dSightWindage = 0.0;
    UpdateSpinAndEarth();
    ResetSighting();
}

void Ballistics::ApplySightAngle(double angle)
{
    m_Firearm.SetEffectiveSightAngle(angle);
    m_dSightWindage = 0.0;
    ResetSighting();
}

bool Ballistics::Recalculate()
{
    if (m_PointMass.IsActive())
        m_PointLoad = PointMassLoadFor();
    const ZoneModel::Base base = m_Plan.BaseFor(m_Cartridge, m_Conditions);
    m_dCorrectedBC = base.dCorrectedBC;
    m_dG = base.dG;
    const double v0 = MuzzleVelocityInUse();
    const int iRow = ZoneModel::FindRow(v0);
    if (iRow >= 0)
    {
        const ZoneModel::Row& row = ZoneModel::Table()[iRow];
        m_dF = ZoneModel::RetardationCoefficient(row, v0, m_dCorrectedBC);
        m_dN = row.dN;
    }
    else
    {
        // No zone below a velocity of 0 (or NaN): nothing can be evaluated.
        m_dF = 0.0;
        m_dN = 0.0;
    }
    UpdateSpinAndEarth();
    return CalcAtRange(m_dRange);
}

bool Ballistics::CalcAtRange(double range)
{
    // The first division of the zone model's evaluation, started before the checks below.
    const double rangeFeet = ZoneModel::ToFeet(range);
    m_Sight.Update(GetSightAngle(), m_Conditions.GetIncline(), m_Conditions.GetWindDirection());
    // Either model's state at the range is kept the same way.
    const auto keep = [this, range](const auto& s, bool ok)
    {
        m_dRange = range;
        m_dVelocity = s.dVelocity;
        m_dTime = s.dTime;
        m_dDrop = s.dDrop;
        return ok;
    };
    if (m_PointMass.IsActive())
    {
        PointMassState s;
        const bool ok = m_PointMass.At(m_PointLoad, range, s);
        m_dWindage = s.dWindage;
        m_dCoriolisDrift = s.dCoriolis;
        return keep(s, ok);
    }
    m_Plan.Prepare({MuzzleVelocityInUse(), m_dCorrectedBC, m_dG, m_dF, m_dN}, m_Cartridge,
                   m_Conditions);
    ZoneModel::State s{};
    const bool ok = m_Plan.Evaluate(range, rangeFeet, s);
    return keep(s, ok);
}

PointMassLoad Ballistics::PointMassLoadFor() const
{
    // The BC of the model's table and its reference air: the cartridge's G1 or G7 BC, the BC of
    // a bullet's own measured drag, or a schedule of BCs for the table (which replaces the
    // single BC of G1 or G7). A table the cartridge has no BC for flies nothing (BC 0).
    double bc = 0.0;
    air::ReferenceAir reference = air::ReferenceAir::Icao;
    BCSchedule schedule;
    const FlownCurve* curve = m_Cartridge.GetDragCurve();
    if (m_DragModel == DragModel::G1)
    {
        bc = m_Cartridge.GetBC();
        reference = m_Cartridge.GetBCReference();
    }
    else if (m_DragModel == DragModel::G7)
    {
        bc = m_Cartridge.GetBC7();
        reference = m_Cartridge.GetBC7Reference();
    }
    else if (m_DragModel == DragModel::Curve && curve &&
             curve->curve.GetForm() == DragCurveForm::OwnDrag)
        bc = curve->dOwnBC; // the curve's own drag is in absolute (ICAO-referred) terms
    const bool ownDrag = m_DragModel == DragModel::Curve && curve &&
                         curve->curve.GetForm() == DragCurveForm::OwnDrag;
    const air::State a = air::ForConditions(m_Conditions);
    const double v0 = MuzzleVelocityInUse();
    if (!ownDrag && m_Cartridge.GetBCSchedule().IsActive() &&
        m_Cartridge.GetBCScheduleTable() == m_DragModel)
    {
        schedule = m_Cartridge.GetBCSchedule();
        reference = m_Cartridge.GetBCScheduleReference();
        int seg = -1;
        bc = schedule.At(v0, v0 / a.dSpeedOfSound, seg);
    }
    // The wind's direction is where it blows toward, clockwise from the line of fire.
    const double w = m_Conditions.GetWindSpeed();
    const double direction = m_Conditions.GetWindDirection();
    return {v0,
            bc,
            a.dDensity / air::ReferenceDensity(reference),
            a.dSpeedOfSound,
            m_Conditions.GetGravity(),
            w * std::cos(direction),
            w * std::sin(direction),
            EarthFrame(),
            schedule};
}

const DragFunction* Ballistics::FunctionFor(DragModel model) const
{
    if (model != DragModel::Curve)
        return GetDragFunction(model);
    // Without a curve the flight stays a drag-table one that cannot fly (its BC is 0), rather
    // than falling back on the zone model.
    static const DragFunction none(nullptr, 0);
    const FlownCurve* curve = m_Cartridge.GetDragCurve();
    return curve ? &curve->function : &none;
}

std::string Ballistics::MissingDragFor(DragModel model) const
{
    if (model == DragModel::Zone)
        return {};
    const bool scheduled =
        m_Cartridge.GetBCSchedule().IsActive() && m_Cartridge.GetBCScheduleTable() == model;
    const FlownCurve* curve = m_Cartridge.GetDragCurve();
    if (model == DragModel::Curve)
    {
        if (!curve)
            return "The cartridge has no measured drag curve: choose one as \"Drag curve\" in "
                   "Edit > Cartridge (or in its record of Select > Cartridge); \"Import...\" "
                   "there, or File > Import Drag Curve..., adds a curve to the list.";
        if (curve->curve.GetForm() == DragCurveForm::Function && !scheduled)
            return "The cartridge's drag curve is a drag function and the cartridge has no BC "
                   "for it: under \"More BCs\" in Edit > Cartridge (or in its record of Select "
                   "> Cartridge), choose \"By velocity band\" or \"By Mach number\" for the "
                   "Measured curve and enter its BCs.";
        return {};
    }
    if (model == DragModel::G1 || scheduled)
        return {};
    if (model == DragModel::G7)
        return m_Cartridge.HasBC7() ? std::string()
                                    : "The cartridge has no G7 BC: enter one as \"G7 BC\" in "
                                      "Edit > Cartridge.";
    const std::string table = DragModelName(model);
    return "The cartridge has no BC for the " + table +
           ": under \"More BCs\" in Edit > "
           "Cartridge (or in its record of Select > Cartridge), choose \"By velocity band\" "
           "(one band is a single BC) or \"By Mach number\" for the " +
           table + " and enter its BCs.";
}

std::string Ballistics::DragModelTitle() const
{
    const FlownCurve* curve = m_Cartridge.GetDragCurve();
    if (m_DragModel == DragModel::Curve && curve)
        return curve->curve.GetName();
    return DragModelName(m_DragModel);
}

double Ballistics::MuzzleVelocityInUse() const
{
    const double mv = m_Cartridge.GetMuzzleVelocity();
    const double sensitivity = m_Cartridge.GetPowderSensitivity();
    if (sensitivity == 0)
        return mv;
    const double powder = m_Conditions.HasPowderTemperature()
                              ? m_Conditions.GetPowderTemperature()
                              : m_Conditions.GetTemperature().kelvin();
    return PowderAdjustedVelocity(mv, sensitivity, m_Cartridge.GetPowderTemperatureAt(), powder);
}

air::State Ballistics::Air() const
{
    return air::ForConditions(m_Conditions);
}

void Ballistics::ResetSighting()
{
    m_dFarZero = 0.0;
    m_dMidrangeDistance = 0.0;
    m_dMidrangeHeight = -2 * m_Firearm.GetSightHeight();
    m_dGroupSize = -1.0;
    m_dHitProbability = -1.0;
}

void Ballistics::RangeCard(std::span<const double> ranges, std::span<CardRow> rows)
{
    const std::size_t n = ranges.size() < rows.size() ? ranges.size() : rows.size();
    if (n == 0)
        return;
    if (m_PointMass.IsActive())
    {
        // The drag-table flight is integrated once and read at each range.
        for (std::size_t i = 0; i < n; ++i)
        {
            const bool ok = CalcAtRange(ranges[i]);
            rows[i] = {m_dRange,          m_dVelocity,        m_dTime, m_dDrop,
                       Height().meters(), Windage().meters(), ok};
        }
        return;
    }
    m_Sight.Update(GetSightAngle(), m_Conditions.GetIncline(), m_Conditions.GetWindDirection());
    m_Plan.Prepare({MuzzleVelocityInUse(), m_dCorrectedBC, m_dG, m_dF, m_dN}, m_Cartridge,
                   m_Conditions);
    const double a = GetSightAngle();
    const PathPoint::Factors factors{m_Sight.Tan(a),
                                     m_Sight.Cos(a, m_Conditions.GetIncline()),
                                     m_Firearm.GetSightHeight(),
                                     m_Conditions.GetWindSpeed(),
                                     m_Sight.Sin(m_Conditions.GetWindDirection()),
                                     MuzzleVelocityInUse()};
    m_Plan.EvaluateMany(static_cast<int>(n), ranges.data(), factors, rows.data());
    const CardRow& last = rows[n - 1];
    m_dRange = last.dRange;
    m_dVelocity = last.dVelocity;
    m_dTime = last.dTime;
    m_dDrop = last.dDrop;
}

Length Ballistics::Height() const
{
    const double a = GetSightAngle();
    const double h = PathPoint::Height(m_Sight.Tan(a), m_Sight.Cos(a, m_Conditions.GetIncline()),
                                       m_Firearm.GetSightHeight(), m_dRange, m_dDrop);
    return Length(m_Spin.IsOn() ? h + AerodynamicJump() * m_dRange : h);
}

Length Ballistics::Windage() const
{
    // The drag-table flight carries the wind and the earth's turn in its integration; the spin
    // drift and the sight's windage add to it.
    if (m_PointMass.IsActive())
        return Length(SpinOrEarthOn() ? m_dWindage + SpinAndSightWindage() : m_dWindage);
    return Length(PathPoint::Windage(m_Conditions.GetWindSpeed(),
                                     m_Sight.Sin(m_Conditions.GetWindDirection()),
                                     MuzzleVelocityInUse(), m_dRange, m_dTime));
}

double Ballistics::Energy() const
{
    return 0.5 * m_Cartridge.GetMass() * (m_dVelocity * m_dVelocity);
}

double Ballistics::PowerFactor() const
{
    return Velocity(m_dVelocity).fps() * Mass(m_Cartridge.GetMass()).grains() / 1000;
}

double Ballistics::HeightAngle() const
{
    if (Units::MetresToYards(m_dRange) <= 0.5)
        return 0.0;
    return std::atan(Height().meters() / m_dRange);
}

double Ballistics::WindageAngle() const
{
    if (Units::MetresToYards(m_dRange) <= 0.5)
        return 0.0;
    return std::atan(Windage().meters() / m_dRange);
}
