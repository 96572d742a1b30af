/*
 * Converts between numbers and text independently of the process locale. Most conversions go
 * through to_chars and from_chars, which ignore locales; only FormatNumber needs printf, so it
 * checks the format and switches the thread's locale around the call. The Parse functions trim
 * blanks and demand that the whole text is used up, while the Scan functions stop after the number
 * and return where they stopped. Both kinds store a result only on success.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale.h>
#include <system_error>
#include <vector>

namespace
{
// glibc hands out its built-in "C" locale object for this request without allocating, so
// the object exists for the whole run.
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Makes the "C" locale the calling thread's locale while it lives.
class CLocaleScope
{
public:
    // uselocale changes the calling thread only and returns the locale to restore. Without a "C"
    // locale object m_previous stays null and the destructor does nothing.
    CLocaleScope() : m_previous(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr))
    {
    }
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the format is literal text with "%%" escapes and exactly one double conversion.
bool IsOneDoubleConversion(const char* f)
{
    // In "%%: %.1f" the first pair is skipped as an escape and the rest counts as one conversion.
    // A '*' width is refused because it matches neither a digit nor a conversion letter; printf
    // would fetch an int argument for it.
    int iConversions = 0;
    while (*f)
    {
        if (*f++ != '%')
            continue;
        if (*f == '%')
        {
            ++f;
            continue;
        }
        // strchr also finds the terminating NUL, so *f is tested first; otherwise the loop would
        // run past the end of the format.
        while (*f && std::strchr("-+ #0'", *f))
            ++f;
        while (IsDigit(*f))
            ++f;
        if (*f == '.')
        {
            ++f;
            while (IsDigit(*f))
                ++f;
        }
        if (*f == 'l' || *f == 'L')
            return false; // "%Lf" wants a long double; "%lf" is never needed
        if (!*f || !std::strchr("fFeEgGaA", *f))
            return false;
        ++f;
        ++iConversions;
    }
    // A second conversion would read an argument that is not passed.
    return iConversions == 1;
}
} // namespace

std::string FormatNumber(const char* szPrintfFormat, double v)
{
    if (!szPrintfFormat || !IsOneDoubleConversion(szPrintfFormat))
        return std::string();
    CLocaleScope scope;
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, szPrintfFormat, v);
    if (n < 0)
        return std::string();
    // n leaves out the terminator, so 127 characters still fit the buffer. A longer result, such
    // as the 202 characters of "%.200f" for 1.0, is formatted again into n + 1 bytes.
    if (static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    std::vector<char> wide(static_cast<std::size_t>(n) + 1);
    std::snprintf(wide.data(), wide.size(), szPrintfFormat, v);
    return std::string(wide.data(), static_cast<std::size_t>(n));
}

std::string FormatFixed(double v, int decimals)
{
    decimals = std::max(decimals, 0);
    // The integral digits of the largest double, a sign, the point and the decimals.
    std::vector<char> buffer(static_cast<std::size_t>(decimals) + 320);
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                 std::chars_format::fixed, decimals);
    return std::string(buffer.data(), r.ec == std::errc() ? r.ptr : buffer.data());
}

std::string FormatRoundTrip(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ec == std::errc() ? r.ptr : buffer);
}

std::string FormatInteger(long long v)
{
    char buffer[24];
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

const char* ScanDecimal(const char* first, const char* last, double& out)
{
    // from_chars accepts a minus but no plus. A plus is therefore dropped from the range, while a
    // minus stays in it and p merely looks past it.
    const char* p = first;
    if (p != last && *p == '+')
        first = ++p;
    else if (p != last && *p == '-')
        ++p;
    // Digits or a point must follow the sign: this refuses "inf", "nan" and a second sign
    // before the reader could take them.
    if (p == last || !(IsDigit(*p) || *p == '.'))
        return nullptr;
    double d = 0;
    const auto r = std::from_chars(first, last, d, std::chars_format::general);
    if (r.ec != std::errc() || !std::isfinite(d))
        return nullptr;
    out = d;
    return r.ptr;
}

bool ParseNumber(std::string_view text, double& out)
{
    text = Trim(text);
    const char* last = text.data() + text.size();
    double d = 0;
    // Stopping short of the end means trailing text: "300yd" stops at 'y' and is refused.
    if (text.empty() || ScanDecimal(text.data(), last, d) != last)
        return false;
    out = d;
    return true;
}

bool ParseInteger(std::string_view text, long long& out)
{
    text = Trim(text);
    // Dropping the plus from "+-5" would let from_chars read -5, so it is kept and the text fails.
    // A lone "+" fails as well.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    long long v = 0;
    const char* last = text.data() + text.size();
    const auto r = std::from_chars(text.data(), last, v, 10);
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    out = v;
    return true;
}

const char* ScanNumber(const char* p, double& out)
{
    bool negative = false;
    // The sign is taken off here and applied at the end, since from_chars refuses a plus. A second
    // sign must be refused explicitly, because from_chars would accept a minus.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p == '+' || *p == '-')
        return nullptr;
    double value = 0.0;
    const char* end = p + std::strlen(p);
    std::from_chars_result result{};
    // from_chars takes hexadecimal digits without the prefix, so "0x1p4" is read from "1p4" and
    // gives 16.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    {
        // strtod's hexadecimal notation; a bare "0x" reads as the number 0.
        result = std::from_chars(p + 2, end, value, std::chars_format::hex);
        if (result.ec == std::errc::invalid_argument)
            result = std::from_chars(p, p + 1, value, std::chars_format::general);
    }
    else
        result = std::from_chars(p, end, value, std::chars_format::general);
    // value is not set in this case. The leading sign is already consumed, so a minus found here
    // belongs to the exponent: "1e-999" becomes 0 and "-1e999" becomes minus infinity.
    if (result.ec == std::errc::result_out_of_range)
    {
        // strtod's answer: overflow gives infinity, underflow gives zero.
        const bool underflow =
            std::find_if(p, result.ptr, [](char c) { return c == 'e' || c == 'E'; }) !=
                result.ptr &&
            std::find(p, result.ptr, '-') != result.ptr;
        value = underflow ? 0.0 : std::numeric_limits<double>::infinity();
    }
    else if (result.ec != std::errc())
        return nullptr;
    out = negative ? -value : value;
    return result.ptr;
}

const char* ScanInteger(const char* p, int& out)
{
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!IsDigit(*p))
        return nullptr;
    long long value = 0;
    // Digits beyond the limit are still consumed, so the returned pointer lies after the whole
    // number. "99999999999999" stops growing at 99999999999 and is clamped to 2147483647.
    while (IsDigit(*p))
    {
        // Clamp rather than overflow: damaged text must not reach undefined behaviour.
        if (value < 10000000000LL)
            value = value * 10 + (*p - '0');
        ++p;
    }
    if (negative)
        value = -value;
    out = static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    return p;
}
