// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_substitution.h"

#include "core/parlavox.h"
#include "files/folders.h"
#include "macros/macro_names.h"

namespace {

// A control character (a NUL above all) would end or bend the path the system sees.
bool holdsControlCharacters(const QString& name) {
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> MacroFileForLine(const Parlavox& p, const QString& line) {
    if (!line.startsWith(QLatin1Char('/')) || p.MacrosFolder.isEmpty())
        return std::nullopt;
    const QString name = line.mid(1);
    if (name.isEmpty() || !IsValidName(name) || holdsControlCharacters(name))
        return std::nullopt;
    const QString path = WithTrailingSeparator(p.MacrosFolder) + name + QStringLiteral(".rtf");
    if (!IsFileInFolder(path, p.MacrosFolder))
        return std::nullopt;
    return path;
}
