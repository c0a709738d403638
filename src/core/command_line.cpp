// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

// Splits a command line at its first space. "/NICK Ann" gives "/NICK" and "Ann"; without a space
// the whole line is the keyword.
QString ArgumentAfterKeyword(const QString& commandLine) {
    const qsizetype space = commandLine.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : commandLine.mid(space + 1);
}

QString KeywordAsTyped(const QString& commandLine) {
    const qsizetype space = commandLine.indexOf(QLatin1Char(' '));
    return space < 0 ? commandLine : commandLine.left(space);
}
