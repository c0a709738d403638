// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// readme_commands [--check FILE | --update FILE]
// Prints the README's list of slash commands as a Markdown table: the keywords in both languages
// and the menu items with their keys come from the command table's rows, the items' captions from
// the main window's texts, so that the README cannot drift from the program. What each command does
// is written here, one row per keyword, and a keyword without its row stops the tool.
// --check FILE fails when the section of FILE between the markers differs; --update rewrites it.
#include "core/command_table.h"
#include "shell/main_window_texts.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <map>
#include <optional>

namespace {

// Joins the program's command table with the descriptions held here and turns them into Markdown
// lines. section() builds the whole block, markers included, and withSection() puts it in place of
// the old block among a file's lines; main() then prints, compares or writes the result. The two
// sources are checked against each other in both directions while the block is built, and a
// disagreement ends the run through stop() before a file is opened for writing.
const QString BeginMarker = QStringLiteral(
    "<!-- commands: written by tools/readme_commands from the command table; to change them, "
    "change the program and build the update_readme target -->");
// Both markers are looked up as whole lines, so each must stand alone on its line with no added
// spaces. After a change to either text, a file that has the old one is refused until its marker
// line is edited by hand.
const QString EndMarker = QStringLiteral("<!-- end of commands -->");

// An absent argument is an empty string and not null, since the first character is read without a
// null check. The texts go into table cells unescaped, so a | in one would start a new column.
struct Usage {
    const char* english; // the argument, empty for none
    const char* greek;
    const char* does;
};

// Keyed by English keyword.
const std::map<QString, Usage>& usages() {
    // The order here does not affect the output, which follows commandRows(). A key must appear
    // once: the map keeps a single entry per keyword and drops a duplicate without a word.
    static const std::map<QString, Usage> table{
        {QStringLiteral("/MACROSFOLDER"), {"", "", "Choose the folder that holds your macros."}},
        {QStringLiteral("/LOGFOLDER"), {"", "", "Choose the folder that holds the dialogue logs."}},
        {QStringLiteral("/LOGDIALOGUE"),
         {"", "", "Log every chat from now on, one file per peer nickname."}},
        {QStringLiteral("/DONTLOGDIALOGUE"), {"", "", "Stop logging the chats."}},
        {QStringLiteral("/WAIT"),
         {"[port]", "[θύρα]",
          "Wait for an incoming call on the port; without one (or with 0) the system picks a free "
          "port, shown in the status panel."}},
        {QStringLiteral("/CALL"),
         {"[host [port]]", "[υπολογιστής [θύρα]]",
          "Call the computer of that name or IP address on that port; whatever is left out is "
          "asked for."}},
        {QStringLiteral("/CANCEL"), {"", "", "Stop waiting, or give up a call not yet answered."}},
        {QStringLiteral("/CLOSE"), {"", "", "End the chat."}},
        {QStringLiteral("/REFRESH"), {"", "", "Read this computer's IP address again."}},
        {QStringLiteral("/ENCRYPT"),
         {"", "",
          "Make every call encrypted (TLS 1.3) and take only encrypted callers; a waiting copy "
          "takes an encrypted caller even without it."}},
        {QStringLiteral("/NOTENCRYPT"),
         {"", "", "Call in the clear again, and take callers in the clear too."}},
        {QStringLiteral("/SAFETYNUMBER"),
         {"", "",
          "Write the safety number of the encrypted chat into the dialogue box, to read to each "
          "other by voice."}},
        {QStringLiteral("/PORTMAP"),
         {"", "",
          "While you wait, ask the home router to forward the port to you (see Calls across the "
          "internet)."}},
        {QStringLiteral("/NOTPORTMAP"),
         {"", "", "Stop asking the router; remove what it forwards."}},
        {QStringLiteral("/LOADDIALOGUE"),
         {"", "", "Load a saved dialogue, rich text or plain text."}},
        {QStringLiteral("/SAVEDIALOGUEAS"),
         {"", "", "Save the dialogue as rich text or plain text."}},
        {QStringLiteral("/EXIT"),
         {"", "", "Leave Parlavox, after a question that says what would end."}},
        {QStringLiteral("/BOLD"), {"", "", "Type in bold."}},
        {QStringLiteral("/NOTBOLD"), {"", "", "Stop typing in bold."}},
        {QStringLiteral("/ITALICS"), {"", "", "Type in italics."}},
        {QStringLiteral("/NOTITALICS"), {"", "", "Stop typing in italics."}},
        {QStringLiteral("/UNDERLINED"), {"", "", "Type underlined."}},
        {QStringLiteral("/NOTUNDERLINED"), {"", "", "Stop typing underlined."}},
        {QStringLiteral("/SIZE"),
         {"[size]", "[μέγεθος]",
          "Type in that font size, 8 to 11 points; asked for when left out."}},
        {QStringLiteral("/FONTCOLOR"), {"", "", "Choose the colour you type in."}},
        {QStringLiteral("/FONT"),
         {"", "", "Choose the font you type in, with its size and style."}},
        {QStringLiteral("/DIALOGUEBACKCOLOR"),
         {"", "", "Choose the dialogue box's background colour."}},
        {QStringLiteral("/COMMANDSBACKCOLOR"),
         {"", "", "Choose the command box's background colour."}},
        {QStringLiteral("/NICK"),
         {"[nickname]", "[ψευδώνυμο]",
          "Take that nickname, up to 32 characters; the peer sees it at once. Asked for when "
          "left out."}},
        {QStringLiteral("/EDITMACROS"),
         {"", "",
          "Open the macro editor: view, add, edit, delete and run "
          "macros."}},
        {QStringLiteral("/CLEARDIALOGUE"),
         {"", "", "Empty the dialogue box (the log keeps its lines)."}},
        {QStringLiteral("/CLEARCOMMANDS"), {"", "", "Empty the command box."}},
        {QStringLiteral("/CLEARHISTORY"),
         {"", "", "Forget the lines typed so far (the command history)."}},
        {QStringLiteral("/DATE"), {"", "", "Stamp each entry with the date."}},
        {QStringLiteral("/NODATE"), {"", "", "Stop stamping the date."}},
        {QStringLiteral("/TIME"), {"", "", "Stamp each entry with the time."}},
        {QStringLiteral("/NOTIME"), {"", "", "Stop stamping the time."}},
        {QStringLiteral("/ALWAYSONTOP"), {"", "", "Keep the window in front of the others."}},
        {QStringLiteral("/NOTALWAYSONTOP"), {"", "", "Let other windows cover it again."}},
        {QStringLiteral("/NOTIFYTEXT"),
         {"", "", "Show the text of a message in its desktop notification."}},
        {QStringLiteral("/NOTNOTIFYTEXT"),
         {"", "", "Say only that a message came, keeping its text off the desktop."}},
        {QStringLiteral("/ENGLISH"), {"", "", "Show the interface in English."}},
        {QStringLiteral("/GREEK"), {"", "", "Show the interface in Greek."}},
        {QStringLiteral("/HELPDETAILED"), {"", "", "Open the help."}},
        {QStringLiteral("/HELPABOUT"), {"", "", "Show the About box."}},
        {QStringLiteral("/ME"),
         {"text", "κείμενο",
          "Send the text as a sentence about you: `/me waves` shows *Alice waves*, without a "
          "label."}},
    };
    return table;
}

// Status 2 keeps these failures apart from the 1 that --check returns for a difference. Being
// noreturn, it lets menuPath() end without a value and section() use its lookup result right after
// the check.
[[noreturn]] void stop(const QString& why) {
    std::fprintf(stderr, "readme_commands: %s\n", why.toUtf8().constData());
    std::exit(2);
}

// Tells from the table's side whether a keyword is followed by text; section() compares this with
// whether Usage::english is empty. A new kind that takes an argument has to be added here, or its
// row in usages() is refused.
bool takesArgument(CommandKind kind) {
    return kind == CommandKind::CollapsedProcedure || kind == CommandKind::ActionLine;
}

// The menu's caption, then the item's: every item sits right under a menu named by its prefix.
QString menuPath(const char* item, bool greek) {
    const QString name = QLatin1String(item);
    for (const MainWindowTexts::ElementText& menu : MainWindowTexts::texts()) {
        const QString menuName = QLatin1String(menu.element);
        // The name must differ so that an item which is itself a caption is not taken for its own
        // menu. The first caption that fits wins, so where one menu's name begins another's, the
        // order of texts() decides.
        if (menu.kind == MainWindowTexts::Kind::Caption && menuName != name &&
            name.startsWith(menuName))
            return menu.in(greek) + QStringLiteral(" › ") + MainWindowTexts::text(item).in(greek);
    }
    // Reached when no caption's name begins the item's name.
    stop(QStringLiteral("no menu holds %1").arg(name));
}

// The argument goes inside the code span, so its brackets show literally: /CALL with "[host
// [port]]" gives `/CALL [host [port]]`, while /CLOSE with an empty argument gives `/CLOSE`.
QString keyword(const QString& word, const char* argument) {
    const QString code = *argument ? word + u' ' + QString::fromUtf8(argument) : word;
    return u'`' + code + u'`';
}

// Makes one table line per keyword, in the order of the command table; the keywords of one row
// share its menu and key cells. Each line must have six cells to match the header.
QStringList section() {
    QStringList lines{
        BeginMarker,
        QStringLiteral("| English | Greek | Menu | Greek menu | Keys | What it does |"),
        QStringLiteral("|---|---|---|---|---|---|")};
    // Collects the keywords met, for the reverse check at the end; only the keys matter.
    std::map<QString, bool> documented;
    for (const CommandRow& row : commandRows()) {
        for (const Command& command : row.keywords) {
            const auto found = usages().find(command.english);
            if (found == usages().end())
                stop(QStringLiteral("%1 has no row here: say what it does").arg(command.english));
            const Usage& usage = found->second;
            // Both sides must agree: /ME has "text" here, so its kind must take an argument, and
            // /CLOSE has "" here, so its kind must not. Only the English argument is compared; the
            // Greek one has to be kept in step by hand.
            if (takesArgument(command.kind) != (*usage.english != '\0'))
                stop(QStringLiteral("%1: the argument here does not match the command table")
                         .arg(command.english));
            documented[command.english] = true;
            QStringList cells{keyword(command.english, usage.english),
                              keyword(command.greek, usage.greek)};
            if (row.menu.name) {
                // PortableText spells the keys the same way on every platform, so --check does not
                // depend on where the tool runs.
                cells << menuPath(row.menu.name, false) << menuPath(row.menu.name, true)
                      << row.menu.shortcut.toString(QKeySequence::PortableText);
            } else {
                // A command without a menu item still fills the two menu columns and the key
                // column, or its description would slide to the left.
                cells << QString() << QString() << QString();
            }
            cells << QString::fromUtf8(usage.does);
            lines << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) +
                         QStringLiteral(" |");
        }
    }
    // The loop above catches a command without a description; this one catches a description whose
    // command has gone from the table. Past both, the two sets of keywords are the same.
    for (const auto& [english, usage] : usages()) {
        if (!documented.count(english))
            stop(QStringLiteral("%1 is no command any more").arg(english));
    }
    lines << EndMarker;
    return lines;
}

// Splitting keeps what follows the last newline, so "a\nb\n" becomes "a", "b" and "", and joining
// with newlines gives back the same text. The file is not opened in text mode, so a carriage
// return would stay on its line and keep a marker from matching.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        stop(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// The file's lines with the section between the markers, markers included, put in place.
QStringList withSection(const QStringList& lines, const QString& path) {
    const qsizetype begin = lines.indexOf(BeginMarker);
    const qsizetype end = lines.indexOf(EndMarker);
    // indexOf gives -1 for a missing line. A missing end marker needs no test of its own, because
    // -1 is less than any valid begin; the same comparison refuses markers in the wrong order.
    if (begin < 0 || end < begin)
        stop(QStringLiteral("%1 lacks the lines\n%2\n%3").arg(path, BeginMarker, EndMarker));
    return lines.mid(0, begin) + section() + lines.mid(end + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 1) {
        // join() puts newlines only between lines, so the last one is added here.
        std::fputs((section().join(u'\n') + u'\n').toUtf8().constData(), stdout);
        return 0;
    }
    if (argc != 3)
        stop(QStringLiteral("usage: readme_commands [--check FILE | --update FILE]"));
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QStringList lines = readLines(path);
    // Worked out before the mode is looked at, so a file without markers stops the tool whatever
    // the option.
    const QStringList expected = withSection(lines, path);
    if (mode == QStringLiteral("--check")) {
        if (lines == expected)
            return 0;
        std::fprintf(stderr,
                     "readme_commands: the command list in %s differs from the program's; build "
                     "the update_readme target to rewrite it\n",
                     path.toUtf8().constData());
        // Status 1 means only that the list is out of date; --check leaves the file as it is.
        return 1;
    }
    if (mode != QStringLiteral("--update"))
        stop(QStringLiteral("unknown option %1").arg(mode));
    // An up-to-date file is not rewritten, so its modification time does not change.
    if (lines == expected)
        return 0;
    QFile file(path);
    // Truncate empties the file on opening, so expected must already hold all of it, including the
    // text outside the markers.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(expected.join(u'\n').toUtf8()) < 0)
        stop(QStringLiteral("cannot write %1").arg(path));
    return 0;
}
