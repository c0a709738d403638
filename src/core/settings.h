// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ole_color.h"

#include <QString>
#include <QStringView>

#include <optional>

class Parlavox;

// The settings file Parlavox.ini, read and written one key at a time, and the value forms it
// stores. Conversions of unreadable values throw Failure (type mismatch).
namespace Settings {

// What a key whose absence cannot be told from a legal value reads as when it is missing.
inline constexpr QStringView Missing = u"NULL";

// One key of the settings file: where it stands, how many characters of it are read, and the
// text it reads as when it is missing.
struct Key {
    QStringView section;
    QStringView name;
    int capacity;
    QStringView missing;
};

// Every key the program keeps, a row each.
inline constexpr Key Language{u"General", u"Language", 4, u"0"};
inline constexpr Key Nickname{u"General", u"Nickname", 32, u""};
inline constexpr Key DateStamp{u"General", u"DateStamp", 19, Missing};
inline constexpr Key TimeStamp{u"General", u"TimeStamp", 19, Missing};
inline constexpr Key AlwaysOnTop{u"General", u"AlwaysOnTop", 19, Missing};
inline constexpr Key PortMapping{u"General", u"PortMapping", 19, Missing};
inline constexpr Key EncryptCalls{u"General", u"EncryptCalls", 19, Missing};
inline constexpr Key FontName{u"FontLocal", u"Name", 1023, Missing};
inline constexpr Key FontBold{u"FontLocal", u"Bold", 19, Missing};
inline constexpr Key FontItalic{u"FontLocal", u"Italic", 19, Missing};
inline constexpr Key FontStrikethrough{u"FontLocal", u"Strikethrough", 19, Missing};
inline constexpr Key FontUnderline{u"FontLocal", u"Underline", 19, Missing};
inline constexpr Key FontColor{u"FontLocal", u"Forecolor", 19, Missing};
inline constexpr Key FontSize{u"FontLocal", u"Size", 19, Missing};
inline constexpr Key CommandsBackColor{u"BackColor", u"Commands", 19, Missing};
inline constexpr Key DialogueBackColor{u"BackColor", u"Dialogue", 19, Missing};
inline constexpr Key LogFolder{u"Logging", u"Logfolder", 1023, u""};
inline constexpr Key LogDialogue{u"Logging", u"Logdialogue", 19, Missing};
inline constexpr Key MacrosFolder{u"General", u"Macrosfolder", 1023, u""};
inline constexpr Key NotificationText{u"General", u"NotificationText", 19, Missing};

QString read(const Parlavox& p, const Key& key);
// Reads a key whose row reads it as Missing: nullopt when missing.
std::optional<QString> readPresent(const Parlavox& p, const Key& key);
// A write that fails tells the person once, and again only after a write has succeeded since;
// the program goes on with the value in memory.
void write(Parlavox& p, const Key& key, const QString& value);

bool toBoolean(const QString& text);
QString fromBoolean(bool value);
OleColor toColor(const QString& text);
QString fromColor(OleColor color);
double toSize(const QString& text);
QString fromSize(double points);

} // namespace Settings
