// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// A prompter that answers from a queue. Every prompt is recorded; a prompt with no queued
// answer, or of another kind than the one queued, fails the running test.
class ScriptedPrompter final : public Prompter {
public:
    struct Record {
        enum class Kind { Message, Input } kind;
        QString text;
        QString title;
        Prompt::Buttons buttons = Prompt::Buttons::Ok;
        Prompt::Icon icon = Prompt::Icon::None;
        Prompt::Answer defaultButton = Prompt::Answer::Ok;
        Prompt::Guard guard = Prompt::Guard::None;
        QString defaultAnswer;
    };

    void answer(Prompt::Answer answer);
    void type(const QString& text);

    Prompt::Answer messageBox(const QString& text, const QString& title, Prompt::Buttons buttons,
                              Prompt::Icon icon, Prompt::Answer defaultButton,
                              Prompt::Guard guard = Prompt::Guard::None) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    void beep() override { ++beeps; }
    // Records the progress bar; it reports every step in progressSteps and is cancelled at the
    // first step at which cancelWhen (when set) answers true.
    std::unique_ptr<Progress> progress(const QString& text, const QString& title) override;
    std::function<bool()> cancelWhen;
    std::vector<std::pair<qint64, qint64>> progressSteps;
    QStringList progressTitles;

    const std::vector<Record>& records() const { return records_; }
    const Record& last() const;
    QStringList titles() const;
    bool allAnswered() const { return queue_.empty(); }
    void clear();

    int beeps = 0;
    // Runs as each prompt appears, before it is answered, so that a test can look at the state
    // the person sees it in.
    std::function<void(const Record&)> whenShown;

private:
    struct Queued {
        Record::Kind kind;
        Prompt::Answer answer;
        QString text;
    };
    std::deque<Queued> queue_;
    std::vector<Record> records_;
};
