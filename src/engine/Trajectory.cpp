// Records, drag-zone constants and the closed-form trajectory of Ballistics.
//
// Within a velocity zone the retardation coefficient F grows as a power N of the velocity
// (Pejsa's model), so velocity, time of flight and drop at any range follow in closed form.
// When the bullet slows past the zone's lower bound before the range, the evaluation goes on
// from the bound with the next zone's constants and the pieces are joined.

#include "engine/Ballistics.h"

#include <cmath>

namespace
{
struct ZoneRow
{
    Velocity bound; // lower bound of the zone
    double dK;      // F = K x BCc x V^N, V in ft/s
    double dN;
};

// Bounds are built from feet per second; a velocity exactly on a bound belongs to the slower
// zone. The K values keep F continuous across the bounds to within 0.01%.
const ZoneRow* ZoneTable()
{
    static const ZoneRow rows[4] = {
        {Length(1400, LengthUnit::Foot) / Time(1, TimeUnit::Second), 166, 0.5},
        {Length(1200, LengthUnit::Foot) / Time(1, TimeUnit::Second), 6211, 0},
        {Length(900, LengthUnit::Foot) / Time(1, TimeUnit::Second), 1.0733e13, -3},
        {Length(0, LengthUnit::Foot) / Time(1, TimeUnit::Second), 14723, 0},
    };
    return rows;
}

// The zone of a starting velocity (m/s), or null when there is none (0, negative or NaN).
const ZoneRow* FindZone(double v)
{
    const ZoneRow* rows = ZoneTable();
    for (int i = 0; i < 4; ++i)
        if (rows[i].bound.mps() < v)
            return &rows[i];
    return nullptr;
}

double ToFeet(double metres)
{
    return metres / 0.0254 / 12;
}

// Constants that depend only on the cartridge's BC and the conditions.
struct BaseConstants
{
    double dCorrectedBC;
    double dG;
};

BaseConstants ComputeBase(const Cartridge& cartridge, const Conditions& conditions)
{
    // A pressure 1 inHg above standard acts like a temperature 17.5 F colder.
    const double t = conditions.GetTemperature().fahrenheit();
    const double dp = (Pressure(conditions.GetBarometer()) - Physics::StandardBarometer()).inHg();
    const double teff = t - 17.5 * dp;
    const double h = conditions.GetAltitude() / 0.0254 / 12; // feet
    // The Rankine offset of the atmosphere model is 459.69 (the library's is 459.67): at
    // 59 F, 29.53 inHg and sea level the factor is exactly 1.
    const double bcc =
        cartridge.GetBC() * std::exp(h / 31654) * (teff + 459.69) / (518.69 - 0.00354845 * h);
    // G carries the factor 54 = 12 x 9 / 2 of the drop formula, whose range is in yards.
    const double g = conditions.GetGravity() * 100 / 2.54 / 12; // ft/s²
    return {bcc, std::sqrt(54 * g)};
}

// Constants of the zone that starts at velocity v0 (m/s).
struct Zone
{
    double dV0;
    double dCorrectedBC;
    double dG;
    double dF;
    double dN;
};

// F for a zone row: V0f² / (V0f^(2 - N) / K / BCc), which equals K x BCc x V0f^N.
double RetardationCoefficient(const ZoneRow& row, double v0, double bcc)
{
    const double v0f = ToFeet(v0);
    return v0f * v0f / (std::pow(v0f, 2 - row.dN) / row.dK / bcc);
}

struct ZoneState
{
    double dVelocity;
    double dTime;
    double dDrop;
};

// Velocity, time and drop at range r for a trajectory that starts in zone z. The base
// constants of the continuations come from the records (as a fresh Recalculate would give
// them); they are built once, when the first continuation needs them.
bool EvaluateZone(const Zone& z, double r, ZoneState& s, const Cartridge& cartridge,
                  const Conditions& conditions, BaseConstants* base, bool& baseReady)
{
    const double v0 = z.dV0;
    s = {v0, 0.0, 0.0};
    // A NaN or infinite range has no trajectory.
    if (!(r > 0) || std::isinf(r))
        return false;
    const ZoneRow* row = FindZone(v0);
    if (!row)
        return false;
    const double vb = row->bound.mps();
    const double f = z.dF;
    const double n = z.dN;
    const double bcc = z.dCorrectedBC;
    const double v0f = ToFeet(v0);
    const double rf = ToFeet(r);

    double v;
    if (n != 0)
    {
        const double x = 1 - n * rf / f;
        v = x > 0 ? v0 * std::pow(x, 1 / n) : 0.0;
    }
    else
        v = v0 * std::exp(-rf / (row->dK * bcc));

    double r1 = r;
    double vend = v;
    ZoneState next{0.0, 0.0, 0.0};
    if (!(v >= vb))
    {
        // The bullet reaches the zone's lower bound first.
        double feet;
        if (n != 0)
            feet = (std::pow(v0f, n) - std::pow(ToFeet(vb), n)) * (bcc / n * row->dK);
        else
            feet = std::log(v0 / vb) * bcc * row->dK;
        r1 = feet * 12 * 0.0254;
        vend = vb;

        const ZoneRow* nextRow = FindZone(vb);
        if (!nextRow)
            return false;
        if (!baseReady)
        {
            *base = ComputeBase(cartridge, conditions);
            baseReady = true;
        }
        const Zone cont{vb, base->dCorrectedBC, base->dG,
                        RetardationCoefficient(*nextRow, vb, base->dCorrectedBC), nextRow->dN};
        const double rest = r1 < r ? r - r1 : r;
        if (!EvaluateZone(cont, rest, next, cartridge, conditions, base, baseReady))
        {
            s = {v0, 0.0, 0.0};
            return false;
        }
        v = next.dVelocity;
    }

    s.dVelocity = v;
    s.dTime = (f / v0f) / (1 - n) * (std::pow(v0 / vend, 1 - n) - 1) + next.dTime;

    // The drop formula takes the zone's range in yards against F in feet; the mixture belongs
    // to the model.
    const double ry = r1 / 0.0254 / 12 / 3;
    const double fp = f - (0.00006 * ry + 0.75) * n * ry;
    const double d = z.dG / v0f / (1 / ry - 1 / fp);
    double drop = 0.0254 * (d * d);
    // The slope at the end of this zone carries on through the rest of the range.
    double slope = 0.0;
    if (r1 != r)
    {
        const double q = ry / fp;
        slope = 2 * (drop / r1) * (r - r1) * (1 + 0.78 * n * (q * q)) / (1 - q);
    }
    drop = (slope + next.dDrop) + drop;
    s.dDrop = drop;
    return v >= 30.48; // 100 ft/s
}
} // namespace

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
    m_DragModel = DragModel::Zone;
    m_PointMass.SetFunction(nullptr);
    ResetSighting();
    Recalculate(); // range 0 is not evaluated: the failure is expected
    m_uVersion = 0;
}

bool Ballistics::SetCartridge(Cartridge cartridge)
{
    m_Cartridge = cartridge;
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
    ResetSighting();
}

void Ballistics::ApplySightAngle(double angle)
{
    m_Firearm.SetEffectiveSightAngle(angle);
    ResetSighting();
}

bool Ballistics::Recalculate()
{
    const BaseConstants base = ComputeBase(m_Cartridge, m_Conditions);
    m_dCorrectedBC = base.dCorrectedBC;
    m_dG = base.dG;
    const double v0 = m_Cartridge.GetMuzzleVelocity();
    if (const ZoneRow* row = FindZone(v0))
    {
        m_dF = RetardationCoefficient(*row, v0, m_dCorrectedBC);
        m_dN = row->dN;
    }
    else
    {
        // No zone below a velocity of 0 (or NaN): nothing can be evaluated.
        m_dF = 0.0;
        m_dN = 0.0;
    }
    return CalcAtRange(m_dRange);
}

bool Ballistics::CalcAtRange(double range)
{
    if (m_PointMass.IsActive())
    {
        // The point-mass flight reads the air as the zone model does, through the corrected BC.
        const PointMassLoad load{
            m_Cartridge.GetMuzzleVelocity(), m_dCorrectedBC,
            49.0223 * std::sqrt(m_Conditions.GetTemperature().fahrenheit() + 459.67) * 0.3048,
            m_Conditions.GetGravity()};
        PointMassState s;
        const bool ok = m_PointMass.At(load, range, s);
        m_dRange = range;
        m_dVelocity = s.dVelocity;
        m_dTime = s.dTime;
        m_dDrop = s.dDrop;
        return ok;
    }
    const Zone z{m_Cartridge.GetMuzzleVelocity(), m_dCorrectedBC, m_dG, m_dF, m_dN};
    ZoneState s{};
    BaseConstants base{};
    bool baseReady = false;
    const bool ok = EvaluateZone(z, range, s, m_Cartridge, m_Conditions, &base, baseReady);
    m_dRange = range;
    m_dVelocity = s.dVelocity;
    m_dTime = s.dTime;
    m_dDrop = s.dDrop;
    return ok;
}

void Ballistics::ResetSighting()
{
    m_dFarZero = 0.0;
    m_dMidrangeDistance = 0.0;
    m_dMidrangeHeight = -2 * m_Firearm.GetSightHeight();
    m_dGroupSize = -1.0;
    m_dHitProbability = -1.0;
}

Length Ballistics::Height() const
{
    const double a = GetSightAngle();
    return Length(std::tan(a) * m_dRange - std::cos(a + m_Conditions.GetIncline()) * m_dDrop -
                  m_Firearm.GetSightHeight());
}

Length Ballistics::Windage() const
{
    return Length(m_Conditions.GetWindSpeed() *
                  (m_dTime - m_dRange / m_Cartridge.GetMuzzleVelocity()) *
                  std::sin(m_Conditions.GetWindDirection()));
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
    if (m_dRange / 0.0254 / 12 / 3 <= 0.5)
        return 0.0;
    return std::atan(Height().meters() / m_dRange);
}

double Ballistics::WindageAngle() const
{
    if (m_dRange / 0.0254 / 12 / 3 <= 0.5)
        return 0.0;
    return std::atan(Windage().meters() / m_dRange);
}
