// Document files of versions 0 to 4, put together byte by byte without the archive or the
// document writer: each version's fields, in their file order, with values that differ from
// field to field and from entry to entry, so that a field read from the wrong place or under
// the wrong version shows. The loaded document must hold exactly what the file says, keep
// the defaults for what the version lacks, and report as the same document saved anew does.

#include "app/HeadlessReport.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr double DEG = 0.017453292519943295;
constexpr double MOA = DEG / 60;

// Little-endian fields, assembled one byte at a time.
struct Bytes
{
    std::vector<std::uint8_t> data;
    std::vector<std::size_t> doubles; // offsets of the f64 fields

    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
    }
    void F64(double v)
    {
        doubles.push_back(data.size());
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xff));
    }
    void Text(const char* s, std::size_t size)
    {
        const std::size_t length = std::strlen(s);
        for (std::size_t i = 0; i < size; ++i)
            data.push_back(i < length ? static_cast<std::uint8_t>(s[i]) : 0);
    }
};

int SinceVersion(int k)
{
    if (k == 5 || k == 16 || k == 20 || k == 21)
        return 2;
    return k >= 22 ? 4 : 0;
}

// The entry a file of each version has as its current one; all are evaluated at a fixed
// range, so the report depends on every record field.
int CurrentFor(std::uint32_t version)
{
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
        const double start[] = {0.25, 6, 0, 2, 0.5};
        const double step[] = {0.05, 0.5, 4, 1, 0.25};
        for (int c = 0; c < 10; ++c)
            columns.push_back(start[version] + c * step[version]);
        return columns;
    }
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
        if (version >= 3)
        {
            b.F64(k);
            b.F64(40.0 + k);
            b.U32(static_cast<std::uint32_t>(3 + k % 5));
        }
        const auto columns = ColumnsOf(k, version);
        b.U32(static_cast<std::uint32_t>(columns.size()));
        for (auto c = columns.rbegin(); c != columns.rend(); ++c)
            b.F64(*c);
    }
    // Firearm: name, sight angle, offset (1 on), height, user, sight type and power (2 on),
    // notes.
    b.Text("Hand rifle", 41);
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
        b.F64(1.645 * 0.5);
        b.U32(7);
    }
    b.F64(300);
    b.F64(98000);
    b.F64(0.05);
    b.F64(9.8);
    b.F64(293.15);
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

double F64At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | bytes[offset + static_cast<std::size_t>(i)];
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

class AuditFileVersions : public ::testing::TestWithParam<std::uint32_t>
{
protected:
    std::unique_ptr<CKivraDoc> Load(const std::vector<std::uint8_t>& bytes)
    {
        auto doc = std::make_unique<CKivraDoc>(m_list);
        doc->OnNewDocument();
        Archive ar(bytes);
        EXPECT_EQ(LoadDocument(*doc, ar), DocumentLoad::Loaded);
        EXPECT_EQ(ar.Remaining(), 0u) << "the file holds exactly the fields of its version";
        return doc;
    }

    IndependentVariableList m_list;
};
} // namespace

TEST_P(AuditFileVersions, LoadsEveryFieldItsVersionHolds)
{
    const std::uint32_t version = GetParam();
    auto doc = Load(HandMadeFile(version, 1));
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
    EXPECT_EQ(t.m_dHitPercent, v2 ? 37.5 : 0.0);
    EXPECT_EQ(t.m_iShotCount, v2 ? 64 : defaults.m_iShotCount);
    EXPECT_EQ(t.m_impacts.size(), static_cast<std::size_t>(t.m_iShotCount));
    EXPECT_EQ(t.m_iShotsShown, version >= 4 ? 0 : t.m_iShotCount) << "manual: none shown";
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
        IndependentVariable& entry = doc->Entry(k);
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
            EXPECT_EQ(entry.GetColumnValue(c), columns[static_cast<std::size_t>(c)]) << c;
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

TEST_P(AuditFileVersions, ReportsAsTheSameDocumentSavedAnew)
{
    const std::uint32_t version = GetParam();
    auto doc = Load(HandMadeFile(version, 0));
    Archive saved;
    StoreDocument(*doc, saved);
    auto again = Load(saved.Bytes());
    if (version == 4)
    {
        // The writer lays out what the reader read: the same words and texts, and the same
        // numbers up to the rounding of their conversions to SI units and back.
        const Bytes made = HandMadeFields(4, 0, "rifle notes");
        const auto& bytes = saved.Bytes();
        ASSERT_EQ(bytes.size(), made.data.size());
        std::vector<bool> isDouble(bytes.size());
        for (std::size_t offset : made.doubles)
        {
            const double expected = F64At(made.data, offset);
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
    EXPECT_EQ(report.substr(report.find('\n')),
              HeadlessTableReport(*again).substr(report.find('\n')));
    for (const char* name :
         {"Hand rifle", "Hand wind", "Hand load", m_list.Prototype(CurrentFor(version)).m_szName})
        EXPECT_NE(report.find(name), std::string::npos) << name << "\n" << report;
    EXPECT_EQ(report.find("Column"), std::string::npos) << "every column computes\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Versions, AuditFileVersions, ::testing::Values(0u, 1u, 2u, 3u, 4u));
