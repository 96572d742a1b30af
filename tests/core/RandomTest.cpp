#include "support/AssertCapture.h"
#include "support/LaneWidth.h"
#include "tlmath/Rand.h"
#include "tlmath/RandDivision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

TEST(Random, SeedZeroGivesKnownFirstOutputs)
{
    Random r;
    r.Seed(0);
    // Literals are used here because a change to the recurrence would alter both sides of a twin
    // comparison alike and go unnoticed there.
    EXPECT_EQ(r.Next(), 609828u);
    EXPECT_EQ(r.Next(), 609882153u);
}

TEST(Random, SameSeedSameStreamAndReseedRestarts)
{
    Random a, b;
    a.Seed(123456789u);
    b.Seed(123456789u);
    std::uint32_t first[50];
    for (auto& v : first)
    {
        v = a.Next();
        EXPECT_EQ(v, b.Next());
    }
    // Fifty outputs have been drawn by now, so seeding has to replace all earlier state for the
    // stream to start again.
    a.Seed(123456789u);
    for (auto v : first)
        EXPECT_EQ(a.Next(), v);
}

// The shift is 32 less the number of bits the maximum needs: 11 is 1011 in binary, four bits,
// giving 28, while 16 needs five and gives 27.
TEST(Random, SetMaxChoosesShiftOfTopBit)
{
    struct Case
    {
        std::uint32_t ulMax;
        int iShift;
    } const cases[] = {{11, 28},        {12, 28},        {15, 28},        {16, 27}, {1, 31},
                       {0x7FFFFFFF, 1}, {0x80000000, 0}, {0xFFFFFFFF, 0}, {255, 24}};
    for (const auto& c : cases)
    {
        Random r;
        EXPECT_EQ(r.SetMax(c.ulMax), c.ulMax);
        EXPECT_EQ(r.GetShift(), c.iShift) << c.ulMax;
    }
}

TEST(Random, SetMaxZeroAssertsAndDrawsOnlyZero)
{
    AssertCapture capture;
    Random r;
    r.SetMax(0);
    EXPECT_EQ(capture.Expressions(), std::vector<std::string>{"ulMax != 0"});
    // C++ leaves shifting a 32-bit value by 32 undefined, so a plain shift could not be relied on
    // for the zeros expected below.
    EXPECT_EQ(r.GetShift(), 32);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.NextInt(), 0u);
}

TEST(Random, NextIntRejectsShiftedValuesAboveMax)
{
    // Max 11 uses the top four bits and rejects 12..15; with the top bit set nothing is
    // shifted and only values above max are rejected.
    for (std::uint32_t ulMax : {11u, 0x80000001u, 1000u})
    {
        Random r, twin;
        r.Seed(42);
        twin.Seed(42);
        r.SetMax(ulMax);
        const int iShift = r.GetShift();
        int iRejected = 0;
        for (int i = 0; i < 2000; ++i)
        {
            std::uint32_t v;
            // Redraws instead of reducing by a modulus, which keeps the accepted values equally
            // likely. For 1000 the shift is 22, so candidates run from 0 to 1023 and the 23 above
            // 1000 are drawn again.
            while ((v = twin.Next() >> iShift) > ulMax)
                ++iRejected;
            ASSERT_EQ(r.NextInt(), v);
        }
        EXPECT_GT(iRejected, 0) << ulMax;
    }
}

TEST(Random, NextRealCombinesTwoOutputs)
{
    Random r, twin;
    r.Seed(7);
    twin.Seed(7);
    r.SetMaxReal(1.0);
    const double D = 4294967295.0;
    for (int i = 0; i < 1000; ++i)
    {
        const double a = twin.Next();
        const double b = twin.Next();
        const double d = r.NextReal();
        // The first output supplies the fine fraction and the second the coarse part, so swapping
        // them changes the result. With both at their largest the value is (1 + D) / D, just above
        // 1, which is why the upper bound below allows 2^-32 more.
        ASSERT_EQ(d, ((a / D + b) * 1.0) / D);
        ASSERT_GE(d, 0.0);
        ASSERT_LE(d, 1.0 + std::ldexp(1.0, -32));
    }
}

// The fused multiply-add that replaces the division by 2^32 - 1 rounds to the same double: at
// the edges (zero, powers of two, multiples of the divisor and their neighbours), for every
// value the uniform draws form, and for random doubles over the whole range it is meant for.
TEST(Random, DivisionByMaxUint32WithoutADivider)
{
    const double D = 4294967295.0;
    std::vector<double> xs = {0.0, 1.0, D, 4294967296.0, 2147483648.0, 0.5, 1.0 / 3.0};
    for (int e = -980; e <= 1000; e += 7)
        xs.push_back(std::ldexp(1.0, e));
    for (double k : {1.0, 2.0, 3.0, 12345.0, 4294967295.0, 4294967297.0, 9007199254740991.0})
    {
        const double m = k * D; // rounded for the larger k: a neighbour then
        for (double x : {m, std::nextafter(m, 0.0), std::nextafter(m, 1e308)})
            xs.push_back(x);
    }
    for (double x : xs)
        ASSERT_EQ(RandDivision::ByMaxUint32(x), x / D) << x;

    Random r;
    r.Seed(20240101u);
    for (int i = 0; i < 200000; ++i)
    {
        const double a = r.Next();
        const double b = r.Next();
        const double y = a / D + b;
        ASSERT_EQ(RandDivision::ByMaxUint32(a), a / D) << a;
        ASSERT_EQ(RandDivision::ByMaxUint32(y), y / D) << y;
        // Random bit patterns with exponents from 2^-980 to 2^1000.
        const std::uint64_t bits =
            (static_cast<std::uint64_t>(r.Next() % 1980u + 43u) << 52) |
            ((static_cast<std::uint64_t>(r.Next()) << 32 | r.Next()) & ((1ull << 52) - 1));
        double x;
        std::memcpy(&x, &bits, sizeof x);
        ASSERT_EQ(RandDivision::ByMaxUint32(x), x / D) << x;
        ASSERT_EQ(RandDivision::ByMaxUint32(-x), -x / D) << x;
    }
    EXPECT_TRUE(RandDivision::ScalesExactly(1.0));
    EXPECT_TRUE(RandDivision::ScalesExactly(-3.141592653589793));
    EXPECT_FALSE(RandDivision::ScalesExactly(1e300));
    EXPECT_FALSE(RandDivision::ScalesExactly(0x1p-901));
    EXPECT_FALSE(RandDivision::ScalesExactly(std::nan("")));
}

TEST(Random, DefaultMaxRealIsHuge)
{
    Random r;
    EXPECT_EQ(r.GetMaxReal(), 1e300);
    EXPECT_EQ(r.GetMax(), 0xFFFFFFFFu);
    EXPECT_EQ(r.GetShift(), 0);
}

TEST(Random, TemporaryMaximaAreRestored)
{
    Random r, twin;
    r.Seed(99);
    twin.Seed(99);
    r.SetMax(1000);
    r.SetMaxReal(5.0);
    twin.SetMax(11);
    // The twin has 11 as its lasting maximum, the other generator only for this call. Afterwards
    // the shift must be back at 22 as well, since 1000 needs ten bits.
    EXPECT_EQ(r.NextInt(11), twin.NextInt());
    EXPECT_EQ(r.GetMax(), 1000u);
    EXPECT_EQ(r.GetShift(), 22);
    twin.SetMaxReal(3.0);
    EXPECT_EQ(r.NextReal(3.0), twin.NextReal());
    EXPECT_EQ(r.GetMaxReal(), 5.0);
}

TEST(Random, SetMaxRealZeroAsserts)
{
    AssertCapture capture;
    Random r;
    EXPECT_EQ(r.SetMaxReal(0.0), 0.0);
    EXPECT_EQ(capture.Expressions(), std::vector<std::string>{"m != 0.0"});
}

TEST(RandomNormal, SumsTwelveUniformsFromRandomlySelectedGenerators)
{
    // Rebuilt from plain generators: the seeder's first output seeds the selector, the next
    // twelve seed generators 11 down to 0.
    const std::uint32_t ulSeed = 0xDEADF00Du;
    RandomNormal n(2.5, 100.0);
    n.Seed(ulSeed);

    Random seeder, selector, gens[12];
    seeder.Seed(ulSeed);
    selector.Seed(seeder.NextInt());
    selector.SetMax(11);
    for (int i = 11; i >= 0; --i)
    {
        gens[i].Seed(seeder.NextInt());
        gens[i].SetMaxReal(1.0);
    }
    for (int k = 0; k < 200; ++k)
    {
        double dSum = 0.0;
        for (int j = 0; j < 12; ++j)
        {
            const std::uint32_t i = selector.NextInt();
            // A uniform less 0.5 has mean 0 and variance 1/12, so twelve of them add up to
            // variance 1. Multiplying by 2.5 and adding 100 then gives the requested deviation and
            // mean. The order of the additions matters because the comparison is exact.
            dSum = (gens[i].NextReal() - 0.5) + dSum;
        }
        ASSERT_EQ(n.NextReal(), dSum * 2.5 + 100.0) << k;
    }
}

// Side-by-side steps drop a term of the carry that is 0 once a generator has stepped; states set
// from outside with larger carries still give the scalar generator's values, drawn side by side
// or one by one.
TEST(RandomNormal, LargeCarriesSetFromOutsideGiveTheScalarValues)
{
    for (const RandKernel kernel : KernelsToTest())
    {
        RandomNormal n(2.0, 1.0, kernel);
        n.Seed(77);
        RandomNormal::Position p;
        ASSERT_TRUE(n.GetPosition(p));
        p.selector.carry = 0xFFFFFFFFu;
        p.values[0].carry = 4;
        p.values[3].carry = 7;
        p.values[8].carry = 0x80000000u;
        p.values[11].carry = 0xFFFFFFFFu;
        n.SetPosition(p);

        Random selector, gens[12];
        selector.SetState(p.selector);
        selector.SetMax(11);
        for (int i = 0; i < 12; ++i)
        {
            gens[i].SetState(p.values[i]);
            gens[i].SetMaxReal(1.0);
        }
        const auto expected = [&]
        {
            double dSum = 0.0;
            for (int j = 0; j < 12; ++j)
            {
                const std::uint32_t i = selector.NextInt();
                dSum = (gens[i].NextReal() - 0.5) + dSum;
            }
            return dSum * 2.0 + 1.0;
        };
        double out[40];
        double* const pOut = out;
        RandomNormal* const pGen = &n;
        RandomNormal::NextRealsSideBySide(&pGen, &pOut, 1, 40);
        for (int k = 0; k < 40; ++k)
            ASSERT_EQ(out[k], expected()) << KernelName(kernel) << " side by side " << k;
        // One by one from a fresh start with the same states.
        n.SetPosition(p);
        selector.SetState(p.selector);
        for (int i = 0; i < 12; ++i)
            gens[i].SetState(p.values[i]);
        for (int k = 0; k < 40; ++k)
            ASSERT_EQ(n.NextReal(), expected()) << KernelName(kernel) << " one by one " << k;
    }
}

// The wide kernels form their doubles from bits and divide with fused multiply-adds; the general
// one converts and divides. Over a few million uniform values they agree bit for bit, drawn at
// the same time on threads of their own: each generator steps with its own kernel.
TEST(RandomNormal, WideAndGeneralKernelsGiveTheSameValues)
{
    for (const std::uint32_t ulSeed : {3u, 0xFFFFFFFFu})
    {
        const std::vector<RandKernel> kernels = KernelsToTest();
        std::vector<std::vector<double>> outs(kernels.size(), std::vector<double>(100000));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < kernels.size(); ++i)
            threads.emplace_back(
                [&, i]
                {
                    RandomNormal n(1.0, 0.0, kernels[i]);
                    n.Seed(ulSeed);
                    double* p = outs[i].data();
                    RandomNormal* pn = &n;
                    RandomNormal::NextRealsSideBySide(&pn, &p, 1, static_cast<int>(outs[i].size()));
                });
        for (std::thread& t : threads)
            t.join();
        for (std::size_t i = 1; i < kernels.size(); ++i)
            for (std::size_t k = 0; k < outs[i].size(); ++k)
                ASSERT_EQ(outs[i][k], outs[0][k])
                    << ulSeed << " " << KernelName(kernels[i]) << " deviate " << k;
    }
}

TEST(RandomNormal, StaysWithinSixDeviationsAndLooksNormal)
{
    RandomNormal n(3.0, -10.0);
    n.Seed(1);
    double dSum = 0.0, dSum2 = 0.0;
    const int N = 20000;
    for (int i = 0; i < N; ++i)
    {
        const double d = n.NextReal();
        // Twelve terms of about a half at most reach 6 deviations, here 6 * 3 = 18 from the mean.
        ASSERT_LE(std::fabs(d + 10.0), 18.0 + 1e-9);
        dSum += d;
        dSum2 += d * d;
    }
    const double dMean = dSum / N;
    // The standard error of the mean is 3 / sqrt(20000), about 0.02, so 0.1 is a wide margin; the
    // fixed seed makes the outcome repeatable.
    EXPECT_NEAR(dMean, -10.0, 0.1);
    EXPECT_NEAR(std::sqrt(dSum2 / N - dMean * dMean), 3.0, 0.1);
}

TEST(RandomNormal, ZeroDeviationGivesTheMeanExactly)
{
    RandomNormal n(0.0, 762.123456789);
    n.Seed(5);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(n.NextReal(), 762.123456789);
}

// The expected values follow from adding 0.5, truncating to a 64-bit integer and keeping the low
// 32 bits: -2.7 becomes -2.2 and then -2, and -0.4 becomes 0.1 and then 0. A deviation of zero
// lets the mean reach the rounding unchanged.
TEST(RandomNormal, NextIntRoundsHalfUpAndTruncatesTowardZero)
{
    const double dInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double dMean;
        std::uint32_t ulExpected;
    } const cases[] = {
        {2.5, 3u},
        {2.4, 2u},
        {-2.7, static_cast<std::uint32_t>(-2)},
        {-0.4, 0u},
        {4294967296.0 + 7.0, 7u}, // low 32 bits of a 64-bit value
        {std::nan(""), 0u},       // undefined conversions saturate
        {dInf, 0xFFFFFFFFu},      // low bits of the 64-bit maximum
        {-dInf, 0u},              // low bits of the 64-bit minimum
    };
    for (const auto& c : cases)
    {
        RandomNormal n(0.0, c.dMean);
        EXPECT_EQ(n.NextInt(), c.ulExpected) << c.dMean;
    }
}

// Drawn side by side, several generators give exactly what drawing one deviate after the other
// from each gives, and are left where that would leave them: any count, in pieces, with a
// selector that rejects most of its outputs, and mixed with single draws. Selector maxima set
// from outside reach the edges of the rings: a max of 0 takes every value from the first
// generator (a chunk of deviates empties its ring several times while the others stay full),
// and choices past the twelfth generator wrap around.
TEST(RandomNormal, SideBySideDrawsAreTheSequentialOnes)
{
    struct Case
    {
        int gens;
        int n;
        std::uint32_t selectorMax; // 11: the normal one
    } const cases[] = {{1, 1, 11},  {1, 33, 11}, {3, 25, 11}, {3, 100, 11}, {4, 7, 11},
                       {2, 64, 11}, {3, 40, 8},  {4, 31, 4},  {2, 70, 0},   {3, 45, 20}};
    AssertCapture capture; // the maxima past the generators report themselves
    for (const RandKernel kernel : KernelsToTest())
        for (const Case& c : cases)
        {
            SCOPED_TRACE(KernelName(kernel));
            RandomNormal batch[4], single[4];
            for (int g = 0; g < 4; ++g)
            {
                batch[g] = RandomNormal(1.5 + g, -2.0 * g, kernel);
                batch[g].Seed(1000u * g + 17u);
                batch[g].SetMax(c.selectorMax);
                single[g] = batch[g];
            }
            RandomNormal* ptrs[4] = {&batch[0], &batch[1], &batch[2], &batch[3]};
            std::vector<double> out[4];
            double* outs[4];
            for (int g = 0; g < 4; ++g)
            {
                out[g].resize(static_cast<std::size_t>(c.n));
                outs[g] = out[g].data();
            }
            for (int round = 0; round < 3; ++round)
            {
                RandomNormal::NextRealsSideBySide(ptrs, outs, c.gens, c.n);
                for (int g = 0; g < c.gens; ++g)
                {
                    for (int k = 0; k < c.n; ++k)
                        ASSERT_EQ(out[g][static_cast<std::size_t>(k)], single[g].NextReal())
                            << "generator " << g << " deviate " << k << " round " << round;
                    // A single draw in between, and the states agree.
                    ASSERT_EQ(batch[g].NextReal(), single[g].NextReal());
                    ASSERT_EQ(batch[g].GetState().x, single[g].GetState().x);
                    ASSERT_EQ(batch[g].GetState().c, single[g].GetState().c);
                    ASSERT_EQ(batch[g].GetState().w, single[g].GetState().w);
                }
            }
        }
}

// A plain generator drawn beside the deviates gives what its own draws one after the other
// give, and is left where they leave it: in one chunk or several, with a max real whose values
// are formed one by one, and with a carry too large for the side-by-side steps.
TEST(RandomNormal, UniformBesideTheDeviatesIsTheSequentialOne)
{
    const double PI = 3.141592653589793;
    struct Case
    {
        int gens;
        int n;
        double uniformMax;
        std::uint32_t uniformCarry; // 0: as seeded
    } const cases[] = {
        {3, 25, PI, 0}, {1, 1, 1.0, 0}, {2, 70, 5.0, 0}, {3, 31, 1e300, 0}, {1, 9, PI, 7u}};
    for (const RandKernel kernel : KernelsToTest())
        for (const Case& c : cases)
        {
            RandomNormal batch[3], single[3];
            RandomNormal* ptrs[3];
            std::vector<double> out[3];
            double* outs[3];
            for (int g = 0; g < 3; ++g)
            {
                batch[g].SetKernel(kernel);
                batch[g].Seed(40u + static_cast<std::uint32_t>(g));
                single[g] = batch[g];
                ptrs[g] = &batch[g];
                out[g].resize(static_cast<std::size_t>(c.n));
                outs[g] = out[g].data();
            }
            Random uniform;
            uniform.Seed(99);
            uniform.SetMaxReal(c.uniformMax);
            if (c.uniformCarry)
            {
                Random::State st = uniform.GetState();
                st.carry = c.uniformCarry;
                uniform.SetState(st);
            }
            Random twin = uniform;
            std::vector<double> values(static_cast<std::size_t>(c.n));
            for (int round = 0; round < 2; ++round)
            {
                RandomNormal::NextRealsSideBySide(ptrs, outs, c.gens, c.n, uniform, values.data());
                for (int k = 0; k < c.n; ++k)
                    ASSERT_EQ(values[static_cast<std::size_t>(k)], twin.NextReal())
                        << KernelName(kernel) << " value " << k << " round " << round;
                for (int g = 0; g < c.gens; ++g)
                    for (int k = 0; k < c.n; ++k)
                        ASSERT_EQ(out[g][static_cast<std::size_t>(k)], single[g].NextReal());
                const Random::State a = uniform.GetState(), b = twin.GetState();
                ASSERT_TRUE(a.c == b.c && a.x == b.x && a.z == b.z && a.w == b.w &&
                            a.carry == b.carry && a.t == b.t && a.last == b.last);
                ASSERT_EQ(uniform.NextReal(), twin.NextReal());
            }
        }
}
