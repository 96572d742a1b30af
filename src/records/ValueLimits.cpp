/*
 * Converts a document's three records to the dialogs' values, tests each against the range of its
 * field and collects the names of those outside. The one-line note is built from that same list of
 * names.
 */
#include "records/ValueLimits.h"

#include "document/NoteLine.h"
#include "engine/Ballistics.h"
#include "records/RecordFields.h"

#include <optional>

namespace
{
struct Checked
{
    const char* szName;
    std::optional<double> value; // none: not given, so nothing to check
    recfields::NumberField field;
};
} // namespace

std::vector<std::string> ValuesOutsideLimits(const Ballistics& b)
{
    using namespace recfields;
    // The limits are in customary units, so the records go through the Show functions first;
    // comparing SI values with them would give wrong results.
    const CartridgeValues c = ShowCartridge(b.GetCartridge());
    const ConditionsValues k = ShowConditions(b.GetConditions());
    const FirearmValues f = ShowFirearm(b.GetFirearm());
    // The dialogs' whole-number fields.
    constexpr NumberField SHOTS_PER_GROUP{2, 100, 3};
    constexpr NumberField GROUP_SIMULATIONS{200, 10000, 5};
    // The order of this table is the order of the names returned. Plain numbers become filled
    // optionals and are always tested, while a blank latitude, sensitivity, powder temperature or
    // zero range stays empty.
    const Checked values[] = {
        {"B.C.", c.dBC, BC},
        {"Caliber", c.dCaliberIn, CALIBER_IN},
        {"Mass", c.dMass, MASS},
        {"Velocity", c.dVelocity, VELOCITY},
        {"Accuracy", c.dGroup5, GROUP5},
        {"Velocity SDev", c.dVelocitySDev, VELOCITY_SDEV},
        {"Bullet length", c.dBulletLength, BULLET_LENGTH},
        {"G7 BC", c.dBC7, BC7},
        {"M.V. measured at", c.dPowderAt, TEMPERATURE},
        {"Sensitivity", c.powderSensitivity, POWDER_SENSITIVITY},
        {"Altitude", k.dAltitude, ALTITUDE},
        {"Barometer", k.dBarometer, BAROMETER},
        {"Temperature", k.dTemperature, TEMPERATURE},
        {"Wind angle", k.dWindAngle, WIND_ANGLE},
        {"Wind speed", k.dWindSpeed, WIND_SPEED},
        {"Gravity", k.dGravity, GRAVITY},
        {"Incline", k.dIncline, INCLINE},
        {"Wind speed error", k.dWindSpeedError, WIND_SPEED_ERROR},
        {"Shots per group", static_cast<double>(k.iShotsPerGroup), SHOTS_PER_GROUP},
        {"Desired group size", k.dDesiredGroupSize, GROUP_SIZE},
        {"Group simulations", static_cast<double>(k.iGroupSimulations), GROUP_SIMULATIONS},
        {"Humidity", k.dHumidity, HUMIDITY},
        {"Latitude", k.latitude, LATITUDE},
        {"Azimuth", k.dAzimuth, AZIMUTH},
        {"Target speed", k.dTargetSpeed, TARGET_SPEED},
        {"Target direction", k.dTargetDirection, TARGET_DIRECTION},
        {"Powder temp", k.powderTemperature, TEMPERATURE},
        {"Sight height", f.dSightHeight, SIGHT_HEIGHT},
        {"Sight angle offset", f.dOffset, SIGHT_OFFSET},
        {"Sight angle", f.dSightAngle, SIGHT_ANGLE},
        {"Power", f.dPower, POWER},
        {"Twist", f.dTwist, TWIST},
        {"Zero range", f.zeroRange, ZERO_RANGE},
    };
    std::vector<std::string> names;
    // Limits are inclusive: a velocity of 500 ft/s passes and 499 is named. A NaN fails both
    // comparisons in IsWithin, so it is named as well.
    for (const Checked& v : values)
        if (v.value && !IsWithin(v.field, *v.value))
            names.emplace_back(v.szName);
    return names;
}

std::string ValuesOutsideLimitsLine(const Ballistics& b)
{
    return NoteLine("Values outside the editors' limits: ", ValuesOutsideLimits(b));
}
