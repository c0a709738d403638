// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's own folder (help files, and the settings file of a build or portable copy).
// Paths come without a trailing separator. An installed copy is one whose help files are not
// beside it but where an installation puts them (../share/parlavox from the program's folder).
namespace ProgramFolder {
QString path();
// settingsFolderFor(path()).
QString settingsFolder();
// The folder for Parlavox.ini: the program's folder when it is no installed copy and files can
// be created in it (a build, a portable copy), else $XDG_CONFIG_HOME/parlavox (by default
// ~/.config/parlavox), created when missing.
QString settingsFolderFor(const QString& programFolder);
// The folder of the help files: ../share/parlavox for an installed copy, else the program's
// folder.
QString helpFolderFor(const QString& executableFolder);
} // namespace ProgramFolder
