/*
 * Holds a table of ballistic coefficients and answers the one in force at a speed. Set fills the
 * fixed array without judging the values, and Check puts into words why the result cannot be
 * flown. At looks up without testing anything itself, so a schedule has to pass Check first.
 */
#include "engine/BCSchedule.h"

#include "engine/SegmentWalk.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

void BCSchedule::Set(BCScheduleKind kind, const BCEntry* entries, int count)
{
    // Clear wipes m_Entries, so entries must not point into this same object.
    Clear();
    if (kind == BCScheduleKind::None)
        return;
    const int limit = kind == BCScheduleKind::Bands ? MAX_BANDS : MAX_KNOTS;
    m_Kind = kind;
    // A null list counts as empty but the kind stays set, so Check then asks for entries.
    m_nCount = entries ? std::clamp(count, 0, limit) : 0;
    std::copy(entries, entries + m_nCount, m_Entries);
    // Sorting puts equal velocities side by side, where Check finds them by comparing neighbours
    // only.
    if (kind == BCScheduleKind::Bands)
        std::stable_sort(m_Entries, m_Entries + m_nCount,
                         [](const BCEntry& a, const BCEntry& b) { return a.dAt < b.dAt; });
}

std::string BCSchedule::Check() const
{
    if (m_Kind == BCScheduleKind::None)
        return {};
    const bool bands = m_Kind == BCScheduleKind::Bands;
    if (m_nCount < 1 || m_nCount > (bands ? MAX_BANDS : MAX_KNOTS))
        return bands ? "give 1 to 5 velocity bands" : "give 1 to 10 Mach numbers";
    for (int i = 0; i < m_nCount; ++i)
    {
        const BCEntry& e = m_Entries[i];
        const std::string where = (bands ? "band " : "Mach number ") + std::to_string(i + 1) + ": ";
        if (!std::isfinite(e.dAt) || e.dAt < 0)
            return where + (bands ? "the velocity" : "the Mach number") +
                   " is not a number of 0 or more";
        if (!std::isfinite(e.dBC) || !(e.dBC > 0))
            return where + "the BC " + FormatNumber("%g", e.dBC) + " is not a positive number";
        // The strict rise also keeps the divisor in At above 0.
        if (i > 0 && !(e.dAt > m_Entries[i - 1].dAt))
            return where + (bands ? "two bands start at the same velocity"
                                  : "the Mach numbers do not rise from one to the next");
    }
    return {};
}

double BCSchedule::At(double speed, double mach, int& seg) const
{
    // Both kinds look up the last entry at or below x: seg, walked from the hint.
    const double x = m_Kind == BCScheduleKind::Bands ? speed : mach;
    WalkSegment(m_nCount, x, seg, [this](int i) { return m_Entries[i].dAt; });
    if (seg < 0)
        return m_Entries[0].dBC;
    const BCEntry& a = m_Entries[seg];
    // A band's BC holds as it is, and the last knot has no successor to interpolate towards.
    if (m_Kind == BCScheduleKind::Bands || seg == m_nCount - 1)
        return a.dBC;
    const BCEntry& b = m_Entries[seg + 1];
    // With BC 0.40 at Mach 1 and 0.50 at Mach 2, Mach 1.25 gives 0.40 + 0.10 x 0.25 = 0.425.
    return a.dBC + (b.dBC - a.dBC) * ((x - a.dAt) / (b.dAt - a.dAt));
}

bool BCSchedule::operator==(const BCSchedule& other) const
{
    if (m_Kind != other.m_Kind || m_nCount != other.m_nCount)
        return false;
    for (int i = 0; i < m_nCount; ++i)
        if (m_Entries[i].dAt != other.m_Entries[i].dAt ||
            m_Entries[i].dBC != other.m_Entries[i].dBC)
            return false;
    return true;
}

bool BCScheduleKindFromNumber(std::uint32_t number, BCScheduleKind& kind)
{
    // Relies on the kinds running without a gap from 0 to Knots; kind is left alone on failure.
    if (number > static_cast<std::uint32_t>(BCScheduleKind::Knots))
        return false;
    kind = static_cast<BCScheduleKind>(number);
    return true;
}
