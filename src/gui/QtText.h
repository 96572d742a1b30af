#pragma once
// Conversion between the program's 8-bit texts (record names, notes, formatted numbers) and
// Qt strings. The core keeps every text as bytes of one 8-bit code page; Latin-1 maps each
// byte to one character and back, so nothing is lost on the way through a widget.

#include <QString>
#include <string>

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
