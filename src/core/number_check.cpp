// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_check.h"

#include <utility>

namespace {

// The text without a leading sign, the locale's or an ASCII one, and whether it was negative.
std::pair<QStringView, bool> withoutSign(QStringView text, const QLocale& locale) {
    for (const QString& minus : {locale.negativeSign(), QStringLiteral("-")}) {
        if (text.startsWith(minus))
            return {text.mid(minus.size()), true};
    }
    for (const QString& plus : {locale.positiveSign(), QStringLiteral("+")}) {
        if (text.startsWith(plus))
            return {text.mid(plus.size()), false};
    }
    return {text, false};
}

bool onlyDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::int32_t> IntegerInRange(const QString& text, std::int32_t minimum,
                                           std::int32_t maximum, const QLocale& locale) {
    // Digits after an optional sign and nothing else: no decimal separator of any locale, no
    // exponent, no space, so a fraction can never be rounded into a whole number.
    const auto [digits, negative] = withoutSign(text, locale);
    if (!onlyDigits(digits))
        return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const qlonglong value = negative ? -magnitude : magnitude;
    if (value < minimum || value > maximum)
        return std::nullopt;
    return std::int32_t(value);
}

bool IsIntegerInRange(const QString& text, std::int32_t minimum, std::int32_t maximum,
                      const QLocale& locale) {
    return IntegerInRange(text, minimum, maximum, locale).has_value();
}
