#include "platform/Archive.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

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

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw ArchiveError("Unable to open " + path + ": " + SystemErrorText(errno) + ".");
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
        throw ArchiveError("Unable to create a file in the folder of " + path + ": " +
                           SystemErrorText(errno) + ".");
    if (size && std::fwrite(data, 1, size, stream) != size)
    {
        file.Discard();
        throw ArchiveError("Unable to write " + path + ".");
    }
    if (!file.Commit())
        throw ArchiveError("Unable to write " + path + ".");
}

AtomicFile::AtomicFile(std::string targetPath) : m_target(std::move(targetPath)) {}

AtomicFile::~AtomicFile()
{
    Discard();
}

std::FILE* AtomicFile::Open()
{
    if (m_pFile)
    {
        // Start again from an empty file under the same temporary name.
        m_pFile = std::freopen(m_temp.c_str(), "wb", m_pFile);
        if (!m_pFile)
            Discard();
        return m_pFile;
    }
    if (!m_temp.empty())
        std::remove(m_temp.c_str());
    m_pFile = CreateTemporary(m_target, m_temp);
    return m_pFile;
}

bool AtomicFile::Commit()
{
    if (!m_pFile)
        return false;
    bool ok = std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0;
    ok = (std::fclose(m_pFile) == 0) && ok;
    m_pFile = nullptr;
    if (ok)
    {
        std::error_code error;
        std::filesystem::rename(m_temp, m_target, error);
        ok = !error;
    }
    if (ok)
        m_temp.clear();
    else
        Discard();
    return ok;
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
