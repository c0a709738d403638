#pragma once

#include <QString>

// The words of a command line after its keyword: everything after the first space, or empty.
QString ArgumentAfterKeyword(const QString& commandLine);
// The keyword of a command line as typed: everything before the first space.
QString KeywordAsTyped(const QString& commandLine);
