/*
 * Converts cartridge, conditions and firearm records between their SI fields and the customary
 * units of the record dialogs. Each Store function first runs its Show counterpart on the record
 * and uses the result as a baseline: a converted number is written back only when it is not
 * exactly equal to the baseline, while names, notes, flags and counts, which need no conversion,
 * are written every time. A conversion changed in a Show function therefore needs its inverse
 * changed in the Store function. The rest checks a BC schedule while it is edited and describes a
 * drag curve in words.
 */
#include "records/RecordFields.h"

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"
#include "platform/NumberText.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace recfields
{
using namespace Units;

namespace
{
air::ReferenceAir ReferenceOf(bool bMetro)
{
    return bMetro ? air::ReferenceAir::ArmyStandardMetro : air::ReferenceAir::Icao;
}

// A row as the record holds it: a band's velocity in m/s, a knot's Mach number as it is.
BCEntry HeldEntry(BCScheduleKind kind, const BCEntry& row)
{
    return {kind == BCScheduleKind::Bands ? FpsToMps(row.dAt) : row.dAt, row.dBC};
}

// The schedule of the values; a row left as the record showed it keeps the record's entry.
BCSchedule ScheduleOf(const CartridgeValues& v, const CartridgeValues* pShown,
                      const BCSchedule* pHeld)
{
    // pShown and pHeld go together: pHeld is read only for a row that matched pShown, so both may
    // be null, and then each row is converted. Rows are matched by index, so a row inserted at the
    // top shifts the later ones, which then no longer match and are converted afresh.
    BCSchedule schedule;
    if (v.scheduleKind == BCScheduleKind::None)
        return schedule;
    std::vector<BCEntry> entries;
    for (std::size_t i = 0; i < v.schedule.size(); ++i)
    {
        const bool bAsShown = pShown && pShown->scheduleKind == v.scheduleKind &&
                              i < pShown->schedule.size() &&
                              pShown->schedule[i].dAt == v.schedule[i].dAt &&
                              pShown->schedule[i].dBC == v.schedule[i].dBC;
        entries.push_back(bAsShown ? pHeld->GetEntry(static_cast<int>(i))
                                   : HeldEntry(v.scheduleKind, v.schedule[i]));
    }
    schedule.Set(v.scheduleKind, entries.data(), static_cast<int>(entries.size()));
    return schedule;
}

bool SameSchedule(const CartridgeValues& a, const CartridgeValues& b)
{
    const auto same = [](const BCEntry& x, const BCEntry& y)
    { return x.dAt == y.dAt && x.dBC == y.dBC; };
    // Without a schedule on either side, a differing table, reference air or leftover row does not
    // count as a change.
    if (a.scheduleKind == BCScheduleKind::None && b.scheduleKind == BCScheduleKind::None)
        return true;
    // The rows must agree in number, order and exact value; the four-iterator std::equal returns
    // false for different lengths.
    return a.scheduleKind == b.scheduleKind && a.scheduleTable == b.scheduleTable &&
           a.bScheduleMetro == b.bScheduleMetro &&
           std::equal(a.schedule.begin(), a.schedule.end(), b.schedule.begin(), b.schedule.end(),
                      same);
}
} // namespace

// Checks the whole schedule first, then rebuilds it row by row to find the row to blame. No record
// is involved, so it can run on values that have not been stored.
ScheduleIssue ScheduleProblem(const CartridgeValues& v)
{
    std::string why = ScheduleOf(v, nullptr, nullptr).Check();
    if (why.empty())
        return {};
    // The cast matters because toupper is undefined for a negative char. The early return above
    // ensures there is a first letter to change.
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    ScheduleIssue issue{why + ".", -1};
    // The row: the first whose entry, taken with those before it in the schedule's order (bands
    // by rising velocity, knots as given), cannot be flown.
    std::vector<int> order(v.schedule.size());
    // Sorting indexes instead of rows lets iRow name the row as the user sees it. Bands at 2800,
    // 1200 and 2000 ft/s are tried as rows 1, 2, 0.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (v.scheduleKind == BCScheduleKind::Bands)
        std::stable_sort(order.begin(), order.end(),
                         [&v](int a, int b) { return v.schedule[a].dAt < v.schedule[b].dAt; });
    // The copy keeps the kind of schedule, which decides how ScheduleOf converts the rows. With no
    // rows the loop does not run and iRow stays -1.
    CartridgeValues first = v;
    first.schedule.clear();
    for (int i : order)
    {
        first.schedule.push_back(v.schedule[i]);
        if (!ScheduleOf(first, nullptr, nullptr).Check().empty())
        {
            issue.iRow = i;
            break;
        }
    }
    return issue;
}

std::string CurveLine(const FlownCurve& flown, UnitSystem units)
{
    const DragCurve& curve = flown.curve;
    std::string line;
    // Diameter and mass are read only for the own-drag form; the other form is described without
    // them.
    if (curve.GetForm() == DragCurveForm::OwnDrag)
    {
        const auto shown = [units](DisplayQuantity q, double si)
        {
            const DisplayUnit& unit = DisplayUnitOf(q, units);
            return FormatNumber("%.4g", unit.pfnFromSI(si)) + " " + unit.szSymbol;
        };
        line = "The bullet's own drag (" + shown(DisplayQuantity::Size, curve.GetDiameter()) +
               ", " + shown(DisplayQuantity::Mass, curve.GetMass()) + ")";
    }
    else
        line = "A drag function for a BC";
    const std::vector<DragPoint>& points = curve.GetPoints();
    line += ", " + std::to_string(points.size()) + " points";
    // front() and back() are undefined on an empty vector, so a curve without points ends at "0
    // points". The Mach numbers are those of the first and last points as held; nothing is sorted
    // here.
    if (!points.empty())
        line += ", Mach " + FormatNumber("%.4g", points.front().dMach) + " to " +
                FormatNumber("%.4g", points.back().dMach);
    return line;
}

// Reads the same 5-shot accuracy, in radians, that StoreCartridge writes with SetAccuracy(5, ...);
// the two must keep the same shot count.
double Group5Moa(const Cartridge& c)
{
    return RadiansToMoa(c.GetAccuracy(5));
}

CartridgeValues ShowCartridge(const Cartridge& c)
{
    CartridgeValues v;
    v.dCaliberIn = MetresToInches(c.GetCalibre());
    v.dCaliberMm = MetresToMillimetres(c.GetCalibre());
    v.dBC = c.GetBC();
    v.dMass = KgToGrains(c.GetMass());
    v.dVelocity = MpsToFps(c.GetMuzzleVelocity());
    v.sName = c.GetName();
    v.sNotes = c.GetNotes();
    v.dVelocitySDev = MpsToFps(c.GetMuzzleVelocitySDev());
    v.dGroup5 = Group5Moa(c);
    v.dBulletLength = MetresToInches(c.GetBulletLength());
    v.dBC7 = c.GetBC7();
    v.bBCMetro = c.GetBCReference() == air::ReferenceAir::ArmyStandardMetro;
    v.bBC7Metro = c.GetBC7Reference() == air::ReferenceAir::ArmyStandardMetro;
    const BCSchedule& schedule = c.GetBCSchedule();
    v.scheduleKind = schedule.GetKind();
    v.scheduleTable = c.GetBCScheduleTable();
    v.bScheduleMetro = c.GetBCScheduleReference() == air::ReferenceAir::ArmyStandardMetro;
    // Row i must stay entry i of the record's schedule, because ScheduleOf fetches the held entry
    // by the row's index.
    for (int i = 0; i < schedule.GetCount(); ++i)
    {
        const BCEntry& e = schedule.GetEntry(i);
        v.schedule.push_back(
            {v.scheduleKind == BCScheduleKind::Bands ? MpsToFps(e.dAt) : e.dAt, e.dBC});
    }
    // Only the pointer is taken, so the values own no curve, and StoreCartridge tells a new curve
    // by its address, not its contents.
    v.pCurve = c.GetDragCurve();
    v.dPowderAt = KelvinToFahrenheit(c.GetPowderTemperatureAt());
    // A sensitivity of 0 shows as a blank; StoreCartridge turns a blank back into 0.
    if (c.GetPowderSensitivity() != 0)
        v.powderSensitivity = MpsPerKelvinToFpsPerFahrenheit(c.GetPowderSensitivity());
    return v;
}

void StoreCartridge(const CartridgeValues& v, Cartridge& c)
{
    // The baseline has to be taken before the first setter runs, or edits would be compared with
    // values already changed. For example, 853 m/s shows as about 2798.556 ft/s; if that number
    // comes back untouched, no setter is called and rounding in the conversion cannot alter the
    // 853.
    const CartridgeValues shown = ShowCartridge(c);
    if (v.dCaliberIn != shown.dCaliberIn)
        c.SetCalibre(InchesToMetres(v.dCaliberIn));
    if (v.dBC != shown.dBC)
        c.SetBC(v.dBC);
    if (v.dMass != shown.dMass)
        c.SetMass(GrainsToKg(v.dMass));
    if (v.dVelocity != shown.dVelocity)
        c.SetMuzzleVelocity(FpsToMps(v.dVelocity));
    c.SetName(v.sName.c_str());
    c.SetNotes(v.sNotes.c_str());
    if (v.dVelocitySDev != shown.dVelocitySDev)
        c.SetMuzzleVelocitySDev(FpsToMps(v.dVelocitySDev));
    if (v.dGroup5 != shown.dGroup5)
        c.SetAccuracy(5, MoaToRadians(v.dGroup5));
    if (v.dBulletLength != shown.dBulletLength)
        c.SetBulletLength(InchesToMetres(v.dBulletLength));
    if (v.dBC7 != shown.dBC7)
        c.SetBC7(v.dBC7);
    c.SetBCReference(ReferenceOf(v.bBCMetro));
    c.SetBC7Reference(ReferenceOf(v.bBC7Metro));
    // A single BC leaves no schedule behind, not even its table.
    if (v.scheduleKind == BCScheduleKind::None && !SameSchedule(v, shown))
        c.SetBCSchedule(DragModel::G1, BCSchedule());
    else if (!SameSchedule(v, shown))
        c.SetBCSchedule(v.scheduleTable, ScheduleOf(v, &shown, &c.GetBCSchedule()),
                        ReferenceOf(v.bScheduleMetro));
    // An unchanged pointer is skipped, so the cartridge is not handed its own curve again. A null
    // pointer removes the curve.
    if (v.pCurve != c.GetDragCurve())
        c.SetDragCurve(v.pCurve ? &v.pCurve->curve : nullptr);
    if (v.dPowderAt != shown.dPowderAt)
        c.SetPowderTemperatureAt(FahrenheitToKelvin(v.dPowderAt));
    // A blank and a typed 0 both mean no adjustment. Otherwise the optionals are compared, so a
    // first value differs from an empty baseline and is written: 1 ft/s per degree F becomes
    // 0.54864 m/s per kelvin.
    if (!v.powderSensitivity || *v.powderSensitivity == 0)
        c.SetPowderSensitivity(0);
    else if (v.powderSensitivity != shown.powderSensitivity)
        c.SetPowderSensitivity(FpsPerFahrenheitToMpsPerKelvin(*v.powderSensitivity));
}

ConditionsValues ShowConditions(const Conditions& c)
{
    ConditionsValues v;
    v.sName = c.GetName();
    v.sNotes = c.GetNotes();
    v.dTemperature = c.GetTemperature().fahrenheit();
    v.dWindAngle = RadiansToDegrees(c.GetWindDirection());
    v.dWindSpeed = MpsToMph(c.GetWindSpeed());
    v.dAltitude = MetresToFeet(c.GetAltitude());
    v.dBarometer = PaToInHg(c.GetBarometer());
    v.dGravity = Mps2ToFps2(c.GetGravity());
    v.dIncline = RadiansToDegrees(c.GetIncline());
    v.dWindSpeedError = MpsToMph(c.GetWindSpeedError90());
    v.iShotsPerGroup = c.GetShotsPerGroup();
    v.dDesiredGroupSize = RadiansToMoa(c.GetDesiredGroupSize());
    v.iGroupSimulations = c.GetGroupSimulations();
    v.bDesiredGroup = c.IsDesiredGroupEnabled();
    // The optional keeps "not given" apart from 0, which is a real latitude, the equator.
    if (c.HasLatitude())
        v.latitude = RadiansToDegrees(c.GetLatitude());
    v.dAzimuth = RadiansToDegrees(c.GetAzimuth());
    v.dTargetSpeed = MpsToMph(c.GetTargetSpeed());
    v.dTargetDirection = RadiansToDegrees(c.GetTargetDirection());
    v.dHumidity = c.GetHumidity();
    if (c.HasPowderTemperature())
        v.powderTemperature = KelvinToFahrenheit(c.GetPowderTemperature());
    return v;
}

void StoreConditions(const ConditionsValues& v, Conditions& c)
{
    const ConditionsValues shown = ShowConditions(c);
    c.SetName(v.sName.c_str());
    c.SetNotes(v.sNotes.c_str());
    if (v.dTemperature != shown.dTemperature)
        c.SetTemperature(Temperature(v.dTemperature, TemperatureUnit::Fahrenheit));
    // The wind is a speed and an angle set as a pair: the angle first, keeping the speed,
    // then the speed with the new angle.
    if (v.dWindAngle != shown.dWindAngle)
        c.SetWind(c.GetWindSpeed(), DegreesToRadians(v.dWindAngle));
    // The direction is read back from the record, so it is the new angle if the step above set
    // one, and otherwise the record's own angle without a trip through degrees.
    if (v.dWindSpeed != shown.dWindSpeed)
        c.SetWind(MphToMps(v.dWindSpeed), c.GetWindDirection());
    if (v.dAltitude != shown.dAltitude)
        c.SetAltitude(FeetToMetres(v.dAltitude));
    if (v.dBarometer != shown.dBarometer)
        c.SetBarometer(InHgToPa(v.dBarometer));
    if (v.dGravity != shown.dGravity)
        c.SetGravity(Fps2ToMps2(v.dGravity));
    if (v.dIncline != shown.dIncline)
        c.SetIncline(DegreesToRadians(v.dIncline));
    if (v.dWindSpeedError != shown.dWindSpeedError)
        c.SetWindSpeedError90(MphToMps(v.dWindSpeedError));
    c.SetShotsPerGroup(v.iShotsPerGroup);
    if (v.dDesiredGroupSize != shown.dDesiredGroupSize)
        c.SetDesiredGroupSize(MoaToRadians(v.dDesiredGroupSize));
    c.SetGroupSimulations(v.iGroupSimulations);
    c.SetDesiredGroupEnabled(v.bDesiredGroup);
    // Clearing comes first because the last branch dereferences the optional. A latitude given
    // where the record had none differs from the empty baseline and is stored.
    if (!v.latitude)
        c.ClearLatitude();
    else if (v.latitude != shown.latitude)
        c.SetLatitude(DegreesToRadians(*v.latitude));
    if (v.dAzimuth != shown.dAzimuth)
        c.SetAzimuth(DegreesToRadians(v.dAzimuth));
    if (v.dTargetSpeed != shown.dTargetSpeed)
        c.SetTargetSpeed(MphToMps(v.dTargetSpeed));
    if (v.dTargetDirection != shown.dTargetDirection)
        c.SetTargetDirection(DegreesToRadians(v.dTargetDirection));
    if (v.dHumidity != shown.dHumidity)
        c.SetHumidity(v.dHumidity);
    // A blank is stored as NaN, since every ordinary number, 0 included, could be a temperature.
    if (!v.powderTemperature)
        c.SetPowderTemperature(std::numeric_limits<double>::quiet_NaN());
    else if (v.powderTemperature != shown.powderTemperature)
        c.SetPowderTemperature(FahrenheitToKelvin(*v.powderTemperature));
}

FirearmValues ShowFirearm(const Firearm& f)
{
    FirearmValues v;
    v.sName = f.GetName();
    v.sNotes = f.GetNotes();
    v.dSightHeight = MetresToInches(f.GetSightHeight());
    v.dSightAngle = RadiansToMoa(f.GetSightAngle());
    v.dOffset = RadiansToMoa(f.GetSightAngleOffset());
    v.dPower = f.GetPower();
    v.dTwist = MetresToInches(f.GetTwist());
    v.bLeftTwist = f.GetTwistDirection() == TwistDirection::Left;
    if (f.HasZeroRange())
        v.zeroRange = MetresToYards(f.GetZeroRange());
    // A click is held as an angle and shown as a multiple of its unit: about 0.0000727 rad in MOA
    // shows as 0.25. A unit without a size shows 0 instead of dividing by zero.
    const double dUnit = SightUnitRadians(f.GetClickUnit());
    v.dElevationClick = dUnit > 0 ? f.GetElevationClick() / dUnit : 0;
    v.dWindageClick = dUnit > 0 ? f.GetWindageClick() / dUnit : 0;
    v.iClickUnit = static_cast<int>(f.GetClickUnit());
    v.iReticleUnit = static_cast<int>(f.GetReticleUnit());
    return v;
}

void StoreFirearm(const FirearmValues& v, Firearm& f)
{
    const FirearmValues shown = ShowFirearm(f);
    f.SetName(v.sName.c_str());
    f.SetNotes(v.sNotes.c_str());
    if (v.dSightHeight != shown.dSightHeight)
        f.SetSightHeight(InchesToMetres(v.dSightHeight));
    if (v.dSightAngle != shown.dSightAngle)
        f.SetSightAngle(MoaToRadians(v.dSightAngle));
    if (v.dOffset != shown.dOffset)
        f.SetSightAngleOffset(MoaToRadians(v.dOffset));
    if (v.dPower != shown.dPower)
        f.SetPower(v.dPower);
    if (v.dTwist != shown.dTwist)
        f.SetTwist(InchesToMetres(v.dTwist));
    f.SetTwistDirection(v.bLeftTwist ? TwistDirection::Left : TwistDirection::Right);
    // A blank zero range is written as 0, which lies below the 1 yard minimum of the field.
    if (!v.zeroRange)
        f.SetZeroRange(0);
    else if (v.zeroRange != shown.zeroRange)
        f.SetZeroRange(YardsToMetres(*v.zeroRange));
    // A click value is a number of its unit: a new number or a new unit gives a new angle.
    const SightUnit unit =
        IsSightUnit(v.iClickUnit) ? static_cast<SightUnit>(v.iClickUnit) : SightUnit::None;
    const double dUnit = SightUnitRadians(unit);
    // Without this test, 0.1 kept while the unit goes from MOA to mil would leave the old angle of
    // about 0.000029 rad in place of 0.0001 rad.
    const bool bUnitChanged = v.iClickUnit != shown.iClickUnit;
    // The product is kept at 0 or above. With 0.0 as the first argument, std::max also returns 0
    // for a NaN.
    if (v.dElevationClick != shown.dElevationClick || bUnitChanged)
        f.SetElevationClick(std::max(0.0, v.dElevationClick * dUnit));
    if (v.dWindageClick != shown.dWindageClick || bUnitChanged)
        f.SetWindageClick(std::max(0.0, v.dWindageClick * dUnit));
    f.SetClickUnit(unit);
    // Only codes 1 and 2 select a reticle unit; any other code is stored as None.
    f.SetReticleUnit(v.iReticleUnit == 1   ? SightUnit::Moa
                     : v.iReticleUnit == 2 ? SightUnit::Mil
                                           : SightUnit::None);
}
} // namespace recfields
