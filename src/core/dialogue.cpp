// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogue.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/stamps.h"
#include "core/yield.h"
#include "files/dialogue_log.h"
#include "platform/rich_document_cursor.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/time_slices.h"

#include <QScopedValueRollback>
#include <QTextDocument>

#include <limits>
#include <optional>

namespace {

CharFormat labelFormat(double points) {
    CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = points;
    format.color = 0;
    return format;
}

// The format typing would continue with at the end of the dialogue. Font, size and colour are left
// open: appending takes what it leaves open from the end.
CharFormat endFormat(const QTextDocument& dialogue) {
    const QTextCharFormat format = RichDocumentCursor::formatAtEnd(dialogue);
    CharFormat result;
    result.bold = format.fontWeight() > QFont::Medium;
    result.italic = format.fontItalic();
    result.underline = format.fontUnderline();
    result.strikethrough = format.fontStrikeOut();
    return result;
}

// What a format leaves open (font, size, colour) taken from the one before it.
CharFormat following(CharFormat format, const CharFormat& before) {
    if (format.fontName.isEmpty())
        format.fontName = before.fontName;
    if (format.size <= 0)
        format.size = before.size;
    if (!format.color)
        format.color = before.color;
    return format;
}

// The entry's text as it follows the label: what a run or a paragraph leaves open is the label's,
// whatever the entry before it ended with.
RichDocument followingLabel(RichDocument text, const CharFormat& label) {
    for (RichParagraph& paragraph : text.paragraphs) {
        paragraph.markFormat = following(paragraph.markFormat, label);
        for (TextRun& run : paragraph.runs)
            run.format = following(run.format, label);
    }
    return text;
}

QString stampText(const Parlavox& p, const QString& date, const QString& time) {
    if (p.UseDateStamp && p.UseTimeStamp)
        return date + QLatin1Char('_') + time;
    return p.UseDateStamp ? date : time;
}

// The line a new entry starts: it continues the dialogue's last paragraph when that is empty.
QList<TextRun>& startLine(RichDocument& piece, const QTextDocument& dialogue,
                          const CharFormat& format) {
    piece.paragraphs.append(RichParagraph{});
    if (!dialogue.isEmpty())
        piece.paragraphs.append(RichParagraph{{}, format});
    return piece.paragraphs.last().runs;
}

// Above this many characters of RTF, reading an entry would hold the window for tens of
// milliseconds or more: it is read on a thread of its own meanwhile.
constexpr qsizetype ReadAsideCharacters = 256 * 1024;

// An entry ready to show, its line started by the stamp and the label, and its bytes for the log.
struct ReadEntry {
    RichDocument piece;
    QByteArray logBytes;
};

// Reads nothing but its arguments, so that a long entry is read on a thread of its own. The log's
// bytes are made only when the log line's start is given.
ReadEntry readEntry(RichDocument piece, const QString& entry, const CharFormat& label,
                    const std::optional<QString>& logStart) {
    RichDocument text = followingLabel(Rtf::read(entry), label);
    QByteArray logBytes = logStart ? LogLineBytes(*logStart + text.plainText()) : QByteArray();
    for (qsizetype i = 0; i < text.paragraphs.size(); ++i) {
        RichParagraph& paragraph = text.paragraphs[i];
        if (i == 0)
            piece.paragraphs.last().runs.append(std::move(paragraph.runs));
        else
            piece.paragraphs.append(std::move(paragraph));
    }
    return {std::move(piece), std::move(logBytes)};
}

// A long entry is read aside and goes in a piece at a time. Keys wait meanwhile, so that typed
// text keeps its order and nothing typed lands inside the entry, and arriving messages wait for
// it to be in whole; the window paints and the timers run. Returns the log's bytes.
QByteArray showEntry(Parlavox& p, RichTextBox& dialogue, RichDocument piece, const QString& entry,
                     const CharFormat& label, const std::optional<QString>& logStart) {
    const QScopedValueRollback<bool> growing(p.dialogueGrowing, true);
    const auto yield = [&p] {
        YieldToEvents(p, QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    const bool aside = entry.size() > ReadAsideCharacters;
    ReadEntry read = aside ? *TimeSlices::onWorker<ReadEntry>(
                                 [piece = std::move(piece), entry, label, logStart] {
                                     return readEntry(piece, entry, label, logStart);
                                 },
                                 yield)
                           : readEntry(std::move(piece), entry, label, logStart);
    dialogue.appendDocument(read.piece, yield);
    // Its many parts take about as long to free as to read.
    if (aside)
        TimeSlices::freeOnWorker(std::move(read.piece), yield);
    return read.logBytes;
}

// The whole entry is built as one piece and appended at once, so that its cost does not depend
// on what the dialogue already holds.
void appendEntry(Parlavox& p, RichTextBox& dialogue, const QString& entry, SocketControl& socket) {
    const bool logged = LogIsWritten(p);
    // Reading the local time asks the system about the time zone: only done for a stamp or the
    // log, which show it.
    QString date;
    QString time;
    if (logged || p.UseDateStamp || p.UseTimeStamp) {
        const QDateTime now = QDateTime::currentDateTime();
        date = DateStamp(now);
        time = TimeStamp(now);
    }
    CharFormat current = endFormat(*dialogue.document());
    RichDocument piece;
    QList<TextRun>& line = startLine(piece, *dialogue.document(), current);
    QString logLine = QLatin1Char('[') + date + QLatin1Char('_') + time + QLatin1Char(']');
    if (p.UseDateStamp || p.UseTimeStamp) {
        current = labelFormat(7);
        line.append({QLatin1Char('[') + stampText(p, date, time) + QLatin1Char(']'), current});
    }
    if (p.NextEntryIsAction) {
        // The space stands where the label would: it keeps the effects at the end, but not the
        // previous entry's font, size and colour.
        current = following(current, labelFormat(8));
        line.append({QStringLiteral(" "), current});
        logLine += QLatin1Char(' ');
        p.NextEntryIsAction = false;
    } else {
        const QString nickname = p.NextEntryIsRemote ? p.RemoteNickname : p.LocalNickname;
        p.NextEntryIsRemote = false;
        const QString label = QLatin1Char('<') + nickname + QLatin1Char('>');
        current = labelFormat(8);
        line.append({label, current});
        logLine += label;
    }
    const QByteArray logBytes = showEntry(p, dialogue, std::move(piece), entry, current,
                                          logged ? std::optional<QString>(logLine) : std::nullopt);
    if (logged)
        AppendBytesToLog(p, logBytes, socket);
}

} // namespace

void AppendNoticeToDialogue(Parlavox& p, RichTextBox& dialogue, const QString& notice) {
    const CharFormat format = labelFormat(8);
    RichDocument piece;
    QList<TextRun>& line = startLine(piece, *dialogue.document(), format);
    if (p.UseDateStamp || p.UseTimeStamp) {
        const QDateTime now = QDateTime::currentDateTime();
        line.append(
            {QLatin1Char('[') + stampText(p, DateStamp(now), TimeStamp(now)) + QLatin1Char(']'),
             labelFormat(7)});
    }
    line.append({QStringLiteral("***** ") + notice, format});
    dialogue.appendDocument(piece);
    dialogue.setSelStart(std::numeric_limits<int>::max());
}

void AppendToDialogue(Parlavox& p, RichTextBox& dialogue, const QString& entry,
                      RichTextBox& commands, bool clear, SocketControl& socket) {
    RunHandler(p, "207", Closing::Focus, [&] {
        if (!entry.isEmpty())
            appendEntry(p, dialogue, entry, socket);
        dialogue.setSelStart(std::numeric_limits<int>::max());
        if (clear)
            commands.setText(QString());
        commands.setFocus();
    });
}
