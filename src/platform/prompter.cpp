// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompter.h"

#include "line_breaks.h"
#include "type_ahead_guard.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <optional>

namespace {

// The switch has no default label, so a compiler can warn when a new icon is not handled.
QMessageBox::Icon qtIcon(Prompt::Icon icon) {
    switch (icon) {
    case Prompt::Icon::Information:
        return QMessageBox::Information;
    case Prompt::Icon::Question:
        return QMessageBox::Question;
    case Prompt::Icon::Critical:
        return QMessageBox::Critical;
    case Prompt::Icon::Exclamation:
        return QMessageBox::Warning;
    case Prompt::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonText {
    Prompt::Answer answer;
    QMessageBox::ButtonRole role;
    const char* english;
    const char* greek;
};

// messageBox looks up each answer here, and one without a row would get no button. The texts are
// UTF-8, and the letter after & is pressed with Alt to choose the button.
constexpr ButtonText buttonTexts[] = {
    {Prompt::Answer::Ok, QMessageBox::AcceptRole, "OK", "OK"},
    {Prompt::Answer::Yes, QMessageBox::YesRole, "&Yes", "&Ναι"},
    {Prompt::Answer::No, QMessageBox::NoRole, "&No", "Ό&χι"},
    {Prompt::Answer::Cancel, QMessageBox::RejectRole, "Cancel", "Άκυρο"},
};

// The order here is the order in which the buttons are added; where they appear is up to Qt, by
// their roles.
std::vector<Prompt::Answer> answersOf(Prompt::Buttons buttons) {
    switch (buttons) {
    case Prompt::Buttons::YesNo:
        return {Prompt::Answer::Yes, Prompt::Answer::No};
    case Prompt::Buttons::YesNoCancel:
        return {Prompt::Answer::Yes, Prompt::Answer::No, Prompt::Answer::Cancel};
    case Prompt::Buttons::Ok:
        break;
    }
    return {Prompt::Answer::Ok};
}

} // namespace

// Both functions are called anew for each box, so a change of language or window shows in the next
// one.
QtPrompter::QtPrompter(std::function<bool()> isGreek, std::function<QWidget*()> parent)
    : isGreek_(std::move(isGreek))
    , parent_(std::move(parent)) {}

Prompt::Answer QtPrompter::messageBox(const QString& text, const QString& title,
                                      Prompt::Buttons buttons, Prompt::Icon icon,
                                      Prompt::Answer defaultButton, Prompt::Guard guard) {
    // Word wrapping keeps the box within the screen only where the text may break.
    QMessageBox box(qtIcon(icon), title, LineBreaks::breakableLongWords(text),
                    QMessageBox::NoButton, parent_());
    // A nickname or a file name in the text that looks like markup is shown as it is written.
    box.setTextFormat(Qt::PlainText);
    // Asked once, so that all buttons of one box are in the same language.
    const bool greek = isGreek_();
    // Pairs each button with its answer, first to find the Escape button and after exec() to turn
    // the clicked button back into an answer.
    std::vector<std::pair<QAbstractButton*, Prompt::Answer>> made;
    for (const Prompt::Answer answer : answersOf(buttons)) {
        for (const ButtonText& b : buttonTexts) {
            if (b.answer != answer)
                continue;
            QPushButton* button =
                box.addButton(QString::fromUtf8(greek ? b.greek : b.english), b.role);
            made.emplace_back(button, answer);
            // A default that is not among the buttons matches nothing here, and the choice is left
            // to Qt.
            if (answer == defaultButton)
                box.setDefaultButton(button);
        }
    }
    // Escape answers Cancel where there is one, otherwise the only or the No button.
    const Prompt::Answer escapeAnswer = buttons == Prompt::Buttons::YesNoCancel
                                            ? Prompt::Answer::Cancel
                                        : buttons == Prompt::Buttons::YesNo ? Prompt::Answer::No
                                                                            : Prompt::Answer::Ok;
    for (const auto& [button, answer] : made) {
        if (answer == escapeAnswer)
            box.setEscapeButton(button);
    }
    // Declared outside the condition so that the guard lives until the box has been answered.
    std::optional<TypeAheadGuard> typeAhead;
    if (guard == Prompt::Guard::TypeAhead)
        typeAhead.emplace(box);
    box.exec();
    for (const auto& [button, answer] : made) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Reached when the box closed without one of its buttons being clicked; it then counts as
    // Escape.
    return escapeAnswer;
}

QString QtPrompter::inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) {
    QInputDialog dialog(parent_());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    const bool greek = isGreek_();
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(greek ? QStringLiteral("Άκυρο") : QStringLiteral("Cancel"));
    // Cancel and an accepted empty text both return an empty string, so the caller cannot tell
    // them apart.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void QtPrompter::beep() {
    QApplication::beep();
}

namespace {

class ShownProgress final : public Progress {
public:
    ShownProgress(const QString& text, const QString& title, bool greek, QWidget* parent)
        : dialog_(text, greek ? QStringLiteral("Άκυρο") : QStringLiteral("Cancel"), 0, Steps,
                  parent) {
        dialog_.setWindowTitle(title);
        // Modal to the window, so that nothing typed lands in what the task builds.
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        // Otherwise the dialog would reset and hide itself on reaching Steps, though the task may
        // still be calling advance. It now stays until this object is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        // Qt measures the minimum duration from the first value set, so it is set before the task
        // starts.
        dialog_.setValue(0);
    }

    // Because the dialog is modal, setValue also processes waiting events. That is how a click on
    // Cancel gets through while the task holds the thread, so other event handlers may run inside
    // this call.
    bool advance(qint64 done, qint64 total) override {
        // Multiplying first keeps the fraction in whole numbers: 3 of 12 gives 3000 / 12 = 250 of
        // 1000 steps. An unknown total of zero shows an empty bar and avoids dividing by zero.
        dialog_.setValue(total > 0 ? int(done * Steps / total) : 0);
        return !dialog_.wasCanceled();
    }

private:
    // A fixed scale lets 64-bit totals fit the int range of the dialog.
    static constexpr int Steps = 1000;
    QProgressDialog dialog_;
};

class NoProgress final : public Progress {
public:
    bool advance(qint64, qint64) override { return true; }
};

} // namespace

// Returns an object rather than null, so a task can call advance without checking.
std::unique_ptr<Progress> Prompter::progress(const QString&, const QString&) {
    return std::make_unique<NoProgress>();
}

std::unique_ptr<Progress> QtPrompter::progress(const QString& text, const QString& title) {
    return std::make_unique<ShownProgress>(text, title, isGreek_(), parent_());
}
