#pragma once
// Several ballistic coefficients for one drag table, the ways makers and calculators publish
// them: up to five BCs by velocity band, each holding above its velocity, or a BC at each of up
// to ten Mach numbers, linear between them. Beyond the ends the end BC holds. A fixed array, so
// that a cartridge holding one is copied without allocating.

#include <cstdint>
#include <string>

// The stored numbers are part of the list file and the document file.
enum class BCScheduleKind : std::uint32_t
{
    None = 0,  // the cartridge's single BC for its table
    Bands = 1, // by velocity
    Knots = 2, // by Mach number
};

struct BCEntry
{
    double dAt; // Bands: the velocity (m/s) above which the BC holds; Knots: the Mach number
    double dBC; // lb/in²
};

class BCSchedule
{
public:
    static constexpr int MAX_BANDS = 5;
    static constexpr int MAX_KNOTS = 10;

    BCScheduleKind GetKind() const { return m_Kind; }
    int GetCount() const { return m_nCount; }
    const BCEntry& GetEntry(int i) const { return m_Entries[i]; }
    bool IsActive() const { return m_Kind != BCScheduleKind::None && m_nCount > 0; }

    // Replaces the entries (at most the kind's limit are taken); bands are kept in rising
    // order of their velocity whatever order they are given in, knots as given.
    void Set(BCScheduleKind kind, const BCEntry* entries, int count);
    void Clear() { *this = BCSchedule(); }

    // Why the schedule cannot be flown, "" when it can: counts within the kind's limit, every
    // velocity or Mach number finite and not negative, knots in strictly rising Mach, every BC
    // finite and positive, no two bands at one velocity.
    std::string Check() const;

    // The BC in force at a speed (m/s) and its Mach number. For bands: the BC of the band with
    // the highest velocity below speed, the lowest band's below all of them. For knots: linear
    // in Mach between the knots, the end values outside. seg is a hint kept between calls, as
    // for DragFunction::At.
    double At(double speed, double mach, int& seg) const;

    bool operator==(const BCSchedule& other) const;

private:
    BCScheduleKind m_Kind = BCScheduleKind::None;
    int m_nCount = 0;
    BCEntry m_Entries[MAX_KNOTS] = {};
};

// The kind of a stored number; false for a number that names none.
bool BCScheduleKindFromNumber(std::uint32_t number, BCScheduleKind& kind);
