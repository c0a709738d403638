// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_info.h"

#include "core/parlavox.h"
#include "platform/failure.h"
#include "shell/shell_messages.h"

#include <QFileInfo>

namespace {

// Finds and starts the System Information program from two registry entries under the local
// machine root. startProgram tries a full program path first, and a path that can be read settles
// the outcome, so the folder entry is tried only when that read fails. StartSysInfo turns a false
// result, a Failure or a standard exception into the same message.
bool startProgram(Parlavox& p) {
    QString path;
    if (GetKeyValue(p.registry(), RegistryRoot::LocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path))
        return p.starter().start(path);
    QString folder;
    if (!GetKeyValue(p.registry(), RegistryRoot::LocalMachine,
                     QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                     QStringLiteral("MSINFO"), folder))
        return false;
    const QString program = folder + QStringLiteral("/MSINFO32.EXE");
    // The registry gives only a folder here, so the composed path is checked for a file before it
    // is started.
    if (!QFileInfo(program).isFile())
        return false;
    return p.starter().start(program);
}

void sayUnavailable(Parlavox& p) {
    ShellMessages::show(p, ShellMessages::Id::SystemInfoUnavailable);
}

} // namespace

bool GetKeyValue(const Registry& registry, RegistryRoot root, const QString& key,
                 const QString& name, QString& value) {
    value.clear();
    const std::optional<QString> read = registry.value(root, key, name);
    if (!read)
        return false;
    // Only one trailing NUL is cut: three characters ending in NUL become two.
    value = read->endsWith(QChar(u'\0')) ? read->chopped(1) : *read;
    return true;
}

void StartSysInfo(Parlavox& p) {
    bool started = false;
    try {
        started = startProgram(p);
    } catch (const Failure&) {
        started = false;
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        sayUnavailable(p);
}
