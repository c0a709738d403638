#include "settings.h"

#include "core/parlavox.h"
#include "platform/failure.h"
#include "platform/locale_services.h"
#include "platform/profile.h"

#include <optional>

namespace Settings {

namespace {

[[noreturn]] void typeMismatch() {
    throw Failure(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = LocaleServices::parseDecimal(text, &ok);
    if (ok)
        return value;
    const double plain = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(plain) : std::nullopt;
}

} // namespace

QString read(const Parlavox& p, const QString& section, const QString& key,
             const QString& defaultValue, int capacity) {
    return GetPrivateProfileString(section, key, defaultValue, capacity, p.SettingsFilePath);
}

std::optional<QString> readPresent(const Parlavox& p, const QString& section, const QString& key,
                                   int capacity) {
    const QString text = read(p, section, key, Missing, capacity);
    if (text.left(4) == Missing)
        return std::nullopt;
    return text;
}

void write(const Parlavox& p, const QString& section, const QString& key, const QString& value) {
    WritePrivateProfileString(section, key, value, p.SettingsFilePath);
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
    return *value != 0;
}

QString fromBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

OleColor toColor(const QString& text) {
    const std::optional<double> value = number(text);
    if (!value || *value != qRound64(*value) || *value < -2147483648.0 || *value > 4294967295.0)
        typeMismatch();
    return OleColor(std::uint32_t(qint64(*value)));
}

QString fromColor(OleColor color) {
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
