#include "tlmath/RandGather.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// A counter that advances by a fixed step on every read unless a value is queued.
class FakeClock : public Clock
{
public:
    explicit FakeClock(std::int64_t llStep = 5000, bool bCounter = true)
        : m_llStep(llStep), m_bCounter(bCounter)
    {
    }
    bool HasCounter() const override { return m_bCounter; }
    std::int64_t Counter() override
    {
        ++reads;
        if (!queued.empty())
        {
            m_llNow = queued.front();
            queued.erase(queued.begin());
        }
        else
            m_llNow += m_llStep;
        return m_llNow;
    }
    void Sleep(int iMilliseconds) override { sleeps.push_back(iMilliseconds); }
    std::int64_t Seconds() override { return 0x1234567890LL; }

    std::vector<std::int64_t> queued;
    std::vector<int> sleeps;
    int reads = 0;

private:
    std::int64_t m_llNow = 0;
    std::int64_t m_llStep;
    bool m_bCounter;
};

// The pool's own generator, seeded like the pool with the low 32 bits of the time.
Random Twin(FakeClock& clock)
{
    Random r;
    r.Seed(static_cast<std::uint32_t>(clock.Seconds()));
    return r;
}

std::uint32_t Peek(const Random& r)
{
    Random copy = r;
    return copy.NextInt();
}
} // namespace

TEST(RandGather, MaskIsNextPowerOfTwoLessOne)
{
    struct Case
    {
        int iCapacity;
        std::uint32_t ulMask;
    } const cases[] = {{10000, 16383}, {1, 0}, {2, 1}, {16, 15}, {17, 31}, {0, 0}, {-5, 0}};
    for (const auto& c : cases)
    {
        FakeClock clock;
        CRandGather pool(c.iCapacity, clock);
        EXPECT_EQ(pool.GetMask(), c.ulMask) << c.iCapacity;
        EXPECT_EQ(pool.GetCount(), 0);
    }
}

TEST(RandGather, SpacingTestAcceptsOnlyAfterThousandLessRTicks)
{
    FakeClock clock;
    CRandGather pool(16, clock);
    Random twin = Twin(clock);
    bool bEarly = true;

    clock.queued = {70000};
    twin.NextInt();
    EXPECT_EQ(pool.Sample(false, bEarly), 70000 & 0xFF);
    EXPECT_FALSE(bEarly);

    // Exactly at the limit: t + r - 1000 equals the last accepted value, which is too early.
    std::uint32_t r = Peek(twin) & 0xFF;
    clock.queued = {70000 + 1000 - static_cast<std::int64_t>(r)};
    twin.NextInt();
    const std::uint32_t ulSleepDraw = twin.NextInt();
    EXPECT_EQ(pool.Sample(false, bEarly), 0);
    EXPECT_TRUE(bEarly);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], static_cast<int>(ulSleepDraw & 7) + 1);

    // One tick later it is accepted and becomes the new reference.
    r = Peek(twin) & 0xFF;
    const std::int64_t t = 70000 + 1000 - static_cast<std::int64_t>(r) + 1;
    clock.queued = {t};
    twin.NextInt();
    EXPECT_EQ(pool.Sample(false, bEarly), t & 0xFF);
    EXPECT_FALSE(bEarly);

    // Forced, a too-early sample neither sleeps nor moves the reference.
    clock.queued = {t};
    pool.Sample(true, bEarly);
    EXPECT_TRUE(bEarly);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

TEST(RandGather, UnforcedSleepsStayBetweenOneAndEightMilliseconds)
{
    FakeClock clock(0); // the counter never advances: every sample after the first is early
    CRandGather pool(100, clock);
    clock.queued = {100000};
    EXPECT_EQ(pool.Add(false), 1);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(pool.Add(false), 1);
    ASSERT_EQ(clock.sleeps.size(), 200u);
    bool bSeen[9] = {};
    for (int ms : clock.sleeps)
    {
        ASSERT_GE(ms, 1);
        ASSERT_LE(ms, 8);
        bSeen[ms] = true;
    }
    for (int ms = 1; ms <= 8; ++ms)
        EXPECT_TRUE(bSeen[ms]) << ms;
    // Forced samples are always added.
    EXPECT_EQ(pool.Add(true), 2);
}

TEST(RandGather, AddStoresThenMixesWhenFull)
{
    FakeClock clock(5000);
    const int iCapacity = 5; // mask 7: draws of 5..7 are rejected
    CRandGather pool(iCapacity, clock);
    Random twin = Twin(clock);
    std::vector<std::uint8_t> expected;
    std::int64_t t = 0;
    for (int k = 0; k < iCapacity; ++k)
    {
        t += 5000;
        twin.NextInt(); // spacing allowance
        expected.push_back(static_cast<std::uint8_t>((twin.NextInt() ^ (t & 0xFF)) & 0xFF));
        EXPECT_EQ(pool.Add(true), k + 1);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(pool.GetBuffer(), pool.GetBuffer() + iCapacity), expected);

    for (int k = 0; k < 50; ++k)
    {
        t += 5000;
        twin.NextInt();
        std::uint32_t i;
        while ((i = twin.NextInt() & 7) >= static_cast<std::uint32_t>(iCapacity))
        {
        }
        expected[i] ^= static_cast<std::uint8_t>(t & 0xFF);
        EXPECT_EQ(pool.Add(k % 2 == 0), iCapacity);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(pool.GetBuffer(), pool.GetBuffer() + iCapacity), expected);
}

TEST(RandGather, FillReachesCapacity)
{
    FakeClock clock(1); // every sample is early: Fill forces them
    CRandGather pool(10000, clock);
    pool.Fill();
    EXPECT_EQ(pool.GetCount(), 10000);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(RandGather, ReadDeliversAtMostCountAndShiftsTheRest)
{
    FakeClock clock;
    CRandGather pool(10, clock);
    std::uint8_t buf[32];
    EXPECT_EQ(pool.Read(buf, 4), 0); // empty pool
    pool.Fill();
    const std::vector<std::uint8_t> before(pool.GetBuffer(), pool.GetBuffer() + 10);

    EXPECT_EQ(pool.Read(nullptr, 4), 0);
    EXPECT_EQ(pool.Read(buf, 0), 0);
    EXPECT_EQ(pool.Read(buf, -3), 0);
    EXPECT_EQ(pool.GetCount(), 10);

    EXPECT_EQ(pool.Read(buf, 4), 4);
    EXPECT_EQ(pool.GetCount(), 6);
    // The bytes not delivered are untouched and moved to the front.
    EXPECT_EQ(std::vector<std::uint8_t>(pool.GetBuffer(), pool.GetBuffer() + 6),
              std::vector<std::uint8_t>(before.begin() + 4, before.end()));

    EXPECT_EQ(pool.Read(buf, 32), 6);
    EXPECT_EQ(pool.GetCount(), 0);
    EXPECT_EQ(pool.Read(buf, 1), 0);
}

TEST(RandGather, ReadRemixesEachDeliveredByte)
{
    // Two pools in the same state deliver the same bytes; the delivered bytes are the
    // pooled bytes XOR (sample XOR generator draw), taken from the last one down.
    FakeClock clock;
    CRandGather pool(4, clock);
    pool.Fill();
    const std::vector<std::uint8_t> pooled(pool.GetBuffer(), pool.GetBuffer() + 4);
    Random twin = Twin(clock);
    for (int k = 0; k < 4; ++k)
    {
        twin.NextInt();
        twin.NextInt();
    }
    std::int64_t t = 4 * 5000;
    std::uint8_t expected[4];
    for (int k = 3; k >= 0; --k)
    {
        t += 5000;
        twin.NextInt();
        expected[k] = static_cast<std::uint8_t>(pooled[k] ^ ((t & 0xFF) ^ twin.NextInt()));
    }
    std::uint8_t got[4];
    ASSERT_EQ(pool.Read(got, 4), 4);
    EXPECT_EQ(std::memcmp(got, expected, 4), 0);
}

TEST(RandGather, WithoutCounterNeverWaits)
{
    FakeClock clock(0, false);
    CRandGather pool(50, clock);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(pool.Add(false), i + 1);
    EXPECT_EQ(clock.reads, 0);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(RandGather, EmptyCapacityNeverHangs)
{
    FakeClock clock;
    CRandGather pool(0, clock);
    pool.Fill();
    EXPECT_EQ(pool.Add(true), 0);
    EXPECT_EQ(pool.Add(false), 0);
    std::uint8_t b;
    EXPECT_EQ(pool.Read(&b, 1), 0);
}

TEST(RandGather, SteadyClockFillsARealPool)
{
    SteadyClock clock;
    CRandGather pool(64, clock);
    pool.Fill();
    EXPECT_EQ(pool.GetCount(), 64);
    std::uint8_t seed[4];
    EXPECT_EQ(pool.Read(seed, 4), 4);
    EXPECT_EQ(pool.GetCount(), 60);
}
