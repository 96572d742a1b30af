// Saves replace a file the way the user set it up: its permissions, its symbolic link and its
// other names stay; a read-only file is refused; a killed save's leftovers go at the next save.

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Exercises WriteFileAtomic and ReadFileBytes on real files in a per-process folder that is
// emptied around each test. The tests save through the fixture, then look at the text, the mode,
// the link count and the folder's entries, since a stray temporary file counts as a failure too.
// The last test also swaps the low-level write steps for InjectedWrites, whose static fields
// decide where a copy fails and record what it saw.
class SaveFileTest : public ::testing::Test
{
protected:
    // The folder is removed first because a killed run with the same process id may have left
    // files, and some tests count the entries.
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kivra-savefile-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // A file that cannot be opened gives an empty string, so a missing file and an empty one look
    // alike here.
    static std::string Text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Save(const std::string& path, const std::string& text)
    {
        WriteFileAtomic(path, text.data(), text.size());
    }
    static unsigned Mode(const std::string& path)
    {
        // The empty braces zero the structure, so a failed stat gives mode 0 instead of a random
        // value.
        struct stat st
        {
        };
        ::stat(path.c_str(), &st);
        // The mask keeps the permission, set-id and sticky bits and drops the file type.
        return st.st_mode & 07777;
    }

    fs::path m_dir;
};
} // namespace

TEST_F(SaveFileTest, TheReplacedFileKeepsItsPermissions)
{
    // 0664 has a group write bit that the common umask 022 would clear, so a new file that merely
    // took the default mode would show up here.
    for (unsigned mode : {0600u, 0640u, 0664u})
    {
        const std::string path = Path("doc.kvd");
        Save(path, "old");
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
    // A relative link target is resolved from the link's own folder, so this one means real.kvd in
    // m_dir, whatever the working directory is.
    fs::create_symlink("../real.kvd", m_dir / "links" / "link.kvd");
    Save(Path("links/link.kvd"), "through the link");
    EXPECT_TRUE(fs::is_symlink(m_dir / "links" / "link.kvd"));
    EXPECT_EQ(Text(real), "through the link");

    // Renaming a new file over real.kvd would leave other-name.kvd with the old text and drop the
    // link count to 1, so the save has to write into the existing file.
    fs::create_hard_link(real, m_dir / "other-name.kvd");
    Save(real, "both names");
    EXPECT_EQ(Text(Path("other-name.kvd")), "both names");
    EXPECT_EQ(fs::hard_link_count(real), 2u);
    // The three entries are real.kvd, links and other-name.kvd; the iterator does not go down into
    // links.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 3)
        << "no temporary file is left";
}

TEST_F(SaveFileTest, AReadOnlyFileIsRefusedAndKept)
{
    const std::string path = Path("locked.kvd");
    Save(path, "old");
    // Renaming over a file needs write permission on its folder, not on the file, so mode 0444
    // alone would not stop a replacement.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    try
    {
        Save(path, "new");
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
    // The one entry is the pipe itself, so the refused save left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Reading takes regular files only: a pipe would wait for a writer for ever.
TEST_F(SaveFileTest, OnlyRegularFilesAreRead)
{
    const std::string fifo = Path("pipe.kvd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(m_dir / "folder.kvd");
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
    // The first two names are the saved file's name, ".tmp" and twelve hex digits, and must go.
    // The third shares just the prefix and the fourth just the ending, so both must stay.
    for (const char* name : {"doc.kvd.tmp0123456789ab", "doc.kvd.tmpfedcba987654",
                             "doc.kvd.tmp-mine", "other.kvd.tmp0123456789ab"})
        std::ofstream(m_dir / name) << "left";
    // doc.kvd does not exist yet, so the cleanup has to happen even when a save creates its file.
    Save(path, "new");
    EXPECT_FALSE(fs::exists(m_dir / "doc.kvd.tmp0123456789ab"));
    EXPECT_FALSE(fs::exists(m_dir / "doc.kvd.tmpfedcba987654"));
    EXPECT_TRUE(fs::exists(m_dir / "doc.kvd.tmp-mine")) << "not a name a save uses";
    EXPECT_TRUE(fs::exists(m_dir / "other.kvd.tmp0123456789ab")) << "another file's";
}

namespace
{
// The in-place copy of a hard-linked file with its disk steps replaced: the reservation can
// answer a full disk, the writes can fail after a given number of bytes (a full disk or a
// failing device midway), and every write checks that the file was not cut short first.
struct InjectedWrites
{
    // The fields are static because the hooks are plain functions without an object to read them
    // from.
    static inline int reserveError = 0;
    static inline std::size_t failAfter = static_cast<std::size_t>(-1);
    static inline int failures = 0; // how many copies fail; each fails once past failAfter
    static inline int writeError = ENOSPC;
    // -1 means that no write has been seen yet.
    static inline off_t smallest = -1; // the smallest size the file had before a write

    // posix_fallocate returns its error number instead of setting errno, and the injected error is
    // handed back the same way.
    static int Reserve(int fd, off_t size)
    {
        return reserveError ? reserveError : ::posix_fallocate(fd, 0, size);
    }
    // With failAfter 4096 and one failure due, a write of 9450 bytes at offset 0 is cut to 4096
    // and returns that short count. The next write, at offset 4096, uses up the failure and
    // returns -1 with errno set. A further copy then goes through whole.
    static ssize_t Write(int fd, const void* data, std::size_t size, off_t offset)
    {
        struct stat st
        {
        };
        ::fstat(fd, &st);
        // Measured before writing, so a file truncated at the start of a copy would be recorded
        // with size 0.
        if (smallest < 0 || st.st_size < smallest)
            smallest = st.st_size;
        if (failures > 0 && static_cast<std::size_t>(offset) >= failAfter)
        {
            --failures;
            errno = writeError;
            return -1;
        }
        // While failures are due, the check above has already returned for offsets at or past
        // failAfter, so the subtraction cannot wrap around.
        if (failures > 0 && offset + static_cast<off_t>(size) > static_cast<off_t>(failAfter))
            size = failAfter - static_cast<std::size_t>(offset);
        return ::pwrite(fd, data, size, offset);
    }

    // Installs the hooks, keeps the previous ones for the destructor, and resets the static
    // fields, which would otherwise carry over from the case before.
    InjectedWrites() : m_previous(SetFileWritesForTesting({Reserve, Write}))
    {
        reserveError = 0;
        failAfter = static_cast<std::size_t>(-1);
        failures = 0;
        writeError = ENOSPC;
        smallest = -1;
    }
    // Runs as well when a fatal assertion leaves the test early, so later tests get the previous
    // hooks back.
    ~InjectedWrites() { SetFileWritesForTesting(m_previous); }
    FileWrites m_previous;
};
} // namespace

TEST_F(SaveFileTest, AHardLinkedFileIsNeverCutShortAndAFailedCopyLosesNothing)
{
    const std::string oldText(9000, 'o');
    struct Case
    {
        const char* what;
        std::size_t newSize;
        int reserveError;
        // One failure is made good by a second copy; two failures make the save fail.
        int failures; // copies that fail midway, after 4096 bytes
        bool saved;
    };
    const Case cases[] = {
        {"a longer file", 9450, 0, 0, true},
        {"a shorter file", 100, 0, 0, true},
        {"a full disk", 9450, ENOSPC, 0, false},
        {"one failed copy is made again", 9450, 0, 1, true},
        {"every copy fails", 9450, 0, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A failed case leaves a temporary file behind, which would spoil the next case's count.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const std::string path = Path("doc.kvd");
        Save(path, oldText);
        fs::create_hard_link(path, m_dir / "other.kvd");
        const std::string newText(c.newSize, 'n');

        // Created after the old text is saved and linked, so that setup uses the normal writes.
        // The fields are set after this line because the constructor resets them.
        InjectedWrites writes;
        InjectedWrites::reserveError = c.reserveError;
        InjectedWrites::failures = c.failures;
        InjectedWrites::failAfter = 4096;
        std::string error;
        try
        {
            Save(path, newText);
        }
        catch (const ArchiveError& e)
        {
            error = e.what();
        }
        EXPECT_EQ(error.empty(), c.saved) << error;
        // Stays at -1 when no write took place, as when the reservation reports a full disk.
        if (InjectedWrites::smallest >= 0)
        {
            // A longer text must find at least the old 9000 bytes in place, while for the 100-byte
            // text a size down to 100 is accepted.
            EXPECT_GE(InjectedWrites::smallest,
                      static_cast<off_t>(std::min(oldText.size(), newText.size())))
                << "the file was cut before it was written";
        }
        std::vector<fs::path> temporaries;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename().string().rfind("doc.kvd.tmp", 0) == 0)
                temporaries.push_back(entry.path());
        if (c.saved)
        {
            EXPECT_EQ(Text(path), newText);
            EXPECT_EQ(Text(Path("other.kvd")), newText);
            EXPECT_TRUE(temporaries.empty());
        }
        else if (c.reserveError)
        {
            // Nothing was changed: the old contents are whole under both names.
            EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
            EXPECT_EQ(Text(path), oldText);
            EXPECT_EQ(Text(Path("other.kvd")), oldText);
            EXPECT_TRUE(temporaries.empty());
        }
        else
        {
            // The file is part-written: the whole new contents stay where the message says.
            ASSERT_EQ(temporaries.size(), 1u);
            // The linked file may now mix new and old bytes, so this temporary is the one full
            // copy of the new text, and the message has to name it.
            EXPECT_EQ(Text(temporaries[0].string()), newText);
            EXPECT_NE(error.find(temporaries[0].string()), std::string::npos) << error;
            EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        }
        // Holds after failures too: both names must still belong to one file.
        EXPECT_EQ(fs::hard_link_count(path), 2u);
    }
}
