// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_page.h"

#include "help_file.h"

#include <QRegularExpression>
#include <QStringList>

namespace HelpPage {

namespace {

// Turns the help format into rich text. contents() and topic() put a title above the section text
// that render() converts; render() sorts lines into headings, list items and paragraphs, and
// passes the words of each to spans() for references and typed text. Text from the file is escaped
// piece by piece on the way, so that only the tags added here act as markup. A reference shows the
// topic's title, or its number when the topic is missing or has no title.
QString topicTitle(const HelpFile& file, int number) {
    const std::optional<HelpFile::Topic> found = file.topic(number);
    if (!found || found->title.isEmpty())
        return QString::number(number);
    return found->title;
}

constexpr QChar WordJoiner(0x2060);

// Rich text breaks lines by the text alone: a typed command keeps to one line only where every
// space is a no-break space and a joiner follows every slash ("/CALL" could break after "/").
QString keptOnOneLine(const QString& typed) {
    // "/CALL X" becomes "/", a joiner, "CALL", a no-break space and "X". asWritten() undoes both
    // changes.
    QString kept;
    for (const QChar c : typed) {
        kept += c == u' ' ? QChar(QChar::Nbsp) : c;
        if (c == u'/')
            kept += WordJoiner;
    }
    return kept;
}

// Escapes the text, then turns {N} into references and `...` into typed text.
QString spans(const HelpFile& file, const QString& text, bool links) {
    // The first group holds a topic number, of at most nine digits so that it fits an int; the
    // second holds typed text. A backtick without a partner matches nothing and stays in the text.
    static const QRegularExpression markup(QStringLiteral("\\{(\\d{1,9})\\}|`([^`]*)`"));
    QString html;
    // Where the last match ended: the text from here to the next match is still to be escaped and
    // added.
    qsizetype done = 0;
    QRegularExpressionMatchIterator matches = markup.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        done = match.capturedEnd();
        // A reference has at least one digit, so an empty first group means typed text, even for
        // an empty pair of backticks.
        if (match.capturedLength(1) > 0) {
            const int number = match.captured(1).toInt();
            const QString title = topicTitle(file, number).toHtmlEscaped();
            html += links ? QStringLiteral("<a href=\"topic:%1\">%2</a>")
                                .arg(QString::number(number), title)
                          : QStringLiteral("<i>%1</i>").arg(title);
        } else {
            html += QStringLiteral("<code>%1</code>")
                        .arg(keptOnOneLine(match.captured(2)).toHtmlEscaped());
        }
    }
    return html + text.mid(done).toHtmlEscaped();
}

} // namespace

// Plain lines are collected and joined by spaces until something ends the paragraph. The lines
// "a", "b" and "- c" give <p>a b</p><ul><li>c</li></ul>.
QString render(const HelpFile& file, const QString& text, bool links) {
    QString html;
    QStringList paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>") + spans(file, paragraph.join(QLatin1Char(' ')), links) +
                    QStringLiteral("</p>");
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("== "))) {
            endParagraph();
            endList();
            html +=
                QStringLiteral("<h3>") + spans(file, line.mid(3), links) + QStringLiteral("</h3>");
        } else if (line.startsWith(QLatin1String("- "))) {
            // The waiting paragraph must be written before the list opens, or its text would land
            // inside or after the list.
            endParagraph();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html +=
                QStringLiteral("<li>") + spans(file, line.mid(2), links) + QStringLiteral("</li>");
        } else if (line.isEmpty()) {
            endParagraph();
            endList();
        } else {
            // A plain line after a list item closes the list and starts a paragraph; it does not
            // continue the item.
            endList();
            paragraph.append(line);
        }
    }
    // The text may end without a blank line, so whatever is still open is written out here.
    endParagraph();
    endList();
    return html;
}

QString contents(const HelpFile& file) {
    return QStringLiteral("<h2>") + file.title().toHtmlEscaped() + QStringLiteral("</h2>") +
           render(file, file.contents(), true);
}

QString topic(const HelpFile& file, int number, bool links) {
    const std::optional<HelpFile::Topic> found = file.topic(number);
    if (!found)
        return {};
    return QStringLiteral("<h3>") + found->title.toHtmlEscaped() + QStringLiteral("</h3>") +
           render(file, found->text, links);
}

// Each no-break space becomes a plain space, including one that was in the help text itself.
QString asWritten(QString shown) {
    shown.remove(WordJoiner);
    shown.replace(QChar(QChar::Nbsp), u' ');
    return shown;
}

} // namespace HelpPage
