/*
 * Checks the binary form of the firearm, conditions and cartridge records, both as bytes at known
 * offsets and after reading them back. One Serialize method works in both directions: an Archive
 * made empty collects bytes, and one made from bytes supplies them. Blocks carry no version of
 * their own, so it has to be set on the record before loading, where it decides which fields are
 * read. Blocks of older versions are written by hand, field by field, to show what happens to the
 * fields they lack.
 */
#include "engine/Ballistics.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// One minute of arc in radians: a degree, pi / 180, divided by 60.
constexpr double MOA = 0.017453292519943295 / 60;

// Offsets within the blocks as they are written.
constexpr std::size_t FIREARM_BLOCK = 41 + 8 + 8 + 8 + 4 + 4 + 8 + 81;
// The 41 and 81 bytes at the ends are the fixed-width name and notes. The sum is 210 bytes,
// against 162 for a firearm and 174 for a cartridge.
constexpr std::size_t CONDITIONS_BLOCK = 41 + 8 + 8 + 8 + 4 + 5 * 8 + 8 + 4 + 4 + 4 + 81;
constexpr std::size_t CARTRIDGE_BLOCK = 41 + 6 * 8 + 4 + 81;

// Decodes with the archive's own reader, so this proves where a value lies but not independently
// how its bytes are ordered.
double F64At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    Archive in(std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(offset),
                                         bytes.begin() + static_cast<long>(offset) + 8));
    return in.ReadF64();
}

// Puts the number together by hand, lowest byte first, which fixes the stored byte order whatever
// the machine's own is.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset] | bytes[offset + 1] << 8 |
                                      bytes[offset + 2] << 16 | bytes[offset + 3] << 24);
}

// Takes the record by value, so serializing works on a copy and leaves the caller's object alone.
template <class Record> std::vector<std::uint8_t> Store(Record record)
{
    Archive out;
    record.Serialize(out);
    return out.Bytes();
}

template <class Record> void Load(Record& record, Archive& in, std::uint32_t version)
{
    record.SetVersion(version);
    record.Serialize(in);
}
} // namespace

TEST(RecordArchive, BlocksHaveTheirFixedLayout)
{
    Firearm f;
    f.SetName("Rifle");
    f.SetNotes("Notes");
    f.SetSightAngle(0.001);
    f.SetSightAngleOffset(0.0002);
    f.SetSightHeight(0.05);
    f.SetSightType(66);
    f.SetPower(9.0);
    auto bytes = Store(f);
    ASSERT_EQ(bytes.size(), FIREARM_BLOCK);
    // Building the string from a bare pointer stops at the first zero byte, so this also needs the
    // name to be terminated within its field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "Rifle");
    EXPECT_EQ(F64At(bytes, 41), 0.001);
    EXPECT_EQ(F64At(bytes, 49), 0.0002);
    EXPECT_EQ(F64At(bytes, 57), 0.05);
    EXPECT_EQ(U32At(bytes, 65), 1u);
    EXPECT_EQ(U32At(bytes, 69), 66u);
    EXPECT_EQ(F64At(bytes, 73), 9.0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 81)), "Notes");

    Conditions k;
    k.SetWind(3.0, 1.25);
    k.SetWindSpeedError(2.0);
    k.SetAltitude(100.0);
    k.SetGroupSimulations(700);
    bytes = Store(k);
    ASSERT_EQ(bytes.size(), CONDITIONS_BLOCK);
    EXPECT_EQ(F64At(bytes, 41), 1.25);
    EXPECT_EQ(F64At(bytes, 49), 3.0);
    // An error of 2.0 is written as 3.29; loading has to divide by the same factor.
    EXPECT_EQ(F64At(bytes, 57), 2.0 * 1.645) << "the wind error is stored as its 90% bound";
    EXPECT_EQ(U32At(bytes, 65), 5u);
    EXPECT_EQ(F64At(bytes, 69), 100.0);
    // Temperature is the fifth of the doubles that start at 69, hence 69 + 4 * 8 = 101.
    EXPECT_EQ(F64At(bytes, 101), k.GetTemperature().kelvin());
    EXPECT_EQ(F64At(bytes, 109), MOA);
    EXPECT_EQ(U32At(bytes, 117), 0u);
    EXPECT_EQ(U32At(bytes, 121), 700u);
    EXPECT_EQ(U32At(bytes, 125), 1u);

    Cartridge c;
    bytes = Store(c);
    ASSERT_EQ(bytes.size(), CARTRIDGE_BLOCK);
    EXPECT_EQ(F64At(bytes, 41), c.GetMass());
    EXPECT_EQ(F64At(bytes, 49), c.GetCalibre());
    EXPECT_EQ(F64At(bytes, 57), c.GetBC());
    EXPECT_EQ(F64At(bytes, 65), c.GetMuzzleVelocity());
    EXPECT_EQ(F64At(bytes, 73), c.GetMuzzleVelocitySDev());
    EXPECT_EQ(F64At(bytes, 81), c.GetAccuracyValue());
    EXPECT_EQ(U32At(bytes, 89), 1u);
}

TEST(RecordArchive, NewestBlocksRoundTrip)
{
    Firearm f;
    // Forty characters and a terminator fill the 41-byte field exactly, the longest name that
    // survives whole.
    f.SetName(std::string(40, 'x').c_str());
    f.SetSightType(2);
    f.SetUser(false);
    Conditions k;
    k.SetDesiredGroupEnabled(true);
    k.SetShotsPerGroup(9);
    Cartridge c;
    // The surrounding blanks and line end are gone after loading. As both cartridges also store to
    // equal bytes, the trimming does not wait for the load.
    c.SetNotes("  padded notes\r\n");

    Archive out;
    f.Serialize(out);
    k.Serialize(out);
    c.Serialize(out);

    // The three records share one stream without separators, so they must be read in the order
    // written, and a field read at the wrong width would throw off everything behind it.
    Archive in(out.Bytes());
    Firearm f2;
    Conditions k2;
    Cartridge c2;
    f2.Serialize(in); // version never set: all ones, the newest
    k2.Serialize(in);
    c2.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(std::string(f2.GetName()), std::string(40, 'x'));
    EXPECT_EQ(f2.GetSightType(), 2);
    EXPECT_FALSE(f2.IsUser());
    EXPECT_TRUE(k2.IsDesiredGroupEnabled());
    EXPECT_EQ(k2.GetShotsPerGroup(), 9);
    // Compared with a tolerance of a few units in the last place, since multiplying and then
    // dividing by 1.645 may not restore the exact bits.
    EXPECT_DOUBLE_EQ(k2.GetWindSpeedError(), k.GetWindSpeedError());
    EXPECT_STREQ(c2.GetNotes(), "padded notes");
    EXPECT_EQ(Store(f2), Store(f));
    EXPECT_EQ(Store(c2), Store(c));
}

TEST(RecordArchive, OlderFirearmBlocksLackTheirLaterFields)
{
    // Version 0: name, angle, height, flag, notes. Version 1 adds the offset.
    for (std::uint32_t version : {0u, 1u})
    {
        Archive out;
        out.WriteText("Old gun", 41);
        out.WriteF64(5 * MOA);
        if (version >= 1)
            out.WriteF64(1 * MOA);
        out.WriteF64(0.04);
        out.WriteU32(0);
        out.WriteText("old notes", 81);

        Firearm f;
        // These values are set beforehand to tell a reset from a field left alone: version 0 must
        // turn the offset into 0, while the sight type and power stay as they are.
        f.SetSightAngleOffset(3 * MOA);
        f.SetSightType(65);
        f.SetPower(24);
        Archive in(out.Bytes());
        Load(f, in, version);
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_STREQ(f.GetName(), "Old gun");
        EXPECT_DOUBLE_EQ(f.GetSightAngle(), 5 * MOA);
        EXPECT_DOUBLE_EQ(f.GetSightAngleOffset(), version >= 1 ? 1 * MOA : 0.0);
        EXPECT_EQ(f.GetSightHeight(), 0.04);
        EXPECT_FALSE(f.IsUser());
        EXPECT_EQ(f.GetSightType(), 65) << "kept from before the load";
        EXPECT_EQ(f.GetPower(), 24) << "kept from before the load";
        EXPECT_STREQ(f.GetNotes(), "old notes");
    }
}

TEST(RecordArchive, OlderConditionsBlocksLackTheirLaterFields)
{
    for (std::uint32_t version : {1u, 2u, 3u})
    {
        Archive out;
        out.WriteText("Old wind", 41);
        out.WriteF64(0.5);
        out.WriteF64(4.0);
        if (version >= 2)
        {
            // Stored as the bound, 1.645 loads as an error of 1.0. Version 1 has neither this
            // field nor the shot count, and loading it gives 0 and 5 instead of keeping the 20 set
            // below.
            out.WriteF64(1.645);
            out.WriteU32(8);
        }
        out.WriteF64(300.0);
        out.WriteF64(100000.0);
        out.WriteF64(0.1);
        out.WriteF64(9.8);
        out.WriteF64(290.0);
        out.WriteU32(1);
        out.WriteText("", 81);

        Conditions k;
        k.SetDesiredGroupEnabled(true);
        k.SetDesiredGroupSize(3 * MOA);
        k.SetGroupSimulations(2000);
        k.SetShotsPerGroup(20);
        Archive in(out.Bytes());
        Load(k, in, version);
        EXPECT_EQ(in.Remaining(), 0u) << version;
        EXPECT_EQ(k.GetWindDirection(), 0.5);
        EXPECT_EQ(k.GetWindSpeed(), 4.0);
        EXPECT_DOUBLE_EQ(k.GetWindSpeedError(), version >= 2 ? 1.0 : 0.0);
        EXPECT_EQ(k.GetShotsPerGroup(), version >= 2 ? 8 : 5);
        EXPECT_EQ(k.GetAltitude(), 300.0);
        EXPECT_EQ(k.GetBarometer(), 100000.0);
        EXPECT_EQ(k.GetIncline(), 0.1);
        EXPECT_EQ(k.GetGravity(), 9.8);
        EXPECT_EQ(k.GetTemperature().kelvin(), 290.0);
        EXPECT_TRUE(k.IsUser());
        EXPECT_TRUE(k.IsDesiredGroupEnabled()) << "kept from before the load";
        EXPECT_EQ(k.GetDesiredGroupSize(), 3 * MOA);
        EXPECT_EQ(k.GetGroupSimulations(), 2000);
    }
}

TEST(RecordArchive, OlderCartridgeBlocksLackSpreadAndAccuracy)
{
    Archive out;
    out.WriteText("Old load", 41);
    // Mass, calibre, ballistic coefficient and muzzle velocity, in that order; the two doubles
    // missing after them must load as 0.
    for (double v : {0.01, 0.007, 0.4, 800.0})
        out.WriteF64(v);
    out.WriteU32(0);
    out.WriteText("n", 81);

    Cartridge c;
    Archive in(out.Bytes());
    Load(c, in, 1);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(c.GetMass(), 0.01);
    EXPECT_EQ(c.GetCalibre(), 0.007);
    EXPECT_EQ(c.GetBC(), 0.4);
    EXPECT_EQ(c.GetMuzzleVelocity(), 800.0);
    EXPECT_EQ(c.GetMuzzleVelocitySDev(), 0.0);
    EXPECT_EQ(c.GetAccuracyValue(), 0.0);
    EXPECT_FALSE(c.IsUser());
}

TEST(RecordArchive, BallisticsStoresItsThreeBlocksWithItsVersion)
{
    Ballistics b;
    Cartridge c;
    c.SetMuzzleVelocity(900.0);
    b.SetCartridge(c);
    // Set on the whole only; the checks on the loaded object show that it passes its version on to
    // its parts.
    b.SetVersion(4);
    Archive out;
    b.Serialize(out);
    ASSERT_EQ(out.Bytes().size(), FIREARM_BLOCK + CONDITIONS_BLOCK + CARTRIDGE_BLOCK);

    Ballistics loaded;
    loaded.SetVersion(4);
    Archive in(out.Bytes());
    loaded.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(loaded.GetCartridge().GetMuzzleVelocity(), 900.0);
    EXPECT_EQ(loaded.GetFirearm().GetVersion(), 4u);
    EXPECT_EQ(loaded.GetCartridge().GetVersion(), 4u);
    // The size check above leaves room for the three blocks and nothing else, so this value cannot
    // come from the data.
    EXPECT_EQ(loaded.GetCorrectedBC(), b.GetCorrectedBC()) << "recalculated after loading";

    // Every cut of the data is an archive error, never a crash.
    for (std::size_t size = 0; size < out.Bytes().size(); size += 7)
    {
        // A new object for each cut keeps fields loaded from a longer or shorter piece out of the
        // next attempt.
        Ballistics damaged;
        damaged.SetVersion(4);
        // The full data has 162 + 210 + 174 = 546 bytes, so the last cut is at 539: losing just
        // the final 7 bytes must fail too.
        Archive cut(std::vector<std::uint8_t>(out.Bytes().begin(),
                                              out.Bytes().begin() + static_cast<long>(size)));
        EXPECT_THROW(damaged.Serialize(cut), ArchiveError) << size;
    }
}
