// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A message as long as a message may be (16 MiB of RTF, short lines as a long paste has them)
// from a raw peer into a shown copy, beside a floor measured in the same run: the same lines
// inserted into a shown QTextEdit of the dialogue box's text options in one edit block and laid
// out, which holds the window for as long as that takes. A zero-delay timer runs throughout; the
// longest wait for it is the longest the window went without answering. Median of three turns.
#include "bench_copy.h"
#include "bench_result.h"
#include "box_text_options.h"
#include "connection/receive_buffer.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"
#include "stall_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 3;

struct Figures {
    double ms = 0;
    double stall = 0;
};

struct Paste {
    QStringList lines;
    QByteArray rtf;
};

// As many lines as fit in the bound; one line is one word as long as that.
Paste paste(qsizetype bound, bool oneWord) {
    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n"
                            "\\pard ";
    const QByteArray end = "\\par\r\n";
    const QByteArray tail = "}\r\n";
    Paste result;
    result.rtf = head;
    for (int i = 0;; ++i) {
        const qsizetype room = bound - result.rtf.size() - end.size() - tail.size();
        const QString line =
            oneWord ? QString(room, u'w')
                    : QStringLiteral("line %1 of a long paste, with a few words more").arg(i);
        if (line.size() > room || (oneWord && i > 0))
            break;
        result.rtf += line.toLatin1() + end;
        result.lines << line;
    }
    result.rtf += tail;
    return result;
}

// Qt's cheapest way to show the lines: built where nothing lays them out, then shown and laid
// out at once.
Figures floorTurn(const Paste& text) {
    QTextEdit edit;
    edit.setUndoRedoEnabled(false);
    useTheBoxTextOptions(edit);
    edit.resize(700, 500);
    edit.show();
    settle();
    const StallWatch watch;
    QElapsedTimer timer;
    timer.start();
    auto* const content = new QTextDocument(&edit);
    content->setDefaultFont(edit.document()->defaultFont());
    content->setDefaultTextOption(edit.document()->defaultTextOption());
    content->setUndoRedoEnabled(false);
    QTextCursor cursor(content);
    cursor.beginEditBlock();
    for (const QString& line : text.lines) {
        if (!content->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
    cursor.endEditBlock();
    edit.setDocument(content);
    content->documentLayout()->blockBoundingRect(content->lastBlock());
    edit.ensureCursorVisible();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    settle();
    return {ms, double(watch.longest)};
}

// The raw peer calls, is accepted and sends the paste; until its last line is shown.
bool programTurn(const Paste& text, Figures& out) {
    BenchCopy carol(QStringLiteral("Carol"));
    carol.enter(QStringLiteral("/WAIT"));
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(carol.p().LocalPort));
    if (!runUntil([&] { return carol.f().sckControl->State() == SocketControl::sckConnected; }))
        return false;
    settle();
    const QTextDocument& shown = *carol.f().rtbData->document();
    // All of it, after the label of a peer without a name, "<>".
    const qsizetype characters = 2 + text.lines.join(u'\n').size();
    const StallWatch watch;
    QElapsedTimer timer;
    timer.start();
    peer.write(text.rtf);
    if (!runUntil([&] { return shown.characterCount() > characters; }, 300'000))
        return false;
    out = {double(timer.nsecsElapsed()) / 1e6, double(watch.longest)};
    return shown.blockCount() >= text.lines.size();
}

double medianOf(std::vector<Figures> runs, double Figures::*figure) {
    std::sort(runs.begin(), runs.end(),
              [&](const Figures& a, const Figures& b) { return a.*figure < b.*figure; });
    return runs[runs.size() / 2].*figure;
}

// The longest stall while the paste arrives, beside the floor's, and the time until it is shown.
bool measure(const char* figure, const Paste& text, bool withTime) {
    std::vector<Figures> program(Runs);
    std::vector<Figures> floor(Runs);
    for (int run = 0; run < Runs; ++run) {
        floor[run] = floorTurn(text);
        if (!programTurn(text, program[run])) {
            std::fprintf(stderr, "the message was not shown whole\n");
            return false;
        }
    }
    const double stall = medianOf(program, &Figures::stall);
    BenchResult::row("16 MiB message", std::string("longest event-loop stall, ") + figure,
                     BenchResult::withUnit(stall, "ms"),
                     BenchResult::withUnit(medianOf(floor, &Figures::stall), "ms"), "—", "≤ 100 ms",
                     stall <= 100 ? BenchResult::Holds::Yes : BenchResult::Holds::No);
    if (!withTime)
        return true;
    const double ms = medianOf(program, &Figures::ms);
    const double floorMs = medianOf(floor, &Figures::ms);
    BenchResult::reportRow("16 MiB message", std::string("written until shown, ") + figure,
                           BenchResult::withUnit(ms, "ms"), BenchResult::withUnit(floorMs, "ms"),
                           ms / floorMs);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const qsizetype bound = ReceiveBuffer::Limits{}.documentBytes;
    const Paste lines = paste(bound, false);
    std::printf("(one message of %.1f MiB of RTF: %lld short lines, then one word; medians of %d "
                "turns)\n",
                double(lines.rtf.size()) / (1024 * 1024), qlonglong(lines.lines.size()), Runs);
    return measure("short lines", lines, true) && measure("one word", paste(bound, true), false)
               ? 0
               : 1;
}
