#pragma once
// The values that the record dialogs show for a record, in the units the user sees, and the
// conversions back into the record's SI fields. The list dialogs and the document dialogs show
// the same fields, so both use these.

#include "engine/BCSchedule.h"
#include "engine/DragTables.h"
#include "tlmath/UnitSystem.h"

#include <optional>
#include <string>
#include <vector>

class Cartridge;
class Conditions;
class Firearm;
struct FlownCurve;

namespace recfields
{
// Name and notes limits of the text fields (the records' buffers hold one more byte).
inline constexpr int NAME_LENGTH = 40;
inline constexpr int NOTES_LENGTH = 80;

// A number field of the record dialogs: its inclusive limits, in the customary unit, the
// significant digits a person writes for its quantity, and the quantity, for the fields whose
// unit differs between the systems of units. A typed value always shows as typed; the digits
// are those of any other value (a computed one) of a field without a quantity, and of the
// limits its messages name; a field with a quantity shows such values to its unit's decimals
// (DisplayUnit::iFieldDecimals).
struct NumberField
{
    double dMin;
    double dMax;
    int iDigits;
    std::optional<DisplayQuantity> quantity = std::nullopt;
};

inline constexpr NumberField CALIBER_IN{0, 20, 4};
inline constexpr NumberField CALIBER_MM{0, 508, 4};
inline constexpr NumberField BC{0.01, 10, 4};
inline constexpr NumberField MASS{0, 10000, 4, DisplayQuantity::Mass};
inline constexpr NumberField VELOCITY{500, 10000, 4, DisplayQuantity::Velocity};
inline constexpr NumberField VELOCITY_SDEV{0, 200, 3, DisplayQuantity::Velocity};
inline constexpr NumberField GROUP5{0, 20, 3};
// 0 = not given.
inline constexpr NumberField BULLET_LENGTH{0, 10, 4, DisplayQuantity::Size};
// 0 = the cartridge gives no G7 BC.
inline constexpr NumberField BC7{0, 10, 4};
// The rows of a BC schedule: a band's velocity (ft/s) or a knot's Mach number; their BCs take
// the limits of the single BC.
inline constexpr NumberField BAND_VELOCITY{0, 10000, 4, DisplayQuantity::Velocity};
inline constexpr NumberField KNOT_MACH{0, 10, 4};
// The temperature the muzzle velocity was measured at takes those of TEMPERATURE. Blank = none.
inline constexpr NumberField POWDER_SENSITIVITY{-20, 20, 3, DisplayQuantity::PowderSensitivity};
inline constexpr NumberField HUMIDITY{0, 100, 3};
// Blank = none: the sight angle holds as typed.
inline constexpr NumberField ZERO_RANGE{1, 5000, 4, DisplayQuantity::Range};

inline constexpr NumberField TEMPERATURE{-100, 150, 4, DisplayQuantity::Temperature};
inline constexpr NumberField WIND_ANGLE{-360, 360, 4};
inline constexpr NumberField WIND_SPEED{0, 200, 4, DisplayQuantity::Wind};
inline constexpr NumberField ALTITUDE{-10000, 200000, 5, DisplayQuantity::Altitude};
inline constexpr NumberField BAROMETER{0, 100, 4, DisplayQuantity::Barometer};
inline constexpr NumberField GRAVITY{0.1, 320, 5, DisplayQuantity::Gravity};
inline constexpr NumberField INCLINE{-85, 85, 4};
inline constexpr NumberField WIND_SPEED_ERROR{0, 20, 3, DisplayQuantity::Wind};
inline constexpr NumberField GROUP_SIZE{0, 100, 3};
// Blank = not given.
inline constexpr NumberField LATITUDE{-90, 90, 6};
inline constexpr NumberField AZIMUTH{0, 360, 5};
inline constexpr NumberField TARGET_SPEED{0, 200, 4, DisplayQuantity::Speed};
inline constexpr NumberField TARGET_DIRECTION{-360, 360, 4};

inline constexpr NumberField SIGHT_HEIGHT{0, 50, 3, DisplayQuantity::Height};
inline constexpr NumberField SIGHT_ANGLE{0, 420, 4};
inline constexpr NumberField SIGHT_OFFSET{-100, 420, 4};
inline constexpr NumberField POWER{1, 50, 3};
// Inches per turn; 0 = not given.
inline constexpr NumberField TWIST{0, 100, 4, DisplayQuantity::Size};

inline bool IsWithin(const NumberField& f, double d)
{
    return d >= f.dMin && d <= f.dMax;
}

struct CartridgeValues
{
    double dCaliberIn = 0;
    double dCaliberMm = 0; // shown beside the inches; never written into the record
    double dBC = 0;
    double dMass = 0;         // grains
    double dVelocity = 0;     // ft/s
    double dVelocitySDev = 0; // ft/s
    double dGroup5 = 0;       // expected 5-shot group, MOA
    double dBulletLength = 0; // inches, 0 = not given
    double dBC7 = 0;          // 0 = none
    bool bBCMetro = false;    // the G1 BC refers to Army Standard Metro air (else ICAO)
    bool bBC7Metro = false;
    std::string sName;
    std::string sNotes;
    // More BCs: how they are given, the table they are for, whether they refer to Army Standard
    // Metro air, and the rows, each a band's velocity (ft/s) or a knot's Mach number with its BC.
    BCScheduleKind scheduleKind = BCScheduleKind::None;
    DragModel scheduleTable = DragModel::G1;
    bool bScheduleMetro = false;
    std::vector<BCEntry> schedule;
    const FlownCurve* pCurve = nullptr; // the measured drag curve; null = none
    double dPowderAt = 0;               // degrees F, the powder's when the velocity was measured
    std::optional<double> powderSensitivity; // ft/s per degree F; none = no adjustment
};

struct ConditionsValues
{
    std::string sName;
    std::string sNotes;
    double dTemperature = 0;    // degrees Fahrenheit
    double dWindAngle = 0;      // degrees
    double dWindSpeed = 0;      // mph
    double dAltitude = 0;       // feet above sea level
    double dBarometer = 0;      // inches of mercury
    double dGravity = 0;        // ft/s²
    double dIncline = 0;        // degrees
    double dWindSpeedError = 0; // mph, 90% bound
    int iShotsPerGroup = 0;
    double dDesiredGroupSize = 0; // MOA
    int iGroupSimulations = 0;
    bool bDesiredGroup = false;
    std::optional<double> latitude;          // degrees north; none = not given
    double dAzimuth = 0;                     // degrees clockwise from true north
    double dHumidity = 0;                    // percent
    double dTargetSpeed = 0;                 // mph, 0 = the target stands
    double dTargetDirection = 90;            // degrees clockwise from the line of fire
    std::optional<double> powderTemperature; // degrees F; none = the air's
};

struct FirearmValues
{
    std::string sName;
    std::string sNotes;
    double dSightHeight = 0; // inches
    double dSightAngle = 0;  // indicated, MOA
    double dOffset = 0;      // MOA
    double dPower = 0;
    double dTwist = 0; // inches per turn, 0 = not given
    bool bLeftTwist = false;
    std::optional<double> zeroRange; // yards; none = the sight angle as typed
    // The scope's clicks in their unit (per 100: inches per 100 yd), 0 = none; the units as
    // SightUnit codes.
    double dElevationClick = 0;
    double dWindageClick = 0;
    int iClickUnit = 0;
    int iReticleUnit = 0;
};

// Store* write only the values that differ from what Show* gives for the record, so a value
// the user left as shown keeps the record's own value exactly.
CartridgeValues ShowCartridge(const Cartridge& c);
void StoreCartridge(const CartridgeValues& v, Cartridge& c);
ConditionsValues ShowConditions(const Conditions& c);
void StoreConditions(const ConditionsValues& v, Conditions& c);
FirearmValues ShowFirearm(const Firearm& f);
void StoreFirearm(const FirearmValues& v, Firearm& f);

// Why the BCs of the values cannot be flown (BCSchedule::Check), as a sentence to show, and the
// row it is about (-1: the number of rows); no text when they can, or when the cartridge gives
// a single BC.
struct ScheduleIssue
{
    std::string sText;
    int iRow = -1;
};
ScheduleIssue ScheduleProblem(const CartridgeValues& v);

// What a measured drag curve is, in a line: its form (with the own drag's reference diameter
// and mass in units), its points and their Mach numbers.
std::string CurveLine(const FlownCurve& curve, UnitSystem units);

// The expected 5-shot group of a cartridge, MOA.
double Group5Moa(const Cartridge& c);

// Sights without magnification: their power is always 1.
inline bool IsIronSight(int iSightType)
{
    return iSightType < 3;
}
} // namespace recfields
