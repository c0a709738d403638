// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_file.h"

#include "failure.h"
#include "file_bytes.h"

#include <QFile>
#include <QRegularExpression>

// Turns a help file into a title, a contents section and topics found by number. load() opens the
// file, checks its size and passes the decoded text to parse(), which goes line by line and adds
// each plain line to the section opened by the latest header.
std::optional<HelpFile> HelpFile::load(const QString& path) {
    QFile file(path);
    constexpr qint64 largest = 4 * 1024 * 1024;
    try {
        FileBytes::openRegular(file, QIODevice::ReadOnly);
    } catch (const Failure&) {
        return std::nullopt;
    }
    if (file.size() > largest)
        return std::nullopt;
    return parse(QString::fromUtf8(file.read(largest)));
}

HelpFile HelpFile::parse(const QString& text) {
    // At most nine digits, so the number fits an int: 999999999 is below 2147483647. A header with
    // ten digits counts as ordinary text.
    static const QRegularExpression topicHeader(QStringLiteral("^\\[topic (\\d{1,9})\\](.*)$"));
    HelpFile help;
    QString* section = nullptr;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        // Once a section is open, a line starting with "title:" is part of its text.
        if (!section && line.startsWith(QLatin1String("title:"))) {
            help.title_ = line.mid(6).trimmed();
            continue;
        }
        if (line == QLatin1String("[contents]")) {
            section = &help.contents_;
            continue;
        }
        const QRegularExpressionMatch match = topicHeader.match(line);
        if (match.hasMatch()) {
            // A topic number that occurs again replaces the earlier topic, title and text.
            Topic& topic = help.topics_[match.captured(1).toInt()];
            topic = Topic{match.captured(2).trimmed(), QString()};
            section = &topic.text;
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (section)
            *section += line + QLatin1Char('\n');
    }
    help.contents_ = help.contents_.trimmed();
    for (Topic& topic : help.topics_)
        topic.text = topic.text.trimmed();
    return help;
}

std::optional<HelpFile::Topic> HelpFile::topic(int number) const {
    const auto found = topics_.constFind(number);
    if (found == topics_.constEnd())
        return std::nullopt;
    return *found;
}
