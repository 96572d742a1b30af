// Restarting random streams part way: a position found by stepping alone continues exactly where
// drawing would have gone on, for the generators and for the simulated shooter.

#include "engine/Ballistics.h"
#include "engine/Shot.h"
#include "support/NoSpread.h"
#include "tlmath/Rand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// After k raw outputs, Skip leaves the generator where k calls of Next do.
TEST(StreamPosition, SkippingOutputsEqualsDrawingThem)
{
    for (const std::uint64_t k : {0u, 1u, 2u, 1000u, 123457u})
    {
        Random drawn, skipped;
        drawn.Seed(99);
        skipped.Seed(99);
        for (std::uint64_t i = 0; i < k; ++i)
            drawn.Next();
        skipped.Skip(k);
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(skipped.Next(), drawn.Next()) << k;
    }
}

// A position advanced by k deviates restarts another generator where k deviates drawn from the
// seed leave off: its next deviates, one by one and side by
// side, are the drawn generator's. Also with a selector that rejects most of its outputs, and
// after advancing in several steps.
TEST(StreamPosition, ANormalPositionContinuesWhereDrawingLeftOff)
{
    struct Case
    {
        std::vector<std::uint64_t> steps; // advanced by these in turn
        std::uint32_t selectorMax;        // 0: the normal one
    } const cases[] = {{{0}, 0},    {{1}, 0},        {{25}, 0},     {{31, 2}, 0},
                       {{1000}, 0}, {{4000, 96}, 0}, {{7, 300}, 4}, {{250}, 8}};
    for (const Case& c : cases)
    {
        RandomNormal drawn(2.0, 5.0);
        drawn.Seed(4242);
        if (c.selectorMax)
            drawn.SetMax(c.selectorMax);
        RandomNormal::Position p;
        ASSERT_TRUE(drawn.GetPosition(p));
        std::uint64_t k = 0;
        for (std::uint64_t n : c.steps)
        {
            drawn.Advance(p, n);
            k += n;
        }
        for (std::uint64_t i = 0; i < k; ++i)
            drawn.NextReal();
        // Drawing has looked ahead now, so its position is not known from its state.
        RandomNormal::Position ahead;
        if (k == 1)
        {
            EXPECT_FALSE(drawn.GetPosition(ahead));
        }

        RandomNormal restarted(2.0, 5.0), sideBySide(2.0, 5.0);
        if (c.selectorMax)
        {
            restarted.SetMax(c.selectorMax);
            sideBySide.SetMax(c.selectorMax);
        }
        restarted.SetPosition(p);
        sideBySide.SetPosition(p);
        RandomNormal* const gens[1] = {&sideBySide};
        double out[40];
        double* const outs[1] = {out};
        RandomNormal::NextRealsSideBySide(gens, outs, 1, 40);
        for (int i = 0; i < 40; ++i)
        {
            const double d = drawn.NextReal();
            ASSERT_EQ(restarted.NextReal(), d) << k << " " << i;
            ASSERT_EQ(out[i], d) << k << " " << i;
        }
    }
}

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

std::vector<Coord2> Fire(CShot& shot, int n)
{
    std::vector<Coord2> out;
    for (int i = 0; i < n; ++i)
        out.push_back(shot.Fire());
    return out;
}
} // namespace

// A shooter restarted at shot s fires what the stream fires from s on, for the zone and the
// drag-table models, with and without wind and velocity spread, at shots that do and do not
// start a batch of draws.
TEST(StreamPosition, ARestartedShooterFiresTheStreamFromItsShot)
{
    for (const DragModel model : {DragModel::Zone, DragModel::G1, DragModel::G7})
        for (const bool bSpread : {true, false})
        {
            Ballistics b;
            if (!bSpread)
                RemoveSpread(b, {.bVelocity = false, .bWind = false, .bDispersion = true});
            b.SetDragModel(model);
            b.CalcAtRange(600 * YARD);
            CShot stream(b, 0);
            const std::vector<Coord2> shots = Fire(stream, 1300);

            CShot::Position p = CShot::StreamStart(0);
            std::uint64_t at = 0;
            for (const std::uint64_t s : {0u, 1u, 7u, 25u, 26u, 100u, 1234u})
            {
                CShot::Advance(p, s - at);
                at = s;
                CShot restarted = stream; // a used shooter, whose draws ahead are dropped
                restarted.Restart(p);
                const std::vector<Coord2> got = Fire(restarted, 60);
                for (std::size_t i = 0; i < got.size(); ++i)
                {
                    ASSERT_EQ(got[i].x, shots[s + i].x) << s << " " << i;
                    ASSERT_EQ(got[i].y, shots[s + i].y) << s << " " << i;
                }
            }
        }
}
