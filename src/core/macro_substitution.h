// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class Parlavox;

// The macro file a typed line names: "/" and a valid macro name whose ".rtf" file is a normal
// file inside the macros folder. Anything else names no macro.
std::optional<QString> MacroFileForLine(const Parlavox& p, const QString& line);
