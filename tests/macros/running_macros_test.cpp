// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "format_summary.h"
#include "loopback_peer.h"
#include "macros/macro_actions.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

namespace {

// Separates the lines of the dialogue, where lastEntry splits, and the paragraphs of the expected
// prompts.
const QString crlf = QStringLiteral("\r\n");

// Builds one paragraph with a single run. The run and the paragraph share one format, so callers
// vary nothing but the text and bold.
RichDocument oneRun(const QString& text, bool bold) {
    CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = 10;
    format.bold = bold;
    RichDocument document;
    document.paragraphs.append(RichParagraph{{TextRun{text, format}}, format});
    return document;
}

// The dialogue's last entry without its stamp; empty when the dialogue is.
QString lastEntry(RichTextBox& box) {
    // Splitting an empty text still gives one empty part, so last() is valid for an empty
    // dialogue.
    const QString line = box.Text().split(crlf).last();
    // The cut follows the first closing bracket: "[12:30]<Tester>Hi" gives "<Tester>Hi". A line
    // that does not start with a bracket is returned whole.
    return line.startsWith(QLatin1Char('[')) ? line.mid(line.indexOf(QLatin1Char(']')) + 1) : line;
}

// The editor as its Run leaves things: opening empties MacroToRun, Run fills it with the macro.
struct StandInEditor {
    void operator()(Parlavox& p) {
        ++runs;
        // Emptied on each run, so a macro left from before cannot be submitted when this run ends
        // without one.
        p.MacroToRun.clear();
        if (!macro.isEmpty())
            p.MacroToRun = macro;
    }
    QString macro;
    // Counts the calls, so tests can tell an editor that was never opened from one closed without
    // Run.
    int runs = 0;
};

// A copy connected to a peer named Ann, with a macro saved from its command box through Save
// macro, so that the file is the one the program writes itself.
struct Fixture {
    Fixture() {
        copy.start();
        copy.p().RemoteNickname = QStringLiteral("Ann");
        // The result is kept for the tests to check, since a QVERIFY in this constructor would
        // return from the constructor alone and let the test go on.
        connected = peer.connect(*copy.f().sckControl);
        // Throws away what connecting sent, so that a later take() returns only what the macro
        // sent.
        peer.take();
    }
    void saveMacro(const QString& name, const RichDocument& text) {
        // The action takes the macro's text from the command box and asks for the name, so both
        // have to be in place before the call.
        copy.f().rtbCommands->setTextRTF(Rtf::write(text));
        copy.prompter.type(name);
        SaveMacroAction(copy.p());
        savedRtf = Rtf::write(text);
    }

    // Declared before the peer and therefore destroyed after it, so the copy still exists while
    // the peer goes away.
    TestCopy copy{TestCopy::quietSettings()};
    LoopbackPeer peer;
    bool connected = false;
    QString savedRtf;
};

} // namespace

// Runs macros along the two ways they reach the dialogue: saved under a name and called as
// "/name", or left in MacroToRun by the editor. Both ways use the table of macros_data, because
// their effect has to be the same: a message is shown and sent to the peer, a command acts on the
// program. Fixture supplies a connected peer where the sent data matters, and StandInEditor
// replaces the editor window. The other tests cover an editor that is closed, unset, refused for
// want of a folder, or left by ending the program.
class RunningMacrosTest : public QObject {
    Q_OBJECT

private slots:
    void macros_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // the dialogue's last line; empty: a command
        QTest::addColumn<QString>("sent");   // the plain text the peer gets; empty: nothing
        QTest::addColumn<bool>("boldAfter"); // the bold toggle afterwards
        QTest::newRow("a message") << "See you soon"
                                   << "<Tester>See you soon"
                                   << "See you soon" << false;
        // $r becomes the remote nickname, the "Ann" set by Fixture, and $l the local one,
        // "Tester". The peer gets the text with both already filled in.
        QTest::newRow("placeholders") << "Hi $r, $l here"
                                      << "<Tester>Hi Ann, Tester here"
                                      << "Hi Ann, Tester here" << false;
        // A command shows and sends nothing, so its one visible effect is the bold toggle.
        QTest::newRow("a command") << "/BOLD"
                                   << ""
                                   << "" << true;
    }

    // Qt Test looks for a table under the test's name with "_data" added, so each of the two tests
    // needs its own slot to pass on to the shared rows.
    void aSavedMacroRunsByItsName_data() { macros_data(); }

    void aSavedMacroRunsByItsName() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QFETCH(bool, boldAfter);
        Fixture fixture;
        QVERIFY(fixture.connected);
        fixture.saveMacro(QStringLiteral("quick"), oneRun(text, false));
        QVERIFY(fixture.copy.prompter.allAnswered());
        TestCopy& copy = fixture.copy;

        copy.enterLine(QStringLiteral("/quick"));

        QCOMPARE(lastEntry(*copy.f().rtbData), shown);
        QCOMPARE(copy.f().chkBold->Value(), boldAfter);
        QCOMPARE(copy.f().rtbCommands->Text(), QString());
        // The history keeps what was typed, "/quick", and not the text of the macro. Entries are
        // RTF, so the entry is read back to plain text first.
        QCOMPARE(Rtf::read(QStringView(copy.p().History[1])).plainText(), QStringLiteral("/quick"));
        // A command sends nothing, so waiting for data would fail in that row.
        if (!sent.isEmpty()) {
            QVERIFY(fixture.peer.waitForData());
            QCOMPARE(Rtf::read(QStringView(fixture.peer.take())).plainText(), sent);
        }
    }

    void aMacroKeepsItsFormatOnTheWire() {
        Fixture fixture;
        QVERIFY(fixture.connected);
        fixture.saveMacro(QStringLiteral("strong"), oneRun(QStringLiteral("Hello"), true));

        fixture.copy.enterLine(QStringLiteral("/strong"));

        QVERIFY(fixture.peer.waitForData());
        // The [b] mark shows that bold survived the whole way: written to the macro file, read
        // back by name and sent to the peer.
        QCOMPARE(formatSummary(Rtf::read(QStringView(fixture.peer.take()))),
                 QStringList{QStringLiteral("[b]Hello")});
    }

    void editMacrosSubmitsTheMacroOfRun_data() { macros_data(); }

    void editMacrosSubmitsTheMacroOfRun() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QFETCH(bool, boldAfter);
        Fixture fixture;
        QVERIFY(fixture.connected);
        TestCopy& copy = fixture.copy;
        StandInEditor editor;
        editor.macro = Rtf::write(oneRun(text, false));
        // std::ref makes the program call this very object. A stored copy would count its own runs
        // and leave editor.runs at 0.
        copy.p().runMacroEditor = std::ref(editor);

        EditMacrosAction(copy.p());

        QCOMPARE(editor.runs, 1);
        // The action has to empty this once the macro is submitted, so that it cannot be submitted
        // a second time.
        QCOMPARE(copy.p().MacroToRun, QString());
        QCOMPARE(lastEntry(*copy.f().rtbData), shown);
        QCOMPARE(copy.f().chkBold->Value(), boldAfter);
        QCOMPARE(copy.f().rtbCommands->Text(), QString());
        if (!sent.isEmpty()) {
            QVERIFY(fixture.peer.waitForData());
            QCOMPARE(Rtf::read(QStringView(fixture.peer.take())).plainText(), sent);
        }
        // The folder is in place, so neither the question about it nor an error may appear.
        QCOMPARE(copy.prompter.records().size(), std::size_t(0));
    }

    void anEditorClosedWithoutRunSubmitsNothing() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        StandInEditor editor;
        copy.p().runMacroEditor = std::ref(editor);
        // Unfinished text shows whether the box was left alone; a macro that runs leaves the box
        // empty instead.
        copy.f().rtbCommands->setText(QStringLiteral("half typed"));

        EditMacrosAction(copy.p());

        QCOMPARE(editor.runs, 1);
        QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("half typed"));
        QCOMPARE(copy.f().rtbData->Text(), QString());
    }

    void theEditMacrosCommandRunsTheEditor_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("English") << "/editmacros";
        // The Greek name has to work under the same settings as the English one, so the command is
        // not tied to the chosen language.
        QTest::newRow("Greek") << "/ΕΠΕΞΕΡΓΑΣΊΑΜΑΚΡΟΕΝΤΟΛΏΝ";
    }

    void theEditMacrosCommandRunsTheEditor() {
        QFETCH(QString, line);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        StandInEditor editor;
        editor.macro = Rtf::write(oneRun(QStringLiteral("from the editor"), false));
        copy.p().runMacroEditor = std::ref(editor);

        copy.enterLine(line);

        QCOMPARE(editor.runs, 1);
        // The command that opened the editor leaves no entry after the macro's, and neither of the
        // two stays in the command box.
        QCOMPARE(lastEntry(*copy.f().rtbData), QStringLiteral("<Tester>from the editor"));
        QCOMPARE(copy.f().rtbCommands->Text(), QString());
    }

    void theMenuItemsReachTheOperations() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        StandInEditor editor;
        copy.p().runMacroEditor = std::ref(editor);

        // trigger() runs the connected action before it returns, so the count can be read at once.
        copy.f().mnuToolsEditMacros->trigger();
        QCOMPARE(editor.runs, 1);

        copy.f().rtbCommands->setText(QStringLiteral("kept"));
        copy.prompter.type(QStringLiteral("menu"));
        copy.f().mnuToolsSaveMacro->trigger();
        QVERIFY(copy.prompter.allAnswered());
        // The title shows that the prompt came from saving a macro, and the emptied box that the
        // save went through.
        QCOMPARE(copy.prompter.last().title, QStringLiteral("Macro name"));
        QCOMPARE(copy.f().rtbCommands->Text(), QString());
    }

    void withoutAnEditorOnlyTheFolderIsChecked() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        // The callback may be unset; the action then has to finish without calling it and leave
        // the command box alone.
        copy.p().runMacroEditor = nullptr;
        copy.f().rtbCommands->setText(QStringLiteral("untouched"));

        EditMacrosAction(copy.p());

        QCOMPARE(copy.prompter.records().size(), std::size_t(0));
        QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("untouched"));
    }

    void aDeclinedFolderIsReported_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("refusalTitle");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("English")
            << false << "Macros folder definition"
            << QStringLiteral("The application needs to know the folder that will hold the "
                              "macros you save and/or recall.") +
                   crlf + crlf +
                   QStringLiteral("This message is being displayed because you either have not "
                                  "defined such a folder, or the folder you have already "
                                  "defined could not be located by this application.") +
                   crlf + crlf +
                   QStringLiteral("If you don't define such a folder now, you will not be able "
                                  "to save and/or recall your macros.") +
                   crlf + crlf + QStringLiteral("Would you like to define such a folder now?")
            << "Edit macros"
            << "You cannot save and/or recall your macros.";
        QTest::newRow("Greek")
            << true << "Ορισμός φακέλλου μακροεντολών"
            << QStringLiteral("Η εφαρμογή πρέπει να γνωρίζει τον φάκελλο ο οποίος θα "
                              "χρησιμοποιείται για την ανάκληση ή/και την αποθήκευση των "
                              "μακροεντολών σας.") +
                   crlf + crlf +
                   QStringLiteral("Το μήνυμα αυτό εμφανίζεται είτε διότι δεν έχετε ορίσει "
                                  "κάποιο φάκελλο, ή διότι ο φάκελλος που έχετε ήδη ορίσει δεν "
                                  "έγινε δυνατόν να εντοπισθεί από την εφαρμογή.") +
                   crlf + crlf +
                   QStringLiteral("Αν δεν ορίσετε τώρα έναν φάκελλο, δεν θα μπορέσετε να "
                                  "ανακαλέσετε ή/και να αποθηκεύσετε τις μακροεντολές σας.") +
                   crlf + crlf + QStringLiteral("Θέλετε να ορίσετε τώρα έναν φάκελλο;")
            << "Επεξεργασία μακροεντολών"
            << "Δεν μπορείτε να ανακαλέσετε ή/και να αποθηκεύσετε τις μακροεντολές σας.";
    }

    void aDeclinedFolderIsReported() {
        QFETCH(bool, greek);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, refusalTitle);
        QFETCH(QString, refusal);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        copy.p().IsGreek = greek;
        // An empty setting counts as no folder and brings up the question.
        copy.p().MacrosFolder.clear();
        StandInEditor editor;
        copy.p().runMacroEditor = std::ref(editor);
        // No declines the offer to define a folder, and Ok closes the message that follows. They
        // are used in this order.
        copy.prompter.answer(Prompt::Answer::No);
        copy.prompter.answer(Prompt::Answer::Ok);

        EditMacrosAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        QCOMPARE(copy.prompter.records().at(0).title, title);
        QCOMPARE(copy.prompter.records().at(0).text, question);
        QCOMPARE(copy.prompter.records().at(1).title, refusalTitle);
        QCOMPARE(copy.prompter.records().at(1).text, refusal);
        QCOMPARE(copy.prompter.records().at(1).buttons, Prompt::Buttons::Ok);
        QCOMPARE(copy.prompter.records().at(1).icon, Prompt::Icon::Information);
        // Without a folder the editor must not open at all.
        QCOMPARE(editor.runs, 0);
    }

    void aCopyEndedInsideTheEditorSubmitsNothing_data() {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("from the menu") << false;
        QTest::newRow("from the command line") << true;
    }

    // The editor's handlers report their own failures in its event loop; when the person then
    // chooses to shut down, nothing may unwind through that loop, and no macro is submitted.
    void aCopyEndedInsideTheEditorSubmitsNothing() {
        QFETCH(bool, byCommand);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        bool unwoundThroughTheEditor = false;
        copy.p().runMacroEditor = [&unwoundThroughTheEditor](Parlavox& p) {
            // Set before the failure, so that a caller which went on after the end of the program
            // would submit this text and be caught by the last check.
            p.MacroToRun = Rtf::write(oneRun(QStringLiteral("never sent"), false));
            try {
                // RunHandler has to catch the Failure and report it here, inside the editor. The
                // Yes to that report ends the program, which must show in isEnded() and not as a
                // ProgramEnded thrown through this call.
                RunHandler(p, "251", Closing::None, [] {
                    throw Failure(ErrorNumber::DiskFull, QStringLiteral("Disk full"));
                });
            } catch (const ProgramEnded&) {
                unwoundThroughTheEditor = true;
            }
        };
        // Queued before the editor starts, because the report appears while it is still running.
        copy.prompter.answer(Prompt::Answer::Yes);

        // The two ways in have different callers above the editor, and both have to stop once the
        // program has ended.
        if (byCommand)
            copy.enterLine(QStringLiteral("/EDITMACROS"));
        else
            copy.f().mnuToolsEditMacros->trigger();

        QVERIFY(copy.prompter.allAnswered());
        // The "251" given to RunHandler comes back at the end of the title, so the answered prompt
        // was the report of this failure.
        QVERIFY(copy.prompter.last().title.endsWith(QStringLiteral(", 251.")));
        QVERIFY(copy.p().isEnded());
        QVERIFY(!unwoundThroughTheEditor);
        QVERIFY(!copy.f().rtbData->Text().contains(QStringLiteral("never sent")));
    }
};

QTEST_MAIN(RunningMacrosTest)
#include "running_macros_test.moc"
