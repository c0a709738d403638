// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message latency between two copies of the program in one process, from Enter in one copy's
// command box (the line already typed) to the entry in the other copy's dialogue box (both windows
// shown), beside a floor measured in the same run. Then a burst of messages sent as fast as the
// sender can, and one message of 1 MiB, each beside its floor. The same latencies and burst
// between two copies in an encrypted chat stand beside those in the clear, and the TLS handshake
// of a call beside a bare TCP connection on the same loopback.
//
// Each floor is the cheapest honest way to do the same work: a command box, a sending and a
// receiving dialogue box, shown QTextEdits of the copies' sizes and font with their paragraphs
// left to right and no undo, as the copies' own, joined by a raw loopback connection. An entry is
// its label and its text in the entry's formats, in one edit block, the caret left at the end and
// only scrolled to; an arriving message is inserted as its last byte is read, and Qt merges the
// repaints whenever the event loop runs (no window paints while a latency is measured, though:
// see PaintsHeld).
// - latency: the line's bytes written and flushed, the entry inserted into the sending box, the
//   command box emptied, then the entry inserted into the receiving box;
// - receiving copy only: the bytes written, the entry inserted into a receiving box of its own;
// - burst: each line typed into the command box, its bytes written to the socket's buffer, the
//   entry inserted into the sending box and the command box emptied; each entry then inserted
//   into the receiving box as it arrives;
// - one 1 MiB message: as a latency, with the paste's text as the entry, the windows painting
//   meanwhile.
#include "bench_copy.h"
#include "bench_result.h"
#include "box_text_options.h"
#include "connection/encryption.h"
#include "floor_format.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "resident_memory.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int LatencyMessages = 3000;
constexpr int BurstMessages = 10'000;

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(fraction * values.size()));
    return values[at];
}

QTextCharFormat runFormat(const char* font, double points) {
    CharFormat format;
    format.fontName = QString::fromLatin1(font);
    format.size = points;
    format.color = 0;
    return floorFormat(format);
}

void insertEntry(QTextEdit& edit, const QString& text) {
    static const QTextCharFormat label = runFormat("Arial", 8);
    static const QTextCharFormat typed = runFormat("Tahoma", 8);
    QTextCursor cursor(edit.document());
    // Inside the edit block the move to the end lays nothing out.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!edit.document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(QStringLiteral("<Bob>"), label);
    cursor.insertText(text, typed);
    cursor.endEditBlock();
    // The caret, at the end before the entry, stays there; the entry is scrolled into view.
    edit.ensureCursorVisible();
}

// What is typed goes into an empty command box, as a person types it there.
void typeInto(QTextEdit& commands, const QString& line) {
    QTextCursor(commands.document()).insertText(line);
}

// Emptied the cheapest way Qt has: a line by a cursor's removal, a long paste by a new document,
// which costs a tenth of removing it.
void empty(QTextEdit& commands) {
    constexpr int LongPaste = 64 * 1024;
    if (commands.document()->characterCount() > LongPaste) {
        commands.clear();
        return;
    }
    QTextCursor cursor(commands.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void showLike(QTextEdit& box, const QWidget& copys) {
    box.setFont(copys.font());
    useTheBoxTextOptions(box);
    box.setUndoRedoEnabled(false);
    box.resize(copys.size());
    box.show();
    box.moveCursor(QTextCursor::End);
}

// A copy paints a window at most once a frame, so that here, where a message follows the one
// before within a millisecond instead of seconds, one message's repaint would fall into the next
// one's latency. While a latency is measured no window paints, the floor's boxes no more than the
// copies' windows; what they were asked to paint is asked again once it is over.
class PaintsHeld final : public QObject {
public:
    void hold() { holding_ = true; }

    void release() {
        holding_ = false;
        for (const QPointer<QWidget>& window : std::exchange(held_, {})) {
            if (!window)
                continue;
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!holding_ || event->type() != QEvent::UpdateRequest || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (std::find(held_.begin(), held_.end(), window) == held_.end())
            held_.emplace_back(window);
        return true;
    }

private:
    bool holding_ = false;
    std::vector<QPointer<QWidget>> held_;
};

// A single line's latency is measured with the paints held; a long paste takes long enough for
// its window to be painted meanwhile, as the program lets it be between the paste's pieces.
enum class Paints { Held, AsTheyCome };

// The floors' boxes and connection (see the top of the file).
struct Floor {
    explicit Floor(PaintsHeld& held)
        : paints(held) {}

    struct OnTheWay {
        qsizetype bytes;
        QString text;
        QTextEdit* box;
    };

    QTcpServer server;
    QTcpSocket sending;
    QTcpSocket* receiving = nullptr;
    PaintsHeld& paints;
    QTextEdit commands;
    QTextEdit sent;
    QTextEdit shown;
    QTextEdit shownAlone;
    std::deque<OnTheWay> onTheWay;
    qsizetype arrived = 0;

    bool open(FrmMain& copy) {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        sending.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!runUntil([this] { return server.hasPendingConnections(); }))
            return false;
        receiving = server.nextPendingConnection();
        QObject::connect(receiving, &QTcpSocket::readyRead, receiving, [this] { arrive(); });
        showLike(commands, *copy.rtbCommands);
        showLike(sent, *copy.rtbData);
        showLike(shown, *copy.rtbData);
        showLike(shownAlone, *copy.rtbData);
        if (!runUntil([this] { return sending.state() == QAbstractSocket::ConnectedState; }))
            return false;
        // Without it a write that follows one the peer has not answered waits for its delayed
        // acknowledgement.
        sending.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    void arrive() {
        arrived += receiving->readAll().size();
        while (!onTheWay.empty() && arrived >= onTheWay.front().bytes) {
            arrived -= onTheWay.front().bytes;
            insertEntry(*onTheWay.front().box, onTheWay.front().text);
            onTheWay.pop_front();
        }
    }

    void send(const QByteArray& bytes, const QString& text, bool flushed) {
        sending.write(bytes);
        if (flushed)
            sending.flush();
        onTheWay.push_back({bytes.size(), text, &shown});
        insertEntry(sent, text);
        empty(commands);
    }

    double once(const QByteArray& bytes, const QString& text, Paints held = Paints::Held) {
        typeInto(commands, text);
        settle();
        if (held == Paints::Held)
            paints.hold();
        QElapsedTimer timer;
        timer.start();
        send(bytes, text, true);
        runUntil([this] { return onTheWay.empty(); });
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        paints.release();
        return ms;
    }

    double oneWay(const QByteArray& bytes, const QString& text) {
        settle();
        paints.hold();
        QElapsedTimer timer;
        timer.start();
        sending.write(bytes);
        onTheWay.push_back({bytes.size(), text, &shownAlone});
        runUntil([this] { return onTheWay.empty(); });
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        paints.release();
        return ms;
    }

    double burst(const std::vector<QByteArray>& wires, const QStringList& lines) {
        settle();
        QElapsedTimer timer;
        timer.start();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            typeInto(commands, lines.at(i));
            send(wires.at(std::size_t(i)), lines.at(i), false);
        }
        runUntil([this] { return onTheWay.empty(); });
        return double(timer.nsecsElapsed()) / 1e6;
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

// Enter in one copy until the entry (more than `longerThan` characters) shows in the other, in
// milliseconds; negative if never.
double oneMessage(BenchCopy& from, BenchCopy& to, const QString& text, PaintsHeld& paints,
                  Paints held = Paints::Held, qsizetype longerThan = 0) {
    from.type(text);
    settle();
    const QTextDocument& shown = *to.f().rtbData->document();
    const int before = shown.characterCount();
    if (held == Paints::Held)
        paints.hold();
    QElapsedTimer timer;
    timer.start();
    from.pressEnter();
    const bool arrived = runUntil([&] { return shown.characterCount() - before > longerThan; });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    paints.release();
    return arrived ? ms : -1;
}

struct Burst {
    double ms; // until the last is shown, or until the wait gave up
    int shown;
};

Burst burstOf(BenchCopy& from, QTextDocument& shown, const QStringList& lines) {
    settle();
    const int blocksBefore = shown.blockCount();
    QElapsedTimer burst;
    burst.start();
    for (const QString& line : lines)
        from.enter(line);
    runUntil([&] { return shown.blockCount() - blocksBefore >= lines.size(); });
    return {double(burst.nsecsElapsed()) / 1e6, shown.blockCount() - blocksBefore};
}

// From the raw peer's write of a line's bytes to its entry in the receiving copy's dialogue box.
double shownAlone(QTcpSocket& rawPeer, BenchCopy& to, const QByteArray& wire, PaintsHeld& paints) {
    settle();
    const QTextDocument& shown = *to.f().rtbData->document();
    const int before = shown.characterCount();
    paints.hold();
    QElapsedTimer timer;
    timer.start();
    rawPeer.write(wire);
    const bool arrived = runUntil([&] { return shown.characterCount() > before; });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    paints.release();
    return arrived ? ms : -1;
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
    PaintsHeld paints;
    app.installEventFilter(&paints);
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
    Floor floor(paints);
    if (!floor.open(bob.f())) {
        std::fprintf(stderr, "the raw loopback connection did not open\n");
        return 1;
    }
    // The active window answers the input method about every move of its caret: neither the
    // copies' windows nor the floor's boxes are active, as when a person types elsewhere.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();

    QTextDocument& shown = *alice.f().rtbData->document();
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
        // Whatever runs first after the others pays for their traces in the caches: the three
        // latencies, and the receiving copy with its floor, take turns at going first.
        const std::array<std::function<bool()>, 3> latencySteps{
            [&] {
                floors.push_back(floor.once(wire, text));
                return true;
            },
            [&] {
                latencies.push_back(oneMessage(bob, alice, text, paints));
                return latencies.back() >= 0;
            },
            [&] {
                encryptedLatencies.push_back(oneMessage(erin, dave, text, paints));
                return encryptedLatencies.back() >= 0;
            },
        };
        const std::array<std::function<bool()>, 2> receivingSteps{
            [&] {
                oneWayFloors.push_back(floor.oneWay(wire, text));
                return true;
            },
            [&] {
                receiving.push_back(shownAlone(rawPeer, carol, wire, paints));
                return receiving.back() >= 0;
            },
        };
        for (std::size_t step = 0; step < latencySteps.size(); ++step) {
            if (!latencySteps[(std::size_t(i) + step) % latencySteps.size()]()) {
                std::fprintf(stderr, "message %d was not shown\n", i);
                return 1;
            }
        }
        for (std::size_t step = 0; step < receivingSteps.size(); ++step) {
            if (!receivingSteps[(std::size_t(i) + step) % receivingSteps.size()]()) {
                std::fprintf(stderr, "message %d was not shown by the receiving copy\n", i);
                return 1;
            }
        }
    }

    // A paste of 1 MiB, short lines as a long text has them, sent once.
    QString paste;
    for (int line = 0; paste.size() < 1024 * 1024; ++line)
        paste += QStringLiteral("line %1 of a long paste, Καλημέρα, with some words\n").arg(line);
    paste.chop(1);
    bob.type(paste);
    const QByteArray pasteWire = bob.f().rtbCommands->TextRTF().toLatin1();
    const double pasteFloor = floor.once(pasteWire, paste, Paints::AsTheyCome);
    const double pasteMs = oneMessage(bob, alice, paste, paints, Paints::AsTheyCome, paste.size());
    if (pasteMs < 0) {
        std::fprintf(stderr, "the paste was not shown whole\n");
        return 1;
    }

    QStringList burstLines;
    std::vector<QByteArray> burstWires;
    for (int i = 0; i < BurstMessages; ++i) {
        burstLines.append(QStringLiteral("burst message %1").arg(i));
        bob.type(burstLines.back());
        burstWires.push_back(bob.f().rtbCommands->TextRTF().toLatin1());
    }
    bob.type(QString());
    const double burstFloor = floor.burst(burstWires, burstLines);
    const Burst burst = burstOf(bob, shown, burstLines);
    const Burst encryptedBurst = burstOf(erin, shownByDave, burstLines);
    const Handshakes handshake = handshakes(50);

    std::printf("(%d messages for the latencies; floor: the same bytes over a raw loopback "
                "connection, each entry inserted in one edit block into a sending and a receiving "
                "box, or only a receiving box for the receiving copy alone)\n",
                LatencyMessages);
    printRow({"median latency", percentile(latencies, 0.5), percentile(floors, 0.5), 1.25});
    printRow({"99th percentile latency", percentile(latencies, 0.99), percentile(floors, 0.99), 2});
    printRow({"median, receiving copy only", percentile(receiving, 0.5),
              percentile(oneWayFloors, 0.5), 1.25});
    printRow({"burst of 10,000 until the last is shown", burst.ms, burstFloor, 1.5});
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
