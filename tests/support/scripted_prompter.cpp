// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_prompter.h"

#include <QTest>

// Plays the person at the prompts: a test queues replies in the order the prompts will come, and
// each prompt is recorded, handed to whenShown, then matched against the front of the queue. A
// match uses up one entry; an empty queue or another kind fails the test and leaves the queue as
// it was. Progress objects write their steps back into the prompter that made them.
void ScriptedPrompter::answer(Prompt::Answer answer) {
    queue_.push_back({Record::Kind::Message, answer, {}});
}

void ScriptedPrompter::type(const QString& text) {
    queue_.push_back({Record::Kind::Input, Prompt::Answer::Ok, text});
}

Prompt::Answer ScriptedPrompter::messageBox(const QString& text, const QString& title,
                                            Prompt::Buttons buttons, Prompt::Icon icon,
                                            Prompt::Answer defaultButton, Prompt::Guard guard) {
    records_.push_back(
        {Record::Kind::Message, text, title, buttons, icon, defaultButton, guard, {}});
    // Runs before the queue is looked at, so the hook can still queue the reply to the prompt it
    // is shown. Its reference points into records_, so a further prompt or clear() inside the hook
    // can invalidate it.
    if (whenShown)
        whenShown(records_.back());
    if (queue_.empty() || queue_.front().kind != Record::Kind::Message) {
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected message box \"%1\": %2").arg(title, text)),
            __FILE__, __LINE__);
        // qFail does not return from this function, so the caller still needs an answer to go on
        // with.
        return defaultButton;
    }
    const Prompt::Answer answer = queue_.front().answer;
    queue_.pop_front();
    return answer;
}

QString ScriptedPrompter::inputBox(const QString& prompt, const QString& title,
                                   const QString& defaultAnswer) {
    records_.push_back({Record::Kind::Input, prompt, title, Prompt::Buttons::Ok, Prompt::Icon::None,
                        Prompt::Answer::Ok, Prompt::Guard::None, defaultAnswer});
    if (whenShown)
        whenShown(records_.back());
    if (queue_.empty() || queue_.front().kind != Record::Kind::Input) {
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected input box \"%1\": %2").arg(title, prompt)),
            __FILE__, __LINE__);
        return {};
    }
    const QString text = queue_.front().text;
    queue_.pop_front();
    return text;
}

const ScriptedPrompter::Record& ScriptedPrompter::last() const {
    static const Record none{};
    // The static record gives the returned reference something to refer to when nothing was shown.
    if (records_.empty()) {
        QTest::qFail("no prompt was shown", __FILE__, __LINE__);
        return none;
    }
    return records_.back();
}

QStringList ScriptedPrompter::titles() const {
    QStringList result;
    for (const Record& r : records_)
        result << r.title;
    return result;
}

namespace {

class RecordedProgress final : public Progress {
public:
    RecordedProgress(ScriptedPrompter& prompter)
        : prompter_(prompter) {}

    bool advance(qint64 done, qint64 total) override {
        prompter_.progressSteps.emplace_back(done, total);
        // True means carry on. The step is recorded first, so the one that gets cancelled is in
        // progressSteps too.
        return !prompter_.cancelWhen || !prompter_.cancelWhen();
    }

private:
    ScriptedPrompter& prompter_;
};

} // namespace

std::unique_ptr<Progress> ScriptedPrompter::progress(const QString& text, const QString& title) {
    progressTitles << title + QStringLiteral(": ") + text;
    return std::make_unique<RecordedProgress>(*this);
}

// The progress lists and both hooks keep their contents.
void ScriptedPrompter::clear() {
    queue_.clear();
    records_.clear();
    beeps = 0;
}
