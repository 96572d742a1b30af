/*
 * Checks the binary archive from single fields up to whole files. The field tests write into one
 * Archive, compare its bytes or hand them to a second Archive, and read them back in the same
 * order. The file tests work in a temporary folder and count its entries, which shows whether a
 * save, finished or failed, leaves a temporary file behind.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A folder of the test's own, removed afterwards. Per process: other test runs on the machine
// may be using the same names.
struct FreshFolder
{
    // Clears the folder before creating it, because an earlier run with the same process id may
    // have left files that would spoil the entry counts.
    explicit FreshFolder(const char* name)
        : path(fs::temp_directory_path() / ("kivra-archive-test-" + std::to_string(getpid())) /
               name)
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Removes the per-process parent as well, so only one FreshFolder may be alive at a time in a
    // process.
    ~FreshFolder() { fs::remove_all(path.parent_path()); }
    operator const fs::path&() const { return path; }
    fs::path operator/(const char* name) const { return path / name; }
    fs::path path;
};

std::string FileText(const fs::path& path)
{
    // Binary mode keeps the bytes unaltered on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts direct entries only: a subfolder is one entry, whatever it holds.
int FilesIn(const fs::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}
} // namespace

TEST(Archive, StoresLittleEndianFieldsWithoutPadding)
{
    Archive out;
    out.WriteU8(0xab);
    out.WriteU16(0x1234);
    out.WriteU32(0x89abcdef);
    out.WriteI32(-2);
    out.WriteF64(1.0);
    out.WriteFlag(true);
    // The lowest byte comes first: -2 is fe ff ff ff, and 1.0, whose bits are 3ff0000000000000,
    // ends in f0 3f. The flag takes four bytes, so the fields add up to 1 + 2 + 4 + 4 + 8 + 4 =
    // 23.
    const std::vector<std::uint8_t> expected = {0xab, 0x34, 0x12, 0xef, 0xcd, 0xab, 0x89, 0xfe,
                                                0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                0x00, 0xf0, 0x3f, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(out.Bytes(), expected);

    Archive in(out.Bytes());
    EXPECT_EQ(in.ReadU8(), 0xab);
    EXPECT_EQ(in.ReadU16(), 0x1234);
    EXPECT_EQ(in.ReadU32(), 0x89abcdefu);
    EXPECT_EQ(in.ReadI32(), -2);
    EXPECT_EQ(in.ReadF64(), 1.0);
    EXPECT_TRUE(in.ReadFlag());
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, DoublesSurviveBitForBit)
{
    const double values[] = {0.0,
                             -0.0,
                             1e-310,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             0.1,
                             -123456.789};
    Archive out;
    for (double v : values)
        out.WriteF64(v);
    Archive in(out.Bytes());
    for (double v : values)
    {
        double back = in.ReadF64();
        // Comparing bytes is needed here: == would accept 0.0 for -0.0 and would reject a NaN that
        // came back intact.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
}

TEST(Archive, TextFieldsAreFixedSizeZeroFilledAndCut)
{
    Archive out;
    out.WriteText("abc", 6);
    out.WriteText("exactly5", 6); // cut to 5 so the field ends with a zero byte
    out.WriteText(nullptr, 3);
    // Fields of 6, 6 and 3 bytes; the null text fills its field with zeros.
    const std::vector<std::uint8_t> expected = {'a', 'b', 'c', 0, 0, 0, 'e', 'x',
                                                'a', 'c', 't', 0, 0, 0, 0};
    EXPECT_EQ(out.Bytes(), expected);

    Archive in(out.Bytes());
    EXPECT_EQ(in.ReadText(6), "abc");
    char buffer[6];
    in.ReadText(buffer, 6);
    EXPECT_STREQ(buffer, "exact");
    EXPECT_EQ(in.ReadText(3), "");
}

TEST(Archive, FieldWithoutZeroByteIsStillTerminated)
{
    Archive in(std::vector<std::uint8_t>{'w', 'x', 'y', 'z'});
    char buffer[4];
    in.ReadText(buffer, 4);
    // The last byte gives way to the terminator, so a 4-byte field yields at most 3 characters.
    EXPECT_STREQ(buffer, "wxy");
}

TEST(Archive, ShortDataAndWrongDirectionThrow)
{
    Archive in(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_THROW(in.ReadU32(), ArchiveError);
    EXPECT_EQ(in.Position(), 0u) << "a failed read consumes nothing";
    // Gets 0x0201 only because the failed 4-byte read left the position at 0. One byte then
    // remains, too few for the 8-byte and 2-byte reads that follow.
    EXPECT_EQ(in.ReadU16(), 0x0201);
    EXPECT_THROW(in.ReadF64(), ArchiveError);
    EXPECT_THROW(in.ReadText(2), ArchiveError);
    EXPECT_THROW(in.WriteU32(1), ArchiveError);

    Archive out;
    EXPECT_THROW(out.ReadU8(), ArchiveError);
}

TEST(Archive, RequireRemainingRefusesCountsTheDataCannotHold)
{
    Archive in(std::vector<std::uint8_t>(80, 0));
    // 10 items of 8 bytes fill the 80 bytes exactly; 11 would need 88.
    EXPECT_NO_THROW(in.RequireRemaining(10, 8));
    EXPECT_THROW(in.RequireRemaining(11, 8), ArchiveError);
    // The product of this count and 8 does not fit in a size_t, and the count must still be
    // refused.
    EXPECT_THROW(in.RequireRemaining(std::numeric_limits<std::size_t>::max(), 8), ArchiveError);
}

TEST(Archive, SavesAndLoadsFiles)
{
    FreshFolder folder("roundtrip");
    Archive out;
    out.WriteU32(42);
    out.WriteText("name", 41);
    out.SaveToFile((folder / "a.kvd").string());
    EXPECT_EQ(FilesIn(folder), 1) << "no temporary file is left behind";

    Archive in = Archive::FromFile((folder / "a.kvd").string());
    EXPECT_EQ(in.ReadU32(), 42u);
    EXPECT_EQ(in.ReadText(41), "name");
    EXPECT_THROW(Archive::FromFile((folder / "missing.kvd").string()), ArchiveError);
    // The file has 4 + 41 = 45 bytes. The limit is inclusive: 44 refuses the file and 45 loads it.
    EXPECT_THROW(Archive::FromFile((folder / "a.kvd").string(), 44), ArchiveError)
        << "larger than the limit";
    EXPECT_EQ(Archive::FromFile((folder / "a.kvd").string(), 45).Remaining(), 45u);
    EXPECT_THROW(Archive::FromFile(folder.path.string()), ArchiveError) << "a folder";
}

TEST(Archive, FailedSaveLeavesTheOldFileAsItWas)
{
    FreshFolder folder("atomic");
    const std::string target = (folder / "doc.kvd").string();
    WriteFileAtomic(target, "old", 3);

    // A save whose writer gives up midway never touches the target.
    {
        AtomicFile file(target);
        std::FILE* stream = file.Open();
        ASSERT_NE(stream, nullptr);
        std::fputs("partial", stream);
    }
    EXPECT_EQ(FileText(target), "old");
    // The AtomicFile left its scope without a Commit, so the single entry also shows that its
    // destructor removed the temporary file.
    EXPECT_EQ(FilesIn(folder), 1);

    // A target that cannot be replaced (here a folder with content) fails the save.
    fs::create_directories(folder / "dir.kvd" / "inside");
    EXPECT_THROW(WriteFileAtomic((folder / "dir.kvd").string(), "new", 3), ArchiveError);
    EXPECT_TRUE(fs::is_directory(folder / "dir.kvd" / "inside"));
    // The two entries are doc.kvd and dir.kvd; a temporary file left by the failed replacement
    // would make three.
    EXPECT_EQ(FilesIn(folder), 2);

    // A folder that does not exist cannot take the temporary file.
    EXPECT_THROW(WriteFileAtomic((folder / "none" / "doc.kvd").string(), "new", 3), ArchiveError);
}

TEST(Archive, AtomicFileReopenStartsAgainEmpty)
{
    FreshFolder folder("reopen");
    const std::string target = (folder / "list.txt").string();
    AtomicFile file(target);
    std::fputs("first attempt", file.Open());
    // The second Open discards what the first one wrote. The test closes neither stream, so Commit
    // has to bring the buffered text to disk before the target is read.
    std::fputs("second", file.Open());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(FileText(target), "second");
    EXPECT_EQ(FilesIn(folder), 1);
}
