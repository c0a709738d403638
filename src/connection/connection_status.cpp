// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_status.h"

#include "connection/arrival_pump.h"
#include "connection/encryption.h"
#include "connection/port_mapping.h"
#include "connection/status_lines.h"
#include "core/log_categories.h"
#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/prompter.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

namespace {

// The three flags are written together, so no transition can leave an old one standing. The
// callers here pass at most one true; all false means idle.
void setFlags(Parlavox& p, bool waiting, bool calling, bool connected) {
    p.IsWaiting = waiting;
    p.IsCalling = calling;
    p.IsConnected = connected;
}

void setLight(FrmMain& f, OleColor color) {
    f.shpStatus->setBorderColor(color);
    f.shpStatus->setFillColor(color);
}

} // namespace

void ShowConnectionStatus(Parlavox& p, SocketControl& socket) {
    // Cleared before the tooltip is renewed further down: showOnLight reads IsConnected and,
    // finding it false, removes the safety number of the chat that ended.
    setFlags(p, false, false, false);
    FrmMain& f = p.frmMain();
    f.lblLocalPort->clear();
    f.lblRemoteIP->clear();
    f.lblRemotePort->clear();
    setLight(f, OleColors::Red);
    socket.Close();
    Encryption::showOnLight(p, socket);
    p.arrivalPump().reset();
    p.portMapping().close();
    qCDebug(lcConnection) << "idle";
}

void ShowCalling(Parlavox& p) {
    setLight(p.frmMain(), OleColors::Yellow);
    setFlags(p, false, true, false);
    qCDebug(lcConnection) << "calling";
}

void ShowWaiting(Parlavox& p) {
    setLight(p.frmMain(), OleColors::Yellow);
    setFlags(p, true, false, false);
    qCDebug(lcConnection) << "waiting";
}

QString ShowConnected(Parlavox& p, SocketControl& socket) {
    setFlags(p, false, false, true);
    // The peer is copied from the socket before the status line is made, because
    // forGreetingsExchanged is given only p and not the socket.
    p.RemoteIP = socket.RemoteHostIP();
    p.RemotePort = socket.RemotePort();
    const QString line = StatusLine::forGreetingsExchanged(p);
    p.prompter().beep();
    FrmMain& f = p.frmMain();
    f.lblStatus->setText(line);
    setLight(f, OleColors::Green);
    qCDebug(lcConnection) << "connected to" << p.RemoteIP << "port" << p.RemotePort;
    // Handed back so that a caller can use the very text the panel shows, without building it a
    // second time.
    return line;
}
