// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "next_modal.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace {

// Opens Qt's own file and color dialogs while the program runs in Greek and then in English, and
// checks that each expected text shows in the chosen language and not in the other. One running
// copy of the program serves every row: a language item on its main window is triggered, a fresh
// dialog is built, and the strings of its child widgets are collected. For the two message boxes
// the file dialog is made to accept a typed name, and the box it raises is read in its place.
enum class Dialog { Open, Save, Folder, Color, NotFound, Replace };

// Every text a dialog shows: its title, labels, buttons, tooltips and column headers.
QStringList textsOf(QWidget& dialog) {
    QStringList texts{dialog.windowTitle()};
    // findChildren walks the whole widget tree and does not ask about visibility, so a text counts
    // even where the dialog keeps its widget hidden.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    // Icon buttons such as Back have their wording in the tooltip, so both strings are taken. An
    // unused one adds an empty string, which cannot contain an expected text.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        // Column names belong to the model, not to the header view, so they are asked for section
        // by section.
        for (int i = 0; i < header->count(); ++i)
            texts << header->model()->headerData(i, Qt::Horizontal).toString();
    }
    return texts;
}

// The texts of the box the file dialog opens when it accepts the typed name.
QStringList textsOfBoxFor(QFileDialog& dialog, const QString& name) {
    // This is the object name Qt's widget-based file dialog gives its line edit. A native dialog
    // has no such child, and findChild would return null here.
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    QStringList texts;
    // The watcher must stand before accept is invoked, because the box runs modally inside that
    // call and nothing after it executes until the box is gone.
    NextModal<QMessageBox> person([&texts](QMessageBox& box) {
        texts = textsOf(box);
        // Queued, so the box is dismissed after this callback has returned and the texts are
        // already copied. Rejecting the replace question counts as a refusal, so no file is
        // touched.
        QMetaObject::invokeMethod(&box, "reject", Qt::QueuedConnection);
    });
    // accept is protected in QFileDialog, so it is reached by its slot name. The call is direct
    // and returns once the box has closed, by which time texts is filled.
    QMetaObject::invokeMethod(&dialog, "accept");
    return texts;
}

QStringList fileDialogTexts(Dialog which, const QString& folder) {
    QFileDialog dialog(nullptr, QStringLiteral("Parlavox"), folder);
    // A native dialog exposes no Qt child widgets to read. The option has to be set before the
    // other properties and before show.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool saving = which == Dialog::Save || which == Dialog::Replace;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Replace counts as saving, so it gets AcceptSave with AnyFile, and typing the existing
    // there.txt raises the overwrite question. NotFound gets AcceptOpen with ExistingFile, so
    // missing.txt raises the error box.
    dialog.setFileMode(which == Dialog::Folder ? QFileDialog::Directory
                       : saving                ? QFileDialog::AnyFile
                                               : QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    if (which == Dialog::NotFound)
        return textsOfBoxFor(dialog, QStringLiteral("missing.txt"));
    if (which == Dialog::Replace)
        return textsOfBoxFor(dialog, QStringLiteral("there.txt"));
    return textsOf(dialog);
}

QStringList dialogTexts(Dialog which, const QString& folder) {
    if (which != Dialog::Color)
        return fileDialogTexts(which, folder);
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    return textsOf(dialog);
}

bool shows(const QStringList& texts, const QString& text) {
    // Matching by containment lets "there.txt already exists." be found inside a longer message.
    // It is case-sensitive, so "Name" is not satisfied by "File &name:".
    return std::any_of(texts.begin(), texts.end(),
                       [&text](const QString& shown) { return shown.contains(text); });
}

} // namespace

// Lets Dialog be a test data column. The macro specializes a Qt template, so it stands outside the
// unnamed namespace and ahead of the first addColumn<Dialog>.
Q_DECLARE_METATYPE(Dialog)

class DialogLanguageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestCopy> copy_;
    QTemporaryDir folder_;

    // Chooses the language, then opens the dialog, notes its texts and closes it.
    QStringList textsIn(bool greek, Dialog which) {
        FrmMain& f = copy_->f();
        (greek ? f.mnuToolsLanguageGreek : f.mnuToolsLanguageEnglish)->trigger();
        return dialogTexts(which, folder_.path());
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // An empty there.txt gives the Replace rows something to collide with, while missing.txt
        // is not created. The file closes when this local object goes out of scope.
        QFile there(QDir(folder_.path()).filePath(QStringLiteral("there.txt")));
        QVERIFY(there.open(QIODevice::WriteOnly));
        copy_ = std::make_unique<TestCopy>(TestCopy::quietSettings());
        copy_->start();
    }

    void cleanupTestCase() { copy_.reset(); }

    void theDialogsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("greek");
        auto row = [](const char* name, Dialog dialog, const char* english, const char* greek) {
            // The literals hold Greek in UTF-8, so fromUtf8 is needed. The values must follow the
            // column order above.
            QTest::newRow(name) << dialog << QString::fromUtf8(english) << QString::fromUtf8(greek);
        };
        row("open: look in", Dialog::Open, "Look in:", "Αναζήτηση σε:");
        // Ampersands mark the keyboard mnemonics. text() returns them unstripped, so the expected
        // strings have to place them exactly as the translation does.
        row("open: file name", Dialog::Open, "File &name:", "Όνο&μα αρχείου:");
        row("open: files of type", Dialog::Open, "Files of type:", "Αρχεία τύπου:");
        row("open: accept", Dialog::Open, "&Open", "Ά&νοιγμα");
        row("open: cancel", Dialog::Open, "Cancel", "Άκυρο");
        row("open: back", Dialog::Open, "Back", "Πίσω");
        row("open: parent folder", Dialog::Open, "Parent Directory", "Γονικός φάκελλος");
        row("open: new folder", Dialog::Open, "Create New Folder", "Δημιουργία νέου φακέλλου");
        row("open: detail view", Dialog::Open, "Detail View", "Προβολή λεπτομερειών");
        row("open: name column", Dialog::Open, "Name", "Όνομα");
        row("open: size column", Dialog::Open, "Size", "Μέγεθος");
        row("open: type column", Dialog::Open, "Type", "Τύπος");
        row("open: date column", Dialog::Open, "Date Modified", "Ημερομηνία τροποποίησης");
        row("save: accept", Dialog::Save, "&Save", "Απο&θήκευση");
        row("folder: folder name", Dialog::Folder, "Directory:", "Φάκελλος:");
        row("folder: accept", Dialog::Folder, "&Choose", "&Επιλογή");
        row("color: title", Dialog::Color, "Select Color", "Επιλογή χρώματος");
        row("color: basic", Dialog::Color, "&Basic colors", "&Βασικά χρώματα");
        row("color: custom", Dialog::Color, "&Custom colors", "Προσαρμοσμέ&να χρώματα");
        row("color: add", Dialog::Color, "&Add to Custom Colors",
            "Προσ&θήκη στα προσαρμοσμένα χρώματα");
        row("color: pick", Dialog::Color, "&Pick Screen Color", "&Χρώμα από την οθόνη");
        row("color: hue", Dialog::Color, "Hu&e:", "&Απόχρωση:");
        row("color: red", Dialog::Color, "&Red:", "&Κόκκινο:");
        row("color: cancel", Dialog::Color, "Cancel", "Άκυρο");
        row("not found: text", Dialog::NotFound, "File not found.", "Το αρχείο δεν βρέθηκε.");
        row("replace: question", Dialog::Replace, "there.txt already exists.",
            "Το there.txt υπάρχει ήδη.");
        row("replace: yes", Dialog::Replace, "&Yes", "&Ναι");
        row("replace: no", Dialog::Replace, "&No", "Ό&χι");
    }

    void theDialogsSpeakTheInterfaceLanguage() {
        QFETCH(Dialog, dialog);
        QFETCH(QString, english);
        QFETCH(QString, greek);

        // Each pass triggers its own language item, so a row does not depend on the language the
        // previous row left behind.
        const QStringList inGreek = textsIn(true, dialog);
        // On failure the message lists every collected text separated by bars, which shows what
        // the dialog said instead.
        QVERIFY2(shows(inGreek, greek), qPrintable(inGreek.join(QLatin1Char('|'))));
        QVERIFY(!shows(inGreek, english));

        // Going back to English in the same process shows that the Greek texts are withdrawn
        // again, not just added once.
        const QStringList inEnglish = textsIn(false, dialog);
        QVERIFY2(shows(inEnglish, english), qPrintable(inEnglish.join(QLatin1Char('|'))));
        QVERIFY(!shows(inEnglish, greek));
    }
};

// The dialogs need a widget application, which this macro creates. The moc include has to follow
// the class because Q_OBJECT is used in a source file.
QTEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"
