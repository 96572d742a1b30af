#pragma once
// The sight set-up of a firearm. SI units: metres and radians.

#include "engine/RecordIdentity.h"
#include "engine/ScopeClicks.h"
#include "engine/SpinEffects.h"

#include <cstdint>

class Archive;

// Sight type codes; the values are stored in the list and document files.
enum SightType : int
{
    SIGHT_IRON_PLAIN = 0,
    SIGHT_IRON_PEEP = 1,
    SIGHT_IRON_PISTOL = 2,
    SIGHT_SCOPE_PLAIN = 64,
    SIGHT_SCOPE_MILDOT = 65,
    SIGHT_SCOPE_DUPLEX = 66,
    SIGHT_SCOPE_ELCAN = 67,
    SIGHT_SCOPE_DOT = 68
};

inline constexpr int SIGHT_TYPE_COUNT = 8;
// The names in the order of the sight-type choice.
extern const char* const SightTypeNames[SIGHT_TYPE_COUNT];
// Name of a code (entry c for c < 3, else entry c - 61); null for a code that has no name.
const char* SightTypeName(int code);
// Code of choice entry i (0..7), or -1.
int SightTypeCode(int index);

class Firearm : public RecordIdentity
{
public:
    Firearm();
    // Restores the defaults, names included.
    void SetDefaults();

    // Height of the sight axis above the bore axis, metres.
    double GetSightHeight() const { return m_dSightHeight; }
    void SetSightHeight(double metres) { m_dSightHeight = metres; }
    // The sight angle as indicated by the sight, radians.
    double GetSightAngle() const { return m_dSightAngle; }
    void SetSightAngle(double radians) { m_dSightAngle = radians; }
    // What the indicated angle reads when bore and sight are parallel, radians.
    double GetSightAngleOffset() const { return m_dSightAngleOffset; }
    void SetSightAngleOffset(double radians) { m_dSightAngleOffset = radians; }
    // The effective angle between bore and line of sight: indicated minus offset, radians.
    double GetEffectiveSightAngle() const { return m_dSightAngle - m_dSightAngleOffset; }
    void SetEffectiveSightAngle(double radians) { m_dSightAngle = m_dSightAngleOffset + radians; }
    // The range the sight is zeroed at, metres; 0 = none given, the sight angle holds as typed.
    // With a range, the document solves the sight angle for it.
    double GetZeroRange() const { return m_dZeroRange; }
    void SetZeroRange(double metres) { m_dZeroRange = metres; }
    bool HasZeroRange() const { return m_dZeroRange > 0; }
    // Magnification of the sight.
    double GetPower() const { return m_dPower; }
    void SetPower(double power) { m_dPower = power; }
    int GetSightType() const { return m_iSightType; }
    void SetSightType(int code) { m_iSightType = code; }
    // The barrel's twist, metres per turn; 0 = not given (no spin effects).
    double GetTwist() const { return m_dTwist; }
    void SetTwist(double metres) { m_dTwist = metres; }
    bool HasTwist() const { return m_dTwist > 0; }
    TwistDirection GetTwistDirection() const { return m_TwistDirection; }
    void SetTwistDirection(TwistDirection d) { m_TwistDirection = d; }

    // The scope's click values for elevation and windage, radians (0: the sight has no
    // clicks), and the unit they were given in; the reticle's unit for holds (None: holds
    // are not shown).
    double GetElevationClick() const { return m_dElevationClick; }
    void SetElevationClick(double radians) { m_dElevationClick = radians; }
    double GetWindageClick() const { return m_dWindageClick; }
    void SetWindageClick(double radians) { m_dWindageClick = radians; }
    SightUnit GetClickUnit() const { return m_clickUnit; }
    void SetClickUnit(SightUnit unit) { m_clickUnit = unit; }
    SightUnit GetReticleUnit() const { return m_reticleUnit; }
    void SetReticleUnit(SightUnit unit) { m_reticleUnit = unit; }
    bool HasElevationClick() const { return m_dElevationClick > 0; }
    bool HasWindageClick() const { return m_dWindageClick > 0; }
    bool HasReticleUnit() const { return m_reticleUnit != SightUnit::None; }

    // Stores or loads the document block of the record (RecordArchive.cpp).
    void Serialize(Archive& ar);

private:
    double m_dSightHeight = 0.0;
    double m_dSightAngle = 0.0;
    double m_dSightAngleOffset = 0.0;
    double m_dPower = 0.0;
    double m_dZeroRange = 0.0;
    std::int32_t m_iSightType = 0;
    double m_dElevationClick = 0.0;
    double m_dWindageClick = 0.0;
    SightUnit m_clickUnit = SightUnit::None;
    SightUnit m_reticleUnit = SightUnit::None;
    double m_dTwist = 0.0;
    TwistDirection m_TwistDirection = TwistDirection::Right;
};
