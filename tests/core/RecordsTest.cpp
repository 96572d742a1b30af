/*
 * Checks the default values, unit conversions and text limits of the shot records, then the list
 * that holds them. The record tests set a value through one accessor and read it back through
 * another, so they pin the stored unit (metres, m/s, radians) as well as the arithmetic. The list
 * tests follow one piece of state, the current index, through adding, deleting, assigning and the
 * search for a visible record. NamedCartridge builds the entries and Names turns a list into
 * strings, so that a whole order can be compared at once.
 */
#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "engine/RecordList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
const double MOA = Angle(1, AngleUnit::MOA).radians();

// The user flag defaults to true; only the visibility test passes false, to get factory records.
Cartridge NamedCartridge(const char* name, double calibre, bool user = true)
{
    Cartridge c;
    c.SetName(name);
    c.SetCalibre(calibre);
    c.SetUser(user);
    return c;
}

template <class T> std::vector<std::string> Names(const CRecordList<T>& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list[i].GetName());
    return out;
}
} // namespace

// Plain EXPECT_EQ on a double demands the exact stored value. The looser macros stand where the
// expected figure is itself computed or rounded.
TEST(Records, Defaults)
{
    const Firearm f;
    EXPECT_EQ(f.GetSightHeight(), 1.5 * 0.0254);
    EXPECT_DOUBLE_EQ(f.GetSightAngle(), 10 * MOA);
    EXPECT_EQ(f.GetSightAngleOffset(), 0);
    EXPECT_EQ(f.GetPower(), 10);
    EXPECT_EQ(f.GetSightType(), 64);
    EXPECT_TRUE(f.IsUser());
    EXPECT_EQ(f.GetVersion(), 0xFFFFFFFFu);
    EXPECT_STREQ(f.GetName(), "Default");
    EXPECT_STREQ(f.GetNotes(), "");

    const Cartridge c;
    // The metric defaults are round customary figures: 168 grains, 2500 ft/s with a deviation of
    // 10 ft/s, and a calibre of 0.308 in (0.308 x 0.0254 = 0.0078232 m).
    EXPECT_EQ(c.GetMass(), 0.01088621501272553);
    EXPECT_EQ(c.GetBC(), 0.462);
    EXPECT_EQ(c.GetMuzzleVelocity(), 762.0);
    EXPECT_EQ(c.GetMuzzleVelocitySDev(), 3.048);
    EXPECT_EQ(c.GetCalibre(), 0.0078232);
    // The stored accuracy is a deviation, not a group size. A five-shot group of 1 MOA divided by
    // the factor 2.20971818 for five shots gives 0.4525 MOA, and GetAccuracy(5) multiplies it back
    // to 1.
    EXPECT_NEAR(c.GetAccuracyValue() / MOA, 0.4525, 5e-5);
    EXPECT_DOUBLE_EQ(c.GetAccuracy(5) / MOA, 1.0);

    const Conditions k;
    EXPECT_EQ(k.GetGravity(), 9.80665);
    EXPECT_NEAR(k.GetBarometer(), 100000.0423, 5e-5);
    EXPECT_NEAR(k.GetTemperature().fahrenheit(), 59, 1e-12);
    EXPECT_EQ(k.GetWindSpeed(), 4.4704);
    EXPECT_DOUBLE_EQ(k.GetWindDirection(), M_PI / 2);
    // The stored error is one standard deviation: 2 mph (0.89408 m/s) at the 90 % level, divided
    // by 1.645.
    EXPECT_NEAR(k.GetWindSpeedError(), 0.54351367781155, 1e-14);
    EXPECT_EQ(k.GetShotsPerGroup(), 5);
    EXPECT_FALSE(k.IsDesiredGroupEnabled());
    EXPECT_DOUBLE_EQ(k.GetDesiredGroupSize(), MOA);
    EXPECT_EQ(k.GetGroupSimulations(), 500);
}

TEST(Records, ConvertingAccessors)
{
    Cartridge c;
    c.SetAccuracy(5, 2 * MOA);
    // A group size is converted between shot counts by the ratio of their factors: 2 MOA for five
    // shots becomes about 2.6 MOA for ten.
    EXPECT_DOUBLE_EQ(c.GetAccuracy(10) / MOA, 2 * 2.87263078 / 2.20971818);
    // A shot count from a damaged file never reads outside the table.
    EXPECT_EQ(c.GetAccuracy(1), c.GetAccuracy(2));
    // Counts are clamped to the ends of the table, 2 and 100, so 1 reads as 2 and 1000 as 100.
    EXPECT_EQ(c.GetAccuracy(1000), c.GetAccuracy(100));

    Conditions k;
    k.SetWindSpeedError90(1.645);
    EXPECT_EQ(k.GetWindSpeedError(), 1.0);
    EXPECT_EQ(k.GetWindSpeedError90(), 1.645);

    Firearm f;
    // The effective angle is the sight angle less the offset, so setting 5 MOA with an offset of 3
    // must store 8. The offset has to be in place first, because the setter uses it.
    f.SetSightAngleOffset(3 * MOA);
    f.SetEffectiveSightAngle(5 * MOA);
    EXPECT_DOUBLE_EQ(f.GetSightAngle(), 8 * MOA);
    EXPECT_DOUBLE_EQ(f.GetEffectiveSightAngle(), 5 * MOA);

    EXPECT_EQ(GroupFactor[2], 1.22993172);
    EXPECT_EQ(GroupFactor[100], 4.7015754);
    EXPECT_EQ(GroupFactor[50], 4.21623559);
}

TEST(Records, NamesAreTrimmedAndBounded)
{
    struct Case
    {
        const char* in;
        const char* stored;
    };
    // Blanks, tabs and line ends go from both ends, while the blank inside "Match 168" stays. An
    // empty or all-blank name is stored as empty and is not replaced by "Default"; only the null
    // name reads back as "Default".
    const Case cases[] = {
        {"  Match 168\r\n", "Match 168"},
        {"   ", ""},
        {"\t\nx\t", "x"},
        {nullptr, "Default"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        Cartridge r;
        r.SetName(c.in);
        EXPECT_STREQ(r.GetName(), c.stored) << (c.in ? c.in : "null");
    }
    Firearm f;
    f.SetNotes(nullptr);
    EXPECT_STREQ(f.GetNotes(), "");
    const std::string longName(60, 'n');
    // Trimming comes before the cut to 40 characters: cutting first would spend two of them on the
    // leading blanks and leave 38 letters.
    f.SetName(("  " + longName).c_str());
    EXPECT_EQ(std::string(f.GetName()), std::string(40, 'n'));
    f.SetNotes(std::string(100, 'x').c_str());
    EXPECT_EQ(std::strlen(f.GetNotes()), 80u);
    // A cut that ends in a blank is trimmed again.
    f.SetName((std::string(39, 'a') + "  b").c_str());
    // The 42 characters are cut to 40, which leaves 39 letters and one blank, and the second trim
    // removes that blank.
    EXPECT_EQ(std::string(f.GetName()), std::string(39, 'a'));

    // Copies carry their own texts.
    Conditions a;
    a.SetName("Summer");
    Conditions b = a;
    a.SetName("Winter");
    EXPECT_STREQ(b.GetName(), "Summer");

    // Setting defaults replaces the texts too.
    a.SetNotes("windy");
    a.SetDefaults();
    EXPECT_STREQ(a.GetName(), "Default");
    EXPECT_STREQ(a.GetNotes(), "");
}

TEST(Records, CopiesNeverAllocate)
{
    // The texts live in the records; a Ballistics copy is a plain copy of its bytes.
    static_assert(std::is_nothrow_copy_constructible_v<Ballistics>);
    // A member that owns memory, such as a std::string, would make these fail at compile time; the
    // test has nothing to do at run time.
    static_assert(std::is_trivially_copyable_v<Firearm>);
    static_assert(std::is_trivially_copyable_v<Cartridge>);
    static_assert(std::is_trivially_destructible_v<Ballistics>);
}

TEST(Records, SightTypeNames)
{
    EXPECT_STREQ(SightTypeName(0), "Iron, plain");
    EXPECT_STREQ(SightTypeName(2), "Iron, pistol");
    EXPECT_STREQ(SightTypeName(64), "Scope, plain");
    EXPECT_STREQ(SightTypeName(68), "Scope, dot");
    // The codes have a gap between the iron sights and the scopes, which start at 64, so a code
    // inside the gap has no name and gives null, as do codes outside the range.
    EXPECT_EQ(SightTypeName(3), nullptr);
    EXPECT_EQ(SightTypeName(-1), nullptr);
    EXPECT_EQ(SightTypeName(69), nullptr);
    // SightTypeCode takes a position in the list of types, not a code: position 3 is the first
    // scope, 64, and position 8 lies past the end.
    EXPECT_EQ(SightTypeCode(3), 64);
    EXPECT_EQ(SightTypeCode(8), -1);
}

TEST(RecordList, AddDeleteAssign)
{
    CCartridgeList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurrent(), -1);
    // Add returns the index of the new record and also makes it current; an empty list has -1 as
    // its current index.
    EXPECT_EQ(list.Add(NamedCartridge("a", 1)), 0);
    EXPECT_EQ(list.Add(NamedCartridge("b", 1)), 1);
    EXPECT_EQ(list.Add(NamedCartridge("c", 1)), 2);
    EXPECT_EQ(list.GetCurrent(), 2);

    // Deleting the current last item moves current to the new last item.
    EXPECT_TRUE(list.Delete(2));
    EXPECT_EQ(list.GetCurrent(), 1);
    EXPECT_FALSE(list.Delete(5));
    EXPECT_FALSE(list.Delete(-1));
    list.SetCurrent(0);
    EXPECT_TRUE(list.Delete(0));
    // The index stays 0 but now means "b", which moved down into the freed place.
    EXPECT_EQ(list.GetCurrent(), 0);
    EXPECT_EQ(Names(list), std::vector<std::string>{"b"});

    CCartridgeList other;
    other.Add(NamedCartridge("x", 1));
    other.Add(NamedCartridge("y", 1));
    other.SetCurrent(0);
    // Assign replaces the old contents and takes over the current index too. Renaming a record in
    // the source afterwards shows that the lists share no records.
    list.Assign(other);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list.GetCurrent(), 0);
    other[0].SetName("changed");
    EXPECT_STREQ(list[0].GetName(), "x");

    CFirearmList one;
    one.Add(Firearm());
    one.Delete(0);
    EXPECT_EQ(one.GetCount(), 0);
    EXPECT_EQ(one.GetCurrent(), -1);
}

TEST(RecordList, ChooseVisibleCurrent)
{
    // Flags per index: u = user record, f = factory record.
    const auto make = [](const char* flags)
    {
        CCartridgeList list;
        for (const char* p = flags; *p; ++p)
            list.Add(NamedCartridge("r", 1, *p == 'u'));
        return list;
    };
    // The two booleans say which kinds of record are shown; expected is the index chosen, or -1.
    struct Case
    {
        const char* flags;
        int start;
        bool factory;
        bool user;
        int expected;
    };
    // The search tries the start, then goes down to 0, and only then up from the start. In
    // "ffffuf" from 3, indexes 3 to 0 are factory records, so the first user record above, 4, is
    // taken.
    const Case cases[] = {
        {"uuffff", 4, false, true, 1}, // nearest user record below the factory block
        {"ffffuf", 3, false, true, 4}, // none below: first user record above
        {"fffff", 4, false, true, -1}, // none visible
        {"uuu", 1, false, false, -1},  // nothing shown
        {"ufu", 1, true, true, 1},     // start itself is visible
        {"fuf", -1, false, true, 1},   // no start: search from 0
        {"fu", 9, false, true, 1},     // a start beyond the end searches from the last
    };
    for (const auto& c : cases)
    {
        // Each case gets a new list, because the call also stores its result as the current index.
        CCartridgeList list = make(c.flags);
        EXPECT_EQ(list.ChooseVisibleCurrent(c.start, c.factory, c.user), c.expected)
            << c.flags << " from " << c.start;
        EXPECT_EQ(list.GetCurrent(), c.expected) << c.flags;
    }
    CCartridgeList empty;
    empty.SetCurrent(-1);
    EXPECT_EQ(empty.ChooseVisibleCurrent(-1, true, true), -1);
    EXPECT_EQ(empty.ChooseVisibleCurrent(3, true, true), -1);
}

TEST(RecordList, SortOrders)
{
    const double in308 = 0.308 * 0.0254;
    CCartridgeList c;
    c.Add(NamedCartridge("b 308", in308));
    c.Add(NamedCartridge("big", 0.0115));
    c.Add(NamedCartridge("A 308", in308));
    c.Add(NamedCartridge("small", 0.0057));
    // NaN compares false with every number, so a plain less-than on calibres gives no consistent
    // order; the record with the damaged calibre must come last.
    c.Add(NamedCartridge("damaged", std::nan("")));
    c.Sort();
    // Calibre decides first and the name breaks ties, which puts "A 308" before "b 308" although
    // it was added later.
    EXPECT_EQ(Names(c), (std::vector<std::string>{"small", "A 308", "b 308", "big", "damaged"}));

    CConditionsList k;
    for (const char* n : {"winter", "Autumn", "summer"})
    {
        Conditions r;
        r.SetName(n);
        k.Add(r);
    }
    k.Sort();
    EXPECT_EQ(Names(k), (std::vector<std::string>{"Autumn", "summer", "winter"}));

    CFirearmList f;
    for (const char* n : {"z", "a", "m"})
    {
        Firearm r;
        r.SetName(n);
        f.Add(r);
    }
    f.Sort();
    // Sorting leaves firearms in the order they were added, unlike the other two lists.
    EXPECT_EQ(Names(f), (std::vector<std::string>{"z", "a", "m"}));
}
