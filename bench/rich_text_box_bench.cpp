// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the rich text box's document, in a shown box, from a 1 MiB RTF document and from
// 10,000 short chat lines, each beside its floor, run just before it. Every build ends with the
// caret at the end, which lays the document out up to there, as the program does after loading or
// appending. Figures are medians of several runs. No goal was set for these: they show where the
// time goes.
//
// Floors, in a shown plain QTextEdit with the box's text options (left to right, broken between
// words), each run's Qt format made before the timing, as the box keeps the formats it made:
// - building: the same runs with their formats inserted by one QTextCursor in one edit block;
// - appending: each entry's runs with their formats in an edit block of its own, the caret left
//   at the end, where the insertions take it, and only scrolled to;
// - reading back: QTextEdit::toPlainText.
#include "bench_result.h"
#include "box_text_options.h"
#include "floor_format.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "sample_documents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>

namespace {

constexpr int Repetitions = 3;
constexpr int ChatLines = 10'000;

using namespace SampleDocuments;

// What the dialogue appends for one message: a paragraph break, the label, the message's runs.
RichDocument dialogueEntry(std::mt19937& random) {
    CharFormat label;
    label.fontName = QStringLiteral("Arial");
    label.size = 8;
    label.color = 0;
    RichParagraph line = randomParagraph(random, 1 + int(random() % 3));
    line.runs.prepend(TextRun{QStringLiteral("<Bob>"), label});
    return RichDocument{{RichParagraph{}, line}};
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double seconds;
    double floorSeconds;
};

// The floor runs right before each repetition of the work, so that both see the same machine;
// prepare empties the boxes outside the timing.
Timing measure(const std::function<void()>& prepare, const std::function<void()>& work,
               const std::function<void()>& floor) {
    QList<double> seconds;
    QList<double> floorSeconds;
    for (int i = 0; i < Repetitions; ++i) {
        prepare();
        floorSeconds.append(secondsOf(floor));
        seconds.append(secondsOf(work));
    }
    return {median(seconds), median(floorSeconds)};
}

void printRow(const char* name, qsizetype bytes, const Timing& timing) {
    using namespace BenchResult;
    const double megabytes = double(bytes) / 1e6;
    reportRow("rich text box", name,
              withUnit(timing.seconds * 1000, "ms") + " (" +
                  withUnit(megabytes / timing.seconds, "MB/s") + ")",
              withUnit(timing.floorSeconds * 1000, "ms"), timing.seconds / timing.floorSeconds);
}

void caretToEnd(RichTextBox& box) {
    box.setSelStart(std::numeric_limits<int>::max());
}

// A caret already at the end, as after appending there, is only scrolled to.
void floorCaretToEnd(QTextEdit& edit) {
    if (!edit.textCursor().atEnd())
        edit.moveCursor(QTextCursor::End);
    edit.ensureCursorVisible();
}

// A document with the Qt format of each of its runs made beforehand: the box keeps the formats it
// made for the runs it appended and gives them again, so the floor makes none while it is timed.
struct FloorDocument {
    const RichDocument* document;
    QList<QList<QTextCharFormat>> formats; // by paragraph, then run
};

FloorDocument floorDocumentOf(const RichDocument& document) {
    FloorDocument result{&document, {}};
    for (const RichParagraph& paragraph : document.paragraphs) {
        QList<QTextCharFormat>& formats = result.formats.emplace_back();
        for (const TextRun& run : paragraph.runs)
            formats.append(floorFormat(run.format));
    }
    return result;
}

// The paragraphs' runs at the cursor, a paragraph break before each but the first.
void floorInsert(QTextCursor& cursor, const FloorDocument& floorDocument) {
    const QList<RichParagraph>& paragraphs = floorDocument.document->paragraphs;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        const QList<TextRun>& runs = paragraphs[i].runs;
        for (qsizetype r = 0; r < runs.size(); ++r)
            cursor.insertText(runs[r].text, floorDocument.formats[i][r]);
    }
}

void floorAppend(QTextEdit& edit, const FloorDocument& document) {
    QTextCursor cursor(edit.document());
    // Inside the edit block the move to the end lays nothing out, and the block appended to keeps
    // no layout cache to throw away.
    cursor.beginEditBlock();
    edit.document()->lastBlock().layout()->setCacheEnabled(false);
    cursor.movePosition(QTextCursor::End);
    floorInsert(cursor, document);
    edit.document()->lastBlock().layout()->setCacheEnabled(true);
    cursor.endEditBlock();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::mt19937 random(2000);
    const RichDocument document = largeDocument(random);
    const QString documentRtf = Rtf::write(document);
    QList<RichDocument> entries;
    qsizetype entryBytes = 0;
    for (int i = 0; i < ChatLines; ++i) {
        entries.append(dialogueEntry(random));
        entryBytes += Rtf::write(entries.back()).size();
    }

    RichTextBox box;
    box.setUndoRedoEnabled(false);
    box.resize(800, 400);
    box.show();
    QTextEdit floor;
    floor.setUndoRedoEnabled(false);
    useTheBoxTextOptions(floor);
    floor.resize(800, 400);
    floor.show();
    QApplication::processEvents();
    const auto empty = [&] {
        box.setText(QString());
        floor.clear();
        QApplication::processEvents();
    };

    const FloorDocument documentFloor = floorDocumentOf(document);
    QList<FloorDocument> entryFloors;
    for (const RichDocument& entry : entries)
        entryFloors.append(floorDocumentOf(entry));

    // Fonts and glyphs are loaded once, by neither measurement.
    floorAppend(floor, documentFloor);
    box.setRichDocument(document);
    QApplication::processEvents();

    printRow("setTextRTF 1 MiB document", documentRtf.size(),
             measure(
                 empty,
                 [&] {
                     box.setTextRTF(documentRtf);
                     caretToEnd(box);
                 },
                 [&] {
                     floorAppend(floor, documentFloor);
                     floorCaretToEnd(floor);
                 }));
    printRow("setRichDocument 1 MiB (no parse)", documentRtf.size(),
             measure(
                 empty,
                 [&] {
                     box.setRichDocument(document);
                     caretToEnd(box);
                 },
                 [&] {
                     floorAppend(floor, documentFloor);
                     floorCaretToEnd(floor);
                 }));
    box.setTextRTF(documentRtf);
    printRow("TextRTF of 1 MiB document", documentRtf.size(),
             measure([] {}, [&] { box.TextRTF(); }, [&] { floor.toPlainText(); }));

    const auto appendAll = [&] {
        for (const RichDocument& entry : entries) {
            box.appendDocument(entry);
            caretToEnd(box);
        }
    };
    const auto floorAppendAll = [&] {
        for (const FloorDocument& entry : entryFloors) {
            floorAppend(floor, entry);
            floorCaretToEnd(floor);
        }
    };
    printRow("appendDocument 10,000 lines", entryBytes, measure(empty, appendAll, floorAppendAll));

    // The same 10,000 appends once the box already holds 90,000 entries: no cost per entry held.
    // Both boxes take the 90,000 in one insertion, which leaves the same blocks as 90,000 appends
    // (each append's leading paragraph break ends the block before it).
    empty();
    RichDocument held{{RichParagraph{}}};
    for (int i = 0; i < 9; ++i) {
        for (const RichDocument& entry : entries)
            held.paragraphs.append(entry.paragraphs.last());
    }
    box.appendDocument(held);
    caretToEnd(box);
    floorAppend(floor, floorDocumentOf(held));
    floorCaretToEnd(floor);
    QApplication::processEvents();
    const Timing late{secondsOf(appendAll), secondsOf(floorAppendAll)};
    printRow("appendDocument 10,000 after 90,000", entryBytes, late);
    std::printf("(%lld KiB document, %lld KiB of chat lines; ratio: time / floor time; "
                "%d entries in the box at the end)\n",
                static_cast<long long>(documentRtf.size() / 1024),
                static_cast<long long>(entryBytes / 1024), box.document()->blockCount());
    return 0;
}
