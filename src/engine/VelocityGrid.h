#pragma once
// Time of flight and drop at one range as functions of the muzzle velocity, for the shots of
// a simulated group under a drag-table model, which would otherwise integrate a whole flight
// per shot. The flights are integrated once, at velocities spaced evenly over six standard
// deviations either side of the mean, and a shot's values are interpolated between the four
// nearest (cubic Lagrange). Over the spacing of 12 standard deviations / 128 the error of the
// interpolation stays three orders below 0.01 inch of drop for every load the tests try; a
// velocity outside the grid (a shot more than six deviations off) is integrated directly.

class Ballistics;

class VelocityGrid
{
public:
    static constexpr int NODES = 129;

    // Integrates the flights for the ballistics' range, cartridge spread and drag model. The
    // grid stays off for the zone model (whose evaluation is closed-form), a spread of 0 and a
    // range of 0.
    void Build(const Ballistics& ballistics);
    bool IsActive() const { return m_bActive; }

    // Time (s), drop and windage (m) at muzzle velocity mv (m/s); false when mv is off the grid
    // or next to a velocity whose flight could not be evaluated at the range.
    bool At(double mv, double& time, double& drop, double& windage) const;

private:
    bool m_bActive = false;
    double m_dLow = 0.0;
    double m_dPerStep = 0.0; // nodes per m/s
    double m_dTime[NODES];
    double m_dDrop[NODES];
    double m_dWindage[NODES];
    bool m_bOk[NODES];
};
