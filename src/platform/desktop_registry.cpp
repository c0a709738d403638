// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_registry.h"

#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace {

// The usual system information programs of the desktops, the most detailed first.
constexpr std::array systemInformationPrograms{
    "hardinfo2",           "hardinfo",          "kinfocenter", "gnome-system-monitor",
    "mate-system-monitor", "xfce4-taskmanager", "lxtask",
};

} // namespace

// Answers a single registry question by searching PATH, and starts programs detached. The root,
// key and name must all match, or nothing is looked for.
std::optional<QString> DesktopRegistry::value(RegistryRoot root, const QString& key,
                                              const QString& name) const {
    if (root != RegistryRoot::LocalMachine ||
        key != QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO") ||
        name != QLatin1String("PATH"))
        return std::nullopt;
    // The list's order decides: with both hardinfo and lxtask installed, hardinfo is returned.
    for (const char* program : systemInformationPrograms) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(program));
        if (!found.isEmpty())
            return found;
    }
    return std::nullopt;
}

// True means only that the process was started; how it ends is not reported back.
bool DesktopProgramStarter::start(const QString& path) {
    return QProcess::startDetached(path, {});
}
