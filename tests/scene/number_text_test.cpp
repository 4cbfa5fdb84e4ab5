// Number text the same in every locale, as the C locale prints it.
#include "scene/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

using namespace vorla;

namespace {

// A locale that writes a decimal comma, for the length of a test.
class GermanNumbers {
public:
    GermanNumbers() : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanNumbers() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

TEST(NumberText, AsTheCLocalePrintsItInAnyLocale) {
    struct Case {
        double value;
        int digits;
        const char* fixed;
        const char* general;
    };
    const Case cases[] = {
        {0.25, 3, "0.250", "0.25"},
        {-1.5, 1, "-1.5", "-1.5"},
        {11.424, 3, "11.424", "11.424"},
        {1e-7, 2, "0.00", "1e-07"},
        {123456789.0, 0, "123456789", "1.23457e+08"},
        {2.5, 0, "2", "2.5"},
    };
    GermanNumbers german;
    if (german.active()) {
        EXPECT_EQ(Printed("%.3f", 0.25), "0,250") << "the locale this guards against";
    }
    for (const Case& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.digits), c.fixed) << c.value;
        EXPECT_EQ(GeneralText(c.value), c.general) << c.value;
    }
    EXPECT_EQ(GeneralText(0.1, 10), "0.1");
    EXPECT_EQ(FixedText(-0.0, 1), "-0.0");
}
