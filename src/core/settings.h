#pragma once

#include "platform/ole_color.h"

#include <QString>

#include <optional>

class Parlavox;

// The settings file Parlavox.ini, read and written one key at a time, and the value forms it
// stores. Conversions of unreadable values throw Failure (type mismatch).
namespace Settings {

inline const QString Missing = QStringLiteral("NULL");

QString read(const Parlavox& p, const QString& section, const QString& key,
             const QString& defaultValue, int capacity);
// Reads a key whose absence cannot be told from a legal value: nullopt when missing.
std::optional<QString> readPresent(const Parlavox& p, const QString& section, const QString& key,
                                   int capacity);
// A write that fails tells the person once, and again only after a write has succeeded since;
// the program goes on with the value in memory.
void write(Parlavox& p, const QString& section, const QString& key, const QString& value);

bool toBoolean(const QString& text);
QString fromBoolean(bool value);
OleColor toColor(const QString& text);
QString fromColor(OleColor color);
double toSize(const QString& text);
QString fromSize(double points);

} // namespace Settings
