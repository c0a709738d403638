// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shutdown.h"

#include "connection/connection_notice.h"
#include "connection/status_lines.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "shell/shell_messages.h"

#include <optional>

namespace {

struct Situation {
    ShellMessages::Id id;
    QStringList values;
};

// What would be given up; nullopt when the copy is idle and may simply end.
std::optional<Situation> situation(const Parlavox& p) {
    const QString remotePort = QString::number(p.RemotePort);
    if (p.IsWaiting)
        return Situation{ShellMessages::Id::ExitWhileWaiting, {QString::number(p.LocalPort)}};
    if (p.IsCalling)
        return Situation{ShellMessages::Id::ExitWhileCalling, {p.RemoteHost, remotePort}};
    if (p.IsConnected)
        return Situation{ShellMessages::Id::ExitWhileConnected, {p.RemoteIP, remotePort}};
    return std::nullopt;
}

// The connection ends with the program: the status line and the log say so.
void recordDisconnection(Parlavox& p, SocketControl& socket) {
    const QString status = StatusLine::forClosedByUser(p);
    p.frmMain().lblStatus->setText(status);
    WriteConnectionNotice(p, status, socket);
    p.LogActive = false;
}

void exitAndUnload(Parlavox& p) {
    FrmMain& f = p.frmMain();
    CommandExit(p, *f.sckControl, *f.rtbData, *f.rtbCommands, false);
    if (p.ExitConfirmed)
        p.Unload();
}

} // namespace

void CommandExit(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear) {
    Q_UNUSED(dialogue);
    Q_UNUSED(clear);
    RunHandler(p, "218", Closing::Focus, [&] {
        p.ExitConfirmed = false;
        const std::optional<Situation> given = situation(p);
        if (!given) {
            p.ExitConfirmed = true;
            return;
        }
        if (ShellMessages::show(p, given->id, given->values) != Prompt::Answer::Yes) {
            commands.setText(QString());
            commands.setFocus();
            return;
        }
        if (p.IsConnected && !p.IsWaiting && !p.IsCalling)
            recordDisconnection(p, socket);
        p.ExitConfirmed = true;
    });
}

void FileExitClick(Parlavox& p) {
    // A menu item hands its command procedure the bare keyword as its command line.
    p.CommandArgument = QStringLiteral("/EXIT");
    exitAndUnload(p);
}

void MainWindowCloseRequest(Parlavox& p) {
    exitAndUnload(p);
}
