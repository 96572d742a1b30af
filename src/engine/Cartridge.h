#pragma once
// The bullet and its load. SI units: kilograms, metres, m/s, radians.

#include "engine/Air.h"
#include "engine/BCSchedule.h"
#include "engine/DragCurve.h"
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
    // The G1 ballistic coefficient (lb/in², uncorrected): the zone model's and the G1 table's.
    double GetBC() const { return m_dBC; }
    void SetBC(double bc) { m_dBC = bc; }
    // The G7 ballistic coefficient (lb/in²); 0 when the cartridge gives none.
    double GetBC7() const { return m_dBC7; }
    void SetBC7(double bc) { m_dBC7 = bc; }
    bool HasBC7() const { return m_dBC7 > 0; }
    // The standard atmospheres the two coefficients are published against (ICAO by default).
    air::ReferenceAir GetBCReference() const { return m_BCReference; }
    void SetBCReference(air::ReferenceAir reference) { m_BCReference = reference; }
    air::ReferenceAir GetBC7Reference() const { return m_BC7Reference; }
    void SetBC7Reference(air::ReferenceAir reference) { m_BC7Reference = reference; }
    // More BCs for one drag table (by velocity band or Mach number), the table they are for
    // and their reference air. Under that table they replace the single BC; the standard tables
    // beyond G1 and G7 and the function form of a drag curve fly only such a schedule (a
    // single band is a single BC). None by default.
    const BCSchedule& GetBCSchedule() const { return m_Schedule; }
    DragModel GetBCScheduleTable() const { return m_ScheduleTable; }
    air::ReferenceAir GetBCScheduleReference() const { return m_ScheduleReference; }
    void SetBCSchedule(DragModel table, const BCSchedule& schedule,
                       air::ReferenceAir reference = air::ReferenceAir::Icao)
    {
        m_ScheduleTable = table;
        m_Schedule = schedule;
        m_ScheduleReference = reference;
    }
    // Whether the schedule, its table or its reference air differ from a new cartridge's.
    bool HasBCScheduleValues() const
    {
        return m_Schedule.GetKind() != BCScheduleKind::None || m_ScheduleTable != DragModel::G1 ||
               m_ScheduleReference != air::ReferenceAir::Icao;
    }
    // The measured drag curve flown under DragModel::Curve: null when there is none. The
    // curve is kept for the run (InternDragCurve); SetDragCurve takes a copy (null, or a curve
    // that cannot be flown, removes it).
    const FlownCurve* GetDragCurve() const { return m_pCurve; }
    void SetDragCurve(const DragCurve* curve)
    {
        m_pCurve = curve ? InternDragCurve(*curve) : nullptr;
        m_szCurveName[0] = '\0';
    }
    // The name of the drag curve the cartridge flies: its curve's, or the name a record of a
    // list gives for a curve that is not at hand (its list of curves lacks it), which the
    // record keeps until one of that name is taken; "" for none.
    const char* GetDragCurveName() const
    {
        return m_pCurve ? m_pCurve->curve.GetName() : m_szCurveName;
    }
    // Names a curve that is not at hand; the curve held, if any, is dropped.
    void SetDragCurveName(const char* name);
    // The powder's temperature sensitivity (m/s per kelvin; 0 = none) and the temperature the
    // muzzle velocity was measured at (kelvin).
    double GetPowderSensitivity() const { return m_dPowderSensitivity; }
    void SetPowderSensitivity(double mpsPerKelvin) { m_dPowderSensitivity = mpsPerKelvin; }
    double GetPowderTemperatureAt() const { return m_dPowderTemperatureAt; }
    void SetPowderTemperatureAt(double kelvin) { m_dPowderTemperatureAt = kelvin; }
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
    double m_dBC7 = 0.0;
    air::ReferenceAir m_BCReference = air::ReferenceAir::Icao;
    air::ReferenceAir m_BC7Reference = air::ReferenceAir::Icao;
    double m_dMuzzleVelocity = 0.0;
    double m_dMuzzleVelocitySDev = 0.0;
    double m_dCalibre = 0.0;
    double m_dAccuracy = 0.0;
    double m_dBulletLength = 0.0;
    BCSchedule m_Schedule;
    DragModel m_ScheduleTable = DragModel::G1;
    air::ReferenceAir m_ScheduleReference = air::ReferenceAir::Icao;
    const FlownCurve* m_pCurve = nullptr;
    char m_szCurveName[RecordText::NAME_SIZE] = {};
    double m_dPowderSensitivity = 0.0;
    double m_dPowderTemperatureAt = 288.15; // 59 °F
};
