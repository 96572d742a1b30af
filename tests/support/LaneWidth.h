#pragma once
// Lets the normal generators step with lanes of a given width while it lives, then gives them
// back the widest the processor has.

#include "tlmath/Rand.h"

#include <string>

class LaneWidth
{
public:
    explicit LaneWidth(int iLanes) : m_iInForce(RandomNormal::SetLaneWidth(iLanes)) {}
    ~LaneWidth() { RandomNormal::SetLaneWidth(RandomNormal::WIDEST_LANES); }
    LaneWidth(const LaneWidth&) = delete;
    LaneWidth& operator=(const LaneWidth&) = delete;

    // The width in force, for the test's messages: it is narrower than asked where the
    // processor has no wider lanes.
    std::string Name() const { return std::to_string(m_iInForce) + " lanes"; }

private:
    int m_iInForce;
};
