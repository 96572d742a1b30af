/*
 * Sets a firearm's starting values and translates between stored sight codes and positions in the
 * list of names. Iron codes equal their position; scope codes start at 64 and sit 61 above it, so
 * names, codes and both functions must change together.
 */
#include "engine/Firearm.h"

#include "tlmath/Physics.h"

const char* const SightTypeNames[SIGHT_TYPE_COUNT] = {
    "Iron, plain",   "Iron, peep",    "Iron, pistol", "Scope, plain",
    "Scope, mildot", "Scope, duplex", "Scope, ELCAN", "Scope, dot",
};

const char* SightTypeName(int code)
{
    if (code >= 0 && code < 3)
        return SightTypeNames[code];
    // Code 65 gives entry 4, "Scope, mildot"; codes 3 to 63 have no name.
    if (code >= SIGHT_SCOPE_PLAIN && code <= SIGHT_SCOPE_DOT)
        return SightTypeNames[code - 61];
    return nullptr;
}

int SightTypeCode(int index)
{
    if (index >= 0 && index < 3)
        return index;
    if (index >= 3 && index < SIGHT_TYPE_COUNT)
        return index + 61;
    return -1;
}

Firearm::Firearm()
{
    SetDefaults();
}

void Firearm::SetDefaults()
{
    m_dSightHeight = Length(1.5, LengthUnit::Inch).meters();
    m_dSightAngle = Angle(10, AngleUnit::MOA).radians();
    m_dSightAngleOffset = 0.0;
    m_dPower = 10;
    m_dZeroRange = 0.0;
    m_dElevationClick = 0.0;
    m_dWindageClick = 0.0;
    m_clickUnit = SightUnit::None;
    m_reticleUnit = SightUnit::None;
    SetIdentityDefaults();
    m_iSightType = SIGHT_SCOPE_PLAIN;
    m_dTwist = 0.0;
    m_TwistDirection = TwistDirection::Right;
}
