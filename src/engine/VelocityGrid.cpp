/*
 * Flies a copied ballistics once per node of an evenly spaced velocity table, keeps the time, drop
 * and windage, and answers later velocities by cubic interpolation. Build has to run before At
 * gives values, and again when the ballistics change, because At reads only the stored nodes.
 */
#include "engine/VelocityGrid.h"

#include "engine/Ballistics.h"

#include <cmath>

namespace
{
constexpr double SPAN = 6.0; // standard deviations either side
} // namespace

void VelocityGrid::Build(const Ballistics& ballistics)
{
    // Cleared first, so that an early return leaves no older grid in use.
    m_bActive = false;
    const Cartridge& cartridge = ballistics.GetCartridge();
    const double mean = cartridge.GetMuzzleVelocity();
    const double sdev = cartridge.GetMuzzleVelocitySDev();
    const double range = ballistics.GetRange();
    if (ballistics.GetDragModel() == DragModel::Zone || !(sdev > 0) || !(range > 0) ||
        !std::isfinite(mean) || !std::isfinite(sdev))
        return;
    const double low = mean - SPAN * sdev;
    // With a mean of 800 and a deviation of 3, low is 782 and the step 36 / 128 = 0.28125, so node
    // 64 falls on the mean.
    const double step = 2 * SPAN * sdev / (NODES - 1);
    Ballistics b = ballistics;
    Cartridge c = cartridge;
    for (int i = 0; i < NODES; ++i)
    {
        c.SetMuzzleVelocity(low + i * step);
        m_bOk[i] = b.SetCartridge(c);
        m_dTime[i] = b.GetTime();
        m_dDrop[i] = b.GetDrop();
        m_dWindage[i] = b.Windage().meters();
    }
    m_dLow = low;
    m_dPerStep = 1 / step;
    m_bActive = true;
}

bool VelocityGrid::At(double mv, double& time, double& drop, double& windage) const
{
    if (!m_bActive)
        return false;
    const double s = (mv - m_dLow) * m_dPerStep;
    // The grid's ends are taken with a margin for the rounding of their velocities.
    if (!(s >= -1e-6 && s <= NODES - 1 + 1e-6))
        return false;
    // The four nodes i - 1 .. i + 2 around s, moved inside the grid at its ends.
    int i = s < 0 ? 0 : static_cast<int>(s);
    if (i < 1)
        i = 1;
    // At s = 128 this makes i 126 and f 2; the weights come to 0, 0, 0 and 1, and node 128 is
    // returned unchanged.
    if (i > NODES - 3)
        i = NODES - 3;
    if (!(m_bOk[i - 1] && m_bOk[i] && m_bOk[i + 1] && m_bOk[i + 2]))
        return false;
    const double f = s - i;
    const double a = f + 1, b = f - 1, c = f - 2;
    const double w0 = -f * b * c / 6;
    const double w1 = a * b * c / 2;
    const double w2 = -a * f * c / 2;
    const double w3 = a * f * b / 6;
    time = w0 * m_dTime[i - 1] + w1 * m_dTime[i] + w2 * m_dTime[i + 1] + w3 * m_dTime[i + 2];
    drop = w0 * m_dDrop[i - 1] + w1 * m_dDrop[i] + w2 * m_dDrop[i + 1] + w3 * m_dDrop[i + 2];
    windage = w0 * m_dWindage[i - 1] + w1 * m_dWindage[i] + w2 * m_dWindage[i + 1] +
              w3 * m_dWindage[i + 2];
    return true;
}
