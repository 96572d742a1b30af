#pragma once
// Numbers as text, always in the "C" locale's notation (a full stop before the decimals, no
// thousands grouping) whatever the process locale says: reports, table cells, fields and files
// must read and write the same under every user's decimal separator. This is the one place
// that turns doubles into text and back; nothing else calls printf or strtod on numbers.

#include <string>
#include <string_view>

// One printf-style conversion of v: the format holds literal text, "%%" escapes and exactly
// one floating-point conversion (f F e E g G a A, with flags, a width and a precision written
// as digits). The answer is exactly what printf gives in the "C" locale. A format that is not
// of that shape gives the empty text instead of reaching undefined behaviour.
std::string FormatNumber(const char* szPrintfFormat, double v);

// printf's "%.Nf" of v in the "C" locale (decimals below 0 count as 0).
std::string FormatFixed(double v, int decimals);

// The shortest decimal text that reads back as the same double.
std::string FormatRoundTrip(double v);

// printf's "%d" / "%lld".
std::string FormatInteger(long long v);

// True only when the whole text, blanks around it aside, is one finite decimal number in the
// "C" locale's notation (an optional sign, digits with an optional full stop, an optional
// exponent). Texts such as "1,5", "300yd", "0x1F4", "1.5.3", "nan", "inf", "1e999" and ""
// are refused. out is left untouched when the answer is false.
bool ParseNumber(std::string_view text, double& out);

// True only when the whole text, blanks around it aside, is one decimal integer (an optional
// sign and digits) that fits a long long. out is left untouched when the answer is false.
bool ParseInteger(std::string_view text, long long& out);

// Reads the longest decimal number at the start of [first, last) in the notation ParseNumber
// takes and answers the character after it, or nullptr (out untouched) when none starts
// there or it lies beyond the double range.
const char* ScanDecimal(const char* first, const char* last, double& out);

// Prefix scanners as strtod and strtol read, without skipping leading blanks: they read the
// longest number at the start of the NUL-terminated text p and answer the character after it,
// or nullptr (out untouched) when no number starts there.
// ScanNumber takes strtod's notations: decimal, hexadecimal ("0x1p4"; a bare "0x" reads as 0),
// "inf", "infinity" and "nan"; a value beyond the double range reads as infinity, one below
// the smallest as zero.
const char* ScanNumber(const char* p, double& out);
// ScanInteger reads an optional sign and decimal digits; a value beyond the int range is
// clamped to it rather than overflowing.
const char* ScanInteger(const char* p, int& out);
