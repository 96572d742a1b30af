#pragma once
// The text an edit field shows for a number, the same rule for every field of the program.
//
// A value a person typed shows as typed: the value rounded to TYPED_DIGITS significant digits
// (and at most TYPED_DECIMALS decimals) without trailing zeros, when the last two of those
// places are zeros; so a typed value keeps up to ten significant digits and seven decimals.
// The two places hold the noise of the conversions a stored value goes through (into SI and
// out again, into the other system of units and back), which the rounding drops. A field
// whose value the other system of units shows too names that system's value: a value that
// takes fewer digits there was typed there. Every value not typed in the field's own units (a
// conversion, a computation) shows to the field's precision, without trailing zeros.

#include <limits>
#include <string>

// The digits a field shows of a value that it does not show as typed: a number of decimals (the
// quantity's unit gives it) or of significant digits.
struct FieldPrecision
{
    enum class Kind
    {
        Decimals,
        Significant
    };
    Kind kind = Kind::Significant;
    int n = 15;

    static constexpr FieldPrecision Decimals(int n) { return {Kind::Decimals, n}; }
    static constexpr FieldPrecision Significant(int n) { return {Kind::Significant, n}; }
};

inline constexpr int TYPED_DIGITS = 12;
inline constexpr int TYPED_DECIMALS = 9;

// The field's text for v. vOther is v as the other system of units shows it, NaN for a field
// shown alike in both. A value that is not finite shows as the empty text.
std::string FormatFieldValue(double v, FieldPrecision precision,
                             double vOther = std::numeric_limits<double>::quiet_NaN());

// v to n significant digits without trailing zeros, in fixed notation while the value is
// between 1e-6 and 1e15 in magnitude (else printf's "%g" form).
std::string FormatSignificant(double v, int n);
