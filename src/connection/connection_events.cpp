// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_events.h"

#include "connection/arrival_pump.h"
#include "connection/chat_clock.h"
#include "connection/connection_notice.h"
#include "connection/connection_status.h"
#include "connection/encryption.h"
#include "connection/incoming_call.h"
#include "connection/peer_notifications.h"
#include "connection/port_mapping.h"
#include "connection/port_mapping_status.h"
#include "connection/status_lines.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/failure.h"
#include "platform/label.h"
#include "platform/prompter.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <QTimer>

namespace {

// What the status line tells of an end: a failure of the encryption, when it had a part in it.
QString endingLine(const Parlavox& p, EncryptionFailure failure, bool neverConnected) {
    using StatusLine::Row;
    // Once a chat was under way, only tampering has a line of its own; every other failure value
    // reads as an ordinary disconnection.
    if (!neverConnected)
        return failure == EncryptionFailure::Tampered ? StatusLine::forChatFailed(p, Row::Tampered)
                                                      : StatusLine::forDisconnected(p);
    // Before a chat, three failures have their own line. Any other value, PlainRefused included,
    // falls to the plain line for no connection.
    switch (failure) {
    case EncryptionFailure::NotSpoken:
        return StatusLine::forCallFailed(p, Row::TlsNotSpoken);
    case EncryptionFailure::Handshake:
        return StatusLine::forCallFailed(p, Row::HandshakeFailed);
    case EncryptionFailure::Tampered:
        return StatusLine::forCallFailed(p, Row::TamperedBeforeChat);
    default:
        return StatusLine::forNoConnection(p);
    }
}

// Runs as the closing step given to the arrival pump, possibly from its timer after HandleClose
// has returned, so it needs a RunHandler of its own.
void endConnection(Parlavox& p, SocketControl& socket) {
    RunHandler(p, "212", Closing::Focus, [&] {
        // Read before Close, so the line tells the failure the connection ended with, whatever
        // closing does to the socket's state.
        const EncryptionFailure failure = socket.LastEncryptionFailure();
        socket.Close();
        // A call or wait that never became a chat has nothing to note in the log.
        const bool neverConnected = p.IsCalling || p.IsWaiting;
        // The failure and neverConnected are held in locals by now, so the line chosen next does
        // not depend on what closing or this call does to the flags.
        ShowConnectionStatus(p, socket);
        const QString line = endingLine(p, failure, neverConnected);
        p.prompter().beep();
        p.frmMain().lblStatus->setText(line);
        if (neverConnected)
            return;
        // The notice carries the same text as the status line and is written while LogActive still
        // has its value from the chat; clearing the flag first would change what the notice finds.
        WriteConnectionNotice(p, line, socket);
        p.LogActive = false;
    });
}

} // namespace

// The address and port are read once, so the status line and the two labels show the same values.
void HandleConnect(Parlavox& p, SocketControl& socket) {
    RunHandler(p, "210", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        const QString ip = socket.RemoteHostIP();
        const int port = socket.RemotePort();
        f.lblStatus->setText(StatusLine::forConnectionBeingMade(p, ip, port));
        f.lblRemoteIP->setText(ip);
        f.lblRemotePort->setText(QString::number(port));
    });
}

// Only reports the caller: unlike HandleClose, it neither closes the socket here nor goes through
// the arrival pump, and it writes no notice.
void HandleCallerRefused(Parlavox& p, SocketControl& socket, EncryptionFailure why) {
    RunHandler(p, "270", Closing::Focus, [&] {
        const QString callerIp = socket.RemoteHostIP();
        ShowConnectionStatus(p, socket);
        p.prompter().beep();
        // Any reason other than PlainRefused is told as a failed handshake.
        p.frmMain().lblStatus->setText(StatusLine::forCallerTurnedAway(
            p,
            why == EncryptionFailure::PlainRefused ? StatusLine::Row::PlainCallerRefused
                                                   : StatusLine::Row::CallerHandshakeFailed,
            callerIp));
    });
}

// The pump runs endConnection at once when it holds no bytes and no slice is running; otherwise it
// waits until the held messages are handled. While one closing waits, a further Closed or Error is
// ignored, and a reset of the pump discards the waiting one.
void HandleClose(Parlavox& p, SocketControl& socket) {
    RunHandler(p, "212", Closing::Focus,
               [&] { p.arrivalPump().finishThen([&p, &socket] { endConnection(p, socket); }); });
}

// Call once for each copy: a second call would connect the lambdas again, and each event would be
// handled twice. The connections made here have p as their context, so Qt drops them with it.
void WireConnectionEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    SocketControl* socket = f.sckControl;
    QObject::connect(socket, &SocketControl::Connected, &p,
                     [&p, socket] { HandleConnect(p, *socket); });
    QObject::connect(socket, &SocketControl::Closed, &p, [&p, socket] { HandleClose(p, *socket); });
    // A call that fails, or a connection that breaks, ends as if the peer had closed it.
    QObject::connect(socket, &SocketControl::Error, &p, [&p, socket] { HandleClose(p, *socket); });
    QObject::connect(socket, &SocketControl::CallerRefused, &p,
                     [&p, socket](EncryptionFailure why) { HandleCallerRefused(p, *socket, why); });
    // A key file that cannot be read or made is a failure of the program's own, told as such.
    QObject::connect(
        socket, &SocketControl::IdentityFailed, &p, [&p](int number, const QString& description) {
            // Thrown inside RunHandler and not straight from the slot, since exceptions must not
            // pass through Qt's signal delivery.
            RunHandler(p, "271", Closing::Focus, [&] { throw Failure(number, description); });
        });
    // Comes after IdentityFailed is connected, so a failure signalled during this call already has
    // a receiver.
    Encryption::prepare(p, *socket);
    QObject::connect(socket, &SocketControl::ConnectionRequest, &p, [&p, socket](int requestId) {
        HandleConnectionRequest(p, *socket, requestId);
    });
    QObject::connect(socket, &SocketControl::DataArrival, &p,
                     [&p] { p.arrivalPump().dataArrived(); });
    QObject::connect(f.tmrTimer, &QTimer::timeout, &p, [&p] { ChatClockTick(p); });
    QObject::connect(
        &p.portMapping(), &PortMapping::answered, &p,
        [&p](const PortMapper::Mapping& mapping) { ShowPortMappingAnswer(p, mapping); });
    WirePeerNotifications(p);
}
