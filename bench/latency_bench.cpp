// Message latency between two copies of the program in one process, from Enter in one copy's
// command box (the line already typed) to the entry in the other copy's dialogue box (both windows
// shown), beside a floor measured in the same run. Then a burst of messages sent as fast as the
// sender can, beside the same number of bare insertions, and one message of 1 MiB beside the same
// round trip and insertion. The same latencies and burst between two copies in an encrypted chat
// stand beside those in the clear, and the TLS handshake of a call beside a bare TCP connection on
// the same loopback.
//
// Floor: a raw QTcpSocket round trip of the same bytes, then the entry's two runs inserted into a
// shown QTextEdit in one edit block, the caret left at the end and only scrolled to; Qt merges
// the repaints of a burst's insertions into one when the event loop runs at its end.
#include "bench_copy.h"
#include "bench_result.h"
#include "connection/encryption.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "resident_memory.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int LatencyMessages = 1000;
constexpr int BurstMessages = 10'000;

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

// Waits, calls and waits until both copies have greeted each other.
bool chat(BenchCopy& waiting, BenchCopy& calling) {
    waiting.enter(QStringLiteral("/WAIT"));
    calling.enter(QStringLiteral("/CALL 127.0.0.1 %1").arg(waiting.p().LocalPort));
    return runUntil([&] { return waiting.p().IsConnected && calling.p().IsConnected; });
}

// Enter in one copy until the entry shows in the other, in milliseconds; negative if never.
double oneMessage(BenchCopy& from, QTextDocument& shown, const QString& text) {
    from.type(text);
    settle();
    const int before = shown.characterCount();
    QElapsedTimer timer;
    timer.start();
    from.pressEnter();
    if (!runUntil([&] { return shown.characterCount() > before; }))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Burst {
    double ms; // until the last is shown, or until the wait gave up
    int shown;
};

Burst burstOf(BenchCopy& from, QTextDocument& shown) {
    settle();
    const int blocksBefore = shown.blockCount();
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < BurstMessages; ++i)
        from.enter(QStringLiteral("burst message %1").arg(i));
    runUntil([&] { return shown.blockCount() - blocksBefore >= BurstMessages; });
    return {double(burst.nsecsElapsed()) / 1e6, shown.blockCount() - blocksBefore};
}

// The median of a call's TLS handshake, from Connect to the Connected event (the waiting control
// takes the caller through it before its request), beside bare TCP connections.
struct Handshakes {
    double encrypted;
    double bare;
};

Handshakes handshakes(int rounds) {
    const TlsIdentity caller = TlsIdentity::make();
    const TlsIdentity waiter = TlsIdentity::make();
    std::vector<double> encrypted;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        SocketControl waiting;
        waiting.setIdentitySource([&] { return waiter; });
        QObject::connect(&waiting, &SocketControl::ConnectionRequest, &waiting, [&](int id) {
            waiting.Close();
            waiting.Accept(id);
        });
        waiting.setLocalPort(0);
        waiting.Listen();
        SocketControl calling;
        calling.setIdentitySource([&] { return caller; });
        calling.setEncryptedOnly(true);
        calling.setRemoteHost(QStringLiteral("127.0.0.1"));
        calling.setRemotePort(waiting.LocalPort());
        bool connected = false;
        QObject::connect(&calling, &SocketControl::Connected, &calling, [&] { connected = true; });
        QElapsedTimer timer;
        timer.start();
        calling.Connect();
        if (!runUntil([&] { return connected; }, 10'000))
            return {-1, -1};
        encrypted.push_back(double(timer.nsecsElapsed()) / 1e6);

        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        QTcpSocket client;
        timer.restart();
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!runUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }))
            return {-1, -1};
        bare.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {percentile(encrypted, 0.5), percentile(bare, 0.5)};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BenchCopy alice(QStringLiteral("Alice"));
    BenchCopy bob(QStringLiteral("Bob"));
    if (!chat(alice, bob)) {
        std::fprintf(stderr, "the copies did not connect\n");
        return 1;
    }
    // The same two copies again, in an encrypted chat: the caller's setting is enough.
    BenchCopy dave(QStringLiteral("Dave"));
    BenchCopy erin(QStringLiteral("Erin"));
    Encryption::setEncryptCalls(erin.p(), true);
    if (!chat(dave, erin) || !dave.f().sckControl->IsEncrypted()) {
        std::fprintf(stderr, "the copies did not connect encrypted\n");
        return 1;
    }
    // The receiving copy alone: a raw peer writes what Bob would, Carol shows it.
    BenchCopy carol(QStringLiteral("Carol"));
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
    QTextDocument& shownByDave = *dave.f().rtbData->document();
    std::vector<double> encryptedLatencies;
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

        const double plain = oneMessage(bob, shown, text);
        if (plain < 0) {
            std::fprintf(stderr, "message %d was not shown\n", i);
            return 1;
        }
        latencies.push_back(plain);

        settle();
        oneWayFloors.push_back(floor.oneWay(wire, text));
        settle();
        const int carolBefore = shownByCarol.characterCount();
        QElapsedTimer timer;
        timer.start();
        rawPeer.write(wire);
        if (!runUntil([&] { return shownByCarol.characterCount() > carolBefore; })) {
            std::fprintf(stderr, "message %d was not shown by the receiving copy\n", i);
            return 1;
        }
        receiving.push_back(double(timer.nsecsElapsed()) / 1e6);

        const double encrypted = oneMessage(erin, shownByDave, text);
        if (encrypted < 0) {
            std::fprintf(stderr, "message %d was not shown in the encrypted chat\n", i);
            return 1;
        }
        encryptedLatencies.push_back(encrypted);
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

    const Burst burst = burstOf(bob, shown);
    const Burst encryptedBurst = burstOf(erin, shownByDave);
    const Handshakes handshake = handshakes(50);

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
    printRow({"burst of 10,000 until the last is shown", burst.ms, insertionsMs, 1.5});
    printRow({"one 1 MiB message, Enter to shown", pasteMs, pasteFloor, 2});
    const bool noneLost = burst.shown == BurstMessages && encryptedBurst.shown == BurstMessages;
    BenchResult::row("message latency", "burst messages shown, in the clear / encrypted",
                     std::to_string(burst.shown) + " / " + std::to_string(encryptedBurst.shown),
                     std::to_string(BurstMessages) + " sent", "—", "all shown",
                     noneLost ? BenchResult::Holds::Yes : BenchResult::Holds::No);
    printRow({"median latency, encrypted beside in the clear", percentile(encryptedLatencies, 0.5),
              percentile(latencies, 0.5), 1.1});
    printRow({"burst of 10,000, encrypted beside in the clear", encryptedBurst.ms, burst.ms, 1.2});
    BenchResult::reportRow("message latency", "TLS handshake of a call (median of 50)",
                           BenchResult::withUnit(handshake.encrypted, "ms"),
                           BenchResult::withUnit(handshake.bare, "ms") + " (bare TCP connect)",
                           BenchResult::times(handshake.encrypted / handshake.bare));
    BenchResult::reportRow("message latency", "resident memory (VmRSS) after the burst",
                           BenchResult::withUnit(double(residentKiB()) / 1024, "MiB"));
    return 0;
}
