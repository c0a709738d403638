// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "operations.h"

#include "connection/connection_messages.h"
#include "connection/connection_notice.h"
#include "connection/connection_status.h"
#include "connection/port_check.h"
#include "connection/port_mapping.h"
#include "connection/status_lines.h"
#include "core/dialogue.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

using ConnectionMessages::Id;

namespace {

QString number(int value) {
    return QString::number(value);
}

// Only the answer No counts as declined; with any other answer the caller goes on.
bool declined(Parlavox& p, Id question, const QStringList& values) {
    return ConnectionMessages::show(p, question, values) == Prompt::Answer::No;
}

// The command line split at single spaces into the keyword, the host and the rest.
struct CallLine {
    QString host;
    // Without a value when no second space follows the host; then call() asks for the port.
    std::optional<QString> port;
};

// "x host 5000" gives the host "host" and the port "5000", "x host" leaves the port unset, and "x"
// alone gives an empty host, which call() asks for. Spaces are not merged: with two after the
// keyword, "x  host" gives an empty host and "host" as the port text.
CallLine splitCallLine(const QString& line) {
    const qsizetype afterKeyword = line.indexOf(QLatin1Char(' '));
    if (afterKeyword < 0)
        return {};
    const QString rest = line.mid(afterKeyword + 1);
    const qsizetype afterHost = rest.indexOf(QLatin1Char(' '));
    if (afterHost < 0)
        return {rest, std::nullopt};
    return {rest.left(afterHost), rest.mid(afterHost + 1)};
}

// A line without a space stands for port 0, which PortFromText() accepts. A line that ends in its
// first space gives an empty text instead, and that goes through the port check like any other.
QString waitPortText(const QString& line) {
    const qsizetype afterKeyword = line.indexOf(QLatin1Char(' '));
    return afterKeyword < 0 ? QStringLiteral("0") : line.mid(afterKeyword + 1);
}

// Asks until the answer is a port, with the wrong-port message between tries. An empty answer
// gives up the whole call.
std::optional<int> askCallPort(Parlavox& p) {
    for (;;) {
        const QString answer = ConnectionMessages::ask(p, Id::CallPort);
        if (answer.isEmpty())
            return std::nullopt;
        if (const std::optional<int> port = PortFromText(answer))
            return port;
        ConnectionMessages::show(p, Id::CallWrongPort);
    }
}

// The text from the command line is checked before anything is asked, so a good port brings up no
// question. A wrong one is reported first and then asked for again; an empty answer gives up the
// wait.
std::optional<int> waitPort(Parlavox& p, QString text) {
    for (;;) {
        if (const std::optional<int> port = PortFromText(text))
            return port;
        ConnectionMessages::show(p, Id::WaitWrongPort);
        text = ConnectionMessages::ask(p, Id::WaitPort);
        if (text.isEmpty())
            return std::nullopt;
    }
}

// Whether the user lets a wait or a call that is under way give way to a new one.
bool mayCall(Parlavox& p) {
    // A chat is not given up for a new call: the user is told whom the copy is connected to, and
    // no question is asked.
    if (p.IsConnected) {
        ConnectionMessages::show(p, Id::CallWhileConnected, {p.RemoteIP, number(p.RemotePort)});
        return false;
    }
    // Agreeing ends nothing yet. The old wait or call goes only when call() reaches
    // ShowConnectionStatus(), so it survives if the user then leaves the host or port question
    // empty.
    if (p.IsWaiting && declined(p, Id::CallWhileWaiting, {number(p.LocalPort)}))
        return false;
    return !(p.IsCalling && declined(p, Id::CallWhileCalling, {number(p.RemotePort)}));
}

// Follows the pattern of mayCall(): connected refuses outright, while a call or a wait may be
// given up if the user does not say No. The question names RemotePort for a call and LocalPort for
// a wait.
bool mayWait(Parlavox& p) {
    if (p.IsConnected) {
        ConnectionMessages::show(p, Id::WaitWhileConnected, {p.RemoteIP, number(p.RemotePort)});
        return false;
    }
    if (p.IsCalling && declined(p, Id::WaitWhileCalling, {number(p.RemotePort)}))
        return false;
    return !(p.IsWaiting && declined(p, Id::WaitWhileWaiting, {number(p.LocalPort)}));
}

bool mayRefresh(Parlavox& p, SocketControl& socket) {
    // Compared before the connection state is looked at, so with an unchanged address even a
    // connected user hears only that no refresh is needed.
    if (socket.LocalIP() == p.LocalIP) {
        ConnectionMessages::show(p, Id::RefreshNotNeeded);
        return false;
    }
    if (p.IsConnected) {
        ConnectionMessages::show(p, Id::RefreshWhileConnected, {p.RemoteIP, number(p.RemotePort)});
        return false;
    }
    if (p.IsCalling && declined(p, Id::RefreshWhileCalling, {number(p.RemotePort)}))
        return false;
    return !(p.IsWaiting && declined(p, Id::RefreshWhileWaiting, {number(p.LocalPort)}));
}

void call(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
          bool clear) {
    if (!mayCall(p))
        return;
    const CallLine line = splitCallLine(p.CommandArgument);
    const QString host = line.host.isEmpty() ? ConnectionMessages::ask(p, Id::CallHost) : line.host;
    if (host.isEmpty())
        return;
    // A wrong port in the line is treated like a missing one: the question follows directly, and
    // the wrong-port message appears only for answers given there.
    std::optional<int> port = line.port ? PortFromText(*line.port) : std::nullopt;
    if (!port)
        port = askCallPort(p);
    if (!port)
        return;
    // The first step that changes anything: the returns above leave a wait or call under way as it
    // was. It closes the socket, so it has to come before the new host and port are set and
    // Connect() is called.
    ShowConnectionStatus(p, socket);
    p.RemoteHost = host;
    p.RemotePort = *port;
    FrmMain& f = p.frmMain();
    // The socket refuses a host of only spaces; to the person it is a call that reached no one.
    if (host.trimmed().isEmpty()) {
        // This branch leaves without Connect() or ShowCalling(), so no call is under way
        // afterwards, though the line is still handed to the dialogue as for a real call.
        AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
        p.prompter().beep();
        f.lblStatus->setText(StatusLine::forNoConnection(p));
        return;
    }
    socket.setRemoteHost(p.RemoteHost);
    socket.setRemotePort(p.RemotePort);
    socket.Connect();
    f.lblStatus->setText(StatusLine::forCallStarted(p));
    AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
    // Shows the host as the user gave it, which may be a name and not an address.
    f.lblRemoteIP->setText(p.RemoteHost);
    f.lblRemotePort->setText(number(p.RemotePort));
    ShowCalling(p);
}

void wait(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
          bool clear) {
    if (!mayWait(p))
        return;
    const std::optional<int> port = waitPort(p, waitPortText(p.CommandArgument));
    if (!port)
        return;
    // As in call(), the old wait or call ends only now that a port is settled, and before the
    // socket is given its new port.
    ShowConnectionStatus(p, socket);
    socket.setLocalPort(*port);
    socket.Listen();
    // Read back after Listen(), because a wait on port 0 may end up on another port. The router
    // request and the port label below use this value, not the one asked for.
    p.LocalPort = socket.LocalPort();
    // open() only queues the request, so a slow router does not delay the lines below; the status
    // line starts without its answer.
    if (p.MapPort)
        p.portMapping().open(p.LocalPort);
    FrmMain& f = p.frmMain();
    f.lblStatus->setText(StatusLine::forWaitStarted(p));
    AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
    f.lblLocalPort->setText(number(p.LocalPort));
    ShowWaiting(p);
}

void refresh(Parlavox& p, SocketControl& socket) {
    if (!mayRefresh(p, socket))
        return;
    ShowConnectionStatus(p, socket);
    // Taking over the socket's address is what makes a second refresh unnecessary: mayRefresh()
    // then finds both equal until the address changes again.
    p.LocalIP = socket.LocalIP();
    FrmMain& f = p.frmMain();
    f.lblStatus->clear();
    f.lblLocalIP->setText(p.LocalIP);
    // These labels describe the connection that has just been given up, so they are emptied
    // together.
    for (Label* label : {f.lblLocalPort, f.lblBytesSent, f.lblChatStartDateTime, f.lblChatDuration,
                         f.lblRemoteIP, f.lblRemotePort, f.lblBytesReceived, f.lblRemoteNickname})
        label->clear();
}

} // namespace

void CommandCall(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear) {
    RunHandler(p, "206", Closing::Focus, [&] {
        call(p, socket, dialogue, commands, clear);
        // Reached also when call() returns early, after a refusal or an unanswered question, so
        // the user can go on typing.
        commands.setFocus();
    });
}

void CommandWait(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear) {
    RunHandler(p, "205", Closing::Focus, [&] {
        wait(p, socket, dialogue, commands, clear);
        commands.setFocus();
    });
}

void CommandCancel(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                   bool clear) {
    RunHandler(p, "216", Closing::Focus, [&] {
        if (p.IsWaiting || p.IsCalling) {
            // Kept before ShowConnectionStatus() runs, so the choice between the two status lines
            // does not depend on what that call does to the flags.
            const bool waiting = p.IsWaiting;
            ShowConnectionStatus(p, socket);
            p.frmMain().lblStatus->setText(waiting ? StatusLine::forWaitStopped(p)
                                                   : StatusLine::forCallCancelled(p));
            AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
            return;
        }
        // This path does not go through AppendToDialogue(), so it empties the command box itself,
        // whatever clear says.
        ConnectionMessages::show(p, Id::CancelNothing);
        commands.setText(QString());
        commands.setFocus();
    });
}

void CommandClose(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                  bool clear) {
    RunHandler(p, "217", Closing::Focus, [&] {
        if (!p.IsConnected) {
            ConnectionMessages::show(p, Id::CloseNothing);
            commands.setText(QString());
            commands.setFocus();
            return;
        }
        // Built while the chat is still connected, and used twice: in the status label and as the
        // notice. Unlike CommandCancel(), which calls ShowConnectionStatus() first, this leaves it
        // for last.
        const QString line = StatusLine::forClosedByUser(p);
        p.frmMain().lblStatus->setText(line);
        AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
        WriteConnectionNotice(p, line, socket);
        // Turned off only after the closing notice has been written.
        p.LogActive = false;
        p.prompter().beep();
        // The socket closes here; the peer's Close event tells it the chat has ended.
        ShowConnectionStatus(p, socket);
    });
}

void CommandRefresh(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                    RichTextBox& commands, bool clear) {
    // Both parameters are there only to match the other commands' signature; a refresh adds
    // nothing to the dialogue.
    Q_UNUSED(dialogue);
    Q_UNUSED(clear);
    RunHandler(p, "237", Closing::Focus, [&] {
        refresh(p, socket);
        commands.setFocus();
    });
}
