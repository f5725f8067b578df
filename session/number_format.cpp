/*
 * Turns numbers into display text in two stages. QString::number first yields plain digits with
 * '.' as the point, then the separators and the locale's decimal point are put in by hand. The
 * sign is settled apart from the digits, which are made from the magnitude, so grouping never
 * meets a minus.
 */
#include "session/number_format.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace vexley {

namespace {

// Digits grouped by threes from the right: "1234567" -> "1,234,567".
QString grouped(const QString& digits, QChar separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group takes the remainder: "1234567" has lead 1, so separators go in before
    // indexes 1 and 4. With "123456" lead is 0, and the i > 0 test prevents a leading separator.
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

QChar decimalPoint() {
    // The result is a single QChar, so a longer locale string falls back to '.'.
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point[0] : QLatin1Char('.');
}

// A non-negative amount with `decimals` places, rounded half away from zero,
// its whole part grouped: 1234.5 -> "1,234.50".
QString fixed(double value, int decimals) {
    const QString plain = QString::number(std::fabs(value), 'f', decimals);
    // QString::number ignores the locale, so searching for '.' works everywhere; with 0 decimals
    // there is none and the whole text is grouped.
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? plain : plain.left(dot);
    QString text = grouped(whole, groupSeparator());
    if (dot >= 0) {
        text += decimalPoint() + plain.mid(dot + 1);
    }
    return text;
}

// The threshold is half of the last shown place: for 2 decimals it is 0.005, so -0.004 gets no
// sign and -0.006 does.
QString signOf(double value, int decimals) {
    // -0.001 rounds to "0.00": no minus sign for a value that shows as zero.
    return value < 0 && std::fabs(value) >= 0.5 * std::pow(10.0, -decimals) ? QStringLiteral("-")
                                                                            : QString();
}

} // namespace

QChar groupSeparator() {
    const QLocale locale;
    const QString separator = locale.groupSeparator();
    // Whitespace separators, as some locales use, also give way to ','.
    if (locale.language() == QLocale::C || separator.size() != 1 || separator[0].isSpace() ||
        (locale.numberOptions() & QLocale::OmitGroupSeparator)) {
        return QLatin1Char(',');
    }
    return separator[0];
}

// Unsigned arithmetic wraps modulo 2^64: -5 converts to 2^64 - 5, and 0 minus that is 5.
QString formatCount(std::int64_t value, QChar separator) {
    const bool negative = value < 0;
    // The magnitude of INT64_MIN does not fit an int64: go through unsigned.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    const QString text = grouped(QString::number(magnitude), separator);
    return negative ? QLatin1Char('-') + text : text;
}

QString formatCount(std::int64_t value) {
    return formatCount(value, groupSeparator());
}

QString formatMoney(double dollars) {
    return signOf(dollars, 2) + QLatin1Char('$') + fixed(dollars, 2);
}

QString formatPercent(double percent) {
    return signOf(percent, 2) + fixed(percent, 2) + QLatin1Char('%');
}

// The whole part stays ungrouped: 1234.5 gives "1234" before the point.
QString formatExpectedValue(double value) {
    const QString plain = QString::number(std::fabs(value), 'f', 4);
    QString text = plain;
    text.replace(QLatin1Char('.'), decimalPoint());
    return signOf(value, 4) + text;
}

} // namespace vexley
