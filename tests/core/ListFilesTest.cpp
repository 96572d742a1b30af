/*
 * Feeds lists of firearms, cartridges and conditions to the reader and the writer as plain text,
 * and compares the values read and the lines written. A record is three lines: a name, a line of
 * values in the files' units, and notes. TextFile owns the temporary stream, and ReadText puts a
 * text into one, reads it from the start and returns the list. The writing tests go the other way
 * and often pass what was written back through ReadText. Expected values are converted here,
 * compared within a few roundings in the first tests and exactly in the later ones.
 */
#include "engine/ListFiles.h"

#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// A temporary file holding text, positioned at its start.
struct TextFile
{
    // The rewind is needed twice over: reading has to begin at the first character, and a stream
    // may not go from writing to reading without it.
    explicit TextFile(const std::string& text = {}) : file(std::tmpfile())
    {
        std::fputs(text.c_str(), file);
        std::rewind(file);
    }
    // Closing also removes the file, since it comes from tmpfile.
    ~TextFile() { std::fclose(file); }
    // The struct owns the stream, and a copy would close it a second time.
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Everything written so far, read from the start. The stream is left at its end, so a test
    // calls this once it has finished writing.
    std::string Contents()
    {
        std::fflush(file);
        std::rewind(file);
        std::string text;
        // An int, so that the end of the file stays distinct from a byte of value 255.
        int c;
        while ((c = std::getc(file)) != EOF)
            text += static_cast<char>(c);
        return text;
    }

    std::FILE* file;
};

// Reading must return 0 even when records in the text are damaged: a skipped record is not a
// failure of the read. The tests therefore tell damage by the count of the list.
template <class List> List ReadText(const std::string& text)
{
    TextFile in(text);
    List list;
    EXPECT_EQ(ReadList(in.file, list), 0);
    return list;
}

// Radians in a minute of angle. Multiplying by it can differ in the last bit from Moa() below, so
// it serves the comparisons that allow a few roundings.
constexpr double MOA = 0.017453292519943295 / 60;

// The conversions of the files worked out here in their own order of operations, apart from
// the code under test: read values must come out bit for bit, written lines character for
// character as printf writes them in the "C" locale.
constexpr double DEG = 0.017453292519943295;

// Divides before it multiplies, and must keep that order, because the exact comparisons depend on
// it.
double Moa(double moa)
{
    return moa / 60 * DEG;
}

std::string Printf(const char* format, auto... values)
{
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}
} // namespace

// Pins the order and units of the values. Firearm: sight height in inches, sight angle in moa,
// user flag, offset in moa, sight type, power. Cartridge: grains, B.C., ft/s, user flag, calibre
// in mm, then deviation in ft/s and accuracy in moa.
TEST(ListFiles, DefaultRecordsWriteTheirValuesLines)
{
    EXPECT_EQ(FormatValues(Firearm()), "1.500000 10.000000 1 0.000000 64 10.000000\n");
    // The default accuracy and gravity are no round numbers in the files' units: they take
    // the digits that read back as the same doubles.
    EXPECT_EQ(FormatValues(Cartridge()), "168.0 0.4620 2500.0 1 7.8232 10.00 0.4525463966631256\n");
    // Gravity in ft/s², incline, altitude in feet, °F, wind in mph and its direction in degrees,
    // barometer, user flag; then wind error in mph, shots, desired group in moa, its switch and
    // the number of simulations.
    EXPECT_EQ(FormatValues(Conditions()), "32.17404855643044 0.000000 0.000000 59.000000 10.000000 "
                                          "90.000000 29.530000 1 2.000000 5 1.000000 0 500\n");

    TextFile out;
    Cartridge c;
    // The blanks around the name must not reach the file, and null notes must still give their
    // empty line, or the next record's name would be read as notes.
    c.SetName("  Match 168 ");
    c.SetNotes(nullptr);
    // 1 means that the record was written; a failed write gives -1.
    ASSERT_EQ(WriteRecord(out.file, c), 1);
    EXPECT_EQ(out.Contents(),
              "Match 168\n168.0 0.4620 2500.0 1 7.8232 10.00 0.4525463966631256\n\n");
}

TEST(ListFiles, NumbersIgnoreACommaDecimalLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Proves that printf really writes a comma now. Without this the checks below could pass in an
    // ordinary locale and show nothing.
    ASSERT_STREQ(probe, "1,5");

    EXPECT_EQ(FormatValues(Cartridge()), "168.0 0.4620 2500.0 1 7.8232 10.00 0.4525463966631256\n");
    // Reading is at risk as well: a number parser that follows the locale would stop at the point
    // in "1.25" and see only 1.
    auto list = ReadText<CFirearmList>("Rifle\n1.25 3.5 0 0.5 65 12.5\nnotes\n");
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_DOUBLE_EQ(list[0].GetSightHeight(), 1.25 * 0.0254);
    EXPECT_DOUBLE_EQ(list[0].GetPower(), 12.5);
}

// Different values in each field, so that two fields swapped by the reader would show.
TEST(ListFiles, ReadsEveryKindInFileUnits)
{
    auto firearms = ReadText<CFirearmList>("Rifle\n2.0 4.5 1 0.5 66 9.0\nBolt gun\n");
    ASSERT_EQ(firearms.GetCount(), 1);
    const Firearm& f = firearms[0];
    EXPECT_STREQ(f.GetName(), "Rifle");
    EXPECT_STREQ(f.GetNotes(), "Bolt gun");
    EXPECT_DOUBLE_EQ(f.GetSightHeight(), 2.0 * 0.0254);
    EXPECT_DOUBLE_EQ(f.GetSightAngle(), 4.5 * MOA);
    // The third value of a firearm line, the fourth of a cartridge line and the eighth of a
    // conditions line tell the origin: 1 for the user's records, 0 for the factory's.
    EXPECT_TRUE(f.IsUser());
    EXPECT_DOUBLE_EQ(f.GetSightAngleOffset(), 0.5 * MOA);
    EXPECT_EQ(f.GetSightType(), 66);
    EXPECT_EQ(f.GetPower(), 9.0);

    auto cartridges = ReadText<CCartridgeList>("Load\n150.0 0.4000 2800.0 0 7.8232 12.00 0.50\n\n");
    ASSERT_EQ(cartridges.GetCount(), 1);
    const Cartridge& c = cartridges[0];
    // Grains to pounds to kilograms: 150 / 7000 / 2.204623 is about 0.00972 kg.
    EXPECT_DOUBLE_EQ(c.GetMass(), 150.0 / 7000 / 2.204623);
    EXPECT_EQ(c.GetBC(), 0.4);
    EXPECT_DOUBLE_EQ(c.GetMuzzleVelocity(), 2800.0 * 12 * 0.0254);
    EXPECT_FALSE(c.IsUser());
    EXPECT_DOUBLE_EQ(c.GetCalibre(), 0.0078232);
    EXPECT_DOUBLE_EQ(c.GetMuzzleVelocitySDev(), 12.0 * 12 * 0.0254);
    EXPECT_DOUBLE_EQ(c.GetAccuracyValue(), 0.5 * MOA);

    auto conditions = ReadText<CConditionsList>(
        "Hot\n32.0 5.0 1000.0 95.0 12.0 45.0 28.5 1 3.29 7 2.0 1 800\nDesert\n");
    ASSERT_EQ(conditions.GetCount(), 1);
    const Conditions& k = conditions[0];
    EXPECT_DOUBLE_EQ(k.GetGravity(), 32.0 * 12 * 2.54 / 100);
    EXPECT_DOUBLE_EQ(k.GetIncline(), 5.0 * 0.017453292519943295);
    EXPECT_DOUBLE_EQ(k.GetAltitude(), 1000.0 * 12 * 0.0254);
    EXPECT_DOUBLE_EQ(k.GetTemperature().fahrenheit(), 95.0);
    // Miles an hour to feet a second to metres a second: 12 * 5280 / 3600 = 17.6 ft/s, which is
    // 5.36448 m/s.
    EXPECT_DOUBLE_EQ(k.GetWindSpeed(), 12.0 * 5280 / 3600 * 12 * 0.0254);
    EXPECT_DOUBLE_EQ(k.GetWindDirection(), 45.0 * 0.017453292519943295);
    EXPECT_DOUBLE_EQ(k.GetBarometer(), 28.5 * 3386.3881578947367);
    EXPECT_TRUE(k.IsUser());
    // The file gives the error as a 90% bound and the record holds it divided by 1.645: 3.29 mph
    // becomes 2 mph, or 0.89408 m/s.
    EXPECT_DOUBLE_EQ(k.GetWindSpeedError(), 3.29 * 5280 / 3600 * 12 * 0.0254 / 1.645);
    EXPECT_EQ(k.GetShotsPerGroup(), 7);
    EXPECT_DOUBLE_EQ(k.GetDesiredGroupSize(), 2.0 * MOA);
    EXPECT_TRUE(k.IsDesiredGroupEnabled());
    EXPECT_EQ(k.GetGroupSimulations(), 800);
}

// A cartridge line has five values or seven. The last two come as a pair, so six are refused and
// do not load with one of them missing.
TEST(ListFiles, FieldCountsOfTheCartridgeLine)
{
    struct Case
    {
        const char* values;
        bool loads;
    };
    const Case cases[] = {
        {"150.0 0.4000 2800.0 1 7.8232", true},
        {"150.0 0.4000 2800.0 1 7.8232 12.00", false},
        {"150.0 0.4000 2800.0 1 7.8232 12.00 0.50", true},
        {"150.0 0.4000 2800.0 1", false},
        {"150.0 0.4000 2800.0 x 7.8232", false},
        {"", false},
    };
    // With the empty values line the blank is skipped and "n" is taken for the values. That record
    // is lost, but B after it is still found.
    for (const Case& c : cases)
    {
        // A good record after the tested one is read whether the tested one is or not.
        auto list =
            ReadText<CCartridgeList>(std::string("A\n") + c.values + "\nn\nB\n1 1 1 1 1\nn\n");
        EXPECT_EQ(list.GetCount(), c.loads ? 2 : 1) << c.values;
        // Picks the five-value line, which has 28 characters where the seven-value line has 39. B
        // has five values as well, so whichever record the sort puts first must hold zeros and not
        // the defaults of a new cartridge.
        if (c.loads && std::string(c.values).size() < 30)
        {
            EXPECT_EQ(list[0].GetMuzzleVelocitySDev(), 0.0);
            EXPECT_EQ(list[0].GetAccuracyValue(), 0.0);
        }
    }
}

// Eight, ten or thirteen values: wind error and shots come together, and so do the desired group,
// its switch and the simulations. Any other number refuses the line.
TEST(ListFiles, FieldCountsOfTheConditionsLine)
{
    const std::string eight = "32.174049 0.0 0.0 59.0 10.0 90.0 29.53 1";
    struct Case
    {
        std::string values;
        bool loads;
        double windError; // mph as a 90% bound
        int shots;
        int simulations;
    };
    const Case cases[] = {
        {eight, true, 0.0, 5, 500},
        {eight + " 3.0", false, 0, 0, 0},
        {eight + " 3.0 8", true, 3.0, 8, 500},
        {eight + " 3.0 8 2.0", false, 0, 0, 0},
        {eight + " 3.0 8 2.0 1", false, 0, 0, 0},
        {eight + " 3.0 8 2.0 1 900", true, 3.0, 8, 900},
        {"32.174049 0.0 0.0 59.0 10.0 90.0 29.53", false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        auto list = ReadText<CConditionsList>("A\n" + c.values + "\nn\n");
        ASSERT_EQ(list.GetCount(), c.loads ? 1 : 0) << c.values;
        if (!c.loads)
            continue;
        const Conditions& k = list[0];
        // The bound is compared after a division and a multiplication by 1.645, so a tiny
        // tolerance is left: 3 mph is 1.34112 m/s.
        EXPECT_NEAR(k.GetWindSpeedError90(), c.windError * 5280 / 3600 * 12 * 0.0254, 1e-12);
        EXPECT_EQ(k.GetShotsPerGroup(), c.shots);
        EXPECT_EQ(k.GetGroupSimulations(), c.simulations);
        // 500 marks the lines without the last three values, as the full line in the table has
        // 900. They take the defaults: one minute of angle, switched off.
        if (c.simulations == 500)
        {
            EXPECT_DOUBLE_EQ(k.GetDesiredGroupSize(), MOA);
            EXPECT_FALSE(k.IsDesiredGroupEnabled());
        }
    }
}

// Here each value after the third may be left off by itself. The offset is then 0, the sight type
// 64 and the power 10, as in a new firearm.
TEST(ListFiles, FieldCountsOfTheFirearmLine)
{
    struct Case
    {
        const char* values;
        int count; // records read (0: the line ends reading)
        double offsetMoa;
        int sightType;
        double power;
    };
    const Case cases[] = {
        {"1.5 10.0", 0, 0, 0, 0},
        {"1.5 10.0 1", 1, 0.0, 64, 10.0},
        {"1.5 10.0 1 2.0", 1, 2.0, 64, 10.0},
        {"1.5 10.0 1 2.0 1", 1, 2.0, 1, 10.0},
        {"1.5 10.0 1 2.0 1 4.0", 1, 2.0, 1, 4.0},
    };
    for (const Case& c : cases)
    {
        auto list = ReadText<CFirearmList>(std::string("Gun\n") + c.values + "\n\n");
        ASSERT_EQ(list.GetCount(), c.count) << c.values;
        // Without a record there is no list[0] to look at.
        if (!c.count)
            continue;
        EXPECT_DOUBLE_EQ(list[0].GetSightAngleOffset(), c.offsetMoa * MOA) << c.values;
        EXPECT_EQ(list[0].GetSightType(), c.sightType) << c.values;
        EXPECT_EQ(list[0].GetPower(), c.power) << c.values;
    }
}

// Blank lines between the name and the values are skipped, but the line right after the values is
// always the notes, even when blank. That is why the second rifle has empty notes and the first
// keeps "A note".
TEST(ListFiles, ToleratesCarriageReturnsAndBlankLines)
{
    auto list = ReadText<CFirearmList>("  Rifle one \r\n\r\n\n  \t1.5 10.0 0 0.0 64 10.0\r\nA "
                                       "note\r\nRifle two\r\n1.6 9.0 1\r\n\r\n");
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list[0].GetName(), "Rifle one");
    EXPECT_STREQ(list[0].GetNotes(), "A note");
    EXPECT_STREQ(list[1].GetName(), "Rifle two");
    EXPECT_STREQ(list[1].GetNotes(), "");
    // The last record read is the current one.
    EXPECT_EQ(list.GetCurrent(), 1);
}

// Sorted by calibre, then by name: 5.6, 5.7, then the two of 7.8232 with "A" before "b". The
// damaged record takes its three lines with it, and "after" is read as usual.
TEST(ListFiles, MalformedRecordIsSkippedAndTheRestIsSorted)
{
    auto list = ReadText<CCartridgeList>("b .308\n150 0.4 2800 0 7.8232\n\n"
                                         "A .308\n150 0.4 2800 0 7.8232\n\n"
                                         "small\n40 0.1 1000 0 5.6\n\n"
                                         "broken\nnot numbers\n\n"
                                         "after\n40 0.1 1000 0 5.7\n\n");
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_STREQ(list[0].GetName(), "small");
    EXPECT_STREQ(list[1].GetName(), "after");
    EXPECT_STREQ(list[2].GetName(), "A .308");
    EXPECT_STREQ(list[3].GetName(), "b .308");
    // The index counts in the order of reading, where "after" was the fourth, and sorting does not
    // move it: place 3 now holds "b .308".
    EXPECT_EQ(list.GetCurrent(), 3) << "the index of the last record added";

    // End of the file inside a record: every kind needs its values line; the last notes may
    // be missing.
    EXPECT_EQ(ReadText<CConditionsList>("Name only\n").GetCount(), 0);
    EXPECT_EQ(ReadText<CFirearmList>("Gun\n").GetCount(), 0);
    EXPECT_EQ(ReadText<CFirearmList>("Gun\n1.5 10 1\n").GetCount(), 1);
    EXPECT_EQ(ReadText<CFirearmList>("Gun\n1.5 10 1\nlast notes").GetCount(), 1);
    EXPECT_EQ(ReadText<CFirearmList>("").GetCount(), 0);
}

// Notes that fill the limit exactly reach it before their line end is seen. The reader must still
// take that end, one or two characters, or it would be left in front of the next record.
TEST(ListFiles, NotesOfTheFullLengthKeepTheNextRecord)
{
    const std::string notes(80, 'n');
    for (const char* ending : {"\n", "\r\n"})
    {
        auto list =
            ReadText<CFirearmList>("One\n1.5 10 1\n" + notes + ending + "Two\n1.5 10 1\n\n");
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list[0].GetNotes(), notes);
        EXPECT_STREQ(list[1].GetName(), "Two");
    }
}

// WriteList takes the records of one origin, here the user's. A new Conditions belongs to the
// user, so two of the three are written, and the factory record must leave no trace in the text.
TEST(ListFiles, WritesTheRecordsOfOneOriginAndReadsThemBack)
{
    CConditionsList list;
    Conditions factory;
    factory.SetName("Factory");
    factory.SetUser(false);
    Conditions user;
    user.SetName("Mine");
    user.SetNotes("windy");
    // Set in metres a second and radians, and written in mph and degrees, so the values pass
    // through both conversions before they are compared below.
    user.SetWind(7.0, 1.0);
    user.SetShotsPerGroup(10);
    user.SetDesiredGroupEnabled(true);
    list.Add(Conditions());
    list.Add(factory);
    list.Add(user);

    TextFile out;
    ASSERT_EQ(WriteList(out.file, list, true), 0);
    const std::string text = out.Contents();
    EXPECT_EQ(text.find("Factory"), std::string::npos);

    auto back = ReadText<CConditionsList>(text);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_STREQ(back[0].GetName(), "Default");
    EXPECT_STREQ(back[1].GetName(), "Mine");
    EXPECT_STREQ(back[1].GetNotes(), "windy");
    EXPECT_NEAR(back[1].GetWindSpeed(), 7.0, 1e-6);
    EXPECT_NEAR(back[1].GetWindDirection(), 1.0, 1e-6);
    EXPECT_EQ(back[1].GetShotsPerGroup(), 10);
    EXPECT_TRUE(back[1].IsDesiredGroupEnabled());

    TextFile again;
    ASSERT_EQ(WriteList(again.file, back, true), 0);
    EXPECT_EQ(again.Contents(), text) << "a written file reads back to the same text";
}

// Every write to /dev/full fails as on a full disk. Systems without that device skip the test.
TEST(ListFiles, WriteFailuresAreReported)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    // Without a buffer each write reaches the device at once. With one, the text would be accepted
    // into memory and the failure would come only at a flush.
    std::setvbuf(full, nullptr, _IONBF, 0);
    CFirearmList list;
    list.Add(Firearm());
    EXPECT_EQ(WriteRecord(full, Firearm()), -1);
    EXPECT_EQ(WriteList(full, list, true), -1);
    // The only firearm in the list is the user's, so asking for factory records writes nothing and
    // cannot fail.
    EXPECT_EQ(WriteList(full, list, false), 0) << "nothing of that origin to write";
    std::fclose(full);
}

// Signs, exponents and a leading point are accepted. Hexadecimal, infinite, overflowing or
// half-read numbers refuse the line, and so does a flag with a decimal point, though a whole
// number too large for 32 bits still loads.
TEST(ListFiles, EachValueIsOneFiniteNumber)
{
    struct Case
    {
        const char* values;
        // Not looked at when the line must not load.
        double height; // inches
        bool loads;
    };
    const Case cases[] = {
        {"+1.5 10 1", 1.5, true},
        {"-1.5 10 1", -1.5, true},
        {"1e1 10 1", 10.0, true},
        {".5 10 1", 0.5, true},
        {"0x1p1 10 1", 0, false},
        {"1e999 10 1", 0, false},
        {"nan 10 1", 0, false},
        {"inf 10 1", 0, false},
        {"1,5 10 1", 0.0, false},
        {"+-1 10 1", 0.0, false},
        {"1.5.3 10 1", 0, false},
        {"1.5 10 1.0", 0, false},
        {"1.5 10 99999999999", 1.5, true},
    };
    for (const Case& c : cases)
    {
        auto list = ReadText<CFirearmList>(std::string("G\n") + c.values + "\n\n");
        ASSERT_EQ(list.GetCount(), c.loads ? 1 : 0) << c.values;
        if (c.loads)
        {
            EXPECT_DOUBLE_EQ(list[0].GetSightHeight(), c.height * 0.0254) << c.values;
        }
    }
}

// Each shipped record takes exactly three lines, so three times the count must equal the number of
// line feeds. One skipped record, or a stray blank line, upsets the sum.
TEST(ListFiles, ShippedFactoryListsLoadToTheirLastRecord)
{
    auto lines = [](const std::string& path)
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        int count = 0, c;
        // A file that cannot be opened counts as 0 lines; the failure itself is told by load.
        while (file && (c = std::getc(file)) != EOF)
            count += c == '\n';
        if (file)
            std::fclose(file);
        return count;
    };
    auto load = [](const std::string& path, auto& list)
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // Leaves only this lambda, not the test: the list then stays empty and the other files are
        // still checked.
        ASSERT_NE(file, nullptr) << path;
        ReadList(file, list);
        std::fclose(file);
    };
    // Built from the source directory, so the test does not depend on where it is started.
    const std::string res = std::string(KIVRA_SOURCE_DIR) + "/res/";
    CCartridgeList cartridges;
    CFirearmList firearms;
    CConditionsList conditions;
    load(res + "kivra.ctg", cartridges);
    load(res + "kivra.gun", firearms);
    load(res + "kivra.cnd", conditions);
    EXPECT_EQ(cartridges.GetCount() * 3, lines(res + "kivra.ctg"));
    EXPECT_EQ(firearms.GetCount() * 3, lines(res + "kivra.gun"));
    EXPECT_EQ(conditions.GetCount() * 3, lines(res + "kivra.cnd"));
    for (int i = 0; i < cartridges.GetCount(); ++i)
        EXPECT_FALSE(cartridges[i].IsUser()) << cartridges[i].GetName();
}

// The values are odd on purpose and the comparison is exact, so a reader that multiplies and
// divides in another order can fail here though it passes the tests above.
TEST(ListFiles, ReadValuesAreConvertedBitForBit)
{
    auto firearms = ReadText<CFirearmList>("F\n1.37 7.3 0 1.9 67 3.7\n\n");
    ASSERT_EQ(firearms.GetCount(), 1);
    const Firearm& f = firearms[0];
    EXPECT_EQ(f.GetSightHeight(), 1.37 * 0.0254);
    EXPECT_EQ(f.GetSightAngle(), Moa(7.3));
    EXPECT_EQ(f.GetSightAngleOffset(), Moa(1.9));
    EXPECT_EQ(f.GetSightType(), 67);
    EXPECT_EQ(f.GetPower(), 3.7);
    EXPECT_FALSE(f.IsUser());

    auto cartridges = ReadText<CCartridgeList>("C\n147.3 0.3917 2713.3 1 6.5024 13.17 0.37\n\n");
    ASSERT_EQ(cartridges.GetCount(), 1);
    const Cartridge& c = cartridges[0];
    EXPECT_EQ(c.GetMass(), 147.3 / 7000 / 2.204623);
    EXPECT_EQ(c.GetBC(), 0.3917);
    EXPECT_EQ(c.GetMuzzleVelocity(), 2713.3 * 12 * 0.0254);
    EXPECT_EQ(c.GetCalibre(), 6.5024 / 1000);
    EXPECT_EQ(c.GetMuzzleVelocitySDev(), 13.17 * 12 * 0.0254);
    EXPECT_EQ(c.GetAccuracyValue(), Moa(0.37));

    auto conditions = ReadText<CConditionsList>(
        "K\n32.11 -3.7 4321.7 -13.3 17.3 271.3 27.77 0 3.3 11 1.7 1 1234\n\n");
    ASSERT_EQ(conditions.GetCount(), 1);
    const Conditions& k = conditions[0];
    // Written with 2.54 / 100 and not 0.0254, because the two orders may round differently.
    EXPECT_EQ(k.GetGravity(), 32.11 * 12 * 2.54 / 100);
    EXPECT_EQ(k.GetIncline(), -3.7 * DEG);
    EXPECT_EQ(k.GetAltitude(), 4321.7 * 12 * 0.0254);
    // Fahrenheit to kelvin, with a value below zero: (459.67 - 13.3) * 5 / 9 is about 247.98.
    EXPECT_EQ(k.GetTemperature().kelvin(), (459.67 + -13.3) * 5 / 9);
    EXPECT_EQ(k.GetWindSpeed(), 17.3 * 5280 / 3600 * 12 * 0.0254);
    EXPECT_EQ(k.GetWindDirection(), 271.3 * DEG);
    EXPECT_EQ(k.GetBarometer(), 27.77 * 3386.3881578947367);
    EXPECT_EQ(k.GetWindSpeedError(), 3.3 * 5280 / 3600 * 12 * 0.0254 / 1.645);
    EXPECT_EQ(k.GetShotsPerGroup(), 11);
    EXPECT_EQ(k.GetDesiredGroupSize(), Moa(1.7));
    EXPECT_TRUE(k.IsDesiredGroupEnabled());
    EXPECT_EQ(k.GetGroupSimulations(), 1234);
    EXPECT_FALSE(k.IsUser());
}

// Every value is written with the digits that read back as the very double the record holds:
// a record survives a save and a restart unchanged, and a file written, read and written
// again is the same file byte for byte.
TEST(ListFiles, WrittenValuesReadBackAsTheSameDoubles)
{
    // Values typed in the files' units, converted as the readers convert them.
    Firearm f;
    f.SetSightHeight(1.623 * 0.0254);
    f.SetSightAngle(Moa(10.657));
    f.SetSightAngleOffset(Moa(-2.4063));
    // The round trip below writes user records only, so the flag must be on for the record to come
    // back.
    f.SetUser(true);
    f.SetSightType(2);
    f.SetPower(2.5);

    Cartridge c;
    c.SetMass(189.82 / 7000 / 2.204623);
    c.SetBC(0.28765);
    c.SetMuzzleVelocity(2916.01 * 12 * 0.0254);
    c.SetCalibre(9.12 / 1000);
    c.SetMuzzleVelocitySDev(8.167 * 12 * 0.0254);
    c.SetAccuracyValue(Moa(0.8604));

    Conditions k;
    k.SetGravity(32.11 * 12 * 2.54 / 100);
    k.SetIncline(-6.3025 * DEG);
    k.SetAltitude(7695.5 * 12 * 0.0254);
    Temperature t;
    t.SetFahrenheit(101.3);
    k.SetTemperature(t);
    k.SetWind(14.987 * 5280 / 3600 * 12 * 0.0254, 240.64 * DEG);
    k.SetBarometer(25.8843 * 3386.3881578947367);
    k.SetUser(true);
    k.SetWindSpeedError90(4.25 * 5280 / 3600 * 12 * 0.0254);
    k.SetShotsPerGroup(3);
    k.SetDesiredGroupSize(Moa(3.0939));
    k.SetDesiredGroupEnabled(true);
    k.SetGroupSimulations(321);

    // They keep their short texts.
    EXPECT_EQ(FormatValues(f), "1.623000 10.657000 1 -2.406300 2 2.500000\n");
    // Each value keeps its usual number of decimals if that reads back exactly, and gets more only
    // when needed: the mass usually has one, but 189.8 would not read back as 189.82, while the
    // calibre stays at its usual "9.1200".
    EXPECT_EQ(FormatValues(c), "189.82 0.28765 2916.01 1 9.1200 8.167 0.8604\n");
    EXPECT_EQ(FormatValues(k), "32.110000 -6.302500 7695.500000 101.300000 14.987000 240.640000 "
                               "25.884300 1 4.250000 3 3.093900 1 321\n");

    // Writes a record, reads it, writes it again and compares the two texts, then returns what was
    // read. It takes any of the three kinds and forms the list type from the record's own.
    auto roundTrip = [](const auto& record)
    {
        using List = CRecordList<std::remove_cvref_t<decltype(record)>>;
        List list;
        list.Add(record);
        TextFile first;
        EXPECT_EQ(WriteList(first.file, list, true), 0);
        const std::string text = first.Contents();
        List back = ReadText<List>(text);
        EXPECT_EQ(back.GetCount(), 1);
        TextFile second;
        EXPECT_EQ(WriteList(second.file, back, true), 0);
        EXPECT_EQ(second.Contents(), text);
        // If nothing was read, the failure is already told, and the record itself is returned so
        // that an empty list is not indexed.
        return back.GetCount() == 1 ? back[0] : record;
    };
    const Firearm f2 = roundTrip(f);
    EXPECT_EQ(f2.GetSightHeight(), f.GetSightHeight());
    EXPECT_EQ(f2.GetSightAngle(), f.GetSightAngle());
    EXPECT_EQ(f2.GetSightAngleOffset(), f.GetSightAngleOffset());
    EXPECT_EQ(f2.GetPower(), f.GetPower());
    const Cartridge c2 = roundTrip(c);
    EXPECT_EQ(c2.GetMass(), c.GetMass());
    EXPECT_EQ(c2.GetBC(), c.GetBC());
    EXPECT_EQ(c2.GetMuzzleVelocity(), c.GetMuzzleVelocity());
    EXPECT_EQ(c2.GetCalibre(), c.GetCalibre());
    EXPECT_EQ(c2.GetMuzzleVelocitySDev(), c.GetMuzzleVelocitySDev());
    EXPECT_EQ(c2.GetAccuracyValue(), c.GetAccuracyValue());
    const Conditions k2 = roundTrip(k);
    EXPECT_EQ(k2.GetGravity(), k.GetGravity());
    EXPECT_EQ(k2.GetIncline(), k.GetIncline());
    EXPECT_EQ(k2.GetAltitude(), k.GetAltitude());
    EXPECT_EQ(k2.GetTemperature().kelvin(), k.GetTemperature().kelvin());
    EXPECT_EQ(k2.GetWindSpeed(), k.GetWindSpeed());
    EXPECT_EQ(k2.GetWindDirection(), k.GetWindDirection());
    EXPECT_EQ(k2.GetBarometer(), k.GetBarometer());
    EXPECT_EQ(k2.GetWindSpeedError(), k.GetWindSpeedError());
    EXPECT_EQ(k2.GetDesiredGroupSize(), k.GetDesiredGroupSize());

    // Values held in other units may have no decimal in the file's unit that reads back as
    // them: they come back within a rounding and settle after one write.
    Firearm odd;
    // Round in radians but not in minutes of angle: 0.0031 is about 10.657 moa with endless
    // decimals.
    odd.SetSightAngle(0.0031);
    odd.SetSightAngleOffset(-0.0007);
    const Firearm odd2 = roundTrip(roundTrip(odd));
    // Allows about two steps between neighbouring doubles of this size.
    EXPECT_NEAR(odd2.GetSightAngle(), 0.0031, 1e-18);
    EXPECT_NEAR(odd2.GetSightAngleOffset(), -0.0007, 1e-18);
    Conditions windy;
    // The double just above a round value, the hardest kind to hit after a change of unit. Only
    // the equality of the texts inside roundTrip is tested for this record.
    windy.SetBarometer(std::nextafter(101325.0, 2e5));
    windy.SetWind(std::nextafter(3.0, 4.0), 0.0009);
    windy.SetDesiredGroupSize(0.0009);
    roundTrip(roundTrip(windy));
}

// Names hold up to 40 characters and notes up to 80. Each case puts a good record after the tested
// one, which shows that a cut or a line end left nothing behind.
TEST(ListFiles, NameAndNotesLinesHaveTheirLimits)
{
    const std::string name40(40, 'a');
    const std::string notes80(80, 'n');
    struct Case
    {
        std::string text; // one record, then a record named "Next"
        int count;        // records read
        std::string name; // of the first record
        std::string notes;
    };
    const std::string values = "1.5 10 1\n";
    const std::string next = "Next\n1.5 10 1\n\n";
    const Case cases[] = {
        // A name of the longest length keeps its line feed out of the values.
        {name40 + "\n" + values + "x\n" + next, 2, name40, "x"},
        {name40 + "\r\n" + values + "x\r\n" + next, 2, name40, "x"},
        // One character more is cut (and told); the record is read.
        {name40 + "b\n" + values + "x\n" + next, 2, name40, "x"},
        // Blanks around the name and the notes go; blank lines before the values are skipped.
        {" \t Named \t\r\n\r\n \n\t" + values + "  some notes \r\n" + next, 2, "Named",
         "some notes"},
        {"A\n" + values + notes80 + "\n" + next, 2, "A", notes80},
        {"A\n" + values + notes80 + "\r" + next, 2, "A", notes80},
        // Notes of 81 characters are cut as well.
        {"A\n" + values + notes80 + "z\n" + next, 2, "A", notes80},
        // Blank lines before a record are no name: a values line there is a damaged record.
        {"\n" + values + "\n" + next, 1, "Next", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto list = ReadText<CFirearmList>(c.text);
        ASSERT_EQ(list.GetCount(), c.count);
        if (c.count == 0)
            continue;
        EXPECT_EQ(list[0].GetName(), c.name);
        EXPECT_EQ(list[0].GetNotes(), c.notes);
        if (c.count == 2)
        {
            EXPECT_STREQ(list[1].GetName(), "Next");
        }
    }

    CFirearmList unnamed;
    Firearm blank;
    // A blank line is not accepted as a name when reading, so an unnamed record has to be written
    // with one, "Default", to be readable again.
    blank.SetName("");
    unnamed.Add(blank);
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(WriteList(out, unnamed, true), 0);
    std::rewind(out);
    // Filled with zeros, so the comparison sees an ended string in any case. fgets keeps the line
    // feed, which is why the expected text has one.
    char line[64] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, out));
    EXPECT_STREQ(line, "Default\n");
    std::fclose(out);
}
