#pragma once
// The values that the record dialogs show for a record, in the units the user sees, and the
// conversions back into the record's SI fields. The list dialogs and the document dialogs show
// the same fields, so both use these.

#include <string>

class Cartridge;
class Conditions;
class Firearm;

namespace recfields
{
// Name and notes limits of the text fields (the records' buffers hold one more byte).
inline constexpr int NAME_LENGTH = 40;
inline constexpr int NOTES_LENGTH = 80;

struct CartridgeValues
{
    double dCaliberIn = 0;
    double dCaliberMm = 0; // shown beside the inches; never written into the record
    double dBC = 0;
    double dMass = 0;         // grains
    double dVelocity = 0;     // ft/s
    double dVelocitySDev = 0; // ft/s
    double dGroup5 = 0;       // expected 5-shot group, MOA
    std::string sName;
    std::string sNotes;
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
};

struct FirearmValues
{
    std::string sName;
    std::string sNotes;
    double dSightHeight = 0; // inches
    double dSightAngle = 0;  // indicated, MOA
    double dOffset = 0;      // MOA
    double dPower = 0;
};

CartridgeValues ShowCartridge(const Cartridge& c);
void StoreCartridge(const CartridgeValues& v, Cartridge& c);
ConditionsValues ShowConditions(const Conditions& c);
void StoreConditions(const ConditionsValues& v, Conditions& c);
FirearmValues ShowFirearm(const Firearm& f);
void StoreFirearm(const FirearmValues& v, Firearm& f);

// The expected 5-shot group of a cartridge, MOA.
double Group5Moa(const Cartridge& c);

// Sights without magnification: their power is always 1.
inline bool IsIronSight(int iSightType)
{
    return iSightType < 3;
}
} // namespace recfields
