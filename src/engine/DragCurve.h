#pragma once
// A measured drag curve: a named table of drag coefficient against Mach, either a drag
// function that a ballistic coefficient refers to (like the standard tables), or the bullet's
// own drag, which then comes with the reference diameter and mass it was measured for. SI
// units: metres, kilograms.

#include "engine/DragTables.h"
#include "engine/RecordIdentity.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The stored numbers are part of the list file and the document file.
enum class DragCurveForm : std::uint32_t
{
    Function = 0, // a drag function for a BC
    OwnDrag = 1,  // the bullet's own drag coefficient
};

class DragCurve : public RecordIdentity
{
public:
    static constexpr int MIN_POINTS = 2;
    static constexpr int MAX_POINTS = DragFunction::MAX_POINTS;

    DragCurve();

    DragCurveForm GetForm() const { return m_Form; }
    void SetForm(DragCurveForm form) { m_Form = form; }
    // Reference diameter (metres) and mass (kilograms) of the own-drag form.
    double GetDiameter() const { return m_dDiameter; }
    void SetDiameter(double metres) { m_dDiameter = metres; }
    double GetMass() const { return m_dMass; }
    void SetMass(double kilograms) { m_dMass = kilograms; }
    const std::vector<DragPoint>& GetPoints() const { return m_Points; }
    void SetPoints(std::vector<DragPoint> points) { m_Points = std::move(points); }

    // Why the curve cannot be flown, "" when it can: the points as CheckCurvePoints says, and
    // the own-drag form's diameter and mass finite and positive.
    std::string Check() const;

    bool operator==(const DragCurve& other) const;

private:
    DragCurveForm m_Form = DragCurveForm::Function;
    double m_dDiameter = 0.0;
    double m_dMass = 0.0;
    std::vector<DragPoint> m_Points;
};

// The form of a stored number; false for a number that names none.
bool DragCurveFormFromNumber(std::uint32_t number, DragCurveForm& form);

// The rules of a curve's points, one point at a time: "" when point follows previous (null
// for the first point), else why not. Mach is finite and not negative and rises strictly from
// point to point; the drag coefficient is finite and positive.
std::string CheckCurvePoint(const DragPoint& point, const DragPoint* previous);
// "" for 2 to 500 points, else why not.
std::string CheckCurveCount(std::size_t count);
// Both rules over all points; the reason names the point, counted from 1.
std::string CheckCurvePoints(std::span<const DragPoint> points);

// A curve as a cartridge flies it: the curve and its drag function, made once, kept for the
// rest of the run and never changed, so that a cartridge holds it by a plain pointer (a copy of
// a record stays a copy of its bytes, and a worker may read it while the window's thread
// takes in other curves).
struct FlownCurve
{
    DragCurve curve;
    DragFunction function;
    // For the bullet's own drag: the BC that gives its deceleration with the curve as the drag
    // function, mass in lb over diameter in in² (the standard functions' BC definition).
    double dOwnBC;
};

// The flown form of curve: the one kept for an equal curve, or a new one; null when the curve
// cannot be flown (DragCurve::Check). Safe to call from any thread.
const FlownCurve* InternDragCurve(const DragCurve& curve);
