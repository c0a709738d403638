// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/parlavox.h"
#include "file_content.h"
#include "file_size_limit.h"
#include "format_summary.h"
#include "macros/macro_actions.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "sample_formats.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Kind = ScriptedPrompter::Record::Kind;

namespace {

// Prompt texts are compared whole, so their line breaks are spelt out here. Two in a row give the
// blank line between two sentences.
const QString crlf = QStringLiteral("\r\n");

// Builds one paragraph of three runs that differ in format: plain, bold, and red Greek. The Greek
// run makes the tests cover text outside ASCII as well as the formatting. formattedSummary must be
// changed together with it.
RichDocument formattedText() {
    const SampleFormats formats;
    const CharFormat& plain = formats.plain;
    RichDocument document;
    document.paragraphs.append(RichParagraph{{TextRun{QStringLiteral("Hello "), plain},
                                              TextRun{QStringLiteral("bold"), formats.bold},
                                              TextRun{QStringLiteral(" κόκκινο"), formats.red}},
                                             plain});
    return document;
}

// What formatSummary() gives for formattedText(): one entry per run, with a mark in front for bold
// or for the colour. Spaces at the edges of a run count, as in "Hello ".
const QStringList formattedSummary{QStringLiteral("Hello "), QStringLiteral("[b]bold"),
                                   QStringLiteral("[#ff0000] κόκκινο")};

QStringList summaryOfFile(const QString& path);

// Parses the file and sums it up again, so a comparison covers text and formatting rather than the
// exact RTF bytes.
QStringList summaryOfFile(const QString& path) {
    return formatSummary(Rtf::read(QByteArrayView(contentOf(path))));
}

// The double spaces between the listed characters are part of the expected text.
QString englishNamePrompt() {
    return QStringLiteral("Type the name under which this macro will be saved.") + crlf + crlf +
           QStringLiteral("Avoid using the characters  \\  /  :  *  ?  \"  <  >  |  .  "
                          "and the space.");
}

// A copy with formatted text in its command box, ready for Save macro.
struct Fixture {
    // Each test starts with formattedText() in the command box; one that needs other contents
    // overwrites them after construction.
    Fixture() {
        copy.start();
        commands().setTextRTF(Rtf::write(formattedText()));
    }
    RichTextBox& commands() { return *copy.f().rtbCommands; }
    // Only builds the path, as "greeting" becomes macros/greeting.rtf under the copy's folder; the
    // file need not exist. It does not follow MacrosFolder, so a test that points that elsewhere
    // has to build its own path.
    QString macroFile(const QString& name) const {
        return copy.folder() + QStringLiteral("/macros/") + name + QStringLiteral(".rtf");
    }
    // The index counts from 0 in the order the prompts appeared, with name inputs and message
    // boxes in one sequence.
    const ScriptedPrompter::Record& record(std::size_t index) const {
        return copy.prompter.records().at(index);
    }

    TestCopy copy{TestCopy::quietSettings()};
};

} // namespace

// Each test queues its answers before it calls SaveMacroAction(), which works through the whole
// dialogue before it returns. The prompts it showed are then read back as records, and
// allAnswered() makes sure no queued answer was left over. The order of the queued answers is thus
// part of what is tested: an extra or missing prompt would shift every later answer.
class SaveMacroTest : public QObject {
    Q_OBJECT

private slots:
    void savesTheFormattedTextUnderTheName() {
        Fixture fixture;
        // Taken before the save, because a successful save empties the box.
        const QString boxRtf = fixture.commands().TextRTF();
        fixture.copy.prompter.type(QStringLiteral("greeting"));

        SaveMacroAction(fixture.copy.p());

        // A name that is still free needs no confirmation, so the name input is the only prompt.
        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& asked = fixture.record(0);
        QCOMPARE(asked.kind, Kind::Input);
        QCOMPARE(asked.title, QStringLiteral("Macro name"));
        QCOMPARE(asked.text, englishNamePrompt());
        QCOMPARE(asked.defaultAnswer, QString());
        const QByteArray saved = contentOf(fixture.macroFile(QStringLiteral("greeting")));
        QVERIFY(saved.startsWith("{\\rtf"));
        // Latin-1 turns each byte into one character, so this compares the file with the box's RTF
        // byte for byte.
        QCOMPARE(QString::fromLatin1(saved), boxRtf);
        QCOMPARE(formatSummary(Rtf::read(QByteArrayView(saved))), formattedSummary);
        QCOMPARE(fixture.commands().Text(), QString());
        // The saved text is not moved into the other box either.
        QCOMPARE(fixture.copy.f().rtbData->Text(), QString());
    }

    void cancellingTheNameAsksWhetherToGiveUp_data() {
        QTest::addColumn<bool>("givesUp");
        QTest::newRow("yes saves nothing") << true;
        QTest::newRow("no asks again with an empty default") << false;
    }

    // Yes ends the save with everything left as it was, while No leads back to the name input,
    // where the save can still succeed.
    void cancellingTheNameAsksWhetherToGiveUp() {
        QFETCH(bool, givesUp);
        Fixture fixture;
        const QString before = fixture.commands().TextRTF();
        // This answer gives no name, which brings up the question checked below as record 1.
        fixture.copy.prompter.type(QString());
        fixture.copy.prompter.answer(givesUp ? Prompt::Answer::Yes : Prompt::Answer::No);
        // A second name is queued only for the No row. After Yes no further input appears, so the
        // name would stay in the queue and allAnswered() would fail.
        if (!givesUp)
            fixture.copy.prompter.type(QStringLiteral("later"));

        SaveMacroAction(fixture.copy.p());

        QVERIFY(fixture.copy.prompter.allAnswered());
        const ScriptedPrompter::Record& question = fixture.record(1);
        QCOMPARE(question.title, QStringLiteral("Save macro"));
        QCOMPARE(question.text,
                 QStringLiteral("You didn't type the name under which this macro will be saved.") +
                     crlf + crlf +
                     QStringLiteral("Are you sure you don't want to save this macro?"));
        QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(question.icon, Prompt::Icon::Question);
        QCOMPARE(question.defaultButton, Prompt::Answer::Yes);
        if (givesUp) {
            QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(2));
            // RTF is compared instead of plain text, so a lost format would be noticed too.
            QCOMPARE(fixture.commands().TextRTF(), before);
            // Looks for a file of any name, which works because the copy's macros folder has no
            // files in it at the start.
            QCOMPARE(QDir(fixture.copy.folder() + QStringLiteral("/macros")).entryList(QDir::Files),
                     QStringList());
        } else {
            QCOMPARE(fixture.record(2).kind, Kind::Input);
            QCOMPARE(fixture.record(2).defaultAnswer, QString());
            QVERIFY(QFile::exists(fixture.macroFile(QStringLiteral("later"))));
            QCOMPARE(fixture.commands().Text(), QString());
        }
    }

    // The space makes the first name incorrect. The records are the name input, the refusal, and
    // the name input again.
    void anIncorrectNameIsOfferedAgain() {
        Fixture fixture;
        fixture.copy.prompter.type(QStringLiteral("good morning"));
        fixture.copy.prompter.answer(Prompt::Answer::Ok);
        fixture.copy.prompter.type(QStringLiteral("good_morning"));

        SaveMacroAction(fixture.copy.p());

        QVERIFY(fixture.copy.prompter.allAnswered());
        const ScriptedPrompter::Record& refusal = fixture.record(1);
        QCOMPARE(refusal.text, QStringLiteral("The name you typed is incorrect."));
        QCOMPARE(refusal.title, QStringLiteral("Macro name"));
        QCOMPARE(refusal.buttons, Prompt::Buttons::Ok);
        QCOMPARE(refusal.icon, Prompt::Icon::Critical);
        // The refused name comes back as the default, so it can be corrected instead of typed
        // anew.
        QCOMPARE(fixture.record(2).defaultAnswer, QStringLiteral("good morning"));
        QVERIFY(QFile::exists(fixture.macroFile(QStringLiteral("good_morning"))));
        QVERIFY(!QFile::exists(fixture.macroFile(QStringLiteral("good morning"))));
    }

    // Goes through the replacement question twice with the same name. No returns to the name
    // input, so the records run input, question, input, question, and only the Yes in the last one
    // lets the file be overwritten.
    void replacingAnExistingMacroAsksWithNoAsDefault() {
        Fixture fixture;
        const QString path = fixture.macroFile(QStringLiteral("hello"));
        // The old content differs from formattedSummary, so the last check can tell a replaced
        // file from an untouched one.
        writeFile(path, "{\\rtf1 old\\par}");
        fixture.copy.prompter.type(QStringLiteral("hello"));
        fixture.copy.prompter.answer(Prompt::Answer::No);
        fixture.copy.prompter.type(QStringLiteral("hello"));
        fixture.copy.prompter.answer(Prompt::Answer::Yes);

        SaveMacroAction(fixture.copy.p());

        QVERIFY(fixture.copy.prompter.allAnswered());
        const ScriptedPrompter::Record& question = fixture.record(1);
        QCOMPARE(question.text, QStringLiteral("A macro named 'hello', already exists.") + crlf +
                                    crlf + QStringLiteral("Would you like to replace it?"));
        QCOMPARE(question.title, QStringLiteral("Macro name"));
        QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(question.icon, Prompt::Icon::Critical);
        // With No as the default, a hasty Enter does not overwrite the macro.
        QCOMPARE(question.defaultButton, Prompt::Answer::No);
        QCOMPARE(fixture.record(2).defaultAnswer, QStringLiteral("hello"));
        QCOMPARE(summaryOfFile(path), formattedSummary);
    }

    void anEmptyBoxOffersTheEditor_data() {
        QTest::addColumn<Prompt::Answer>("answer");
        QTest::addColumn<int>("editorRuns");
        QTest::newRow("yes opens the editor") << Prompt::Answer::Yes << 1;
        QTest::newRow("no does nothing") << Prompt::Answer::No << 0;
    }

    // An empty box is noticed before any name is asked for, so the question is the first prompt.
    void anEmptyBoxOffersTheEditor() {
        QFETCH(Prompt::Answer, answer);
        QFETCH(int, editorRuns);
        Fixture fixture;
        int runs = 0;
        // A counter takes the editor's place, so the test sees whether it was called without
        // opening it. The lambda holds runs by reference and must not be called after this test
        // returns.
        fixture.copy.p().runMacroEditor = [&runs](Parlavox&) { ++runs; };
        // Formatting alone is no macro.
        fixture.commands().setText(QString());
        fixture.commands().setSelBold(true);
        fixture.copy.prompter.answer(answer);

        SaveMacroAction(fixture.copy.p());

        // Holds for both rows: even after the editor has run, the save does not go on to ask for a
        // name.
        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& question = fixture.record(0);
        QCOMPARE(question.text, QStringLiteral("There is no macro to save.") + crlf + crlf +
                                    QStringLiteral("Would you like to edit your macros?"));
        QCOMPARE(question.title, QStringLiteral("Save macro"));
        QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(question.icon, Prompt::Icon::Information);
        QCOMPARE(question.defaultButton, Prompt::Answer::Yes);
        QCOMPARE(runs, editorRuns);
    }

    void anUnusableFolderIsAskedFor_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no folder defined") << "";
        // The copy's folder is not known yet when the rows are made, so the test puts it in place
        // of {folder}.
        QTest::newRow("a folder that is gone") << "{folder}/gone/";
    }

    // An undefined folder and a missing one are treated alike. Answering No to the folder question
    // ends the save with a refusal, before any name is asked for.
    void anUnusableFolderIsAskedFor() {
        QFETCH(QString, folder);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        // Read before the save, to show further down that the stored setting stays as it was. The
        // optional also covers a setting that is absent.
        const std::optional<QString> stored =
            copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder"));
        // Set on the running program only, so the stored setting can differ from it during the
        // test.
        copy.p().MacrosFolder = QString(folder).replace(QStringLiteral("{folder}"), copy.folder());
        copy.f().rtbCommands->setText(QStringLiteral("keep me"));
        copy.prompter.answer(Prompt::Answer::No);
        copy.prompter.answer(Prompt::Answer::Ok);

        SaveMacroAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        const ScriptedPrompter::Record& question = copy.prompter.records().at(0);
        QCOMPARE(question.title, QStringLiteral("Macros folder definition"));
        // Only the beginning and the end of this long message are checked; a change in its middle
        // goes unnoticed here.
        QVERIFY(question.text.startsWith(QStringLiteral(
            "The application needs to know the folder that will hold the macros you save and/or "
            "recall.\r\n\r\nThis message")));
        QVERIFY(question.text.endsWith(QStringLiteral(
            "able to save and/or recall your macros.\r\n\r\nWould you like to define such a "
            "folder now?")));
        QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(question.icon, Prompt::Icon::Question);
        QCOMPARE(question.defaultButton, Prompt::Answer::Yes);
        const ScriptedPrompter::Record& refusal = copy.prompter.records().at(1);
        QCOMPARE(refusal.text, QStringLiteral("The current macro cannot be saved."));
        QCOMPARE(refusal.title, QStringLiteral("Save macro"));
        QCOMPARE(refusal.icon, Prompt::Icon::Information);
        // The path in memory is cleared even if it named a folder, as in the row with gone/, while
        // the stored setting is left alone.
        QCOMPARE(copy.p().MacrosFolder, QString());
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder")), stored);
        QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("keep me"));

        // The folder stays undefined for this run: the next macro operation asks again.
        copy.prompter.clear();
        copy.prompter.answer(Prompt::Answer::No);
        copy.prompter.answer(Prompt::Answer::Ok);
        SaveMacroAction(copy.p());
        // The prompter was cleared before the second save, so just that run's two titles are
        // listed. Without that, the first run's prompts would be in front of them.
        QCOMPARE(copy.prompter.titles(), QStringList({QStringLiteral("Macros folder definition"),
                                                      QStringLiteral("Save macro")}));
    }

    // Closing the folder dialog without a choice leads back to the question instead of ending the
    // save. Questions and folder dialogs have separate queues, so the order between the two kinds
    // is not visible in the calls below.
    void theFolderQuestionReturnsUntilAFolderIsChosen() {
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        copy.p().MacrosFolder = copy.folder() + QStringLiteral("/gone/");
        const QString chosen = copy.makeFolder(QStringLiteral("chosen"));
        copy.prompter.answer(Prompt::Answer::Yes);
        // No value stands for a folder dialog that was cancelled.
        copy.dialogs.folder(std::nullopt);
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.dialogs.folder(chosen);
        copy.prompter.type(QStringLiteral("kept"));

        SaveMacroAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        QVERIFY(copy.dialogs.allAnswered());
        QCOMPARE(copy.prompter.titles(), QStringList({QStringLiteral("Macros folder definition"),
                                                      QStringLiteral("Macros folder definition"),
                                                      QStringLiteral("Macro name")}));
        QCOMPARE(copy.p().MacrosFolder, chosen);
        // Unlike a declined question, a chosen folder is also written to the settings.
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder")), chosen);
        // The file name is appended directly, so the chosen path has to end with a slash already.
        QVERIFY(QFile::exists(chosen + QStringLiteral("kept.rtf")));
    }

    // Takes every detour of the name dialogue in one save. Records 0, 2 and 4 are name inputs; 1
    // is the question about giving up, 3 the refusal of a name with a space, and 5 the replacement
    // question.
    void greekMessages() {
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        copy.p().IsGreek = true;
        // This file must exist beforehand, or the last name would be saved without the replacement
        // question.
        writeFile(fixture.macroFile(QStringLiteral("γεια")), "{\\rtf1 old\\par}");
        copy.prompter.type(QString());
        copy.prompter.answer(Prompt::Answer::No);
        copy.prompter.type(QStringLiteral("γεια σου"));
        copy.prompter.answer(Prompt::Answer::Ok);
        copy.prompter.type(QStringLiteral("γεια"));
        copy.prompter.answer(Prompt::Answer::Yes);

        SaveMacroAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        QCOMPARE(fixture.record(0).title, QStringLiteral("Όνομα μακροεντολής"));
        QCOMPARE(fixture.record(0).text,
                 QStringLiteral("Πληκτρολογήστε το όνομα με το οποίο θέλετε να αποθηκευθεί αυτή η "
                                "μακροεντολή.") +
                     crlf + crlf +
                     QStringLiteral("Αποφύγετε την χρήση των χαρακτήρων  \\  /  :  *  ?  \"  <  >"
                                    "  |  .  και το κενό."));
        QCOMPARE(fixture.record(1).title, QStringLiteral("Αποθήκευση μακροεντολής"));
        QCOMPARE(fixture.record(1).text,
                 QStringLiteral("Δεν πληκτρολογήσατε το όνομα με το οποίο θέλετε να αποθηκευθεί "
                                "αυτή η μακροεντολή.") +
                     crlf + crlf +
                     QStringLiteral("Θέλετε πράγματι να ακυρώσετε την αποθήκευση αυτής της "
                                    "μακροεντολής;"));
        QCOMPARE(fixture.record(3).text,
                 QStringLiteral("Το όνομα που πληκτρολογήσατε είναι λανθασμένο."));
        QCOMPARE(fixture.record(5).text,
                 QStringLiteral("Υπάρχει ήδη μακροεντολή με το όνομα «γεια».") + crlf + crlf +
                     QStringLiteral("Μήπως θέλετε να την αντικαταστήσετε;"));
        QCOMPARE(summaryOfFile(fixture.macroFile(QStringLiteral("γεια"))), formattedSummary);
    }

    // A link inside the macros folder points to a file outside it. Saving under the link's name
    // must fail, leaving both the file it points to and the command box unchanged.
    void aLinkLeadingOutOfTheFolderIsNeverWrittenThrough() {
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        const QString outside = copy.folder() + QStringLiteral("/outside.txt");
        writeFile(outside, "precious");
        QVERIFY(QFile::link(outside, fixture.macroFile(QStringLiteral("evil"))));
        const QString before = fixture.commands().TextRTF();
        copy.prompter.type(QStringLiteral("evil"));
        // This No goes to the error prompt; the replacement question that an ordinary existing
        // macro brings up does not come first.
        copy.prompter.answer(Prompt::Answer::No);

        SaveMacroAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        QVERIFY(copy.prompter.last().title.endsWith(QStringLiteral(", 245.")));
        QCOMPARE(contentOf(outside), QByteArray("precious"));
        QCOMPARE(fixture.commands().TextRTF(), before);
    }

    // In both rows the letters alone exceed the limit, 20000 against 4096 bytes and 3000 against
    // 1024, so the file cannot fit whatever RTF adds. The shorter text is meant for an error that
    // shows only when buffered data is written out.
    void aFailedSaveKeepsTheOldMacro_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("limit");
        QTest::newRow("written at once") << 20000 << 4096;
        QTest::newRow("written from the buffer") << 3000 << 1024;
    }

    void aFailedSaveKeepsTheOldMacro() {
        QFETCH(int, length);
        QFETCH(int, limit);
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        const QString path = fixture.macroFile(QStringLiteral("hello"));
        const QByteArray old = "{\\rtf1 old\\par}";
        writeFile(path, old);
        fixture.commands().setText(QString(length, QLatin1Char('x')));
        copy.prompter.type(QStringLiteral("hello"));
        // Yes agrees to the replacement, and the No after it answers the error prompt.
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.prompter.answer(Prompt::Answer::No);
        {
            // The limit lives only in this block, so the old macro is written before it applies.
            const FileSizeLimit fullDisk{rlim_t(limit)};
            // If the limit were not in force, the save would succeed and the later checks would
            // fail for a misleading reason.
            QVERIFY(fullDisk.active());
            SaveMacroAction(copy.p());
        }

        QVERIFY(copy.prompter.allAnswered());
        QVERIFY(copy.prompter.last().title.endsWith(QStringLiteral(", 245.")));
        // The old bytes survive only if the existing file is not emptied before the new content
        // has been written in full.
        QCOMPARE(contentOf(path), old);
        // A partly written file left behind under another visible name would show up in this list.
        QCOMPARE(QDir(copy.folder() + QStringLiteral("/macros")).entryList(QDir::Files),
                 QStringList{QStringLiteral("hello.rtf")});
        // The box is emptied only after a successful save, so the text can still be saved again.
        QCOMPARE(fixture.commands().Text().size(), length);
    }
};

// The form and its text boxes need a GUI application object, which this macro creates before it
// runs the tests.
QTEST_MAIN(SaveMacroTest)
#include "save_macro_test.moc"
