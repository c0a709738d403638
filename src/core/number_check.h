// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// A typed number is taken when it is a whole number written in digits, with at most a leading
// sign (the locale's or an ASCII one), and its value lies from minimum to maximum; a decimal
// separator, an exponent or a space anywhere refuses it. Never reports.
bool IsIntegerInRange(const QString& text, std::int32_t minimum, std::int32_t maximum,
                      const QLocale& locale = QLocale::system());
// The whole number that IsIntegerInRange accepts, or nullopt when it does not.
std::optional<std::int32_t> IntegerInRange(const QString& text, std::int32_t minimum,
                                           std::int32_t maximum,
                                           const QLocale& locale = QLocale::system());
