// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "next_modal.h"
#include "platform/font_dialog.h"
#include "platform/qt_common_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

// Plays the person in front of the modal dialogs: each step waits until a dialog of its kind is
// the active modal window and then acts on it. Whatever is still open after the deadline is
// rejected, so a faulty dialog fails the test instead of hanging it.
class Person {
public:
    // The wrapper's return value tells act() whether the step was played. With another kind of
    // window on top the cast gives null, the step is not run, and it stays at the front of the
    // queue for the next poll.
    void inFileDialog(std::function<void(QFileDialog&)> step) {
        steps_.push_back([step](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog)
                step(*dialog);
            return dialog != nullptr;
        });
    }
    void inMessageBox(std::function<void(QMessageBox&)> step) {
        steps_.push_back([step](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box)
                step(*box);
            return box != nullptr;
        });
    }
    // Types a name into the file name box and presses the dialog's accept button.
    void types(const QString& name) {
        inFileDialog([name](QFileDialog& dialog) {
            // Choosing clears what an earlier attempt left selected in the view.
            dialog.selectFile(name);
            // The line edit is found by the object name Qt gives it in its own file dialog.
            // Setting its text last means the name goes in exactly as typed, folders included.
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            // Queued, because accepting may open a message box that runs its own event loop. By
            // the time it does, act() has returned and removed this step, so the next step can
            // answer that box.
            QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
        });
    }
    void cancels() {
        inFileDialog([](QFileDialog& dialog) {
            QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        });
    }
    // The button has to be one the box offers, as button() gives null for others. If text is
    // given, the message is copied before the click is queued, while the box is still there to be
    // read.
    void answers(QMessageBox::StandardButton button, QString* text = nullptr) {
        inMessageBox([button, text](QMessageBox& box) {
            if (text)
                *text = box.text();
            QMetaObject::invokeMethod(box.button(button), "click", Qt::QueuedConnection);
        });
    }

    // Must be called before the dialog is opened, because the opening call does not return until
    // the dialog closes. The deadline starts ahead of the polling, since act() takes an inactive
    // deadline for an expired one.
    void start() {
        deadline_.setSingleShot(true);
        deadline_.start(10000);
        QObject::connect(&poll_, &QTimer::timeout, [this] { act(); });
        poll_.start(10);
    }
    // An empty queue alone is not enough: a dialog nobody expected can remain open after the last
    // step, and then only the timeout gives it away.
    bool finished() const { return steps_.empty() && !timedOut_; }

private:
    void act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!deadline_.isActive()) {
            timedOut_ = true;
            // Polling goes on after the deadline, so stacked windows are closed one after the
            // other: first a message box, then on a later poll the file dialog beneath it.
            if (modal)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        // A modal window may be active before it is visible; its step waits until it can be seen.
        if (!modal || steps_.empty() || !modal->isVisible())
            return;
        // At most one step is played per poll, which gives the queued accept, reject or click a
        // chance to run before the next step looks for its window.
        if (steps_.front()(modal))
            steps_.pop_front();
    }

    std::deque<std::function<bool(QWidget*)>> steps_;
    QTimer poll_;
    QTimer deadline_;
    bool timedOut_ = false;
};

// A request with neither mustExist nor confirmOverwrite touched; tests that need one of them set
// it themselves. The filter ends in a separator on purpose, see
// theTrailingSeparatorAddsNoFilter().
FileDialogRequest requestIn(const QString& folder) {
    FileDialogRequest request;
    request.initialFolder = folder;
    request.title = QStringLiteral("Save dialogue as TXT");
    request.filter = QStringLiteral("Text document (*.txt)|*.txt|");
    request.defaultExtension = QStringLiteral("txt");
    return request;
}

// Creates the file with some content, or replaces what it held; the file is closed when the object
// goes out of scope.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
}

} // namespace

class QtFileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. The folder is removed and
    // made again under the same path, so files such as there.txt or kept.txt from an earlier row
    // cannot decide a later one.
    void init() {
        QVERIFY(folder_.isValid());
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
    }

    void showsTheRequestedFolderTitleFilterAndName() {
        FileDialogRequest request = requestIn(folder_.path());
        // Two pairs of label and pattern. The first label already carries its pattern and must not
        // get it twice; the second has none, so "Old" with "*.doc;*.wri" has to come out as "Old
        // (*.doc *.wri)".
        request.filter = QStringLiteral("Rich text format (*.rtf)|*.rtf|Old|*.doc;*.wri");
        request.defaultExtension = QStringLiteral("rtf");
        request.fileName = QStringLiteral("a_b");
        QString title, typed, shownFolder;
        QStringList filters;
        Person person;
        person.inFileDialog([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            shownFolder = dialog.directory().absolutePath();
            filters = dialog.nameFilters();
            // Accepts without typing anything, so the returned a_b.rtf is the suggested name plus
            // the default extension.
            QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
        });
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.saveFile(request);
        QVERIFY(person.finished());
        QCOMPARE(title, request.title);
        QCOMPARE(typed, QStringLiteral("a_b"));
        QCOMPARE(shownFolder, QDir(folder_.path()).absolutePath());
        QCOMPARE(filters, QStringList({QStringLiteral("Rich text format (*.rtf)"),
                                       QStringLiteral("Old (*.doc *.wri)")}));
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(QStringLiteral("a_b.rtf")));
        QVERIFY(!result->extensionDiffers);
    }

    // Split at the separators, the filter of requestIn() leaves an empty piece after the last one;
    // it must not turn into a second, blank entry.
    void theTrailingSeparatorAddsNoFilter() {
        QStringList filters;
        Person person;
        person.inFileDialog([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        });
        person.start();
        QVERIFY(!dialogs_.openFile(requestIn(folder_.path())));
        QVERIFY(person.finished());
        QCOMPARE(filters, QStringList{QStringLiteral("Text document (*.txt)")});
    }

    void reportsADifferingExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("differs");
        QTest::newRow("no extension gets the default") << "notes"
                                                       << "notes.txt" << false;
        // The comparison ignores case, yet the path keeps the capitals as typed.
        QTest::newRow("the default in capitals") << "notes.TXT"
                                                 << "notes.TXT" << false;
        QTest::newRow("another extension") << "notes.rtf"
                                           << "notes.rtf" << true;
        // Whatever follows the dot counts as an extension: no .txt is added to "notes.v2", and it
        // is reported as differing.
        QTest::newRow("a dot inside the name") << "notes.v2"
                                               << "notes.v2" << true;
    }

    void reportsADifferingExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(bool, differs);
        Person person;
        person.types(typed);
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.saveFile(requestIn(folder_.path()));
        QVERIFY(person.finished());
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(chosen));
        QCOMPARE(result->extensionDiffers, differs);
    }

    void cancelAnswersNothing() {
        Person person;
        person.cancels();
        person.start();
        QVERIFY(!dialogs_.saveFile(requestIn(folder_.path())));
        QVERIFY(person.finished());
    }

    // A single openFile() call has to survive a refusal: missing.txt brings up the warning, Ok
    // leads back to the same dialog, and "there" is then accepted. That name exists only with its
    // extension, so the default has to be added before the file is looked for.
    void openingInsistsOnAnExistingFile() {
        touch(QDir(folder_.path()).filePath(QStringLiteral("there.txt")));
        FileDialogRequest request = requestIn(folder_.path());
        request.mustExist = true;
        QString warning;
        Person person;
        person.types(QStringLiteral("missing.txt"));
        person.answers(QMessageBox::Ok, &warning);
        person.types(QStringLiteral("there"));
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.openFile(request);
        QVERIFY(person.finished());
        QVERIFY2(warning.contains(QStringLiteral("missing.txt")), qPrintable(warning));
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(QStringLiteral("there.txt")));
        QVERIFY(!result->extensionDiffers);
    }

    // A mistyped folder is refused in the dialog, as a missing file is when opening, instead of
    // being handed on to a write that cannot work.
    void savingInsistsOnAnExistingFolder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a missing folder") << "nonexist/chat"
                                          << "nonexist";
        QTest::newRow("a missing folder inside a missing one") << "a/b/chat"
                                                               << "a/b";
        // Here the parent path does exist, but as a plain file, so a check for mere existence
        // would let it through.
        QTest::newRow("a file taken for a folder") << "there.txt/chat"
                                                   << "there.txt";
    }

    void savingInsistsOnAnExistingFolder() {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        touch(QDir(folder_.path()).filePath(QStringLiteral("there.txt")));
        // An absolute path, so the outcome does not hang on the folder the dialog happens to show.
        const QString missing = QDir(folder_.path()).filePath(typed);
        QString warning;
        Person person;
        person.types(missing);
        person.answers(QMessageBox::Ok, &warning);
        // With its folder, since the dialog may have moved into the name taken for a folder.
        person.types(QDir(folder_.path()).filePath(QStringLiteral("chat")));
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.saveFile(requestIn(folder_.path()));
        QVERIFY(person.finished());
        QVERIFY2(warning.contains(QDir(folder_.path()).filePath(folder)), qPrintable(warning));
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(QStringLiteral("chat.txt")));
        // The refusal must not create the folder as a side effect.
        QVERIFY(!QFileInfo::exists(QDir(folder_.path()).filePath(QStringLiteral("nonexist"))));
    }

    // The name is typed as "kept", while the file on disk is kept.txt, so the question can come up
    // only if the extension is added before the check. Answering No returns to the dialog, where
    // the second name goes through without a question.
    void savingAsksBeforeOverwriting() {
        touch(QDir(folder_.path()).filePath(QStringLiteral("kept.txt")));
        FileDialogRequest request = requestIn(folder_.path());
        request.confirmOverwrite = true;
        QString question;
        Person person;
        person.types(QStringLiteral("kept"));
        person.answers(QMessageBox::No, &question);
        person.types(QStringLiteral("new"));
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.saveFile(request);
        QVERIFY(person.finished());
        QVERIFY2(question.contains(QStringLiteral("kept.txt")), qPrintable(question));
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(QStringLiteral("new.txt")));
    }

    // No answer to a message box is queued. If a question did appear, it would stay open until the
    // deadline, and finished() would then be false.
    void savingWithoutTheCheckOverwritesSilently() {
        touch(QDir(folder_.path()).filePath(QStringLiteral("kept.txt")));
        Person person;
        person.types(QStringLiteral("kept.txt"));
        person.start();
        const std::optional<FileDialogResult> result = dialogs_.saveFile(requestIn(folder_.path()));
        QVERIFY(person.finished());
        QVERIFY(result);
        QCOMPARE(result->path, QDir(folder_.path()).filePath(QStringLiteral("kept.txt")));
    }

    void theFontDialogOpensInTheLanguageOfTheMoment() {
        bool greek = false;
        // Holds a reference to greek rather than its value. The same object opens the dialog twice
        // with the flag changed in between, so a title settled at construction would come out the
        // same both times.
        QtCommonDialogs dialogs([&greek] { return greek; }, [] { return nullptr; });
        QStringList titles;
        for (const bool language : {true, false}) {
            greek = language;
            NextModal<FontDialog> person([&titles](FontDialog& dialog) {
                titles << dialog.windowTitle();
                QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
            });
            // The dialog is rejected, hence the empty answer; only its title matters here.
            QVERIFY(!dialogs.chooseFont(FontChoice{}, 8, 72));
            QVERIFY(person.done());
        }
        QCOMPARE(titles, QStringList({QStringLiteral("Γραμματοσειρά"), QStringLiteral("Font")}));
    }

private:
    QTemporaryDir folder_;
    QtCommonDialogs dialogs_{[] { return false; }, [] { return nullptr; }};
};

QTEST_MAIN(QtFileDialogsTest)
#include "qt_file_dialogs_test.moc"
