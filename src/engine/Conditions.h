#pragma once
// The shooting environment and the group settings. SI units: m/s², pascals, radians, metres,
// kelvin, m/s.

#include "engine/RecordIdentity.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <cmath>
#include <cstdint>

class Archive;

class Conditions : public RecordIdentity
{
public:
    Conditions();
    // Restores the defaults, names included.
    void SetDefaults();

    // Gravity, m/s².
    double GetGravity() const { return m_dGravity; }
    void SetGravity(double mps2) { m_dGravity = mps2; }
    // Barometer reading, pascals.
    double GetBarometer() const { return m_dBarometer; }
    void SetBarometer(double pascals) { m_dBarometer = pascals; }
    // Line of sight above horizontal, radians.
    double GetIncline() const { return m_dIncline; }
    void SetIncline(double radians) { m_dIncline = radians; }
    // Altitude, metres.
    double GetAltitude() const { return m_dAltitude; }
    void SetAltitude(double metres) { m_dAltitude = metres; }
    const Temperature& GetTemperature() const { return m_Temperature; }
    void SetTemperature(const Temperature& t) { m_Temperature = t; }
    // Relative humidity, percent (0 to 100); 0 for records that do not give it.
    double GetHumidity() const { return m_dHumidity; }
    void SetHumidity(double percent) { m_dHumidity = percent; }
    // Wind speed (m/s) and direction (radians): where the wind blows toward, clockwise from
    // the line of fire seen from above, so 0 blows downrange (a tail wind), 90 degrees to the
    // right (a full-value wind from the left), 180 degrees at the shooter (a head wind) and 270
    // degrees to the left.
    // The powder's temperature (kelvin); not a number = the air's.
    double GetPowderTemperature() const { return m_dPowderTemperature; }
    void SetPowderTemperature(double kelvin) { m_dPowderTemperature = kelvin; }
    bool HasPowderTemperature() const { return m_dPowderTemperature == m_dPowderTemperature; }
    double GetWindSpeed() const { return m_dWindSpeed; }
    double GetWindDirection() const { return m_dWindDirection; }
    void SetWind(double speed, double direction)
    {
        m_dWindSpeed = speed;
        m_dWindDirection = direction;
    }
    // Wind speed error as the stored standard deviation, m/s.
    double GetWindSpeedError() const { return m_dWindSpeedError; }
    void SetWindSpeedError(double sdev) { m_dWindSpeedError = sdev; }
    // Wind speed error as a 90% bound, m/s.
    double GetWindSpeedError90() const { return Units::WindSigmaToError90(m_dWindSpeedError); }
    void SetWindSpeedError90(double bound) { m_dWindSpeedError = Units::WindError90ToSigma(bound); }

    // Latitude of the firing point, radians, north positive, and whether it is given (not
    // given: no earth's turn). Setting a finite latitude gives it; clearing it sets it to 0.
    bool HasLatitude() const { return m_bLatitudeGiven; }
    double GetLatitude() const { return m_dLatitude; }
    void SetLatitude(double radians)
    {
        m_dLatitude = std::isfinite(radians) ? radians : 0.0;
        m_bLatitudeGiven = std::isfinite(radians);
    }
    void SetLatitudeGiven(bool given) { m_bLatitudeGiven = given; }
    void ClearLatitude()
    {
        m_dLatitude = 0.0;
        m_bLatitudeGiven = false;
    }
    // Azimuth of fire, radians clockwise from true north.
    double GetAzimuth() const { return m_dAzimuth; }
    void SetAzimuth(double radians) { m_dAzimuth = radians; }

    int GetShotsPerGroup() const { return m_iShotsPerGroup; }
    void SetShotsPerGroup(int shots) { m_iShotsPerGroup = shots; }
    bool IsDesiredGroupEnabled() const { return m_bDesiredGroup; }
    void SetDesiredGroupEnabled(bool enabled) { m_bDesiredGroup = enabled; }
    // Desired group size, radians.
    double GetDesiredGroupSize() const { return m_dDesiredGroupSize; }
    void SetDesiredGroupSize(double radians) { m_dDesiredGroupSize = radians; }
    int GetGroupSimulations() const { return m_iGroupSimulations; }
    void SetGroupSimulations(int count) { m_iGroupSimulations = count; }

    // A moving target: its speed (m/s, 0: it stands) and the direction it moves in
    // (radians, clockwise from the line of fire seen from above: 90 degrees is straight
    // across to the right, 270 to the left).
    double GetTargetSpeed() const { return m_dTargetSpeed; }
    void SetTargetSpeed(double speed) { m_dTargetSpeed = speed; }
    double GetTargetDirection() const { return m_dTargetDirection; }
    void SetTargetDirection(double radians) { m_dTargetDirection = radians; }
    bool HasMovingTarget() const { return m_dTargetSpeed > 0; }
    // The target's speed across the line of fire, m/s: positive to the right.
    double TargetCrossingSpeed() const { return m_dTargetSpeed * std::sin(m_dTargetDirection); }

    // Stores or loads the document block of the record (RecordArchive.cpp).
    void Serialize(Archive& ar);

private:
    double m_dGravity = 0.0;
    double m_dBarometer = 0.0;
    double m_dIncline = 0.0;
    double m_dAltitude = 0.0;
    Temperature m_Temperature;
    double m_dHumidity = 0.0;
    double m_dPowderTemperature = std::numeric_limits<double>::quiet_NaN();
    double m_dWindSpeed = 0.0;
    double m_dWindDirection = 0.0;
    double m_dWindSpeedError = 0.0;
    std::int32_t m_iShotsPerGroup = 0;
    bool m_bDesiredGroup = false;
    double m_dDesiredGroupSize = 0.0;
    double m_dTargetSpeed = 0.0;
    double m_dTargetDirection = 0.0;
    std::int32_t m_iGroupSimulations = 0;
    double m_dLatitude = 0.0;
    bool m_bLatitudeGiven = false;
    double m_dAzimuth = 0.0;
};
