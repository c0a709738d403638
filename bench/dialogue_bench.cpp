// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// dialogue_bench: what an entry costs as the dialogue grows. Entries go into the shown dialogue
// box through AppendToDialogue (stamps on, logging on), the event loop running after each. Each
// side runs in a child process of its own, so that their resident memory can be compared.
//
// Floor: the same runs inserted with a QTextCursor into a shown QTextEdit of the same size, one
// edit block per entry, the caret left at the end and only scrolled to, without RTF or log; its
// event loop runs once per frame of the screen, so that Qt merges the repaints between two frames
// into one (the program holds its own repaints to one per frame).
#include "bench_result.h"
#include "core/dialogue.h"
#include "core/parlavox.h"
#include "floor_format.h"
#include "platform/common_dialogs.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "resident_memory.h"
#include "shell/frm_main.h"
#include "shell/main_window_design.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

const std::vector<int> Checkpoints{1000, 10000, 100000};
// Entries timed before each checkpoint: some frames long, so that where the repaints fall moves
// the mean little.
constexpr int Measured = 1000;

// A handful of chat lines of a few formats, Greek among them, used in turn.
std::vector<RichDocument> sampleEntries() {
    const QStringList texts{
        QStringLiteral("Hello, are you there?"),
        QStringLiteral("Καλημέρα! Τι κάνεις σήμερα;"),
        QStringLiteral("The quick brown fox jumps over the lazy dog, twice over."),
        QStringLiteral("ok"),
        QStringLiteral("Let us meet at the station at half past seven, by the clock."),
        QStringLiteral("Ευχαριστώ πολύ, τα λέμε αύριο."),
    };
    std::vector<RichDocument> entries;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        CharFormat format;
        format.fontName = i % 2 ? QStringLiteral("Arial") : QStringLiteral("Tahoma");
        format.size = 8 + double(i % 4);
        format.bold = i % 3 == 0;
        format.italic = i % 4 == 1;
        format.color = OleColor(0x00200000 * i + 0x80);
        CharFormat plain = format;
        plain.bold = !format.bold;
        RichParagraph paragraph{{TextRun{texts[i], format}, TextRun{QStringLiteral(" :)"), plain}},
                                format};
        entries.push_back(RichDocument{{paragraph}});
    }
    return entries;
}

constexpr int FrameMs = 16;

// Appends count entries with append(i), printing the cost per entry of the last ones before each
// checkpoint and, at the end, the resident memory. The event loop runs after every entry, or
// only once a frame has passed since it last ran.
template <class Append> void measure(Append&& append, bool oncePerFrame) {
    QElapsedTimer timer;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const int last = Checkpoints.back();
    for (int i = 0; i < last; ++i) {
        const bool timed = std::any_of(Checkpoints.begin(), Checkpoints.end(),
                                       [i](int point) { return i == point - Measured; });
        if (timed)
            timer.start();
        append(i);
        // The event loop runs between two entries, as it does in a chat; layout finishes there.
        if (!oncePerFrame || sinceEvents.elapsed() >= FrameMs) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        if (std::find(Checkpoints.begin(), Checkpoints.end(), i + 1) != Checkpoints.end())
            std::printf("cost %d %.6f\n", i + 1, double(timer.nsecsElapsed()) / 1e6 / Measured);
    }
    std::printf("rss %lld\n", residentKiB());
}

void waitUntilExposed(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed()) {
        std::fprintf(stderr, "dialogue_bench: the window was never shown\n");
        std::exit(2);
    }
}

QSize dialogueSize(const QWidget& window) {
    const MainWindowDesign::Element& design = MainWindowDesign::element(QStringLiteral("rtbData"));
    const double dpi = window.screen() ? window.screen()->logicalDotsPerInchY() : 96.0;
    return QSize(qRound(design.width * dpi / 1440.0), qRound(design.height * dpi / 1440.0));
}

int runFloor() {
    QTextEdit box;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(7.8);
    box.setFont(font);
    box.setUndoRedoEnabled(false);
    box.resize(dialogueSize(box));
    box.show();
    waitUntilExposed(box);
    box.moveCursor(QTextCursor::End);
    const std::vector<RichDocument> entries = sampleEntries();
    CharFormat stampFormat;
    stampFormat.fontName = QStringLiteral("Arial");
    stampFormat.size = 7;
    CharFormat labelFormat = stampFormat;
    labelFormat.size = 8;
    const QTextCharFormat stamp = floorFormat(stampFormat);
    const QTextCharFormat label = floorFormat(labelFormat);
    measure(
        [&](int i) {
            const QDateTime now = QDateTime::currentDateTime();
            QTextCursor cursor(box.document());
            // One edit block, so that the entry is laid out once; inside it, the move to the end
            // lays nothing out either.
            cursor.beginEditBlock();
            cursor.movePosition(QTextCursor::End);
            if (!box.document()->isEmpty())
                cursor.insertBlock();
            cursor.insertText(QLatin1Char('[') +
                                  now.toString(QStringLiteral("yyyy-MM-dd_HH:mm:ss")) +
                                  QLatin1Char(']'),
                              stamp);
            cursor.insertText(i % 2 ? QStringLiteral("<Peer>") : QStringLiteral("<Bench>"), label);
            for (const TextRun& run : entries[std::size_t(i) % entries.size()].paragraphs[0].runs)
                cursor.insertText(run.text, floorFormat(run.format));
            cursor.endEditBlock();
            box.ensureCursorVisible();
        },
        true);
    return 0;
}

// Any question would stop the measurement: it ends the run instead.
class RefusingPrompter final : public Prompter {
public:
    Prompt::Answer messageBox(const QString& text, const QString& title, Prompt::Buttons,
                              Prompt::Icon, Prompt::Answer, Prompt::Guard) override {
        std::fprintf(stderr, "dialogue_bench: unexpected message \"%s\": %s\n", qPrintable(title),
                     qPrintable(text));
        std::exit(3);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString&) override {
        std::fprintf(stderr, "dialogue_bench: unexpected input box \"%s\": %s\n", qPrintable(title),
                     qPrintable(prompt));
        std::exit(3);
    }
    void beep() override {}
};

class RefusingDialogs final : public CommonDialogs {
public:
    std::optional<OleColor> chooseColor(OleColor) override { refuse(); }
    std::optional<FontChoice> chooseFont(const FontChoice&, int, int) override { refuse(); }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { refuse(); }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { refuse(); }
    std::optional<QString> chooseFolder(const FolderDialogRequest&) override { refuse(); }

private:
    [[noreturn]] static void refuse() {
        std::fprintf(stderr, "dialogue_bench: unexpected dialog\n");
        std::exit(3);
    }
};

int runOurs() {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("logs"));
    QDir(folder.path()).mkpath(QStringLiteral("macros"));
    QFile settings(QDir(folder.path()).filePath(QStringLiteral("Parlavox.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write(QStringLiteral("[General]\nLanguage=0\nNickname=Bench\nDateStamp=True\n"
                                  "TimeStamp=True\nMacrosfolder=%1/macros/\n"
                                  "[Logging]\nLogfolder=%1/logs/\nLogdialogue=True\n")
                       .arg(folder.path())
                       .toUtf8());
    settings.close();
    RefusingPrompter prompter;
    RefusingDialogs dialogs;
    Services services;
    services.prompter = &prompter;
    services.dialogs = &dialogs;
    services.programFolder = folder.path();
    services.settingsFolder = folder.path();
    Parlavox p(services);
    p.start();
    p.LogActive = true;
    p.LogFileName = QStringLiteral("Peer");
    p.RemoteNickname = QStringLiteral("Peer");
    FrmMain& f = p.frmMain();
    waitUntilExposed(f);
    std::vector<QString> entries;
    for (const RichDocument& entry : sampleEntries())
        entries.push_back(Rtf::write(entry));
    measure(
        [&](int i) {
            p.NextEntryIsRemote = i % 2 == 1;
            AppendToDialogue(p, *f.rtbData, entries[std::size_t(i) % entries.size()],
                             *f.rtbCommands, true, *f.sckControl);
        },
        false);
    std::fprintf(stderr, "dialogue_bench: log of %lld bytes\n",
                 QFileInfo(QDir(folder.path()).filePath(QStringLiteral("logs/Peer.txt"))).size());
    return 0;
}

struct Figures {
    std::map<int, double> cost; // ms per entry at each checkpoint
    double residentMiB = 0;
};

std::optional<Figures> runChild(const QString& side) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {side});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "dialogue_bench: the %s run failed\n", qPrintable(side));
        return std::nullopt;
    }
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "cost")
            figures.cost[words[1].toInt()] = words[2].toDouble();
        else if (words.size() == 2 && words[0] == "rss")
            figures.residentMiB = words[1].toDouble() / 1024;
    }
    return figures;
}

int report() {
    const std::optional<Figures> floor = runChild(QStringLiteral("floor"));
    const std::optional<Figures> ours = runChild(QStringLiteral("ours"));
    if (!floor || !ours)
        return 1;
    using namespace BenchResult;
    const char* bench = "dialogue growth";
    std::printf("(cost per entry: mean of the last %d entries before the count)\n", Measured);
    for (const int point : Checkpoints) {
        costRow(bench, "cost per entry at " + grouped(point), withUnit(ours->cost.at(point), "ms"),
                withUnit(floor->cost.at(point), "ms"), ours->cost.at(point) / floor->cost.at(point),
                1.25);
    }
    const int first = Checkpoints.front();
    const int last = Checkpoints.back();
    const double floorGrowth = floor->cost.at(last) / floor->cost.at(first);
    const double growth = ours->cost.at(last) / ours->cost.at(first);
    row(bench, "growth of the cost, " + grouped(last) + " : " + grouped(first), times(growth),
        times(floorGrowth), "—", atMost(1.2), growth <= 1.2 ? Holds::Yes : Holds::No);
    costRow(bench, "resident memory at " + grouped(last), withUnit(ours->residentMiB, "MiB"),
            withUnit(floor->residentMiB, "MiB"), ours->residentMiB / floor->residentMiB, 1.5);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString side = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (side == QStringLiteral("floor"))
        return runFloor();
    if (side == QStringLiteral("ours"))
        return runOurs();
    return report();
}
