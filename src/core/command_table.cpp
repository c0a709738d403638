#include "command_table.h"

#include "connection/operations.h"
#include "core/back_colors.h"
#include "core/clearing.h"
#include "core/font_size.h"
#include "core/history.h"
#include "core/nickname.h"
#include "core/parlavox.h"
#include "core/stamps.h"
#include "core/typing_format.h"
#include "files/dialogue_files.h"
#include "files/folder_actions.h"
#include "macros/macro_actions.h"
#include "platform/toggle_button.h"
#include "shell/always_on_top.h"
#include "shell/context_help.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "shell/language.h"
#include "shell/shutdown.h"

#include <QAction>

namespace {

// A menu action reads the item's check mark as it stands; the command sets it first so that
// the action reaches the state the keyword names.
void runWithMark(Parlavox& p, QAction& item, bool mark, CommandAction action) {
    item.setChecked(mark);
    action(p);
}

void logOn(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuFileLogRecord, false, LogRecordAction);
}
void logOff(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuFileLogRecord, true, LogRecordAction);
}
void dateOn(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuToolsDate, false, ToggleDateStamp);
}
void dateOff(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuToolsDate, true, ToggleDateStamp);
}
void timeOn(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuToolsTime, false, ToggleTimeStamp);
}
void timeOff(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuToolsTime, true, ToggleTimeStamp);
}

void boldOn(Parlavox& p) {
    p.frmMain().chkBold->setValue(true);
}
void boldOff(Parlavox& p) {
    p.frmMain().chkBold->setValue(false);
}
void italicsOn(Parlavox& p) {
    p.frmMain().chkItalics->setValue(true);
}
void italicsOff(Parlavox& p) {
    p.frmMain().chkItalics->setValue(false);
}
void underlineOn(Parlavox& p) {
    p.frmMain().chkUnderline->setValue(true);
}
void underlineOff(Parlavox& p) {
    p.frmMain().chkUnderline->setValue(false);
}

void fontColor(Parlavox& p) {
    ColorSwatchPressed(p, Qt::LeftButton);
}

void english(Parlavox& p) {
    p.IsGreek = false;
    ApplyLanguage(p);
}
void greek(Parlavox& p) {
    p.IsGreek = true;
    ApplyLanguage(p);
}

Command row(const char16_t* english, const char16_t* greek, CommandKind kind) {
    return Command{QString::fromUtf16(english), QString::fromUtf16(greek), kind};
}

Command withProcedure(const char16_t* english, const char16_t* greek, CommandKind kind,
                      CommandProcedure procedure) {
    Command command = row(english, greek, kind);
    command.procedure = procedure;
    return command;
}

Command clearThen(const char16_t* english, const char16_t* greek, CommandAction action) {
    Command command = row(english, greek, CommandKind::ClearThen);
    command.action = action;
    return command;
}

Command procedure(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::Procedure, procedure);
}

Command collapsed(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::CollapsedProcedure, procedure);
}

Command exitCommand(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::Exit, procedure);
}

Command actionLine(const char16_t* english, const char16_t* greek) {
    return row(english, greek, CommandKind::ActionLine);
}

} // namespace

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table{
        clearThen(u"/MACROSFOLDER", u"/ΦΆΚΕΛΛΟΣΜΑΚΡΟΕΝΤΟΛΏΝ", MacrosFolderAction),
        clearThen(u"/LOGFOLDER", u"/ΦΆΚΕΛΛΟΣΚΑΤΑΓΡΑΦΉΣ", LogFolderAction),
        clearThen(u"/LOGDIALOGUE", u"/ΚΑΤΑΓΡΑΦΉΔΙΑΛΌΓΟΥ", logOn),
        clearThen(u"/DONTLOGDIALOGUE", u"/ΌΧΙΚΑΤΑΓΡΑΦΉΔΙΑΛΌΓΟΥ", logOff),
        clearThen(u"/LOADDIALOGUE", u"/ΦΌΡΤΩΜΑΔΙΑΛΌΓΟΥ", LoadDialogueAction),
        clearThen(u"/SAVEDIALOGUEAS", u"/ΑΠΟΘΉΚΕΥΣΗΔΙΑΛΌΓΟΥΩΣ", SaveDialogueAsAction),
        exitCommand(u"/EXIT", u"/ΈΞΟΔΟΣ", CommandExit),
        collapsed(u"/WAIT", u"/ΑΝΑΜΟΝΉ", CommandWait),
        collapsed(u"/CALL", u"/ΚΛΉΣΗ", CommandCall),
        procedure(u"/CANCEL", u"/ΑΚΎΡΩΣΗ", CommandCancel),
        procedure(u"/CLOSE", u"/ΚΛΕΊΣΙΜΟ", CommandClose),
        procedure(u"/REFRESH", u"/ΑΝΑΝΈΩΣΗ", CommandRefresh),
        clearThen(u"/BOLD", u"/ΈΝΤΟΝΑ", boldOn),
        clearThen(u"/NOTBOLD", u"/ΌΧΙΈΝΤΟΝΑ", boldOff),
        clearThen(u"/ITALICS", u"/ΠΛΆΓΙΑ", italicsOn),
        clearThen(u"/NOTITALICS", u"/ΌΧΙΠΛΆΓΙΑ", italicsOff),
        clearThen(u"/UNDERLINED", u"/ΥΠΟΓΡΑΜΜΙΣΜΈΝΑ", underlineOn),
        clearThen(u"/NOTUNDERLINED", u"/ΌΧΙΥΠΟΓΡΑΜΜΙΣΜΈΝΑ", underlineOff),
        collapsed(u"/SIZE", u"/ΜΈΓΕΘΟΣ", CommandFontSize),
        clearThen(u"/FONTCOLOR", u"/ΧΡΏΜΑΓΡΑΜΜΑΤΟΣΕΙΡΆΣ", fontColor),
        clearThen(u"/FONT", u"/ΓΡΑΜΜΑΤΟΣΕΙΡΆ", FontSettingsAction),
        clearThen(u"/DIALOGUEBACKCOLOR", u"/ΧΡΏΜΑΦΌΝΤΟΥΔΙΑΛΌΓΟΥ", DialogueBackColorAction),
        clearThen(u"/COMMANDSBACKCOLOR", u"/ΧΡΏΜΑΦΌΝΤΟΥΕΝΤΟΛΏΝ", CommandsBackColorAction),
        collapsed(u"/NICK", u"/ΨΕΥΔΏΝΥΜΟ", CommandNick),
        clearThen(u"/EDITMACROS", u"/ΕΠΕΞΕΡΓΑΣΊΑΜΑΚΡΟΕΝΤΟΛΏΝ", EditMacrosAction),
        clearThen(u"/CLEARDIALOGUE", u"/ΚΑΘΆΡΙΣΜΑΔΙΑΛΌΓΟΥ", ClearDialogueAction),
        clearThen(u"/CLEARCOMMANDS", u"/ΚΑΘΆΡΙΣΜΑΕΝΤΟΛΩΝ", ClearCommandsAction),
        clearThen(u"/CLEARHISTORY", u"/ΚΑΘΆΡΙΣΜΑΙΣΤΟΡΙΚΟΎ", ClearHistoryAction),
        clearThen(u"/DATE", u"/ΗΜΕΡΟΜΗΝΊΑ", dateOn),
        clearThen(u"/NODATE", u"/ΌΧΙΗΜΕΡΟΜΗΝΊΑ", dateOff),
        clearThen(u"/TIME", u"/ΏΡΑ", timeOn),
        clearThen(u"/NOTIME", u"/ΌΧΙΏΡΑ", timeOff),
        clearThen(u"/ALWAYSONTOP", u"/ΠΆΝΤΑΣΕΠΡΏΤΟΠΛΆΝΟ", AlwaysOnTopCommand),
        clearThen(u"/NOTALWAYSONTOP", u"/ΌΧΙΠΆΝΤΑΣΕΠΡΏΤΟΠΛΆΝΟ", NotAlwaysOnTopCommand),
        clearThen(u"/ENGLISH", u"/ΑΓΓΛΙΚΉ", english),
        clearThen(u"/GREEK", u"/ΕΛΛΗΝΙΚΉ", greek),
        clearThen(u"/HELPDETAILED", u"/ΒΟΉΘΕΙΑΛΕΠΤΟΜΕΡΉΣ", HelpDetailedClick),
        clearThen(u"/HELPABOUT", u"/ΒΟΉΘΕΙΑΣΧΕΤΙΚΆ", ShowAboutBox),
        actionLine(u"/ME", u"/ΕΓΏ"),
    };
    return table;
}

const Command* findCommand(const QString& keyword) {
    for (const Command& command : commandTable()) {
        if (command.english == keyword || command.greek == keyword)
            return &command;
    }
    return nullptr;
}
