// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace ProgramFolder {

namespace {

// Permission bits tell too little (read-only mounts, ownership); creating a file tells for sure.
bool canCreateFilesIn(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".parlavox-probe-XXXXXX")));
    return probe.open();
}

bool holdsHelp(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("ParlavoxUK.hlp"))) ||
           QFileInfo::exists(QDir(folder).filePath(QStringLiteral("ParlavoxGR.hlp")));
}

QString installedHelpFolder(const QString& executableFolder) {
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/parlavox"));
}

// Help files under ../share/parlavox and none beside: laid out as /usr/bin and /usr/share/parlavox.
bool isInstalled(const QString& executableFolder) {
    return !holdsHelp(executableFolder) && holdsHelp(installedHelpFolder(executableFolder));
}

QString configurationFolder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(configHome)
                             ? configHome
                             : QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/parlavox"));
}

} // namespace

QString path() {
    return QCoreApplication::applicationDirPath();
}

QString settingsFolder() {
    return settingsFolderFor(path());
}

QString settingsFolderFor(const QString& programFolder) {
    // An installed copy must not write into a shared bin folder, not even where it may (root).
    if (!isInstalled(programFolder) && canCreateFilesIn(programFolder))
        return QDir::cleanPath(programFolder);
    const QString folder = configurationFolder();
    QDir().mkpath(folder);
    return folder;
}

QString helpFolderFor(const QString& executableFolder) {
    return isInstalled(executableFolder) ? installedHelpFolder(executableFolder)
                                         : QDir::cleanPath(executableFolder);
}

} // namespace ProgramFolder
