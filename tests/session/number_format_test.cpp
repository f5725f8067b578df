// The shared number formats, in the C locale of a bare X server and in a
// locale with other separators.

#include "session/number_format.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vexley::test {
namespace {

// Checks the shared number formats under two default locales, since they take their separators
// from the process-wide QLocale default. A scope object installs a locale for one test and puts
// the former one back at the end, so that the tests do not affect each other.
class LocaleScope {
  public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

  private:
    // A default-constructed QLocale is the current default, and members are initialised before the
    // constructor body runs, so this holds the old locale before it is replaced.
    QLocale saved_;
};

TEST(NumberFormat, CLocaleGroupsWithComma) {
    const LocaleScope scope(QLocale::c());
    struct Case {
        std::int64_t value;
        const char* text;
    };
    for (const Case c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12000, "12,000"},
          Case{999999, "999,999"}, Case{1234567, "1,234,567"}, Case{-4500, "-4,500"},
          Case{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(formatCount(c.value).toStdString(), c.text);
    }
    EXPECT_EQ(formatMoney(12.5).toStdString(), "$12.50");
    // The extra 0.001 keeps the value clear of the half cent, where binary rounding could go
    // either way.
    EXPECT_EQ(formatMoney(1234.005 + 0.001).toStdString(), "$1,234.01");
    EXPECT_EQ(formatMoney(0).toStdString(), "$0.00");
    // Rounds to zero, so the minus sign has to go too.
    EXPECT_EQ(formatMoney(-0.001).toStdString(), "$0.00");
    EXPECT_EQ(formatPercent(12.5).toStdString(), "12.50%");
    EXPECT_EQ(formatPercent(0).toStdString(), "0.00%");
    EXPECT_EQ(formatPercent(1099.456).toStdString(), "1,099.46%");
    EXPECT_EQ(formatExpectedValue(18.42549).toStdString(), "18.4255");
    EXPECT_EQ(formatExpectedValue(0.6).toStdString(), "0.6000");
}

TEST(NumberFormat, GermanLocaleUsesItsOwnSeparators) {
    const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatCount(12000).toStdString(), "12.000");
    EXPECT_EQ(formatMoney(1234.5).toStdString(), "$1.234,50");
    // The digit meters keep their comma glyph whatever the locale.
    EXPECT_EQ(formatCount(12000, QLatin1Char(',')).toStdString(), "12,000");
}

} // namespace
} // namespace vexley::test
