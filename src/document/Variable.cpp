/*
 * Holds the catalogue of ballistic quantities: for each one a name, a number format, a getter, a
 * setter and its metric display. A getter reads the engine and converts to customary units; a
 * setter checks the typed number in those same units, converts it and hands it to the engine,
 * answering null on success or a message for the user. Setters of record values go through the
 * Change helpers, while range, zero and point blank setters call the engine's solvers directly.
 * The rows are checked and copied into VariableTable at compile time, and the Format functions
 * turn a value into text.
 */
#include "document/Variable.h"

#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "engine/ScopeClicks.h"
#include "engine/TargetLead.h"
#include "platform/NumberText.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

// Values are shown and typed in customary units and stored in SI.
namespace
{
using namespace Units;

// Written so that a NaN is outside every range.
bool Within(double x, double lo, double hi)
{
    // Both ends count as inside. Setters that need an open end, such as SetBc or SetZero, spell
    // out their own comparison instead.
    return lo <= x && x <= hi;
}

// Each record quantity is written into a copy of its record, which goes back through the
// engine's record setter: for the cartridge and the conditions that rebuilds the zone
// constants, evaluates the current range again and forgets the cached sighting and group
// values; for the firearm, which does not enter the drag model, it forgets the caches only.
template <class Change> void ChangeCartridge(Ballistics& b, Change change)
{
    // The change is made on a local copy, so the engine keeps its old record until SetCartridge
    // gets the finished one. A change that reads b in the meantime, as the one in SetAccuracy
    // does, still sees the old state.
    Cartridge c = b.GetCartridge();
    change(c);
    b.SetCartridge(c);
}
template <class Change> void ChangeFirearm(Ballistics& b, Change change)
{
    Firearm f = b.GetFirearm();
    change(f);
    b.SetFirearm(f);
}
template <class Change> void ChangeConditions(Ballistics& b, Change change)
{
    Conditions c = b.GetConditions();
    change(c);
    b.SetConditions(c);
}

// GetAccuracy and SetAccuracy must both take their group factor from this same count, or a value
// typed in would not read back as typed.
int Shots(const Ballistics& b)
{
    return b.GetConditions().GetShotsPerGroup();
}

// --- getters ------------------------------------------------------------------------------

double GetRange(Ballistics& b)
{
    return MetresToYards(b.GetRange());
}
double GetVelocity(Ballistics& b)
{
    return MpsToFps(b.GetVelocity());
}
double GetDrop(Ballistics& b)
{
    return MetresToInches(b.GetDrop());
}
double GetHeightIn(Ballistics& b)
{
    return MetresToInches(b.Height().meters());
}
double GetHeightMoa(Ballistics& b)
{
    return RadiansToMoa(b.HeightAngle());
}
double GetHeightMils(Ballistics& b)
{
    return RadiansToMils(b.HeightAngle());
}
double GetWindageIn(Ballistics& b)
{
    return MetresToInches(b.Windage().meters());
}
double GetWindageMoa(Ballistics& b)
{
    return RadiansToMoa(b.WindageAngle());
}
double GetWindageMils(Ballistics& b)
{
    return RadiansToMils(b.WindageAngle());
}
double GetSpinDrift(Ballistics& b)
{
    return MetresToInches(b.SpinDrift());
}
double GetCoriolis(Ballistics& b)
{
    return MetresToInches(b.CoriolisDrift());
}
double GetStability(Ballistics& b)
{
    return b.StabilityFactor();
}
double GetTime(Ballistics& b)
{
    return b.GetTime();
}
double GetEnergy(Ballistics& b)
{
    return JoulesToFootPounds(b.Energy());
}
double GetPowerFactor(Ballistics& b)
{
    return b.PowerFactor();
}
double GetMidrangeHeight(Ballistics& b)
{
    return MetresToInches(b.MidrangeHeight());
}
double GetMidrange(Ballistics& b)
{
    return MetresToYards(b.MidrangeDistance());
}
double GetZero(Ballistics& b)
{
    return MetresToYards(b.FarZero());
}
double GetNearZero(Ballistics& b)
{
    return MetresToYards(b.NearZero());
}
double GetPbSize(Ballistics& b)
{
    // The size spans both sides of the line of sight, so it is twice the height: a path that peaks
    // 3 inches above the line reads as 6 inches.
    return MetresToInches(2 * b.MidrangeHeight());
}
double GetPbRange(Ballistics& b)
{
    return MetresToYards(b.PointBlankRange());
}
double GetMv(Ballistics& b)
{
    return MpsToFps(b.GetCartridge().GetMuzzleVelocity());
}
double GetBc(Ballistics& b)
{
    return b.GetCartridge().GetBC();
}
double GetMass(Ballistics& b)
{
    return KgToGrains(b.GetCartridge().GetMass());
}
double GetSightHeight(Ballistics& b)
{
    return MetresToInches(b.GetFirearm().GetSightHeight());
}
double GetSightAngle(Ballistics& b)
{
    return RadiansToMoa(b.GetFirearm().GetSightAngle());
}
double GetSaOffset(Ballistics& b)
{
    return RadiansToMoa(b.GetFirearm().GetSightAngleOffset());
}
double GetGravity(Ballistics& b)
{
    return Mps2ToFps2(b.GetConditions().GetGravity());
}
double GetBarometer(Ballistics& b)
{
    return PaToInHg(b.GetConditions().GetBarometer());
}
double GetIncline(Ballistics& b)
{
    return RadiansToDegrees(b.GetConditions().GetIncline());
}
double GetWind(Ballistics& b)
{
    return MpsToMph(b.GetConditions().GetWindSpeed());
}
double GetWindError(Ballistics& b)
{
    // The record keeps the error as a sigma, while the user sees and types the 90 form.
    // SetWindError applies the inverse conversion, so the two must be changed together.
    return MpsToMph(WindSigmaToError90(b.GetConditions().GetWindSpeedError()));
}
double GetWindDir(Ballistics& b)
{
    return RadiansToDegrees(b.GetConditions().GetWindDirection());
}
double GetTemperature(Ballistics& b)
{
    return KelvinToFahrenheit(b.GetConditions().GetTemperature().t);
}
double GetAltitude(Ballistics& b)
{
    return MetresToFeet(b.GetConditions().GetAltitude());
}
double GetAccuracy(Ballistics& b)
{
    // The record holds the accuracy per dispersion unit and the group factor scales it to the
    // present shot count. With a factor of 3, a stored 0.5 MOA reads as 1.5 MOA; another shot
    // count changes the number shown but not the one stored.
    return RadiansToMoa(GroupFactorFor(Shots(b)) * b.GetCartridge().GetAccuracyValue());
}
double GetShots(Ballistics& b)
{
    return Shots(b);
}
double GetGroupIn(Ballistics& b)
{
    return MetresToInches(b.GroupSize().meters());
}
double GetGroupMoa(Ballistics& b)
{
    return RadiansToMoa(b.GroupAngle().radians());
}
double GetGroupMils(Ballistics& b)
{
    return RadiansToMils(b.GroupAngle().radians());
}
double GetMvSdev(Ballistics& b)
{
    return MpsToFps(b.GetCartridge().GetMuzzleVelocitySDev());
}
double GetSimulations(Ballistics& b)
{
    return b.GetConditions().GetGroupSimulations();
}
double GetDesiredGroup(Ballistics& b)
{
    return RadiansToMoa(b.GetConditions().GetDesiredGroupSize());
}
double GetHitPercent(Ballistics& b)
{
    // The engine answers a fraction from 0 to 1; the percent sign itself comes from the row's
    // format.
    return b.HitProbability() * 100;
}
double GetGroupsPerHit(Ballistics& b)
{
    const double p = b.HitProbability();
    // One hit takes 1 / p groups on average: p = 0.25 gives 4, and the threshold itself gives
    // 10000. Anything rarer reads 0, which also keeps a probability of zero out of the division; a
    // NaN fails the comparison and reads 0 as well.
    return p >= 0.0001 ? 1 / p : 0;
}

// The corrections of the scope and the holds of the reticle at the current range. A firearm
// without clicks (or a reticle of another unit) reads 0; its rows are not shown.
double GetElevationClicks(Ballistics& b)
{
    // The sign is passed on as it comes. It turns into a letter only in FormatQuantity, where the
    // row's "UD" gives U for a positive count and D for a negative one.
    return CorrectionClicks(b.HeightAngle(), b.GetFirearm().GetElevationClick());
}
double GetWindageClicks(Ballistics& b)
{
    return CorrectionClicks(b.WindageAngle(), b.GetFirearm().GetWindageClick());
}
double GetElevationHoldMoa(Ballistics& b)
{
    return HoldInUnit(b.HeightAngle(), SightUnit::Moa);
}
double GetElevationHoldMils(Ballistics& b)
{
    return HoldInUnit(b.HeightAngle(), SightUnit::Mil);
}
double GetWindageHoldMoa(Ballistics& b)
{
    return HoldInUnit(b.WindageAngle(), SightUnit::Moa);
}
double GetWindageHoldMils(Ballistics& b)
{
    return HoldInUnit(b.WindageAngle(), SightUnit::Mil);
}

// The lead on a moving target at the current range (engine/TargetLead.h).
double GetLeadIn(Ballistics& b)
{
    // A lead is positive to the right, which is why the lead rows carry their letters in the order
    // "RL".
    return MetresToInches(LeadDistance(b));
}
double GetLeadMoa(Ballistics& b)
{
    return RadiansToMoa(LeadAngle(b));
}
double GetLeadMils(Ballistics& b)
{
    return RadiansToMils(LeadAngle(b));
}

// --- setters ------------------------------------------------------------------------------

// The quantities that only follow from the others.
const char* SetNothing(Ballistics&, double)
{
    // Null is the answer for success, so a number set on a derived row is dropped without a
    // message and the getter goes on giving the computed value. Having this function in those rows
    // means that each row has a setter to call.
    return nullptr;
}

const char* SetRange(Ballistics& b, double x)
{
    // The test is negated so that a NaN is refused too; written as x < 0 it would let one through.
    // The other setters with hand-written limits follow the same pattern.
    if (!(x >= 0))
        return "Range must be greater than or equal to 0.";
    // This moves the engine's current range, so the getters that depend on it, such as drop,
    // windage and energy, answer for the new range from here on.
    if (!b.CalcAtRange(YardsToMetres(x)))
        return "Unable to calculate ballistics for this range.";
    return nullptr;
}

// The lower limit moves with the firearm: with the sight 1.5 inches above the bore, -1.5 and
// anything below it are refused, while -1.4 goes on to the solver.
const char* SetMidrangeHeight(Ballistics& b, double x)
{
    // Above the bore line at the muzzle.
    if (!(x > -MetresToInches(b.GetFirearm().GetSightHeight())))
        return "Illegal midrange height.";
    // The solver reports success with a number above 0. Testing with !(... > 0) makes zero, a
    // negative number and a NaN all count as failure; the setters for midrange, the zeros and
    // point blank read their answers the same way.
    if (!(b.SetMidrangeHeight(InchesToMetres(x)) > 0))
        return "Not able to achieve this midrange height.";
    return nullptr;
}

const char* SetMidrange(Ballistics& b, double x)
{
    // A distance of 0 passes this check, so whether it can be met is decided by the solver's
    // answer below.
    if (!Within(x, 0, 10000))
        return "Illegal midrange distance.";
    if (!(b.SetMidrangeDistance(YardsToMetres(x)) > 0))
        return "Not able to achieve this midrange length.";
    return nullptr;
}

const char* SetZero(Ballistics& b, double x)
{
    if (!(x > 0 && x <= 20000))
        return "Invalid zero range value.";
    const double r = YardsToMetres(x);
    // The answer is kept and tested only after the range has been evaluated. Returning here on
    // failure would leave the current range where it was.
    const double a = b.SetZeroRange(r);
    // The zero range becomes the current range, whatever the solver answered.
    b.CalcAtRange(r);
    if (!(a > 0))
        return "Unable to adjust far zero to this range.";
    return nullptr;
}

const char* SetNearZero(Ballistics& b, double x)
{
    if (!(x > 0 && x <= 20000))
        return "Invalid near zero range value.";
    // Unlike SetZero, this does not go on to evaluate the engine at the distance typed in.
    if (!(b.SetNearZero(YardsToMetres(x)) > 0))
        return "Unable to adjust near zero to this range.";
    return nullptr;
}

const char* SetPbSize(Ballistics& b, double x)
{
    if (!(x > 0 && x <= 1200))
        return "Illegal point blank size.";
    // The full size goes in, not half of it: the solver is given 6 inches for a zone that
    // GetPbSize reads back as twice a midrange height of 3.
    if (!(b.SetPointBlankSize(InchesToMetres(x)) > 0))
        return "Unable to achieve this point blank size.";
    return nullptr;
}

const char* SetPbRange(Ballistics& b, double x)
{
    if (!(x > 0 && x <= 20000))
        return "Illegal point blank range.";
    if (!(b.SetPointBlankRange(YardsToMetres(x)) > 0))
        return "Unable to achieve this point blank range.";
    return nullptr;
}

const char* SetMv(Ballistics& b, double x)
{
    // The lower limit is included and the upper one is not: 10 is accepted, 20000 is refused.
    if (!(10 <= x && x < 20000))
        return "Invalid value for muzzle velocity.";
    // The lambda is run before ChangeCartridge returns, so capturing x by reference is enough; a
    // helper that stored the change for later would need a copy.
    ChangeCartridge(b, [&](Cartridge& c) { c.SetMuzzleVelocity(FpsToMps(x)); });
    return nullptr;
}

const char* SetBc(Ballistics& b, double x)
{
    // Both ends are open, so exactly 0.1 and exactly 10 are refused.
    if (!(0.1 < x && x < 10))
        return "Invalid value for ballistic coefficient.";
    ChangeCartridge(b, [&](Cartridge& c) { c.SetBC(x); });
    return nullptr;
}

const char* SetMass(Ballistics& b, double x)
{
    // The limits are in grains, before conversion, and the lower one keeps a mass of zero out of
    // the cartridge.
    if (!Within(x, 1, 10000))
        return "Invalid value for bullet weight.";
    ChangeCartridge(b, [&](Cartridge& c) { c.SetMass(GrainsToKg(x)); });
    return nullptr;
}

const char* SetSightHeight(Ballistics& b, double x)
{
    if (!Within(x, 0, 50))
        return "Invalid value for sight height.";
    // A new sight height also shifts the lowest value that SetMidrangeHeight accepts.
    ChangeFirearm(b, [&](Firearm& f) { f.SetSightHeight(InchesToMetres(x)); });
    return nullptr;
}

const char* SetSightAngle(Ballistics& b, double x)
{
    // 60 MOA make a degree, so the limit is 7 degrees. SetSaOffset has the same limits for the
    // offset, which is a separate field of the firearm.
    if (!Within(x, 0, 420))
        return "Invalid value for indicated sight angle.";
    ChangeFirearm(b, [&](Firearm& f) { f.SetSightAngle(MoaToRadians(x)); });
    return nullptr;
}

const char* SetSaOffset(Ballistics& b, double x)
{
    if (!Within(x, 0, 420))
        return "Invalid value for sight angle offset.";
    ChangeFirearm(b, [&](Firearm& f) { f.SetSightAngleOffset(MoaToRadians(x)); });
    return nullptr;
}

const char* SetGravity(Ballistics& b, double x)
{
    // The unit is feet per second squared, which the row's customary name does not say. Standard
    // gravity is about 32.2, so the upper limit is roughly ten times that, and zero gravity is
    // refused.
    if (!Within(x, 0.1, 320))
        return "Invalid value for gravity.";
    ChangeConditions(b, [&](Conditions& c) { c.SetGravity(Fps2ToMps2(x)); });
    return nullptr;
}

const char* SetBarometer(Ballistics& b, double x)
{
    // The unit is inches of mercury, again not named by the customary row, while the metric row
    // shows hPa. A pressure of 0 is accepted.
    if (!Within(x, 0, 200))
        return "Invalid value for air pressure.";
    ChangeConditions(b, [&](Conditions& c) { c.SetBarometer(InHgToPa(x)); });
    return nullptr;
}

const char* SetIncline(Ballistics& b, double x)
{
    // The limits stop 5 degrees short of straight up and straight down, where the cosine of the
    // incline would be 0.
    if (!Within(x, -85, 85))
        return "Invalid value for incline.";
    ChangeConditions(b, [&](Conditions& c) { c.SetIncline(DegreesToRadians(x)); });
    return nullptr;
}

const char* SetWind(Ballistics& b, double x)
{
    if (!Within(x, 0, 100))
        return "Invalid value for wind speed.";
    // The record takes speed and direction in one call, so the direction it already has is passed
    // back in; SetWindDir does the same with the speed. Leaving that out would lose the other half
    // of the wind.
    ChangeConditions(b, [&](Conditions& c) { c.SetWind(MphToMps(x), c.GetWindDirection()); });
    return nullptr;
}

const char* SetWindError(Ballistics& b, double x)
{
    if (!Within(x, 0, 20))
        return "Invalid value for wind speed error.";
    // The speed unit is converted first and the result then becomes a sigma, the steps of
    // GetWindError in reverse.
    ChangeConditions(b,
                     [&](Conditions& c) { c.SetWindSpeedError(WindError90ToSigma(MphToMps(x))); });
    return nullptr;
}

const char* SetWindDir(Ballistics& b, double x)
{
    // The angle is not folded into one turn here: 270 and -90 mean the same direction but are
    // handed to the record as two different angles.
    if (!Within(x, -360, 360))
        return "Invalid value for wind direction.";
    ChangeConditions(b, [&](Conditions& c) { c.SetWind(c.GetWindSpeed(), DegreesToRadians(x)); });
    return nullptr;
}

const char* SetTemperature(Ballistics& b, double x)
{
    // In kelvin the limits are about 199.8 and 366.5, so the absolute temperature stays well above
    // zero.
    if (!Within(x, -100, 200))
        return "Invalid value for temperature.";
    ChangeConditions(b,
                     [&](Conditions& c)
                     {
                         // The record takes a Temperature rather than a plain number, and its
                         // member t is in kelvin.
                         Temperature t;
                         t.t = FahrenheitToKelvin(x);
                         c.SetTemperature(t);
                     });
    return nullptr;
}

const char* SetAltitude(Ballistics& b, double x)
{
    // Negative altitudes are allowed for places below sea level.
    if (!Within(x, -2000, 100000))
        return "Invalid value for altitude.";
    ChangeConditions(b, [&](Conditions& c) { c.SetAltitude(FeetToMetres(x)); });
    return nullptr;
}

// The inverse of GetAccuracy: with a group factor of 3, a typed 1.5 MOA is divided down to 0.5 MOA
// before it is stored. The factor belongs to the shot count at the time of typing, so setting the
// shots first or afterwards gives different stored values.
const char* SetAccuracy(Ballistics& b, double x)
{
    if (!Within(x, 0, 20))
        return "Bullet accuracy must be >= 0.0 and <= 20.0 MOA.";
    // Stored per dispersion unit: the value shown follows later changes of the shot count.
    ChangeCartridge(b, [&](Cartridge& c)
                    { c.SetAccuracyValue(MoaToRadians(x) / GroupFactorFor(Shots(b))); });
    return nullptr;
}

const char* SetShots(Ballistics& b, double x)
{
    // A single shot has no spread, so a group starts at two. The check runs on the number as
    // typed, before it is cut to an integer: 1.9 and 100.5 are both refused.
    if (!Within(x, 2, 100))
        return "Invalid value for number of shots in a group.";
    // The cast drops the fraction, so 5.9 becomes 5. It relies on the range check above, because
    // converting a NaN or a number too large for an int is undefined. The accuracy shown by
    // GetAccuracy changes along with this count.
    ChangeConditions(b, [&](Conditions& c) { c.SetShotsPerGroup(static_cast<int>(x)); });
    return nullptr;
}

const char* SetMvSdev(Ballistics& b, double x)
{
    if (!Within(x, 0, 200))
        return "Invalid value for muzzle velocity standard deviation.";
    ChangeCartridge(b, [&](Cartridge& c) { c.SetMuzzleVelocitySDev(FpsToMps(x)); });
    return nullptr;
}

// The two group settings below change nothing of the trajectory, but they go through the
// record setter like the others so that a hit probability cached for the old settings is
// never shown for the new ones.
const char* SetSimulations(Ballistics& b, double x)
{
    if (!Within(x, 200, 10000))
        return "Number of simulations must be between 200 and 10000.";
    // As with the shots, a fraction is dropped: 200.9 runs 200 simulations.
    ChangeConditions(b, [&](Conditions& c) { c.SetGroupSimulations(static_cast<int>(x)); });
    return nullptr;
}

const char* SetDesiredGroup(Ballistics& b, double x)
{
    if (!Within(x, 0, 100))
        return "Desired group size must be >= 0 and <= 100 MOA.";
    ChangeConditions(b, [&](Conditions& c) { c.SetDesiredGroupSize(MoaToRadians(x)); });
    return nullptr;
}

// One row per quantity, in the order of VariableId: its id, its name and format in customary
// units, its getter and setter, and how it is shown in metric.
struct Row
{
    // Repeats what the row's position already says, so that the compiler can check one against the
    // other. It is not copied into VariableTable.
    VariableId id;
    Variable quantity;
};

using Q = DisplayQuantity;
// An empty metric entry, for quantities such as angles, times and counts that read the same in
// both systems.
constexpr MetricShow ALIKE{};

// A new quantity needs its row at the same place as its id in VariableId. The getter and setter
// work in customary units even where a metric name and format are given. The optional last text
// holds two direction letters, the first for positive values and the second for negative ones; a
// row without it shows a signed number.
constexpr Row kRows[] = {
    {VAR_RANGE, {"Range (yds)", "%.0f", GetRange, SetRange, {Q::Range, "Range (m)", "%.0f"}}},
    {VAR_VELOCITY,
     {"Velocity (ft/S)", "%.0f", GetVelocity, SetNothing, {Q::Velocity, "Velocity (m/s)", "%.0f"}}},
    {VAR_DROP, {"Drop (inches)", "%.2f", GetDrop, SetNothing, {Q::Height, "Drop (cm)", "%.1f"}}},
    {VAR_HEIGHT_IN,
     {"Height (inches)", "%.2f", GetHeightIn, SetNothing, {Q::Height, "Height (cm)", "%.1f"}}},
    {VAR_HEIGHT_MOA, {"Height (moa)", "%.2f", GetHeightMoa, SetNothing, ALIKE}},
    {VAR_HEIGHT_MILS, {"Height (mils)", "%.2f", GetHeightMils, SetNothing, ALIKE}},
    {VAR_WINDAGE_IN,
     {"Windage (inches)", "%.2f", GetWindageIn, SetNothing, {Q::Height, "Windage (cm)", "%.1f"}}},
    {VAR_WINDAGE_MOA, {"Windage (moa)", "%.2f", GetWindageMoa, SetNothing, ALIKE}},
    {VAR_WINDAGE_MILS, {"Windage (mils)", "%.2f", GetWindageMils, SetNothing, ALIKE}},
    {VAR_TIME, {"Time (S)", "%.3f", GetTime, SetNothing, ALIKE}},
    {VAR_ENERGY,
     {"Energy (ft-lbs)", "%.0f", GetEnergy, SetNothing, {Q::Energy, "Energy (J)", "%.0f"}}},
    {VAR_PF, {"PF", "%.0f", GetPowerFactor, SetNothing, ALIKE}},
    {VAR_MIDRANGE_HEIGHT,
     {"Mid rng Ht (in)",
      "%.1f",
      GetMidrangeHeight,
      SetMidrangeHeight,
      {Q::Height, "Mid rng Ht (cm)", "%.1f"}}},
    {VAR_MIDRANGE,
     {"Midrange (yds)", "%.1f", GetMidrange, SetMidrange, {Q::Range, "Midrange (m)", "%.1f"}}},
    {VAR_ZERO, {"Zero (yds)", "%.1f", GetZero, SetZero, {Q::Range, "Zero (m)", "%.1f"}}},
    {VAR_NEAR_ZERO,
     {"Near zero (yds)", "%.1f", GetNearZero, SetNearZero, {Q::Range, "Near zero (m)", "%.1f"}}},
    {VAR_PB_SIZE,
     {"P.B. Size (in)", "%.2f", GetPbSize, SetPbSize, {Q::Height, "P.B. Size (cm)", "%.1f"}}},
    {VAR_PB_RANGE,
     {"P.B. Range (yds)", "%.0f", GetPbRange, SetPbRange, {Q::Range, "P.B. Range (m)", "%.0f"}}},
    {VAR_MV, {"M.V. (ft/S)", "%.0f", GetMv, SetMv, {Q::Velocity, "M.V. (m/s)", "%.0f"}}},
    {VAR_BC, {"B.C.", "%.3f", GetBc, SetBc, ALIKE}},
    {VAR_MASS, {"Mass (grains)", "%.0f", GetMass, SetMass, {Q::Mass, "Mass (g)", "%.2f"}}},
    {VAR_SIGHT_HEIGHT,
     {"Sight Ht (in)",
      "%.2f",
      GetSightHeight,
      SetSightHeight,
      {Q::Height, "Sight Ht (cm)", "%.2f"}}},
    {VAR_SIGHT_ANGLE, {"Indicated SA (moa)", "%.2f", GetSightAngle, SetSightAngle, ALIKE}},
    {VAR_SA_OFFSET, {"SA Offset (moa)", "%.2f", GetSaOffset, SetSaOffset, ALIKE}},
    {VAR_GRAVITY,
     {"Gravity", "%.2f", GetGravity, SetGravity, {Q::Gravity, "Gravity (m/s^2)", "%.2f"}}},
    {VAR_BAROMETER,
     {"Barometer", "%.2f", GetBarometer, SetBarometer, {Q::Barometer, "Barometer (hPa)", "%.0f"}}},
    {VAR_INCLINE, {"Incline (deg)", "%.0f", GetIncline, SetIncline, ALIKE}},
    {VAR_WIND, {"Wind (mph)", "%.0f", GetWind, SetWind, {Q::Wind, "Wind (m/s)", "%.1f"}}},
    {VAR_WIND_ERROR,
     {"Wind error (mph)",
      "%.0f",
      GetWindError,
      SetWindError,
      {Q::Wind, "Wind error (m/s)", "%.1f"}}},
    {VAR_WIND_DIR, {"Wind (deg.)", "%.0f", GetWindDir, SetWindDir, ALIKE}},
    {VAR_TEMPERATURE,
     {"Temp (F)", "%.0f", GetTemperature, SetTemperature, {Q::Temperature, "Temp (C)", "%.1f"}}},
    {VAR_ALTITUDE,
     {"Alt. (feet)", "%.0f", GetAltitude, SetAltitude, {Q::Altitude, "Alt. (m)", "%.0f"}}},
    {VAR_ACCURACY, {"Bullet acc. (moa)", "%.2f", GetAccuracy, SetAccuracy, ALIKE}},
    {VAR_SHOTS, {"Shots per group", "%.0f", GetShots, SetShots, ALIKE}},
    {VAR_GROUP_IN,
     {"Group (inches)", "%.2f", GetGroupIn, SetNothing, {Q::Height, "Group (cm)", "%.2f"}}},
    {VAR_GROUP_MOA, {"Group (moa)", "%.2f", GetGroupMoa, SetNothing, ALIKE}},
    {VAR_GROUP_MILS, {"Group (mils)", "%.2f", GetGroupMils, SetNothing, ALIKE}},
    {VAR_MV_SDEV,
     {"M.V. SDev (fps)", "%.1f", GetMvSdev, SetMvSdev, {Q::Velocity, "M.V. SDev (m/s)", "%.1f"}}},
    {VAR_SIMULATIONS, {"Group Simulations", "%.0f", GetSimulations, SetSimulations, ALIKE}},
    {VAR_DESIRED_GROUP, {"Desired Grp (moa)", "%.2f", GetDesiredGroup, SetDesiredGroup, ALIKE}},
    {VAR_HIT_PERCENT, {"Groups <= desired", "%.2f%%", GetHitPercent, SetNothing, ALIKE}},
    {VAR_GROUPS_PER_HIT, {"1 grp of <= desired", "%.1f", GetGroupsPerHit, SetNothing, ALIKE}},
    // The corrections and holds are counts and angles, alike in both systems.
    {VAR_ELEVATION_CLICKS,
     {"Elevation (clicks)", "%.0f", GetElevationClicks, SetNothing, ALIKE, "UD"}},
    {VAR_WINDAGE_CLICKS, {"Windage (clicks)", "%.0f", GetWindageClicks, SetNothing, ALIKE, "RL"}},
    {VAR_ELEVATION_HOLD_MOA,
     {"Elev. hold (moa)", "%.2f", GetElevationHoldMoa, SetNothing, ALIKE, "UD"}},
    {VAR_ELEVATION_HOLD_MILS,
     {"Elev. hold (mils)", "%.2f", GetElevationHoldMils, SetNothing, ALIKE, "UD"}},
    {VAR_WINDAGE_HOLD_MOA, {"Wind hold (moa)", "%.2f", GetWindageHoldMoa, SetNothing, ALIKE, "RL"}},
    {VAR_WINDAGE_HOLD_MILS,
     {"Wind hold (mils)", "%.2f", GetWindageHoldMils, SetNothing, ALIKE, "RL"}},
    {VAR_SPIN_DRIFT,
     {"Spin drift (inches)",
      "%.2f",
      GetSpinDrift,
      SetNothing,
      {Q::Height, "Spin drift (cm)", "%.1f"}}},
    {VAR_CORIOLIS,
     {"Coriolis (inches)", "%.2f", GetCoriolis, SetNothing, {Q::Height, "Coriolis (cm)", "%.1f"}}},
    {VAR_STABILITY, {"Stability (Sg)", "%.2f", GetStability, SetNothing, ALIKE}},
    {VAR_LEAD_IN,
     {"Lead (inches)", "%.2f", GetLeadIn, SetNothing, {Q::Height, "Lead (cm)", "%.1f"}, "RL"}},
    {VAR_LEAD_MOA, {"Lead (moa)", "%.2f", GetLeadMoa, SetNothing, ALIKE, "RL"}},
    {VAR_LEAD_MILS, {"Lead (mils)", "%.2f", GetLeadMils, SetNothing, ALIKE, "RL"}},
};
// The count alone would still let two rows be swapped, or one id appear twice while another is
// absent; the order check below catches both.
static_assert(std::size(kRows) == VAR_COUNT, "one row per quantity");

constexpr bool RowsInIdOrder()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
    {
        // Comparing each id with its index proves, together with the count, that each id from 0 to
        // VAR_COUNT - 1 has exactly one row.
        if (kRows[i].id != static_cast<VariableId>(i))
            return false;
    }
    return true;
}
static_assert(RowsInIdOrder(), "the rows stand in the order of VariableId");

constexpr std::array<Variable, VAR_COUNT> Catalogue()
{
    // Each entry is placed by its id, so that indexing the table with a VariableId finds its
    // quantity. Being constexpr, the copy is made during compilation, which the constinit below
    // requires.
    std::array<Variable, VAR_COUNT> table{};
    for (const Row& row : kRows)
        table[static_cast<std::size_t>(row.id)] = row.quantity;
    return table;
}
} // namespace

// Built before any other static object can read it.
constinit const std::array<Variable, VAR_COUNT> VariableTable = Catalogue();

// Gives blank text for a value that is not finite, a signed number when there are no letters, and
// otherwise a letter followed by the magnitude: -3.25 with "%.2f" and "UD" becomes "D3.25".
std::string FormatQuantity(const char* szFormat, const char* szDirections, double dValue)
{
    if (!std::isfinite(dValue))
        return {};
    if (!szDirections)
        return FormatNumber(szFormat, dValue);
    // The letter takes the place of the minus sign, so the sign is removed first; otherwise the
    // text would read "D-3.25".
    const std::string magnitude = FormatNumber(szFormat, std::fabs(dValue));
    double dShown = 0;
    // The rounded text is read back because the letter must agree with what is shown, not with the
    // raw value: -0.004 under "%.2f" gives "0.00", which has no direction. Testing dValue instead
    // would show "D0.00". Text that cannot be read back also goes without a letter.
    if (!ParseNumber(magnitude, dShown) || dShown == 0)
        return magnitude;
    return (dValue > 0 ? szDirections[0] : szDirections[1]) + magnitude;
}

// The buffer must have room for VARIABLE_TEXT_SIZE characters and must not be null; it is returned
// so that the call can be used directly as text.
char* Variable::Format(char* pBuffer, double dValue) const
{
    // Text longer than the buffer is cut off at its end; a value that is no number (NaN,
    // infinite) could not be computed and is blank.
    const std::string text = FormatQuantity(m_szFormat, m_szDirections, dValue);
    // One place is held back for the terminator, which std::string::copy does not write. Blank
    // text gives n = 0 and so an empty string.
    const std::size_t n = std::min(text.size(), VARIABLE_TEXT_SIZE - 1);
    text.copy(pBuffer, n);
    pBuffer[n] = '\0';
    return pBuffer;
}

// Either pointer may be null, to get only the text or only the number; with a null buffer the
// answer is null too.
char* Variable::Format(Ballistics& b, char* pBuffer, double* pValue) const
{
    // The getter runs once, so the number handed back and the text come from the same evaluation.
    const double dValue = Get(b);
    if (pValue)
        *pValue = dValue;
    // The other overload writes to its buffer without a test of its own, so a null one has to be
    // stopped here.
    if (pBuffer)
        Format(pBuffer, dValue);
    return pBuffer;
}
