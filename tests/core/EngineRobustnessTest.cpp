// Absurd inputs, as a damaged file or a careless caller could hand them over: every
// evaluation and every search must come back (no hang, no crash, no undefined behaviour; the
// sanitizer build checks the last), and a solver that found nothing says so with 0.

#include "engine/Ballistics.h"
#include "platform/Cancel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <thread>
#include <type_traits>

namespace
{
const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// One absurd input: the name shown when a check fails, and the change made to an otherwise default
// engine.
struct Case
{
    const char* what;
    std::function<void(Ballistics&)> change;
};

// A value is changed the way the dialogs change it: on a copy of its record, put back whole.
template <class Record>
void SetRecordValue(Ballistics& b, void (Record::*set)(double), double value)
{
    // Each branch must be discarded at compile time: set points to a member of one record type
    // only, so applying it to the other two would not compile.
    if constexpr (std::is_same_v<Record, Cartridge>)
    {
        Cartridge c = b.GetCartridge();
        (c.*set)(value);
        b.SetCartridge(c);
    }
    else if constexpr (std::is_same_v<Record, Conditions>)
    {
        Conditions k = b.GetConditions();
        (k.*set)(value);
        b.SetConditions(k);
    }
    else
    {
        // The condition depends on Record, so it stops the build only when the template is used
        // with a fourth record type.
        static_assert(std::is_same_v<Record, Firearm>);
        Firearm f = b.GetFirearm();
        (f.*set)(value);
        b.SetFirearm(f);
    }
}

void SetMuzzleVelocity(Ballistics& b, double v)
{
    SetRecordValue(b, &Cartridge::SetMuzzleVelocity, v);
}

void SetBC(Ballistics& b, double bc)
{
    SetRecordValue(b, &Cartridge::SetBC, bc);
}

void SetGravity(Ballistics& b, double g)
{
    SetRecordValue(b, &Conditions::SetGravity, g);
}

void SetSightHeight(Ballistics& b, double h)
{
    SetRecordValue(b, &Firearm::SetSightHeight, h);
}

void SetAltitude(Ballistics& b, double a)
{
    SetRecordValue(b, &Conditions::SetAltitude, a);
}

void SetIncline(Ballistics& b, double a)
{
    SetRecordValue(b, &Conditions::SetIncline, a);
}

bool IsFinite(double v)
{
    return std::isfinite(v);
}
} // namespace

// Each case gets a fresh engine, recalculated once after the change. That engine is then only
// copied: one copy for each range, one for the searches and one for each solver, so a solver that
// changes its engine cannot affect the next. Most of the calls have no expected value, as
// returning at all is what is tested.
TEST(EngineRobustness, AbsurdInputsNeverHangOrCrash)
{
    const Case cases[] = {
        {"defaults", [](Ballistics&) {}},
        {"muzzle velocity 0", [](Ballistics& b) { SetMuzzleVelocity(b, 0); }},
        {"muzzle velocity negative", [](Ballistics& b) { SetMuzzleVelocity(b, -500); }},
        {"muzzle velocity NaN", [](Ballistics& b) { SetMuzzleVelocity(b, NaN); }},
        {"muzzle velocity inf", [](Ballistics& b) { SetMuzzleVelocity(b, INF); }},
        {"muzzle velocity huge", [](Ballistics& b) { SetMuzzleVelocity(b, 1e300); }},
        {"muzzle velocity tiny", [](Ballistics& b) { SetMuzzleVelocity(b, 1e-300); }},
        {"BC 0", [](Ballistics& b) { SetBC(b, 0); }},
        {"BC inf", [](Ballistics& b) { SetBC(b, INF); }},
        {"BC NaN", [](Ballistics& b) { SetBC(b, NaN); }},
        {"BC negative", [](Ballistics& b) { SetBC(b, -0.5); }},
        {"BC huge", [](Ballistics& b) { SetBC(b, 1e300); }},
        {"gravity 0", [](Ballistics& b) { SetGravity(b, 0); }},
        {"gravity negative", [](Ballistics& b) { SetGravity(b, -9.8); }},
        {"gravity NaN", [](Ballistics& b) { SetGravity(b, NaN); }},
        {"gravity inf", [](Ballistics& b) { SetGravity(b, INF); }},
        {"sight height huge", [](Ballistics& b) { SetSightHeight(b, 1e300); }},
        {"sight height negative huge", [](Ballistics& b) { SetSightHeight(b, -1e300); }},
        {"sight height NaN", [](Ballistics& b) { SetSightHeight(b, NaN); }},
        {"sight angle NaN", [](Ballistics& b) { b.ApplySightAngle(NaN); }},
        {"sight angle inf", [](Ballistics& b) { b.ApplySightAngle(INF); }},
        {"sight angle 80 degrees", [](Ballistics& b) { b.ApplySightAngle(1.4); }},
        {"altitude huge", [](Ballistics& b) { SetAltitude(b, 1e7); }},
        {"altitude very low", [](Ballistics& b) { SetAltitude(b, -1e7); }},
        {"incline NaN", [](Ballistics& b) { SetIncline(b, NaN); }},
        {"no gravity, BC inf",
         [](Ballistics& b)
         {
             SetGravity(b, 0);
             SetBC(b, INF);
         }},
    };
    // Ordinary distances (91.44 m is 100 yards, 914.4 m is 1000) stand beside finite extremes and
    // values that are no usable range.
    const double ranges[] = {0, 1, 91.44, 914.4, 1e6, 1e300, INF, -INF, NaN, -1};

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Ballistics base;
        c.change(base);
        base.Recalculate();

        for (double r : ranges)
        {
            Ballistics b = base;
            const bool ok = b.CalcAtRange(r);
            // Written as !(r > 0) because every comparison with NaN is false: r <= 0 would let NaN
            // through, while this form catches it along with 0, -1 and -INF. INF passes the first
            // test and needs the second. For the other ranges nothing is expected of ok, since an
            // absurd load may or may not get there.
            if (!(r > 0) || !IsFinite(r))
            {
                EXPECT_FALSE(ok) << r;
            }
            // Called even when the range was refused, because a caller may read the results
            // without looking at the return value.
            b.Height();
            b.Windage();
            b.HeightAngle();
            b.WindageAngle();
            b.Energy();
            b.PowerFactor();
        }

        // These searches share one copy, so each also runs on whatever state the one before it
        // left behind.
        Ballistics q = base;
        q.MidrangeHeight();
        q.MidrangeDistance();
        q.FarZero();
        q.NearZero();
        q.PointBlankRange();

        // Solvers: a result is an applied angle or 0, never NaN.
        const std::function<double(Ballistics&)> solvers[] = {
            [](Ballistics& b) { return b.SetZeroRange(91.44); },
            [](Ballistics& b) { return b.SetZeroRange(NaN); },
            [](Ballistics& b) { return b.SolveSightAngle(INF, 0); },
            [](Ballistics& b) { return b.SetMidrangeHeight(0.05); },
            [](Ballistics& b) { return b.SetMidrangeHeight(NaN); },
            [](Ballistics& b) { return b.SetMidrangeDistance(150); },
            [](Ballistics& b) { return b.SetMidrangeDistance(INF); },
            [](Ballistics& b) { return b.SetNearZero(20); },
            [](Ballistics& b) { return b.SetNearZero(NaN); },
            [](Ballistics& b) { return b.SetPointBlankRange(300); },
            [](Ballistics& b) { return b.SetPointBlankRange(INF); },
            [](Ballistics& b) { return b.SetPointBlankSize(0.15); },
            [](Ballistics& b) { return b.SolveBCFromVelocity(274.32, 600); },
            [](Ballistics& b) { return b.SolveBCFromVelocity(NaN, INF); },
            [](Ballistics& b) { return b.SolveMVFromChrono(274.32, 600); },
            [](Ballistics& b) { return b.SolveBCFromDrops(91.44, 0.05, 274.32, -0.2); },
            [](Ballistics& b) { return b.SolveMVFromDrops(91.44, 0.05, 274.32, -0.2); },
            [](Ballistics& b) { return b.SightAngleForHeight(0.1); },
        };
        // The lambdas have no names, so a failure gives the position in the list, counted from 0:
        // "solver 7" is SetNearZero(20).
        int i = 0;
        for (const auto& solve : solvers)
        {
            Ballistics b = base;
            const double a = solve(b);
            // Some of these solve for a ballistic coefficient or a muzzle velocity instead of an
            // angle, so the check is only that the answer is not NaN; 0 passes as "nothing found".
            EXPECT_FALSE(std::isnan(a)) << "solver " << i;
            ++i;
        }
    }
}

TEST(EngineRobustness, UnboundedSearchesReportFailure)
{
    // Without gravity the bullet never comes down: there is no highest point and no far zero.
    Ballistics b;
    SetGravity(b, 0);
    EXPECT_EQ(b.MidrangeDistance(), 0);
    // At the muzzle the bullet is below the line of sight by the sight height, so a search that
    // found no highest point reports that negative height instead of 0.
    EXPECT_EQ(b.MidrangeHeight(), -b.GetFirearm().GetSightHeight());
    EXPECT_EQ(b.FarZero(), 0);
    EXPECT_EQ(b.NearZero(), 0);
    EXPECT_EQ(b.SetMidrangeHeight(0.05), 0);
    // The angle was never set in this test, so the failed solver above must have left the engine
    // at its starting 10 MOA, about 0.00291 rad. The comparison is exact: an angle that is merely
    // close would fail.
    EXPECT_EQ(b.GetSightAngle(), Angle(10, AngleUnit::MOA).radians());
}

// A drag-table load that never comes down (no gravity, a BC of a million): every search must
// still end soon, since each evaluation of such a model costs in proportion to its range. A
// hang becomes a failure after a minute instead of the test run's time-out.
TEST(EngineRobustness, DragTableSearchesWithoutGravityEnd)
{
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        // The searches run on a thread of their own because a plain call could not be given up on;
        // the promise lets this thread wait for them with a limit.
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        std::thread worker(
            [model, &done]
            {
                Ballistics b;
                b.SetDragModel(model);
                SetGravity(b, 0);
                SetBC(b, 1e6);
                // The loop runs both models, so both coefficients are made huge.
                SetRecordValue(b, &Cartridge::SetBC7, 1e6);
                b.Recalculate();
                // Searches work on copies, so b stays as recalculated for the solvers that follow.
                Ballistics q = b;
                EXPECT_EQ(q.MidrangeDistance(), 0);
                EXPECT_EQ(q.FarZero(), 0);
                for (const auto& solve :
                     std::initializer_list<std::function<double(Ballistics&)>>{
                         [](Ballistics& e) { return e.SetMidrangeHeight(0.05); },
                         [](Ballistics& e) { return e.SetMidrangeDistance(150); },
                         [](Ballistics& e) { return e.SetNearZero(20); },
                         [](Ballistics& e) { return e.SetPointBlankRange(300); },
                         [](Ballistics& e) { return e.SetPointBlankSize(0.15); },
                         [](Ballistics& e) { return e.SetZeroRange(1e9); }})
                {
                    Ballistics e = b;
                    EXPECT_FALSE(std::isnan(solve(e)));
                }
                // Comes after the last search, so a ready future means that all of them returned.
                done.set_value();
            });
        // Returns as soon as the promise is set, so the minute is spent only when a search hangs.
        const bool bEnded =
            finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        EXPECT_TRUE(bEnded) << "model " << static_cast<int>(model);
        // A std::thread destroyed while still joinable ends the program, so it has to be joined or
        // detached on both paths; joining a hung worker would block here for ever.
        if (!bEnded)
            worker.detach(); // the process ends with the failure
        else
            worker.join();
    }
}

// A cancelled computation's searches give up at once; without a cancelled scope they run
// as before.
TEST(EngineRobustness, CancelledSearchesGiveUp)
{
    Ballistics b;
    const double height = b.MidrangeHeight();
    // Makes sure the reference comes from a search that succeeded, as a failed one gives a
    // negative height.
    EXPECT_GT(height, 0);
    // Declared outside the block so that the flag outlives the scope that refers to it.
    std::atomic<bool> cancelled{false};
    {
        // Needs a name: an unnamed temporary would be destroyed at the end of this statement,
        // before any search ran.
        const CancelScope scope(cancelled);
        // A new engine for each step keeps a result remembered from an earlier search from
        // standing in for a real one.
        Ballistics running;
        EXPECT_EQ(running.MidrangeHeight(), height);
        // Set after the scope was opened, so the searches must look at the flag when they run and
        // not only when the scope begins.
        cancelled.store(true);
        Ballistics stopped;
        EXPECT_EQ(stopped.MidrangeDistance(), 0);
        EXPECT_EQ(stopped.FarZero(), 0);
    }
    // The flag is still true here; the full result shows that it stops counting once the scope has
    // closed.
    Ballistics after;
    EXPECT_EQ(after.MidrangeHeight(), height);
}
