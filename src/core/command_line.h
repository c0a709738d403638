// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The words of a command line after its keyword: everything after the first space, or empty.
QString ArgumentAfterKeyword(const QString& commandLine);
// The keyword of a command line as typed: everything before the first space.
QString KeywordAsTyped(const QString& commandLine);
