// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macros/frm_macros.h"

#include "core/parlavox.h"
#include "macro_editor_fixture.h"
#include "macros/macro_files.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Answer = Prompt::Answer;
using State = FrmMacros::State;
using Kind = ScriptedPrompter::Record::Kind;

// The expected message texts break their lines with this pair, so a bare line feed in a message
// fails the comparison.
const QString crlf = QStringLiteral("\r\n");

// The editor over a copy with macro files in its macros folder.
class Editor : public MacroEditorFixture {
public:
    // By default three macros exist, each with its own name in its text: beta holds "text of
    // beta". Tests use this to tell which file was loaded or overwritten.
    explicit Editor(const QStringList& macros = {QStringLiteral("alpha"), QStringLiteral("beta"),
                                                 QStringLiteral("gamma")},
                    const QString& settings = TestCopy::quietSettings())
        : MacroEditorFixture(settings) {
        // The files are written before a test calls open(), since the editor fills its list when
        // it opens.
        for (const QString& name : macros)
            writeMacro(name, QStringLiteral("text of ") + name);
    }

    // Goes through a RichTextBox so that the file is real RTF, as the editor expects. Writing a
    // name that exists replaces its text.
    void writeMacro(const QString& name, const QString& text) const {
        RichTextBox box;
        box.setText(text);
        box.SaveFile(path(name), RichTextBox::FileType::RichText);
    }
    // Reads the file and not the editor's box, so changes not yet saved do not show up here.
    QString macroText(const QString& name) const {
        RichTextBox box;
        box.LoadFile(path(name), RichTextBox::FileType::RichText);
        return box.Text();
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    // Taken from the list widget in the order shown, not from the folder, so the two can differ
    // once a step has removed a file.
    QStringList names() const {
        QStringList result;
        for (int row = 0; row < editor->lstMacroNames->count(); ++row)
            result << editor->lstMacroNames->item(row)->text();
        return result;
    }
    // Gives -1 for a name not listed, the same value MacroListIndex has when nothing is selected.
    // Letter case counts: "Beta" and "beta" are different rows.
    int row(const QString& name) const { return int(names().indexOf(name)); }
    // Asks for the selected item and not the current one, because a list can have a current row
    // while nothing is selected.
    QString selected() const {
        const QList<QListWidgetItem*> items = editor->lstMacroNames->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    void clickEntry(const QString& name) const {
        QListWidget& list = *editor->lstMacroNames;
        // The rectangle is in the viewport's coordinates, and the viewport is also the widget that
        // receives the mouse, so the click must go there and not to the list.
        const QRect place = list.visualItemRect(list.item(row(name)));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }
    // The keys are sent straight to the box, whether or not it has the focus.
    void typeInto(const QString& text) const { QTest::keyClicks(editor->rtbMacroText, text); }
};

void click(QPushButton* button) {
    // QPushButton::click does nothing on a disabled button; the check turns that silence into a
    // failure. It returns from this helper only, so callers with more to do look at
    // currentTestFailed.
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is disabled"));
    button->click();
}

// Drives the modal editor from the event loop once it shows, and closes it after a while
// should it never show, so that a test fails instead of hanging.
class ModalEditorDriver {
public:
    // Must be created before the call that opens the editor: that call does not return until the
    // editor closes, and only the timers started here run meanwhile.
    explicit ModalEditorDriver(std::function<void(FrmMacros&)> action)
        : action_(std::move(action)) {
        // An interval of 0 fires on each pass of the event loop, including the one the modal
        // editor runs for itself.
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            FrmMacros* editor = shownEditor();
            if (!editor)
                return;
            // Stopped before the action, which may close the editor or run an event loop of its
            // own; a timer still running could then start the action a second time.
            poll_.stop();
            action_(*editor);
            // Set only once the action has returned.
            ran = true;
        });
        timeout_.setSingleShot(true);
        // Also ends an editor that the action has left open: done makes the modal call return, and
        // the test goes on to its checks.
        QObject::connect(&timeout_, &QTimer::timeout, [this] {
            poll_.stop();
            if (FrmMacros* editor = shownEditor())
                editor->done(QDialog::Rejected);
        });
        poll_.start();
        timeout_.start(20000);
    }

    // For the test to check after the modal call. False means that no editor showed up in time or
    // that the action did not finish.
    bool ran = false;

private:
    static FrmMacros* shownEditor() {
        // Another modal dialog in front gives null through the cast, and the polling simply goes
        // on.
        auto* editor = qobject_cast<FrmMacros*>(QApplication::activeModalWidget());
        return editor && editor->isVisible() ? editor : nullptr;
    }

    // The timers' handlers hold the address of this driver. As the timers are members declared
    // after the action, they are destroyed first and cannot call it once it is gone.
    std::function<void(FrmMacros&)> action_;
    QTimer poll_;
    QTimer timeout_;
};

// One step of a script: select:NAME, click:NAME, add:NAME, edit, type:TEXT, save,
// saveas:NAME[:yes|:no], cancel:yes|no, delete:yes|no, run, close, remove:NAME (the file
// disappears behind the editor's back).
void runStep(Editor& e, const QString& step) {
    // Steps are parted by spaces and their fields by colons, so names and typed text can contain
    // neither. "saveas:gamma:yes" becomes saveas, gamma and yes.
    const QStringList parts = step.split(QLatin1Char(':'));
    const QString& verb = parts[0];
    // value gives an empty string where a step has no argument, as in "edit"; the verb is there in
    // any case, as split returns at least one part.
    const QString argument = parts.value(1);
    FrmMacros& f = *e.editor;
    ScriptedPrompter& prompter = e.copy.prompter;
    auto yesNo = [](const QString& word) { return word == "yes" ? Answer::Yes : Answer::No; };
    if (verb == "select") {
        // Selects through the list's own interface, while "click" below goes through the mouse;
        // both have to lead to the same state.
        f.lstMacroNames->setCurrentRow(e.row(argument));
    } else if (verb == "click") {
        e.clickEntry(argument);
    } else if (verb == "add") {
        // Answers are queued before the click, because the prompt is asked and answered while the
        // click is still being handled.
        prompter.type(argument);
        click(f.cmdAdd);
    } else if (verb == "edit") {
        click(f.cmdEdit);
    } else if (verb == "type") {
        e.typeInto(argument);
    } else if (verb == "save") {
        click(f.cmdSave);
    } else if (verb == "saveas") {
        prompter.type(argument);
        // The extra answer belongs to the question about replacing a macro. It is given only when
        // the row expects that question, as an unused answer fails allAnswered.
        if (parts.size() > 2)
            prompter.answer(yesNo(parts[2]));
        click(f.cmdSaveAs);
    } else if (verb == "cancel") {
        prompter.answer(yesNo(argument));
        click(f.cmdCancel);
    } else if (verb == "delete") {
        prompter.answer(yesNo(argument));
        click(f.cmdDelete);
    } else if (verb == "run") {
        click(f.cmdRun);
    } else if (verb == "close") {
        // The Close button, not the window's close(), which the editor refuses.
        click(f.cmdClose);
    } else if (verb == "remove") {
        // Only the file goes; its name stays in the list until the editor notices.
        QVERIFY(QFile::remove(e.path(argument)));
    } else {
        // A misspelt verb fails the test instead of passing as a step that does nothing.
        QFAIL(qPrintable("unknown step " + step));
    }
}

void runScript(Editor& e, const QString& script) {
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        runStep(e, step);
        // A failed check inside runStep returns from runStep alone. Without this look the
        // following steps would run on a state they were not written for.
        if (QTest::currentTestFailed())
            return;
    }
}

// The buttons each state enables, as the user sees them.
QStringList enabledButtonsOf(State state) {
    // Names stand in the order in which enabledButtons collects them, as the two lists are
    // compared entry by entry. There is no default case, so a compiler can warn when a state is
    // added.
    switch (state) {
    case State::NoMacro:
        return {"cmdClose", "cmdAdd"};
    case State::Viewing:
        return {"cmdClose", "cmdDelete", "cmdAdd", "cmdEdit", "cmdRun"};
    case State::Editing:
        return {"cmdCancel", "cmdSave", "cmdSaveAs"};
    case State::Adding:
        return {"cmdCancel", "cmdSave"};
    }
    return {};
}

QStringList enabledButtons(const FrmMacros& f) {
    QStringList result;
    // This order fixes the order of the result; changing it means changing the lists in
    // enabledButtonsOf and in the tests that spell them out.
    for (const QPushButton* button : {f.cmdCancel, f.cmdClose, f.cmdDelete, f.cmdAdd, f.cmdEdit,
                                      f.cmdSave, f.cmdSaveAs, f.cmdRun}) {
        if (button->isEnabled())
            result << button->objectName();
    }
    return result;
}

// As text, a state can share a column with "closed", which is no State, and a failed comparison
// shows readable names.
QString nameOf(State state) {
    switch (state) {
    case State::NoMacro:
        return "NoMacro";
    case State::Viewing:
        return "Viewing";
    case State::Editing:
        return "Editing";
    case State::Adding:
        return "Adding";
    }
    return {};
}

} // namespace

// Each test builds an Editor of its own over its own copy. The usual course is to bring the editor
// into a state with runScript, queue the answers for the prompts to come, act, and then compare
// what the user sees, what was asked and what is on disk. Answers go in first because prompts are
// served from the queue during the action.
class FrmMacrosTest : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data();
    void stateTable();
    void openingListsNormalRtfFilesSorted();
    void openingOnEmptyFolder();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void messagesInGreek();
    void centredOverMainWindow();
    void controlsKeepTheirProportions();
    void addWithExistingName();
    void addAsksAgainAfterIncorrectName();
    void addThenCancelWritesNoFile();
    void saveWithEmptyText_data();
    void saveWithEmptyText();
    void otherEntrySnapsBack_data();
    void otherEntrySnapsBack();
    void theFirstArrowChoosesTheFirstName_data();
    void theFirstArrowChoosesTheFirstName();
    void saveAs_data();
    void saveAs();
    void saveAsIgnoringLetterCase();
    void anAddedNameTakesTheOrderOfTheOpenedList();
    void saveAsCancelledStaysEditing();
    void escapeEmptiesTextWhileEditing();
    void closeRequestsRefused_data();
    void closeRequestsRefused();
    void focusAfterAClick_data();
    void focusAfterAClick();
    void deletingLastMacro();
    void runHandsOverWholeRtf();
    void runThroughEditMacros_data();
    void runThroughEditMacros();
    void endingTheCopyClosesTheEditor();
    void lockedBoxPassesFocusAndKeysToList();
    void enterPressesOnlyTheFocusedButton();
    void whatsThis_data();
    void whatsThis();
    void leftButtonShowsNoHelp();
    void rightClickDoesNotSelect();
    void failureReportedWithLocation_data();
    void failureReportedWithLocation();
};

// One row for each move between states, named after the state it starts from and the button or
// choice that leads on. Rows ending in "closed" leave the last two columns empty, as they are not
// compared.
void FrmMacrosTest::stateTable_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("state"); // a state's name, or "closed"
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("text");

    QTest::newRow("opening") << ""
                             << "NoMacro"
                             << ""
                             << "";
    QTest::newRow("NoMacro, select") << "select:beta"
                                     << "Viewing"
                                     << "beta"
                                     << "text of beta";
    // The second choice is made with the mouse, so moving from one macro to another is covered by
    // a real click.
    QTest::newRow("Viewing, select") << "select:beta click:gamma"
                                     << "Viewing"
                                     << "gamma"
                                     << "text of gamma";
    QTest::newRow("NoMacro, Add") << "add:delta"
                                  << "Adding"
                                  << "delta"
                                  << "";
    QTest::newRow("Viewing, Add") << "select:beta add:delta"
                                  << "Adding"
                                  << "delta"
                                  << "";
    // Edit keeps the macro's text in the box, whereas Add, above, starts with an empty one.
    QTest::newRow("Viewing, Edit") << "select:beta edit"
                                   << "Editing"
                                   << "beta"
                                   << "text of beta";
    // The typed "!!" ends up behind the existing text, so the cursor has to stand at the end when
    // editing begins.
    QTest::newRow("Editing, Save") << "select:beta edit type:!! save"
                                   << "Viewing"
                                   << "beta"
                                   << "text of beta!!";
    QTest::newRow("Adding, Save") << "add:delta type:hi save"
                                  << "Viewing"
                                  << "delta"
                                  << "hi";
    // The new name becomes the selected one, and the editor goes back to viewing.
    QTest::newRow("Editing, Save as new") << "select:beta edit type:!! saveas:delta"
                                          << "Viewing"
                                          << "delta"
                                          << "text of beta!!";
    QTest::newRow("Editing, Save as replaced") << "select:beta edit type:!! saveas:gamma:yes"
                                               << "Viewing"
                                               << "gamma"
                                               << "text of beta!!";
    // Saving under the macro's own name asks nothing about replacing it, so no yes is queued.
    QTest::newRow("Editing, Save as the same") << "select:beta edit type:!! saveas:beta"
                                               << "Viewing"
                                               << "beta"
                                               << "text of beta!!";
    // Cancelling loads the file again, and the typed "!!" is gone.
    QTest::newRow("Editing, Cancel Yes") << "select:beta edit type:!! cancel:yes"
                                         << "Viewing"
                                         << "beta"
                                         << "text of beta";
    QTest::newRow("Editing, Cancel No") << "select:beta edit type:!! cancel:no"
                                        << "Editing"
                                        << "beta"
                                        << "text of beta!!";
    // With the file gone there is nothing to load again, so cancelling ends with no macro instead
    // of Viewing.
    QTest::newRow("Editing a vanished file, Cancel Yes")
        << "select:beta edit remove:beta cancel:yes"
        << "NoMacro"
        << ""
        << "";
    // The added name has no file yet, so cancelling takes it off the list and leaves nothing
    // selected.
    QTest::newRow("Adding, Cancel Yes") << "add:delta type:hi cancel:yes"
                                        << "NoMacro"
                                        << ""
                                        << "";
    QTest::newRow("Adding, Cancel No") << "add:delta type:hi cancel:no"
                                       << "Adding"
                                       << "delta"
                                       << "hi";
    QTest::newRow("Viewing, Delete Yes") << "select:beta delete:yes"
                                         << "NoMacro"
                                         << ""
                                         << "";
    QTest::newRow("Viewing, Delete No") << "select:beta delete:no"
                                        << "Viewing"
                                        << "beta"
                                        << "text of beta";
    // Run closes the editor as Close does; stateTable tells them apart by MacroToRun.
    QTest::newRow("Viewing, Run") << "select:beta run"
                                  << "closed"
                                  << ""
                                  << "";
    QTest::newRow("NoMacro, Close") << "close"
                                    << "closed"
                                    << ""
                                    << "";
    QTest::newRow("Viewing, Close") << "select:beta close"
                                    << "closed"
                                    << ""
                                    << "";
    // This row and the next go on after a step that left nothing selected, to show that the editor
    // can still be used from there.
    QTest::newRow("after Delete, select") << "select:beta delete:yes select:gamma"
                                          << "Viewing"
                                          << "gamma"
                                          << "text of gamma";
    QTest::newRow("after Cancel of Add, Add") << "add:delta cancel:yes add:epsilon"
                                              << "Adding"
                                              << "epsilon"
                                              << "";
}

void FrmMacrosTest::stateTable() {
    QFETCH(QString, script);
    QFETCH(QString, state);
    QFETCH(QString, current);
    QFETCH(QString, text);
    Editor e;
    FrmMacros& f = e.open();
    Parlavox& p = e.copy.p();

    // The script's own checks are made in helper functions, so a failure there has to be looked up
    // before the comparisons below.
    runScript(e, script);
    if (QTest::currentTestFailed())
        return;

    // Fails if a queued answer was not used, so a row also says which steps ask a question and
    // which do not.
    QVERIFY(e.copy.prompter.allAnswered());
    if (state == "closed") {
        QVERIFY(!f.isVisible());
        // Only Run hands a macro over. For "select:beta run" both sides are false, for
        // "select:beta close" both are true.
        QCOMPARE(p.MacroToRun.isEmpty(), !script.endsWith("run"));
        return;
    }
    QVERIFY(f.isVisible());
    QCOMPARE(nameOf(f.state()), state);
    // The state itself was checked just above, so it can be used to look up the expected buttons.
    QCOMPARE(enabledButtons(f), enabledButtonsOf(f.state()));
    QCOMPARE(e.selected(), current);
    // The index follows the selection: beta among alpha, beta and gamma gives 1, and no selection
    // gives -1.
    QCOMPARE(p.MacroListIndex, current.isEmpty() ? -1 : e.row(current));
    QCOMPARE(f.rtbMacroText->Text(), text);
    // The two states in which the box accepts text and the list must not move to another macro.
    const bool changing = f.state() == State::Editing || f.state() == State::Adding;
    QCOMPARE(f.TextLocked, !changing);
    QCOMPARE(f.rtbMacroText->isReadOnly(), !changing);
    // An empty list is frozen as well, whatever the state.
    QCOMPARE(f.ListFrozen, changing || f.lstMacroNames->count() == 0);
    // Only while viewing must the box and the file agree: editing may hold unsaved text, and an
    // added macro has no file.
    if (f.state() == State::Viewing)
        QCOMPARE(e.macroText(current), text);
    // These stay enabled in all states. Locking works through TextLocked and ListFrozen, so a
    // locked control must not turn grey.
    for (QWidget* always :
         std::initializer_list<QWidget*>{f.lstMacroNames, f.rtbMacroText, f.lblColour, f.chkBold,
                                         f.chkItalics, f.chkUnderlined})
        QVERIFY(always->isEnabled());
}

void FrmMacrosTest::openingListsNormalRtfFilesSorted() {
    Editor e({QStringLiteral("gamma"), QStringLiteral("Alpha"), QStringLiteral("beta")});
    const QDir macros(QDir(e.copy.folder()).filePath(QStringLiteral("macros")));
    // A folder, a hidden file, another extension and a link follow, each of which the list has to
    // leave out.
    QVERIFY(macros.mkdir(QStringLiteral("folder.rtf")));
    QFile(e.path(QStringLiteral("gamma"))).copy(macros.filePath(QStringLiteral(".hidden.rtf")));
    QFile(e.path(QStringLiteral("gamma"))).copy(macros.filePath(QStringLiteral("notes.txt")));
    // The link's target is a proper macro file, so only its being a link can keep it off the list.
    const QString outside = QDir(e.copy.folder()).filePath(QStringLiteral("outside.rtf"));
    QFile(e.path(QStringLiteral("gamma"))).copy(outside);
    QFile::link(outside, macros.filePath(QStringLiteral("link.rtf")));
    // A macro left from an earlier run must be forgotten on opening, or closing the editor without
    // Run would still hand it over.
    e.copy.p().MacroToRun = QStringLiteral("left over");

    FrmMacros& f = e.open();

    // The files were written as gamma, Alpha, beta, so this order comes from sorting; names are
    // shown without their extension.
    QCOMPARE(e.names(), QStringList({"Alpha", "beta", "gamma"}));
    QVERIFY(e.copy.p().MacroToRun.isEmpty());
    QCOMPARE(f.state(), State::NoMacro);
    // Nothing is selected, yet the list is not frozen, since there are names to choose from.
    QVERIFY(!f.ListFrozen);
    QVERIFY(e.selected().isEmpty());
}

void FrmMacrosTest::openingOnEmptyFolder() {
    // The explicit empty list replaces the default of three macros.
    Editor e(QStringList{});
    FrmMacros& f = e.open();

    QCOMPARE(f.lstMacroNames->count(), 0);
    QCOMPARE(enabledButtons(f), QStringList({"cmdClose", "cmdAdd"}));
    QVERIFY(f.rtbMacroText->Text().isEmpty());
    QVERIFY(f.rtbMacroText->isReadOnly());
    // With no names there is nothing to choose, so the list is frozen although the state is the
    // same NoMacro as with a full one.
    QVERIFY(f.ListFrozen);
    QCOMPARE(e.copy.p().MacroListIndex, -1);
}

// Captions and tips are compared by position, so their order has to match the lists built in the
// test.
void FrmMacrosTest::textsInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>(
        "captions");                       // Cancel, Close, Delete, Add, Edit, Save, Save as, Run
    QTest::addColumn<QStringList>("tips"); // list, box, swatch, B, I, U

    QTest::newRow("English") << "0"
                             << "Macros" << QStringList{"Cancel", "Close", "Delete",  "Add",
                                                        "Edit",   "Save",  "Save as", "Run"}
                             << QStringList{"Macro selection listbox",
                                            "Macro editing textbox",
                                            "Font color",
                                            "Bold",
                                            "Italics",
                                            "Underline"};
    QTest::newRow("Greek") << "1"
                           << "Μακροεντολές"
                           << QStringList{"Άκυρο",       "Κλείσιμο",   "Διαγραφή",      "Προσθήκη",
                                          "Επεξεργασία", "Αποθήκευση", "Αποθήκευση ως", "Εκτέλεση"}
                           << QStringList{"Πλαίσιο επιλογής μακροεντολής",
                                          "Πλαίσιο επεξεργασίας μακροεντολής",
                                          "Χρώμα γραμματοσειράς",
                                          "Έντονη γραφή",
                                          "Πλάγια γραφή",
                                          "Υπογραμμισμένη γραφή"};
}

void FrmMacrosTest::textsInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tips);
    QString settings = TestCopy::quietSettings();
    // The language is set in the settings the copy starts with. The replacement works only while
    // quietSettings contains "Language=0"; otherwise the Greek row would get the English texts and
    // fail.
    settings.replace(QStringLiteral("Language=0"), QStringLiteral("Language=") + language);
    Editor e(QStringList{}, settings);
    FrmMacros& f = e.open();

    QCOMPARE(f.windowTitle(), title);
    QStringList shownCaptions;
    // Same order as the captions column: the first button is compared with "Cancel", the last with
    // "Run".
    for (const QPushButton* button : {f.cmdCancel, f.cmdClose, f.cmdDelete, f.cmdAdd, f.cmdEdit,
                                      f.cmdSave, f.cmdSaveAs, f.cmdRun}) {
        shownCaptions << button->text();
        // Buttons explain themselves by their captions; only the six controls below carry tips.
        QVERIFY(button->toolTip().isEmpty());
    }
    QCOMPARE(shownCaptions, captions);
    const QStringList shownTips{f.lstMacroNames->toolTip(), f.rtbMacroText->toolTip(),
                                f.lblColour->toolTip(),     f.chkBold->toolTip(),
                                f.chkItalics->toolTip(),    f.chkUnderlined->toolTip()};
    QCOMPARE(shownTips, tips);
    // The letters are the same in both languages; only their tips are translated.
    QCOMPARE(QStringList({f.chkBold->text(), f.chkItalics->text(), f.chkUnderlined->text()}),
             QStringList({"B", "I", "U"}));
    // The swatch shows a colour alone, so its tip is the only text that names it.
    QVERIFY(f.lblColour->text().isEmpty());
    QVERIFY(f.chkItalics->font().bold() && f.chkItalics->font().italic());
    QVERIFY(f.chkUnderlined->font().bold() && f.chkUnderlined->font().underline());
}

// Walks through one session that brings up each kind of message, then compares all of them at once
// in the order they were shown.
void FrmMacrosTest::messagesInGreek() {
    QString settings = TestCopy::quietSettings();
    settings.replace(QStringLiteral("Language=0"), QStringLiteral("Language=1"));
    Editor e({QStringLiteral("alpha"), QStringLiteral("beta")}, settings);
    FrmMacros& f = e.open();
    ScriptedPrompter& prompter = e.copy.prompter;

    // The name is taken, so Add shows a refusal that needs the Ok and ends there.
    prompter.type("beta");
    prompter.answer(Answer::Ok);
    click(f.cmdAdd);
    runScript(e, "add:gamma");
    // Gamma was added with an empty box, so Save has nothing to write and says so.
    prompter.answer(Answer::Ok);
    click(f.cmdSave);
    runScript(e, "cancel:yes select:alpha edit");
    // Answering No to the replacement brings the name prompt back, and the empty answer then
    // cancels it. That makes three messages for one click on Save as.
    prompter.type("beta");
    prompter.answer(Answer::No);
    prompter.type("");
    click(f.cmdSaveAs);
    runScript(e, "cancel:yes delete:no");
    // The window's own close request is refused with a message, which is the last one expected.
    prompter.answer(Answer::Ok);
    f.close();

    const QString avoid = "Αποφύγετε την χρήση των χαρακτήρων  \\  /  :  *  ?  \"  <  >  |  .  "
                          "και το κενό.";
    // The list follows the calls above: three entries for the two Adds, one for Save, one for
    // Cancel, three for Save as, then Cancel, Delete and the refused close.
    const QStringList expected{
        "Όνομα νέας μακροεντολής|Πληκτρολογήστε το όνομα της νέας μακροεντολής.\r\n\r\n" + avoid,
        "Όνομα νέας μακροεντολής|Υπάρχει ήδη μακροεντολή με το όνομα «beta».",
        "Όνομα νέας μακροεντολής|Πληκτρολογήστε το όνομα της νέας μακροεντολής.\r\n\r\n" + avoid,
        "Αποθήκευση μακροεντολής|Δεν υπάρχει τίποτε προς αποθήκευση.",
        "Ακύρωση αλλαγών|Είναι βέβαιο το ότι θέλετε να ακυρώσετε όλες τις τυχόν αλλαγές που "
        "ίσως επιφέρατε στην μακροεντολή «gamma»;",
        "Αποθήκευση μακροεντολής ως|Πληκτρολογήστε το νέο όνομα με το οποίο θέλετε να "
        "αποθηκευθεί η μακροεντολή «alpha».\r\n\r\n" +
            avoid,
        "Αποθήκευση μακροεντολής ως|Υπάρχει ήδη μακροεντολή με το όνομα «beta».\r\n\r\n"
        "Μήπως θέλετε να την αντικαταστήσετε;",
        "Αποθήκευση μακροεντολής ως|Πληκτρολογήστε το νέο όνομα με το οποίο θέλετε να "
        "αποθηκευθεί η μακροεντολή «alpha».\r\n\r\n" +
            avoid,
        "Ακύρωση αλλαγών|Είναι βέβαιο το ότι θέλετε να ακυρώσετε όλες τις τυχόν αλλαγές που "
        "ίσως επιφέρατε στην μακροεντολή «alpha»;",
        "Διαγραφή μακροεντολής|Θέλετε πράγματι να διαγράψετε την μακροεντολή «alpha»;",
        "Κλείσιμο φόρμας επεξεργασίας μακροεντολών|Μπορείτε να κλείσετε την φόρμα επεξεργασίας "
        "των μακροεντολών, ΜΟΝΟ πατώντας το κουμπί με τίτλο «Κλείσιμο».",
    };
    QStringList shown;
    // Title and text are joined so that one comparison covers both, along with their order and
    // number.
    for (const ScriptedPrompter::Record& record : prompter.records())
        shown << record.title + "|" + record.text;
    QCOMPARE(shown, expected);
    QVERIFY(prompter.allAnswered());
}

void FrmMacrosTest::centredOverMainWindow() {
    Editor e;
    // The window is moved before the editor is made, so an editor placed at a fixed spot or by an
    // earlier position would miss the centre.
    e.copy.f().move(200, 150);
    // Built here directly, because it has to be positioned by load() after the move.
    FrmMacros f(e.copy.p(), &e.copy.f());
    f.load();

    const QRect main = e.copy.f().frameGeometry();
    // One pixel is allowed because the centre of a window with an even width or height has to be
    // rounded.
    QVERIFY(qAbs(f.geometry().center().x() - main.center().x()) <= 1);
    QVERIFY(qAbs(f.geometry().center().y() - main.center().y()) <= 1);
}

void FrmMacrosTest::controlsKeepTheirProportions() {
    Editor e;
    FrmMacros& f = e.open();
    // Copies taken before resizing; the widgets themselves report only their present size.
    const QRect list = f.lstMacroNames->geometry();
    const QRect run = f.cmdRun->geometry();
    const qreal points = f.cmdRun->font().pointSizeF();

    f.resize(f.size() * 2);
    // Lets events still waiting after the resize be handled before anything is measured.
    QCoreApplication::processEvents();

    // Two pixels cover the rounding of both sizes: a list 101 wide may become anything from 200 to
    // 204.
    QVERIFY(qAbs(f.lstMacroNames->width() - 2 * list.width()) <= 2);
    QVERIFY(qAbs(f.cmdRun->y() - 2 * run.y()) <= 2);
    QVERIFY(qAbs(f.cmdRun->height() - 2 * run.height()) <= 2);
    // The font grows with the form. From 8 points it must get beyond 15.2, which leaves room for
    // rounding.
    QVERIFY(f.cmdRun->font().pointSizeF() > 1.9 * points);
}

void FrmMacrosTest::addWithExistingName() {
    Editor e;
    FrmMacros& f = e.open();
    // Starting from Viewing shows that a refused Add leaves the earlier selection as it was.
    runScript(e, "select:beta");
    e.copy.prompter.type("gamma");
    e.copy.prompter.answer(Answer::Ok);

    click(f.cmdAdd);

    QVERIFY(e.copy.prompter.allAnswered());
    // The prompt for the name and the refusal, and no more: an existing name ends Add, while an
    // incorrect one makes it ask again.
    QCOMPARE(e.copy.prompter.records().size(), 2u);
    const ScriptedPrompter::Record& input = e.copy.prompter.records()[0];
    QCOMPARE(input.title, "New macro name");
    QCOMPARE(input.text, "Type the name of the new macro." + crlf + crlf +
                             "Avoid using the characters  \\  /  :  *  ?  \"  <  >  |  .  and "
                             "the space.");
    QCOMPARE(input.defaultAnswer, "");
    const ScriptedPrompter::Record& refusal = e.copy.prompter.last();
    QCOMPARE(refusal.text, "A macro named 'gamma' already exists.");
    QCOMPARE(refusal.title, "New macro name");
    QCOMPARE(refusal.buttons, Prompt::Buttons::Ok);
    QCOMPARE(refusal.icon, Prompt::Icon::Critical);
    // Back in Viewing with beta, as if Add had not been clicked, and gamma's file is untouched.
    QCOMPARE(f.state(), State::Viewing);
    QCOMPARE(e.names(), QStringList({"alpha", "beta", "gamma"}));
    QCOMPARE(e.selected(), "beta");
    QCOMPARE(e.macroText("gamma"), "text of gamma");
}

void FrmMacrosTest::addAsksAgainAfterIncorrectName() {
    Editor e;
    FrmMacros& f = e.open();
    // The space makes this name incorrect; the Ok closes the refusal, and the next prompt receives
    // the corrected name.
    e.copy.prompter.type("my macro");
    e.copy.prompter.answer(Answer::Ok);
    e.copy.prompter.type("my_macro");

    click(f.cmdAdd);

    const std::vector<ScriptedPrompter::Record>& records = e.copy.prompter.records();
    // Name, refusal, name again.
    QCOMPARE(records.size(), 3u);
    QCOMPARE(records[1].text, "The name you typed is incorrect.");
    QCOMPARE(records[1].icon, Prompt::Icon::Critical);
    // The rejected name is offered again, so that the user can correct it instead of typing it
    // anew.
    QCOMPARE(records[2].defaultAnswer, "my macro");
    QCOMPARE(f.state(), State::Adding);
    QCOMPARE(e.selected(), "my_macro");
    QVERIFY(f.rtbMacroText->hasFocus());

    // The next Add offers the last answer again.
    runScript(e, "cancel:yes");
    // An empty answer is how a prompt is cancelled. What it offered is still in the records, which
    // is all this second Add is for.
    e.copy.prompter.type("");
    click(f.cmdAdd);
    QCOMPARE(e.copy.prompter.last().defaultAnswer, "my_macro");
    QCOMPARE(f.state(), State::NoMacro);
}

void FrmMacrosTest::addThenCancelWritesNoFile() {
    Editor e;
    FrmMacros& f = e.open();

    // The name is in the list while adding, but a file comes into being only with Save.
    runScript(e, "add:delta type:something cancel:yes");

    QVERIFY(!e.exists("delta"));
    QCOMPARE(e.names(), QStringList({"alpha", "beta", "gamma"}));
    QCOMPARE(f.state(), State::NoMacro);
    const ScriptedPrompter::Record& question = e.copy.prompter.last();
    QCOMPARE(question.title, "Cancel modifications");
    QCOMPARE(question.text, "Are you sure you want to cancel all of the modifications you may "
                            "have performed on macro 'delta'?");
    QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
    QCOMPARE(question.icon, Prompt::Icon::Question);
    // Enter pressed without reading must not throw the changes away, so No is the default.
    QCOMPARE(question.defaultButton, Answer::No);
    // Counts the files as well, so that a leftover under some other name would be noticed.
    QCOMPARE(QDir(QDir(e.copy.folder()).filePath("macros")).entryList(QDir::Files).size(), 3);
}

void FrmMacrosTest::saveWithEmptyText_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<State>("state");

    // Here the box is empty from the start; in the row below the test has to empty it.
    QTest::newRow("adding") << "add:delta" << State::Adding;
    QTest::newRow("editing, text emptied") << "select:beta edit" << State::Editing;
}

void FrmMacrosTest::saveWithEmptyText() {
    QFETCH(QString, script);
    QFETCH(State, state);
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, script);
    // Does not change anything for an added macro; for beta it takes the loaded text away.
    f.rtbMacroText->setText(QString());
    e.copy.prompter.answer(Answer::Ok);

    click(f.cmdSave);

    const ScriptedPrompter::Record& message = e.copy.prompter.last();
    QCOMPARE(message.title, "Save macro");
    QCOMPARE(message.text, "There is nothing to save.");
    QCOMPARE(message.icon, Prompt::Icon::Information);
    // The refusal does not leave the state, and the focus goes back to the box, where the text is
    // missing.
    QCOMPARE(f.state(), state);
    QVERIFY(f.rtbMacroText->hasFocus());
    QVERIFY(!e.exists("delta"));
    // The empty text must not have reached beta's file, which still holds the original.
    QCOMPARE(e.macroText("beta"), "text of beta");

    // Save as is disabled while adding, so its refusal can be checked only for the editing row.
    if (state == State::Editing) {
        e.copy.prompter.answer(Answer::Ok);
        click(f.cmdSaveAs);
        QCOMPARE(e.copy.prompter.last().title, "Save macro as");
        QCOMPARE(e.copy.prompter.last().text, "There is nothing to save.");
        QCOMPARE(f.state(), State::Editing);
    }
}

// In both rows gamma is a different entry from the current one, so clicking it would leave the
// macro being changed.
void FrmMacrosTest::otherEntrySnapsBack_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("current");

    QTest::newRow("adding") << "add:delta"
                            << "delta";
    QTest::newRow("editing") << "select:beta edit"
                             << "beta";
}

void FrmMacrosTest::otherEntrySnapsBack() {
    QFETCH(QString, script);
    QFETCH(QString, current);
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, script);
    // Taken after the script, to compare the same state and text once both attempts have failed.
    const State state = f.state();
    const QString text = f.rtbMacroText->Text();

    e.clickEntry("gamma");
    QCOMPARE(e.selected(), current);
    QVERIFY(f.rtbMacroText->hasFocus());

    // The click above has sent the focus to the box, so the list needs it back before the key is
    // tried. Mouse and keyboard are separate ways to move the selection, and both must be undone.
    f.lstMacroNames->setFocus();
    QTest::keyClick(f.lstMacroNames, Qt::Key_Up);
    QCOMPARE(e.selected(), current);
    QVERIFY(f.rtbMacroText->hasFocus());

    QCOMPARE(f.state(), state);
    QCOMPARE(f.rtbMacroText->Text(), text);
    // The index has to return along with the selection, as it could otherwise point at the entry
    // that was only tried.
    QCOMPARE(e.copy.p().MacroListIndex, e.row(current));
}

void FrmMacrosTest::theFirstArrowChoosesTheFirstName_data() {
    QTest::addColumn<Qt::Key>("key");
    // Down and Up lead to the same name: with nothing chosen there is no direction to move in yet.
    QTest::newRow("down") << Qt::Key_Down;
    QTest::newRow("up") << Qt::Key_Up;
}

// Freshly opened, nothing is chosen; the item view still marks the first name as current.
void FrmMacrosTest::theFirstArrowChoosesTheFirstName() {
    QFETCH(Qt::Key, key);
    Editor e;
    FrmMacros& f = e.open();
    f.lstMacroNames->setFocus();
    QVERIFY(e.selected().isEmpty());

    // With the first name already current, a plain list would move Down to beta and pass over
    // alpha.
    QTest::keyClick(f.lstMacroNames, key);
    QCOMPARE(e.selected(), QStringLiteral("alpha"));
    QCOMPARE(e.copy.p().MacroListIndex, 0);

    // From then on an arrow key moves by one as usual.
    QTest::keyClick(f.lstMacroNames, Qt::Key_Down);
    QCOMPARE(e.selected(), QStringLiteral("beta"));
}

// Beta is being edited with "!!" typed in each row; the rows differ in what is answered after Save
// as is clicked.
void FrmMacrosTest::saveAs_data() {
    QTest::addColumn<QStringList>("answers"); // typed names and Yes/No, in order
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("questions"); // the titles of the prompts shown

    const QStringList all{"alpha", "beta", "gamma"};
    const QString asName = "Save macro as";
    // The macro's own name needs no question about replacing, so one prompt is enough.
    QTest::newRow("in place") << QStringList{"beta"} << "beta" << all << QStringList{asName};
    QTest::newRow("new name") << QStringList{"delta"} << "delta"
                              << QStringList{"alpha", "beta", "delta", "gamma"}
                              << QStringList{asName};
    QTest::newRow("over an existing one")
        << QStringList{"gamma", "Yes"} << "gamma" << all << QStringList{asName, asName};
    // No does not end Save as but asks for a name again: name, question, name gives three titles.
    QTest::newRow("not over an existing one, then a new name")
        << QStringList{"gamma", "No", "delta"} << "delta"
        << QStringList{"alpha", "beta", "delta", "gamma"} << QStringList{asName, asName, asName};
    // The dot makes "a.b" incorrect. Its refusal is closed with Ok, and the name is asked for
    // again.
    QTest::newRow("incorrect name, then a new one")
        << QStringList{"a.b", "Ok", "delta"} << "delta"
        << QStringList{"alpha", "beta", "delta", "gamma"} << QStringList{asName, asName, asName};
    // On a folder that tells letter case apart, Beta is a new file, so no question is asked and
    // beta keeps its own text.
    QTest::newRow("differs in letter case only: another macro")
        << QStringList{"Beta"} << "Beta" << QStringList{"alpha", "Beta", "beta", "gamma"}
        << QStringList{asName};
}

void FrmMacrosTest::saveAs() {
    QFETCH(QStringList, answers);
    QFETCH(QString, saved);
    QFETCH(QStringList, names);
    QFETCH(QStringList, questions);
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta edit type:!!");
    for (const QString& answer : answers) {
        // These three words are read as buttons, any other as a typed name, so no row can save a
        // macro named Yes, No or Ok.
        if (answer == "Yes" || answer == "No" || answer == "Ok")
            e.copy.prompter.answer(answer == "Yes"  ? Answer::Yes
                                   : answer == "No" ? Answer::No
                                                    : Answer::Ok);
        else
            e.copy.prompter.type(answer);
    }

    click(f.cmdSaveAs);

    QVERIFY(e.copy.prompter.allAnswered());
    QCOMPARE(e.copy.prompter.titles(), questions);
    // The first prompt names the macro being edited, not the one to be written.
    const ScriptedPrompter::Record& input = e.copy.prompter.records().front();
    QCOMPARE(input.text, "Type the new name under which macro 'beta' will be saved." + crlf + crlf +
                             "Avoid using the characters  \\  /  :  *  ?  \"  <  >  |  .  and "
                             "the space.");
    QCOMPARE(input.defaultAnswer, "");
    for (const ScriptedPrompter::Record& record : e.copy.prompter.records()) {
        // Rows that replace nothing have no such record and pass through this loop unchecked; the
        // titles above ensure that the number of prompts is right.
        if (record.kind == Kind::Message && record.buttons == Prompt::Buttons::YesNo) {
            QCOMPARE(record.text, "A macro named 'gamma', already exists." + crlf + crlf +
                                      "Would you like to replace it?");
            QCOMPARE(record.icon, Prompt::Icon::Question);
            QCOMPARE(record.defaultButton, Answer::No);
        }
    }
    QCOMPARE(f.state(), State::Viewing);
    QCOMPARE(e.names(), names);
    QCOMPARE(e.selected(), saved);
    QCOMPARE(e.copy.p().MacroListIndex, e.row(saved));
    QCOMPARE(e.macroText(saved), "text of beta!!");
    // Saving under another name leaves the edited macro's file as it was before the typing.
    if (saved != "beta")
        QCOMPARE(e.macroText("beta"), "text of beta");
    // Gamma changes only where it was chosen as the target, so the row answered with No must leave
    // it alone.
    if (saved != "gamma")
        QCOMPARE(e.macroText("gamma"), "text of gamma");
}

// A name saved while the editor is open stands where the list would put it when opened again,
// also where a reader's order and the characters' codes differ (é sorts among the e's).
void FrmMacrosTest::anAddedNameTakesTheOrderOfTheOpenedList() {
    // Holds the default in force before the change; the guard puts it back also when a failed
    // check returns early, so later tests sort as before.
    const QLocale before;
    // Set before the editor is created, so that its list is sorted by this locale from the start.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // The code of é comes after that of g, so sorting by codes would put éclair behind gamma.
    Editor e({QStringLiteral("alpha"), QStringLiteral("éclair"), QStringLiteral("gamma")});
    e.open();
    QCOMPARE(e.names(), QStringList({"alpha", "éclair", "gamma"}));
    runScript(e, "select:alpha edit type:!!");
    e.copy.prompter.type("zeta");

    click(e.editor->cmdSaveAs);

    // Inserting by codes could misplace a name in a list whose order does not follow codes; zeta
    // belongs at the end, behind gamma.
    QCOMPARE(e.names(), QStringList({"alpha", "éclair", "gamma", "zeta"}));
    // Compares the list as changed in place with the names read for the folder now.
    QCOMPARE(e.names(), MacroNames(e.copy.p()));
}

void FrmMacrosTest::saveAsIgnoringLetterCase() {
    Editor e({QStringLiteral("alpha"), QStringLiteral("Greeting")});
    // The file was written as Greeting. Finding it under GREETING shows that the folder ignores
    // letter case.
    if (!QFileInfo(e.path("GREETING")).isFile())
        QSKIP("The macros folder tells letter case apart; this rule needs one that does not.");
    FrmMacros& f = e.open();
    runScript(e, "select:alpha edit type:!!");
    e.copy.prompter.type("greeting");
    // The typed "greeting" meets the existing file, so the question about replacing it comes up
    // although the spelling differs.
    e.copy.prompter.answer(Answer::Yes);

    click(f.cmdSaveAs);

    // The question repeats the name as typed, while the list goes on showing the existing
    // spelling.
    QCOMPARE(e.copy.prompter.last().text, "A macro named 'greeting', already exists." + crlf +
                                              crlf + "Would you like to replace it?");
    QCOMPARE(e.names(), QStringList({"alpha", "Greeting"}));
    QCOMPARE(e.selected(), "Greeting");
    // Looks at the stored names, because a check for existence would accept either spelling in
    // such a folder.
    QVERIFY(QDir(QFileInfo(e.path("alpha")).path()).entryList().contains("Greeting.rtf"));
    QCOMPARE(e.macroText("Greeting"), "text of alpha!!");
    QCOMPARE(e.macroText("alpha"), "text of alpha");
}

void FrmMacrosTest::saveAsCancelledStaysEditing() {
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta edit type:!!");
    // The empty answer cancels the name prompt, which must not cancel the editing.
    e.copy.prompter.type("");

    click(f.cmdSaveAs);

    QCOMPARE(f.state(), State::Editing);
    QVERIFY(f.rtbMacroText->hasFocus());
    QCOMPARE(e.macroText("beta"), "text of beta");
}

void FrmMacrosTest::escapeEmptiesTextWhileEditing() {
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta edit type:!!");

    // Escape together with Shift is not the emptying key; the text has to survive it.
    QTest::keyClick(f.rtbMacroText, Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(f.rtbMacroText->Text(), "text of beta!!");
    QTest::keyClick(f.rtbMacroText, Qt::Key_Escape);

    // Escape would close an ordinary dialog. Here the box uses it up: the text goes, while the
    // editor stays open and in the same state.
    QVERIFY(f.rtbMacroText->Text().isEmpty());
    QVERIFY(f.isVisible());
    QCOMPARE(f.state(), State::Editing);
    QCOMPARE(e.macroText("beta"), "text of beta");
    // Emptying affects the box only, so the file changes with this Save and not before.
    runScript(e, "type:new save");
    QCOMPARE(e.macroText("beta"), "new");
}

void FrmMacrosTest::closeRequestsRefused_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("title bar") << "close";
    QTest::newRow("Escape in the list") << "escape";
    QTest::newRow("Alt+F4") << "alt+f4";
}

void FrmMacrosTest::closeRequestsRefused() {
    QFETCH(QString, request);
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta edit");
    // The refusal is a message with a single button, and its Ok is queued before the request that
    // causes it.
    e.copy.prompter.answer(Answer::Ok);

    if (request == "close") {
        // close() reports false when the event was refused.
        QVERIFY(!f.close());
    } else if (request == "escape") {
        // In the text box Escape would empty the text; from the list it reaches the dialog as a
        // request to close.
        f.lstMacroNames->setFocus();
        QTest::keyClick(f.lstMacroNames, Qt::Key_Escape);
    } else {
        // A close event counts as accepted until a handler refuses it, so the check below proves
        // that the editor did.
        QCloseEvent spontaneous;
        QApplication::sendEvent(&f, &spontaneous);
        QVERIFY(!spontaneous.isAccepted());
    }

    QVERIFY(e.copy.prompter.allAnswered());
    const ScriptedPrompter::Record& message = e.copy.prompter.last();
    QCOMPARE(message.title, "Close macros editing form");
    QCOMPARE(message.text,
             "You may close the macros editing form, ONLY by clicking on the button titled "
             "'Close'.");
    QCOMPARE(message.buttons, Prompt::Buttons::Ok);
    QCOMPARE(message.icon, Prompt::Icon::Information);
    QVERIFY(f.isVisible());
    // Even the request that came from the list ends with the focus in the text box, where the
    // editing goes on.
    QVERIFY(f.rtbMacroText->hasFocus());
    QCOMPARE(f.state(), State::Editing);
}

// The rule behind the rows: a click leaves the focus in the text box while text can be changed,
// and in the list otherwise. The clicked button does not keep it.
void FrmMacrosTest::focusAfterAClick_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("from");    // the control holding the focus before the click
    QTest::addColumn<QString>("control"); // clicked with the mouse, as the user does
    QTest::addColumn<QString>("answer");  // the answer to its question, if it asks one
    QTest::addColumn<QString>("focus");

    // Object names, by which the test finds the widgets and compares the focus.
    const QString box = "rtbMacroText";
    const QString list = "lstMacroNames";
    QTest::newRow("Cancel while adding, No") << "add:delta" << box << "cmdCancel"
                                             << "no" << box;
    QTest::newRow("Cancel while adding, Yes") << "add:delta" << box << "cmdCancel"
                                              << "yes" << list;
    QTest::newRow("Cancel while editing, No") << "select:beta edit" << box << "cmdCancel"
                                              << "no" << box;
    QTest::newRow("Cancel while editing, Yes") << "select:beta edit" << box << "cmdCancel"
                                               << "yes" << list;
    // Starts from the list, so the focus has to be moved to the box and not merely returned to
    // where it was.
    QTest::newRow("B while editing") << "select:beta edit" << list << "chkBold"
                                     << "" << box;
    // While viewing, the box is locked, so the list gets the focus even though a button had it
    // before.
    QTest::newRow("U while viewing") << "select:beta"
                                     << "cmdEdit"
                                     << "chkUnderlined"
                                     << "" << list;
}

void FrmMacrosTest::focusAfterAClick() {
    QFETCH(QString, script);
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, answer);
    QFETCH(QString, focus);
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, script);
    f.findChild<QWidget*>(from)->setFocus();
    // Ensures that the starting focus really was taken; otherwise the final comparison could pass
    // without any move.
    QCOMPARE(QApplication::focusWidget()->objectName(), from);
    if (!answer.isEmpty())
        e.copy.prompter.answer(answer == "yes" ? Answer::Yes : Answer::No);
    auto* clicked = f.findChild<QPushButton*>(control);
    QVERIFY(clicked && clicked->isEnabled());

    // A mouse click can give the button the focus, which calling click() would not do, and that
    // focus is what the editor has to pass on.
    QTest::mouseClick(clicked, Qt::LeftButton);

    QVERIFY(e.copy.prompter.allAnswered());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void FrmMacrosTest::deletingLastMacro() {
    // A single macro, so that deleting it leaves the list empty.
    Editor e({QStringLiteral("only")});
    FrmMacros& f = e.open();

    runScript(e, "select:only delete:yes");

    const ScriptedPrompter::Record& question = e.copy.prompter.last();
    QCOMPARE(question.title, "Delete macro");
    QCOMPARE(question.text, "Do you really want to delete macro 'only'?");
    QCOMPARE(question.icon, Prompt::Icon::Question);
    // Deleting cannot be undone from the editor, so No is the default.
    QCOMPARE(question.defaultButton, Answer::No);
    QVERIFY(!e.exists("only"));
    QCOMPARE(f.lstMacroNames->count(), 0);
    QCOMPARE(f.state(), State::NoMacro);
    // The editor ends up as it would open on an empty folder: list frozen, only Close and Add
    // enabled.
    QVERIFY(f.ListFrozen);
    QVERIFY(f.rtbMacroText->Text().isEmpty());
    QCOMPARE(enabledButtons(f), QStringList({"cmdClose", "cmdAdd"}));
}

void FrmMacrosTest::runHandsOverWholeRtf() {
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:gamma");
    // Read before the click, to compare what is handed over with what the box held while the macro
    // was shown.
    const QString rtf = f.rtbMacroText->TextRTF();

    click(f.cmdRun);

    QVERIFY(!f.isVisible());
    QCOMPARE(e.copy.p().MacroToRun, rtf);
    // What is handed over is the complete RTF with its header, not the plain text, so formatting
    // can survive.
    QVERIFY(rtf.startsWith("{\\rtf"));
    QVERIFY(rtf.contains("text of gamma"));
}

void FrmMacrosTest::runThroughEditMacros_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("Tools, Edit macros") << "menu";
    QTest::newRow("the Edit macros command") << "command";
}

void FrmMacrosTest::runThroughEditMacros() {
    QFETCH(QString, from);
    Editor e({QStringLiteral("greeting")});
    // Replaces the text "text of greeting" that the constructor wrote, so that the inserted text
    // does not contain the macro's name.
    e.writeMacro("greeting", "Hello there");
    FrmMain& main = e.copy.f();
    // Has to exist before the menu or the command is triggered, since neither returns until the
    // editor is closed.
    const ModalEditorDriver driver([](FrmMacros& editor) {
        editor.lstMacroNames->setCurrentRow(0);
        editor.cmdRun->click();
    });

    if (from == "menu") {
        // The focus starts in the other box, so that the check on rtbCommands at the end means
        // something.
        main.rtbData->setFocus();
        main.mnuToolsEditMacros->trigger();
    } else {
        main.rtbCommands->setFocus();
        QTest::keyClicks(main.rtbCommands, "/EDITMACROS");
        QTest::keyClick(main.rtbCommands, Qt::Key_Return);
    }

    // Checked first: without the editor having been driven, the comparisons below would say
    // little.
    QVERIFY(driver.ran);
    // Exactly one: the macro has run, and it has not run twice.
    QCOMPARE(main.rtbData->Text().count("Hello there"), 1);
    QVERIFY(main.rtbCommands->Text().isEmpty());
    // Running it uses it up, so it cannot run again later.
    QVERIFY(e.copy.p().MacroToRun.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    // Asks the window for its own focus, which is known even when the window is not the active
    // one.
    QCOMPARE(main.focusWidget(), main.rtbCommands);
    QVERIFY(e.copy.p().macroEditingBox == nullptr);
}

void FrmMacrosTest::endingTheCopyClosesTheEditor() {
    Editor e({QStringLiteral("greeting")});
    FrmMain& main = e.copy.f();
    // Answers the failure report that the driver provokes. Yes ends the copy here, while
    // failureReportedWithLocation answers No and goes on.
    e.copy.prompter.answer(Answer::Yes);
    const ModalEditorDriver driver([&e](FrmMacros& editor) {
        // The name is still listed when its file goes, so selecting it fails while the modal
        // editor is open.
        QFile::remove(e.path("greeting"));
        editor.lstMacroNames->setCurrentRow(0);
    });

    QTest::keyClicks(main.rtbCommands, "/EDITMACROS");
    QTest::keyClick(main.rtbCommands, Qt::Key_Return);

    QVERIFY(driver.ran);
    QCOMPARE(e.copy.prompter.last().title, "Parlavox, 249.");
    QVERIFY(e.copy.p().isEnded());
    // Ending the copy must also end the editor's modal loop, or the key press above would not have
    // returned.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!main.isVisible());
}

void FrmMacrosTest::lockedBoxPassesFocusAndKeysToList() {
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta");

    // Tab and mouse are two ways into the box; while it is locked, both end in the list.
    f.rtbMacroText->setFocus(Qt::TabFocusReason);
    QVERIFY(f.lstMacroNames->hasFocus());

    QTest::mouseClick(f.rtbMacroText->viewport(), Qt::LeftButton);
    QVERIFY(f.lstMacroNames->hasFocus());

    // A key that reaches the locked box anyway is discarded.
    QTest::keyClicks(f.rtbMacroText, "x");
    // While editing, this key would empty the box. Here it neither does that nor brings up the
    // message about closing, for which no answer is queued.
    QTest::keyClick(f.rtbMacroText, Qt::Key_Escape);
    QCOMPARE(f.rtbMacroText->Text(), "text of beta");
    QVERIFY(f.lstMacroNames->hasFocus());
    QVERIFY(f.isVisible());
}

void FrmMacrosTest::enterPressesOnlyTheFocusedButton() {
    Editor e;
    FrmMacros& f = e.open();
    runScript(e, "select:beta");

    f.chkBold->setFocus();
    // Return leaves a toggle button as it is, even when it has the focus.
    QTest::keyClick(f.chkBold, Qt::Key_Return);
    QVERIFY(!f.chkBold->Value());
    f.cmdEdit->setFocus();
    // On an ordinary button with the focus, Return counts as a click.
    QTest::keyClick(f.cmdEdit, Qt::Key_Return);
    QCOMPARE(f.state(), State::Editing);
    QVERIFY(f.rtbMacroText->hasFocus());

    // A button that held the focus once is not pressed from elsewhere.
    runScript(e, "cancel:yes");
    // Clicking gives Edit the focus for a moment before the editor passes it on to the box.
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    QCOMPARE(f.state(), State::Editing);
    f.lstMacroNames->setFocus();
    // A dialog may press a default button when Return comes from another control. Save would lead
    // to Viewing and Cancel would ask a question; the state and the prompter show that neither
    // happened.
    QTest::keyClick(f.lstMacroNames, Qt::Key_Return);
    QCOMPARE(f.state(), State::Editing);
    QVERIFY(e.copy.prompter.allAnswered());
}

// Pairs a control's object name with the topic its right click must open. The macro text box has
// no row.
void FrmMacrosTest::whatsThis_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("topic");

    QTest::newRow("list") << "lstMacroNames" << 20010;
    QTest::newRow("Cancel") << "cmdCancel" << 20030;
    QTest::newRow("Close") << "cmdClose" << 20040;
    QTest::newRow("Delete") << "cmdDelete" << 20050;
    QTest::newRow("Add") << "cmdAdd" << 20060;
    QTest::newRow("Edit") << "cmdEdit" << 20070;
    QTest::newRow("Save") << "cmdSave" << 20080;
    QTest::newRow("Save as") << "cmdSaveAs" << 20090;
    QTest::newRow("Run") << "cmdRun" << 20100;
    QTest::newRow("swatch") << "lblColour" << 20110;
    QTest::newRow("B") << "chkBold" << 20120;
    QTest::newRow("I") << "chkItalics" << 20130;
    QTest::newRow("U") << "chkUnderlined" << 20140;
}

void FrmMacrosTest::whatsThis() {
    QFETCH(QString, element);
    QFETCH(int, topic);
    // A new editor for each language, as exactly one shown topic is expected for each click.
    for (const bool greek : {false, true}) {
        Editor e({QStringLiteral("alpha")});
        FrmMacros& f = e.open();
        // Changed after the editor has opened, so the help file must be looked up at the time of
        // the click.
        e.copy.p().IsGreek = greek;
        e.copy.p().HelpFile = greek ? e.copy.p().GreekHelpFile : e.copy.p().EnglishHelpFile;
        QWidget* widget = f.findChild<QWidget*>(element);
        QVERIFY(widget);
        // The list receives its mouse events through the viewport, so the click has to go there.
        if (auto* list = qobject_cast<QListWidget*>(widget))
            widget = list->viewport();
        const State state = f.state();

        // Nothing is selected, so Cancel, Edit, Run and others are disabled at this point; a right
        // click on them has to show help all the same.
        QTest::mouseClick(widget, Qt::RightButton);

        QCOMPARE(e.copy.help.shown.size(), 1u);
        QCOMPARE(e.copy.help.shown.front().topic, topic);
        QCOMPARE(QFileInfo(e.copy.help.shown.front().file).fileName(),
                 greek ? "ParlavoxGR.hlp" : "ParlavoxUK.hlp");
        // Help must not press the button it explains, so neither the state nor the window changes.
        QCOMPARE(f.state(), state);
        QVERIFY(f.isVisible());
    }
}

void FrmMacrosTest::leftButtonShowsNoHelp() {
    Editor e;
    FrmMacros& f = e.open();

    QTest::mouseClick(f.lstMacroNames->viewport(), Qt::LeftButton);
    // Clicked twice, which leaves the toggle as it was found.
    QTest::mouseClick(f.chkBold, Qt::LeftButton);
    QTest::mouseClick(f.chkBold, Qt::LeftButton);

    QVERIFY(e.copy.help.shown.empty());
}

void FrmMacrosTest::rightClickDoesNotSelect() {
    Editor e;
    FrmMacros& f = e.open();
    QListWidget& list = *f.lstMacroNames;
    // Row 1 is beta, so the click lands on a name that a left click would select.
    const QPoint onBeta = list.visualItemRect(list.item(1)).center();

    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, onBeta);

    QVERIFY(e.selected().isEmpty());
    QCOMPARE(f.state(), State::NoMacro);
    // The click did arrive: it showed help instead of selecting.
    QCOMPARE(e.copy.help.shown.size(), 1u);
}

void FrmMacrosTest::failureReportedWithLocation_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("failing"); // the step that fails
    QTest::addColumn<QString>("title");
    QTest::addColumn<State>("state");

    // The number in the title tells which operation failed, so each row expects another one. The
    // last column is the state in which the failure leaves the editor.
    QTest::newRow("selecting a vanished macro") << "remove:beta"
                                                << "select"
                                                << "Parlavox, 249." << State::NoMacro;
    QTest::newRow("deleting a vanished macro") << "select:beta remove:beta"
                                               << "delete"
                                               << "Parlavox, 250." << State::Viewing;
    QTest::newRow("saving as a folder's name") << "select:beta edit type:!!"
                                               << "saveas"
                                               << "Parlavox, 252." << State::Editing;
}

void FrmMacrosTest::failureReportedWithLocation() {
    QFETCH(QString, script);
    QFETCH(QString, failing);
    QFETCH(QString, title);
    QFETCH(State, state);
    Editor e;
    // A folder named like a macro file blocks that name for saving. It is made for all the rows
    // but matters only to the last.
    QVERIFY(QDir(QDir(e.copy.folder()).filePath("macros")).mkdir("folder.rtf"));
    FrmMacros& f = e.open();
    runScript(e, script);
    ScriptedPrompter& prompter = e.copy.prompter;
    // Drops what the script has asked so far, so the prompts counted below belong to the failing
    // step alone.
    prompter.clear();

    if (failing == "select") {
        // No keeps the program running after the report, and the editor with it.
        prompter.answer(Answer::No);
        f.lstMacroNames->setCurrentRow(e.row("beta"));
    } else if (failing == "delete") {
        // Two answers in order: Yes to deleting the macro, then No to the report that it failed.
        prompter.answer(Answer::Yes);
        prompter.answer(Answer::No);
        click(f.cmdDelete);
    } else {
        // No question about replacing comes between, as a folder does not count as an existing
        // macro; the No is for the report.
        prompter.type("folder");
        prompter.answer(Answer::No);
        click(f.cmdSaveAs);
    }

    QVERIFY(prompter.allAnswered());
    const ScriptedPrompter::Record& report = prompter.last();
    QCOMPARE(report.title, title);
    QCOMPARE(report.buttons, Prompt::Buttons::YesNo);
    QCOMPARE(report.defaultButton, Answer::No);
    QVERIFY(f.isVisible());
    QCOMPARE(f.state(), state);
    // After the failed Save as the index is compared with the row of the typed name, otherwise
    // with that of beta. For a name not in the list, row gives -1.
    QCOMPARE(e.copy.p().MacroListIndex, e.row(failing == "saveas" ? "folder" : "beta"));
    // The failed save must not have replaced the folder by a file.
    QVERIFY(QFileInfo(e.path("folder")).isDir());
}

// Creates a full QApplication, which the editor and its widgets need.
QTEST_MAIN(FrmMacrosTest)
#include "frm_macros_test.moc"
