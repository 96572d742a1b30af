// Numbers as text: printf's and strtod's "C" notation whatever the process locale, and the
// whole-text readers that refuse anything but one finite number.

#include "platform/NumberText.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();

// A plain function, so that both tests at the end can run the same expectations under different
// locales. A fatal assertion inside leaves only this function; the caller goes on to the next
// group.
void ExpectFormatting()
{
    struct Case
    {
        const char* format;
        double v;
        const char* expected;
    };
    // Ties are judged on the stored binary value. 0.125 and 2.25 are exact ties and go to the even
    // digit, 0.12 and 2.2, while 1.005 is stored slightly below and gives 1.00. Text around the
    // conversion is kept, and %% comes out as one percent sign.
    const Case cases[] = {
        {"%.2f", 0.125, "0.12"},
        {"%.2f", 2.675, "2.67"}, // the double below 2.675
        {"%.0f", 2.5, "2"},      // round half to even, as printf
        {"%.15g", 0.1, "0.1"},
        {"%.15g", 1.0 / 3, "0.333333333333333"},
        {"%.2G", 0.00012345, "0.00012"},
        {"%.2G", 123456.0, "1.2E+05"},
        {"%g", 1e-5, "1e-05"},
        {"%e", -1.5, "-1.500000e+00"},
        {"%+08.3f", 3.14159, "+003.142"},
        {"%-8.1f|", 2.25, "2.2     |"},
        {"%#.0f", 3.0, "3."},
        {"%a", 1.0, "0x1p+0"},
        {"Range: %.0f", 300.4, "Range: 300"},
        {" Hits: %.2f%%", 12.5, " Hits: 12.50%"},
        {"%.2f Power ", 1.005, "1.00 Power "},
        {"%f", kInf, "inf"},
        {"%.1f", 1e20, "100000000000000000000.0"},
        // Formats that are not one double conversion give nothing.
        {"%s", 1.0, ""},
        {"%d", 1.0, ""},
        {"%.2f %.2f", 1.0, ""},
        {"no conversion", 1.0, ""},
        {"%*f", 1.0, ""},
        {"%Lf", 1.0, ""},
        {"%", 1.0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.format, c.v), c.expected) << c.format << " " << c.v;
    // A null format gives empty text, like an unusable one.
    EXPECT_EQ(FormatNumber(nullptr, 1.0), "");
    // Longer than any fixed buffer: nothing is cut off.
    EXPECT_EQ(FormatNumber("%.0f", 1e300).size(), 301u);
    // The width is honoured too: 297 spaces and then "1.0".
    EXPECT_EQ(FormatNumber("%300.1f", 1.0).size(), 300u);

    EXPECT_EQ(FormatFixed(2700.06, 1), "2700.1");
    EXPECT_EQ(FormatFixed(-0.125, 2), "-0.12");
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    // A negative number of decimals counts as none.
    EXPECT_EQ(FormatFixed(2.5, -3), "2");
    // One sign, 309 digits, the point and 2 decimals make 313 characters.
    EXPECT_EQ(FormatFixed(-1e308, 2).size(), 313u);

    // Includes both ends of the range: 5e-324 is the smallest subnormal double and
    // 1.7976931348623157e308 the largest finite one.
    for (double v : {0.1, 1.0 / 3, 2700.0, -1e-300, 6.02214076e23, 5e-324, 1.7976931348623157e308})
    {
        const std::string text = FormatRoundTrip(v);
        double back = 0;
        ASSERT_TRUE(ParseNumber(text, back)) << text;
        // Compares the bytes, so the value read back must be the very same double and not just a
        // near one.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
    // Exact round trips alone would also allow 17 digits, such as 0.10000000000000001; these two
    // ask for the short form.
    EXPECT_EQ(FormatRoundTrip(0.1), "0.1");
    EXPECT_EQ(FormatRoundTrip(2700), "2700");

    EXPECT_EQ(FormatInteger(-42), "-42");
    // The one value whose negation does not fit in a long long, so formatting the magnitude by
    // negating it would overflow.
    EXPECT_EQ(FormatInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

void ExpectParsing()
{
    struct Good
    {
        const char* text;
        double v;
    };
    // Blanks on either side, a leading plus and a missing digit group before or after the point
    // are all accepted.
    for (const Good& g :
         {Good{"1.5", 1.5}, Good{"  -2.25\t", -2.25}, Good{"+3", 3}, Good{".5", 0.5}, Good{"5.", 5},
          Good{"1e3", 1000}, Good{"-1.5E-2", -0.015}, Good{"0", 0},
          Good{"1.7976931348623157e308", 1.7976931348623157e308}})
    {
        double d = -7;
        EXPECT_TRUE(ParseNumber(g.text, d)) << g.text;
        EXPECT_EQ(d, g.v) << g.text;
    }
    // Some of these strtod would accept, such as "0x1F4", "nan" and "inf"; others it would read in
    // part, such as "300yd". The last is a UTF-8 no-break space, which does not count as a blank;
    // its literal is split because the "1" would otherwise join the hex escape.
    for (const char* bad : {"1,5",
                            "300yd",
                            "0x1F4",
                            "1.5.3",
                            "nan",
                            "-nan",
                            "inf",
                            "-infinity",
                            "1e999",
                            "-1e999",
                            "",
                            "   ",
                            "+",
                            "-",
                            ".",
                            "1e",
                            "+-5",
                            "--5",
                            "++5",
                            "1 2",
                            "e5",
                            "\xc2\xa0"
                            "1"})
    {
        double d = -7;
        EXPECT_FALSE(ParseNumber(bad, d)) << bad;
        // The output keeps its earlier value when the text is refused, so a caller's default
        // survives.
        EXPECT_EQ(d, -7) << bad;
    }
    // Only the given view is read, not what follows it.
    double d = 0;
    // The view covers only "12"; a reader running on to the terminating zero would meet the x and
    // refuse.
    EXPECT_TRUE(ParseNumber(std::string_view("12x", 2), d));
    EXPECT_EQ(d, 12);

    long long n = -7;
    EXPECT_TRUE(ParseInteger(" 42 ", n));
    EXPECT_EQ(n, 42);
    // The magnitude is one more than the largest long long, so it fits only with the minus sign;
    // the same digits unsigned are refused below.
    EXPECT_TRUE(ParseInteger("-9223372036854775808", n));
    EXPECT_EQ(n, std::numeric_limits<long long>::min());
    EXPECT_TRUE(ParseInteger("+7", n));
    EXPECT_EQ(n, 7);
    for (const char* bad :
         {"2.5", "9223372036854775808", "1e3", "0x10", "", "+", "+-1", "7 7", "1,000"})
    {
        long long m = -7;
        EXPECT_FALSE(ParseInteger(bad, m)) << bad;
        EXPECT_EQ(m, -7) << bad;
    }
}

// The prefix scanners read what strtod and strtol would, number by number along a line.
void ExpectScanning()
{
    struct Case
    {
        const char* text;
        double v;
        std::size_t used; // 0: no number
    };
    // The scan takes the longest valid prefix: "0x10 " is 16 in 4 characters, but "0x" is just the
    // 0. Overflow gives infinity and underflow 0, with the whole number consumed. A leading blank
    // means no number, so callers must step over blanks themselves.
    const Case cases[] = {
        {"1.5 2", 1.5, 3}, {"-0.25x", -0.25, 5}, {"+7,", 7, 2},      {"0x10 ", 16, 4},
        {"0x", 0, 1},      {"-0x1p1", -2, 6},    {"1e999", kInf, 5}, {"-1e999", -kInf, 6},
        {"1e-999", 0, 6},  {"inf", kInf, 3},     {"1,5", 1, 1},      {"x", 0, 0},
        {"+-1", 0, 0},     {"", 0, 0},           {" 1", 0, 0},
    };
    for (const Case& c : cases)
    {
        double d = -7;
        const char* end = ScanNumber(c.text, d);
        if (c.used == 0)
        {
            EXPECT_EQ(end, nullptr) << c.text;
            EXPECT_EQ(d, -7) << c.text;
            continue;
        }
        // Fatal, because the next line subtracts pointers and needs a real end.
        ASSERT_NE(end, nullptr) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used) << c.text;
        EXPECT_EQ(d, c.v) << c.text;
    }
    double d = 0;
    // Kept out of the table because NaN never equals itself and the equality check would fail.
    ASSERT_NE(ScanNumber("nan", d), nullptr);
    EXPECT_TRUE(std::isnan(d));

    // The decimal scanner stops where the number ends and takes nothing but finite decimals.
    struct Decimal
    {
        const char* text;
        double v;
        std::size_t used; // 0: no number
    };
    // Unlike ScanNumber, this one reads "0x10" as 0 and stops at the x, and it refuses "1e999"
    // outright instead of giving infinity.
    const Decimal decimals[] = {
        {"-0.12,1.50", -0.12, 5},
        {"+2500.0 fps", 2500, 7},
        {"1e3x", 1000, 3},
        {"0x10", 0, 1},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"1e999", 0, 0},
        {"+-1", 0, 0},
        {" 1", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
    };
    for (const Decimal& c : decimals)
    {
        double v = -7;
        // The scanner gets the end of its range as a pointer.
        const char* last = c.text + std::strlen(c.text);
        const char* end = ScanDecimal(c.text, last, v);
        EXPECT_EQ(end ? static_cast<std::size_t>(end - c.text) : 0u, c.used) << c.text;
        EXPECT_EQ(v, c.used ? c.v : -7) << c.text;
    }

    int i = -7;
    const char* text = "-12 3";
    // The end returned is just past "-12", at the blank, so the rest of the line can be scanned
    // from there.
    EXPECT_EQ(ScanInteger(text, i), text + 3);
    EXPECT_EQ(i, -12);
    // Too large a number is clamped to the int limits and still counts as read, whereas
    // ParseInteger refuses a value out of range.
    EXPECT_NE(ScanInteger("99999999999999999999", i), nullptr);
    EXPECT_EQ(i, std::numeric_limits<int>::max());
    EXPECT_NE(ScanInteger("-99999999999", i), nullptr);
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    // Set back after the clamping above, so that the last check can show that neither refusal
    // wrote to it.
    i = -7;
    EXPECT_EQ(ScanInteger("x1", i), nullptr);
    EXPECT_EQ(ScanInteger("-", i), nullptr);
    EXPECT_EQ(i, -7);
}

TEST(NumberText, CNotation)
{
    ExpectFormatting();
    ExpectParsing();
    ExpectScanning();
}

// Under such a locale printf would write "0,12" and strtod would take "1,5" as 1.5, so the same
// expectations show that the functions ignore it.
TEST(NumberText, SameUnderACommaLocale)
{
    // A named object, so it lives until all three groups have run.
    CommaLocale comma;
    // Without a usable comma locale the run would only repeat the test above, so it is reported as
    // skipped; the macro returns from the test.
    if (!comma.Active())
        GTEST_SKIP() << "no comma locale";
    ExpectFormatting();
    ExpectParsing();
    ExpectScanning();
}
} // namespace
