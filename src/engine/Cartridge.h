#pragma once
// The bullet and its load. SI units: kilograms, metres, m/s, radians.

#include "engine/RecordsText.h"

#include <cstdint>

class Archive;

class Cartridge
{
public:
    Cartridge();
    // Restores the defaults, names included.
    void SetDefaults();

    const char* GetName() const { return m_szName; }
    void SetName(const char* name); // null -> "Default"; trimmed
    const char* GetNotes() const { return m_szNotes; }
    void SetNotes(const char* notes); // null -> ""; trimmed

    // Bullet mass, kilograms.
    double GetMass() const { return m_dMass; }
    void SetMass(double kilograms) { m_dMass = kilograms; }
    // Ballistic coefficient as the drag model uses it (dimensionless, uncorrected).
    double GetBC() const { return m_dBC; }
    void SetBC(double bc) { m_dBC = bc; }
    // Muzzle velocity, m/s.
    double GetMuzzleVelocity() const { return m_dMuzzleVelocity; }
    void SetMuzzleVelocity(double mps) { m_dMuzzleVelocity = mps; }
    // Standard deviation of the muzzle velocity, m/s.
    double GetMuzzleVelocitySDev() const { return m_dMuzzleVelocitySDev; }
    void SetMuzzleVelocitySDev(double mps) { m_dMuzzleVelocitySDev = mps; }
    // Bullet diameter, metres.
    double GetCalibre() const { return m_dCalibre; }
    void SetCalibre(double metres) { m_dCalibre = metres; }
    // The bullet's dispersion unit, radians: the n-shot group spread is GroupFactor[n] times it.
    double GetAccuracyValue() const { return m_dAccuracy; }
    void SetAccuracyValue(double radians) { m_dAccuracy = radians; }
    // Accuracy for n-shot groups, radians: GroupFactor[n] x accuracy value (n held to 2..100).
    double GetAccuracy(int shots) const;
    void SetAccuracy(int shots, double radians);

    bool IsUser() const { return m_bUser; }
    void SetUser(bool user) { m_bUser = user; }
    std::uint32_t GetVersion() const { return m_uVersion; }
    void SetVersion(std::uint32_t version) { m_uVersion = version; }

    // Stores or loads the document block of the record (RecordArchive.cpp).
    void Serialize(Archive& ar);

private:
    char m_szName[RecordText::NAME_SIZE] = {};
    double m_dMass = 0.0;
    double m_dBC = 0.0;
    double m_dMuzzleVelocity = 0.0;
    double m_dMuzzleVelocitySDev = 0.0;
    char m_szNotes[RecordText::NOTES_SIZE] = {};
    bool m_bUser = false;
    double m_dCalibre = 0.0;
    std::uint32_t m_uVersion = 0;
    double m_dAccuracy = 0.0;
};
