#include "ui/form/colour_text.h"
#include "ui/form/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using namespace vorla;

TEST(ParseFieldNumber, Grammar) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"100.0", 100.0},
        {"-", 0.0},
        {"12abc", 12.0},
        {"1e2", 100.0},
        {"", 0.0},
        {"2,5", 2.0},
        {"2.5", 2.5},
        {"  -3.25", -3.25},
        {"\t+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {".", 0.0},
        {"e5", 0.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1E-2x", 0.01},
        {"0x1A", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"- 5", 0.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"0.000e999", 0.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e99999999999999999999", inf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFieldNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseFieldNumber, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale on this machine";
    EXPECT_EQ(ParseFieldNumber("2.5"), 2.5);
    EXPECT_EQ(ParseFieldNumber("2,5"), 2.0);
    EXPECT_EQ(FormatFieldNumber(2.5), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Where the user's language writes a decimal comma, the form reads one as
// its point; a point, or text it would not make a number, stays as it is.
TEST(WithDecimalPoint, ReadsACommaOnlyWhereTheLanguageWritesOne) {
    const struct {
        const char* text;
        char separator;
        const char* read;
    } cases[] = {
        {"39,5", ',', "39.5"},   {"39.5", ',', "39.5"},       {"-,5", ',', "-.5"},
        {"1,5e3", ',', "1.5e3"}, {"1,000,5", ',', "1,000,5"}, {"1.000,5", ',', "1.000,5"},
        {"abc", ',', "abc"},     {"39,5", '.', "39,5"},       {"", ',', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDecimalPoint(c.text, c.separator), c.read) << c.text << " " << c.separator;
}

TEST(ParseFieldInteger, WholeTextOrZero) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"1", 1},
        {"42", 42},
        {"-7", -7},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"  5", 5},
        {"0", 0},
        {"1.5", 0},
        {"+3", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFieldInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatFieldNumber, Examples) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {105, "105."},
        {0, "0."},
        {-5, "-5."},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333"},
        {0.05, "5.e-002"},
        {1.5e12, "1.5e+012"},
        {100, "100."},
        {365, "365."},
        {5.05 - 5, "5.e-002"},
        {123456789012.0, "123456789012."},
        {-0.25, "-0.25"},
        {1e-300, "1.e-300"},
        {99999999999.99, "100000000000."},
        {9999999999.99, "9999999999.99"},
        {0.12345678901234, "0.123456789012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFieldNumber(c.value), c.text) << c.value;
}

TEST(FormatFieldNumber, RoundTripsToTwelveDigits) {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = FormatFieldNumber(value);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.11e", value);
        ASSERT_EQ(ParseFieldNumber(text), std::strtod(expected, nullptr))
            << value << " -> " << text;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ParseFieldNumber(FormatFieldNumber(inf)), inf);
    EXPECT_EQ(ParseFieldNumber(FormatFieldNumber(-inf)), -inf);
    EXPECT_EQ(FormatFieldNumber(std::numeric_limits<double>::max()), "1.79769313486e+308");
}

TEST(ColourLabel, Components) {
    EXPECT_EQ(ColourLabel(ColourFromRgb(0, 128, 255)), "R: 0, G: 128, B: 255");
    EXPECT_EQ(ColourLabel(0xFFFFFF), "R: 255, G: 255, B: 255");
    EXPECT_EQ(ColourLabel(0), "R: 0, G: 0, B: 0");
}
