// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_names.h"

// Refuses a name at its first forbidden character. An empty name passes, so askName tests for that
// beforehand.
bool IsValidName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|. ");
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}
