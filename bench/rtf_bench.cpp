// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading (RTF to RichDocument) and writing of a large mixed document and of many short chat
// lines, each beside its floor, run just before it; figures are medians of several runs, in MB/s
// of RTF. Then `rtf_convert text` on a saved dialogue of 13 MB beside a plain C converter of the
// same output, each a process of its own, for time and peak memory.
//
// Floors, each the least work that still does the job:
// - reading: one pass over the RTF counting braces and backslashes, with no branch in the loop;
// - writing: one pass writing each QChar of the finished RTF, as the writer returns it, into a
//   buffer made beforehand (the compiler makes the loop a vector copy);
// - converting: plain_rtf_text, one pass of C over the mapped file, each byte's UTF-8 from a
//   table, the text written a chunk at a time.
#include "bench_result.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "sample_documents.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace SampleDocuments;

constexpr int Repetitions = 15;
constexpr int ConvertRepetitions = 7;
constexpr qsizetype DialogueBytes = 13'000'000;

QList<RichDocument> chatLines(std::mt19937& random) {
    QList<RichDocument> lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(RichDocument{{randomParagraph(random, 1 + int(random() % 3))}});
    return lines;
}

struct Timing {
    double seconds;
    double floorSeconds;
    double ratio;
};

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

// The floor runs right before each repetition of the work, so that both see the same machine.
Timing measure(const std::function<void()>& work, const std::function<void()>& floor,
               int repetitions = Repetitions) {
    QList<double> seconds;
    QList<double> floorSeconds;
    QList<double> ratios;
    for (int i = 0; i < repetitions; ++i) {
        floorSeconds.append(secondsOf(floor));
        seconds.append(secondsOf(work));
        ratios.append(seconds.back() / floorSeconds.back());
    }
    return {median(seconds), median(floorSeconds), median(ratios)};
}

volatile long long sink = 0;

void countSpecials(const QByteArray& rtf) {
    long long braces = 0;
    long long backslashes = 0;
    for (const char c : rtf) {
        braces += (c == '{') + (c == '}');
        backslashes += c == '\\';
    }
    sink = sink + braces + backslashes;
}

// Every unit of the writer's output, made beforehand, written into a buffer that is ready for
// it: no writer can do less than produce each unit it returns. A loop narrowing each unit to a
// byte runs about as fast, storing half as much, but that is not the writer's output.
class CopiedOutput {
public:
    explicit CopiedOutput(QList<QString> outputs)
        : outputs_(std::move(outputs)) {
        qsizetype largest = 0;
        for (const QString& output : outputs_)
            largest = std::max(largest, output.size());
        buffer_.reset(new char16_t[std::size_t(largest)]);
        std::fill_n(buffer_.get(), largest, u'\0');
    }

    void operator()() const {
        for (const QString& output : outputs_) {
            std::copy_n(output.utf16(), output.size(), buffer_.get());
            sink = sink + buffer_[std::size_t(output.size() - 1)];
        }
    }

private:
    QList<QString> outputs_;
    std::unique_ptr<char16_t[]> buffer_;
};

void printRow(const char* name, qsizetype bytes, const Timing& timing, double goal) {
    const double megabytes = double(bytes) / 1e6;
    BenchResult::costRow("RTF", name, BenchResult::withUnit(megabytes / timing.seconds, "MB/s"),
                         BenchResult::withUnit(megabytes / timing.floorSeconds, "MB/s"),
                         timing.ratio, goal);
}

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// One run of a program, its output into a file (or thrown away). Its time is the processor time
// it used, its own and the system's for it, which a busy machine changes less than the wall clock;
// the peak is its resident high-water mark.
Run spawnAndWait(const char* program, const QList<QByteArray>& arguments, const QString& output) {
    QList<QByteArray> texts{program};
    texts.append(arguments);
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const QByteArray outputName = output.isEmpty() ? "/dev/null" : QFile::encodeName(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (error != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + time.tv_usec / 1e6;
    };
    run.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QByteArray contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Comparison {
    double inputMiB = 0;
    QList<double> seconds;
    QList<double> floorSeconds;
    QList<double> peaks;
    QList<double> floorPeaks;
    qsizetype textBytes = 0;
    bool same = false;
};

// rtf_convert against the plain converter, turn about, on a dialogue written by a child process:
// a process started by this one inherits its high-water mark, so this one stays small until then.
std::optional<Comparison> compareConverters(const char* self, const QTemporaryDir& folder) {
    const QString input = folder.filePath(QStringLiteral("dialogue.rtf"));
    const QString ours = folder.filePath(QStringLiteral("ours.txt"));
    const QString plain = folder.filePath(QStringLiteral("plain.txt"));
    if (!spawnAndWait(self, {"dialogue", QFile::encodeName(input)}, {}).ok)
        return std::nullopt;
    Comparison comparison;
    comparison.inputMiB = double(QFile(input).size()) / (1024 * 1024);
    for (int i = 0; i < ConvertRepetitions; ++i) {
        const Run floor = spawnAndWait(PLAIN_RTF_TEXT, {QFile::encodeName(input)}, plain);
        const Run run = spawnAndWait(RTF_CONVERT, {"text", QFile::encodeName(input)}, ours);
        if (!floor.ok || !run.ok)
            return std::nullopt;
        comparison.floorSeconds.append(floor.seconds);
        comparison.seconds.append(run.seconds);
        comparison.floorPeaks.append(floor.peakMiB);
        comparison.peaks.append(run.peakMiB);
    }
    const QByteArray text = contents(ours);
    comparison.textBytes = text.size();
    comparison.same = !text.isEmpty() && text == contents(plain);
    return comparison;
}

void printComparison(const Comparison& comparison) {
    using namespace BenchResult;
    const char* bench = "rtf_convert";
    const double seconds = median(comparison.seconds);
    const double floorSeconds = median(comparison.floorSeconds);
    const double peak = median(comparison.peaks);
    costRow(bench, "text of a " + number(comparison.inputMiB) + " MiB dialogue",
            withUnit(seconds * 1000, "ms"), withUnit(floorSeconds * 1000, "ms"),
            seconds / floorSeconds, 1.5);
    row(bench, "peak memory (VmHWM) over the input", withUnit(peak, "MiB"),
        withUnit(comparison.inputMiB, "MiB input") + ", plain " +
            withUnit(median(comparison.floorPeaks), "MiB"),
        times(peak / comparison.inputMiB), atMost(2) + " input",
        peak <= 2 * comparison.inputMiB ? Holds::Yes : Holds::No);
    row(bench, "same text as the plain converter", comparison.same ? "same" : "differs",
        grouped(comparison.textBytes) + " bytes", "—", "same",
        comparison.same ? Holds::Yes : Holds::No);
}

int writeDialogue(const char* name) {
    std::mt19937 random(2000);
    QFile file(QFile::decodeName(name));
    return file.open(QIODevice::WriteOnly) &&
                   file.write(Rtf::write(chatDialogue(random, DialogueBytes)).toLatin1()) > 0
               ? 0
               : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string_view(argv[1]) == "dialogue")
        return writeDialogue(argv[2]);
    const QTemporaryDir folder;
    const std::optional<Comparison> comparison = compareConverters(argv[0], folder);
    std::mt19937 random(2000);
    const RichDocument document = largeDocument(random);
    const QList<RichDocument> lines = chatLines(random);

    const QByteArray documentRtf = Rtf::write(document).toLatin1();
    QList<QByteArray> lineRtf;
    QList<QString> lineOutputs;
    qsizetype lineBytes = 0;
    for (const RichDocument& line : lines) {
        lineOutputs.append(Rtf::write(line));
        lineRtf.append(lineOutputs.back().toLatin1());
        lineBytes += lineRtf.back().size();
    }
    const QString documentText = QString::fromLatin1(documentRtf);

    const auto documentFloor = [&] { countSpecials(documentRtf); };
    const auto linesFloor = [&] {
        for (const QByteArray& rtf : lineRtf)
            countSpecials(rtf);
    };
    const CopiedOutput documentCopy({documentText});
    const CopiedOutput linesCopy(lineOutputs);
    printRow(
        "read 1 MiB document", documentRtf.size(),
        measure([&] { sink = sink + Rtf::read(QByteArrayView(documentRtf)).paragraphs.size(); },
                documentFloor),
        10);
    printRow("read 1 MiB document (text)", documentRtf.size(),
             measure([&] { sink = sink + Rtf::read(QStringView(documentText)).paragraphs.size(); },
                     documentFloor),
             10);
    printRow("write 1 MiB document", documentRtf.size(),
             measure([&] { sink = sink + Rtf::write(document).size(); }, [&] { documentCopy(); }),
             5);
    printRow("read 10,000 chat lines", lineBytes,
             measure(
                 [&] {
                     for (const QByteArray& rtf : lineRtf)
                         sink = sink + Rtf::read(QByteArrayView(rtf)).paragraphs.size();
                 },
                 linesFloor),
             10);
    printRow("write 10,000 chat lines", lineBytes,
             measure(
                 [&] {
                     for (const RichDocument& line : lines)
                         sink = sink + Rtf::write(line).size();
                 },
                 [&] { linesCopy(); }),
             5);
    std::printf("(%lld KiB document, %lld KiB of chat lines; ratio: median of time / floor time; "
                "floors: reading, a branch-free byte loop counting braces and backslashes; "
                "writing, each unit of the written RTF written into a buffer made beforehand)\n",
                static_cast<long long>(documentRtf.size() / 1024),
                static_cast<long long>(lineBytes / 1024));
    if (!comparison) {
        std::fprintf(stderr, "rtf_bench: a converter failed\n");
        return 1;
    }
    printComparison(*comparison);
    return comparison->same ? 0 : 1;
}
