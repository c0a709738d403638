#pragma once

#include <QDialog>

class Label;
class Parlavox;
class QListWidget;
class QPushButton;
class RichTextBox;
class ToggleButton;

// The macro editor: browse, add, edit, copy under a new name, delete and run the macros of the
// macros folder. It works on the macro files directly; the list holds only their names.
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

    bool ListFrozen = false;
    bool TextLocked = true;

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdSaveAs_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdRun_Click();
    void cmdClose_Click();
    void lstMacroNames_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildElements();
    void wireEvents();
    void enableButtons(State state);
    void setTextLocked(bool locked);
    QString currentName() const;
    int addName(const QString& name);
    int indexOf(const QString& name) const;
    void selectFrozen(int index);
    void refuseClose();
    void showWhatsThis(const char* element, Qt::MouseButton button);

    Parlavox& p_;
    State state_ = State::NoMacro;
    QString lastAddName_;
    QString lastSaveAsName_;
    bool closing_ = false;
    bool selecting_ = false;
};
