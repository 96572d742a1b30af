#include "records/RecordFields.h"

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

namespace recfields
{
using namespace Units;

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
    return v;
}

void StoreCartridge(const CartridgeValues& v, Cartridge& c)
{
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
    if (c.HasLatitude())
        v.latitude = RadiansToDegrees(c.GetLatitude());
    v.dAzimuth = RadiansToDegrees(c.GetAzimuth());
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
    if (!v.latitude)
        c.ClearLatitude();
    else if (v.latitude != shown.latitude)
        c.SetLatitude(DegreesToRadians(*v.latitude));
    if (v.dAzimuth != shown.dAzimuth)
        c.SetAzimuth(DegreesToRadians(v.dAzimuth));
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
}
} // namespace recfields
