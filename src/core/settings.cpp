// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "core/core_messages.h"
#include "core/parlavox.h"
#include "platform/failure.h"
#include "platform/locale_services.h"
#include "platform/profile.h"

#include <QDir>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Settings {

namespace {

// Reads and writes single keys of the settings file and converts their text to and from switches,
// colors and sizes. The reading conversions share number, which answers nullopt for unreadable
// text, and they turn that into a thrown Failure. Since the two throwing helpers never return, the
// callers can use the value straight after their check.
[[noreturn]] void typeMismatch() {
    throw Failure(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

[[noreturn]] void overflow() {
    throw Failure(ErrorNumber::Overflow, QStringLiteral("Overflow"));
}

// The LocaleServices reading is tried first; only when it refuses the text is the plain form with
// a decimal point tried.
std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = LocaleServices::parseDecimal(text, &ok);
    if (ok)
        return value;
    const double plain = QLocale::c().toDouble(text.trimmed(), &ok);
    // The C locale also accepts "inf" and "nan"; the finite check refuses them.
    return ok && std::isfinite(plain) ? std::optional<double>(plain) : std::nullopt;
}

} // namespace

QString read(const Parlavox& p, const Key& key) {
    return GetPrivateProfileString(key.section.toString(), key.name.toString(),
                                   key.missing.toString(), key.capacity, p.SettingsFilePath);
}

std::optional<QString> readPresent(const Parlavox& p, const Key& key) {
    const QString text = read(p, key);
    // Compares four characters, the length of Missing, and case counts.
    if (QStringView(text).left(4) == Missing)
        return std::nullopt;
    return text;
}

void write(Parlavox& p, const Key& key, const QString& value) {
    const ProfileWrite result = WritePrivateProfileString(
        key.section.toString(), key.name.toString(), value, p.SettingsFilePath);
    // Clearing the flag here lets the next failure be told again.
    if (result == ProfileWrite::Written)
        p.settingsUnsavedShown = false;
    if (result != ProfileWrite::Failed || p.settingsUnsavedShown)
        return;
    // Set before the box shows: writes made while it is open are not told again.
    p.settingsUnsavedShown = true;
    CoreMessages::show(p, CoreMessages::Id::SettingsCannotSave,
                       {QDir::toNativeSeparators(p.SettingsFilePath)});
}

bool toBoolean(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = number(word);
    if (!value)
        typeMismatch();
    // Any number but zero is true, so "-1" reads as true and "0" as false.
    return *value != 0;
}

QString fromBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Read as a 32-bit signed integer: a fraction rounds half to even, a value beyond the range
// overflows.
OleColor toColor(const QString& text) {
    const std::optional<double> value = number(text);
    if (!value)
        typeMismatch();
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(*value);
    // Checked while still a double, because converting an out-of-range double to an integer is
    // undefined.
    if (rounded < double(std::numeric_limits<std::int32_t>::min()) ||
        rounded > double(std::numeric_limits<std::int32_t>::max()))
        overflow();
    return OleColor(std::uint32_t(std::int32_t(rounded)));
}

QString fromColor(OleColor color) {
    // Written as signed, so that toColor can read it back: 0x80000000 is stored as -2147483648,
    // whereas 2147483648 would overflow there.
    return QString::number(std::int32_t(color));
}

double toSize(const QString& text) {
    const std::optional<double> value = number(text);
    if (!value)
        typeMismatch();
    return *value;
}

QString fromSize(double points) {
    return LocaleServices::formatDecimal(points);
}

} // namespace Settings
