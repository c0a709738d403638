// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Modal message boxes and input boxes: the only way the program asks the person something.
namespace Prompt {
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Critical, Exclamation };
enum class Answer { Ok, Yes, No, Cancel };
// TypeAhead: the box takes no answer for a moment after it appears, so that keys the person
// was already typing when it came up do not answer it.
enum class Guard { None, TypeAhead };
} // namespace Prompt

// The progress bar of a task that takes a while, with a Cancel button; it shows once the task
// has taken half a second and closes when dropped.
class Progress {
public:
    virtual ~Progress() = default;
    // How far the task is; false once the person has cancelled it.
    virtual bool advance(qint64 done, qint64 total) = 0;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // Blocks until the person answers; returns the button pressed.
    virtual Prompt::Answer messageBox(const QString& text, const QString& title,
                                      Prompt::Buttons buttons, Prompt::Icon icon,
                                      Prompt::Answer defaultButton,
                                      Prompt::Guard guard = Prompt::Guard::None) = 0;
    // Returns the typed text; Cancel answers the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) = 0;
    virtual void beep() = 0;
    // A prompter that shows no progress lets every task run to its end.
    virtual std::unique_ptr<Progress> progress(const QString& text, const QString& title);
};

// Qt message boxes labelled in the interface language of the moment.
class QtPrompter final : public Prompter {
public:
    QtPrompter(std::function<bool()> isGreek, std::function<QWidget*()> parent);

    Prompt::Answer messageBox(const QString& text, const QString& title, Prompt::Buttons buttons,
                              Prompt::Icon icon, Prompt::Answer defaultButton,
                              Prompt::Guard guard = Prompt::Guard::None) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    void beep() override;
    std::unique_ptr<Progress> progress(const QString& text, const QString& title) override;

private:
    std::function<bool()> isGreek_;
    std::function<QWidget*()> parent_;
};
