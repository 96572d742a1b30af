// Saves replace a file the way the user set it up: its permissions, its symbolic link and its
// other names stay; a read-only file is refused; a killed save's leftovers go at the next save.

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Gives each test an empty directory of its own, so that tests can count its entries to find
// forgotten temporary files.
class SaveFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart; the directory is
        // cleared first in case an earlier run with the same id ended before TearDown.
        m_dir = fs::temp_directory_path() / ("kivra-savefile-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static std::string Text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Save(const std::string& path, const std::string& text)
    {
        WriteFileAtomic(path, text.data(), text.size());
    }
    // The mask drops the file type bits from st_mode and keeps the permissions with the set-id and
    // sticky bits. stat follows symbolic links, so a link reports the mode of its target.
    static unsigned Mode(const std::string& path)
    {
        struct stat st
        {
        };
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path m_dir;
};
} // namespace

TEST_F(SaveFileTest, TheReplacedFileKeepsItsPermissions)
{
    // The path is reused, so each later round starts by saving over a file with the previous mode.
    // The three modes let the owner write; a read-only one would be refused.
    for (unsigned mode : {0600u, 0640u, 0664u})
    {
        const std::string path = Path("doc.kvd");
        Save(path, "old");
        // chmod sets the exact mode, whereas a mode given at creation would be reduced by the
        // umask.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        Save(path, "new");
        EXPECT_EQ(Text(path), "new");
        EXPECT_EQ(Mode(path), mode);
    }
}

TEST_F(SaveFileTest, SymbolicAndHardLinksKeepPointingAtTheNewContents)
{
    const std::string real = Path("real.kvd");
    Save(real, "old");
    fs::create_directories(m_dir / "links");
    // The relative target counts from the folder of the link, not from the working directory, so a
    // save that follows the link has to resolve it there.
    fs::create_symlink("../real.kvd", m_dir / "links" / "link.kvd");
    Save(Path("links/link.kvd"), "through the link");
    EXPECT_TRUE(fs::is_symlink(m_dir / "links" / "link.kvd"));
    EXPECT_EQ(Text(real), "through the link");

    fs::create_hard_link(real, m_dir / "other-name.kvd");
    Save(real, "both names");
    // Renaming a temporary file over one name would leave the other name with the old contents and
    // drop the link count to 1, so the save has to keep the same file on disk.
    EXPECT_EQ(Text(Path("other-name.kvd")), "both names");
    EXPECT_EQ(fs::hard_link_count(real), 2u);
    // The iterator does not descend into folders: the three entries are real.kvd, other-name.kvd
    // and links.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 3)
        << "no temporary file is left";
}

TEST_F(SaveFileTest, AReadOnlyFileIsRefusedAndKept)
{
    const std::string path = Path("locked.kvd");
    Save(path, "old");
    // On POSIX a rename needs write permission for the directory only, so the mode of the file
    // would not stop a replacement by itself; the save has to refuse it.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    try
    {
        Save(path, "new");
        // Reached only if Save did not throw. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "a read-only file was replaced";
    }
    catch (const ArchiveError& error)
    {
        EXPECT_EQ(std::string(error.what()), "Unable to save " + path + ": the file is read-only.");
    }
    EXPECT_EQ(Text(path), "old");
    EXPECT_EQ(Mode(path), 0444u);
}

TEST_F(SaveFileTest, ATargetThatIsNoRegularFileIsRefused)
{
    const std::string fifo = Path("pipe.kvd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try
    {
        Save(fifo, "new");
        ADD_FAILURE() << "a pipe was replaced";
    }
    catch (const ArchiveError& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to save " + fifo + ": it is not a regular file.");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The pipe is the only entry, so the refused save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Reading takes regular files only: a pipe would wait for a writer for ever.
TEST_F(SaveFileTest, OnlyRegularFilesAreRead)
{
    const std::string fifo = Path("pipe.kvd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(m_dir / "folder.kvd");
    // A pipe, a folder and a device: three kinds of path that exist but are not regular files.
    for (const std::string& path : {fifo, Path("folder.kvd"), std::string("/dev/null")})
    {
        try
        {
            ReadFileBytes(path);
            ADD_FAILURE() << path << " was read";
        }
        catch (const ArchiveError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "Unable to open " + path + ": it is not a regular file.");
        }
    }
    Save(Path("doc.kvd"), "data");
    EXPECT_EQ(ReadFileBytes(Path("doc.kvd")).size(), 4u);
}

TEST_F(SaveFileTest, ASaveRemovesTheLeftoversOfKilledSavesOfTheSameFile)
{
    const std::string path = Path("doc.kvd");
    // A save's temporary name is the target's name, ".tmp" and twelve hexadecimal digits. The
    // first two match for doc.kvd, the third has the wrong ending and the fourth belongs to
    // another target.
    for (const char* name : {"doc.kvd.tmp0123456789ab", "doc.kvd.tmpfedcba987654",
                             "doc.kvd.tmp-mine", "other.kvd.tmp0123456789ab"})
        std::ofstream(m_dir / name) << "left";
    Save(path, "new");
    EXPECT_FALSE(fs::exists(m_dir / "doc.kvd.tmp0123456789ab"));
    EXPECT_FALSE(fs::exists(m_dir / "doc.kvd.tmpfedcba987654"));
    EXPECT_TRUE(fs::exists(m_dir / "doc.kvd.tmp-mine")) << "not a name a save uses";
    EXPECT_TRUE(fs::exists(m_dir / "other.kvd.tmp0123456789ab")) << "another file's";
}
