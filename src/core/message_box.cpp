// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include "core/parlavox.h"
#include "platform/line_breaks.h"

namespace Box {

namespace {

// Builds the title and text of a box in the interface language and hands them to the prompter. The
// language flag picks one side of the Text, whose paragraphs are filled one at a time and then
// joined, so each paragraph and the title can use the same values.
QString filled(const char16_t* text, const QStringList& values) {
    const QString pattern = QString::fromUtf16(text);
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // One digit is read, so "%12" is the first value followed by "2". A last "%" or one before
        // a non-digit gives -1 and stays as text.
        const qsizetype number =
            c == u'%' && i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
        // Placeholders count from 1; "%3" with two values is left as written.
        if (number >= 1 && number <= values.size()) {
            result += values.at(number - 1);
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QString joined(const Paragraphs& paragraphs, const QStringList& values) {
    QString result;
    for (const char16_t* paragraph : paragraphs) {
        // The first null ends the text, so used paragraphs must come before unused ones.
        if (!paragraph)
            break;
        if (!result.isEmpty())
            result += LineBreaks::CrLf + LineBreaks::CrLf;
        result += filled(paragraph, values);
    }
    return result;
}

QString titleOf(const Parlavox& p, const Text& box, const QStringList& values) {
    return filled(p.IsGreek ? box.greekTitle : box.englishTitle, values);
}

QString textOf(const Parlavox& p, const Text& box, const QStringList& values) {
    return joined(p.IsGreek ? box.greek : box.english, values);
}

} // namespace

Prompt::Answer show(Parlavox& p, const Text& box, const QStringList& values) {
    return p.prompter().messageBox(textOf(p, box, values), titleOf(p, box, values),
                                   box.style.buttons, box.style.icon, box.style.defaultButton,
                                   box.style.guard);
}

QString ask(Parlavox& p, const Text& box, const QString& defaultAnswer, const QStringList& values) {
    return p.prompter().inputBox(textOf(p, box, values), titleOf(p, box, values), defaultAnswer);
}

} // namespace Box
