#include "document/DocumentFile.h"

#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"
#include "support/EditState.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Radians per degree and per minute of arc. The target block stores angles in minutes while the
// document holds radians, so a stored 1.5 must load as about 0.000436332.
constexpr double DEG = 0.017453292519943295;
constexpr double MOA = DEG / 60;

// File versions that introduced the entries after version 0, by list index.
int SinceVersion(int k)
{
    // Both builders skip an entry whose number here exceeds the version they write. A file of
    // version 0 or 1 therefore holds 18 entries, one of version 2 or 3 holds 22, and version 4
    // holds all 24. A wrong number here shifts every field after the first entry affected.
    switch (k)
    {
    case 5:
    case 16:
    case 20:
    case 21:
        return 2;
    case 22:
    case 23:
        return 4;
    default:
        return 0;
    }
}

std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    return ReadFileBytes(path);
}

std::string Fixture(const char* name)
{
    // KIVRA_TEST_DATA has to be supplied by the build as the folder that contains the fixtures
    // folder.
    return std::string(KIVRA_TEST_DATA) + "/fixtures/" + name;
}

// A document file of an older version, written field by field as that version laid it out.
struct OldFile
{
    // Use 0 to 3. Bytes() writes none of the fields that version 4 added, such as the manual flag,
    // the seed and the desired group size.
    std::uint32_t version;
    // Lowest bit of the header word. Below version 2 there is no view mode field and this bit
    // takes its place: 1 opens the table, 0 the graph.
    std::uint32_t headerBit = 0;
    std::uint32_t viewMode = 1;
    std::uint32_t current = 0;
    // Written from version 3 on; an older file leaves the entry's own number of points in place.
    std::uint32_t graphPoints = 10;
    // Written from version 2 on, as part of the target block.
    std::uint32_t shotCount = 50;
    std::vector<double> columns = {300, 200, 100}; // as stored: last column first

    std::vector<std::uint8_t> Bytes() const
    {
        Archive ar;
        // The version sits above the lowest bit, so version 3 with a clear bit gives the word 6.
        ar.WriteU32(version * 2 | headerBit);
        if (version >= 2)
        {
            ar.WriteU32(viewMode);
            ar.WriteFlag(false); // autoHold
            ar.WriteU32(1);      // shape
            ar.WriteU32(2);      // hitRule
            ar.WriteU32(1);      // perspective
            ar.WriteF64(1.5);    // aimWindage, MOA
            ar.WriteF64(-2.0);   // aimElevation, MOA
            ar.WriteF64(200.0);  // targetRange, yards
            ar.WriteF64(0.75);   // windageSetting, MOA
            ar.WriteF64(12.0);   // targetHeight, inches
            ar.WriteF64(8.0);    // targetWidth, inches
            ar.WriteF64(42.0);   // hitPercent
            ar.WriteU32(shotCount);
            if (version >= 3)
            {
                ar.WriteU32(1);      // tracerStyle
                ar.WriteFlag(true);  // tracerEnabled
                ar.WriteFlag(false); // stopAtTarget
                ar.WriteFlag(false); // autoIncrement
                ar.WriteF64(5.0);    // tracerIncrement, yards
                ar.WriteF64(20.0);   // tracerStart, yards
                ar.WriteF64(600.0);  // tracerStop, yards
            }
        }
        ar.WriteU32(current);
        // Entries are stored from the last to the first, so entry 0 ends the list. The reader
        // depends on this order, as no entry carries its index in the file.
        for (int k = 23; k >= 0; --k)
        {
            if (SinceVersion(k) > static_cast<int>(version))
                continue;
            // Entry 0 varies the range itself and has -1 in place of a fixed range. The others get
            // a value that tells them apart, for example 157 for entry 7.
            ar.WriteF64(k == 0 ? -1.0 : 150.0 + k);
            // Graph limits and point count came with version 3. Before that, an entry goes
            // straight from its fixed range to its columns.
            if (version >= 3)
            {
                ar.WriteF64(10.0 + k);
                ar.WriteF64(90.0 + k);
                ar.WriteU32(graphPoints);
            }
            ar.WriteU32(static_cast<std::uint32_t>(columns.size()));
            for (double v : columns)
                ar.WriteF64(v);
        }
        // Firearm.
        ar.WriteText("Old rifle", 41);
        // Names take 41 bytes and notes 81 whatever their length, so the numbers that follow have
        // fixed offsets within a record.
        ar.WriteF64(6 * MOA);
        if (version >= 1)
            ar.WriteF64(1 * MOA);
        ar.WriteF64(0.045);
        ar.WriteU32(1);
        if (version >= 2)
        {
            ar.WriteU32(66);
            ar.WriteF64(9.0);
        }
        ar.WriteText("rifle notes", 81);
        // Conditions.
        ar.WriteText("Old wind", 41);
        ar.WriteF64(1.0);
        ar.WriteF64(3.0);
        // The wind error and the shots per group sit between the wind and the altitude. Written
        // for an older version, they would be read as altitude and barometer.
        if (version >= 2)
        {
            ar.WriteF64(1.645);
            ar.WriteU32(7);
        }
        // In file order: altitude, barometer, incline, gravity, temperature.
        for (double v : {150.0, 100000.0, 0.0, 9.80665, 288.0})
            ar.WriteF64(v);
        ar.WriteU32(0);
        ar.WriteText("", 81);
        // Cartridge.
        ar.WriteText("Old load", 41);
        // In file order: mass, calibre, ballistic coefficient, muzzle velocity.
        for (double v : {0.01, 0.0078, 0.45, 800.0})
            ar.WriteF64(v);
        if (version >= 2)
        {
            ar.WriteF64(3.0);
            ar.WriteF64(0.5 * MOA);
        }
        ar.WriteU32(1);
        ar.WriteText("", 81);
        return ar.Bytes();
    }
};

// Document files of versions 0 to 4, put together byte by byte without the archive or the
// document writer: each version's fields, in their file order, with values that differ from
// field to field and from entry to entry, so that a field read from the wrong place or under
// the wrong version shows.
// Little-endian fields, assembled one byte at a time.
struct Bytes
{
    std::vector<std::uint8_t> data;
    std::vector<std::size_t> doubles; // offsets of the f64 fields

    void U32(std::uint32_t v)
    {
        // Lowest byte first, whatever the host's byte order: 0xA1B2C3D4 becomes D4 C3 B2 A1.
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
    }
    void F64(double v)
    {
        // Noted before the bytes are added, so the offset is that of the field's first byte. The
        // comparison with a newly saved file uses these offsets to allow rounding in doubles while
        // all other bytes must match exactly.
        doubles.push_back(data.size());
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xff));
    }
    void Text(const char* s, std::size_t size)
    {
        const std::size_t length = std::strlen(s);
        // Fills the field up to its size with zeros: "Hand rifle" gives 10 characters and 31 zeros
        // in a field of 41. A text as long as the field or longer is cut and gets no terminating
        // zero.
        for (std::size_t i = 0; i < size; ++i)
            data.push_back(i < length ? static_cast<std::uint8_t>(s[i]) : 0);
    }
};

// The entry a file of each version has as its current one; all are evaluated at a fixed
// range, so the report depends on every record field.
int CurrentFor(std::uint32_t version)
{
    // Indexed by version, so the version must be 0 to 4. Each index must exist in its version: 5
    // and 20 came with version 2 and serve versions 2 and 3, and 22 came with version 4. Keep this
    // in step with SinceVersion.
    const int current[] = {3, 11, 5, 20, 22};
    return current[version];
}

// Column values of entry k, column 0 first. The current entry gets ten values the setter
// takes; the others, a count and values of their own.
std::vector<double> ColumnsOf(int k, std::uint32_t version)
{
    std::vector<double> columns;
    if (k == CurrentFor(version))
    {
        // One start and one step per version, matched to the entry that CurrentFor picks. Version
        // 2 has entry 5 run 0, 4, 8 up to 36; version 4 has entry 22 run from 0.5 to 2.75.
        const double start[] = {0.25, 6, 0, 2, 0.5};
        const double step[] = {0.05, 0.5, 4, 1, 0.25};
        for (int c = 0; c < 10; ++c)
            columns.push_back(start[version] + c * step[version]);
        return columns;
    }
    // One to four columns, with values no other entry shares: entry 7 gets 7000, 7001, 7002 and
    // 7003. Reading one entry's columns into another would show at once.
    for (int c = 0; c < 1 + k % 4; ++c)
        columns.push_back(1000.0 * k + c);
    return columns;
}

double FixedRangeOf(int k)
{
    return k == 0 ? -1.0 : 120.0 + 5 * k;
}

// The firearm's notes come with blanks and a line end around them, which the reader trims.
Bytes HandMadeFields(std::uint32_t version, std::uint32_t headerBit,
                     const char* rifleNotes = "  rifle notes\r\n")
{
    Bytes b;
    // For versions 0 and 1 the added bit is the view mode, as in OldFile. From version 2 on, the
    // view mode has a word of its own and the bit must have no effect.
    b.U32(version * 2 + headerBit);
    if (version >= 2)
    {
        b.U32(0);    // viewMode: graph
        b.U32(0);    // autoHold
        b.U32(3);    // shape
        b.U32(1);    // hitRule
        b.U32(1);    // perspective
        b.F64(0.5);  // aimWindage, MOA
        b.F64(-1.5); // aimElevation, MOA
        b.F64(250);  // targetRange, yards
        b.F64(2.25); // windageSetting, MOA
        b.F64(14);   // targetHeight, inches
        b.F64(6);    // targetWidth, inches
        b.F64(37.5); // hitPercent
        b.U32(64);   // shotCount
        if (version >= 3)
        {
            b.U32(1);   // tracerStyle
            b.U32(1);   // tracerEnabled
            b.U32(0);   // stopAtTarget
            b.U32(0);   // autoIncrement
            b.F64(2);   // tracerIncrement, yards
            b.F64(30);  // tracerStart, yards
            b.F64(700); // tracerStop, yards
        }
        // Unlike OldFile, this builder also covers version 4, whose manual flag and seed end the
        // target block.
        if (version >= 4)
        {
            b.U32(1);          // manual
            b.U32(0xA1B2C3D4); // seed
        }
    }
    b.U32(static_cast<std::uint32_t>(CurrentFor(version)));
    for (int k = 23; k >= 0; --k)
    {
        if (SinceVersion(k) > static_cast<int>(version))
            continue;
        b.F64(FixedRangeOf(k));
        // Entry 7 gets a graph from 7 to 47 with 3 + 7 % 5 = 5 points. The count stays between 3
        // and 7, within the range the reader accepts, so it must come back unchanged.
        if (version >= 3)
        {
            b.F64(k);
            b.F64(40.0 + k);
            b.U32(static_cast<std::uint32_t>(3 + k % 5));
        }
        const auto columns = ColumnsOf(k, version);
        b.U32(static_cast<std::uint32_t>(columns.size()));
        // Walks the columns backwards because the file holds the last one first, while ColumnsOf
        // returns column 0 first.
        for (auto c = columns.rbegin(); c != columns.rend(); ++c)
            b.F64(*c);
    }
    // Firearm: name, sight angle, offset (1 on), height, user, sight type and power (2 on),
    // notes.
    b.Text("Hand rifle", 41);
    // The records hold angles in radians and lengths in metres, unlike the target block with its
    // minutes, yards and inches.
    b.F64(8 * MOA);
    if (version >= 1)
        b.F64(2 * MOA);
    b.F64(1.75 * 0.0254);
    b.U32(0);
    if (version >= 2)
    {
        b.U32(65);
        b.F64(12);
    }
    b.Text(rifleNotes, 81);
    // Conditions: name, wind direction, wind speed, wind error and shots (2 on), altitude,
    // barometer, incline, gravity, temperature, user, notes.
    b.Text("Hand wind", 41);
    b.F64(45 * DEG);
    b.F64(5);
    if (version >= 2)
    {
        // The file holds 1.645 times the value GetWindSpeedError returns: 0.8225 is written here
        // and 0.5 must come out.
        b.F64(1.645 * 0.5);
        b.U32(7);
    }
    b.F64(300);
    b.F64(98000);
    b.F64(0.05);
    b.F64(9.8);
    b.F64(293.15);
    // The desired group size, its switch and the number of group simulations. They stand before
    // the user flag, so writing them for version 3 would shift that flag and the notes.
    if (version >= 4)
    {
        b.F64(1.5 * MOA);
        b.U32(1);
        b.U32(300);
    }
    b.U32(1);
    b.Text("wind notes", 81);
    // Cartridge: name, mass, calibre, BC, velocity, spread and accuracy (2 on), user, notes.
    b.Text("Hand load", 41);
    b.F64(0.01);
    b.F64(0.00782);
    b.F64(0.5);
    b.F64(850);
    if (version >= 2)
    {
        b.F64(4);
        b.F64(0.2 * MOA);
    }
    b.U32(0);
    b.Text("", 81);
    return b;
}

std::vector<std::uint8_t> HandMadeFile(std::uint32_t version, std::uint32_t headerBit)
{
    return HandMadeFields(version, headerBit).data;
}

// Shares one prototype list, one recording user interface and one temporary folder among the
// helpers below. Messages pile up in m_ui, so a test that counts them after a second failure has
// to clear them first.
class DocumentFileTest : public ::testing::Test
{
protected:
    std::unique_ptr<CKivraDoc> NewDocument()
    {
        auto doc = std::make_unique<CKivraDoc>(m_list);
        // Sets the defaults before any load. A field missing from an old version is then expected
        // to hold this value.
        doc->OnNewDocument();
        return doc;
    }
    // Opens path as the program does: into a fresh document, kept only when it was read.
    std::unique_ptr<CKivraDoc> Open(const std::string& path)
    {
        auto doc = NewDocument();
        if (!LoadDocumentFile(*doc, path, m_ui))
            return nullptr;
        return doc;
    }
    // Reads bytes into a fresh document; null when the load was refused.
    std::unique_ptr<CKivraDoc> Load(const std::vector<std::uint8_t>& bytes)
    {
        auto doc = NewDocument();
        Archive ar(bytes);
        // A newer version gives null here, while damaged data leaves LoadDocument as an
        // ArchiveError that passes through this helper. Tests of damage therefore expect a throw,
        // not a null result.
        if (LoadDocument(*doc, ar) != DocumentLoad::Loaded)
            return nullptr;
        // Set after a successful load only; after a refusal or a throw it still holds the count of
        // an earlier one.
        m_remaining = ar.Remaining();
        return doc;
    }
    // Reads bytes that must load and be used up to their last byte.
    std::unique_ptr<CKivraDoc> LoadWhole(const std::vector<std::uint8_t>& bytes)
    {
        auto doc = NewDocument();
        Archive ar(bytes);
        // Failures are recorded without ending the test, and the document is returned either way.
        EXPECT_EQ(LoadDocument(*doc, ar), DocumentLoad::Loaded);
        EXPECT_EQ(ar.Remaining(), 0u) << "the file holds exactly the fields of its version";
        return doc;
    }
    static std::vector<std::uint8_t> Store(CKivraDoc& doc)
    {
        Archive ar;
        StoreDocument(doc, ar);
        return ar.Bytes();
    }
    std::string TempPath(const char* name)
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        fs::path folder = fs::temp_directory_path() / ("kivra-docfile-" + std::to_string(getpid()));
        fs::create_directories(folder);
        // Remembered so that TearDown can delete the folder. Tests that ask for no path leave it
        // empty, and nothing is removed.
        m_folder = folder;
        return (folder / name).string();
    }
    void TearDown() override
    {
        if (!m_folder.empty())
            fs::remove_all(m_folder);
    }

    IndependentVariableList m_list;
    FakeUi m_ui;
    std::size_t m_remaining = 0;
    fs::path m_folder;
};

double F64At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // Collects the bytes from the highest down, which gives the little-endian value on any host.
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | bytes[offset + static_cast<std::size_t>(i)];
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t v;
    // Copied rather than read through a pointer, as a field need not be aligned. The bytes are
    // taken in the host's order, so the result equals the file's value on a little-endian machine.
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// The loaded document must hold exactly what a file of each version says, keep the defaults
// for what the version lacks, and report as the same document saved anew does.
class DocumentFileVersions : public DocumentFileTest,
                             public ::testing::WithParamInterface<std::uint32_t>
{
};
} // namespace

TEST_F(DocumentFileTest, VersionFourLayout)
{
    auto doc = NewDocument();
    // The table bar's ten columns.
    EditState(*doc,
              [](DocumentState& s)
              {
                  for (int k = 0; k < s.EntryCount(); ++k)
                      s.Entry(k).GetColumnValue(9);
              });
    doc->SetFileVersion(2);
    const auto bytes = Store(*doc);
    EXPECT_EQ(doc->GetFileVersion(), 4);

    EXPECT_EQ(U32At(bytes, 0), 8u);
    EXPECT_EQ(U32At(bytes, 4), 1u) << "table mode";
    EXPECT_EQ(U32At(bytes, 8), 1u) << "autoHold comes first";
    EXPECT_DOUBLE_EQ(F64At(bytes, 8 + 16 + 16), 100.0) << "target range in yards";
    EXPECT_DOUBLE_EQ(F64At(bytes, 8 + 16 + 32), 10.0) << "target height in inches";
    EXPECT_EQ(U32At(bytes, 8 + 16 + 56), 100u) << "shot count";
    EXPECT_DOUBLE_EQ(F64At(bytes, 8 + 16 + 56 + 4 + 16), 1.0) << "tracer increment, yards";
    EXPECT_DOUBLE_EQ(F64At(bytes, 8 + 16 + 56 + 4 + 16 + 8), 10.0) << "tracer start, yards";
    EXPECT_EQ(U32At(bytes, 132), 0u) << "current entry";

    // Entry blocks from byte 136, 112 bytes each with ten columns; the first is "Group
    // Simulations", the last "Range (yds)"; columns are stored last first.
    const std::size_t first = 136;
    EXPECT_EQ(F64At(bytes, first), 100.0);
    EXPECT_EQ(F64At(bytes, first + 8), 200.0);
    EXPECT_EQ(F64At(bytes, first + 16), 1100.0);
    EXPECT_EQ(U32At(bytes, first + 24), 10u);
    EXPECT_EQ(U32At(bytes, first + 28), 10u);
    EXPECT_EQ(F64At(bytes, first + 32), 1100.0);
    EXPECT_EQ(F64At(bytes, first + 32 + 72), 200.0);
    const std::size_t last = first + 23 * 112;
    EXPECT_EQ(F64At(bytes, last), -1.0);
    EXPECT_EQ(F64At(bytes, last + 32), 500.0);
    EXPECT_EQ(F64At(bytes, last + 32 + 72), 50.0);

    const std::size_t records = 2824;
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + records), "Default");
    EXPECT_EQ(bytes.size(), records + 162 + 210 + 174);
}

TEST_F(DocumentFileTest, SaveOpenSaveIsByteIdentical)
{
    auto doc = NewDocument();
    doc->SetViewMode(ViewMode::Target);
    doc->SetCurrent(4);
    doc->Set(DocSetting::AimWindage, 1.25 * MOA);
    doc->SetTargetRange(91.44 * 3);
    doc->Set(DocSetting::Manual, true);
    doc->SetSeed(0xdeadbeef);
    doc->SetShotCount(250);
    doc->SetColumnValue(2, 2750.0);
    EditState(*doc, [](DocumentState& s) { s.Entry(0).GetColumnValue(12); });
    doc->SetCurrent(7);
    doc->SetGraphPoints(25);
    doc->SetCurrent(4);

    std::vector<std::vector<std::uint8_t>> files = {Store(*doc)};
    for (const char* name : {"sample_bc_fixed300.kvd", "sample_range_308_long.kvd",
                             "sample_v1_mv_pistol.kvd", "sample_zero_223.kvd"})
    {
        auto fixture = Load(FileBytes(Fixture(name)));
        ASSERT_TRUE(fixture) << name;
        EXPECT_EQ(m_remaining, 0u) << name << " is read to its end";
        files.push_back(Store(*fixture));
    }
    for (const auto& bytes : files)
    {
        auto loaded = Load(bytes);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(m_remaining, 0u);
        EXPECT_EQ(Store(*loaded), bytes);
    }

    auto loaded = Load(files[0]);
    EXPECT_EQ(loaded->GetViewMode(), ViewMode::Target);
    EXPECT_EQ(loaded->GetCurrent(), 4);
    EXPECT_NEAR(loaded->GetTarget().m_dTargetRange, 91.44 * 3, 1e-12);
    EXPECT_NEAR(loaded->GetTarget().m_dAimWindage, 1.25 * MOA, 1e-15);
    EXPECT_EQ(loaded->GetTarget().m_ulSeed, 0xdeadbeefu);
    EXPECT_EQ(loaded->GetTarget().m_iShotCount, 250);
    EXPECT_EQ(loaded->GetShots().m_iShotsShown, 0) << "manual: no shot shown";
    EXPECT_TRUE(loaded->GetShots().m_bDirty);
    EXPECT_EQ(loaded->Entry(4).ColumnValueAt(2), 2750.0);
    EXPECT_EQ(loaded->Entry(0).GetColumnCount(), 13);
    EXPECT_EQ(loaded->Entry(7).GetGraphPoints(), 25);
    EXPECT_FALSE(loaded->IsModified());
}

// The target block keeps yards, MOA and inches; converting to metres and radians and back
// is not exact, and a value nobody changed must not move at every save.
TEST_F(DocumentFileTest, ValuesKeptInCustomaryUnitsAreWrittenBackBitForBit)
{
    auto doc = NewDocument();
    const DocSetting fields[] = {
        DocSetting::AimWindage,      DocSetting::AimElevation, DocSetting::TargetRange,
        DocSetting::WindageSetting,  DocSetting::TargetHeight, DocSetting::TargetWidth,
        DocSetting::TracerIncrement, DocSetting::TracerStart,  DocSetting::TracerStop};
    // 1257.3004860596238 yd goes to ...236 and then ...234 by converting alone.
    double value = Units::YardsToMetres(1257.3004860596238);
    for (int round = 0; round < 50; ++round)
    {
        for (DocSetting field : fields)
        {
            doc->Set(field, value);
            value = value * 1.37 + 0.0123;
        }
        const std::vector<std::uint8_t> first = Store(*doc);
        auto loaded = Load(first);
        ASSERT_TRUE(loaded);
        const std::vector<std::uint8_t> second = Store(*loaded);
        EXPECT_EQ(second, first) << "round " << round;
        auto again = Load(second);
        ASSERT_TRUE(again);
        EXPECT_EQ(Store(*again), first) << "round " << round;
        value = std::fmod(value, 5000.0);
    }

    // An edited value is converted anew.
    auto loaded = Load(Store(*doc));
    loaded->Set(DocSetting::TracerStart, Units::YardsToMetres(7.25));
    auto edited = Load(Store(*loaded));
    EXPECT_EQ(edited->GetTarget().m_dTracerStart, Units::YardsToMetres(7.25));
}

TEST_F(DocumentFileTest, FixtureOfVersionOneOpens)
{
    auto doc = Load(FileBytes(Fixture("sample_v1_mv_pistol.kvd")));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetFileVersion(), 4);
    EXPECT_EQ(doc->GetViewMode(), ViewMode::Table);
    EXPECT_STREQ(doc->GetCurrentEntry().m_szName, "Muzzle Velocity (ft/S)");
    EXPECT_STREQ(doc->GetBallistics().GetFirearm().GetName(), "Service pistol");
    EXPECT_STREQ(doc->GetBallistics().GetCartridge().GetName(), ".45 ACP 185 gr JHP");
    ASSERT_EQ(doc->GetCurrentEntry().GetColumnCount(), 10);
    EXPECT_EQ(doc->GetCurrentEntry().ColumnValueAt(0), 700.0);
    EXPECT_EQ(doc->GetCurrentEntry().ColumnValueAt(9), 5.0);
}

TEST_F(DocumentFileTest, OlderVersionsReadTheFieldsTheyHold)
{
    for (std::uint32_t version : {0u, 1u, 2u, 3u})
    {
        SCOPED_TRACE(version);
        OldFile file{version};
        file.headerBit = version < 2 ? 1 : 0;
        file.viewMode = 2;
        file.current = 3;
        auto doc = Load(file.Bytes());
        ASSERT_TRUE(doc);
        EXPECT_EQ(m_remaining, 0u) << "exactly the blocks the version holds";
        EXPECT_EQ(doc->GetFileVersion(), 4);
        EXPECT_EQ(doc->GetViewMode(), version < 2 ? ViewMode::Table : ViewMode::Target);
        EXPECT_EQ(doc->GetCurrent(), 3);

        const TargetSettings defaults;
        const TargetSettings& t = doc->GetTarget();
        if (version < 2)
        {
            EXPECT_EQ(t.m_iShape, defaults.m_iShape);
            EXPECT_EQ(t.m_dTargetRange, defaults.m_dTargetRange);
            EXPECT_EQ(t.m_iShotCount, defaults.m_iShotCount);
        }
        else
        {
            EXPECT_FALSE(t.m_bAutoHold);
            EXPECT_EQ(t.m_iShape, 1);
            EXPECT_EQ(t.m_iHitRule, 2);
            EXPECT_EQ(t.m_iPerspective, 1);
            EXPECT_NEAR(t.m_dAimWindage, 1.5 * MOA, 1e-15);
            EXPECT_NEAR(t.m_dAimElevation, -2.0 * MOA, 1e-15);
            EXPECT_NEAR(t.m_dTargetRange, 182.88, 1e-12);
            EXPECT_NEAR(t.m_dWindageSetting, 0.75 * MOA, 1e-15);
            EXPECT_NEAR(t.m_dTargetHeight, 12 * 0.0254, 1e-15);
            EXPECT_NEAR(t.m_dTargetWidth, 8 * 0.0254, 1e-15);
            EXPECT_EQ(doc->GetShots().m_dHitPercent, 42.0);
            EXPECT_EQ(t.m_iShotCount, 50);
            EXPECT_EQ(doc->GetShots().m_impacts.size(), 50u);
            EXPECT_EQ(doc->GetShots().m_iShotsShown, 50);
        }
        if (version >= 3)
        {
            EXPECT_EQ(t.m_iTracerStyle, 1);
            EXPECT_TRUE(t.m_bTracerEnabled);
            EXPECT_FALSE(t.m_bStopAtTarget);
            EXPECT_FALSE(t.m_bAutoIncrement);
            EXPECT_NEAR(t.m_dTracerIncrement, 5 * 0.9144, 1e-12);
            EXPECT_NEAR(t.m_dTracerStart, 20 * 0.9144, 1e-12);
            EXPECT_NEAR(t.m_dTracerStop, 600 * 0.9144, 1e-12);
        }
        else
        {
            EXPECT_EQ(t.m_bTracerEnabled, defaults.m_bTracerEnabled);
            EXPECT_EQ(t.m_dTracerStop, defaults.m_dTracerStop);
        }
        EXPECT_EQ(t.m_bManual, defaults.m_bManual);
        EXPECT_EQ(t.m_ulSeed, defaults.m_ulSeed);

        const IndependentVariableList prototypes;
        for (int k = 0; k < doc->EntryCount(); ++k)
        {
            const IndependentVariable& entry = doc->Entry(k);
            const IndependentVariable& proto = prototypes.Prototype(k);
            if (SinceVersion(k) > static_cast<int>(version))
            {
                EXPECT_EQ(entry.GetColumnCount(), 0) << k;
                EXPECT_EQ(entry.GetFixedRange(), proto.GetFixedRange()) << k;
                continue;
            }
            EXPECT_EQ(entry.GetFixedRange(), k == 0 ? -1.0 : 150.0 + k) << k;
            ASSERT_EQ(entry.GetColumnCount(), 3) << k;
            EXPECT_EQ(entry.ColumnValueAt(0), 100.0);
            EXPECT_EQ(entry.ColumnValueAt(1), 200.0);
            EXPECT_EQ(entry.ColumnValueAt(2), 300.0);
            EXPECT_EQ(entry.GetGraphFrom(), version >= 3 ? 10.0 + k : proto.GetGraphFrom()) << k;
            EXPECT_EQ(entry.GetGraphTo(), version >= 3 ? 90.0 + k : proto.GetGraphTo()) << k;
            EXPECT_EQ(entry.GetGraphPoints(), 10);
        }

        const Ballistics& b = doc->GetBallistics();
        EXPECT_STREQ(b.GetFirearm().GetName(), "Old rifle");
        EXPECT_DOUBLE_EQ(b.GetFirearm().GetSightAngleOffset(), version >= 1 ? MOA : 0.0);
        EXPECT_EQ(b.GetFirearm().GetSightType(), version >= 2 ? 66 : 64);
        EXPECT_EQ(b.GetFirearm().GetPower(), version >= 2 ? 9.0 : 10.0);
        EXPECT_EQ(b.GetConditions().GetShotsPerGroup(), version >= 2 ? 7 : 5);
        EXPECT_EQ(b.GetConditions().GetGroupSimulations(), 500) << "kept: not in the file";
        EXPECT_EQ(b.GetCartridge().GetMuzzleVelocity(), 800.0);
        EXPECT_EQ(b.GetCartridge().GetMuzzleVelocitySDev(), version >= 2 ? 3.0 : 0.0);
    }
}

TEST_F(DocumentFileTest, VersionZeroHeaderBitIsTheViewMode)
{
    OldFile file{0};
    auto doc = Load(file.Bytes());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetViewMode(), ViewMode::Graph);
}

TEST_F(DocumentFileTest, CountsFromTheFileAreKeptInRange)
{
    struct Case
    {
        std::uint32_t graphPoints;
        std::uint32_t shotCount;
        int expectedPoints;
        int expectedShots;
    };
    const Case cases[] = {
        {0, 0, 2, 1},
        {1, 1, 2, 1},
        {100, 10000, 100, 10000},
        {101, 10001, 100, 10000},
        {0xffffffffu, 0xffffffffu, 100, 10000},
    };
    for (const Case& c : cases)
    {
        OldFile file{3};
        file.graphPoints = c.graphPoints;
        file.shotCount = c.shotCount;
        auto doc = Load(file.Bytes());
        ASSERT_TRUE(doc) << c.graphPoints;
        EXPECT_EQ(doc->Entry(0).GetGraphPoints(), c.expectedPoints);
        EXPECT_EQ(doc->GetTarget().m_iShotCount, c.expectedShots);
        EXPECT_EQ(doc->GetShots().m_impacts.size(), static_cast<std::size_t>(c.expectedShots));
    }

    // A column count the rest of the file cannot hold is damage.
    auto bytes = OldFile{3}.Bytes();
    // Header, view mode, the target block without its two fields of version 4, current, then
    // the first entry's range and graph settings.
    const std::size_t firstCount = 4 + 4 + (124 - 8) + 4 + 28;
    ASSERT_EQ(U32At(bytes, firstCount), 3u);
    for (std::uint32_t huge : {0xffffffffu, 0x20000000u, static_cast<std::uint32_t>(bytes.size())})
    {
        std::memcpy(bytes.data() + firstCount, &huge, 4);
        EXPECT_THROW(Load(bytes), ArchiveError) << huge;
    }
}

// A drag-table document is version 4's bytes with the version 5 header and the model's number
// after the records; it reads back as it was written. Back on the zone model it is version 4
// again, byte for byte.
TEST_F(DocumentFileTest, DragModelDocumentsAreVersionFive)
{
    auto doc = NewDocument();
    EditState(*doc, [](DocumentState& s) { s.Entry(0).SetColumnValue(0, 250.0); });
    const auto zone = Store(*doc);
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        ASSERT_TRUE(doc->SetDragModel(model).bChanged);
        const auto bytes = Store(*doc);
        EXPECT_EQ(doc->GetFileVersion(), 5);
        ASSERT_EQ(bytes.size(), zone.size() + 4);
        EXPECT_EQ(U32At(bytes, 0), 10u);
        EXPECT_TRUE(std::equal(zone.begin() + 4, zone.end(), bytes.begin() + 4));
        EXPECT_EQ(U32At(bytes, zone.size()), static_cast<std::uint32_t>(model));

        auto loaded = Load(bytes);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(m_remaining, 0u);
        EXPECT_EQ(loaded->GetDragModel(), model);
        EXPECT_EQ(loaded->GetFileVersion(), 5);
        EXPECT_EQ(loaded->Entry(0).ColumnValueAt(0), 250.0);
        // A version-5 document flies its one BC on the G7 table as its G7 BC.
        const Cartridge& c = loaded->GetBallistics().GetCartridge();
        EXPECT_EQ(c.GetBC7(), model == DragModel::G7 ? c.GetBC() : 0.0);
        EXPECT_EQ(Store(*loaded), bytes);
    }
    doc->SetDragModel(DragModel::Zone);
    EXPECT_EQ(Store(*doc), zone);
    EXPECT_EQ(doc->GetFileVersion(), 4);

    // A model number that names none is damage.
    doc->SetDragModel(DragModel::G7);
    auto bytes = Store(*doc);
    const std::uint32_t unknown = 11;
    std::memcpy(bytes.data() + zone.size(), &unknown, 4);
    EXPECT_THROW(Load(bytes), ArchiveError);
    bytes.resize(zone.size() + 2);
    EXPECT_THROW(Load(bytes), ArchiveError);
    // The model's number is the last field: a version-5 file with more, or a version-4 file
    // that carries one, is damaged.
    bytes = Store(*doc);
    bytes.push_back(0);
    EXPECT_THROW(Load(bytes), ArchiveError);
    bytes.pop_back();
    bytes[0] = 8;
    EXPECT_THROW(Load(bytes), ArchiveError);
}

// A document that holds a new value is version 6: the version-5 layout, then the extension
// block (its length, then tag, length and bytes per field). Every new value comes back bit for
// bit; a tag the reader does not know is skipped; lengths that do not add up are damage; a
// document whose new values are back at their defaults is written as before.
TEST_F(DocumentFileTest, NewValuesMakeAVersionSixDocument)
{
    auto doc = NewDocument();
    doc->SetDragModel(DragModel::G1);
    const auto five = Store(*doc);
    const Ballistics& b = doc->GetBallistics();
    Conditions k = b.GetConditions();
    k.SetHumidity(63.25);
    doc->SetConditions(k, false);
    Cartridge c = b.GetCartridge();
    c.SetBC7(0.2231);
    c.SetBC7Reference(air::ReferenceAir::ArmyStandardMetro);
    doc->SetCartridge(c, false);
    const auto bytes = Store(*doc);
    EXPECT_EQ(U32At(bytes, 0), 12u);
    EXPECT_EQ(doc->GetFileVersion(), 6);
    EXPECT_TRUE(std::equal(five.begin() + 4, five.end(), bytes.begin() + 4));
    // Three fields of 2 + 4 + 8 bytes after the block's length.
    ASSERT_EQ(bytes.size(), five.size() + 4 + 3 * 14);
    EXPECT_EQ(U32At(bytes, five.size()), 42u);
    auto loaded = LoadWhole(bytes);
    ASSERT_TRUE(loaded);
    const Ballistics& l = loaded->GetBallistics();
    EXPECT_EQ(l.GetConditions().GetHumidity(), 63.25);
    EXPECT_EQ(l.GetCartridge().GetBC7(), 0.2231);
    EXPECT_EQ(l.GetCartridge().GetBC7Reference(), air::ReferenceAir::ArmyStandardMetro);
    EXPECT_EQ(l.GetCartridge().GetBCReference(), air::ReferenceAir::Icao);
    EXPECT_EQ(loaded->GetFileVersion(), 6);
    EXPECT_EQ(Store(*loaded), bytes);

    // An unknown tag (with its bytes) is skipped.
    auto unknown = bytes;
    const std::uint8_t field[] = {0xE7, 0x03, 3, 0, 0, 0, 1, 2, 3};
    unknown.insert(unknown.end(), std::begin(field), std::end(field));
    const std::uint32_t grown = 42 + sizeof field;
    std::memcpy(unknown.data() + five.size(), &grown, 4);
    auto skipped = LoadWhole(unknown);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->GetBallistics().GetConditions().GetHumidity(), 63.25);

    // Lengths that do not add up: the block longer than the file, a field longer than the
    // block, a known field of the wrong size, a block that ends inside a field's header, a
    // reference air that names none.
    const auto damaged = [&](std::size_t offset, std::uint32_t value)
    {
        auto d = bytes;
        std::memcpy(d.data() + offset, &value, 4);
        return d;
    };
    EXPECT_THROW(Load(damaged(five.size(), 43)), ArchiveError);
    EXPECT_THROW(Load(damaged(five.size(), 41)), ArchiveError);
    EXPECT_THROW(Load(damaged(five.size() + 4 + 2, 9)), ArchiveError);
    EXPECT_THROW(Load(damaged(five.size() + 4 + 2, 7)), ArchiveError);
    EXPECT_THROW(Load(damaged(five.size(), 3)), ArchiveError);
    auto badChoice = bytes;
    // The BC7 reference is the fourth field: tag 4, its value 2.0.
    const double two = 2.0;
    std::size_t at = five.size() + 4;
    while (badChoice[at] != 4)
        at += 14;
    std::memcpy(badChoice.data() + at + 6, &two, 8);
    EXPECT_THROW(Load(badChoice), ArchiveError);

    // Back to the defaults: version 5 again, byte for byte, and version 4 for the zone model.
    k.SetHumidity(0);
    doc->SetConditions(k, false);
    c.SetBC7(0);
    c.SetBC7Reference(air::ReferenceAir::Icao);
    doc->SetCartridge(c, false);
    EXPECT_EQ(Store(*doc), five);
    doc->SetDragModel(DragModel::Zone);
    EXPECT_EQ(doc->GetFileVersion(), 5);
    Store(*doc);
    EXPECT_EQ(doc->GetFileVersion(), 4);

    // A zero range: its tag, and the sight angle solved again when read gives the same bytes.
    Firearm f = b.GetFirearm();
    f.SetZeroRange(91.44 + 1e-13);
    doc->SetFirearm(f, false);
    const auto zeroed = Store(*doc);
    EXPECT_EQ(doc->GetFileVersion(), 6);
    auto again = LoadWhole(zeroed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetBallistics().GetFirearm().GetZeroRange(), 91.44 + 1e-13);
    EXPECT_EQ(again->GetBallistics().GetSightAngle(), b.GetSightAngle());
    EXPECT_EQ(Store(*again), zeroed);
}

TEST_F(DocumentFileTest, NewerVersionsAreRefused)
{
    const std::string path = TempPath("newer.kvd");
    auto bytes = Store(*NewDocument());
    bytes[0] = 14; // version 7
    WriteFileAtomic(path, bytes.data(), bytes.size());

    EXPECT_EQ(Open(path), nullptr);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(m_ui.messages[0].text, "Unable to read this version of file.");
    EXPECT_EQ(m_ui.messages[0].caption, "Kivra");
    EXPECT_EQ(m_ui.messages[0].icon, MessageIcon::Error);

    auto doc = NewDocument();
    Archive ar(bytes);
    EXPECT_EQ(LoadDocument(*doc, ar), DocumentLoad::NewerVersion);
    EXPECT_EQ(ar.Position(), 4u) << "nothing read beyond the header";
}

TEST_F(DocumentFileTest, FilesAreOpenedAndSavedThroughTheirPaths)
{
    const std::string path = TempPath("doc.kvd");
    auto doc = NewDocument();
    EditState(*doc, [](DocumentState& s) { s.Entry(0).SetColumnValue(0, 123.0); });
    ASSERT_TRUE(SaveDocumentFile(*doc, path, m_ui));
    auto opened = Open(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Entry(0).ColumnValueAt(0), 123.0);
    EXPECT_TRUE(m_ui.messages.empty());

    // A short file is refused with a message; the old file survives a failed save.
    auto bytes = FileBytes(path);
    const std::string shortPath = TempPath("short.kvd");
    WriteFileAtomic(shortPath, bytes.data(), bytes.size() / 2);
    EXPECT_EQ(Open(shortPath), nullptr);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].text.find("damaged or incomplete"), std::string::npos);

    m_ui.messages.clear();
    EXPECT_EQ(Open(TempPath("missing.kvd")), nullptr);
    EXPECT_EQ(m_ui.messages.size(), 1u);

    m_ui.messages.clear();
    fs::create_directories(TempPath("folder.kvd") + "/inside");
    EXPECT_FALSE(SaveDocumentFile(*doc, TempPath("folder.kvd"), m_ui));
    EXPECT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST_P(DocumentFileVersions, LoadsEveryFieldItsVersionHolds)
{
    const std::uint32_t version = GetParam();
    auto doc = LoadWhole(HandMadeFile(version, 1));
    EXPECT_EQ(doc->GetFileVersion(), 4);
    EXPECT_EQ(doc->GetViewMode(), version < 2 ? ViewMode::Table : ViewMode::Graph);
    EXPECT_EQ(doc->GetCurrent(), CurrentFor(version));
    EXPECT_FALSE(doc->IsModified());

    const TargetSettings defaults;
    const TargetSettings& t = doc->GetTarget();
    const bool v2 = version >= 2, v3 = version >= 3;
    EXPECT_EQ(t.m_bAutoHold, v2 ? false : defaults.m_bAutoHold);
    EXPECT_EQ(t.m_iShape, v2 ? 3 : defaults.m_iShape);
    EXPECT_EQ(t.m_iHitRule, v2 ? 1 : defaults.m_iHitRule);
    EXPECT_EQ(t.m_iPerspective, v2 ? 1 : defaults.m_iPerspective);
    EXPECT_DOUBLE_EQ(t.m_dAimWindage, v2 ? 0.5 * MOA : 0.0);
    EXPECT_DOUBLE_EQ(t.m_dAimElevation, v2 ? -1.5 * MOA : 0.0);
    EXPECT_DOUBLE_EQ(t.m_dTargetRange, v2 ? 250 * 0.9144 : defaults.m_dTargetRange);
    EXPECT_DOUBLE_EQ(t.m_dWindageSetting, v2 ? 2.25 * MOA : 0.0);
    EXPECT_DOUBLE_EQ(t.m_dTargetHeight, v2 ? 14 * 0.0254 : defaults.m_dTargetHeight);
    EXPECT_DOUBLE_EQ(t.m_dTargetWidth, v2 ? 6 * 0.0254 : defaults.m_dTargetWidth);
    EXPECT_EQ(doc->GetShots().m_dHitPercent, v2 ? 37.5 : 0.0);
    EXPECT_EQ(t.m_iShotCount, v2 ? 64 : defaults.m_iShotCount);
    EXPECT_EQ(doc->GetShots().m_impacts.size(), static_cast<std::size_t>(t.m_iShotCount));
    EXPECT_EQ(doc->GetShots().m_iShotsShown, version >= 4 ? 0 : t.m_iShotCount)
        << "manual: none shown";
    EXPECT_EQ(t.m_iTracerStyle, v3 ? 1 : 0);
    EXPECT_EQ(t.m_bTracerEnabled, v3);
    EXPECT_EQ(t.m_bStopAtTarget, !v3);
    EXPECT_EQ(t.m_bAutoIncrement, !v3);
    EXPECT_DOUBLE_EQ(t.m_dTracerIncrement, v3 ? 2 * 0.9144 : defaults.m_dTracerIncrement);
    EXPECT_DOUBLE_EQ(t.m_dTracerStart, v3 ? 30 * 0.9144 : defaults.m_dTracerStart);
    EXPECT_DOUBLE_EQ(t.m_dTracerStop, v3 ? 700 * 0.9144 : defaults.m_dTracerStop);
    EXPECT_EQ(t.m_bManual, version >= 4);
    EXPECT_EQ(t.m_ulSeed, version >= 4 ? 0xA1B2C3D4u : 0u);

    for (int k = 0; k < doc->EntryCount(); ++k)
    {
        SCOPED_TRACE(k);
        const IndependentVariable& entry = doc->Entry(k);
        const IndependentVariable& proto = m_list.Prototype(k);
        if (SinceVersion(k) > static_cast<int>(version))
        {
            EXPECT_EQ(entry.GetColumnCount(), 0);
            EXPECT_EQ(entry.GetFixedRange(), proto.GetFixedRange());
            EXPECT_EQ(entry.GetGraphFrom(), proto.GetGraphFrom());
            continue;
        }
        EXPECT_EQ(entry.GetFixedRange(), FixedRangeOf(k));
        const double from = v3 ? k : proto.GetGraphFrom();
        const double to = v3 ? 40.0 + k : proto.GetGraphTo();
        const int points = v3 ? 3 + k % 5 : proto.GetGraphPoints();
        EXPECT_EQ(entry.GetGraphFrom(), from);
        EXPECT_EQ(entry.GetGraphTo(), to);
        ASSERT_EQ(entry.GetGraphPoints(), points);
        EXPECT_EQ(entry.GetGraphX(0), from);
        EXPECT_NEAR(entry.GetGraphX(points - 1), to, 1e-9);
        const auto columns = ColumnsOf(k, version);
        ASSERT_EQ(entry.GetColumnCount(), static_cast<int>(columns.size()));
        for (int c = 0; c < entry.GetColumnCount(); ++c)
            EXPECT_EQ(entry.ColumnValueAt(c), columns[static_cast<std::size_t>(c)]) << c;
    }

    const Ballistics& b = doc->GetBallistics();
    const Firearm& f = b.GetFirearm();
    EXPECT_STREQ(f.GetName(), "Hand rifle");
    EXPECT_STREQ(f.GetNotes(), "rifle notes") << "trimmed";
    EXPECT_DOUBLE_EQ(f.GetSightAngle(), 8 * MOA);
    EXPECT_DOUBLE_EQ(f.GetSightAngleOffset(), version >= 1 ? 2 * MOA : 0.0);
    EXPECT_DOUBLE_EQ(f.GetSightHeight(), 1.75 * 0.0254);
    EXPECT_FALSE(f.IsUser());
    EXPECT_EQ(f.GetSightType(), v2 ? 65 : 64) << "older files keep the record's own";
    EXPECT_EQ(f.GetPower(), v2 ? 12.0 : 10.0);

    const Conditions& c = b.GetConditions();
    EXPECT_STREQ(c.GetName(), "Hand wind");
    EXPECT_STREQ(c.GetNotes(), "wind notes");
    EXPECT_DOUBLE_EQ(c.GetWindDirection(), 45 * DEG);
    EXPECT_EQ(c.GetWindSpeed(), 5.0);
    EXPECT_DOUBLE_EQ(c.GetWindSpeedError(), v2 ? 0.5 : 0.0);
    EXPECT_EQ(c.GetShotsPerGroup(), v2 ? 7 : 5);
    EXPECT_EQ(c.GetAltitude(), 300.0);
    EXPECT_EQ(c.GetBarometer(), 98000.0);
    EXPECT_EQ(c.GetIncline(), 0.05);
    EXPECT_EQ(c.GetGravity(), 9.8);
    EXPECT_EQ(c.GetTemperature().kelvin(), 293.15);
    EXPECT_TRUE(c.IsUser());
    // Before version 4 the desired-group settings stay those of the new document.
    EXPECT_DOUBLE_EQ(c.GetDesiredGroupSize(), version >= 4 ? 1.5 * MOA : MOA);
    EXPECT_EQ(c.IsDesiredGroupEnabled(), version >= 4);
    EXPECT_EQ(c.GetGroupSimulations(), version >= 4 ? 300 : 500);

    const Cartridge& r = b.GetCartridge();
    EXPECT_STREQ(r.GetName(), "Hand load");
    EXPECT_EQ(r.GetMass(), 0.01);
    EXPECT_EQ(r.GetCalibre(), 0.00782);
    EXPECT_EQ(r.GetBC(), 0.5);
    EXPECT_EQ(r.GetMuzzleVelocity(), 850.0);
    EXPECT_EQ(r.GetMuzzleVelocitySDev(), v2 ? 4.0 : 0.0);
    EXPECT_DOUBLE_EQ(r.GetAccuracyValue(), v2 ? 0.2 * MOA : 0.0);
    EXPECT_FALSE(r.IsUser());
}

TEST_P(DocumentFileVersions, ReportsAsTheSameDocumentSavedAnew)
{
    const std::uint32_t version = GetParam();
    auto doc = LoadWhole(HandMadeFile(version, 0));
    Archive saved;
    // Storing changes the layout to version 4 whatever was read, so the second load goes through
    // the newest reader path.
    StoreDocument(*doc, saved);
    auto again = LoadWhole(saved.Bytes());
    if (version == 4)
    {
        // The writer lays out what the reader read: the same words and texts, and the same
        // numbers up to the rounding of their conversions to SI units and back.
        const Bytes made = HandMadeFields(4, 0, "rifle notes");
        // The expected bytes were made with the notes already trimmed, since the reader drops the
        // surrounding blanks and line end before the document is stored.
        const auto& bytes = saved.Bytes();
        // Must hold before the loops below, which use offsets of one buffer in the other.
        ASSERT_EQ(bytes.size(), made.data.size());
        std::vector<bool> isDouble(bytes.size());
        for (std::size_t offset : made.doubles)
        {
            const double expected = F64At(made.data, offset);
            // The tolerance is relative: 250 may be off by 2.5e-10, while a stored 0 must come
            // back as exactly 0.
            EXPECT_NEAR(F64At(bytes, offset), expected, 1e-12 * std::abs(expected)) << offset;
            for (std::size_t i = 0; i < 8; ++i)
                isDouble[offset + i] = true;
        }
        for (std::size_t i = 0; i < bytes.size(); ++i)
        {
            if (!isDouble[i])
            {
                EXPECT_EQ(bytes[i], made.data[i]) << "byte " << i;
            }
        }
    }

    const std::string report = HeadlessTableReport(*doc);
    // Compares from the first line break on, so the report's first line takes no part.
    EXPECT_EQ(report.substr(report.find('\n')),
              HeadlessTableReport(*again).substr(report.find('\n')));
    for (const char* name :
         {"Hand rifle", "Hand wind", "Hand load", m_list.Prototype(CurrentFor(version)).m_szName})
        EXPECT_NE(report.find(name), std::string::npos) << name << "\n" << report;
    EXPECT_EQ(report.find("Column"), std::string::npos) << "every column computes\n" << report;
}

// These numbers also index the arrays in CurrentFor and ColumnsOf. Another version here needs an
// entry in each of them, and its new fields in HandMadeFields.
INSTANTIATE_TEST_SUITE_P(Versions, DocumentFileVersions, ::testing::Values(0u, 1u, 2u, 3u, 4u));
