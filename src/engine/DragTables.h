#pragma once
// The drag models of the trajectory: the zone model's own closed form, or a point-mass
// integration with one of the standard drag functions (drag coefficient against Mach).

#include "engine/SegmentWalk.h"

#include <cstdint>

// The stored numbers are part of the document file.
enum class DragModel : std::uint32_t
{
    Zone = 0,
    G1 = 1,
    G7 = 2,
    G2 = 3,     // Aberdeen J projectile
    G5 = 4,     // short boat-tail
    G6 = 5,     // flat-base spitzer
    G8 = 6,     // flat-base long spitzer
    GI = 7,     // Ingalls
    GS = 8,     // round ball
    RA4 = 9,    // .22 long rifle
    Curve = 10, // the cartridge's own measured drag curve
};

// Every model, in the order the menus offer them.
inline constexpr DragModel kDragModels[] = {
    DragModel::Zone, DragModel::G1, DragModel::G7, DragModel::G2,  DragModel::G5,   DragModel::G6,
    DragModel::G8,   DragModel::GI, DragModel::GS, DragModel::RA4, DragModel::Curve};

// The model of a stored number; false for a number that names none.
bool DragModelFromNumber(std::uint32_t number, DragModel& model);

// "Zone model", "G1 table", "G7 table", "G2 table", ... "RA4 table", "Measured curve".
const char* DragModelName(DragModel model);

// The model's word on the command line and in --set: "zone", "g1", "g7", "g2", "g5", "g6",
// "g8", "gi", "gs", "ra4", "curve".
const char* DragModelKeyword(DragModel model);
// The model of a word as written there; false for a word that names none.
bool DragModelFromKeyword(const char* word, DragModel& model);

struct DragPoint
{
    double dMach;
    double dCd;
};

// A drag function: points in ascending Mach, linear between them, the end values held
// outside. Segment i runs from point i to point i + 1; the last one, from the last point on,
// is flat, and so is segment -1 below the first point.
class DragFunction
{
public:
    // As many points as a measured drag curve may have.
    static constexpr int MAX_POINTS = 500;

    // At most MAX_POINTS points are taken.
    DragFunction(const DragPoint* points, int count);

    int GetCount() const { return m_nPoints; }
    double GetMach(int i) const { return m_dMach[i]; }
    // d Cd / d Mach on a segment.
    double GetSlope(int seg) const { return seg < 0 ? 0.0 : m_dSlope[seg]; }
    // The jump of that slope at point i.
    double GetKink(int i) const { return m_dKink[i]; }

    // The drag coefficient at a Mach number. seg is a hint kept between calls: successive
    // calls at nearby Mach numbers walk it a step or two. On return it is the segment of mach.
    double At(double mach, int& seg) const
    {
        WalkSegment(m_nPoints, mach, seg, [this](int i) { return m_dMach[i]; });
        if (seg < 0)
            return m_dBelow;
        return m_dBase[seg] + m_dSlope[seg] * mach;
    }

private:
    int m_nPoints = 0;
    double m_dBelow = 0.0;
    double m_dMach[MAX_POINTS];
    double m_dBase[MAX_POINTS]; // Cd = base + slope x Mach on the segment
    double m_dSlope[MAX_POINTS];
    double m_dKink[MAX_POINTS];
};

// The standard function of a drag-table model; null for the zone model and the measured curve,
// whose function the cartridge carries.
const DragFunction* GetDragFunction(DragModel model);
