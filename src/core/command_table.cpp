// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command is one row below, in menu order: its menu item as designed (the window builds the
// item from it, the README's command list reads it), what a click runs, and its English and Greek
// keywords. To add a command:
//   - add its row: same() when the item and the keyword run one action, asKeyword() when the item
//     runs the keyword's command procedure, row() otherwise, such as a checkable item with an on
//     and an off keyword (which can reach their mark through runWithMark and the click's action);
//   - add the item's caption in both languages to main_window_texts.cpp and what the keywords do
//     to tools/readme_commands.cpp, then build update_readme;
//   - a member in FrmMain (named in the row) only if the program reads the item elsewhere.
#include "command_table.h"

#include "connection/encryption_commands.h"
#include "connection/notification_text_choice.h"
#include "connection/operations.h"
#include "connection/port_mapping_choice.h"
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

#include <utility>

namespace {

// A menu action reads the item's check mark as it stands; the command sets it first so that
// the action reaches the state the keyword names.
void runWithMark(Parlavox& p, QAction& item, bool mark, CommandAction action) {
    // QAction::setChecked emits toggled but not triggered, so this line does not count as a click.
    // It has no effect on an item that is not checkable, so the row of an item used here needs the
    // Checkable flag.
    item.setChecked(mark);
    action(p);
}

// The mark passed is the opposite of the state the keyword names, because the action takes it as
// the state before a click. With false set first, /LOGDIALOGUE ends with logging on even if it was
// on already; passing true here would turn it off.
void logOn(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuFileLogRecord, false, LogRecordAction);
}
void logOff(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuFileLogRecord, true, LogRecordAction);
}
// The same inverted mark as for the log: false leads to the date stamp being on, true to it being
// off.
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

// Here too the mark is the state to leave, not the one to reach.
void portMapOn(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuCommPortMapping, false, TogglePortMapping);
}
void portMapOff(Parlavox& p) {
    runWithMark(p, *p.frmMain().mnuCommPortMapping, true, TogglePortMapping);
}

// The font keywords set the toggle button instead of a menu mark. The value given is therefore the
// final state, not the inverted one that runWithMark needs.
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

// Acts as a left press on the colour swatch, so the keyword and the menu item follow the same path
// as the mouse.
void fontColor(Parlavox& p) {
    ColorSwatchPressed(p, Qt::LeftButton);
}

// The flag is set before ApplyLanguage, which receives no language of its own and has only the
// program's state to go by.
void english(Parlavox& p) {
    p.IsGreek = false;
    ApplyLanguage(p);
}
void greek(Parlavox& p) {
    p.IsGreek = true;
    ApplyLanguage(p);
}

// Leaves action and procedure null, as their defaults in Command set them. The helpers below fill
// in the one that their kind uses.
Command keyword(const char16_t* english, const char16_t* greek, CommandKind kind) {
    return Command{QString::fromUtf16(english), QString::fromUtf16(greek), kind};
}

// Shared by the three kinds that run a CommandProcedure: Procedure, CollapsedProcedure and Exit.
// Keeping kind and pointer in one call prevents a row with the kind but no procedure.
Command withProcedure(const char16_t* english, const char16_t* greek, CommandKind kind,
                      CommandProcedure procedure) {
    Command command = keyword(english, greek, kind);
    command.procedure = procedure;
    return command;
}

// ClearThen is the one kind that uses action, so procedure stays null. Such a command cannot be
// given to asKeyword, whose rows are run through procedure.
Command clearThen(const char16_t* english, const char16_t* greek, CommandAction action) {
    Command command = keyword(english, greek, CommandKind::ClearThen);
    command.action = action;
    return command;
}

// Inside the body the parameter hides the function of the same name, so procedure there means the
// pointer.
Command procedure(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::Procedure, procedure);
}

// Chosen for /WAIT, /CALL, /SIZE and /NICK, so that extra spaces in the typed line do not reach
// their procedures. /CANCEL, /CLOSE and /REFRESH take the line as typed.
Command collapsed(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::CollapsedProcedure, procedure);
}

// Has a kind of its own although it carries an ordinary procedure, because the interpreter must
// also end the copy when the person confirmed.
Command exitCommand(const char16_t* english, const char16_t* greek, CommandProcedure procedure) {
    return withProcedure(english, greek, CommandKind::Exit, procedure);
}

// Both function pointers stay null, so the interpreter must go by the kind and call neither.
Command actionLine(const char16_t* english, const char16_t* greek) {
    return keyword(english, greek, CommandKind::ActionLine);
}

// Bit flags that the rows join with |. AfterSeparator | Checkable gives 3, and item tests each bit
// separately. Joining two of these values yields an int, which is why item takes its look as an
// int. A further flag needs the next free bit, 4.
enum Look { Plain = 0, Checkable = 1, AfterSeparator = 2 };

// A menu item as designed: its name, the window's member that holds it, its keys, its help topic.
CommandRow item(const char* name, QAction* FrmMain::*element, QKeyCombination keys, int helpNumber,
                int look = Plain) {
    CommandRow row;
    // The values are matched to MenuItem by position, so their order must follow its fields. The
    // element is a pointer to a member of FrmMain, not a QAction, which lets the table be built
    // without a window.
    row.menu = {name, QKeySequence(keys), helpNumber, (look & Checkable) != 0, element};
    // Kept beside the menu entry rather than in it, since the separator becomes an entry of its
    // own in menuItems.
    row.afterSeparator = (look & AfterSeparator) != 0;
    return row;
}

// The keyword list may be empty when there is a click, as for mnuToolsSaveMacro. With a null click
// it must begin with a command that has a procedure, because RunMenuItem then calls the first one.
CommandRow row(CommandRow item, CommandAction click, std::vector<Command> keywords) {
    item.click = click;
    item.keywords = std::move(keywords);
    return item;
}

// The item and its one keyword run the same action.
CommandRow same(CommandRow item, const char16_t* english, const char16_t* greek,
                CommandAction action) {
    // Only the typed keyword is a ClearThen command. A click runs the bare action through
    // RunMenuItem, which does not empty the command box first.
    return row(std::move(item), action, {clearThen(english, greek, action)});
}

// The item runs the keyword's procedure as if its bare keyword were typed.
CommandRow asKeyword(CommandRow item, Command command) {
    // The null click is what makes RunMenuItem call the keyword's procedure. Commands from
    // procedure or collapsed fit here; one from clearThen or actionLine has no procedure to call.
    return row(std::move(item), nullptr, {std::move(command)});
}

// The menu name stays null, so menuItems passes over the row while findCommand still finds its
// keyword.
CommandRow keywordOnly(Command command) {
    CommandRow only;
    only.keywords = {std::move(command)};
    return only;
}

using F = FrmMain;

} // namespace

const std::vector<CommandRow>& commandRows() {
    // Built on the first call and kept until the program ends. It must stay constant, as
    // findCommand hands out pointers into it. The row order is also the order of the items within
    // each menu.
    static const std::vector<CommandRow> table{
        same(item("mnuFileMacrosFolder", &F::mnuFileMacrosFolder, Qt::SHIFT | Qt::Key_F8, 31020),
             u"/MACROSFOLDER", u"/ΦΆΚΕΛΛΟΣΜΑΚΡΟΕΝΤΟΛΏΝ", MacrosFolderAction),
        same(item("mnuFileLogFolder", &F::mnuFileLogFolder, Qt::CTRL | Qt::Key_F8, 31030),
             u"/LOGFOLDER", u"/ΦΆΚΕΛΛΟΣΚΑΤΑΓΡΑΦΉΣ", LogFolderAction),
        row(item("mnuFileLogRecord", &F::mnuFileLogRecord, Qt::CTRL | Qt::Key_L, 31040,
                 AfterSeparator | Checkable),
            LogRecordAction,
            {clearThen(u"/LOGDIALOGUE", u"/ΚΑΤΑΓΡΑΦΉΔΙΑΛΌΓΟΥ", logOn),
             clearThen(u"/DONTLOGDIALOGUE", u"/ΌΧΙΚΑΤΑΓΡΑΦΉΔΙΑΛΌΓΟΥ", logOff)}),
        same(
            item("mnuFileLogOpen", &F::mnuFileLogOpen, Qt::CTRL | Qt::Key_O, 31050, AfterSeparator),
            u"/LOADDIALOGUE", u"/ΦΌΡΤΩΜΑΔΙΑΛΌΓΟΥ", LoadDialogueAction),
        same(item("mnuFileLogSaveAs", &F::mnuFileLogSaveAs, Qt::Key_F8, 31060), u"/SAVEDIALOGUEAS",
             u"/ΑΠΟΘΉΚΕΥΣΗΔΙΑΛΌΓΟΥΩΣ", SaveDialogueAsAction),
        row(item("mnuFileExit", &F::mnuFileExit, Qt::CTRL | Qt::Key_F12, 31070, AfterSeparator),
            FileExitClick, {exitCommand(u"/EXIT", u"/ΈΞΟΔΟΣ", CommandExit)}),

        asKeyword(item("mnuCommWait", &F::mnuCommWait, Qt::CTRL | Qt::Key_W, 33020),
                  collapsed(u"/WAIT", u"/ΑΝΑΜΟΝΉ", CommandWait)),
        asKeyword(item("mnuCommCall", &F::mnuCommCall, Qt::CTRL | Qt::Key_P, 33030),
                  collapsed(u"/CALL", u"/ΚΛΉΣΗ", CommandCall)),
        asKeyword(
            item("mnuCommCancel", &F::mnuCommCancel, Qt::CTRL | Qt::Key_Q, 33040, AfterSeparator),
            procedure(u"/CANCEL", u"/ΑΚΎΡΩΣΗ", CommandCancel)),
        asKeyword(item("mnuCommClose", &F::mnuCommClose, Qt::CTRL | Qt::Key_H, 33050),
                  procedure(u"/CLOSE", u"/ΚΛΕΊΣΙΜΟ", CommandClose)),
        asKeyword(
            item("mnuCommRefresh", &F::mnuCommRefresh, Qt::CTRL | Qt::Key_R, 33060, AfterSeparator),
            procedure(u"/REFRESH", u"/ΑΝΑΝΈΩΣΗ", CommandRefresh)),
        row(item("mnuCommEncrypt", &F::mnuCommEncrypt, Qt::Key_F7, 33070,
                 AfterSeparator | Checkable),
            CommEncryptClick,
            {clearThen(u"/ENCRYPT", u"/ΚΡΥΠΤΟΓΡΆΦΗΣΗ", EncryptCommand),
             clearThen(u"/NOTENCRYPT", u"/ΌΧΙΚΡΥΠΤΟΓΡΆΦΗΣΗ", NotEncryptCommand)}),
        keywordOnly(clearThen(u"/SAFETYNUMBER", u"/ΑΡΙΘΜΌΣΑΣΦΑΛΕΊΑΣ", SafetyNumberCommand)),
        row(item("mnuCommPortMapping", &F::mnuCommPortMapping, Qt::CTRL | Qt::Key_M, 33080,
                 Checkable),
            TogglePortMapping,
            {clearThen(u"/PORTMAP", u"/ΆΝΟΙΓΜΑΘΎΡΑΣ", portMapOn),
             clearThen(u"/NOTPORTMAP", u"/ΌΧΙΆΝΟΙΓΜΑΘΎΡΑΣ", portMapOff)}),

        row(item("mnuFormatFontBold", &F::mnuFormatFontBold, Qt::CTRL | Qt::Key_B, 35020,
                 Checkable),
            BoldMenuAction,
            {clearThen(u"/BOLD", u"/ΈΝΤΟΝΑ", boldOn),
             clearThen(u"/NOTBOLD", u"/ΌΧΙΈΝΤΟΝΑ", boldOff)}),
        row(item("mnuFormatFontItalics", &F::mnuFormatFontItalics, Qt::CTRL | Qt::Key_I, 35030,
                 Checkable),
            ItalicsMenuAction,
            {clearThen(u"/ITALICS", u"/ΠΛΆΓΙΑ", italicsOn),
             clearThen(u"/NOTITALICS", u"/ΌΧΙΠΛΆΓΙΑ", italicsOff)}),
        row(item("mnuFormatFontUnderline", &F::mnuFormatFontUnderline, Qt::CTRL | Qt::Key_U, 35040,
                 Checkable),
            UnderlineMenuAction,
            {clearThen(u"/UNDERLINED", u"/ΥΠΟΓΡΑΜΜΙΣΜΈΝΑ", underlineOn),
             clearThen(u"/NOTUNDERLINED", u"/ΌΧΙΥΠΟΓΡΑΜΜΙΣΜΈΝΑ", underlineOff)}),
        asKeyword(item("mnuFormatFontSize", &F::mnuFormatFontSize, Qt::CTRL | Qt::Key_S, 35050),
                  collapsed(u"/SIZE", u"/ΜΈΓΕΘΟΣ", CommandFontSize)),
        same(item("mnuFormatFontColor", &F::mnuFormatFontColor, Qt::CTRL | Qt::Key_K, 35060),
             u"/FONTCOLOR", u"/ΧΡΏΜΑΓΡΑΜΜΑΤΟΣΕΙΡΆΣ", fontColor),
        same(item("mnuFormatFontSettings", &F::mnuFormatFontSettings, Qt::CTRL | Qt::Key_F, 35070),
             u"/FONT", u"/ΓΡΑΜΜΑΤΟΣΕΙΡΆ", FontSettingsAction),
        same(item("mnuFormatBackcolorDialogue", &F::mnuFormatBackcolorDialogue,
                  Qt::SHIFT | Qt::Key_F4, 35080, AfterSeparator),
             u"/DIALOGUEBACKCOLOR", u"/ΧΡΏΜΑΦΌΝΤΟΥΔΙΑΛΌΓΟΥ", DialogueBackColorAction),
        same(item("mnuFormatBackcolorCommands", &F::mnuFormatBackcolorCommands,
                  Qt::CTRL | Qt::Key_F4, 35090),
             u"/COMMANDSBACKCOLOR", u"/ΧΡΏΜΑΦΌΝΤΟΥΕΝΤΟΛΏΝ", CommandsBackColorAction),

        asKeyword(item("mnuToolsNick", &F::mnuToolsNick, Qt::CTRL | Qt::Key_N, 37020),
                  collapsed(u"/NICK", u"/ΨΕΥΔΏΝΥΜΟ", CommandNick)),
        same(item("mnuToolsEditMacros", &F::mnuToolsEditMacros, Qt::Key_F9, 37030, AfterSeparator),
             u"/EDITMACROS", u"/ΕΠΕΞΕΡΓΑΣΊΑΜΑΚΡΟΕΝΤΟΛΏΝ", EditMacrosAction),
        row(item("mnuToolsSaveMacro", &F::mnuToolsSaveMacro, Qt::SHIFT | Qt::Key_F9, 37040),
            SaveMacroAction, {}),
        same(item("mnuToolsClearDialogue", &F::mnuToolsClearDialogue, Qt::SHIFT | Qt::Key_F5, 37050,
                  AfterSeparator),
             u"/CLEARDIALOGUE", u"/ΚΑΘΆΡΙΣΜΑΔΙΑΛΌΓΟΥ", ClearDialogueAction),
        same(item("mnuToolsClearCommands", &F::mnuToolsClearCommands, Qt::CTRL | Qt::Key_F5, 37060),
             u"/CLEARCOMMANDS", u"/ΚΑΘΆΡΙΣΜΑΕΝΤΟΛΩΝ", ClearCommandsAction),
        same(item("mnuToolsClearHistory", &F::mnuToolsClearHistory, Qt::Key_F5, 37070),
             u"/CLEARHISTORY", u"/ΚΑΘΆΡΙΣΜΑΙΣΤΟΡΙΚΟΎ", ClearHistoryAction),
        row(item("mnuToolsDate", &F::mnuToolsDate, Qt::CTRL | Qt::Key_D, 37080,
                 AfterSeparator | Checkable),
            ToggleDateStamp,
            {clearThen(u"/DATE", u"/ΗΜΕΡΟΜΗΝΊΑ", dateOn),
             clearThen(u"/NODATE", u"/ΌΧΙΗΜΕΡΟΜΗΝΊΑ", dateOff)}),
        row(item("mnuToolsTime", &F::mnuToolsTime, Qt::CTRL | Qt::Key_T, 37090, Checkable),
            ToggleTimeStamp,
            {clearThen(u"/TIME", u"/ΏΡΑ", timeOn), clearThen(u"/NOTIME", u"/ΌΧΙΏΡΑ", timeOff)}),
        row(item("mnuToolsAlwaysOnTop", &F::mnuToolsAlwaysOnTop, Qt::Key_F6, 37100,
                 AfterSeparator | Checkable),
            ToolsAlwaysOnTopClick,
            {clearThen(u"/ALWAYSONTOP", u"/ΠΆΝΤΑΣΕΠΡΏΤΟΠΛΆΝΟ", AlwaysOnTopCommand),
             clearThen(u"/NOTALWAYSONTOP", u"/ΌΧΙΠΆΝΤΑΣΕΠΡΏΤΟΠΛΆΝΟ", NotAlwaysOnTopCommand)}),
        row(item("mnuToolsNotificationText", &F::mnuToolsNotificationText, Qt::SHIFT | Qt::Key_F6,
                 37105, Checkable),
            ToolsNotificationTextClick,
            {clearThen(u"/NOTIFYTEXT", u"/ΚΕΊΜΕΝΟΕΙΔΟΠΟΙΉΣΕΩΝ", NotificationTextCommand),
             clearThen(u"/NOTNOTIFYTEXT", u"/ΌΧΙΚΕΊΜΕΝΟΕΙΔΟΠΟΙΉΣΕΩΝ", NotNotificationTextCommand)}),
        same(item("mnuToolsLanguageEnglish", &F::mnuToolsLanguageEnglish, Qt::CTRL | Qt::Key_E,
                  37110, AfterSeparator | Checkable),
             u"/ENGLISH", u"/ΑΓΓΛΙΚΉ", english),
        same(item("mnuToolsLanguageGreek", &F::mnuToolsLanguageGreek, Qt::CTRL | Qt::Key_G, 37120,
                  Checkable),
             u"/GREEK", u"/ΕΛΛΗΝΙΚΉ", greek),

        same(item("mnuHelpDetailed", &F::mnuHelpDetailed, Qt::Key_F11, 39020), u"/HELPDETAILED",
             u"/ΒΟΉΘΕΙΑΛΕΠΤΟΜΕΡΉΣ", HelpDetailedClick),
        same(item("mnuHelpAbout", &F::mnuHelpAbout, Qt::CTRL | Qt::Key_F11, 39040, AfterSeparator),
             u"/HELPABOUT", u"/ΒΟΉΘΕΙΑΣΧΕΤΙΚΆ", ShowAboutBox),

        keywordOnly(actionLine(u"/ME", u"/ΕΓΏ")),
    };
    return table;
}

// Searches the rows in order and returns the first match, so a keyword used twice would reach only
// the earlier row. The comparison is exact in case and accents: "/BOLD" is found, "/Bold" is not.
// The caller does not own the result, which points into the static table.
const Command* findCommand(const QString& keyword) {
    for (const CommandRow& row : commandRows()) {
        // A row without keywords is passed over here, and one with an on and an off keyword offers
        // both.
        for (const Command& command : row.keywords) {
            if (command.english == keyword || command.greek == keyword)
                return &command;
        }
    }
    return nullptr;
}

void RunMenuItem(Parlavox& p, const CommandRow& row) {
    // A click function gets no command line: CommandArgument and DialogueEntry keep what they
    // held.
    if (row.click) {
        row.click(p);
        return;
    }
    FrmMain& f = p.frmMain();
    // The menu rows with a null click come from asKeyword, so there is a first command and it has
    // a procedure. Rows from keywordOnly have a null click too but no item to be clicked; passing
    // the /ME row here would call a null pointer.
    const Command& command = row.keywords.front();
    // The English keyword is used whichever language is set. A click on mnuCommCall leaves
    // "/CALL", from which ArgumentAfterKeyword gives an empty string, just as when the keyword is
    // typed alone.
    p.CommandArgument = command.english;
    // The procedure starts with an empty entry, whatever an earlier command left there.
    p.DialogueEntry.clear();
    // The last argument is the procedure's clear flag, false for a click. The controls are
    // dereferenced, so the window must have created them by now.
    command.procedure(p, *f.sckControl, *f.rtbData, *f.rtbCommands, false);
}

const std::vector<MainWindowDesign::MenuItem>& menuItems() {
    // The lambda runs once, on the first call, and later calls return the same list. A row has to
    // be in commandRows by then to get an item.
    static const std::vector<MainWindowDesign::MenuItem> table = [] {
        std::vector<MainWindowDesign::MenuItem> items;
        // Goes through all the rows once for each title, so the titles set the order of the menus
        // and the rows only the order inside each.
        for (const MainWindowDesign::MenuTitle& title : MainWindowDesign::menuTitles()) {
            // A title comes before its items as an entry with a name but no keys.
            items.push_back({title.name, {}, title.helpNumber, false});
            for (const CommandRow& row : commandRows()) {
                // The name's beginning alone decides the menu: mnuFileExit goes under a title
                // named mnuFile. An item that matches no title is left out, and one that matches
                // two would appear twice, so a new item's name must be chosen with the titles in
                // mind.
                if (!row.menu.name || !QByteArray(row.menu.name).startsWith(title.name))
                    continue;
                // An entry with a null name is a separator. It is added only once the item is
                // known to belong here, so no stray separator ends up in another menu.
                if (row.afterSeparator)
                    items.push_back({nullptr, {}, 0, false});
                items.push_back(row.menu);
            }
        }
        return items;
    }();
    return table;
}
