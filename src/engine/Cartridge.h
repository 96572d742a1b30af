#pragma once
// The bullet and its load. SI units: kilograms, metres, m/s, radians.

#include "engine/RecordIdentity.h"

class Archive;

class Cartridge : public RecordIdentity
{
public:
    Cartridge();
    // Restores the defaults, names included.
    void SetDefaults();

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
    // Bullet length, metres; 0 = not given (no spin effects).
    double GetBulletLength() const { return m_dBulletLength; }
    void SetBulletLength(double metres) { m_dBulletLength = metres; }
    bool HasBulletLength() const { return m_dBulletLength > 0; }
    // Accuracy for n-shot groups, radians: GroupFactor[n] x accuracy value (n held to 2..100).
    double GetAccuracy(int shots) const;
    void SetAccuracy(int shots, double radians);

    // Stores or loads the document block of the record (RecordArchive.cpp).
    void Serialize(Archive& ar);

private:
    double m_dMass = 0.0;
    double m_dBC = 0.0;
    double m_dMuzzleVelocity = 0.0;
    double m_dMuzzleVelocitySDev = 0.0;
    double m_dCalibre = 0.0;
    double m_dAccuracy = 0.0;
    double m_dBulletLength = 0.0;
};
