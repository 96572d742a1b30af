// The truing fit: Levenberg-Marquardt (Levenberg 1944, Marquardt 1963) on the dialled
// corrections, with the Jacobian by central differences. With one or two unknowns and at most
// ten points the normal equations are solved directly.

#include "engine/Truing.h"

#include <array>
#include <cmath>

namespace
{
// Relative step of the central differences: well above the integration's noise (the steps of
// the flight move with the load, by parts in 1e10), well below the curvature's effect.
constexpr double DIFF_STEP = 1e-5;
constexpr int MAX_ITERATIONS = 100;
// The fit has converged when a step changes no unknown by more than this share.
constexpr double CONVERGED = 1e-10;
// Two unknowns the points cannot tell apart: the normal matrix's correlation beyond this.
constexpr double MAX_CORRELATION = 1 - 1e-9;

struct Problem
{
    const Ballistics& base;
    std::span<const TruingPoint> points;
    TruingFit what;
    double mv0;

    // The muzzle velocity and scale of unknowns x (muzzle velocity as a share of mv0).
    void Values(const std::array<double, 2>& x, double& mv, double& scale) const
    {
        mv = what == TruingFit::BCScale ? mv0 : x[0] * mv0;
        scale = what == TruingFit::MuzzleVelocity ? 1.0 : what == TruingFit::BCScale ? x[0] : x[1];
    }

    // Residuals (model minus dialled) of unknowns x; false when the load cannot reach a range.
    bool Residuals(const std::array<double, 2>& x, std::vector<double>& r) const
    {
        double mv = 0, scale = 0;
        Values(x, mv, scale);
        Ballistics b = base;
        // The range is evaluated below; what the setter evaluates does not count.
        b.SetCartridge(TruedCartridge(base.GetCartridge(), mv, scale));
        r.resize(points.size());
        if (!ModelCorrections(b, points, r))
            return false;
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] -= points[i].dCorrection;
        return true;
    }
};

double SumOfSquares(const std::vector<double>& r)
{
    double s = 0;
    for (double v : r)
        s += v * v;
    return s;
}
} // namespace

Cartridge TruedCartridge(const Cartridge& cartridge, double mv, double scale)
{
    // Every BC of the cartridge, whichever the table in use flies.
    Cartridge c = cartridge;
    c.SetMuzzleVelocity(mv);
    c.SetBC(cartridge.GetBC() * scale);
    c.SetBC7(cartridge.GetBC7() * scale);
    const BCSchedule& s = cartridge.GetBCSchedule();
    BCEntry entries[BCSchedule::MAX_KNOTS];
    for (int i = 0; i < s.GetCount(); ++i)
        entries[i] = {s.GetEntry(i).dAt, s.GetEntry(i).dBC * scale};
    BCSchedule scaled;
    scaled.Set(s.GetKind(), entries, s.GetCount());
    c.SetBCSchedule(cartridge.GetBCScheduleTable(), scaled, cartridge.GetBCScheduleReference());
    return c;
}

bool ModelCorrections(Ballistics& b, std::span<const TruingPoint> points,
                      std::span<double> corrections)
{
    for (std::size_t i = 0; i < points.size() && i < corrections.size(); ++i)
    {
        if (!(points[i].dRange > 0) || !b.CalcAtRange(points[i].dRange))
            return false;
        corrections[i] = -std::atan(b.Height().meters() / points[i].dRange);
    }
    return true;
}

TruingResult TrueToCorrections(const Ballistics& base, std::span<const TruingPoint> points,
                               TruingFit what)
{
    TruingResult result;
    const int n = static_cast<int>(points.size());
    const int unknowns = what == TruingFit::Both ? 2 : 1;
    if (base.GetDragModel() == DragModel::Zone)
    {
        result.sMessage = "Truing needs a drag table: choose one in View > Drag Model.";
        return result;
    }
    if (what != TruingFit::MuzzleVelocity && base.GetModelDrag().bOwnDrag)
    {
        result.sMessage = "A measured curve of the bullet's own drag has no BC to scale: fit the "
                          "muzzle velocity alone.";
        return result;
    }
    if (n < unknowns + 1 || n > MAX_TRUING_POINTS)
    {
        result.sMessage = what == TruingFit::Both
                              ? "Fitting both the muzzle velocity and the BC needs 3 to 10 ranges."
                              : "Truing needs 2 to 10 ranges.";
        return result;
    }
    for (const TruingPoint& p : points)
        if (!(p.dRange > 0) || !std::isfinite(p.dRange) || !std::isfinite(p.dCorrection))
        {
            result.sMessage = "Every range must be more than 0 and every correction a number.";
            return result;
        }

    const Problem problem{base, points, what, base.GetCartridge().GetMuzzleVelocity()};
    const std::array<double, 2> low = {
        what == TruingFit::BCScale ? TRUING_SCALE_LOW : TRUING_MV_LOW, TRUING_SCALE_LOW};
    const std::array<double, 2> high = {
        what == TruingFit::BCScale ? TRUING_SCALE_HIGH : TRUING_MV_HIGH, TRUING_SCALE_HIGH};
    std::array<double, 2> x = {1.0, 1.0};
    std::vector<double> r;
    if (!problem.Residuals(x, r))
    {
        result.sMessage = "The cartridge as it is does not reach every range.";
        return result;
    }
    result.before = r;

    double lambda = 1e-3;
    double sse = SumOfSquares(r);
    std::vector<double> rp, rm, trial;
    bool converged = false;
    for (int it = 0; it < MAX_ITERATIONS && !converged; ++it)
    {
        // Jacobian by central differences, one column per unknown.
        std::array<std::vector<double>, 2> J;
        for (int k = 0; k < unknowns; ++k)
        {
            std::array<double, 2> xp = x, xm = x;
            const double h = DIFF_STEP * x[k];
            xp[k] += h;
            xm[k] -= h;
            if (!problem.Residuals(xp, rp) || !problem.Residuals(xm, rm))
            {
                result.sMessage = "No muzzle velocity and BC within the search range reach "
                                  "every range.";
                return result;
            }
            J[k].resize(r.size());
            for (std::size_t i = 0; i < r.size(); ++i)
                J[k][i] = (rp[i] - rm[i]) / (2 * h);
        }
        // Normal equations A d = -g.
        double A[2][2] = {}, g[2] = {};
        for (int a = 0; a < unknowns; ++a)
        {
            for (std::size_t i = 0; i < r.size(); ++i)
                g[a] += J[a][i] * r[i];
            for (int c = 0; c < unknowns; ++c)
                for (std::size_t i = 0; i < r.size(); ++i)
                    A[a][c] += J[a][i] * J[c][i];
        }
        if (!(A[0][0] > 0) || (unknowns == 2 && !(A[1][1] > 0)) ||
            (unknowns == 2 && std::fabs(A[0][1]) / std::sqrt(A[0][0] * A[1][1]) > MAX_CORRELATION))
        {
            result.sMessage = "These ranges cannot tell the muzzle velocity and the BC apart: "
                              "fit one of them, or add ranges farther apart.";
            return result;
        }
        // Levenberg-Marquardt: damp the diagonal until a step lowers the sum of squares.
        bool stepped = false;
        for (int tries = 0; tries < 30 && !stepped; ++tries)
        {
            double d[2] = {};
            const double a00 = A[0][0] * (1 + lambda);
            if (unknowns == 1)
                d[0] = -g[0] / a00;
            else
            {
                const double a11 = A[1][1] * (1 + lambda);
                const double det = a00 * a11 - A[0][1] * A[1][0];
                d[0] = (-g[0] * a11 + g[1] * A[0][1]) / det;
                d[1] = (-g[1] * a00 + g[0] * A[1][0]) / det;
            }
            std::array<double, 2> xn = x;
            double change = 0;
            for (int k = 0; k < unknowns; ++k)
            {
                xn[k] = std::fmin(std::fmax(x[k] + d[k], low[k]), high[k]);
                change = std::fmax(change, std::fabs(xn[k] - x[k]) / x[k]);
            }
            if (change < CONVERGED)
            {
                converged = true;
                break;
            }
            if (problem.Residuals(xn, trial) && SumOfSquares(trial) <= sse)
            {
                x = xn;
                r = trial;
                sse = SumOfSquares(r);
                lambda = std::fmax(lambda / 10, 1e-12);
                stepped = true;
            }
            else
                lambda *= 10;
        }
        if (!stepped)
            converged = true;
    }
    for (int k = 0; k < unknowns; ++k)
        if (x[k] <= low[k] || x[k] >= high[k])
        {
            result.sMessage = "No muzzle velocity and BC within the search range fit these "
                              "corrections.";
            return result;
        }
    problem.Values(x, result.dMuzzleVelocity, result.dBCScale);
    result.after = r;
    result.bOk = true;
    return result;
}
