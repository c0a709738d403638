#include "shutdown.h"

#include "connection/connection_notice.h"
#include "connection/status_lines.h"
#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

#include <optional>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString question(bool greek) {
    if (greek)
        return QStringLiteral("Θέλετε πράγματι να κλείσετε την εφαρμογή και να επιστρέψετε ") +
               QStringLiteral("στο περιβάλλον των Windows;");
    return QStringLiteral("Do you really want to shut down the application and return ") +
           QStringLiteral("to the Windows environment?");
}

QString title(bool greek) {
    return greek ? QStringLiteral("Εντολή «/EXIT» ή «/ΈΞΟΔΟΣ»") : QStringLiteral("Command '/EXIT'");
}

// What would be given up; nullopt when the copy is idle and may simply end.
std::optional<QString> situation(const Parlavox& p) {
    const QString localPort = QString::number(p.LocalPort);
    const QString remotePort = QString::number(p.RemotePort);
    if (p.IsWaiting) {
        if (p.IsGreek)
            return QStringLiteral("Βρίσκεσθε σε αναμονή για εισερχόμενη κλήση μέσω της θύρας ") +
                   localPort + QStringLiteral(".");
        return QStringLiteral("You are currently waiting for an incoming call on port ") +
               localPort + QStringLiteral(".");
    }
    if (p.IsCalling) {
        if (p.IsGreek)
            return QStringLiteral("Έχετε καλέσει τον απομακρυσμένο υπολογιστή ") + p.RemoteHost +
                   QStringLiteral(", μέσω της θύρας ") + remotePort +
                   QStringLiteral(" και αναμένετε απάντηση.");
        return QStringLiteral("You have placed a call to the remote computer ") + p.RemoteHost +
               QStringLiteral(", on port ") + remotePort +
               QStringLiteral(" and are currently waiting for a response.");
    }
    if (p.IsConnected) {
        if (p.IsGreek)
            return QStringLiteral("Έχετε συνδεθεί με τον απομακρυσμένο υπολογιστή ") +
                   QStringLiteral("στην διεύθυνση ") + p.RemoteIP +
                   QStringLiteral(", μέσω της θύρας ") + remotePort +
                   QStringLiteral(" και η σύνδεση αυτή είναι ενεργός.");
        return QStringLiteral("You are curently connected to the remote computer ") +
               QStringLiteral("at address ") + p.RemoteIP + QStringLiteral(", on port ") +
               remotePort + QStringLiteral(" and the connection is still active.");
    }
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
        const std::optional<QString> sentence = situation(p);
        if (!sentence) {
            p.ExitConfirmed = true;
            return;
        }
        const Prompt::Answer answer = p.prompter().messageBox(
            *sentence + crlf + crlf + question(p.IsGreek), title(p.IsGreek), Prompt::Buttons::YesNo,
            Prompt::Icon::Question, Prompt::Answer::No);
        if (answer != Prompt::Answer::Yes) {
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
