// The record blocks of the document file. Each block is written whole; on reading, the fields
// that came with later file versions are read only when the record's archive version (the
// file's) holds them. The version is compared unsigned, so a record whose version was never
// set (all ones) reads as the newest.

#include "engine/Ballistics.h"
#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"

#include "platform/Archive.h"

namespace
{
// The size given is that of the record's own buffer. LoadText must get the same constant for the
// same field, since a block carries no names or tags and is read back by position alone.
void StoreText(Archive& ar, const char* text, std::size_t fieldSize)
{
    ar.WriteText(text, fieldSize);
}

std::string LoadText(Archive& ar, std::size_t fieldSize)
{
    return ar.ReadText(fieldSize);
}
} // namespace

// Storing writes the full layout whatever m_uVersion holds; only reading looks at the version. The
// reads below must keep the order of the writes, or every later field takes its neighbour's bytes.
void Firearm::Serialize(Archive& ar)
{
    if (ar.IsStoring())
    {
        StoreText(ar, m_szName, RecordText::NAME_SIZE);
        ar.WriteF64(m_dSightAngle);
        ar.WriteF64(m_dSightAngleOffset);
        ar.WriteF64(m_dSightHeight);
        ar.WriteFlag(m_bUser);
        ar.WriteI32(m_iSightType);
        ar.WriteF64(m_dPower);
        StoreText(ar, m_szNotes, RecordText::NOTES_SIZE);
        return;
    }
    SetName(LoadText(ar, RecordText::NAME_SIZE).c_str());
    m_dSightAngle = ar.ReadF64();
    // A version 0 block goes from the sight angle straight to the sight height. Reading an offset
    // there would shift all that follows, so it becomes 0 instead.
    m_dSightAngleOffset = m_uVersion >= 1 ? ar.ReadF64() : 0.0;
    m_dSightHeight = ar.ReadF64();
    m_bUser = ar.ReadFlag();
    // With an older block, the sight type and the power keep what the record held before the call.
    if (m_uVersion >= 2)
    {
        m_iSightType = ar.ReadI32();
        m_dPower = ar.ReadF64();
    }
    SetNotes(LoadText(ar, RecordText::NOTES_SIZE).c_str());
}

void Conditions::Serialize(Archive& ar)
{
    if (ar.IsStoring())
    {
        StoreText(ar, m_szName, RecordText::NAME_SIZE);
        ar.WriteF64(m_dWindDirection);
        ar.WriteF64(m_dWindSpeed);
        // The file holds what the getter gives, not the member itself, so loading must go through
        // SetWindSpeedError90.
        ar.WriteF64(GetWindSpeedError90());
        ar.WriteI32(m_iShotsPerGroup);
        ar.WriteF64(m_dAltitude);
        ar.WriteF64(m_dBarometer);
        ar.WriteF64(m_dIncline);
        ar.WriteF64(m_dGravity);
        ar.WriteF64(m_Temperature.kelvin());
        ar.WriteF64(m_dDesiredGroupSize);
        ar.WriteFlag(m_bDesiredGroup);
        ar.WriteI32(m_iGroupSimulations);
        ar.WriteFlag(m_bUser);
        StoreText(ar, m_szNotes, RecordText::NOTES_SIZE);
        return;
    }
    SetName(LoadText(ar, RecordText::NAME_SIZE).c_str());
    m_dWindDirection = ar.ReadF64();
    m_dWindSpeed = ar.ReadF64();
    if (m_uVersion >= 2)
    {
        SetWindSpeedError90(ar.ReadF64());
        m_iShotsPerGroup = ar.ReadI32();
    }
    else
    {
        // Set outright, so that a reused record keeps neither value from its earlier contents.
        m_dWindSpeedError = 0.0;
        m_iShotsPerGroup = 5;
    }
    m_dAltitude = ar.ReadF64();
    m_dBarometer = ar.ReadF64();
    m_dIncline = ar.ReadF64();
    m_dGravity = ar.ReadF64();
    // Kelvin as stored, outside the editors' limits too; below absolute zero it is no
    // temperature, and the file is damaged.
    m_Temperature.t = ar.ReadF64();
    // Written as a negation so that NaN, for which every comparison is false, is refused too;
    // exactly 0 passes. By the time this throws, the name and the wind, among others, have already
    // been overwritten.
    if (!(m_Temperature.t >= 0))
        throw ArchiveError("The conditions' temperature is below absolute zero.");
    // For versions 0 to 3 these three keep their values from before the call.
    if (m_uVersion >= 4)
    {
        m_dDesiredGroupSize = ar.ReadF64();
        m_bDesiredGroup = ar.ReadFlag();
        m_iGroupSimulations = ar.ReadI32();
    }
    m_bUser = ar.ReadFlag();
    SetNotes(LoadText(ar, RecordText::NOTES_SIZE).c_str());
}

void Cartridge::Serialize(Archive& ar)
{
    if (ar.IsStoring())
    {
        StoreText(ar, m_szName, RecordText::NAME_SIZE);
        ar.WriteF64(m_dMass);
        ar.WriteF64(m_dCalibre);
        ar.WriteF64(m_dBC);
        ar.WriteF64(m_dMuzzleVelocity);
        ar.WriteF64(m_dMuzzleVelocitySDev);
        ar.WriteF64(m_dAccuracy);
        ar.WriteFlag(m_bUser);
        StoreText(ar, m_szNotes, RecordText::NOTES_SIZE);
        return;
    }
    SetName(LoadText(ar, RecordText::NAME_SIZE).c_str());
    m_dMass = ar.ReadF64();
    m_dCalibre = ar.ReadF64();
    m_dBC = ar.ReadF64();
    m_dMuzzleVelocity = ar.ReadF64();
    // A block of version 0 or 1 goes from the muzzle velocity straight to the user flag.
    if (m_uVersion >= 2)
    {
        m_dMuzzleVelocitySDev = ar.ReadF64();
        m_dAccuracy = ar.ReadF64();
    }
    else
    {
        m_dMuzzleVelocitySDev = 0.0;
        m_dAccuracy = 0.0;
    }
    m_bUser = ar.ReadFlag();
    SetNotes(LoadText(ar, RecordText::NOTES_SIZE).c_str());
}

void Ballistics::Serialize(Archive& ar)
{
    // Each part tests its own m_uVersion, so the file's version has to reach all three before the
    // first of them reads.
    m_Firearm.SetVersion(m_uVersion);
    m_Conditions.SetVersion(m_uVersion);
    m_Cartridge.SetVersion(m_uVersion);
    m_Firearm.Serialize(ar);
    m_Conditions.Serialize(ar);
    m_Cartridge.Serialize(ar);
    // Done once all three parts are in, as the results depend on them together. A part that throws
    // skips this step.
    if (ar.IsLoading())
    {
        ResetSighting();
        Recalculate();
    }
}
