// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_macros.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "macros/macro_editor_design.h"
#include "macros/macro_editor_texts.h"
#include "macros/macro_files.h"
#include "macros/macro_format.h"
#include "macros/macro_messages.h"
#include "macros/macro_names.h"
#include "platform/failure.h"
#include "platform/help_viewer.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/program_icon.h"
#include "platform/prompter.h"
#include "platform/proportional_resizer.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <filesystem>

namespace {

using MacroMessages::Id;

// Compares the files themselves, not the spelling of their paths. With the error code passed in, a
// missing file gives false instead of an exception.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                       QFile::encodeName(b).toStdString(), error);
}

// The existing macro's name as the folder listing reports it: where the file system ignores
// letter case, that of the file on disk rather than the one typed.
QString listedName(const Parlavox& p, const QString& name) {
    const QStringList names = MacroNames(p);
    // An exact match wins before the disk is asked, since names that differ only in letter case
    // can be separate files.
    if (names.contains(name))
        return name;
    const QString target = MacroPath(p, name);
    const auto found = std::find_if(names.begin(), names.end(), [&](const QString& listed) {
        return sameFile(MacroPath(p, listed), target);
    });
    return found == names.end() ? name : *found;
}

// Asks the disk, not the list: a macro just added but not yet saved has an entry and still does
// not exist here.
bool macroExists(const Parlavox& p, const QString& name) {
    return IsMacroFile(p, MacroPath(p, name));
}

void saveMacroFile(const Parlavox& p, const RichTextBox& box, const QString& name) {
    const QString path = MacroPath(p, name);
    // The target is checked before SaveFile, which would already have changed it.
    RefuseNonMacroTarget(p, path);
    box.SaveFile(path, RichTextBox::FileType::RichText);
}

// remove() tells only that it failed, so a second look at the disk picks the error: no file there,
// or a file that could not be removed. The exception also keeps cmdDelete_Click from dropping the
// entry of a macro that is still on disk.
void deleteMacroFile(const QString& path) {
    QFile file(path);
    if (file.remove())
        return;
    if (!file.exists())
        throw Failure(ErrorNumber::FileNotFound, QStringLiteral("File not found"));
    throw Failure(ErrorNumber::PathFileAccess, QStringLiteral("Path/File access error"));
}

QFont tahoma(bool bold = false, bool italic = false, bool underline = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(7.8);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

FrmMacros::FrmMacros(Parlavox& p, QWidget* parent)
    : QDialog(parent)
    , p_(p) {
    setObjectName(QStringLiteral("frmMacros"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon::icon());
    buildElements();
    placeElements();
    // The window has its design size by now, because placeElements ended with resize(); the
    // resizer has to be made after it.
    freeSizer1 = new ProportionalResizer(this, size());
    freeSizer1->setObjectName(QStringLiteral("freeSizer1"));
    wireEvents();
    // The pointer is lent, not given: the box stays a child of this window, and the destructor
    // takes the pointer back.
    p_.macroEditingBox = rtbMacroText;
    // A copy that ends (a failure report answered Yes) takes its editor with it.
    connect(&p_, &Parlavox::ended, this, [this] {
        // Set before close(), or closeEvent would refuse and the editor would stay open.
        closing_ = true;
        close();
    });
}

FrmMacros::~FrmMacros() {
    // Cleared only while it still points to this editor's box, so that a box registered by another
    // editor is left alone. The child itself is deleted later, by the base class.
    if (p_.macroEditingBox == rtbMacroText)
        p_.macroEditingBox = nullptr;
}

// The object names given here are keys: placeElements, applyTexts and showWhatsThis use them to
// match a widget with its design entry. Each design entry needs a widget of that name, as the
// lookups use the result without testing it. The dialog owns the widgets as their parent.
void FrmMacros::buildElements() {
    setFont(tahoma());
    lstMacroNames = new ListBox(this);
    lstMacroNames->setObjectName(QStringLiteral("lstMacroNames"));
    lstMacroNames->setSelectionMode(QAbstractItemView::SingleSelection);
    rtbMacroText = new RichTextBox(this);
    rtbMacroText->setObjectName(QStringLiteral("rtbMacroText"));

    auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        return made;
    };
    cmdCancel = button("cmdCancel");
    cmdClose = button("cmdClose");
    cmdDelete = button("cmdDelete");
    cmdAdd = button("cmdAdd");
    cmdEdit = button("cmdEdit");
    cmdSave = button("cmdSave");
    cmdSaveAs = button("cmdSaveAs");
    cmdRun = button("cmdRun");

    lblColour = new Label(this);
    lblColour->setObjectName(QStringLiteral("lblColour"));
    auto toggle = [this](const char* name, const QFont& font) {
        auto* made = new ToggleButton(QString(), this);
        made->setObjectName(QLatin1String(name));
        made->setFont(font);
        made->setAutoDefault(false);
        return made;
    };
    chkBold = toggle("chkBold", tahoma(true));
    chkItalics = toggle("chkItalics", tahoma(true, true));
    chkUnderlined = toggle("chkUnderlined", tahoma(true, false, true));
}

// The order of the design entries is also the tab order: each widget that takes focus by Tab is
// chained to the one before it, and the others are passed over.
void FrmMacros::placeElements() {
    const FrmMain& f = p_.frmMain();
    QWidget* previous = nullptr;
    for (const MacroEditorDesign::Element& design : MacroEditorDesign::elements()) {
        auto* widget = findChild<QWidget*>(QLatin1String(design.name));
        widget->setGeometry(f.twipsToPixels(design.left), f.twipsToPixels(design.top),
                            f.twipsToPixels(design.width), f.twipsToPixels(design.height));
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    resize(f.twipsToPixels(MacroEditorDesign::ClientWidth),
           f.twipsToPixels(MacroEditorDesign::ClientHeight));
}

void FrmMacros::wireEvents() {
    // This signal also comes from the keyboard and from setCurrentRow() in the code, not just from
    // clicks. Methods that must change the list unnoticed therefore block its signals.
    connect(lstMacroNames, &QListWidget::itemSelectionChanged, this,
            &FrmMacros::lstMacroNames_Click);
    const std::pair<QPushButton*, void (FrmMacros::*)()> buttons[] = {
        {cmdCancel, &FrmMacros::cmdCancel_Click}, {cmdClose, &FrmMacros::cmdClose_Click},
        {cmdDelete, &FrmMacros::cmdDelete_Click}, {cmdAdd, &FrmMacros::cmdAdd_Click},
        {cmdEdit, &FrmMacros::cmdEdit_Click},     {cmdSave, &FrmMacros::cmdSave_Click},
        {cmdSaveAs, &FrmMacros::cmdSaveAs_Click}, {cmdRun, &FrmMacros::cmdRun_Click},
    };
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this, handler);
        button->installEventFilter(this);
        // Enter presses the button that has the focus, never one the dialog picked earlier.
        button->setAutoDefault(false);
    }
    // Mouse events of a list arrive at its viewport, so a filter on the list itself would miss
    // them.
    lstMacroNames->viewport()->installEventFilter(this);

    connect(rtbMacroText, &RichTextBox::gotFocus, this, &FrmMacros::rtbMacroText_GotFocus);
    connect(rtbMacroText, &RichTextBox::keyDown, this, &FrmMacros::rtbMacroText_KeyDown);
    connect(rtbMacroText, &RichTextBox::keyPress, this,
            [this](int& keyAscii) { MacroTextKeyPress(p_, *this, keyAscii); });
    connect(rtbMacroText, &RichTextBox::selChange, this, [this] { SyncFormatControls(p_, *this); });

    const std::pair<ToggleButton*, MacroToggle> toggles[] = {
        {chkBold, MacroToggle::Bold},
        {chkItalics, MacroToggle::Italics},
        {chkUnderlined, MacroToggle::Underlined},
    };
    for (const auto& [toggle, which] : toggles) {
        // The values are captured by copy, because the table they come from is gone when
        // wireEvents returns.
        connect(toggle, &ToggleButton::toggled, this,
                [this, which = which] { MacroToggleChanged(p_, *this, which); });
        connect(toggle, &ToggleButton::mouseReleased, this,
                [this, toggle = toggle](Qt::MouseButton button) { showWhatsThis(toggle, button); });
    }
    connect(lblColour, &Label::mousePressed, this,
            [this](Qt::MouseButton button) { MacroSwatchPressed(p_, *this, button); });
    connect(lblColour, &Label::mouseReleased, this,
            [this](Qt::MouseButton button) { showWhatsThis(lblColour, button); });
}

// Left-button events pass through unchanged. For another button the release shows the help, and on
// the list the press, double click and release are all swallowed.
bool FrmMacros::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    // The test of the type above is what makes this cast valid.
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton)
        return QDialog::eventFilter(watched, event);
    const bool onList = watched == lstMacroNames->viewport();
    // The viewport stands for the list here, since the help number is found by object name and the
    // design name belongs to the list.
    if (type == QEvent::MouseButtonRelease)
        showWhatsThis(onList ? lstMacroNames : watched, button);
    // Only the left button selects in the list; the others are for help.
    return onList;
}

// With auto-default off, QDialog would not press the focused button on Enter, so it is done here;
// click() has no effect on a disabled button. Toggle buttons and Enter with Shift, Ctrl or Alt are
// left to QDialog, as is Escape, which leads to reject().
void FrmMacros::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && !held && button && !qobject_cast<ToggleButton*>(button)) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Brings the editor to its starting state: no current macro, an empty locked text, and Close and
// Add as the only enabled command buttons. It has to run before exec().
void FrmMacros::load() {
    RunHandler(p_, "246", Closing::None, [&] {
        freeSizer1->windowLoaded();
        applyTexts();
        placeOverMainWindow();
        // Cleared on opening, so that a text found here afterwards comes from cmdRun_Click.
        p_.MacroToRun.clear();
        fillList();
        lblColour->setText(QString());
        setTextLocked(true);
        rtbMacroText->setTextRTF(QString());
        rtbMacroText->setText(QString());
        ListFrozen = lstMacroNames->count() == 0;
        // -1 stands for no current macro. The freeze in lstMacroNames_Click takes effect only with
        // another value, so a first selection gets through.
        p_.MacroListIndex = -1;
        enableButtons(State::NoMacro);
        SetUpMacroFormat(p_, *this);
    });
}

void FrmMacros::applyTexts() {
    const bool greek = p_.IsGreek;
    setWindowTitle(MacroEditorTexts::caption("frmMacros", greek));
    for (const MacroEditorDesign::Element& design : MacroEditorDesign::elements()) {
        auto* widget = findChild<QWidget*>(QLatin1String(design.name));
        widget->setToolTip(MacroEditorTexts::tooltip(design.name, greek));
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(MacroEditorTexts::caption(design.name, greek));
    }
}

void FrmMacros::placeOverMainWindow() {
    // Centred over the main window wherever it stands, not only over its size.
    const QRect main = p_.frmMain().frameGeometry();
    // For example, a main window at x = 100 and 800 wide with an editor 600 wide gives 100 + (800
    // - 600) / 2 = 200.
    move(main.x() + (main.width() - width()) / 2, main.y() + (main.height() - height()) / 2);
}

void FrmMacros::fillList() {
    const QSignalBlocker quiet(lstMacroNames);
    lstMacroNames->clear();
    lstMacroNames->addItems(MacroNames(p_));
}

// Makes the selected macro the current one and shows it locked. While the list is frozen during
// adding or editing, the selection is put back instead, so that unsaved text is not replaced by
// another file.
void FrmMacros::lstMacroNames_Click() {
    RunHandler(p_, "249", Closing::None, [&] {
        if (ListFrozen && p_.MacroListIndex != -1) {
            // Putting the row back emits the signal again; the nested call finds both rows equal
            // and just moves the focus.
            if (selectedIndex() != p_.MacroListIndex)
                lstMacroNames->setCurrentRow(p_.MacroListIndex);
            rtbMacroText->setFocus();
            return;
        }
        const int index = selectedIndex();
        if (index < 0) {
            // The list cannot be left without a selection once it has one.
            selectSilently(p_.MacroListIndex);
            return;
        }
        // Stored before loading, because loadCurrentMacro finds its file through this index.
        p_.MacroListIndex = index;
        setTextLocked(true);
        loadCurrentMacro();
        ListFrozen = false;
        enableButtons(State::Viewing);
        SyncFormatControls(p_, *this);
    });
}

// Adds an entry and opens an empty text for it, but writes no file: that waits for cmdSave_Click.
// An invalid name is asked for again, an empty answer gives up, and a name already on disk ends
// the action with a message.
void FrmMacros::cmdAdd_Click() {
    RunHandler(p_, "247", Closing::None, [&] {
        QString name;
        for (;;) {
            name = MacroMessages::ask(p_, Id::AddName, lastAddName_);
            lastAddName_ = name;
            if (name.isEmpty())
                return;
            if (IsValidName(name))
                break;
            MacroMessages::show(p_, Id::AddIncorrectName);
        }
        if (macroExists(p_, name)) {
            MacroMessages::show(p_, Id::AddNameExists, name);
            return;
        }
        // The freeze and the index must both be set before the new row is selected. Selecting it
        // runs lstMacroNames_Click, which would otherwise try to load a file that is not there
        // yet.
        ListFrozen = true;
        setTextLocked(false);
        rtbMacroText->setText(QString());
        enableButtons(State::Adding);
        addName(name);
        // Looked up after the insertion, which moves the rows below it.
        p_.MacroListIndex = indexOf(name);
        scrollToTopAndSelect(p_.MacroListIndex);
        ApplyMacroFormat(p_, *this);
        rtbMacroText->setFocus();
    });
}

// Relies on a current macro being shown, which holds because enableButtons offers Edit only while
// viewing.
void FrmMacros::cmdEdit_Click() {
    ListFrozen = true;
    enableButtons(State::Editing);
    // Unlocked before the focus moves, as rtbMacroText_GotFocus sends the focus to the list while
    // the text is locked.
    setTextLocked(false);
    rtbMacroText->moveCursor(QTextCursor::End);
    rtbMacroText->setFocus();
}

void FrmMacros::cmdSave_Click() {
    RunHandler(p_, "251", Closing::None, [&] {
        if (rtbMacroText->Text().isEmpty()) {
            MacroMessages::show(p_, Id::SaveNothing);
            rtbMacroText->setFocus();
            return;
        }
        // The state changes follow the write, so an exception from it leaves the text unlocked and
        // the list frozen, with nothing typed lost.
        saveMacroFile(p_, *rtbMacroText, currentName());
        ListFrozen = false;
        setTextLocked(true);
        enableButtons(State::Viewing);
    });
}

// Saves the edited text under a name asked for, which then becomes the current macro. The question
// returns until the name is new, is the current one or may be replaced; an empty answer goes back
// to editing.
void FrmMacros::cmdSaveAs_Click() {
    RunHandler(p_, "252", Closing::None, [&] {
        if (rtbMacroText->Text().isEmpty()) {
            MacroMessages::show(p_, Id::SaveAsNothing);
            rtbMacroText->setFocus();
            return;
        }
        const QString current = currentName();
        QString name;
        for (;;) {
            name = MacroMessages::ask(p_, Id::SaveAsName, lastSaveAsName_, current);
            lastSaveAsName_ = name;
            if (name.isEmpty()) {
                rtbMacroText->setFocus();
                return;
            }
            if (!IsValidName(name)) {
                MacroMessages::show(p_, Id::SaveAsIncorrectName);
                continue;
            }
            if (name == current || !macroExists(p_, name))
                break;
            if (MacroMessages::show(p_, Id::SaveAsNameExists, name) == Prompt::Answer::Yes) {
                // Takes the spelling on disk. Where letter case is ignored, typing HELLO for a
                // listed hello would otherwise miss the entry in indexOf and add a second one for
                // the same file. The name may now equal the current one, which the next test
                // allows for.
                name = listedName(p_, name);
                break;
            }
        }
        if (name != current) {
            // A file made after the editor opened has no entry yet; it gets one.
            if (indexOf(name) < 0)
                addName(name);
            // The list is still frozen and the index is set first, so selecting the row loads
            // nothing. Otherwise the chosen file would replace the edited text before it is saved.
            p_.MacroListIndex = indexOf(name);
            scrollToTopAndSelect(p_.MacroListIndex);
        }
        saveMacroFile(p_, *rtbMacroText, name);
        ListFrozen = false;
        setTextLocked(true);
        enableButtons(State::Viewing);
    });
}

void FrmMacros::cmdCancel_Click() {
    RunHandler(p_, "248", Closing::None, [&] {
        if (MacroMessages::show(p_, Id::CancelModifications, currentName()) !=
            Prompt::Answer::Yes) {
            rtbMacroText->setFocus();
            return;
        }
        // Without a file the macro was added and never saved, so its entry goes too. One with a
        // file is loaded again below, which drops the changes.
        if (!macroExists(p_, currentName())) {
            removeName(p_.MacroListIndex);
            p_.MacroListIndex = -1;
        }
        setTextLocked(true);
        if (p_.MacroListIndex != -1) {
            loadCurrentMacro();
            ListFrozen = false;
            enableButtons(State::Viewing);
        } else {
            rtbMacroText->setText(QString());
            ListFrozen = lstMacroNames->count() == 0;
            enableButtons(State::NoMacro);
        }
        // The text is locked by now, so rtbMacroText_GotFocus passes the focus on to the list.
        rtbMacroText->setFocus();
    });
}

void FrmMacros::cmdDelete_Click() {
    RunHandler(p_, "250", Closing::None, [&] {
        if (MacroMessages::show(p_, Id::DeleteMacro, currentName()) != Prompt::Answer::Yes)
            return;
        // The file goes first: if that fails, the exception leaves the entry, the index and the
        // buttons as they were.
        deleteMacroFile(currentPath());
        removeName(p_.MacroListIndex);
        // No neighbour takes the place of the deleted macro; the person has to select one.
        p_.MacroListIndex = -1;
        setTextLocked(true);
        rtbMacroText->setText(QString());
        ListFrozen = lstMacroNames->count() == 0;
        enableButtons(State::NoMacro);
    });
}

// Nothing is run here: the formatted text is left in MacroToRun and the editor closes. Run is
// enabled only while viewing, when the text is locked.
void FrmMacros::cmdRun_Click() {
    p_.MacroToRun = rtbMacroText->TextRTF();
    cmdClose_Click();
}

void FrmMacros::cmdClose_Click() {
    closing_ = true;
    close();
}

// Lets the window close only when closing_ was set first, by cmdClose_Click or by the end of the
// program. The title bar's close button gets the refusal instead.
void FrmMacros::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    refuseClose();
}

// Escape arrives here without a close event; the base version would hide the dialog, so it is not
// called.
void FrmMacros::reject() {
    refuseClose();
}

void FrmMacros::refuseClose() {
    MacroMessages::show(p_, Id::CloseRefused);
    rtbMacroText->setFocus();
}

void FrmMacros::rtbMacroText_GotFocus() {
    if (TextLocked)
        lstMacroNames->setFocus();
}

void FrmMacros::rtbMacroText_KeyDown(int& keyCode, Qt::KeyboardModifiers modifiers) {
    if (TextLocked) {
        keyCode = 0;
        lstMacroNames->setFocus();
        return;
    }
    // Other flags, such as the keypad's, are masked out so that they do not count as held keys.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Escape alone empties the text without a question. The file is untouched, so cancelling the
    // edit brings a saved macro back.
    if (keyCode == Qt::Key_Escape && held == Qt::NoModifier) {
        rtbMacroText->setText(QString());
        keyCode = 0;
    }
}

// Close is off while adding or editing, which leaves Save and Cancel as the ways out, joined by
// Save As while editing. A new macro must first be saved under its own name, so Adding has no Save
// As.
void FrmMacros::enableButtons(State state) {
    struct Enabled {
        bool cancel, close, remove, add, edit, save, saveAs, run;
    };
    static constexpr Enabled table[] = {
        /* NoMacro */ {false, true, false, true, false, false, false, false},
        /* Viewing */ {false, true, true, true, true, false, false, true},
        /* Editing */ {true, false, false, false, false, true, true, false},
        /* Adding  */ {true, false, false, false, false, true, false, false},
    };
    // The state's number picks the row, so the rows must keep the order of the State values.
    const Enabled& enabled = table[int(state)];
    cmdCancel->setEnabled(enabled.cancel);
    cmdClose->setEnabled(enabled.close);
    cmdDelete->setEnabled(enabled.remove);
    cmdAdd->setEnabled(enabled.add);
    cmdEdit->setEnabled(enabled.edit);
    cmdSave->setEnabled(enabled.save);
    cmdSaveAs->setEnabled(enabled.saveAs);
    cmdRun->setEnabled(enabled.run);
    state_ = state;
}

// Keeps the editor's flag and the box's own lock equal. The focus and key handlers read the flag,
// so the lock should not be changed elsewhere.
void FrmMacros::setTextLocked(bool locked) {
    TextLocked = locked;
    rtbMacroText->setLocked(locked);
}

void FrmMacros::loadCurrentMacro() {
    rtbMacroText->LoadFile(currentPath(), RichTextBox::FileType::RichText);
}

// item() gives null for an index outside the list, -1 included, and the name is then empty.
QString FrmMacros::currentName() const {
    const QListWidgetItem* item = lstMacroNames->item(p_.MacroListIndex);
    return item ? item->text() : QString();
}

QString FrmMacros::currentPath() const {
    return MacroPath(p_, currentName());
}

// Reads the selection rather than the current row, because a list can keep a current row with
// nothing selected.
int FrmMacros::selectedIndex() const {
    const QList<QListWidgetItem*> selected = lstMacroNames->selectedItems();
    return selected.isEmpty() ? -1 : lstMacroNames->row(selected.first());
}

void FrmMacros::addName(const QString& name) {
    // Adding an entry is no selection, even where it moves the selected one down.
    const QSignalBlocker quiet(lstMacroNames);
    const MacroListOrder sortsBefore;
    int row = 0;
    // Stops at the first row the new name sorts before, so a name equal in order goes after the
    // one already there. Rows from that point move down by one, and callers must look up their
    // index again.
    while (row < lstMacroNames->count() && !sortsBefore(name, lstMacroNames->item(row)->text()))
        ++row;
    lstMacroNames->insertItem(row, name);
}

void FrmMacros::removeName(int index) {
    const QSignalBlocker quiet(lstMacroNames);
    // With no current row left, taking the item out cannot pass that role to a neighbour.
    lstMacroNames->setCurrentRow(-1);
    // takeItem() hands the item over to the caller, who has to delete it.
    delete lstMacroNames->takeItem(index);
    lstMacroNames->clearSelection();
}

// Compares exactly, letter case included; -1 when there is no such entry.
int FrmMacros::indexOf(const QString& name) const {
    for (int row = 0; row < lstMacroNames->count(); ++row) {
        if (lstMacroNames->item(row)->text() == name)
            return row;
    }
    return -1;
}

// Not silent: lstMacroNames_Click runs before this returns, so callers freeze the list and set
// MacroListIndex beforehand. The index must be that of an existing row.
void FrmMacros::scrollToTopAndSelect(int index) {
    lstMacroNames->scrollToItem(lstMacroNames->item(index), QAbstractItemView::PositionAtTop);
    lstMacroNames->setCurrentRow(index);
}

void FrmMacros::selectSilently(int index) {
    const QSignalBlocker quiet(lstMacroNames);
    lstMacroNames->setCurrentRow(index);
}

void FrmMacros::showWhatsThis(const QObject* element, Qt::MouseButton button) {
    // The toggle buttons and the colour label report the release of the left button too, and that
    // one is their normal use.
    if (button == Qt::LeftButton)
        return;
    const int topic = MacroEditorDesign::element(element->objectName()).helpNumber;
    p_.help().showTopic(p_.HelpFile, topic);
}

// The editor lives on the stack for as long as it is open, and its destructor withdraws the box it
// lent.
void OpenMacroEditor(Parlavox& p) {
    FrmMacros editor(p, &p.frmMain());
    editor.load();
    // If the program ended during load(), the editor was already told to close, and exec() would
    // show it again.
    if (p.isEnded())
        return;
    editor.exec();
}
