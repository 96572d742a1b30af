// The drag data of a cartridge and the powder's temperature as the files and the command line
// keep them: the list files' trailing fields, the version-6 document's extension block and
// --set.

#include "compute/HeadlessReport.h"
#include "document/CommandSettings.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "engine/RecordKeys.h"
#include "platform/Archive.h"
#include "support/RecordStorage.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The report without its first line (the date it was made).
std::string ReportOf(CKivraDoc& doc)
{
    const std::string report = HeadlessTableReport(doc);
    return report.substr(report.find('\n'));
}

// 1.5 ft/s per degree F, 100 F and 40 F as the records hold them.
const double SENSITIVITY = Units::FpsPerFahrenheitToMpsPerKelvin(1.5);
const double F100 = Units::FahrenheitToKelvin(100);
const double F40 = Units::FahrenheitToKelvin(40);
} // namespace

// The powder's values come back from a list file as the very doubles; a load without them and
// conditions whose powder is at the air's temperature write the lines they always wrote.
TEST(DragStorage, PowderValuesInListFiles)
{
    Cartridge c;
    const std::string plainCartridge = FormatValues(c);
    c.SetPowderSensitivity(Units::FpsPerFahrenheitToMpsPerKelvin(1.37));
    c.SetPowderTemperatureAt(F40);
    const auto cartridges = ReadListText<CCartridgeList>("Load\n" + FormatValues(c) + "\n");
    ASSERT_EQ(cartridges.GetCount(), 1);
    EXPECT_EQ(cartridges[0].GetPowderSensitivity(), c.GetPowderSensitivity());
    EXPECT_EQ(cartridges[0].GetPowderTemperatureAt(), F40);
    // The measured temperature alone is a trailing value as well.
    c.SetPowderSensitivity(0);
    EXPECT_EQ(
        ReadListText<CCartridgeList>("Load\n" + FormatValues(c) + "\n")[0].GetPowderTemperatureAt(),
        F40);
    c.SetPowderTemperatureAt(Cartridge().GetPowderTemperatureAt());
    EXPECT_EQ(FormatValues(c), plainCartridge);

    Conditions k;
    const std::string plainConditions = FormatValues(k);
    k.SetPowderTemperature(F100);
    const std::string line = FormatValues(k);
    // The six trailing fields before it at their defaults (humidity to the latitude's flag).
    EXPECT_EQ(line, plainConditions.substr(0, plainConditions.size() - 1) +
                        " 0.0 0.000000 90.000000 0.000000 0.000000 0 100.0\n");
    const auto conditions = ReadListText<CConditionsList>("Air\n" + line + "\n");
    ASSERT_EQ(conditions.GetCount(), 1);
    EXPECT_EQ(conditions[0].GetPowderTemperature(), F100);
    k.SetPowderTemperature(std::nan(""));
    EXPECT_EQ(FormatValues(k), plainConditions);
    EXPECT_FALSE(
        ReadListText<CConditionsList>("Air\n" + plainConditions + "\n")[0].HasPowderTemperature());
    // Below absolute zero (-459.67 F) a powder's temperature is damage, as the air's is.
    ListProblems problems;
    const std::string cold = line.substr(0, line.rfind(' ')) + " -460.0\n";
    EXPECT_EQ(ReadListText<CConditionsList>("Air\n" + cold + "\n", &problems).GetCount(), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("below absolute zero"), std::string::npos) << problems[0];
}

// A value that may be not given has no number for that in a values line: it must be the last
// trailing field of its record.
TEST(DragStorage, AValueNotGivenIsTheLastTrailingField)
{
    const auto check = [](const auto& fields)
    {
        const void* last = nullptr;
        const void* notGiven = nullptr;
        for (const auto& f : fields)
        {
            if (f.bTrailing)
                last = &f;
            if (f.szNotGiven)
            {
                EXPECT_TRUE(f.bTrailing) << f.szKey;
                EXPECT_TRUE(std::isnan(f.dDefault)) << f.szKey;
                notGiven = &f;
            }
        }
        if (notGiven)
        {
            EXPECT_EQ(notGiven, last);
        }
    };
    check(keys::FirearmFields());
    check(keys::CartridgeFields());
    check(keys::ConditionsFields());
}

// A document with the powder's values reopens with them and reports the same muzzle velocity
// in use (2500 + 1.5 x (100 - 40) = 2590 ft/s); set back, the document is as before.
TEST(DragStorage, PowderValuesInTheDocument)
{
    NewDoc d;
    d.doc.SetDragModel(DragModel::G1);
    const auto five = StoredBytes(d.doc);
    const Cartridge plain = d.doc.GetBallistics().GetCartridge();
    Cartridge c = plain;
    c.SetPowderSensitivity(SENSITIVITY);
    c.SetPowderTemperatureAt(F40);
    d.doc.SetCartridge(c, false);
    Conditions k = d.doc.GetBallistics().GetConditions();
    k.SetPowderTemperature(F100);
    d.doc.SetConditions(k, false);
    const auto bytes = StoredBytes(d.doc);
    EXPECT_EQ(d.doc.GetFileVersion(), 6);
    ASSERT_EQ(bytes.size(), five.size() + 4 + 3 * 14);

    NewDoc l;
    Archive ar(bytes);
    ASSERT_EQ(LoadDocument(l.doc, ar), DocumentLoad::Loaded);
    const Ballistics& b = l.doc.GetBallistics();
    EXPECT_EQ(b.GetCartridge().GetPowderSensitivity(), SENSITIVITY);
    EXPECT_EQ(b.GetCartridge().GetPowderTemperatureAt(), F40);
    EXPECT_EQ(b.GetConditions().GetPowderTemperature(), F100);
    EXPECT_EQ(StoredBytes(l.doc), bytes);
    // The powder's temperature is the last field; below absolute zero the file is damaged.
    auto cold = bytes;
    const double below = -0.5;
    std::memcpy(cold.data() + cold.size() - 8, &below, 8);
    NewDoc damaged;
    Archive coldAr(cold);
    EXPECT_THROW(LoadDocument(damaged.doc, coldAr), ArchiveError);
    // (A report computes the table's columns, which the document then holds.)
    const std::string report = ReportOf(l.doc);
    EXPECT_NE(report.find("M.V. in use: 2590.0 ft/s"), std::string::npos) << report;
    EXPECT_EQ(report, ReportOf(d.doc));

    NewDoc back;
    back.doc.SetDragModel(DragModel::G1);
    back.doc.SetCartridge(c, false);
    back.doc.SetConditions(k, false);
    k.SetPowderTemperature(std::nan(""));
    back.doc.SetConditions(k, false);
    back.doc.SetCartridge(plain, false);
    EXPECT_EQ(StoredBytes(back.doc), five);
}

// --set takes the powder's values in the list files' units or with a temperature unit of either
// system, and "air" for the powder at the air's temperature; out of limits is refused.
TEST(DragStorage, PowderValuesOnTheCommandLine)
{
    ExpectSettings({
        {"powder-sensitivity=1.5", true},
        {"powder-sensitivity=-0.5ft/s/F", true},
        {"powder-sensitivity=21", false},
        {"powder-sensitivity=1.5C", false},
        {"powder-sensitivity=0.5m/s/C", true},
        {"powder-temperature-at=15C", true},
        {"powder-temperature-at=40F", true},
        {"powder-temperature-at=air", false},
        {"powder-temperature-at=151", false},
        {"powder-temperature=air", true},
        {"powder-temperature=-40C", true},
        {"powder-temperature=airy", false},
        {"powder-temperature=200", false},
    });
    NewDoc d;
    std::string error;
    ASSERT_TRUE(ApplySettings(
        d.doc, {"powder-sensitivity=1.5", "powder-temperature-at=40", "powder-temperature=100"},
        DragModel::G1, error))
        << error;
    EXPECT_NE(ReportOf(d.doc).find("M.V. in use: 2590.0 ft/s"), std::string::npos);
    ASSERT_TRUE(ApplySetting(d.doc, "powder-temperature=air", error));
    EXPECT_FALSE(d.doc.GetBallistics().GetConditions().HasPowderTemperature());
    // 0.3048 m/s per °C is 1 ft/s per 1.8 °F: 0.5556 ft/s per °F, held as 0.3048 m/s per kelvin.
    ASSERT_TRUE(ApplySetting(d.doc, "powder-sensitivity=0.3048m/s/C", error)) << error;
    EXPECT_DOUBLE_EQ(d.doc.GetBallistics().GetCartridge().GetPowderSensitivity(), 0.3048);
}

namespace
{
// A bullet's own drag, measured for a .308 in, 175 gr bullet.
DragCurve OwnDragCurve()
{
    DragCurve curve;
    curve.SetName("Range 175 SMK");
    curve.SetNotes("Doppler, 2026");
    curve.SetForm(DragCurveForm::OwnDrag);
    curve.SetDiameter(0.308 * 0.0254);
    curve.SetMass(175 / 7000.0 / 2.204623);
    curve.SetPoints(
        {{0.0, 0.160}, {0.8, 0.165}, {1.0, 0.390}, {1.2, 0.380}, {2.0, 0.300}, {3.0, 0.250}});
    return curve;
}

// The offset of the value of a field of the extension block that starts at block.
std::size_t FieldValue(const std::vector<std::uint8_t>& bytes, std::size_t block, std::uint16_t tag)
{
    std::size_t at = block + 4;
    while (at + 6 <= bytes.size())
    {
        std::uint16_t t = 0;
        std::uint32_t length = 0;
        std::memcpy(&t, bytes.data() + at, 2);
        std::memcpy(&length, bytes.data() + at + 2, 4);
        if (t == tag)
            return at + 6;
        at += 6 + length;
    }
    ADD_FAILURE() << "no field " << tag;
    return 0;
}

template <class T> void Put(std::vector<std::uint8_t>& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

bool Loads(const std::vector<std::uint8_t>& bytes)
{
    NewDoc d;
    Archive ar(bytes);
    try
    {
        return LoadDocument(d.doc, ar) == DocumentLoad::Loaded;
    }
    catch (const ArchiveError&)
    {
        return false;
    }
}
} // namespace

// BCs by velocity band and by Mach number, and the copy of a measured curve: a document holding
// them reopens in a program that has no list of curves and reports the same, the curve named
// as the drag model; the same bytes when saved again.
TEST(DragStorage, ScheduleAndCurveInTheDocument)
{
    const BCEntry bands[] = {{2100 * 0.3048, 0.447}, {2600 * 0.3048, 0.462}};
    const BCEntry knots[] = {{0.9, 0.250}, {1.5, 0.240}, {2.5, 0.231}};
    struct Case
    {
        DragModel model;
        BCScheduleKind kind;
        const BCEntry* entries;
        int count;
        bool curve;
        std::size_t fieldBytes; // tag, length, value
    };
    const Case cases[] = {
        {DragModel::G2, BCScheduleKind::Bands, bands, 2, false, 6 + 16 + 2 * 16},
        {DragModel::G7, BCScheduleKind::Knots, knots, 3, false, 6 + 16 + 3 * 16},
        {DragModel::Curve, BCScheduleKind::None, nullptr, 0, true,
         6 + 41 + 81 + 4 + 8 + 8 + 4 + 6 * 16},
    };
    for (const Case& c : cases)
    {
        NewDoc d;
        d.doc.SetDragModel(DragModel::G1);
        const auto five = StoredBytes(d.doc);
        Cartridge cartridge = d.doc.GetBallistics().GetCartridge();
        BCSchedule schedule;
        schedule.Set(c.kind, c.entries, c.count);
        if (c.kind != BCScheduleKind::None)
            cartridge.SetBCSchedule(c.model, schedule, air::ReferenceAir::ArmyStandardMetro);
        const DragCurve curve = OwnDragCurve();
        if (c.curve)
            cartridge.SetDragCurve(&curve);
        d.doc.SetCartridge(cartridge, false);
        d.doc.SetDragModel(c.model);
        const auto bytes = StoredBytes(d.doc);
        EXPECT_EQ(d.doc.GetFileVersion(), 6);
        ASSERT_EQ(bytes.size(), five.size() + 4 + c.fieldBytes);

        NewDoc l;
        Archive ar(bytes);
        ASSERT_EQ(LoadDocument(l.doc, ar), DocumentLoad::Loaded);
        const Cartridge& read = l.doc.GetBallistics().GetCartridge();
        EXPECT_TRUE(read.GetBCSchedule() == schedule);
        if (c.kind != BCScheduleKind::None)
        {
            EXPECT_EQ(read.GetBCScheduleTable(), c.model);
            EXPECT_EQ(read.GetBCScheduleReference(), air::ReferenceAir::ArmyStandardMetro);
        }
        ASSERT_EQ(read.GetDragCurve() != nullptr, c.curve);
        if (c.curve)
        {
            EXPECT_TRUE(read.GetDragCurve()->curve == curve);
        }
        EXPECT_EQ(StoredBytes(l.doc), bytes);
        const std::string report = ReportOf(l.doc);
        EXPECT_EQ(report, ReportOf(d.doc));
        EXPECT_EQ(report.find("Column"), std::string::npos) << report;
        if (!c.curve)
            continue;
        EXPECT_NE(report.find("Drag model: Range 175 SMK"), std::string::npos) << report;
        // kivra --report of the saved file: no list of curves is read.
        const std::string path = ::testing::TempDir() + "curve.kvd";
        Archive(bytes).SaveToFile(path);
        std::ostringstream out, err;
        ASSERT_EQ(RunReportCommand(path.c_str(), out, err), 0) << err.str();
        EXPECT_NE(out.str().find("Drag model: Range 175 SMK"), std::string::npos) << out.str();
    }
}

// A schedule or a curve that cannot be flown as the file holds it, or whose numbers name
// nothing, makes the document damaged; nothing of it is read.
TEST(DragStorage, DamagedScheduleOrCurveIsRefused)
{
    NewDoc d;
    d.doc.SetDragModel(DragModel::G1);
    const std::size_t block = StoredBytes(d.doc).size();
    Cartridge cartridge = d.doc.GetBallistics().GetCartridge();
    const BCEntry bands[] = {{600, 0.447}, {800, 0.462}};
    BCSchedule schedule;
    schedule.Set(BCScheduleKind::Bands, bands, 2);
    cartridge.SetBCSchedule(DragModel::G2, schedule);
    const DragCurve curve = OwnDragCurve();
    cartridge.SetDragCurve(&curve);
    d.doc.SetCartridge(cartridge, false);
    const auto bytes = StoredBytes(d.doc);
    ASSERT_TRUE(Loads(bytes));
    const std::size_t s = FieldValue(bytes, block, 210);
    const std::size_t c = FieldValue(bytes, block, 211);
    const std::size_t points = c + 41 + 81 + 4 + 8 + 8 + 4;

    struct Damage
    {
        const char* what;
        std::size_t at;
        bool isDouble;
        double value;
    };
    const Damage damages[] = {
        {"schedule kind 3", s, false, 3},
        {"drag table 11", s + 4, false, 11},
        {"reference air 2", s + 8, false, 2},
        {"entry count past the field", s + 12, false, 3},
        {"bands falling", s + 16, true, 900},
        {"a BC of 0", s + 24, true, 0},
        {"curve form 2", c + 122, false, 2},
        {"a reference mass of 0", c + 122 + 12, true, 0},
        {"point count past the field", c + 122 + 20, false, 7},
        {"Mach not rising", points + 16, true, 0.0},
        {"a drag coefficient below 0", points + 8, true, -0.1},
    };
    for (const Damage& damage : damages)
    {
        auto damaged = bytes;
        if (damage.isDouble)
            Put(damaged, damage.at, damage.value);
        else
            Put(damaged, damage.at, static_cast<std::uint32_t>(damage.value));
        EXPECT_FALSE(Loads(damaged)) << damage.what;
    }

    // One point (the rest of the field cut away with the block's and field's lengths).
    auto onePoint = bytes;
    const std::size_t cut = 5 * 16;
    onePoint.resize(onePoint.size() - cut);
    Put(onePoint, c + 122 + 20, std::uint32_t{1});
    std::uint32_t length = 0;
    std::memcpy(&length, onePoint.data() + c - 4, 4);
    Put(onePoint, c - 4, static_cast<std::uint32_t>(length - cut));
    std::memcpy(&length, onePoint.data() + block, 4);
    Put(onePoint, block, static_cast<std::uint32_t>(length - cut));
    EXPECT_FALSE(Loads(onePoint));
    // The same cut with two points left is a curve again.
    auto twoPoints = bytes;
    const std::size_t cutTwo = 4 * 16;
    twoPoints.resize(twoPoints.size() - cutTwo);
    Put(twoPoints, c + 122 + 20, std::uint32_t{2});
    std::memcpy(&length, twoPoints.data() + c - 4, 4);
    Put(twoPoints, c - 4, static_cast<std::uint32_t>(length - cutTwo));
    std::memcpy(&length, twoPoints.data() + block, 4);
    Put(twoPoints, block, static_cast<std::uint32_t>(length - cutTwo));
    EXPECT_TRUE(Loads(twoPoints));
}

// A cartridge's BC schedule and the name of its curve are words after the numbers of its
// values line: written as the user may read and type them, read back as the very values, after
// as many numbers as the line holds.
TEST(DragStorage, ScheduleAndCurveNameInTheCartridgeList)
{
    Cartridge c;
    c.SetName("Load");
    const std::string plain = FormatValues(c);
    const std::string numbers = plain.substr(0, plain.size() - 1);
    const BCEntry bands[] = {{Units::FpsToMps(2600), 0.462}, {Units::FpsToMps(2100), 0.447}};
    BCSchedule schedule;
    schedule.Set(BCScheduleKind::Bands, bands, 2);
    c.SetBCSchedule(DragModel::G2, schedule, air::ReferenceAir::ArmyStandardMetro);
    const DragCurve curve = OwnDragCurve();
    c.SetDragCurve(&curve);
    EXPECT_EQ(FormatValues(c), numbers + " bands=g2,metro,2100.0:0.4470,2600.0:0.4620 "
                                         "curve=Range%20175%20SMK\n");
    const auto read = ReadListText<CCartridgeList>("Load\n" + FormatValues(c) + "\n");
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_TRUE(read[0].GetBCSchedule() == c.GetBCSchedule());
    EXPECT_EQ(read[0].GetBCScheduleTable(), DragModel::G2);
    EXPECT_EQ(read[0].GetBCScheduleReference(), air::ReferenceAir::ArmyStandardMetro);
    // The list names the curve; the list of curves holds it.
    EXPECT_EQ(read[0].GetDragCurve(), nullptr);
    EXPECT_STREQ(read[0].GetDragCurveName(), "Range 175 SMK");
    EXPECT_EQ(FormatValues(read[0]), FormatValues(c));

    // After the trailing numbers, Mach numbers and a name that needs its escapes.
    const BCEntry knots[] = {{0.9, 0.250}, {1.5, 0.240}, {2.5, 0.231}};
    schedule.Set(BCScheduleKind::Knots, knots, 3);
    c.SetBCSchedule(DragModel::G7, schedule);
    c.SetDragCurveName("50% off\tcurve");
    c.SetPowderSensitivity(Units::FpsPerFahrenheitToMpsPerKelvin(1));
    const std::string line = FormatValues(c);
    EXPECT_NE(line.find(" mach-bcs=g7,icao,0.90:0.2500,1.50:0.2400,2.50:0.2310 "
                        "curve=50%25%20off%09curve\n"),
              std::string::npos)
        << line;
    const auto again = ReadListText<CCartridgeList>("Load\n" + line + "\n");
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_TRUE(again[0].GetBCSchedule() == schedule);
    EXPECT_STREQ(again[0].GetDragCurveName(), "50% off\tcurve");
    EXPECT_EQ(again[0].GetPowderSensitivity(), c.GetPowderSensitivity());
}

// A word that does not read, or a schedule that cannot be flown, is a damaged record, told with
// its line; the records around it are read.
TEST(DragStorage, DamagedWordsAreDamagedRecords)
{
    const std::string numbers = "168.0 0.4620 2500.0 1 7.8232 10.00 0.45";
    const char* damaged[] = {
        "bands=g2,icao",
        "bands=g2,icao,2100:0",
        "bands=zone,icao,2100:0.4",
        "bands=g2,icao,1:1,2:1,3:1,4:1,5:1,6:1",
        "mach-bcs=g7,icao,1.5:0.2,0.9:0.3",
        "mach-bcs=g7,air,0.9:0.3",
        "mach-bcs=g7,icao,0.9;0.3",
        "curve=",
        "curve=a%2",
        "colour=red",
    };
    for (const char* word : damaged)
    {
        ListProblems problems;
        const auto list =
            ReadListText<CCartridgeList>("Good\n" + numbers + "\n\nBad\n" + numbers + " " + word +
                                             "\n\nGood too\n" + numbers + "\n\n",
                                         &problems);
        EXPECT_EQ(list.GetCount(), 2) << word;
        ASSERT_EQ(problems.size(), 1u) << word;
        EXPECT_EQ(problems[0].substr(0, 8), "line 5: ") << problems[0];
    }
    // A word is no number: before a number it is damage too.
    ListProblems problems;
    ReadListText<CCartridgeList>("Bad\n168.0 curve=x 0.4620 2500.0 1 7.8232 10.00 0.45\n\n",
                                 &problems);
    EXPECT_EQ(problems.size(), 1u);
}

// bands= and mach-bcs= on the command line: for the drag table the settings end with unless
// they name one; a single band is the single BC (the same table as bc=), none clears them.
TEST(DragStorage, SchedulesOnTheCommandLine)
{
    const auto report = [](const std::vector<std::string>& settings)
    {
        std::ostringstream out, err;
        const int status =
            RunReportCommand(nullptr, out, err, std::nullopt, UnitSystem::Customary, settings);
        // The table's rows: the constants show the single BC as it stands.
        const std::string text = out.str();
        const std::size_t rows = text.find("----\n");
        return status == 0 ? text.substr(rows, text.find("-----\n") - rows)
                           : "refused: " + err.str();
    };
    const std::string half = report({"drag=g1", "bc=0.5"});
    EXPECT_EQ(report({"bands=0:0.5", "drag=g1"}), half);
    EXPECT_EQ(report({"drag=g1", "bands=g1,icao,0:0.5"}), half);
    EXPECT_NE(report({"drag=g1", "bands=2600:0.5,2000:0.4"}), half);
    // G2 flies only what the schedule gives it.
    EXPECT_EQ(report({"drag=g2"}).substr(0, 8), "refused:");
    const std::string g2 = report({"drag=g2", "mach-bcs=0.9:0.25,2:0.23"});
    EXPECT_NE(g2.substr(0, 8), "refused:") << g2;
    EXPECT_NE(g2, report({"drag=g2", "mach-bcs=0.9:0.24,2:0.23"}));
    EXPECT_EQ(report({"drag=g2", "mach-bcs=g7,0.9:0.25"}).substr(0, 8), "refused:");
    const std::string refused = report({"bands=2600:0.5,2600:0.4"});
    EXPECT_NE(refused.find("The value of bands is refused: band 2"), std::string::npos) << refused;

    NewDoc d;
    std::string error;
    ASSERT_TRUE(ApplySettings(d.doc, {"bands=g5,metro,2600:0.3"}, std::nullopt, error)) << error;
    EXPECT_EQ(d.doc.GetBallistics().GetCartridge().GetBCScheduleTable(), DragModel::G5);
    ASSERT_TRUE(ApplySetting(d.doc, "bands=none", error));
    EXPECT_FALSE(d.doc.GetBallistics().GetCartridge().HasBCScheduleValues());
}

// A cartridge that names a curve it does not hold keeps the name in its document.
TEST(DragStorage, ANamedCurveNotAtHandInTheDocument)
{
    NewDoc d;
    Cartridge c = d.doc.GetBallistics().GetCartridge();
    c.SetDragCurveName("Elsewhere");
    d.doc.SetCartridge(c, false);
    const auto bytes = StoredBytes(d.doc);
    EXPECT_EQ(d.doc.GetFileVersion(), 6);
    NewDoc l;
    Archive ar(bytes);
    ASSERT_EQ(LoadDocument(l.doc, ar), DocumentLoad::Loaded);
    EXPECT_STREQ(l.doc.GetBallistics().GetCartridge().GetDragCurveName(), "Elsewhere");
    EXPECT_EQ(l.doc.GetBallistics().GetCartridge().GetDragCurve(), nullptr);
}
