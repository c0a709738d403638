// Reading (RTF to RichDocument) and writing of a large mixed document and of many short chat
// lines, each beside the floor: a plain byte loop over the same RTF counting braces and
// backslashes, run just before it. Figures are medians of several runs, in MB/s of RTF.
#include "bench_result.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "sample_documents.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

using namespace SampleDocuments;

constexpr int Repetitions = 15;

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
Timing measure(const std::function<void()>& work, const std::function<void()>& floor) {
    QList<double> seconds;
    QList<double> floorSeconds;
    QList<double> ratios;
    for (int i = 0; i < Repetitions; ++i) {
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
        switch (c) {
        case '{':
        case '}':
            ++braces;
            break;
        case '\\':
            ++backslashes;
            break;
        default:
            break;
        }
    }
    sink = sink + braces + backslashes;
}

// Reading and writing each within 10x of the byte loop.
void printRow(const char* name, qsizetype bytes, const Timing& timing) {
    const double megabytes = double(bytes) / 1e6;
    BenchResult::costRow("RTF", name, BenchResult::withUnit(megabytes / timing.seconds, "MB/s"),
                         BenchResult::withUnit(megabytes / timing.floorSeconds, "MB/s"),
                         timing.ratio, 10);
}

} // namespace

int main() {
    std::mt19937 random(2000);
    const RichDocument document = largeDocument(random);
    const QList<RichDocument> lines = chatLines(random);

    const QByteArray documentRtf = Rtf::write(document).toLatin1();
    QList<QByteArray> lineRtf;
    qsizetype lineBytes = 0;
    for (const RichDocument& line : lines) {
        lineRtf.append(Rtf::write(line).toLatin1());
        lineBytes += lineRtf.back().size();
    }
    const QString documentText = QString::fromLatin1(documentRtf);

    const auto documentFloor = [&] { countSpecials(documentRtf); };
    const auto linesFloor = [&] {
        for (const QByteArray& rtf : lineRtf)
            countSpecials(rtf);
    };
    printRow(
        "read 1 MiB document", documentRtf.size(),
        measure([&] { sink = sink + Rtf::read(QByteArrayView(documentRtf)).paragraphs.size(); },
                documentFloor));
    printRow("read 1 MiB document (text)", documentRtf.size(),
             measure([&] { sink = sink + Rtf::read(QStringView(documentText)).paragraphs.size(); },
                     documentFloor));
    printRow("write 1 MiB document", documentRtf.size(),
             measure([&] { sink = sink + Rtf::write(document).size(); }, documentFloor));
    printRow("read 10,000 chat lines", lineBytes,
             measure(
                 [&] {
                     for (const QByteArray& rtf : lineRtf)
                         sink = sink + Rtf::read(QByteArrayView(rtf)).paragraphs.size();
                 },
                 linesFloor));
    printRow("write 10,000 chat lines", lineBytes,
             measure(
                 [&] {
                     for (const RichDocument& line : lines)
                         sink = sink + Rtf::write(line).size();
                 },
                 linesFloor));
    std::printf("(%lld KiB document, %lld KiB of chat lines; ratio: median of time / floor time; "
                "floor: a byte loop counting braces and backslashes)\n",
                static_cast<long long>(documentRtf.size() / 1024),
                static_cast<long long>(lineBytes / 1024));
    return 0;
}
