#pragma once

#include <QString>

// INI settings files, read and written one key at a time. Sections and keys compare without
// regard to case; values are trimmed; a missing file or section, or a name that stands for no
// regular file, reads like a missing key. A write keeps every other line and replaces the file
// atomically; its failure is not reported.
QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int capacity, const QString& path);
void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);
