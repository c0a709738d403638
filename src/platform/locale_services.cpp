// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale_services.h"

#include <cmath>

namespace LocaleServices {

QString longDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::LongFormat);
}

QString longTime(const QTime& time, const QLocale& locale) {
    return locale.toString(time, QLocale::LongFormat);
}

// The magnitude is unsigned because negating the lowest qint64 as a signed value would overflow.
QString groupedNumber(qint64 value, const QLocale& locale) {
    // Grouped by hand: locales differ in group sizes and minimum grouping, the counters do not.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);
    const QString separator = locale.groupSeparator();
    QString text = value < 0 ? locale.negativeSign() : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in 1234567 before the 2 and
        // the 5. The test for i keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

QChar decimalSeparator(const QLocale& locale) {
    return locale.decimalPoint().front();
}

QString formatDecimal(double value, const QLocale& locale) {
    // QString::number writes a point whatever the locale, so the replacement finds it.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return text.replace(QLatin1Char('.'), decimalSeparator(locale));
}

double parseDecimal(const QString& text, bool* ok, const QLocale& locale) {
    QString plain = text.trimmed();
    // With a comma as separator, "1,5" and "1.5" both read as 1.5, while "1.234,5" ends up with
    // two points and fails.
    plain.replace(decimalSeparator(locale), QLatin1Char('.'));
    bool parsed = false;
    const double value = plain.toDouble(&parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

} // namespace LocaleServices
