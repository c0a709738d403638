// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/language.h"

#include "core/stamps.h"
#include "platform/label.h"
#include "platform/profile.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Checks that the main window's captions and tooltips follow the language, both at start and after
// a choice in the menu, and what else that choice changes and stores. Two tables of expected
// strings feed three data-driven tests, and shownText reads the matching text from a live window
// by object name. Those tests share three copies prepared in initTestCase and just read them.
// Tests that switch, spoil or break something start a copy of their own, so the shared ones keep
// their state.
struct Expected {
    // The object name by which shownText finds the element. It also names the test row, so a
    // failure points straight at the element.
    const char* element;
    const char* english;
    const char* greek;
};

// Written out independently of the program's own table, so that a slip in either shows.
const Expected Captions[] = {
    {"mnuFile", "File", "Αρχείο"},
    {"mnuFileMacrosFolder", "Macros folder", "Φάκελλος μακροεντολών"},
    {"mnuFileLogFolder", "Log folder", "Φάκελλος καταγραφής"},
    {"mnuFileLogRecord", "Log dialogue", "Καταγραφή διαλόγου"},
    {"mnuFileLogOpen", "Load dialogue", "Φόρτωμα διαλόγου"},
    {"mnuFileLogSaveAs", "Save dialogue as", "Αποθήκευση διαλόγου ως"},
    {"mnuFileExit", "Exit", "Έξοδος"},
    {"mnuComm", "Communication", "Επικοινωνία"},
    {"mnuCommWait", "Wait", "Αναμονή"},
    {"mnuCommCall", "Call", "Κλήση"},
    {"mnuCommCancel", "Cancel", "Ακύρωση"},
    {"mnuCommClose", "Close", "Κλείσιμο"},
    {"mnuCommRefresh", "Refresh IP", "Ανανέωση IP"},
    {"mnuCommEncrypt", "Encrypted calls", "Κρυπτογραφημένες κλήσεις"},
    {"mnuCommPortMapping", "Open the port on the router", "Άνοιγμα θύρας στον δρομολογητή"},
    {"mnuFormat", "Format", "Μορφή"},
    {"mnuFormatFontBold", "Bold", "Έντονη γραφή"},
    {"mnuFormatFontItalics", "Italics", "Πλάγια γραφή"},
    {"mnuFormatFontUnderline", "Underlined", "Υπογραμμισμένη γραφή"},
    {"mnuFormatFontSize", "Font size", "Μέγεθος γραμματοσειράς"},
    {"mnuFormatFontColor", "Font color", "Χρώμα γραμματοσειράς"},
    {"mnuFormatFontSettings", "Font settings", "Ρυθμίσεις γραμματοσειράς"},
    {"mnuFormatBackcolorDialogue", "Dialogue back color", "Χρώμα φόντου διαλόγου"},
    {"mnuFormatBackcolorCommands", "Commands back color", "Χρώμα φόντου εντολών"},
    {"mnuTools", "Tools", "Εργαλεία"},
    {"mnuToolsNick", "Nickname", "Ψευδώνυμο"},
    {"mnuToolsEditMacros", "Edit macros", "Επεξεργασία μακροεντολών"},
    {"mnuToolsSaveMacro", "Save macro", "Αποθήκευση μακροεντολής"},
    {"mnuToolsClearDialogue", "Clear dialogue", "Καθάρισμα διαλόγου"},
    {"mnuToolsClearCommands", "Clear commands", "Καθάρισμα εντολών"},
    {"mnuToolsClearHistory", "Clear history", "Καθάρισμα ιστορικού"},
    {"mnuToolsDate", "Date", "Ημερομηνία"},
    {"mnuToolsTime", "Time", "Ώρα"},
    {"mnuToolsAlwaysOnTop", "Always on top", "Πάντα σε πρώτο πλάνο"},
    {"mnuToolsNotificationText", "Message text in notifications",
     "Κείμενο μηνυμάτων στις ειδοποιήσεις"},
    {"mnuToolsLanguageEnglish", "English", "Αγγλική"},
    {"mnuToolsLanguageGreek", "Greek", "Ελληνική"},
    {"mnuHelp", "Help", "Βοήθεια"},
    {"mnuHelpDetailed", "Detailed", "Λεπτομερής"},
    {"mnuHelpAbout", "About", "Σχετικά"},
};

// These elements are plain widgets, for which shownText returns the tooltip. Their visible text,
// such as the status line, is not compared here.
const Expected ToolTips[] = {
    {"lblStatus", "Current status", "Τρέχουσα κατάσταση"},
    {"lblCurrentDateTime", "Current date and time", "Τρέχουσα ημερομηνία και ώρα"},
    {"lblChatStartDateTime", "Chat start date and time", "Ημερομηνία και ώρα αρχής συνομιλίας"},
    {"lblLocalIP", "Local IP address", "Τοπική διεύθυνση IP"},
    {"lblLocalPort", "Local port", "Τοπική θύρα"},
    {"lblChatDuration", "Chat duration", "Διάρκεια συνομιλίας"},
    {"lblRemoteIP", "Remote IP address", "Απομακρυσμένη διεύθυνση IP"},
    {"lblRemotePort", "Remote port", "Απομακρυσμένη θύρα"},
    {"lblBytesSent", "Bytes sent", "Χαρακτήρες που απεστάλλησαν"},
    {"lblBytesReceived", "Bytes received", "Χαρακτήρες που παρελήφθησαν"},
    {"lblLocalNickname", "Local nickname", "Τοπικό ψευδώνυμο"},
    {"lblRemoteNickname", "Remote nickname", "Απομακρυσμένο ψευδώνυμο"},
    {"lblColor", "Font color", "Χρώμα γραμματοσειράς"},
    {"chkBold", "Bold", "Έντονη γραφή"},
    {"chkItalics", "Italics", "Πλάγια γραφή"},
    {"chkUnderline", "Underline", "Υπογραμμισμένη γραφή"},
    {"rtbCommands", "Commands textbox", "Πλαίσιο κειμένου εντολών"},
    {"rtbData", "Dialogue textbox", "Πλαίσιο κειμένου διαλόγου"},
    {"lblCopyright", "Copyright notice", "Πνευματικά δικαιώματα"},
    {"picShape", "Red=Idle / Yellow=Wait / Green=Connect",
     "Κόκκινο=Αδράνεια / Κίτρινο=Αναμονή / Πράσινο=Σύνδεση"},
    {"picCopyright", "Parlavox", "Parlavox"}, // the project is the maker
};

QString settingsIn(const char* language) {
    // Language 1 means Greek and 0 English. arg() fills in %1 and leaves {folder} in the text as
    // it stands.
    return QStringLiteral("[General]\nLanguage=%1\nNickname=Tester\nMacrosfolder={folder}/macros/\n"
                          "[Logging]\nLogdialogue=False\n")
        .arg(QLatin1String(language));
}

// What the element shows: a menu's title, an item's caption or a widget's tooltip.
QString shownText(FrmMain& f, const QString& element) {
    // The search covers all descendants of the window. For an unknown name it gives null, the
    // casts below then give null too, and the final text makes the comparison fail readably
    // instead of crashing.
    QObject* found = f.findChild<QObject*>(element);
    // QMenu is itself a QWidget, so it has to be tried before the widget case. Otherwise mnuFile
    // would yield its tooltip and not its title.
    if (auto* menu = qobject_cast<QMenu*>(found))
        return menu->title();
    if (auto* item = qobject_cast<QAction*>(found))
        return item->text();
    if (auto* widget = qobject_cast<QWidget*>(found))
        return widget->toolTip();
    return QStringLiteral("no such element");
}

void addTextRows() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("greek");
    auto add = [](const Expected& row) {
        // The element names are ASCII, but the texts are UTF-8 and need fromUtf8. The order of the
        // values must match the columns above.
        QTest::newRow(row.element)
            << QString::fromLatin1(row.element) << QString::fromUtf8(row.english)
            << QString::fromUtf8(row.greek);
    };
    // The 40 captions and 21 tooltips give 61 rows to each test that calls this function.
    std::for_each(std::begin(Captions), std::end(Captions), add);
    std::for_each(std::begin(ToolTips), std::end(ToolTips), add);
}

void choose(QAction* item) {
    // Behaves like a click: a checkable item changes its mark and then triggered is emitted.
    // Directly connected handlers finish before this returns, so the tests can check the result at
    // once.
    item->trigger();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private:
    // Reads Greek from its settings and is not switched, so it shows what the start alone applies.
    std::unique_ptr<TestCopy> greekStart_;
    // Starts in Greek, so an element the switch forgets would still show its Greek text.
    std::unique_ptr<TestCopy> switchedToEnglish_;
    // The opposite case: starts in English and has to replace each text with the Greek one.
    std::unique_ptr<TestCopy> switchedToGreek_;

private slots:
    void initTestCase() {
        greekStart_ = std::make_unique<TestCopy>(settingsIn("1"));
        greekStart_->start();
        switchedToEnglish_ = std::make_unique<TestCopy>(settingsIn("1"));
        switchedToEnglish_->start();
        // The choice comes after start(), so it is the menu handler and not the settings that
        // brings in the new language.
        choose(switchedToEnglish_->f().mnuToolsLanguageEnglish);
        switchedToGreek_ = std::make_unique<TestCopy>(settingsIn("0"));
        switchedToGreek_->start();
        choose(switchedToGreek_->f().mnuToolsLanguageGreek);
    }

    void cleanupTestCase() {
        greekStart_.reset();
        switchedToEnglish_.reset();
        switchedToGreek_.reset();
    }

    void aGreekStartShowsEveryTextInGreek_data() { addTextRows(); }
    void aGreekStartShowsEveryTextInGreek() {
        QFETCH(QString, element);
        QFETCH(QString, greek);
        QCOMPARE(shownText(greekStart_->f(), element), greek);
    }

    void choosingEnglishShowsEveryTextInEnglish_data() { addTextRows(); }
    void choosingEnglishShowsEveryTextInEnglish() {
        QFETCH(QString, element);
        QFETCH(QString, english);
        QCOMPARE(shownText(switchedToEnglish_->f(), element), english);
    }

    void choosingGreekShowsEveryTextInGreek_data() { addTextRows(); }
    void choosingGreekShowsEveryTextInGreek() {
        QFETCH(QString, element);
        QFETCH(QString, greek);
        QCOMPARE(shownText(switchedToGreek_->f(), element), greek);
    }

    void theMakersNameIsTheSameInBothLanguages() {
        const QString greek = greekStart_->f().picCopyright->toolTip();
        // Two empty tooltips would also compare equal, so the text must first be shown to exist.
        QVERIFY(!greek.isEmpty());
        QCOMPARE(switchedToEnglish_->f().picCopyright->toolTip(), greek);
    }

    void theLanguageIsMarkedUsedAndStoredBothWays() {
        TestCopy copy(settingsIn("0"));
        copy.start();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();
        // A copy of the English name, kept to show later that the name changes with the language
        // and then comes back.
        const QString english = p.AuthorName;
        auto verifyLanguage = [&](bool greek) {
            QCOMPARE(p.IsGreek, greek);
            QCOMPARE(f.mnuToolsLanguageGreek->isChecked(), greek);
            QCOMPARE(f.mnuToolsLanguageEnglish->isChecked(), !greek);
            // The help file's path follows the language too: Greek selects ParlavoxGR.hlp in the
            // copy's folder, English ParlavoxUK.hlp.
            QCOMPARE(p.HelpFile, copy.folder() + (greek ? QStringLiteral("/ParlavoxGR.hlp")
                                                        : QStringLiteral("/ParlavoxUK.hlp")));
            QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Language")),
                     greek ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(p.ProgramTitle, QStringLiteral("Parlavox"));
            QCOMPARE(f.windowTitle(), QStringLiteral("Parlavox"));
            // The label holds two lines joined by CR LF, the product with the date stamp and then
            // the maker. The size is checked before the lines are indexed.
            const QStringList lines = f.lblCopyright->text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QStringLiteral("© Parlavox, ") + DateStamp());
            QCOMPARE(lines[1], p.AuthorName);
            QCOMPARE(p.AuthorName, greek ? QStringLiteral("Οι δημιουργοί του Parlavox")
                                         : QStringLiteral("The Parlavox developers"));
        };
        // Checks the state after the start first, so the two switches that follow begin from a
        // known English window.
        verifyLanguage(false);
        choose(f.mnuToolsLanguageGreek);
        verifyLanguage(true);
        // Without this, the comparison with the saved name at the end would also hold if the name
        // did not react to the language at all.
        QVERIFY(p.AuthorName != english);
        choose(f.mnuToolsLanguageEnglish);
        verifyLanguage(false);
        QCOMPARE(p.AuthorName, english);
        // An empty record list shows that neither switch raised a message box, and so no failure
        // report either.
        QCOMPARE(copy.prompter.records().size(), std::size_t(0));
    }

    void choosingTheLanguageInForceAppliesAndStoresItAgain() {
        TestCopy copy(settingsIn("1"));
        copy.start();
        FrmMain& f = copy.f();
        // The title and the stored value are spoiled on purpose. A handler that returned early
        // because Greek is already in force would leave "changed" and "x" behind.
        f.mnuFile->setTitle(QStringLiteral("changed"));
        WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("Language"),
                                  QStringLiteral("x"), copy.settingsPath());
        // Choosing a checked item clears its mark before the handler runs.
        choose(f.mnuToolsLanguageGreek);
        // The trigger has just taken the mark off the Greek item, so finding it checked shows that
        // the handler sets the marks itself.
        QVERIFY(f.mnuToolsLanguageGreek->isChecked());
        QVERIFY(!f.mnuToolsLanguageEnglish->isChecked());
        QCOMPARE(f.mnuFile->title(), QStringLiteral("Αρχείο"));
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Language")),
                 QStringLiteral("1"));
    }

    void aFailureSkipsTheRemainingStepsAndStoresNothing() {
        TestCopy copy(settingsIn("0"));
        copy.start();
        FrmMain& f = copy.f();
        const QString englishCopyright = f.lblCopyright->text();
        // An element that cannot be found stops the texts at the first tooltip.
        f.lblStatus->setObjectName(QStringLiteral("lblStatusElsewhere"));
        // Queued ahead of the choice that will fail. No keeps the copy running, so its window can
        // be examined afterwards.
        copy.prompter.answer(Prompt::Answer::No);
        // hasFocus() at the end is true only in an active window, so the test waits for activation
        // before it moves any focus.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Puts the focus away from the command box, so that finding it there later shows the
        // handler moved it.
        f.rtbData->setFocus();

        choose(f.mnuToolsLanguageGreek);

        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 219."));
        // The report is already in Greek, so the language flag was switched before the step that
        // failed.
        QVERIFY2(copy.prompter.last().text.startsWith(QStringLiteral("Παρουσιάσθηκε")),
                 qPrintable(copy.prompter.last().text));
        QVERIFY(f.mnuToolsLanguageGreek->isChecked());
        QVERIFY(!f.mnuToolsLanguageEnglish->isChecked());
        // The captions are applied before the tooltips, so even this one, last in the table of
        // captions, is already Greek.
        QCOMPARE(f.mnuHelpAbout->text(), QStringLiteral("Σχετικά"));
        // This tooltip comes after the one of lblStatus, where the run stopped, so it keeps its
        // English text.
        QCOMPARE(f.lblCurrentDateTime->toolTip(), QStringLiteral("Current date and time"));
        QCOMPARE(f.lblCopyright->text(), englishCopyright);
        // Storing comes after the texts, so the file still holds 0 and the next start would be in
        // English, although the Greek item is marked now.
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Language")),
                 QStringLiteral("0"));
        // Even a failed choice ends with the focus in the command box, the closing step of its
        // handler.
        QVERIFY(f.rtbCommands->hasFocus());
    }
};

// The tests need real windows, menus and focus, and so a widget application.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
