#include "platform/FieldText.h"

#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FieldText, TypedValuesShowAsTypedOthersToTheirPrecision)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const FieldPrecision yards = FieldPrecision::Decimals(2);
    const FieldPrecision four = FieldPrecision::Significant(4);
    struct Case
    {
        double v;
        FieldPrecision precision;
        double other;
        const char* shown;
    };
    const Case cases[] = {
        // Typed here: every digit, however few the field's.
        {0.8604, four, none, "0.8604"},
        {12.3456, four, none, "12.3456"},
        {9.87654, four, none, "9.87654"},
        {-1234.5678, four, none, "-1234.5678"},
        {1e-300, four, none, "1e-300"},
        // The noise of a conversion there and back is dropped.
        {Units::MetresToYards(Units::YardsToMetres(218.7)), yards, none, "218.7"},
        {0.1 + 0.2, four, none, "0.3"},
        // Near zero the noise of a conversion with an offset is absolute.
        {Units::KelvinToFahrenheit(Units::FahrenheitToKelvin(0.01)), FieldPrecision::Decimals(1),
         none, "0.01"},
        // A computation shows to the precision.
        {0.456695556640625, four, none, "0.4567"},
        {2.0 / 3.0, FieldPrecision::Significant(15), none, "0.666666666666667"},
        // Typed in the other system: to the precision, without trailing zeros.
        {Units::MetresToYards(100), yards, 100, "109.36"},
        {Units::MetresToYards(200), yards, 200, "218.72"},
        {91.44, yards, 100, "91.44"},
        {914.4, yards, 1000, "914.4"},
        {2.185416, FieldPrecision::Decimals(2), 0.8604, "2.19"},
        // The same value short in both systems shows as typed in both.
        {15, FieldPrecision::Decimals(1), 59, "15"},
        // A value the decimals would show as zero shows its first two digits.
        {0.0012345, yards, 0.0011, "0.0012"},
        {-0.0, yards, none, "0"},
        {HUGE_VAL, yards, none, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFieldValue(c.v, c.precision, c.other), c.shown) << c.v;
}
