// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// INI settings files, read and written one key at a time. Sections and keys compare without
// regard to case; values are trimmed; a missing file or section, or a name that stands for no
// regular file, reads like a missing key. A write keeps every other line and replaces the file
// atomically; when it fails, the old file stays as it was, byte for byte.
enum class ProfileWrite {
    Written,
    AlreadyStored, // the file held the value already and was left alone
    Failed,        // not written: no regular file, larger than a settings file, or not writable
};

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int capacity, const QString& path);
ProfileWrite WritePrivateProfileString(const QString& section, const QString& key,
                                       const QString& value, const QString& path);
