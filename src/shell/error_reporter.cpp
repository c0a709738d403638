// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_reporter.h"

#include "connection/connection_notice.h"
#include "connection/connection_status.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "shell/shell_messages.h"

namespace {

// Reports a handler's failure and then puts the focus where the handler wants it.
// ReportHandlerFailure passes the main window's socket to ReportError, which settles the
// connection and the log before it asks whether to shut down. The closing step comes last and does
// nothing once the program has ended.
void runClosingStep(Parlavox& p, Closing closing) {
    if (p.isEnded())
        return;
    switch (closing) {
    case Closing::Focus:
        p.frmMain().rtbCommands->setFocus();
        break;
    case Closing::EditorFocus:
        // Without a macro editing box the focus stays where it is.
        if (p.macroEditingBox)
            p.macroEditingBox->setFocus();
        break;
    case Closing::None:
        break;
    }
}

} // namespace

void ReportError(Parlavox& p, int number, const QString& description, const QString& location,
                 SocketControl& socket) {
    // Read first, because the next call returns the connection to idle, and the log still has to
    // learn whether a chat was on.
    const bool chatEnds = p.IsConnected;
    ShowConnectionStatus(p, socket);
    EndLogAfterFailure(p, chatEnds);
    if (ShellMessages::show(p, ShellMessages::Id::Failure,
                            {QString::number(number), description, p.ProgramTitle, location}) ==
        Prompt::Answer::Yes)
        p.Unload();
}

void ReportHandlerFailure(Parlavox& p, int number, const QString& description,
                          const QString& location, Closing closing) {
    if (p.isEnded())
        return;
    try {
        ReportError(p, number, description, location, *p.frmMain().sckControl);
    } catch (const ProgramEnded&) {
        // The copy ended while the report was open: the handler leaves as after a Yes.
        return;
    }
    // A Yes can end the program without an exception reaching this function, so runClosingStep
    // checks isEnded again.
    runClosingStep(p, closing);
}
