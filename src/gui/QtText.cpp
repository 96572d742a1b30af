/*
 * Decodes text as strict UTF-8 when it has non-ASCII bytes, falling back to Latin-1.
 */
#include "gui/QtText.h"

#include <QStringDecoder>

#include <algorithm>

QString MessageToQ(std::string_view s)
{
    const bool bAscii = std::all_of(s.begin(), s.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!bAscii)
    {
        // Stateless makes a sequence cut off at the end count as an error.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
        if (!decoder.hasError())
            return text;
    }
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
