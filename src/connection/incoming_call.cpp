// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "incoming_call.h"

#include "connection/arrival_pump.h"
#include "connection/connection_messages.h"
#include "connection/connection_status.h"
#include "connection/encryption.h"
#include "connection/peer_notifications.h"
#include "connection/status_lines.h"
#include "connection/wire_protocol.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

// Puts an incoming call to the person and acts on the answer. The panel shows the caller first,
// then the question opens, with an extra paragraph if the call is encrypted. Yes accepts the
// request and sends the answer greeting, without marking the copy connected yet; any other answer
// returns it to idle.
void HandleConnectionRequest(Parlavox& p, SocketControl& socket, int requestId) {
    RunHandler(p, "208", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        // Kept in locals because the rejection line still needs the address after the socket has
        // been closed.
        const QString callerIp = socket.RemoteHostIP();
        const int callerPort = socket.RemotePort();
        f.lblStatus->setText(StatusLine::forConnectionBeingMade(p, callerIp, callerPort));
        f.lblRemoteIP->setText(callerIp);
        f.lblRemotePort->setText(QString::number(callerPort));
        NotifyIncomingCall(p, callerIp);
        // The question is about this window's call: bring it to the front first.
        f.activateWindow();
        const QString encryption = Encryption::incomingCallAddition(p, socket);
        const Prompt::Answer answer =
            encryption.isEmpty()
                ? ConnectionMessages::show(p, ConnectionMessages::Id::IncomingCall,
                                           {callerIp, QString::number(p.LocalPort)})
                : ConnectionMessages::show(p, ConnectionMessages::Id::IncomingEncryptedCall,
                                           {callerIp, QString::number(p.LocalPort), encryption});
        WithdrawIncomingCall(p);
        if (answer == Prompt::Answer::Yes) {
            // The control is closed and the pump reset before Accept, so the new connection starts
            // without anything of the earlier state; the greeting can go out only after it.
            socket.Close();
            p.arrivalPump().reset();
            socket.Accept(requestId);
            SendToPeer(p, socket, AnswerGreeting(p));
        } else {
            // This blanks the address labels but leaves the status line, which is then set to say
            // who was rejected.
            ShowConnectionStatus(p, socket);
            f.lblStatus->setText(StatusLine::forCallRejected(p, callerIp));
        }
        f.rtbCommands->setFocus();
    });
}
