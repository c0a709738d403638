// Reading (RTF to RichDocument) and writing of a large mixed document and of many short chat
// lines, each beside the floor: a plain byte loop over the same RTF counting braces and
// backslashes, run just before it. Figures are medians of several runs, in MB/s of RTF.
#include "bench_result.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int Repetitions = 15;

const char16_t* const greekWords[] = {u"καλημέρα", u"τι",  u"κάνεις", u"σήμερα", u"ΕΓΏ",
                                      u"φίλε",     u"ώρα", u"Ώρα",    u"νέα",    u"ευχαριστώ"};
const char16_t* const latinWords[] = {u"hello",       u"/me",  u"waves", u"$r",        u"{braces}",
                                      u"back\\slash", u"café", u"naïve", u"tab\there", u"😀"};

CharFormat randomFormat(std::mt19937& random) {
    static const QString fonts[] = {QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                    QStringLiteral("Times New Roman")};
    CharFormat format;
    format.fontName = fonts[random() % 3];
    format.charset = random() % 4 == 0 ? 0 : 161;
    format.size = 8 + double(random() % 16) / 2;
    format.bold = random() % 3 == 0;
    format.italic = random() % 4 == 0;
    format.underline = random() % 6 == 0;
    format.strikethrough = random() % 12 == 0;
    if (random() % 3 == 0)
        format.color = OleColor(random() % 0x1000000);
    return format;
}

QString randomText(std::mt19937& random, int words) {
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += u' ';
        const bool greek = random() % 2 == 0;
        text += QString::fromUtf16(greek ? greekWords[random() % 10] : latinWords[random() % 10]);
    }
    return text;
}

RichParagraph randomParagraph(std::mt19937& random, int runs) {
    RichParagraph paragraph;
    for (int i = 0; i < runs; ++i)
        paragraph.runs.append(
            TextRun{randomText(random, 1 + int(random() % 8)), randomFormat(random)});
    paragraph.markFormat = paragraph.runs.back().format;
    return paragraph;
}

RichDocument largeDocument(std::mt19937& random) {
    RichDocument document;
    while (Rtf::write(document).size() < 1024 * 1024) {
        for (int i = 0; i < 500; ++i)
            document.paragraphs.append(randomParagraph(random, 1 + int(random() % 6)));
    }
    return document;
}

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
