// Thousands of damaged variants of real document files: cut short, bytes changed, counts and
// numbers replaced by absurd values. Each must either open or be refused with an archive
// error, and an opened document must hold no more than its file could describe.

#include "document/DocumentFile.h"

#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "support/EditState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

namespace
{
std::vector<std::uint8_t> FixtureBytes(const char* name)
{
    return ReadFileBytes(std::string(KIVRA_TEST_DATA) + "/fixtures/" + name);
}

// All damage is drawn from one generator whose state moves on with every draw, so a variant
// depends on all calls before it. Adding a call or another original shifts every later variant.
class Damager
{
public:
    explicit Damager(std::uint32_t seed) : m_random(seed) {}

    // Works on its own copy, so the caller's original stays whole for the next round. One of six
    // kinds of damage is drawn with equal chance. A draw can also put back the value that was
    // there, so a variant may equal its original and open.
    std::vector<std::uint8_t> Damage(std::vector<std::uint8_t> bytes)
    {
        if (bytes.empty())
            return bytes;
        switch (Below(6))
        {
        case 0: // cut short
            // Below gives at most size - 1, so at least one byte goes; a draw of 0 leaves an empty
            // file.
            bytes.resize(Below(bytes.size()));
            break;
        case 1: // a few bytes changed
            for (std::size_t n = 1 + Below(4); n > 0; --n)
                bytes[Below(bytes.size())] = static_cast<std::uint8_t>(Below(256));
            break;
        case 2: // a word replaced by a huge count
        {
            static const std::uint32_t counts[] = {0xffffffffu, 0x80000000u, 0x7fffffffu,
                                                   1000000u,    65536u,      0u};
            Put(bytes, counts[Below(std::size(counts))]);
            break;
        }
        case 3: // a number replaced by an absurd one
        {
            static const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity(),
                                            1e308,
                                            -1e308,
                                            4.9e-324,
                                            -1.0};
            Put(bytes, values[Below(std::size(values))]);
            break;
        }
        case 4: // another version in the header, so the layout is read as something else
            // The fixed offset 0 hits the start of the file; Below(12) gives versions 0 to 11.
            Put(bytes, static_cast<std::uint32_t>(Below(12)), 0);
            break;
        default: // bytes added at the end
            for (std::size_t n = 1 + Below(64); n > 0; --n)
                bytes.push_back(static_cast<std::uint8_t>(Below(256)));
            break;
        }
        return bytes;
    }

private:
    std::size_t Below(std::size_t n)
    {
        // Both ends of the distribution are inclusive, hence n - 1. For n of 0 that would wrap to
        // the largest size, so 0 is returned without a draw.
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random) : 0;
    }
    template <class T> void Put(std::vector<std::uint8_t>& bytes, T value)
    {
        // The + 1 admits the last place where the whole value fits: 10 bytes and a 4-byte value
        // give offsets 0 to 6. Without the size check the subtraction would wrap for shorter
        // input.
        if (bytes.size() >= sizeof value)
            Put(bytes, value, Below(bytes.size() - sizeof value + 1));
    }
    template <class T> void Put(std::vector<std::uint8_t>& bytes, T value, std::size_t at)
    {
        // Copied bytewise because the offset need not be aligned for T; bytes too short for the
        // value stay as they are.
        if (at + sizeof value <= bytes.size())
            std::memcpy(bytes.data() + at, &value, sizeof value);
    }

    std::mt19937 m_random;
};
} // namespace

TEST(DamagedFiles, OpenOrAreRefusedAndNeverHoldMoreThanTheFile)
{
    IndependentVariableList list;
    std::vector<std::vector<std::uint8_t>> originals;
    for (const char* name : {"sample_bc_fixed300.kvd", "sample_range_308_long.kvd",
                             "sample_v1_mv_pistol.kvd", "sample_zero_223.kvd"})
        originals.push_back(FixtureBytes(name));
    {
        // The fifth original is written by StoreDocument itself, so the layout saved now is
        // damaged along with those of the fixtures.
        CKivraDoc doc(list);
        doc.OnNewDocument();
        EditState(doc,
                  [](DocumentState& s)
                  {
                      for (int k = 0; k < s.EntryCount(); ++k)
                          s.Entry(k).GetColumnValue(9);
                  });
        Archive ar;
        StoreDocument(doc, ar);
        originals.push_back(ar.Bytes());
    }

    Damager damager(20261218);
    int opened = 0, refused = 0;
    for (int round = 0; round < 600; ++round)
    {
        // 600 rounds over 5 originals make 3000 variants, each loaded into a fresh document so
        // that nothing of an earlier, half-read one remains.
        for (const auto& original : originals)
        {
            const std::vector<std::uint8_t> bytes = damager.Damage(original);
            CKivraDoc doc(list);
            doc.OnNewDocument();
            Archive ar(bytes);
            try
            {
                // A refusal comes as a result other than Loaded or as an ArchiveError; any other
                // exception leaves the test body and fails it.
                if (LoadDocument(doc, ar) != DocumentLoad::Loaded)
                {
                    ++refused;
                    continue;
                }
            }
            catch (const ArchiveError&)
            {
                ++refused;
                continue;
            }
            ++opened;

            int columns = 0;
            for (int k = 0; k < doc.EntryCount(); ++k)
            {
                const IndependentVariable& entry = doc.Entry(k);
                columns += entry.GetColumnCount();
                ASSERT_GE(entry.GetGraphPoints(), MIN_GRAPH_POINTS);
                ASSERT_LE(entry.GetGraphPoints(), MAX_GRAPH_POINTS);
            }
            // Each column is charged 8 bytes of file: 800 bytes allow 100 columns over all
            // entries, whatever count the damaged file claims.
            ASSERT_LE(static_cast<std::size_t>(columns) * 8, bytes.size());
            const TargetSettings& t = doc.GetTarget();
            ASSERT_GE(t.m_iShotCount, MIN_FILE_SHOT_COUNT);
            ASSERT_LE(t.m_iShotCount, MAX_FILE_SHOT_COUNT);
            ASSERT_EQ(doc.GetShots().m_impacts.size(), static_cast<std::size_t>(t.m_iShotCount));
            ASSERT_GE(doc.GetCurrent(), 0);
            ASSERT_LT(doc.GetCurrent(), doc.EntryCount());

            // What opened can be saved again.
            Archive out;
            StoreDocument(doc, out);
            ASSERT_GT(out.Bytes().size(), 136u);
        }
    }
    // Both outcomes must be common, each more than a tenth of the 3000, or a loader that refuses
    // or accepts nearly everything would pass the checks above.
    EXPECT_GT(opened, 300);
    EXPECT_GT(refused, 300);
}

TEST(DamagedFiles, ListFilesReadWhatPrecedesTheDamage)
{
    const std::string res = std::string(KIVRA_SOURCE_DIR) + "/res/";
    const auto cartridges = ReadFileBytes(res + "kivra.ctg");
    const auto firearms = ReadFileBytes(res + "kivra.gun");
    const auto conditions = ReadFileBytes(res + "kivra.cnd");
    Damager damager(1218);
    for (int round = 0; round < 300; ++round)
    {
        // Each damaged text is read as all three kinds: every line shape meets every scanner.
        for (const auto* original : {&cartridges, &firearms, &conditions})
        {
            const std::vector<std::uint8_t> bytes = damager.Damage(*original);
            std::FILE* file = std::tmpfile();
            ASSERT_NE(file, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            CCartridgeList c;
            CFirearmList f;
            CConditionsList k;
            // Each scanner starts at the first byte again; rewind also clears the end-of-file and
            // error marks the previous one left.
            std::rewind(file);
            ReadList(file, c);
            std::rewind(file);
            ReadList(file, f);
            std::rewind(file);
            ReadList(file, k);
            std::fclose(file);
            // A record takes at least three line ends (the last notes may lack one) or more
            // than 40 bytes of name.
            const std::size_t most = bytes.size() / 2 + 1;
            // The bound is generous: 100 bytes allow 51 records, and an empty file still allows
            // one.
            ASSERT_LE(static_cast<std::size_t>(c.GetCount()), most);
            ASSERT_LE(static_cast<std::size_t>(f.GetCount()), most);
            ASSERT_LE(static_cast<std::size_t>(k.GetCount()), most);
        }
    }
}
