#pragma once
// Conversion between the program's 8-bit texts (record names, notes, formatted numbers) and
// Qt strings. The core keeps every text as bytes of one 8-bit code page; Latin-1 maps each
// byte to one character and back, so nothing is lost on the way through a widget.

#include <QString>
#include <string>
#include <string_view>

inline QString ToQ(const char* psz)
{
    return QString::fromLatin1(psz ? psz : "");
}
inline QString ToQ(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s)
{
    const QByteArray bytes = s.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A message or drawn text of the program: its file paths and own texts ("Shooting…") are
// bytes of the system's encoding (UTF-8), its record texts bytes of the records' code page. A
// text that is valid UTF-8 and holds characters beyond ASCII is read as UTF-8 (a lone Latin-1
// letter among ASCII is never valid UTF-8); any other is read as the records' code page.
QString MessageToQ(std::string_view s);
