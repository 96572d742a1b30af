#include "platform/Archive.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The file format is little-endian whatever the machine; assemble the bytes explicitly.
template <typename T> void PutLittleEndian(std::vector<std::uint8_t>& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

template <typename T> T GetLittleEndian(const std::uint8_t* in)
{
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<T>(value | (static_cast<T>(in[i]) << (8 * i)));
    return value;
}

// Length of the text in a fixed field that need not hold a zero byte.
std::size_t FieldLength(const char* field, std::size_t fieldSize)
{
    const void* zero = std::memchr(field, 0, fieldSize);
    return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : fieldSize;
}

std::string SystemErrorText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// The file a save through path replaces: path itself, or the file its symbolic links lead
// to, so that a save keeps the link and changes what it points at.
std::string ResolveLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hop = 0; hop < 40; ++hop)
    {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)) || error)
            break;
        const fs::path link = fs::read_symlink(current, error);
        if (error)
            break;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current.string();
}

// Renames the complete temporary file over the target and makes the rename itself durable.
bool Rename(const std::string& temp, const std::string& target, int& error)
{
    if (std::rename(temp.c_str(), target.c_str()) != 0)
    {
        error = errno;
        return false;
    }
    std::string folder = std::filesystem::path(target).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// The writes of an in-place copy go through these, so that a test can make one fail the way
// a full disk or a failing device would.
int ReserveSpace(int fd, off_t size)
{
    return ::posix_fallocate(fd, 0, size);
}

ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset)
{
    return ::pwrite(fd, data, size, offset);
}

FileWrites g_writes{ReserveSpace, WriteAt};

// Writes bytes over the target's old bytes from its start and cuts it to their length at the
// end, so that at no moment is the file shorter than the shorter of its old and new contents.
// The space is reserved first: on a full disk the copy fails before it has changed a byte.
// touched tells whether a byte of the target may have changed.
bool OverwriteInPlace(const std::string& target, const std::vector<std::uint8_t>& bytes, int& error,
                      bool& touched)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
    {
        error = errno;
        return false;
    }
    const off_t size = static_cast<off_t>(bytes.size());
    if (size > 0)
    {
        // A file system that cannot reserve (EOPNOTSUPP, EINVAL) is written without.
        const int reserved = g_writes.reserve(fd, size);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
        {
            error = reserved;
            ::close(fd);
            return false;
        }
    }
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n =
            g_writes.write(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            touched = true;
        if (n <= 0)
        {
            error = n < 0 ? errno : EIO;
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool ok = ::ftruncate(fd, size) == 0;
    if (!ok)
        error = errno;
    touched = true;
    if (ok && ::fsync(fd) != 0)
    {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok)
    {
        error = errno;
        ok = false;
    }
    return ok;
}

// Writes the complete, synced temporary file into the target in place (for a file with more
// than one name). Should the copy fail after it changed the target, it is made again once
// from the same complete copy. touched tells whether the target may be part-written when the
// copy fails: the temporary file then still holds the whole new contents and must be kept.
bool CopyInPlace(const std::string& temp, const std::string& target, int& error, bool& touched)
{
    touched = false;
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = ReadFileBytes(temp);
    }
    catch (const ArchiveError&)
    {
        error = EIO;
        return false;
    }
    if (OverwriteInPlace(target, bytes, error, touched))
        return true;
    if (!touched)
        return false;
    int again = 0;
    if (OverwriteInPlace(target, bytes, again, touched))
    {
        touched = false;
        return true;
    }
    return false;
}

// The temporary files earlier saves of target left behind when they were killed: the
// target's name, the marker and a suffix of twelve hexadecimal digits.
void RemoveStaleTemporaries(const std::string& target)
{
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string prefix = path.filename().string() + ".tmp";
    std::error_code error;
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 12 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (name.find_first_not_of("0123456789abcdef", prefix.size()) != std::string::npos)
            continue;
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
            fs::remove(it->path(), ignored);
    }
}

// A name beside the target that no other writer uses: the target's name, a marker and a
// random suffix. Created with exclusive access, so an existing file is never reused.
std::FILE* CreateTemporary(const std::string& target, std::string& tempPath)
{
    static std::mt19937_64 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp%012llx",
                      static_cast<unsigned long long>(generator() & 0xffffffffffffULL));
        tempPath = target + suffix;
        errno = 0;
        if (std::FILE* file = std::fopen(tempPath.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            break;
    }
    tempPath.clear();
    return nullptr;
}
} // namespace

Archive::Archive() = default;

Archive::Archive(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)), m_bLoading(true) {}

Archive Archive::FromFile(const std::string& path, std::size_t maxBytes)
{
    return Archive(ReadFileBytes(path, maxBytes));
}

void Archive::RequireStoring() const
{
    if (m_bLoading)
        throw ArchiveError("Attempted to write to an archive opened for loading.");
}

void Archive::RequireLoading(std::size_t size) const
{
    if (!m_bLoading)
        throw ArchiveError("Attempted to read from an archive opened for storing.");
    if (size > m_bytes.size() - m_stPos)
        throw ArchiveError("Unexpected end of file.");
}

void Archive::WriteU8(std::uint8_t value)
{
    RequireStoring();
    m_bytes.push_back(value);
}

void Archive::WriteU16(std::uint16_t value)
{
    RequireStoring();
    PutLittleEndian(m_bytes, value);
}

void Archive::WriteU32(std::uint32_t value)
{
    RequireStoring();
    PutLittleEndian(m_bytes, value);
}

void Archive::WriteI32(std::int32_t value)
{
    WriteU32(static_cast<std::uint32_t>(value));
}

void Archive::WriteF64(double value)
{
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    RequireStoring();
    PutLittleEndian(m_bytes, bits);
}

void Archive::WriteFlag(bool value)
{
    WriteU32(value ? 1u : 0u);
}

void Archive::WriteBytes(const void* data, std::size_t size)
{
    RequireStoring();
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + size);
}

void Archive::WriteText(const char* text, std::size_t fieldSize)
{
    RequireStoring();
    if (fieldSize == 0)
        return;
    const std::size_t start = m_bytes.size();
    m_bytes.resize(start + fieldSize, 0);
    if (text)
    {
        const std::size_t length = FieldLength(text, fieldSize - 1);
        std::memcpy(m_bytes.data() + start, text, length);
    }
}

std::uint8_t Archive::ReadU8()
{
    RequireLoading(1);
    return m_bytes[m_stPos++];
}

std::uint16_t Archive::ReadU16()
{
    RequireLoading(2);
    auto value = GetLittleEndian<std::uint16_t>(m_bytes.data() + m_stPos);
    m_stPos += 2;
    return value;
}

std::uint32_t Archive::ReadU32()
{
    RequireLoading(4);
    auto value = GetLittleEndian<std::uint32_t>(m_bytes.data() + m_stPos);
    m_stPos += 4;
    return value;
}

std::int32_t Archive::ReadI32()
{
    return static_cast<std::int32_t>(ReadU32());
}

double Archive::ReadF64()
{
    RequireLoading(8);
    auto bits = GetLittleEndian<std::uint64_t>(m_bytes.data() + m_stPos);
    m_stPos += 8;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (m_bFiniteOnly && !std::isfinite(value))
        throw ArchiveError("A number of the file is not finite.");
    return value;
}

bool Archive::ReadFlag()
{
    return ReadU32() != 0;
}

void Archive::ReadBytes(void* data, std::size_t size)
{
    RequireLoading(size);
    if (size)
        std::memcpy(data, m_bytes.data() + m_stPos, size);
    m_stPos += size;
}

void Archive::ReadText(char* out, std::size_t fieldSize)
{
    RequireLoading(fieldSize);
    if (fieldSize == 0)
        return;
    const char* field = reinterpret_cast<const char*>(m_bytes.data() + m_stPos);
    const std::size_t length = FieldLength(field, fieldSize);
    // A field without a zero byte (a damaged file) loses its last byte to the terminator.
    const std::size_t kept = length < fieldSize ? length : fieldSize - 1;
    std::memcpy(out, field, kept);
    std::memset(out + kept, 0, fieldSize - kept);
    m_stPos += fieldSize;
}

std::string Archive::ReadText(std::size_t fieldSize)
{
    RequireLoading(fieldSize);
    const char* field = reinterpret_cast<const char*>(m_bytes.data() + m_stPos);
    std::string text(field, FieldLength(field, fieldSize));
    m_stPos += fieldSize;
    return text;
}

std::size_t Archive::Remaining() const
{
    return m_bLoading ? m_bytes.size() - m_stPos : 0;
}

void Archive::RequireRemaining(std::size_t count, std::size_t itemSize) const
{
    if (!m_bLoading)
        throw ArchiveError("Attempted to read from an archive opened for storing.");
    if (itemSize != 0 && count > Remaining() / itemSize)
        throw ArchiveError("Unexpected end of file.");
}

void Archive::RequireEnd() const
{
    if (Remaining() != 0)
        throw ArchiveError("The file holds more data than its fields.");
}

void Archive::SaveToFile(const std::string& path) const
{
    WriteFileAtomic(path, m_bytes.data(), m_bytes.size());
}

std::FILE* OpenRegularFile(const std::string& path, std::string& error)
{
    // Opened without waiting: a pipe would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
    {
        error = "Unable to open " + path + ": " + SystemErrorText(errno) + ".";
        return nullptr;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(fd);
        error = "Unable to open " + path + ": it is not a regular file.";
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file)
    {
        error = "Unable to open " + path + ": " + SystemErrorText(errno) + ".";
        ::close(fd);
    }
    return file;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    std::string error;
    std::FILE* file = OpenRegularFile(path, error);
    if (!file)
        throw ArchiveError(error);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    {
        if (got > maxBytes - bytes.size())
        {
            std::fclose(file);
            throw ArchiveError("Unable to read " + path + ": the file is too large.");
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        throw ArchiveError("Unable to read " + path + ".");
    return bytes;
}

void WriteFileAtomic(const std::string& path, const void* data, std::size_t size)
{
    AtomicFile file(path);
    std::FILE* stream = file.Open();
    if (!stream)
        throw ArchiveError(file.Error());
    if (size && std::fwrite(data, 1, size, stream) != size)
    {
        file.Discard();
        throw ArchiveError("Unable to write " + path + ": " + SystemErrorText(errno) + ".");
    }
    if (!file.Commit())
        throw ArchiveError(file.Error());
}

AtomicFile::AtomicFile(std::string targetPath)
    : m_requested(std::move(targetPath)), m_target(ResolveLinks(m_requested))
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

std::FILE* AtomicFile::Open()
{
    if (m_pFile)
    {
        // Start again from an empty file under the same temporary name.
        if (std::fflush(m_pFile) == 0 && ftruncate(fileno(m_pFile), 0) == 0)
        {
            std::rewind(m_pFile);
            std::clearerr(m_pFile);
            return m_pFile;
        }
        Discard();
    }
    if (!m_temp.empty())
        std::remove(m_temp.c_str());
    m_temp.clear();
    m_error.clear();

    // The file being replaced decides the new file's permissions; a file the user may not
    // write is not replaced behind its back.
    struct stat old
    {
    };
    m_bReplacing = ::stat(m_target.c_str(), &old) == 0;
    m_bInPlace = false;
    if (m_bReplacing && !S_ISREG(old.st_mode))
    {
        // A device, a pipe or a folder is never replaced by a file.
        m_error = "Unable to save " + m_requested + ": it is not a regular file.";
        return nullptr;
    }
    if (m_bReplacing)
    {
        // The write bits say read-only even to a user whom the system would let write.
        if ((old.st_mode & 0222) == 0 || ::access(m_target.c_str(), W_OK) != 0)
        {
            m_error = "Unable to save " + m_requested + ": the file is read-only.";
            return nullptr;
        }
        // Other names of the same file would keep the old contents after a rename: such a
        // file is written in place, from a complete copy.
        m_bInPlace = old.st_nlink > 1;
    }
    m_pFile = CreateTemporary(m_target, m_temp);
    if (!m_pFile)
    {
        m_error = "Unable to create a file in the folder of " + m_requested + ": " +
                  SystemErrorText(errno) + ".";
        return nullptr;
    }
    // Never readable by more people than the file it replaces, not even while it is written.
    if (m_bReplacing)
        ::fchmod(fileno(m_pFile), old.st_mode & 07777);
    return m_pFile;
}

bool AtomicFile::Commit()
{
    if (!m_pFile)
    {
        if (m_error.empty())
            m_error = "Unable to write " + m_requested + ".";
        return false;
    }
    bool ok = std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0;
    ok = ok && ::fsync(fileno(m_pFile)) == 0;
    int error = ok ? 0 : errno;
    ok = (std::fclose(m_pFile) == 0) && ok;
    if (!ok && !error)
        error = errno;
    m_pFile = nullptr;
    bool touched = false;
    if (ok)
    {
        ok = m_bInPlace ? CopyInPlace(m_temp, m_target, error, touched)
                        : Rename(m_temp, m_target, error);
    }
    if (!ok)
    {
        m_error = "Unable to write " + m_requested + ": " + SystemErrorText(error) + ".";
        if (touched)
        {
            // The file is part-written: the complete new contents stay in the temporary file.
            m_error += " Its new contents are kept in " + m_temp + ".";
            m_temp.clear();
        }
        Discard();
        return false;
    }
    if (m_bInPlace)
        std::remove(m_temp.c_str());
    m_temp.clear();
    RemoveStaleTemporaries(m_target);
    return true;
}

bool WriteNewFile(const std::string& path, const void* data, std::size_t size, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        if (errno == EEXIST)
            return false;
        throw ArchiveError("Unable to create " + path + ": " + SystemErrorText(errno) + ".");
    }
    int error = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (!error && done < size)
    {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    if (!error && ::fchmod(fd, mode & 07777) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error)
    {
        ::unlink(path.c_str());
        throw ArchiveError("Unable to write " + path + ": " + SystemErrorText(error) + ".");
    }
    return true;
}

FileWrites SetFileWritesForTesting(FileWrites writes)
{
    const FileWrites previous = g_writes;
    g_writes = writes;
    return previous;
}

void AtomicFile::Discard()
{
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    if (!m_temp.empty())
        std::remove(m_temp.c_str());
    m_temp.clear();
}
