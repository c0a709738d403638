#include "error_reporter.h"

#include "connection/connection_notice.h"
#include "connection/connection_status.h"
#include "core/parlavox.h"
#include "platform/line_breaks.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <utility>

namespace {

QString messageText(bool greek, int number, const QString& description) {
    const QString decimal = QString::number(number);
    if (greek) {
        return QStringLiteral("Παρουσιάσθηκε το σφάλμα με αριθμό ") + decimal +
               QStringLiteral(" και περιγραφή «") + description + QStringLiteral("».") +
               LineBreaks::CrLf + LineBreaks::CrLf +
               QStringLiteral("Η εφαρμογή δεν μπορεί να εκτελέσει την εργασία ") +
               QStringLiteral("που ζητήσατε.") + LineBreaks::CrLf + LineBreaks::CrLf +
               QStringLiteral("Θέλετε να διακοπεί η λειτουργία της εφαρμογής και ") +
               QStringLiteral("να επιστρέψετε στο περιβάλλον των Windows;");
    }
    return QStringLiteral("Error condition ") + decimal +
           QStringLiteral(" with the description '") + description +
           QStringLiteral("' has occured.") + LineBreaks::CrLf + LineBreaks::CrLf +
           QStringLiteral("The application cannot perform the requested operation.") +
           LineBreaks::CrLf + LineBreaks::CrLf +
           QStringLiteral("Do you want to shut down the application and return ") +
           QStringLiteral("to the Windows environment?");
}

void runClosingStep(Parlavox& p, Closing closing) {
    if (p.isEnded())
        return;
    switch (closing) {
    case Closing::Focus:
        p.frmMain().rtbCommands->setFocus();
        break;
    case Closing::EditorFocus:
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
    const QString text = messageText(p.IsGreek, number, description);
    const bool chatEnds = p.IsConnected;
    ShowConnectionStatus(p, socket);
    EndLogAfterFailure(p, chatEnds);
    const QString title = p.ProgramTitle + QStringLiteral(", ") + location + QStringLiteral(".");
    const Prompt::Answer answer = p.prompter().messageBox(
        text, title, Prompt::Buttons::YesNo, Prompt::Icon::Question, Prompt::Answer::No);
    if (answer == Prompt::Answer::Yes)
        p.Unload();
}

HandlerScope::HandlerScope(Parlavox& p)
    : p_(p)
    , nested_(p.handlerDepth > 0) {
    ++p_.handlerDepth;
}

HandlerScope::~HandlerScope() {
    --p_.handlerDepth;
}

EventLoopScope::EventLoopScope(Parlavox& p)
    : p_(p)
    , depth_(std::exchange(p.handlerDepth, 0)) {}

EventLoopScope::~EventLoopScope() {
    p_.handlerDepth = depth_;
}

void EventLoopScope::closed() const {
    p_.handlerDepth = depth_;
    if (p_.isEnded() && depth_ > 0)
        throw ProgramEnded{};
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
    runClosingStep(p, closing);
}

void ContinueEnding() {
    throw ProgramEnded{};
}

void ReportUnexpected(Parlavox& p, const char* what, const char* location, Closing closing) {
    ReportHandlerFailure(p, ErrorNumber::Internal, QString::fromLocal8Bit(what),
                         QString::fromLatin1(location), closing);
}
