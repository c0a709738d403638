// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/dialogue_files.h"

#include "core/parlavox.h"
#include "file_content.h"
#include "file_size_limit.h"
#include "format_summary.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "sample_formats.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

namespace {

// The line break expected between paragraphs both in what Text() returns and in the bytes of a
// saved plain text file, whatever break a loaded file used.
const QString crlf = QStringLiteral("\r\n");

// When a running load is told to stop. Never leaves cancelWhen unset, AtOnce agrees to the first
// asking, and OnceShown waits until the dialogue box holds another document than before the load.
enum class Cancel { Never, AtOnce, OnceShown };

// A dialogue with every format a reader must keep, and a Greek line.
RichDocument formattedDialogue() {
    // The expected summary below depends on these sample formats, such as #ff0000 for the red run,
    // so the two must change together.
    const SampleFormats formats;
    RichDocument document;
    // The first text opens the paragraph and the second stands between the formatted words, which
    // gives eight runs from "<Ann>plain " to "red".
    document.paragraphs.append(
        formats.everyFormat(QStringLiteral("<Ann>plain "), QStringLiteral(" ")));
    // Greek letters lie outside Latin-1, so this line survives a rich text file only if the writer
    // escapes them, and a plain text file only if it is UTF-8.
    document.paragraphs.append(RichParagraph{
        {TextRun{QStringLiteral("<Tester>Καλημέρα, τι κάνεις;"), formats.plain}}, formats.plain});
    return document;
}

// What formatSummary gives for the dialogue above: one entry for each run, with its look in
// brackets before the text and no bracket for a plain run. The first eight entries are the first
// paragraph and the ninth is the second. The paragraph break has no entry of its own.
const QStringList formattedSummary{QStringLiteral("<Ann>plain "),
                                   QStringLiteral("[b]bold"),
                                   QStringLiteral(" "),
                                   QStringLiteral("[i]italic"),
                                   QStringLiteral(" "),
                                   QStringLiteral("[u]underlined"),
                                   QStringLiteral(" "),
                                   QStringLiteral("[#ff0000]red"),
                                   QStringLiteral("<Tester>Καλημέρα, τι κάνεις;")};

// The same dialogue as bare characters. There is no break after the last paragraph, so a save that
// added one would fail the comparison of the bytes.
const QString dialogueText = QStringLiteral("<Ann>plain bold italic underlined red") + crlf +
                             QStringLiteral("<Tester>Καλημέρα, τι κάνεις;");

// The answer of a file dialog in which the user picked a path. The flag says that the typed
// extension differs from that of the format, which a save must refuse. A cancelled dialog is
// std::nullopt instead.
FileDialogResult chosen(const QString& path, bool extensionDiffers = false) {
    return FileDialogResult{path, extensionDiffers};
}

// A started copy with a log folder and the formatted dialogue in its dialogue box.
struct Fixture {
    // The dialogue goes in as RTF and not as text, so that the box starts with every sample format
    // and a load or a save has something to lose.
    Fixture() {
        copy.start();
        logs = copy.makeFolder(QStringLiteral("logs"));
        copy.p().LogFolder = logs;
        dialogue().setTextRTF(Rtf::write(formattedDialogue()));
    }
    RichTextBox& dialogue() { return *copy.f().rtbData; }
    // Records count from 0 in the order of asking. After save() or load() record 0 is the question
    // for the format, and a message that follows it is record 1. An index past the end throws
    // instead of reading foreign memory.
    const ScriptedPrompter::Record& record(std::size_t index) const {
        return copy.prompter.records().at(index);
    }
    // Answers the format question, picks the path and then gives the later answers.
    void save(Prompt::Answer format, const QString& path,
              std::initializer_list<Prompt::Answer> later = {}) {
        // All answers are queued before the action starts, because it asks its questions and opens
        // its dialog within the one call. The format comes first, Yes for rich text and No for
        // plain text, and the later answers meet the messages in their order.
        copy.prompter.answer(format);
        copy.dialogs.save(chosen(path));
        for (const Prompt::Answer answer : later)
            copy.prompter.answer(answer);
        SaveDialogueAsAction(copy.p());
    }
    void load(Prompt::Answer format, const QString& path,
              std::initializer_list<Prompt::Answer> later = {}) {
        // Same order as in save(), with the path queued for the open dialog. The load has finished
        // or been cancelled when the action returns, so a test can check the dialogue box right
        // after it.
        copy.prompter.answer(format);
        copy.dialogs.open(chosen(path));
        for (const Prompt::Answer answer : later)
            copy.prompter.answer(answer);
        LoadDialogueAction(copy.p());
    }

    TestCopy copy{TestCopy::quietSettings()};
    // Ends with a separator, so a file name can be appended directly.
    QString logs;
};

// The expected question up to its last full stop, with a blank line between the choices. It ends
// without a break, since caution() brings its own.
QString loadQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Πατήστε το «Ναι» για να φορτώσετε έναν διάλογο από αρχείο μορφής "
                              "εμπλουτισμένου κειμένου.") +
               crlf + crlf +
               QStringLiteral("Πατήστε το «Όχι» για να φορτώσετε έναν διάλογο από αρχείο μορφής "
                              "απλού κειμένου.") +
               crlf + crlf +
               QStringLiteral("Πατήστε το «Άκυρο» για να ακυρώσετε την διδακασία του "
                              "φορτώματος.");
    }
    return QStringLiteral("Click 'Yes' to load a dialogue from a rich text format file.") + crlf +
           crlf + QStringLiteral("Click 'No' to load a dialogue from a plain text format file.") +
           crlf + crlf + QStringLiteral("Click 'Cancel' to cancel the load process.");
}

// The part added when a load would replace a dialogue. It starts with two breaks, which leave one
// blank line after the question.
QString caution(bool greek) {
    return crlf + crlf +
           (greek ? QStringLiteral("ΠΡΟΣΟΧΗ: Το τρέχον περιεχόμενο του διαλόγου, θα "
                                   "αντικατασταθεί από αυτό που θα φορτωθεί.")
                  : QStringLiteral("CAUTION: The current contents of the dialogue, will be "
                                   "replaced by the dialogue that will be loaded."));
}

} // namespace

// Lets QTest keep a Cancel in a data column and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Cancel)

class DialogueFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Both formats run to the end once, since their files and expected texts differ. The cancelled
    // rows cover the two moments that matter: before anything has changed in the box and after the
    // new document is already in it.
    void aLongLoadGoesInSlicesAndCanBeCancelled_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<Cancel>("cancel");
        QTest::newRow("English, rich text, to the end") << false << false << Cancel::Never;
        QTest::newRow("English, plain text, to the end") << false << true << Cancel::Never;
        QTest::newRow("Greek, rich text, while reading") << true << false << Cancel::AtOnce;
        QTest::newRow("English, rich text, once shown") << false << false << Cancel::OnceShown;
        QTest::newRow("Greek, plain text, once shown") << true << true << Cancel::OnceShown;
    }

    // A dialogue of many entries is read, built and laid out a slice at a time behind a progress
    // bar; cancelled, also once the new dialogue shows, it leaves the dialogue box exactly as it
    // was, caret included.
    void aLongLoadGoesInSlicesAndCanBeCancelled() {
        QFETCH(bool, greek);
        QFETCH(bool, plain);
        QFETCH(Cancel, cancel);
        Fixture fixture;
        fixture.copy.p().IsGreek = greek;
        // Enough entries to need several slices. A line such as "<Ann>entry 12345 of a long
        // dialogue" has 35 characters, so the plain file is about 730 kB, far below the size at
        // which a load is refused.
        constexpr int Entries = 20'000;
        QStringList lines;
        RichDocument long_;
        for (int i = 0; i < Entries; ++i) {
            lines << QStringLiteral("<Ann>entry %1 of a long dialogue").arg(i);
            // The text of the line goes into both the list and the document, so the one list is
            // the expected result for either format.
            long_.paragraphs.append(RichParagraph{{TextRun{lines.back(), {}}}, {}});
        }
        // The folder already ends with a separator. The second slash does no harm, as the file
        // system takes the two as one.
        const QString path =
            fixture.logs + (plain ? QStringLiteral("/long.txt") : QStringLiteral("/long.rtf"));
        // The break after the last plain line makes an empty last paragraph, which the comparison
        // at the end expects. The RTF can be written as Latin-1 because these entries are ASCII.
        writeFile(path, plain ? (lines.join(crlf) + crlf).toUtf8() : Rtf::write(long_).toLatin1());
        // The caret stands after "<Ann>pl". A position other than 0 tells a caret that was kept
        // from one that was reset, since a finished load puts it at 0.
        fixture.dialogue().setSelStart(7);
        const QString before = fixture.dialogue().TextRTF();
        // Kept as a pointer because a load puts another document into the box instead of editing
        // this one. The pointer shows when the exchange happens and whether it was undone.
        QTextDocument* const shown = fixture.dialogue().document();
        if (cancel == Cancel::AtOnce)
            fixture.copy.prompter.cancelWhen = [] { return true; };
        // Asked again and again during the load: it answers no while the new document is read and
        // built, and yes as soon as the box shows it. The captured variables outlive the load,
        // which ends within this function.
        if (cancel == Cancel::OnceShown)
            fixture.copy.prompter.cancelWhen = [&] {
                return fixture.dialogue().document() != shown;
            };

        fixture.load(plain ? Prompt::Answer::No : Prompt::Answer::Yes, path);

        const QString format = plain ? QStringLiteral("TXT") : QStringLiteral("RTF");
        // A list of exactly one title means that all the stages share one progress bar, and that
        // it also appears when the load is cancelled at once.
        QCOMPARE(fixture.copy.prompter.progressTitles,
                 QStringList{greek ? QStringLiteral("Φόρτωμα διαλόγου ως %1: Φόρτωμα του "
                                                    "διαλόγου...")
                                         .arg(format)
                                   : QStringLiteral("Load dialogue as %1: Loading the "
                                                    "dialogue...")
                                         .arg(format)});
        // Each step is a pair of the progress reached and the full amount.
        const auto& steps = fixture.copy.prompter.progressSteps;
        QVERIFY(!steps.empty());
        // Checked before the branch, because the flag has to be down again after a cancelled load
        // as well as after a finished one.
        QVERIFY(!fixture.copy.p().dialogueGrowing);
        if (cancel != Cancel::Never) {
            // The very same document object must be back, not a copy with equal contents.
            QCOMPARE(fixture.dialogue().document(), shown);
            QCOMPARE(fixture.dialogue().TextRTF(), before);
            QCOMPARE(fixture.dialogue().Text(), dialogueText);
            QCOMPARE(fixture.dialogue().SelStart(), 7);
            return;
        }
        // Reading, building and laying out each report at least once, in order.
        QVERIFY(steps.size() >= 3);
        // Pairs compare by their first part and then by the second, so the progress may stand
        // still but not fall back, even when one stage hands over to the next.
        QVERIFY(std::is_sorted(steps.begin(), steps.end()));
        QCOMPARE(steps.back().second, qint64(1000));
        // The last report stays short of the full amount: 999 of 1000 would pass, 1000 would not.
        QVERIFY(steps.back().first < 1000);
        // Splitting a text that ends in a break gives an empty last string, so the plain file
        // yields 20,001 strings and the rich text file 20,000.
        QCOMPARE(fixture.dialogue().Text().split(crlf),
                 plain ? lines + QStringList{QString()} : lines);
        // A new QTextDocument starts with undo switched on, so the load has to switch it off for
        // the document it puts into the box.
        QVERIFY(!fixture.dialogue().document()->isUndoRedoEnabled());
        QCOMPARE(fixture.dialogue().SelStart(), 0);
    }

    // Two languages, each with and without a dialogue. The title depends on the language alone,
    // the text on both.
    void theLoadQuestion_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("title");
        QTest::newRow("English, empty dialogue") << false << true << "Load dialogue";
        QTest::newRow("English, with a dialogue") << false << false << "Load dialogue";
        QTest::newRow("Greek, empty dialogue") << true << true << "Φόρτωμα διαλόγου";
        QTest::newRow("Greek, with a dialogue") << true << false << "Φόρτωμα διαλόγου";
    }

    void theLoadQuestion() {
        QFETCH(bool, greek);
        QFETCH(bool, empty);
        QFETCH(QString, title);
        Fixture fixture;
        fixture.copy.p().IsGreek = greek;
        if (empty) {
            // Formatting alone is no dialogue.
            fixture.dialogue().setText(QString());
            // Leaves the box with a bold look but no characters, so a check that looked at the RTF
            // would take it for a dialogue.
            fixture.dialogue().setSelBold(true);
        }
        // Taken after the box may have been emptied, so it is the state that a cancelled question
        // must leave behind in either case.
        const QString before = fixture.dialogue().TextRTF();
        // The single answer. If the action asked anything more, the count of records below would
        // show it.
        fixture.copy.prompter.answer(Prompt::Answer::Cancel);

        LoadDialogueAction(fixture.copy.p());

        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& question = fixture.record(0);
        // The caution stands only where there is something to lose, so an empty dialogue gets the
        // bare question.
        QCOMPARE(question.text, loadQuestion(greek) + (empty ? QString() : caution(greek)));
        QCOMPARE(question.title, title);
        QCOMPARE(question.buttons, Prompt::Buttons::YesNoCancel);
        QCOMPARE(question.icon, Prompt::Icon::Question);
        QCOMPARE(question.defaultButton, Prompt::Answer::Yes);
        // Cancel ends the load before any file dialog opens.
        QVERIFY(fixture.copy.dialogs.openRequests.empty());
        QCOMPARE(fixture.dialogue().TextRTF(), before);
    }

    // One row for each language is enough here: a save replaces nothing in the dialogue box, so
    // its question has no caution.
    void theSaveQuestion_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English")
            << false << "Save dialogue as"
            << QStringLiteral("Click 'Yes' to save the dialogue in a rich text format file.") +
                   crlf + crlf +
                   QStringLiteral("Click 'No' to save the dialogue in a plain text format file.") +
                   crlf + crlf + QStringLiteral("Click 'Cancel' to cancel the save process.");
        QTest::newRow("Greek")
            << true << "Αποθήκευση διαλόγου ως"
            << QStringLiteral("Πατήστε το «Ναι» για να αποθηκεύσετε τον διάλογο σε αρχείο μορφής "
                              "εμπλουτισμένου κειμένου.") +
                   crlf + crlf +
                   QStringLiteral("Πατήστε το «Όχι» για να αποθηκεύσετε τον διάλογο σε αρχείο "
                                  "μορφής απλού κειμένου.") +
                   crlf + crlf +
                   QStringLiteral("Πατήστε το «Άκυρο» για να ακυρώσετε την διαδικασία της "
                                  "αποθηκεύσεως.");
    }

    void theSaveQuestion() {
        QFETCH(bool, greek);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Fixture fixture;
        fixture.copy.p().IsGreek = greek;
        // No path is queued for the save dialog, because Cancel must end the action before it
        // opens one.
        fixture.copy.prompter.answer(Prompt::Answer::Cancel);

        SaveDialogueAsAction(fixture.copy.p());

        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(fixture.record(0).text, text);
        QCOMPARE(fixture.record(0).title, title);
        QCOMPARE(fixture.record(0).buttons, Prompt::Buttons::YesNoCancel);
        QCOMPARE(fixture.record(0).icon, Prompt::Icon::Question);
        QCOMPARE(fixture.record(0).defaultButton, Prompt::Answer::Yes);
        QVERIFY(fixture.copy.dialogs.saveRequests.empty());
    }

    void anEmptyDialogueIsNotSaved_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << false << "Save dialogue as"
                                 << "There is no dialogue to save.";
        QTest::newRow("Greek") << true << "Αποθήκευση διαλόγου ως"
                               << "Δεν υπάρχει διάλογος προς αποθήκευση.";
    }

    // With nothing to save, the action shows a message in place of the question for the format,
    // which is why one record is all there is and it has an Ok button.
    void anEmptyDialogueIsNotSaved() {
        QFETCH(bool, greek);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Fixture fixture;
        fixture.copy.p().IsGreek = greek;
        fixture.dialogue().setText(QString());
        // As with the load question, a look without characters must still count as empty.
        fixture.dialogue().setSelItalic(true);
        fixture.copy.prompter.answer(Prompt::Answer::Ok);

        SaveDialogueAsAction(fixture.copy.p());

        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(fixture.record(0).text, text);
        QCOMPARE(fixture.record(0).title, title);
        QCOMPARE(fixture.record(0).buttons, Prompt::Buttons::Ok);
        QCOMPARE(fixture.record(0).icon, Prompt::Icon::Information);
        QVERIFY(fixture.copy.dialogs.saveRequests.empty());
    }

    // The filter pairs a description with a pattern, divided by a bar, and is compared character
    // by character, including the closing bar of the English text filter. The extension is given
    // without its dot.
    void theFileDialogIsPreparedForTheFormat_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("greek");
        QTest::addColumn<Prompt::Answer>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        QTest::newRow("load RTF") << false << false << Prompt::Answer::Yes << "Load dialogue as RTF"
                                  << "Rich text format (*.rtf)|*.rtf"
                                  << "rtf";
        QTest::newRow("load TXT") << false << false << Prompt::Answer::No << "Load dialogue as TXT"
                                  << "Text document (*.txt)|*.txt|"
                                  << "txt";
        QTest::newRow("save RTF") << true << false << Prompt::Answer::Yes << "Save dialogue as RTF"
                                  << "Rich text format (*.rtf)|*.rtf"
                                  << "rtf";
        QTest::newRow("save TXT") << true << false << Prompt::Answer::No << "Save dialogue as TXT"
                                  << "Text document (*.txt)|*.txt|"
                                  << "txt";
        QTest::newRow("Greek load RTF")
            << false << true << Prompt::Answer::Yes << "Φόρτωμα διαλόγου ως RTF"
            << "Μορφή εμπλουτισμένου κειμένου (*.rtf)|*.rtf"
            << "rtf";
        QTest::newRow("Greek save TXT")
            << true << true << Prompt::Answer::No << "Αποθήκευση διαλόγου ως TXT"
            << "Έγγραφο κειμένου (*.txt)|*.txt"
            << "txt";
    }

    void theFileDialogIsPreparedForTheFormat() {
        QFETCH(bool, saving);
        QFETCH(bool, greek);
        QFETCH(Prompt::Answer, format);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        copy.p().IsGreek = greek;
        // Set for loading too, so that the check below proves a load does not propose it.
        copy.p().LogFileName = QStringLiteral("a_b");
        const QString before = fixture.dialogue().TextRTF();
        copy.prompter.answer(format);
        if (saving) {
            // An empty optional is a dialog that the user cancelled. The request is still
            // recorded, so everything the dialog was given can be checked without touching a file.
            copy.dialogs.save(std::nullopt);
            SaveDialogueAsAction(copy.p());
        } else {
            copy.dialogs.open(std::nullopt);
            LoadDialogueAction(copy.p());
        }

        QVERIFY(copy.dialogs.allAnswered());
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        const std::vector<FileDialogRequest>& requests =
            saving ? copy.dialogs.saveRequests : copy.dialogs.openRequests;
        // Has to come before front(), which is undefined on an empty vector. A failed comparison
        // leaves the function.
        QCOMPARE(requests.size(), std::size_t(1));
        const FileDialogRequest& request = requests.front();
        QCOMPARE(request.initialFolder, fixture.logs);
        QCOMPARE(request.title, title);
        QCOMPARE(request.filter, filter);
        QCOMPARE(request.defaultExtension, extension);
        // A save proposes the name of the log file without an extension, and a load proposes
        // nothing.
        QCOMPARE(request.fileName, saving ? QStringLiteral("a_b") : QString());
        // The two flags are opposites: a file to load must be there, while a file to save may be
        // there but then needs a confirmation.
        QCOMPARE(request.mustExist, !saving);
        QCOMPARE(request.confirmOverwrite, saving);
        // The filter is also left in this member when the dialog was cancelled.
        QCOMPARE(copy.p().DialogueFileFilter, filter);
        QCOMPARE(fixture.dialogue().TextRTF(), before);
        // A save that is cancelled in the file dialog must not have created a file beforehand.
        QCOMPARE(QDir(fixture.logs).entryList(QDir::Files), QStringList());
    }

    // Two saves in one copy, the first before any log file name is set and the second after, so
    // the name must be read anew each time.
    void theSavedNameIsThePeersLogFileName() {
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.dialogs.save(std::nullopt);
        SaveDialogueAsAction(copy.p());
        QCOMPARE(copy.dialogs.saveRequests.back().fileName, QString());

        // The peer a/b leaves the log file name a_b behind, as the greetings set it.
        copy.p().LogFileName = QStringLiteral("a_b");
        // The name is proposed even though the log is not active, so a dialogue can still be saved
        // under it then.
        copy.p().LogActive = false;
        copy.prompter.answer(Prompt::Answer::No);
        copy.dialogs.save(std::nullopt);
        SaveDialogueAsAction(copy.p());
        QCOMPARE(copy.dialogs.saveRequests.back().fileName, QStringLiteral("a_b"));
    }

    void anAlteredExtensionIsRefusedAsOftenAsTried_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("English") << false << "Save dialogue as RTF"
                                 << "You may not alter the '.rtf' extension.";
        QTest::newRow("Greek") << true << "Αποθήκευση διαλόγου ως RTF"
                               << "Δεν επιτρέπεται να τροποποιήσετε την κατάληξη «.rtf».";
    }

    // The order is: format, talk.txt, refusal, talk.doc, refusal, talk.rtf. After each refusal the
    // file dialog opens again, and the save goes on only with a path whose extension was left
    // alone.
    void anAlteredExtensionIsRefusedAsOftenAsTried() {
        QFETCH(bool, greek);
        QFETCH(QString, title);
        QFETCH(QString, refusal);
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        copy.p().IsGreek = greek;
        // Dialogs and prompts are answered from two separate queues. They are filled here in the
        // order in which the user would meet them.
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.dialogs.save(chosen(fixture.logs + QStringLiteral("talk.txt"), true));
        copy.prompter.answer(Prompt::Answer::Ok);
        copy.dialogs.save(chosen(fixture.logs + QStringLiteral("talk.doc"), true));
        copy.prompter.answer(Prompt::Answer::Ok);
        copy.dialogs.save(chosen(fixture.logs + QStringLiteral("talk.rtf")));

        SaveDialogueAsAction(copy.p());

        QVERIFY(copy.prompter.allAnswered());
        QVERIFY(copy.dialogs.allAnswered());
        // Three dialogs stand against three prompts, of which record 0 is the format question and
        // records 1 and 2 are the refusals.
        QCOMPARE(copy.dialogs.saveRequests.size(), std::size_t(3));
        for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
            QCOMPARE(fixture.record(i).text, refusal);
            QCOMPARE(fixture.record(i).title, title);
            QCOMPARE(fixture.record(i).buttons, Prompt::Buttons::Ok);
            QCOMPARE(fixture.record(i).icon, Prompt::Icon::Critical);
        }
        // Neither refused name may leave a file behind.
        QCOMPARE(QDir(fixture.logs).entryList(QDir::Files),
                 QStringList{QStringLiteral("talk.rtf")});
    }

    void richTextKeepsEveryFormat() {
        Fixture fixture;
        const QString path = fixture.logs + QStringLiteral("talk.rtf");
        const QString shown = fixture.dialogue().TextRTF();

        fixture.save(Prompt::Answer::Yes, path);
        // The file holds exactly the RTF that the box gives out, byte for byte.
        QCOMPARE(QString::fromLatin1(contentOf(path)), shown);

        // Without other text in the box, a load that did nothing would pass the checks below.
        fixture.dialogue().setText(QStringLiteral("something else"));
        fixture.load(Prompt::Answer::Yes, path);

        QVERIFY(fixture.copy.prompter.allAnswered());
        QCOMPARE(fixture.dialogue().Text(), dialogueText);
        // Compares runs and looks instead of the RTF itself, so the check is about what the reader
        // sees and not about how the RTF is spelled.
        QCOMPARE(formatSummary(Rtf::read(QStringView(fixture.dialogue().TextRTF()))),
                 formattedSummary);
    }

    void plainTextKeepsOnlyTheCharacters() {
        Fixture fixture;
        const QString path = fixture.logs + QStringLiteral("talk.txt");

        fixture.save(Prompt::Answer::No, path);
        // Plain UTF-8 without a byte order mark in front or a line break at the end.
        QCOMPARE(contentOf(path), dialogueText.toUtf8());

        // The caret stands in the red word, whose look the loaded text must not take.
        fixture.dialogue().setSelStart(int(dialogueText.indexOf(QStringLiteral("red")) + 1));
        fixture.load(Prompt::Answer::No, path);

        QVERIFY(fixture.copy.prompter.allAnswered());
        QCOMPARE(fixture.dialogue().Text(), dialogueText);
        // Two entries without brackets: each paragraph is a single plain run, so no colour has
        // spread from the caret.
        QCOMPARE(formatSummary(Rtf::read(QStringView(fixture.dialogue().TextRTF()))),
                 dialogueText.split(crlf));
    }

    void aWordProcessorsPlainTextLoads() {
        Fixture fixture;
        const QString path = fixture.logs + QStringLiteral("notes.txt");
        // Line feeds alone and no byte order mark, unlike the files that a save writes.
        writeFile(path, QStringLiteral("Γειά σου\nκόσμε").toUtf8());

        fixture.load(Prompt::Answer::No, path);

        QCOMPARE(fixture.dialogue().Text(),
                 QStringLiteral("Γειά σου") + crlf + QStringLiteral("κόσμε"));
    }

    // The text does not start as RTF does, so the reader must reject it. The later answer is for
    // the report that follows the format question.
    void aFileThatIsNoRichTextIsReported() {
        Fixture fixture;
        const QString path = fixture.logs + QStringLiteral("fake.rtf");
        writeFile(path, "just words");
        const QString before = fixture.dialogue().TextRTF();

        fixture.load(Prompt::Answer::Yes, path, {Prompt::Answer::No});

        QVERIFY(fixture.copy.prompter.allAnswered());
        QVERIFY(fixture.copy.prompter.last().title.endsWith(QStringLiteral(", 242.")));
        // The file is rejected before the box is touched, so the old dialogue stays with its
        // formats.
        QCOMPARE(fixture.dialogue().TextRTF(), before);
    }

    void aFileTooLargeIsRefusedWithoutLoading_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English")
            << false << "huge.txt"
            << "Load dialogue as TXT"
            << "The file 'huge.txt' is larger than 64 MiB and cannot be loaded as a dialogue.";
        QTest::newRow("Greek") << true << "huge.txt"
                               << "Φόρτωμα διαλόγου ως TXT"
                               << "Το αρχείο «huge.txt» είναι μεγαλύτερο από 64 MiB και δεν "
                                  "μπορεί να φορτωθεί ως διάλογος.";
        // QString::arg replaces the lowest marker found anywhere in the text. A name put in first
        // would have its own %1 filled by the next call, so these rows fail if the message is
        // built by chained calls.
        QTest::newRow("English, name with place markers")
            << false << "%1 %2.txt"
            << "Load dialogue as TXT"
            << "The file '%1 %2.txt' is larger than 64 MiB and cannot be loaded as a dialogue.";
        QTest::newRow("Greek, name with place markers")
            << true << "%2%1.txt"
            << "Φόρτωμα διαλόγου ως TXT"
            << "Το αρχείο «%2%1.txt» είναι μεγαλύτερο από 64 MiB και δεν μπορεί να φορτωθεί ως "
               "διάλογος.";
    }

    void aFileTooLargeIsRefusedWithoutLoading() {
        QFETCH(bool, greek);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Fixture fixture;
        fixture.copy.p().IsGreek = greek;
        const QString path = fixture.logs + name;
        {
            // The inner block closes the file before the load opens it.
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte above 64 MiB, 67,108,865 in all, so this is the smallest file that must be
            // refused. Growing the file by resize() spares the test from writing that much.
            QVERIFY(huge.resize(64 * 1024 * 1024 + 1));
        }
        const QString before = fixture.dialogue().TextRTF();

        fixture.load(Prompt::Answer::No, path, {Prompt::Answer::Ok});

        QVERIFY(fixture.copy.prompter.allAnswered());
        // The format question and the refusal. The size is a plain message with an Ok button, not
        // an error report.
        QCOMPARE(fixture.copy.prompter.records().size(), std::size_t(2));
        QCOMPARE(fixture.record(1).text, text);
        QCOMPARE(fixture.record(1).title, title);
        QCOMPARE(fixture.record(1).buttons, Prompt::Buttons::Ok);
        QCOMPARE(fixture.record(1).icon, Prompt::Icon::Information);
        QCOMPARE(fixture.dialogue().TextRTF(), before);
    }

    void aFailedSaveKeepsTheOldFile() {
        Fixture fixture;
        const QString path = fixture.logs + QStringLiteral("talk.rtf");
        writeFile(path, "{\\rtf1 the old talk\\par}");
        // The RTF of 30,000 letters needs at least as many bytes, so it cannot fit below the limit
        // of 4096.
        fixture.dialogue().setText(QString(30000, QLatin1Char('z')));
        {
            // Makes writing past 4096 bytes fail, as on a full disk. It lives in its own block, so
            // that it covers the save and nothing after it.
            const FileSizeLimit fullDisk{4096};
            // If the limit did not take hold, the save would succeed and the test would prove
            // nothing about a failure.
            QVERIFY(fullDisk.active());
            fixture.save(Prompt::Answer::Yes, path, {Prompt::Answer::No});
        }

        QVERIFY(fixture.copy.prompter.allAnswered());
        QVERIFY(fixture.copy.prompter.last().title.endsWith(QStringLiteral(", 241.")));
        QVERIFY(!fixture.copy.p().isEnded());
        // The old bytes are whole, so the save may not empty or overwrite the file before the new
        // contents are completely written.
        QCOMPARE(contentOf(path), QByteArray("{\\rtf1 the old talk\\par}"));
        // Hidden files are listed too, so a half-written temporary file would be noticed even if
        // its name starts with a dot.
        QCOMPARE(QDir(fixture.logs).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("talk.rtf")});
    }

    // Each command is typed in a different case than its neighbour, so the match must not depend
    // on case, with accented Greek letters included.
    void theCommandsAndMenuItemsAskTheirQuestions_data() {
        QTest::addColumn<QString>("line"); // empty: the menu item
        QTest::addColumn<bool>("saving");
        QTest::newRow("/LOADDIALOGUE") << "/loaddialogue" << false;
        QTest::newRow("/ΦΌΡΤΩΜΑΔΙΑΛΌΓΟΥ") << "/ΦΌΡΤΩΜΑΔΙΑΛΌΓΟΥ" << false;
        QTest::newRow("/SAVEDIALOGUEAS") << "/SaveDialogueAs" << true;
        // The typed line ends in the final sigma, which shares its capital with the ordinary
        // sigma, so ignoring case has to cover that letter as well.
        QTest::newRow("/ΑΠΟΘΉΚΕΥΣΗΔΙΑΛΌΓΟΥΩΣ") << "/αποθήκευσηδιαλόγουως" << true;
        QTest::newRow("mnuFileLogOpen") << "" << false;
        QTest::newRow("mnuFileLogSaveAs") << "" << true;
    }

    void theCommandsAndMenuItemsAskTheirQuestions() {
        QFETCH(QString, line);
        QFETCH(bool, saving);
        Fixture fixture;
        TestCopy& copy = fixture.copy;
        // Cancel is enough to show that the right action was reached, since its title tells a load
        // from a save.
        copy.prompter.answer(Prompt::Answer::Cancel);

        if (!line.isEmpty())
            copy.enterLine(line);
        else
            (saving ? copy.f().mnuFileLogSaveAs : copy.f().mnuFileLogOpen)->trigger();

        QVERIFY(copy.prompter.allAnswered());
        QCOMPARE(copy.prompter.last().title,
                 saving ? QStringLiteral("Save dialogue as") : QStringLiteral("Load dialogue"));
        QCOMPARE(fixture.dialogue().Text(), dialogueText);
        // A command that was carried out is cleared from the command box. A menu item has no line
        // to clear.
        if (!line.isEmpty())
            QCOMPARE(copy.f().rtbCommands->Text(), QString());
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(DialogueFilesTest)
#include "dialogue_files_test.moc"
