// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class Label;
class Parlavox;
class ProportionalResizer;
class QListWidget;
class QPushButton;
class RichTextBox;
class ToggleButton;

// The macro editor: browse, add, edit, copy under a new name, delete and run the macros of the
// macros folder. It works on the macro files directly; the list holds only their names. Only
// its Close button closes it; its one output is MacroToRun.
class FrmMacros : public QDialog {
    Q_OBJECT

public:
    enum class State { NoMacro, Viewing, Editing, Adding };

    FrmMacros(Parlavox& p, QWidget* parent);
    ~FrmMacros() override;

    // The opening steps, run before the window is first shown.
    void load();
    State state() const { return state_; }

    QListWidget* lstMacroNames;
    RichTextBox* rtbMacroText;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
    QPushButton* cmdDelete;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdSave;
    QPushButton* cmdSaveAs;
    QPushButton* cmdRun;
    Label* lblColour;
    ToggleButton* chkBold;
    ToggleButton* chkItalics;
    ToggleButton* chkUnderlined;
    ProportionalResizer* freeSizer1;

    // While set (and a macro is current) the list keeps the current macro selected.
    bool ListFrozen = false;
    // While set the editing box is read-only and passes the focus on to the list.
    bool TextLocked = true;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    void placeElements();
    void wireEvents();
    void applyTexts();
    void placeOverMainWindow();
    void fillList();

    void lstMacroNames_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdSaveAs_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdRun_Click();
    void cmdClose_Click();
    void rtbMacroText_GotFocus();
    void rtbMacroText_KeyDown(int& keyCode, Qt::KeyboardModifiers modifiers);

    void enableButtons(State state);
    void setTextLocked(bool locked);
    void loadCurrentMacro();
    QString currentName() const;
    QString currentPath() const;
    int selectedIndex() const;
    void addName(const QString& name);
    void removeName(int index);
    int indexOf(const QString& name) const;
    void scrollToTopAndSelect(int index);
    void selectSilently(int index);
    void refuseClose();
    void showWhatsThis(const QObject* element, Qt::MouseButton button);

    Parlavox& p_;
    State state_ = State::NoMacro;
    QString lastAddName_;
    QString lastSaveAsName_;
    bool closing_ = false;
};

// Creates the editor, runs its opening steps and shows it modally over the main window until it
// closes; the main window's timer and socket events go on meanwhile. The Edit macros operation
// runs it as Parlavox::runMacroEditor, with the editor's handlers as handlers of their own.
void OpenMacroEditor(Parlavox& p);
