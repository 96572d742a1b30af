/*
 * Converts cartridge, conditions and firearm records between their stored units and the units
 * shown in the fields. Each Show function fills a plain struct of values, and the matching Store
 * function writes such a struct back. Store first calls Show on the target record and sets most
 * numeric values only where they differ from what it shows, so a value the user did not touch
 * keeps its exact stored bits and does not drift through a round trip of conversions.
 */
#include "app/RecordFields.h"

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"
#include "tlmath/Physics.h"

namespace recfields
{
namespace
{
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kPaPerInHg = 3386.3881578947367;

double MpsToMph(double d)
{
    return d / 0.0254 / 12 * 0.6818181818181818;
}
double MphToMps(double d)
{
    return d * 5280 / 3600 * 12 * 0.0254;
}
} // namespace

double Group5Moa(const Cartridge& c)
{
    // The index 5 must match the one StoreCartridge passes to SetAccuracy, or the field would be
    // read from one entry and written to another.
    return RadiansToMoa(c.GetAccuracy(5));
}

CartridgeValues ShowCartridge(const Cartridge& c)
{
    CartridgeValues v;
    v.dCaliberIn = c.GetCalibre() / 0.0254;
    v.dCaliberMm = c.GetCalibre() * 1000;
    v.dBC = c.GetBC();
    // Kilograms to pounds to grains, at 7000 grains to the pound: 0.01 kg shows as about 154.3.
    v.dMass = c.GetMass() * 2.204623 * 7000;
    v.dVelocity = MpsToFps(c.GetMuzzleVelocity());
    v.sName = c.GetName();
    v.sNotes = c.GetNotes();
    v.dVelocitySDev = MpsToFps(c.GetMuzzleVelocitySDev());
    v.dGroup5 = Group5Moa(c);
    return v;
}

void StoreCartridge(const CartridgeValues& v, Cartridge& c)
{
    // Taken before any setter runs. The exact comparisons below work because the same stored value
    // always converts to the same double; a change to a conversion in ShowCartridge needs its
    // inverse changed here too.
    const CartridgeValues shown = ShowCartridge(c);
    // The caliber is stored from the inch value; a change to the millimetre value alone has no
    // effect.
    if (v.dCaliberIn != shown.dCaliberIn)
        c.SetCalibre(v.dCaliberIn * 0.0254);
    if (v.dBC != shown.dBC)
        c.SetBC(v.dBC);
    if (v.dMass != shown.dMass)
        c.SetMass(v.dMass / 7000 / 2.204623);
    if (v.dVelocity != shown.dVelocity)
        c.SetMuzzleVelocity(FpsToMps(v.dVelocity));
    c.SetName(v.sName.c_str());
    c.SetNotes(v.sNotes.c_str());
    if (v.dVelocitySDev != shown.dVelocitySDev)
        c.SetMuzzleVelocitySDev(FpsToMps(v.dVelocitySDev));
    if (v.dGroup5 != shown.dGroup5)
        c.SetAccuracy(5, MoaToRadians(v.dGroup5));
}

ConditionsValues ShowConditions(const Conditions& c)
{
    ConditionsValues v;
    v.sName = c.GetName();
    v.sNotes = c.GetNotes();
    v.dTemperature = c.GetTemperature().fahrenheit();
    v.dWindAngle = c.GetWindDirection() * kRadToDeg;
    v.dWindSpeed = MpsToMph(c.GetWindSpeed());
    v.dAltitude = c.GetAltitude() / 0.0254 / 12;
    // Pascals to inches of mercury: 101325 Pa shows as about 29.92.
    v.dBarometer = c.GetBarometer() / kPaPerInHg;
    // Metres to feet by way of centimetres and inches: 9.80665 m/s² shows as about 32.17 ft/s².
    v.dGravity = c.GetGravity() * 100 / 2.54 / 12;
    v.dIncline = c.GetIncline() * kRadToDeg;
    v.dWindSpeedError = MpsToMph(c.GetWindSpeedError90());
    v.iShotsPerGroup = c.GetShotsPerGroup();
    v.dDesiredGroupSize = RadiansToMoa(c.GetDesiredGroupSize());
    v.iGroupSimulations = c.GetGroupSimulations();
    v.bDesiredGroup = c.IsDesiredGroupEnabled();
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
        c.SetWind(c.GetWindSpeed(), v.dWindAngle * kDegToRad);
    // Reads the direction back from the record, so it picks up an angle set just above, or the old
    // one if only the speed changed.
    if (v.dWindSpeed != shown.dWindSpeed)
        c.SetWind(MphToMps(v.dWindSpeed), c.GetWindDirection());
    if (v.dAltitude != shown.dAltitude)
        c.SetAltitude(v.dAltitude * 12 * 0.0254);
    if (v.dBarometer != shown.dBarometer)
        c.SetBarometer(v.dBarometer * kPaPerInHg);
    if (v.dGravity != shown.dGravity)
        c.SetGravity(v.dGravity * 12 * 2.54 / 100);
    if (v.dIncline != shown.dIncline)
        c.SetIncline(v.dIncline * kDegToRad);
    if (v.dWindSpeedError != shown.dWindSpeedError)
        c.SetWindSpeedError90(MphToMps(v.dWindSpeedError));
    // The counts and the switch have no unit conversion to lose precision in, so they are set
    // without a comparison.
    c.SetShotsPerGroup(v.iShotsPerGroup);
    if (v.dDesiredGroupSize != shown.dDesiredGroupSize)
        c.SetDesiredGroupSize(MoaToRadians(v.dDesiredGroupSize));
    c.SetGroupSimulations(v.iGroupSimulations);
    c.SetDesiredGroupEnabled(v.bDesiredGroup);
}

FirearmValues ShowFirearm(const Firearm& f)
{
    FirearmValues v;
    v.sName = f.GetName();
    v.sNotes = f.GetNotes();
    v.dSightHeight = f.GetSightHeight() / 0.0254;
    v.dSightAngle = RadiansToMoa(f.GetSightAngle());
    v.dOffset = RadiansToMoa(f.GetSightAngleOffset());
    v.dPower = f.GetPower();
    return v;
}

void StoreFirearm(const FirearmValues& v, Firearm& f)
{
    // As with the other records, an untouched sight height or angle is left as stored, while the
    // name and notes are written every time.
    const FirearmValues shown = ShowFirearm(f);
    f.SetName(v.sName.c_str());
    f.SetNotes(v.sNotes.c_str());
    if (v.dSightHeight != shown.dSightHeight)
        f.SetSightHeight(v.dSightHeight * 0.0254);
    if (v.dSightAngle != shown.dSightAngle)
        f.SetSightAngle(MoaToRadians(v.dSightAngle));
    if (v.dOffset != shown.dOffset)
        f.SetSightAngleOffset(MoaToRadians(v.dOffset));
    if (v.dPower != shown.dPower)
        f.SetPower(v.dPower);
}
} // namespace recfields
