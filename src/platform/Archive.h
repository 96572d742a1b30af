#pragma once
// The binary stream of the document file: little-endian fields of fixed size, no padding and
// no tags. An archive either loads (it holds the whole file in memory and reads it front to
// back) or stores (it collects the bytes, which are then written to a file in one atomic step).
// Reading past the end, or using an archive in the wrong direction, throws ArchiveError; that
// is the one exception of the core, caught where a file is opened or saved.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

class ArchiveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Archive
{
public:
    // An archive that stores into an empty buffer.
    Archive();
    // An archive that loads the given bytes.
    explicit Archive(std::vector<std::uint8_t> bytes);
    // Loads a whole file; throws ArchiveError when it cannot be opened or read, or when it is
    // larger than maxBytes.
    static Archive FromFile(const std::string& path, std::size_t maxBytes = MAX_FILE_BYTES);

    // The largest file an archive loads by default. A document with the table bar's ten
    // columns per entry takes about 3 KB; a file of many megabytes is no document, and reading
    // it whole would only tie up memory.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    bool IsLoading() const { return m_bLoading; }

    // From now on a double read that is not finite (a NaN or an infinity) throws ArchiveError,
    // as damage: for formats whose numbers are all finite.
    void RefuseNonFinite() { m_bFiniteOnly = true; }
    // Throws ArchiveError unless every byte has been read: for formats whose fields end where
    // the data ends.
    void RequireEnd() const;
    bool IsStoring() const { return !m_bLoading; }

    // Storing. Each throws ArchiveError on a loading archive.
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteF64(double value);
    void WriteFlag(bool value); // a u32 holding 0 or 1
    void WriteBytes(const void* data, std::size_t size);
    // A fixed field of fieldSize bytes: zero-filled, holding text cut to fieldSize - 1 bytes so
    // that the field always ends with a zero byte. A null text writes an all-zero field.
    void WriteText(const char* text, std::size_t fieldSize);

    // Loading. Each throws ArchiveError on a storing archive or when the data ends early.
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    double ReadF64();
    bool ReadFlag(); // true when the u32 is not 0
    void ReadBytes(void* data, std::size_t size);
    // Reads a fixed field of fieldSize bytes into out (which holds at least fieldSize bytes):
    // the bytes up to the first zero within the field, always zero-terminated.
    void ReadText(char* out, std::size_t fieldSize);
    std::string ReadText(std::size_t fieldSize);

    // Bytes not yet read (loading) and the read or write position.
    std::size_t Remaining() const;
    std::size_t Position() const { return m_bLoading ? m_stPos : m_bytes.size(); }
    // Throws ArchiveError unless at least count items of itemSize bytes are left to read. Used
    // before a count read from the file sizes anything.
    void RequireRemaining(std::size_t count, std::size_t itemSize) const;

    // Everything stored so far, or the whole loaded data.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    // Writes the stored bytes to path atomically (see WriteFileAtomic).
    void SaveToFile(const std::string& path) const;

private:
    void RequireStoring() const;
    void RequireLoading(std::size_t size) const;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_stPos = 0;
    bool m_bLoading = false;
    bool m_bFiniteOnly = false;
};

// Opens path for reading only when it is a regular file: a pipe, a device or a folder is
// refused at once (a pipe would wait for a writer). Null, with a message naming path in error,
// when it cannot be opened or is no regular file.
std::FILE* OpenRegularFile(const std::string& path, std::string& error);

// Reads a whole regular file; throws ArchiveError when it cannot be opened or read, is no
// regular file, or holds more than maxBytes.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path,
                                        std::size_t maxBytes = static_cast<std::size_t>(-1));

// Writes data to path through an AtomicFile: the old file at path is replaced only after the
// whole write succeeded. On any failure the old file is left as it was and ArchiveError is
// thrown with the reason.
void WriteFileAtomic(const std::string& path, const void* data, std::size_t size);

// A save of a target file, for writers that produce their output piece by piece. Open()
// creates a new, empty temporary file beside the target; Commit() checks every write, syncs
// the file to the disk and renames it over the target; anything not committed is removed.
// The save keeps what the target is: through a symbolic link it replaces the file the link
// leads to, a replaced file's permissions carry over (from the moment the temporary file is
// created), and a file with more than one name (hard links) is written in place from the
// complete, synced temporary file so that every name sees the new contents. A target the user
// may not write, and one that is no regular file (a device, a pipe, a folder), is refused. A
// committed save removes the temporary files that earlier saves of the same target left behind when
// they were killed.
// Writes data to a new file at path, created exclusively and never through a symbolic link
// (O_CREAT | O_EXCL | O_NOFOLLOW), with the permission bits mode, and syncs it. False, with
// nothing changed, when the name is taken by anything, a dangling link included. Throws
// ArchiveError on any other failure, after removing the file it created.
bool WriteNewFile(const std::string& path, const void* data, std::size_t size, mode_t mode);

// The two steps of an in-place copy that touch the disk: reserving the file's new size
// (posix_fallocate: 0 or an error number) and writing at an offset (pwrite: the bytes
// written, or -1 with errno). A test puts its own in their place to make a copy fail midway
// or the disk full; SetFileWritesForTesting answers the ones it replaced.
struct FileWrites
{
    int (*reserve)(int fd, off_t size);
    ssize_t (*write)(int fd, const void* data, std::size_t size, off_t offset);
};
FileWrites SetFileWritesForTesting(FileWrites writes);

class AtomicFile
{
public:
    explicit AtomicFile(std::string targetPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates (or empties again) the temporary file; returns the stream, or null with Error().
    std::FILE* Open();
    std::FILE* Stream() const { return m_pFile; }
    // Flushes, syncs, closes and puts the file in place. Returns false, with Error(), and
    // removes the temporary file when any of these fails or the stream has seen an error.
    bool Commit();
    // Closes and removes the temporary file; the target is untouched.
    void Discard();

    // The reason of the last failure, a sentence naming the target.
    const std::string& Error() const { return m_error; }
    // The file that is replaced (symbolic links followed).
    const std::string& TargetPath() const { return m_target; }
    const std::string& TemporaryPath() const { return m_temp; }

private:
    std::string m_requested;
    std::string m_target;
    std::string m_temp;
    std::string m_error;
    std::FILE* m_pFile = nullptr;
    bool m_bReplacing = false;
    bool m_bInPlace = false;
};
