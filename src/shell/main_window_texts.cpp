// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_texts.h"

#include <cstring>
#include <stdexcept>

namespace MainWindowTexts {

namespace {

// The project is the maker; its developers are the authors.
const QString MakerName = QStringLiteral("Parlavox");

// Builds a menu row. Both languages are required arguments, so a row without a Greek text does not
// compile. The element name is kept as a bare pointer and not copied: pass a string literal, which
// lives as long as the program.
ElementText caption(const char* element, const QString& english, const QString& greek) {
    return {element, Kind::Caption, english, greek};
}

// The same for a tooltip row, under the same rule for the name. The kind only labels the row:
// ApplyLanguage's show picks between title, text and tooltip by the class of the element it finds,
// so a wrong helper here would not change what appears on screen.
ElementText toolTip(const char* element, const QString& english, const QString& greek) {
    return {element, Kind::ToolTip, english, greek};
}

} // namespace

// Serves both a full pass, as showTexts makes, and the lookup by name in text(). Each row's name
// must equal the object name of a child of the main window, or show throws when the language is
// applied and the rows after it keep their previous text. Renaming an element therefore means
// changing its row here as well. Names should stay unique, because text() stops at the first
// match.
const std::vector<ElementText>& texts() {
    // Built on the first call and kept until the program ends. The last row reads MakerName, a
    // namespace-level object, so the first call belongs after static initialization; an earlier
    // one from another file could find it not yet constructed. The Greek literals need the
    // compiler to read this source as UTF-8.
    static const std::vector<ElementText> table{
        caption("mnuFile", QStringLiteral("File"), QStringLiteral("Αρχείο")),
        caption("mnuFileMacrosFolder", QStringLiteral("Macros folder"),
                QStringLiteral("Φάκελλος μακροεντολών")),
        caption("mnuFileLogFolder", QStringLiteral("Log folder"),
                QStringLiteral("Φάκελλος καταγραφής")),
        caption("mnuFileLogRecord", QStringLiteral("Log dialogue"),
                QStringLiteral("Καταγραφή διαλόγου")),
        caption("mnuFileLogOpen", QStringLiteral("Load dialogue"),
                QStringLiteral("Φόρτωμα διαλόγου")),
        caption("mnuFileLogSaveAs", QStringLiteral("Save dialogue as"),
                QStringLiteral("Αποθήκευση διαλόγου ως")),
        caption("mnuFileExit", QStringLiteral("Exit"), QStringLiteral("Έξοδος")),
        caption("mnuComm", QStringLiteral("Communication"), QStringLiteral("Επικοινωνία")),
        caption("mnuCommWait", QStringLiteral("Wait"), QStringLiteral("Αναμονή")),
        caption("mnuCommCall", QStringLiteral("Call"), QStringLiteral("Κλήση")),
        caption("mnuCommCancel", QStringLiteral("Cancel"), QStringLiteral("Ακύρωση")),
        caption("mnuCommClose", QStringLiteral("Close"), QStringLiteral("Κλείσιμο")),
        caption("mnuCommRefresh", QStringLiteral("Refresh IP"), QStringLiteral("Ανανέωση IP")),
        caption("mnuCommEncrypt", QStringLiteral("Encrypted calls"),
                QStringLiteral("Κρυπτογραφημένες κλήσεις")),
        caption("mnuCommPortMapping", QStringLiteral("Open the port on the router"),
                QStringLiteral("Άνοιγμα θύρας στον δρομολογητή")),
        caption("mnuFormat", QStringLiteral("Format"), QStringLiteral("Μορφή")),
        caption("mnuFormatFontBold", QStringLiteral("Bold"), QStringLiteral("Έντονη γραφή")),
        caption("mnuFormatFontItalics", QStringLiteral("Italics"), QStringLiteral("Πλάγια γραφή")),
        caption("mnuFormatFontUnderline", QStringLiteral("Underlined"),
                QStringLiteral("Υπογραμμισμένη γραφή")),
        caption("mnuFormatFontSize", QStringLiteral("Font size"),
                QStringLiteral("Μέγεθος γραμματοσειράς")),
        caption("mnuFormatFontColor", QStringLiteral("Font color"),
                QStringLiteral("Χρώμα γραμματοσειράς")),
        caption("mnuFormatFontSettings", QStringLiteral("Font settings"),
                QStringLiteral("Ρυθμίσεις γραμματοσειράς")),
        caption("mnuFormatBackcolorDialogue", QStringLiteral("Dialogue back color"),
                QStringLiteral("Χρώμα φόντου διαλόγου")),
        caption("mnuFormatBackcolorCommands", QStringLiteral("Commands back color"),
                QStringLiteral("Χρώμα φόντου εντολών")),
        caption("mnuTools", QStringLiteral("Tools"), QStringLiteral("Εργαλεία")),
        caption("mnuToolsNick", QStringLiteral("Nickname"), QStringLiteral("Ψευδώνυμο")),
        caption("mnuToolsEditMacros", QStringLiteral("Edit macros"),
                QStringLiteral("Επεξεργασία μακροεντολών")),
        caption("mnuToolsSaveMacro", QStringLiteral("Save macro"),
                QStringLiteral("Αποθήκευση μακροεντολής")),
        caption("mnuToolsClearDialogue", QStringLiteral("Clear dialogue"),
                QStringLiteral("Καθάρισμα διαλόγου")),
        caption("mnuToolsClearCommands", QStringLiteral("Clear commands"),
                QStringLiteral("Καθάρισμα εντολών")),
        caption("mnuToolsClearHistory", QStringLiteral("Clear history"),
                QStringLiteral("Καθάρισμα ιστορικού")),
        caption("mnuToolsDate", QStringLiteral("Date"), QStringLiteral("Ημερομηνία")),
        caption("mnuToolsTime", QStringLiteral("Time"), QStringLiteral("Ώρα")),
        caption("mnuToolsAlwaysOnTop", QStringLiteral("Always on top"),
                QStringLiteral("Πάντα σε πρώτο πλάνο")),
        caption("mnuToolsNotificationText", QStringLiteral("Message text in notifications"),
                QStringLiteral("Κείμενο μηνυμάτων στις ειδοποιήσεις")),
        caption("mnuToolsLanguageEnglish", QStringLiteral("English"), QStringLiteral("Αγγλική")),
        caption("mnuToolsLanguageGreek", QStringLiteral("Greek"), QStringLiteral("Ελληνική")),
        caption("mnuHelp", QStringLiteral("Help"), QStringLiteral("Βοήθεια")),
        caption("mnuHelpDetailed", QStringLiteral("Detailed"), QStringLiteral("Λεπτομερής")),
        caption("mnuHelpAbout", QStringLiteral("About"), QStringLiteral("Σχετικά")),

        toolTip("lblStatus", QStringLiteral("Current status"),
                QStringLiteral("Τρέχουσα κατάσταση")),
        toolTip("lblCurrentDateTime", QStringLiteral("Current date and time"),
                QStringLiteral("Τρέχουσα ημερομηνία και ώρα")),
        toolTip("lblChatStartDateTime", QStringLiteral("Chat start date and time"),
                QStringLiteral("Ημερομηνία και ώρα αρχής συνομιλίας")),
        toolTip("lblLocalIP", QStringLiteral("Local IP address"),
                QStringLiteral("Τοπική διεύθυνση IP")),
        toolTip("lblLocalPort", QStringLiteral("Local port"), QStringLiteral("Τοπική θύρα")),
        toolTip("lblChatDuration", QStringLiteral("Chat duration"),
                QStringLiteral("Διάρκεια συνομιλίας")),
        toolTip("lblRemoteIP", QStringLiteral("Remote IP address"),
                QStringLiteral("Απομακρυσμένη διεύθυνση IP")),
        toolTip("lblRemotePort", QStringLiteral("Remote port"),
                QStringLiteral("Απομακρυσμένη θύρα")),
        toolTip("lblBytesSent", QStringLiteral("Bytes sent"),
                QStringLiteral("Χαρακτήρες που απεστάλλησαν")),
        toolTip("lblBytesReceived", QStringLiteral("Bytes received"),
                QStringLiteral("Χαρακτήρες που παρελήφθησαν")),
        toolTip("lblLocalNickname", QStringLiteral("Local nickname"),
                QStringLiteral("Τοπικό ψευδώνυμο")),
        toolTip("lblRemoteNickname", QStringLiteral("Remote nickname"),
                QStringLiteral("Απομακρυσμένο ψευδώνυμο")),
        toolTip("lblColor", QStringLiteral("Font color"), QStringLiteral("Χρώμα γραμματοσειράς")),
        toolTip("chkBold", QStringLiteral("Bold"), QStringLiteral("Έντονη γραφή")),
        toolTip("chkItalics", QStringLiteral("Italics"), QStringLiteral("Πλάγια γραφή")),
        toolTip("chkUnderline", QStringLiteral("Underline"),
                QStringLiteral("Υπογραμμισμένη γραφή")),
        toolTip("rtbCommands", QStringLiteral("Commands textbox"),
                QStringLiteral("Πλαίσιο κειμένου εντολών")),
        toolTip("rtbData", QStringLiteral("Dialogue textbox"),
                QStringLiteral("Πλαίσιο κειμένου διαλόγου")),
        toolTip("lblCopyright", QStringLiteral("Copyright notice"),
                QStringLiteral("Πνευματικά δικαιώματα")),
        toolTip("picShape",
                QStringLiteral("Red=Idle / ") + QStringLiteral("Yellow=Wait / ") +
                    QStringLiteral("Green=Connect"),
                QStringLiteral("Κόκκινο=Αδράνεια / ") + QStringLiteral("Κίτρινο=Αναμονή / ") +
                    QStringLiteral("Πράσινο=Σύνδεση")),
        toolTip("picCopyright", MakerName, MakerName),
    };
    // Handed out by reference and const: callers may hold on to a row or to one of its strings, as
    // the table is neither rebuilt nor resized. A change of language only selects the other string
    // of each row.
    return table;
}

// A linear search, which is enough for a table this short. The name must not be null, since strcmp
// would read through it.
const ElementText& text(const char* element) {
    for (const ElementText& entry : texts()) {
        // Compares characters, not addresses: equal literals in two source files need not share
        // one address. The whole name has to match, including case, so "mnuFile" does not find
        // "mnuFileExit".
        if (std::strcmp(entry.element, element) == 0)
            return entry;
    }
    // There is no empty row to fall back on, so an unknown name throws instead of returning a
    // reference to nothing. Called from showTexts, the exception leaves ApplyLanguage's handler
    // body before the window title and the stored language are set.
    throw std::out_of_range("no text for this element");
}

QString authorName(bool greek) {
    return greek ? QStringLiteral("Οι δημιουργοί του Parlavox")
                 : QStringLiteral("The Parlavox developers");
}

// Takes no language because the text is the same in both. It ends in a comma and a space since the
// date is appended directly: "© Parlavox, ", then the date, a line break and the author name.
QString copyrightNotice() {
    return QStringLiteral("© ") + MakerName + QStringLiteral(", ");
}

} // namespace MainWindowTexts
