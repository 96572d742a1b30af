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
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Doc
{
    IndependentVariableList list;
    CKivraDoc doc{list};
    Doc() { doc.OnNewDocument(); }
};

std::vector<std::uint8_t> Store(CKivraDoc& doc)
{
    Archive ar;
    StoreDocument(doc, ar);
    return ar.Bytes();
}

// The report without its first line (the date it was made).
std::string ReportOf(CKivraDoc& doc)
{
    const std::string report = HeadlessTableReport(doc);
    return report.substr(report.find('\n'));
}

template <class List> List ReadText(const std::string& text, ListProblems* problems = nullptr)
{
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    List list;
    ReadList(f, list, problems);
    std::fclose(f);
    return list;
}

template <class Record> std::string Written(const Record& r)
{
    std::FILE* file = std::tmpfile();
    WriteRecord(file, r);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::getc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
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
    const auto cartridges = ReadText<CCartridgeList>("Load\n" + FormatValues(c) + "\n");
    ASSERT_EQ(cartridges.GetCount(), 1);
    EXPECT_EQ(cartridges[0].GetPowderSensitivity(), c.GetPowderSensitivity());
    EXPECT_EQ(cartridges[0].GetPowderTemperatureAt(), F40);
    // The measured temperature alone is a trailing value as well.
    c.SetPowderSensitivity(0);
    EXPECT_EQ(
        ReadText<CCartridgeList>("Load\n" + FormatValues(c) + "\n")[0].GetPowderTemperatureAt(),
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
    const auto conditions = ReadText<CConditionsList>("Air\n" + line + "\n");
    ASSERT_EQ(conditions.GetCount(), 1);
    EXPECT_EQ(conditions[0].GetPowderTemperature(), F100);
    k.SetPowderTemperature(std::nan(""));
    EXPECT_EQ(FormatValues(k), plainConditions);
    EXPECT_FALSE(
        ReadText<CConditionsList>("Air\n" + plainConditions + "\n")[0].HasPowderTemperature());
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
            EXPECT_EQ(notGiven, last);
    };
    check(keys::FirearmFields());
    check(keys::CartridgeFields());
    check(keys::ConditionsFields());
}

// A document with the powder's values reopens with them and reports the same muzzle velocity
// in use (2500 + 1.5 x (100 - 40) = 2590 ft/s); set back, the document is as before.
TEST(DragStorage, PowderValuesInTheDocument)
{
    Doc d;
    d.doc.SetDragModel(DragModel::G1);
    const auto five = Store(d.doc);
    const Cartridge plain = d.doc.GetBallistics().GetCartridge();
    Cartridge c = plain;
    c.SetPowderSensitivity(SENSITIVITY);
    c.SetPowderTemperatureAt(F40);
    d.doc.SetCartridge(c, false);
    Conditions k = d.doc.GetBallistics().GetConditions();
    k.SetPowderTemperature(F100);
    d.doc.SetConditions(k, false);
    const auto bytes = Store(d.doc);
    EXPECT_EQ(d.doc.GetFileVersion(), 6);
    ASSERT_EQ(bytes.size(), five.size() + 4 + 3 * 14);

    Doc l;
    Archive ar(bytes);
    ASSERT_EQ(LoadDocument(l.doc, ar), DocumentLoad::Loaded);
    const Ballistics& b = l.doc.GetBallistics();
    EXPECT_EQ(b.GetCartridge().GetPowderSensitivity(), SENSITIVITY);
    EXPECT_EQ(b.GetCartridge().GetPowderTemperatureAt(), F40);
    EXPECT_EQ(b.GetConditions().GetPowderTemperature(), F100);
    EXPECT_EQ(Store(l.doc), bytes);
    // (A report computes the table's columns, which the document then holds.)
    const std::string report = ReportOf(l.doc);
    EXPECT_NE(report.find("M.V. in use: 2590.0 ft/s"), std::string::npos) << report;
    EXPECT_EQ(report, ReportOf(d.doc));

    Doc back;
    back.doc.SetDragModel(DragModel::G1);
    back.doc.SetCartridge(c, false);
    back.doc.SetConditions(k, false);
    k.SetPowderTemperature(std::nan(""));
    back.doc.SetConditions(k, false);
    back.doc.SetCartridge(plain, false);
    EXPECT_EQ(Store(back.doc), five);
}

// --set takes the powder's values in the list files' units or with a temperature unit of either
// system, and "air" for the powder at the air's temperature; out of limits is refused.
TEST(DragStorage, PowderValuesOnTheCommandLine)
{
    struct Case
    {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"powder-sensitivity=1.5", true},     {"powder-sensitivity=-0.5ft/s/F", true},
        {"powder-sensitivity=21", false},     {"powder-sensitivity=1.5C", false},
        {"powder-temperature-at=15C", true},  {"powder-temperature-at=40F", true},
        {"powder-temperature-at=air", false}, {"powder-temperature-at=151", false},
        {"powder-temperature=air", true},     {"powder-temperature=-40C", true},
        {"powder-temperature=airy", false},   {"powder-temperature=200", false},
    };
    for (const Case& c : cases)
    {
        Doc d;
        std::string error;
        EXPECT_EQ(ApplySetting(d.doc, c.text, error), c.ok) << c.text << ": " << error;
        if (!c.ok)
            EXPECT_NE(error.find(std::string(c.text).substr(0, std::string(c.text).find('='))),
                      std::string::npos)
                << error;
    }
    Doc d;
    std::string error;
    ASSERT_TRUE(ApplySettings(
        d.doc, {"powder-sensitivity=1.5", "powder-temperature-at=40", "powder-temperature=100"},
        DragModel::G1, error))
        << error;
    EXPECT_NE(ReportOf(d.doc).find("M.V. in use: 2590.0 ft/s"), std::string::npos);
    ASSERT_TRUE(ApplySetting(d.doc, "powder-temperature=air", error));
    EXPECT_FALSE(d.doc.GetBallistics().GetConditions().HasPowderTemperature());
}
