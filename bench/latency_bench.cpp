// Message latency between two copies of the program in one process, from Enter in one copy's
// command box (the line already typed) to the entry in the other copy's dialogue box (both windows
// shown), beside a floor measured in the same run. Then a burst of messages sent as fast as the
// sender can, beside the same number of bare insertions, and one message of 1 MiB beside the same
// round trip and insertion.
//
// Floor: a raw QTcpSocket round trip of the same bytes, then the entry's two runs inserted into a
// shown QTextEdit in one edit block, the caret left at the end and only scrolled to; Qt merges
// the repaints of a burst's insertions into one when the event loop runs at its end.
#include "bench_result.h"
#include "core/parlavox.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "resident_memory.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int LatencyMessages = 1000;
constexpr int BurstMessages = 10'000;

// The incoming call is accepted; nothing else asks.
class AcceptingPrompter final : public Prompter {
public:
    Prompt::Answer messageBox(const QString&, const QString&, Prompt::Buttons, Prompt::Icon,
                              Prompt::Answer, Prompt::Guard) override {
        return Prompt::Answer::Yes;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

class Copy {
public:
    explicit Copy(const QString& nickname) {
        writeSettings(nickname);
        Services services;
        services.prompter = &prompter_;
        services.programFolder = folder_.path();
        services.settingsFolder = folder_.path();
        copy_ = std::make_unique<Parlavox>(services);
        copy_->start();
    }

    Parlavox& p() { return *copy_; }
    FrmMain& f() { return copy_->frmMain(); }

    void type(const QString& line) { f().rtbCommands->setText(line); }

    void pressEnter() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(f().rtbCommands, &press);
    }

    void enter(const QString& line) {
        type(line);
        pressEnter();
    }

private:
    // Closed before the copy starts, so that start-up reads all of it.
    void writeSettings(const QString& nickname) {
        QFile settings(QDir(folder_.path()).filePath(QStringLiteral("Parlavox.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QStringLiteral("[General]\nLanguage=0\nNickname=%1\nDateStamp=False\n"
                                          "TimeStamp=False\nMacrosfolder=%2/\n[Logging]\n"
                                          "Logdialogue=False\n")
                               .arg(nickname, folder_.path())
                               .toUtf8());
    }

    QTemporaryDir folder_;
    AcceptingPrompter prompter_;
    std::unique_ptr<Parlavox> copy_;
};

template <class Done> bool runUntil(Done done, int timeoutMs = 60'000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(fraction * values.size()));
    return values[at];
}

void insertEntry(QTextEdit& edit, const QString& label, const QString& text) {
    QTextCursor cursor(edit.document());
    // Inside the edit block the move to the end lays nothing out.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!edit.document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat labelFormat;
    labelFormat.setFontFamilies({QStringLiteral("Arial")});
    labelFormat.setFontPointSize(8);
    cursor.insertText(label, labelFormat);
    QTextCharFormat textFormat;
    textFormat.setFontFamilies({QStringLiteral("Tahoma")});
    textFormat.setFontPointSize(10);
    cursor.insertText(text, textFormat);
    cursor.endEditBlock();
    // The caret, at the end before the entry, stays there; the entry is scrolled into view.
    edit.ensureCursorVisible();
}

// Runs the repaints and posted events one measurement leaves behind before the next begins, so
// that no figure pays for the windows of another.
void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// The same bytes over a raw loopback connection and back (or only there, for the receiving copy
// alone), then the same entry inserted.
struct Floor {
    QTcpServer server;
    QTcpSocket client;
    QTcpSocket* echo = nullptr;
    bool echoing = true;
    qsizetype arrived = 0;
    QTextEdit edit;

    bool open() {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!runUntil([this] { return server.hasPendingConnections(); }))
            return false;
        echo = server.nextPendingConnection();
        QObject::connect(echo, &QTcpSocket::readyRead, echo, [this] {
            const QByteArray bytes = echo->readAll();
            arrived += bytes.size();
            if (echoing)
                echo->write(bytes);
        });
        edit.resize(600, 400);
        edit.show();
        edit.moveCursor(QTextCursor::End);
        if (!runUntil([this] { return client.state() == QAbstractSocket::ConnectedState; }))
            return false;
        // Without it a write that follows one the peer has not answered waits for its delayed
        // acknowledgement.
        client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        echo->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    double once(const QByteArray& bytes, const QString& text) {
        QElapsedTimer timer;
        timer.start();
        client.write(bytes);
        qsizetype received = 0;
        runUntil([&] {
            received += client.readAll().size();
            return received >= bytes.size();
        });
        insertEntry(edit, QStringLiteral("<Bob>"), text);
        return double(timer.nsecsElapsed()) / 1e6;
    }

    double oneWay(const QByteArray& bytes, const QString& text) {
        echoing = false;
        arrived = 0;
        QElapsedTimer timer;
        timer.start();
        client.write(bytes);
        runUntil([&] { return arrived >= bytes.size(); });
        insertEntry(edit, QStringLiteral("<Bob>"), text);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        echoing = true;
        return ms;
    }
};

struct Row {
    const char* what;
    double measured;
    double floor;
    double goal; // largest ratio measured / floor allowed
};

void printRow(const Row& row) {
    BenchResult::costRow("message latency", row.what, BenchResult::withUnit(row.measured, "ms"),
                         BenchResult::withUnit(row.floor, "ms"), row.measured / row.floor,
                         row.goal);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Copy alice(QStringLiteral("Alice"));
    Copy bob(QStringLiteral("Bob"));
    alice.enter(QStringLiteral("/WAIT"));
    bob.enter(QStringLiteral("/CALL 127.0.0.1 %1").arg(alice.p().LocalPort));
    if (!runUntil([&] { return alice.p().IsConnected && bob.p().IsConnected; })) {
        std::fprintf(stderr, "the copies did not connect\n");
        return 1;
    }
    // The receiving copy alone: a raw peer writes what Bob would, Carol shows it.
    Copy carol(QStringLiteral("Carol"));
    carol.enter(QStringLiteral("/WAIT"));
    QTcpSocket rawPeer;
    rawPeer.connectToHost(QHostAddress::LocalHost, quint16(carol.p().LocalPort));
    if (!runUntil([&] { return carol.f().sckControl->State() == SocketControl::sckConnected; })) {
        std::fprintf(stderr, "the raw peer was not accepted\n");
        return 1;
    }
    Floor floor;
    if (!floor.open()) {
        std::fprintf(stderr, "the raw loopback connection did not open\n");
        return 1;
    }

    QTextDocument& shown = *alice.f().rtbData->document();
    QTextDocument& shownByCarol = *carol.f().rtbData->document();
    std::vector<double> latencies;
    std::vector<double> receiving;
    std::vector<double> floors;
    std::vector<double> oneWayFloors;
    for (int i = 0; i < LatencyMessages; ++i) {
        const QString text = QStringLiteral("message number %1 of the latency run").arg(i);
        bob.type(text);
        const QByteArray wire = bob.f().rtbCommands->TextRTF().toLatin1();
        settle();
        floors.push_back(floor.once(wire, text));

        settle();
        const int before = shown.characterCount();
        QElapsedTimer timer;
        timer.start();
        bob.pressEnter();
        if (!runUntil([&] { return shown.characterCount() > before; })) {
            std::fprintf(stderr, "message %d was not shown\n", i);
            return 1;
        }
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);

        settle();
        oneWayFloors.push_back(floor.oneWay(wire, text));
        settle();
        const int carolBefore = shownByCarol.characterCount();
        timer.restart();
        rawPeer.write(wire);
        if (!runUntil([&] { return shownByCarol.characterCount() > carolBefore; })) {
            std::fprintf(stderr, "message %d was not shown by the receiving copy\n", i);
            return 1;
        }
        receiving.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // A paste of 1 MiB, short lines as a long text has them, sent once.
    QString paste;
    for (int line = 0; paste.size() < 1024 * 1024; ++line)
        paste += QStringLiteral("line %1 of a long paste, Καλημέρα, with some words\n").arg(line);
    paste.chop(1);
    bob.type(paste);
    const QByteArray pasteWire = bob.f().rtbCommands->TextRTF().toLatin1();
    settle();
    const double pasteFloor = floor.once(pasteWire, paste);
    settle();
    const int beforePaste = shown.characterCount();
    QElapsedTimer pasteTimer;
    pasteTimer.start();
    bob.pressEnter();
    if (!runUntil([&] { return shown.characterCount() - beforePaste > paste.size(); })) {
        std::fprintf(stderr, "the paste was not shown whole\n");
        return 1;
    }
    const double pasteMs = double(pasteTimer.nsecsElapsed()) / 1e6;

    settle();
    const int blocksBefore = shown.blockCount();
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < BurstMessages; ++i)
        bob.enter(QStringLiteral("burst message %1").arg(i));
    const bool allShown =
        runUntil([&] { return shown.blockCount() - blocksBefore >= BurstMessages; });
    const double burstMs = double(burst.nsecsElapsed()) / 1e6;
    const int burstShown = shown.blockCount() - blocksBefore;

    QTextEdit bare;
    bare.resize(600, 400);
    bare.show();
    bare.moveCursor(QTextCursor::End);
    settle();
    QElapsedTimer insertions;
    insertions.start();
    for (int i = 0; i < BurstMessages; ++i)
        insertEntry(bare, QStringLiteral("<Bob>"), QStringLiteral("burst message %1").arg(i));
    QCoreApplication::processEvents();
    const double insertionsMs = double(insertions.nsecsElapsed()) / 1e6;

    std::printf("(%d messages for the latencies; floor: a raw loopback round trip of the same "
                "bytes, one way for the receiving copy alone, and a bare insertion of the entry "
                "in one edit block)\n",
                LatencyMessages);
    printRow({"median latency", percentile(latencies, 0.5), percentile(floors, 0.5), 1.25});
    printRow({"99th percentile latency", percentile(latencies, 0.99), percentile(floors, 0.99), 2});
    printRow({"median, receiving copy only", percentile(receiving, 0.5),
              percentile(oneWayFloors, 0.5), 1.25});
    printRow({"burst of 10,000 until the last is shown", burstMs, insertionsMs, 1.5});
    printRow({"one 1 MiB message, Enter to shown", pasteMs, pasteFloor, 2});
    const bool noneLost = allShown && burstShown == BurstMessages;
    BenchResult::row("message latency", "burst messages shown", std::to_string(burstShown),
                     std::to_string(BurstMessages) + " sent", "—", "all shown",
                     noneLost ? BenchResult::Holds::Yes : BenchResult::Holds::No);
    BenchResult::reportRow("message latency", "resident memory (VmRSS) after the burst",
                           BenchResult::withUnit(double(residentKiB()) / 1024, "MiB"));
    return 0;
}
