#include "platform/FieldText.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
// Drops the zeros after the last non-zero decimal (and a point left alone); "-0" is "0".
std::string WithoutTrailingZeros(std::string s)
{
    const std::size_t e = s.find_first_of("eE");
    std::string exponent = e == std::string::npos ? std::string() : s.substr(e);
    if (e != std::string::npos)
        s.erase(e);
    if (s.find('.') != std::string::npos)
    {
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    s += exponent;
    if (s == "-0")
        s = "0";
    return s;
}

// The significant digits of a number's text: those from its first non-zero digit to its last
// (the zeros of "1500" are places, not digits of the value).
int SignificantDigits(const std::string& s)
{
    std::string digits;
    for (char c : s)
    {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// v as a person would have typed it: rounded to TYPED_DIGITS significant digits, and to no
// more than TYPED_DECIMALS decimals so that the noise of a conversion with an offset (degrees
// Fahrenheit and Celsius) near zero is dropped as well, without trailing zeros. It reads as
// typed when the last two places of that rounding are zeros, the guard against noise.
struct Typed
{
    std::string text;
    bool bTyped = false;
};

Typed AsTyped(double v)
{
    const double a = std::fabs(v);
    if (a < 1e-6 || a >= 1e15)
    {
        const std::string text = FormatSignificant(v, TYPED_DIGITS);
        return {text, SignificantDigits(text) <= TYPED_DIGITS - 2};
    }
    const int iExponent = static_cast<int>(std::floor(std::log10(a)));
    const int iPlaces = std::min(TYPED_DIGITS - 1 - iExponent, TYPED_DECIMALS);
    std::string text = WithoutTrailingZeros(FormatFixed(v, std::max(iPlaces, 0)));
    const int iAllowed = iPlaces + iExponent + 1; // significant digits of that rounding
    return {text, SignificantDigits(text) <= iAllowed - 2};
}

std::string Rounded(double v, FieldPrecision precision)
{
    // Decimals of a value beyond the fields' magnitudes would be hundreds of places.
    if (precision.kind == FieldPrecision::Kind::Decimals && std::fabs(v) < 1e15)
    {
        // A value the decimals would show as zero shows its first two digits instead.
        const std::string text =
            WithoutTrailingZeros(FormatFixed(v, std::clamp(precision.n, 0, 20)));
        return text == "0" && v != 0 ? FormatSignificant(v, 2) : text;
    }
    return FormatSignificant(v, precision.kind == FieldPrecision::Kind::Significant ? precision.n
                                                                                    : 15);
}
} // namespace

std::string FormatSignificant(double v, int n)
{
    if (!std::isfinite(v))
        return std::string();
    if (v == 0)
        return "0";
    n = std::clamp(n, 1, 17);
    const double a = std::fabs(v);
    if (a < 1e-6 || a >= 1e15)
        return FormatNumber(("%." + std::to_string(n) + "g").c_str(), v);
    // The decimals that leave n significant digits; rounding may carry into one more place
    // (9.99 to two digits is 10.0), which the trailing zeros then drop.
    const int iExponent = static_cast<int>(std::floor(std::log10(a)));
    return WithoutTrailingZeros(FormatFixed(v, std::max(0, n - 1 - iExponent)));
}

std::string FormatFieldValue(double v, FieldPrecision precision, double vOther)
{
    if (!std::isfinite(v))
        return std::string();
    const Typed typed = AsTyped(v);
    bool bTypedHere = typed.bTyped;
    if (bTypedHere && std::isfinite(vOther))
    {
        const Typed other = AsTyped(vOther);
        bTypedHere =
            !other.bTyped || SignificantDigits(typed.text) <= SignificantDigits(other.text);
    }
    return bTypedHere ? typed.text : Rounded(v, precision);
}
