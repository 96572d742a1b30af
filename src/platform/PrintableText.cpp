/*
 * Replaces bytes in place, so the length is kept: an escape byte before "[2J" leaves "?[2J", and a
 * final lone carriage return becomes '?'.
 */
#include "platform/PrintableText.h"

std::string PrintableText(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c == '\t' || c == '\n' || (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n'))
            continue;
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0))
            out[i] = '?';
    }
    return out;
}
