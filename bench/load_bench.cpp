// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a saved dialogue of 100,000 entries into a shown dialogue box, in slices of time as the
// program does, beside a floor measured in the same run: the same paragraphs in the same formats
// inserted with one QTextCursor edit block into a document nothing lays out, which a shown
// QTextEdit of the same text options then takes and lays out at once. Each side runs in a process
// of its own, so that peak memory compares. A zero-delay timer runs throughout; the longest wait
// for it is the longest the window went without answering. Then the same for a dialogue of one
// entry, a paste of 4 MiB without a line break, which Qt would lay out in one go.
#include "bench_result.h"
#include "box_text_options.h"
#include "platform/rich_document_cursor.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "resident_memory.h"
#include "stall_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Entries = 100'000;
constexpr qsizetype PasteCharacters = 4 * 1024 * 1024;
constexpr int Runs = 3;

CharFormat labelFormat() {
    CharFormat label;
    label.fontName = QStringLiteral("Arial");
    label.size = 8;
    return label;
}

CharFormat textFormat() {
    CharFormat text;
    text.fontName = QStringLiteral("Tahoma");
    text.size = 10;
    return text;
}

RichDocument pasted() {
    QString words;
    words.reserve(PasteCharacters + 64);
    for (int i = 0; words.size() < PasteCharacters; ++i)
        words += QStringLiteral("word %1 of a long paste, Καλημέρα, ").arg(i);
    return {{RichParagraph{
        {TextRun{QStringLiteral("<Ann>"), labelFormat()}, TextRun{words, textFormat()}},
        textFormat()}}};
}

RichDocument dialogue() {
    const CharFormat label = labelFormat();
    const CharFormat text = textFormat();
    RichDocument document;
    for (int i = 0; i < Entries; ++i) {
        const QString line = QStringLiteral("entry %1 of a long saved chat, with a few words more "
                                            "and Greek: Καλημέρα, τι κάνεις;")
                                 .arg(i);
        document.paragraphs.append(RichParagraph{
            {TextRun{i % 2 ? QStringLiteral("<Ann>") : QStringLiteral("<Bob>"), label},
             TextRun{line, text}},
            text});
    }
    return document;
}

void laidOut(QTextEdit& edit) {
    edit.document()->documentLayout()->blockBoundingRect(edit.document()->lastBlock());
    QCoreApplication::processEvents();
}

RichDocument content(const QString& kind) {
    return kind == QStringLiteral("paste") ? pasted() : dialogue();
}

bool isWhole(const QTextDocument& shown, const QString& kind) {
    return kind == QStringLiteral("paste") ? shown.characterCount() > PasteCharacters
                                           : shown.blockCount() >= Entries;
}

// One side in this process: prints "load ms, longest stall ms, peak KiB".
int runSide(const QString& side, const QString& path, const QString& kind) {
    const RichDocument floorContent =
        side == QStringLiteral("floor") ? content(kind) : RichDocument{};
    RichTextBox box;
    QTextEdit bare;
    QTextEdit& shown = side == QStringLiteral("floor") ? bare : box;
    shown.setUndoRedoEnabled(false);
    useTheBoxTextOptions(bare);
    shown.resize(700, 500);
    shown.show();
    QCoreApplication::processEvents();
    StallWatch watch;
    QElapsedTimer timer;
    timer.start();
    if (side == QStringLiteral("floor")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            return 1;
        // Built where nothing lays it out, then shown and laid out at once: Qt's cheapest load.
        // Without a page size, not even unwrapped as the box takes it.
        auto* const content = new QTextDocument(&bare);
        content->setDefaultFont(bare.document()->defaultFont());
        content->setDefaultTextOption(bare.document()->defaultTextOption());
        content->setUndoRedoEnabled(false);
        content->setPageSize(QSizeF(0, 0));
        QTextCursor cursor(content);
        RichDocumentCursor::insert(cursor, floorContent);
        bare.setDocument(content);
    } else {
        box.LoadFileInPieces(path, RichTextBox::FileType::RichText, [](qint64, qint64) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        });
    }
    laidOut(shown);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!isWhole(*shown.document(), kind))
        return 1;
    std::printf("%.1f %lld %lld\n", ms, watch.longest, peakResidentKiB());
    return 0;
}

struct Figures {
    double ms = 0;
    double stall = 0;
    double peakMiB = 0;
};

double medianOf(std::vector<Figures> runs, double Figures::*figure) {
    std::sort(runs.begin(), runs.end(),
              [&](const Figures& a, const Figures& b) { return a.*figure < b.*figure; });
    return runs[runs.size() / 2].*figure;
}

Figures median(const std::vector<Figures>& runs) {
    return {medianOf(runs, &Figures::ms), medianOf(runs, &Figures::stall),
            medianOf(runs, &Figures::peakMiB)};
}

bool measure(const QString& program, const QString& side, const QString& path, const QString& kind,
             Figures& out) {
    QProcess child;
    child.start(program, {side, path, kind});
    if (!child.waitForFinished(600'000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return false;
    out = {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble() / 1024};
    return true;
}

// Both sides' medians for the kind of dialogue; false when a side did not load it.
bool compare(const QString& kind, QByteArray& rtf, Figures& program, Figures& floor) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.rtf"));
    QFile file(path);
    rtf = Rtf::write(content(kind)).toLatin1();
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return false;
    file.close();
    // The sides take turns, so that a change in the machine's load falls on both.
    std::vector<Figures> programRuns(Runs);
    std::vector<Figures> floorRuns(Runs);
    const QString self = QCoreApplication::applicationFilePath();
    for (int run = 0; run < Runs; ++run) {
        if (!measure(self, QStringLiteral("program"), path, kind, programRuns[run]) ||
            !measure(self, QStringLiteral("floor"), path, kind, floorRuns[run]))
            return false;
    }
    program = median(programRuns);
    floor = median(floorRuns);
    return true;
}

BenchResult::Holds quickEnough(double stall) {
    return stall <= 100 ? BenchResult::Holds::Yes : BenchResult::Holds::No;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc == 4)
        return runSide(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                       QString::fromLocal8Bit(argv[3]));
    QByteArray rtf;
    Figures program;
    Figures floor;
    QByteArray pasteRtf;
    Figures pasteProgram;
    Figures pasteFloor;
    if (!compare(QStringLiteral("entries"), rtf, program, floor) ||
        !compare(QStringLiteral("paste"), pasteRtf, pasteProgram, pasteFloor)) {
        std::fprintf(stderr, "a side did not load the dialogue\n");
        return 1;
    }
    std::printf("(%d entries, %.1f MB of RTF; one entry of %.1f MB of RTF; medians of %d runs of "
                "each side)\n",
                Entries, double(rtf.size()) / 1e6, double(pasteRtf.size()) / 1e6, Runs);
    const std::string size = BenchResult::number(double(rtf.size()) / 1e6) + " MB";
    BenchResult::costRow("dialogue load", "load " + size + " until laid out",
                         BenchResult::withUnit(program.ms, "ms"),
                         BenchResult::withUnit(floor.ms, "ms"), program.ms / floor.ms, 1.1);
    BenchResult::row(
        "dialogue load", "longest event-loop stall", BenchResult::withUnit(program.stall, "ms"),
        BenchResult::withUnit(floor.stall, "ms"), "—", "≤ 100 ms", quickEnough(program.stall));
    BenchResult::costRow("dialogue load", "peak resident memory (VmHWM)",
                         BenchResult::withUnit(program.peakMiB, "MiB"),
                         BenchResult::withUnit(floor.peakMiB, "MiB"),
                         program.peakMiB / floor.peakMiB, 1.2);
    BenchResult::row("dialogue load", "longest stall, one entry of a 4 MiB paste",
                     BenchResult::withUnit(pasteProgram.stall, "ms"),
                     BenchResult::withUnit(pasteFloor.stall, "ms"), "—", "≤ 100 ms",
                     quickEnough(pasteProgram.stall));
    return 0;
}
