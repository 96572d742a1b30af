/*
 * Checks the growable array by its visible bookkeeping: element count, capacity, growth step and
 * current index. Elements are added and removed while these numbers are compared with worked
 * values, and searches, copies and caller errors are covered as well. For memory shortage, a
 * replaced reallocation function refuses large blocks, which shows that a failed growth or trim
 * leaves the contents usable.
 */
#include "tlmath/Array.h"

#include "support/AssertCapture.h"
#include "tlmath/Physics.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Gives -1, 0 or 1 from two comparisons, because x - y could overflow for values far apart.
int CompareInt(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

// Simulated memory pressure: allocations above a byte limit fail.
std::size_t g_byteLimit = 0;
// Like realloc itself, a refusal returns null and leaves the old block untouched, so the array can
// keep using it. A request of exactly the limit passes.
void* LimitedRealloc(void* block, std::size_t bytes)
{
    return bytes > g_byteLimit ? nullptr : std::realloc(block, bytes);
}

// Puts the limit in force for its own scope and restores the previous function afterwards, even
// when an assertion leaves the test early.
struct MemoryLimit
{
    explicit MemoryLimit(std::size_t bytes)
    {
        g_byteLimit = bytes;
        m_previous = SetArrayRealloc(&LimitedRealloc);
    }
    ~MemoryLimit() { SetArrayRealloc(m_previous); }
    TLReallocFn m_previous;
};
} // namespace

TEST(Array, GrowsByAdaptiveSteps)
{
    CArrayInt a;
    EXPECT_EQ(a.GetGrowBy(), 4u);
    EXPECT_EQ(a.GetCapacity(), 0u);
    // After the n-th Add: capacity and step.
    const struct
    {
        // Each growth adds the step that stood before it, and from the third growth on the step
        // then doubles: the 13th element takes the capacity from 12 to 12 + 8 = 20 and the step
        // from 8 to 16.
        int adds;
        unsigned capacity;
        unsigned growBy;
    } steps[] = {{1, 4, 4},    {4, 4, 4},    {5, 8, 4},    {8, 8, 4},     {9, 12, 8},
                 {13, 20, 16}, {21, 36, 32}, {37, 68, 64}, {69, 132, 128}};
    int added = 0;
    for (const auto& s : steps)
    {
        while (added < s.adds)
        {
            EXPECT_EQ(a.Add(added * 10), added);
            ++added;
        }
        EXPECT_EQ(a.GetCapacity(), s.capacity) << s.adds;
        EXPECT_EQ(a.GetGrowBy(), s.growBy) << s.adds;
        EXPECT_EQ(a.GetCurrent(), added - 1);
    }
    for (int i = 0; i < added; ++i)
        EXPECT_EQ(a[static_cast<unsigned>(i)], i * 10);
}

TEST(Array, StepStopsDoublingAt131072)
{
    CArrayShort a;
    std::int16_t v = 1;
    unsigned largest = 0;
    // By the pattern above, the step reaches 131072 at capacity 131076. 600000 elements need
    // several growths after that, each of which would double the step if it had no ceiling.
    for (int i = 0; i < 600000; ++i)
    {
        a.Add(v);
        largest = std::max(largest, a.GetGrowBy());
    }
    EXPECT_EQ(largest, 131072u);
}

TEST(Array, ShrinksAfterRemovalsAndKeepsCurrentInRange)
{
    CArrayInt a;
    for (int i = 0; i < 21; ++i)
        a.Add(i);
    ASSERT_EQ(a.GetCapacity(), 36u);
    ASSERT_EQ(a.GetGrowBy(), 32u);
    // current points at the last element: removing it moves current down with the count.
    a.RemoveAt(20);
    EXPECT_EQ(a.GetCurrent(), 19);
    while (a.GetSize() > 4)
    {
        a.RemoveAt(0);
        EXPECT_EQ(a.GetCapacity(), 36u);
    }
    // With 4 elements the spare room is 36 - 4 = 32, equal to the step, and is kept. This removal
    // makes it 33, and the storage is cut to the 3 elements left.
    a.RemoveAt(0);
    EXPECT_EQ(a.GetSize(), 3u);
    EXPECT_EQ(a.GetCapacity(), 3u);
    EXPECT_EQ(a.GetGrowBy(), 1u);
    EXPECT_EQ(a[0], 17);
    EXPECT_EQ(a[2], 19);

    a.RemoveAt(1);
    a.RemoveAt(1);
    a.RemoveAt(0);
    EXPECT_EQ(a.GetSize(), 0u);
    // Removing the last element one by one leaves current at -1, whereas RemoveAll sets it to 0.
    EXPECT_EQ(a.GetCurrent(), -1);
    EXPECT_EQ(a.Add(7), 0); // the emptied array grows again from its spare element
    EXPECT_EQ(a[0], 7);
}

TEST(Array, FreeExtraReleasesUnusedElements)
{
    CArrayDouble a;
    EXPECT_EQ(a.FreeExtra(), 0u); // capacity equals count: nothing changes
    EXPECT_EQ(a.GetGrowBy(), 4u);
    for (int i = 0; i < 5; ++i)
        a.Add(i * 0.5);
    // Five elements in a capacity of 8 leave 3 spare; the result is in bytes, not elements.
    EXPECT_EQ(a.FreeExtra(), 3u * sizeof(double));
    EXPECT_EQ(a.GetCapacity(), 5u);
    EXPECT_EQ(a.GetGrowBy(), 1u);
    EXPECT_EQ(a.FreeExtra(), 0u);
    EXPECT_EQ(a[4], 2.0);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0u);
    EXPECT_EQ(a.GetCapacity(), 0u);
    EXPECT_EQ(a.GetCurrent(), 0);
}

TEST(Array, FindsByBytesFromTheEndOrByBinarySearch)
{
    CArrayInt a;
    EXPECT_EQ(a.Find(nullptr, &CompareInt), -1);
    const int key = 5;
    EXPECT_EQ(a.Find(&key), -1);
    for (int v : {1, 2, 5, 3, 4, 5, 0})
        a.Add(v);
    // 5 stands at indexes 2 and 5, and the search from the end meets index 5 first. A hit also
    // moves current.
    EXPECT_EQ(a.Find(&key), 5);
    EXPECT_EQ(a.GetCurrent(), 5);
    const int missing = 9;
    EXPECT_EQ(a.Find(&missing), -1);

    a.Sort(&CompareInt);
    const int sorted[] = {0, 1, 2, 3, 4, 5, 5};
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_EQ(a[i], sorted[i]);
    // Stops at 4 because 5 occurs twice, and a binary search may land on either one.
    for (int v = 0; v <= 4; ++v)
        EXPECT_EQ(a.Find(&v, &CompareInt), v);
    EXPECT_EQ(a.Find(&missing, &CompareInt), -1);
    const int below = -1;
    EXPECT_EQ(a.Find(&below, &CompareInt), -1);
}

TEST(Array, CallerErrorsAreReportedAndHarmless)
{
    AssertCapture capture;
    CArrayInt a;
    a.Add(1);
    a.Sort(nullptr);
    a.RemoveAt(3);
    EXPECT_EQ(a.GetSize(), 1u);
    // The capture holds the source text of the failed conditions, so rewording an assertion in the
    // array changes what is expected here.
    EXPECT_EQ(capture.Expressions(),
              (std::vector<std::string>{"pfCompare", "index < m_stElements"}));
}

TEST(Array, AddFailsCleanlyWhenMemoryRunsOut)
{
    CArrayDouble a;
    for (int i = 0; i < 8; ++i)
        a.Add(1.0 * i);
    {
        // Room for 9 doubles: the step shrinks from 4 to 2 to 1 and the ninth fits.
        MemoryLimit limit(9 * sizeof(double));
        EXPECT_EQ(a.Add(8.0), 8);
        EXPECT_EQ(a.GetCapacity(), 9u);
        EXPECT_EQ(a.Add(9.0), -1);
        EXPECT_EQ(a.GetSize(), 9u);
        EXPECT_EQ(a.GetCapacity(), 9u);
        EXPECT_EQ(a.GetGrowBy(), 1u);
        EXPECT_EQ(a.GetCurrent(), 8);
    }
    {
        // A failed trim keeps the storage and reports nothing released.
        CArrayDouble b;
        for (int i = 0; i < 5; ++i)
            b.Add(1.0 * i);
        // Set only after the elements are in, since growing needs the same reallocation function.
        MemoryLimit limit(0);
        EXPECT_EQ(b.FreeExtra(), 0u);
        EXPECT_EQ(b.GetCapacity(), 8u);
        EXPECT_EQ(b.GetGrowBy(), 4u);
        EXPECT_EQ(b[4], 4.0);
    }
    // The Add that failed under the limit now succeeds, so the failure left no lasting state
    // behind.
    EXPECT_EQ(a.Add(9.0), 9);
    EXPECT_EQ(a[9], 9.0);
}

TEST(Array, CopiesAreIndependent)
{
    CArrayInt a;
    for (int i = 0; i < 6; ++i)
        a.Add(i);
    CArrayInt b = a;
    b[0] = 42;
    a.RemoveAll();
    EXPECT_EQ(b.GetSize(), 6u);
    EXPECT_EQ(b[0], 42);
    EXPECT_EQ(b[5], 5);
    a = b;
    EXPECT_EQ(a[0], 42);
}

TEST(Array, TypedArraysFixTheirElementSize)
{
    EXPECT_EQ(CArrayShort().GetElementSize(), 2u);
    // Four bytes even where the platform's own long has eight.
    EXPECT_EQ(CArrayInt().GetElementSize(), 4u);
    EXPECT_EQ(CArrayLong().GetElementSize(), 4u);
    EXPECT_EQ(CArrayDouble().GetElementSize(), 8u);
    TArray<Coord2> points;
    EXPECT_EQ(points.GetElementSize(), 16u);
    Coord2 p;
    p.x = 1.5;
    p.y = -2.5;
    points.Add(p);
    EXPECT_EQ(points[0].x, 1.5);
    EXPECT_EQ(points[0].y, -2.5);
}
