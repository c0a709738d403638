#pragma once

#include <QString>

// The program's own folder (help files, and the settings file when that folder is writable).
// Paths come without a trailing separator.
namespace ProgramFolder {
QString path();
// settingsFolderFor(path()).
QString settingsFolder();
// The folder for Parlavox.ini: the program's folder when files can be created in it, else
// $XDG_CONFIG_HOME/parlavox (by default ~/.config/parlavox), created when missing.
QString settingsFolderFor(const QString& programFolder);
// The folder of the help files: the program's folder when they are beside it, else the one an
// installation puts them in (../share/parlavox from the program's folder) when they are there.
QString helpFolderFor(const QString& executableFolder);
} // namespace ProgramFolder
