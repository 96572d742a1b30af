#include "gui/qt/FileNames.h"

#include <QList>

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace
{
constexpr char16_t ESCAPE_BASE = 0xDC00; // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[i] (1 to 4), or 0 when there is none.
int SequenceLength(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b0 = byte(i);
    int n = 0;
    char32_t least = 0;
    if (b0 < 0x80)
    {
        code = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0)
    {
        n = 2;
        code = b0 & 0x1F;
        least = 0x80;
    }
    else if ((b0 & 0xF0) == 0xE0)
    {
        n = 3;
        code = b0 & 0x0F;
        least = 0x800;
    }
    else if ((b0 & 0xF8) == 0xF0)
    {
        n = 4;
        code = b0 & 0x07;
        least = 0x10000;
    }
    else
        return 0;
    if (i + n > bytes.size())
        return 0;
    for (int k = 1; k < n; ++k)
    {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return n;
}
// An absolute path without empty, "." and ".." parts, worked out on the text as the toolkit's
// own absolute paths are, so that two names of one file in one folder compare equal.
QByteArray CleanAbsolute(const QByteArray& path)
{
    QList<QByteArray> parts;
    for (const QByteArray& part : path.split('/'))
    {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..")
        {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return "/" + parts.join('/');
}
} // namespace

QString FileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();)
    {
        char32_t code = 0;
        const int n = SequenceLength(bytes, i, code);
        if (n == 0)
        {
            name +=
                QChar(static_cast<char16_t>(ESCAPE_BASE + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        i += n;
    }
    return name;
}

QByteArray FileNameToBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size();)
    {
        const char16_t c = name[i].unicode();
        if (c >= ESCAPE_BASE + 0x80 && c <= ESCAPE_BASE + 0xFF)
        {
            bytes += static_cast<char>(c - ESCAPE_BASE);
            ++i;
            continue;
        }
        // A run of ordinary characters, up to the next escaped byte.
        qsizetype end = i + 1;
        while (end < name.size() && !(name[end].unicode() >= ESCAPE_BASE + 0x80 &&
                                      name[end].unicode() <= ESCAPE_BASE + 0xFF))
            ++end;
        bytes += name.mid(i, end - i).toUtf8();
        i = end;
    }
    return bytes;
}

QByteArray AbsoluteFileName(const QByteArray& name)
{
    if (name.isEmpty())
        return {};
    if (name.startsWith('/'))
        return CleanAbsolute(name);
    // The C library finds a working folder of any length (the system call stops at a page).
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return {};
    QByteArray folder(cwd);
    std::free(cwd);
    if (!folder.startsWith('/'))
        return {}; // "(unreachable)": the folder is not below this process's root
    folder += '/';
    return CleanAbsolute(folder + name);
}

QString AbsoluteFileName(const QString& name)
{
    const QByteArray absolute = AbsoluteFileName(FileNameToBytes(name));
    return absolute.isEmpty() ? QString() : FileNameFromBytes(absolute);
}
