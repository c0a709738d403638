// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_files.h"

#include "core/parlavox.h"
#include "files/folders.h"
#include "platform/failure.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Maps macro names to files in MacrosFolder and back. MacroPath adds this extension to a name and
// MacroNames takes it off again. Both MacroNames and RefuseNonMacroTarget leave it to IsMacroFile
// to decide what counts as a macro.
const QString extension = QStringLiteral(".rtf");

} // namespace

QString MacroPath(const Parlavox& p, const QString& name) {
    return WithTrailingSeparator(p.MacrosFolder) + name + extension;
}

bool IsMacroFile(const Parlavox& p, const QString& path) {
    return !QFileInfo(path).isHidden() && IsFileInFolder(path, p.MacrosFolder);
}

void RefuseNonMacroTarget(const Parlavox& p, const QString& path) {
    const QFileInfo target(path);
    // exists() follows links and is false for a broken one, so isSymLink() is asked as well.
    if (!target.exists() && !target.isSymLink())
        return;
    if (IsMacroFile(p, path))
        return;
    throw Failure(ErrorNumber::PathFileAccess,
                  QStringLiteral("Path/File access error: %1 is not a macro file")
                      .arg(QDir::toNativeSeparators(path)));
}

MacroListOrder::MacroListOrder() {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

bool MacroListOrder::operator()(const QString& a, const QString& b) const {
    const int order = collator_.compare(a, b);
    // "Ab" and "ab" tie in the collator; the plain comparison then puts "Ab" first.
    return order != 0 ? order < 0 : a < b;
}

// An empty folder returns early because QDir takes an empty path for the working directory.
QStringList MacroNames(const Parlavox& p) {
    if (p.MacrosFolder.isEmpty())
        return {};
    // The extension is matched exactly: the name gets ".rtf" back to find its file again.
    const QDir folder(p.MacrosFolder, QLatin1Char('*') + extension, QDir::NoSort,
                      QDir::Files | QDir::CaseSensitive);
    QStringList names;
    for (const QFileInfo& file : folder.entryInfoList()) {
        if (IsMacroFile(p, file.filePath()))
            names.append(file.fileName().chopped(extension.size()));
    }
    std::sort(names.begin(), names.end(), MacroListOrder());
    return names;
}
