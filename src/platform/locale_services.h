// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The user's locale: long date and time formats, digit grouping, the decimal separator.
namespace LocaleServices {
QString longDate(const QDate& date, const QLocale& locale = QLocale::system());
QString longTime(const QTime& time, const QLocale& locale = QLocale::system());
// "#,###,###,##0": groups of three with the locale's separator, at least one digit, no decimals.
QString groupedNumber(qint64 value, const QLocale& locale = QLocale::system());
QChar decimalSeparator(const QLocale& locale = QLocale::system());
// The shortest text that reads back as the same number, with the locale's separator.
QString formatDecimal(double value, const QLocale& locale = QLocale::system());
// Takes the locale's separator, and the point as well; no group separators, only finite numbers.
double parseDecimal(const QString& text, bool* ok, const QLocale& locale = QLocale::system());
} // namespace LocaleServices
