/*
 * Cleans, copies and compares zero-terminated text in the caller's own buffers, without
 * allocating. Assign finishes with Trim, and both share one test for blanks; comparison folds only
 * A to Z, so the locale has no influence.
 */
#include "engine/RecordsText.h"

#include <cstring>

namespace RecordText
{
namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

void Trim(char* text)
{
    if (!text)
        return;
    std::size_t lead = 0;
    while (IsBlank(text[lead]))
        ++lead;
    // The + 1 moves the terminator too; the regions overlap, which memcpy would not allow.
    if (lead > 0)
        std::memmove(text, text + lead, std::strlen(text + lead) + 1);
    std::size_t len = std::strlen(text);
    while (len > 0 && IsBlank(text[len - 1]))
        text[--len] = '\0';
}

void Assign(char* dst, std::size_t size, const char* src, const char* fallback)
{
    if (!dst || size == 0)
        return;
    if (!src)
        src = fallback ? fallback : "";
    // Skip the leading blanks before cutting, so that the kept characters are the text's own.
    while (IsBlank(*src))
        ++src;
    std::size_t len = 0;
    // One byte is kept for the terminator: size 41 stops at 40 characters.
    while (len < size - 1 && src[len] != '\0')
        ++len;
    std::memmove(dst, src, len);
    dst[len] = '\0';
    // The cut may fall just after a blank, leaving a new trailing one.
    Trim(dst);
}

int CompareNoCase(const char* a, const char* b)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++pa, ++pb)
    {
        // Compared unsigned, bytes above 127 sort after ASCII on every platform.
        const unsigned char ca = static_cast<unsigned char>(Fold(static_cast<char>(*pa)));
        const unsigned char cb = static_cast<unsigned char>(Fold(static_cast<char>(*pb)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}
} // namespace RecordText
