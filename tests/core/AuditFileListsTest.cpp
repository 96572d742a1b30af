// The list files against their conversions computed here independently, in the order of
// operations the files have always used: read values must come out bit for bit, written lines
// character for character as printf writes them in the "C" locale. And the limits of the name
// and notes lines.

#include "engine/ListFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
constexpr double DEG = 0.017453292519943295;

// A temporary file holding text, positioned at its start.
struct TextFile
{
    explicit TextFile(const std::string& text) : file(std::tmpfile())
    {
        std::fputs(text.c_str(), file);
        std::rewind(file);
    }
    ~TextFile() { std::fclose(file); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    std::FILE* file;
};

template <class List> List Read(const std::string& text)
{
    TextFile in(text);
    List list;
    ReadList(in.file, list);
    return list;
}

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

TEST(AuditFileLists, ReadValuesAreConvertedBitForBit)
{
    auto firearms = Read<CFirearmList>("F\n1.37 7.3 0 1.9 67 3.7\n\n");
    ASSERT_EQ(firearms.GetCount(), 1);
    const Firearm& f = firearms[0];
    EXPECT_EQ(f.GetSightHeight(), 1.37 * 0.0254);
    EXPECT_EQ(f.GetSightAngle(), Moa(7.3));
    EXPECT_EQ(f.GetSightAngleOffset(), Moa(1.9));
    EXPECT_EQ(f.GetSightType(), 67);
    EXPECT_EQ(f.GetPower(), 3.7);
    EXPECT_FALSE(f.IsUser());

    auto cartridges = Read<CCartridgeList>("C\n147.3 0.3917 2713.3 1 6.5024 13.17 0.37\n\n");
    ASSERT_EQ(cartridges.GetCount(), 1);
    const Cartridge& c = cartridges[0];
    EXPECT_EQ(c.GetMass(), 147.3 / 7000 / 2.204623);
    EXPECT_EQ(c.GetBC(), 0.3917);
    EXPECT_EQ(c.GetMuzzleVelocity(), 2713.3 * 12 * 0.0254);
    EXPECT_EQ(c.GetCalibre(), 6.5024 / 1000);
    EXPECT_EQ(c.GetMuzzleVelocitySDev(), 13.17 * 12 * 0.0254);
    EXPECT_EQ(c.GetAccuracyValue(), Moa(0.37));

    auto conditions = Read<CConditionsList>(
        "K\n32.11 -3.7 4321.7 -13.3 17.3 271.3 27.77 0 3.3 11 1.7 1 1234\n\n");
    ASSERT_EQ(conditions.GetCount(), 1);
    const Conditions& k = conditions[0];
    EXPECT_EQ(k.GetGravity(), 32.11 * 12 * 2.54 / 100);
    EXPECT_EQ(k.GetIncline(), -3.7 * DEG);
    EXPECT_EQ(k.GetAltitude(), 4321.7 * 12 * 0.0254);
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

TEST(AuditFileLists, WrittenLinesAreThoseOfPrintf)
{
    Firearm f;
    f.SetSightHeight(0.04123);
    f.SetSightAngle(0.0031);
    f.SetSightAngleOffset(-0.0007);
    f.SetUser(false);
    f.SetSightType(2);
    f.SetPower(2.5);
    EXPECT_EQ(FormatValues(f),
              Printf("%lf %lf %d %lf %d %lf\n", 0.04123 / 0.0254, 0.0031 * 57.29577951308232 * 60,
                     0, -0.0007 * 57.29577951308232 * 60, 2, 2.5));

    Cartridge c;
    c.SetMass(0.0123);
    c.SetBC(0.28765);
    c.SetMuzzleVelocity(888.8);
    c.SetCalibre(0.00912);
    c.SetMuzzleVelocitySDev(5.55);
    c.SetAccuracyValue(0.00021);
    EXPECT_EQ(FormatValues(c),
              Printf("%.1f %.4f %.1f %d %.4f %.2f %.2f\n", 0.0123 * 2.204623 * 7000, 0.28765,
                     888.8 / 0.0254 / 12, 1, 0.00912 * 1000, 5.55 / 0.0254 / 12,
                     0.00021 * 57.29577951308232 * 60));

    Conditions k;
    k.SetGravity(9.79);
    k.SetIncline(-0.11);
    k.SetAltitude(2345.6);
    Temperature t;
    t.SetFahrenheit(101.3);
    k.SetTemperature(t);
    k.SetWind(6.7, 4.2);
    k.SetBarometer(87654.3);
    k.SetUser(true);
    k.SetWindSpeedError90(1.9);
    k.SetShotsPerGroup(3);
    k.SetDesiredGroupSize(0.0009);
    k.SetDesiredGroupEnabled(true);
    k.SetGroupSimulations(321);
    const double kelvin = (459.67 + 101.3) * 5 / 9;
    EXPECT_EQ(FormatValues(k),
              Printf("%lf %lf %lf %lf %lf %lf %lf %d %lf %d %lf %d %d\n", 9.79 * 100 / 2.54 / 12,
                     -0.11 * 57.29577951308232, 2345.6 / 0.0254 / 12, kelvin * 9 / 5 - 459.67,
                     6.7 / 0.0254 / 12 * 0.6818181818181818, 4.2 * 57.29577951308232,
                     87654.3 / 3386.3881578947367, 1,
                     1.9 / 1.645 * 1.645 / 0.0254 / 12 * 0.6818181818181818, 3,
                     0.0009 * 57.29577951308232 * 60, 1, 321));
}

TEST(AuditFileLists, NameAndNotesLinesHaveTheirLimits)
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
        // One character more spills into the values line, which then does not scan.
        {name40 + "b\n" + values + "x\n" + next, 0, "", ""},
        // Blanks around the name and the notes go; blank lines before the values are skipped.
        {" \t Named \t\r\n\r\n \n\t" + values + "  some notes \r\n" + next, 2, "Named",
         "some notes"},
        {"A\n" + values + notes80 + "\n" + next, 2, "A", notes80},
        {"A\n" + values + notes80 + "\r" + next, 2, "A", notes80},
        // Notes of 81 characters: the last one becomes the next record's name, whose values
        // line is the name "Next" and does not scan.
        {"A\n" + values + notes80 + "z\n" + next, 1, "A", notes80},
        // An empty name line is an empty name; it is written as "Default".
        {"\n" + values + "\n" + next, 2, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto list = Read<CFirearmList>(c.text);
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

    CFirearmList unnamed = Read<CFirearmList>("\n" + values + "\n");
    ASSERT_EQ(unnamed.GetCount(), 1);
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(WriteList(out, unnamed, true), 0);
    std::rewind(out);
    char line[64] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, out));
    EXPECT_STREQ(line, "Default\n");
    std::fclose(out);
}
