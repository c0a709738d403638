#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// A typed number is taken when it is a number in the user's locale with no "." and no space
// anywhere, and its value as a 32-bit integer lies from minimum to maximum. Never reports.
bool IsIntegerInRange(const QString& text, std::int32_t minimum, std::int32_t maximum,
                      const QLocale& locale = QLocale::system());
// The whole number that IsIntegerInRange accepts, or nullopt when it does not.
std::optional<std::int32_t> IntegerInRange(const QString& text, std::int32_t minimum,
                                           std::int32_t maximum,
                                           const QLocale& locale = QLocale::system());
