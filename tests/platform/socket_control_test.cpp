// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/socket_control.h"

#include "failure_number.h"
#include "platform/code_page.h"
#include "platform/failure.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>

using Action = std::function<void(SocketControl&)>;
// The situations closeWorksInEveryState starts from. They are finer than State(): RequestPending
// is a listening control that has a caller waiting, PeerClosed shows as sckClosing and Failed as
// sckError.
enum class Reached { Closed, Listening, RequestPending, Connecting, Connected, PeerClosed, Failed };
// Test data columns travel through QVariant, so the types used as columns must be known to the
// meta-type system.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Reached)

namespace {

constexpr int SlowTimeout = 30000; // a resolver that has to give up on a name

// Port 0 lets the system choose, which keeps tests from colliding on a fixed port. The real number
// can be read only after Listen, so it is returned from there.
int listenOnAnyPort(SocketControl& server) {
    server.setLocalPort(0);
    server.Listen();
    return server.LocalPort();
}

// Only starts the call: the outcome comes later through Connected or Error, so the caller has to
// run the event loop. Bad hosts and ports fail inside this function instead, which
// membersThatCannotWorkFail relies on.
void call(SocketControl& client, const QString& host, int port) {
    client.setRemoteHost(host);
    client.setRemotePort(port);
    client.Connect();
}

// Tries a real listen instead of asking for the configuration. The probe gives its port back when
// it goes out of scope.
bool hasIpv6Loopback() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

// A port nobody listens on: one the system just gave out and took back.
int closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    // The number is read before the destructor ends the listening, so a call made to it afterwards
    // is refused.
    return server.serverPort();
}

// Collects everything a control receives, the way the program's DataArrival handler takes it.
struct Receiver {
    // The handler keeps a pointer to this Receiver, so the object must not be copied or moved
    // while the control can still tell of data.
    explicit Receiver(SocketControl& control) {
        QObject::connect(&control, &SocketControl::DataArrival, &control,
                         [this, &control](int) { bytes += control.GetBytes(); });
    }
    // Appended to on every arrival, because TCP may deliver one SendData in several pieces.
    QByteArray bytes;
};

// Gives 256 characters, one for each byte from 0 to 255, so that encoding them again must give
// back the same 256 bytes.
QString allBytesAsText() {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));
    return CodePage::greek().decode(bytes);
}

} // namespace

// Drives real SocketControl objects against each other, or against plain Qt sockets, over the
// loopback. Each test owns its controls as locals, so no connection outlives its test. Signals are
// delivered by the event loop, which is why expectations about the other side are waited for with
// QTRY or a spy, while those about the control just called are checked at once.
class SocketControlTest : public QObject {
    Q_OBJECT

private:
    // Listens, calls and accepts the way the program does: Close, then Accept, in the handler.
    bool connectPair(SocketControl& server, SocketControl& client,
                     const QString& host = QStringLiteral("127.0.0.1")) {
        const int port = listenOnAnyPort(server);
        // The connection handle is kept so that this handler can be removed below. Left in place,
        // it would accept later callers behind the back of the test that uses the pair.
        const auto accept =
            connect(&server, &SocketControl::ConnectionRequest, &server, [&server](int id) {
                // Close ends the listening but keeps the request that is being told, so Accept can
                // still take it over.
                server.Close();
                server.Accept(id);
            });
        // The spy must exist before the call, or an early Connected would be missed.
        QSignalSpy connected(&client, &SocketControl::Connected);
        call(client, host, port);
        // The two ends get there at different moments: the server inside its handler, the client
        // when its own event is delivered. Waiting for both gives the test a settled pair.
        const bool done = QTest::qWaitFor(
            [&] { return server.State() == SocketControl::sckConnected && connected.count() == 1; },
            5000);
        disconnect(accept);
        return done && client.State() == SocketControl::sckConnected;
    }

    // Brings a control into a state, with the peer it needs kept in `peer`.
    bool reach(Reached state, SocketControl& control, SocketControl& peer) {
        // Each case returns whether the state was really reached, so a failed setup stops the test
        // instead of letting it check the wrong state.
        switch (state) {
        case Reached::Closed:
            return control.State() == SocketControl::sckClosed;
        case Reached::Listening:
            listenOnAnyPort(control);
            return control.State() == SocketControl::sckListening;
        case Reached::RequestPending: {
            // Nobody answers the request here, so it is still pending when the function returns.
            QSignalSpy requests(&control, &SocketControl::ConnectionRequest);
            // The port argument is worked out before call runs, so the control is already
            // listening when the peer calls.
            call(peer, QStringLiteral("127.0.0.1"), listenOnAnyPort(control));
            return requests.wait(5000);
        }
        case Reached::Connecting:
            // No events run between the call and the check, so the refusal is still on its way.
            // The close test needs exactly that late news.
            call(control, QStringLiteral("127.0.0.1"), closedPort());
            return control.State() == SocketControl::sckConnecting;
        case Reached::Connected:
            // The control under test is the caller here and the peer is the one that listens and
            // accepts.
            return connectPair(peer, control);
        case Reached::PeerClosed:
            if (!connectPair(peer, control))
                return false;
            // The control has no Closed handler that would close it in turn, so it stays in
            // sckClosing.
            peer.Close();
            return QTest::qWaitFor([&] { return control.State() == SocketControl::sckClosing; });
        case Reached::Failed:
            // The same call as for Connecting, but this time the refusal is waited for.
            call(control, QStringLiteral("127.0.0.1"), closedPort());
            return QTest::qWaitFor([&] { return control.State() == SocketControl::sckError; });
        }
        return false;
    }

private slots:
    void listeningOnPortZeroGivesTheChosenPort() {
        SocketControl server;
        QCOMPARE(server.State(), int(SocketControl::sckClosed));
        const int port = listenOnAnyPort(server);
        QVERIFY(port > 0);
        QCOMPARE(server.State(), int(SocketControl::sckListening));

        // A plain socket proves that the reported port really takes connections, without relying
        // on the calling side of SocketControl.
        QTcpSocket plain;
        plain.connectToHost(QHostAddress::LocalHost, quint16(port));
        QVERIFY(plain.waitForConnected(5000));
    }

    void callAcceptAndExchange_data() {
        QTest::addColumn<QString>("host");
        QTest::newRow("IPv4 loopback") << QStringLiteral("127.0.0.1");
        QTest::newRow("IPv6 loopback") << QStringLiteral("::1");
    }

    void callAcceptAndExchange() {
        QFETCH(QString, host);
        // Only the IPv6 address contains a colon, so the IPv4 row runs on every machine.
        if (host.contains(QLatin1Char(':')) && !hasIpv6Loopback())
            QSKIP("This machine has no IPv6 loopback");
        SocketControl server;
        SocketControl client;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        QSignalSpy connected(&client, &SocketControl::Connected);
        const int port = listenOnAnyPort(server);
        call(client, host, port);
        QCOMPARE(client.State(), int(SocketControl::sckConnecting));
        QVERIFY(requests.wait(5000));
        QCOMPARE(server.RemoteHostIP(), host);

        // Close makes the state sckClosed, yet the request survives it and can be accepted by the
        // id that came with the signal.
        server.Close();
        QCOMPARE(server.State(), int(SocketControl::sckClosed));
        server.Accept(requests.first().first().toInt());
        QCOMPARE(server.State(), int(SocketControl::sckConnected));
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(client.State(), int(SocketControl::sckConnected));

        QCOMPARE(client.RemoteHostIP(), host);
        QCOMPARE(client.RemotePort(), port);
        // The accepted connection keeps the port that was listened on, and each side's remote port
        // is the other side's local one.
        QCOMPARE(server.LocalPort(), port);
        QVERIFY(client.LocalPort() > 0);
        QCOMPARE(server.RemotePort(), client.LocalPort());

        // Every byte value goes over one byte per character, both ways.
        const QString everyByte = allBytesAsText();
        // This text has 20 characters, so each side must receive 20 + 256 = 276 bytes. An encoding
        // with two bytes per Greek letter would give more.
        const QString greek = QStringLiteral("Καλημέρα, τι κάνεις;");
        Receiver atServer(server);
        Receiver atClient(client);
        // The two directions carry the parts in opposite order, so a control that read back its
        // own data would be noticed.
        client.SendData(greek + everyByte);
        server.SendData(everyByte + greek);
        // The full length is waited for first, since the content can be compared only when the
        // last piece is in.
        QTRY_COMPARE(atServer.bytes.size(), greek.size() + 256);
        QTRY_COMPARE(atClient.bytes.size(), greek.size() + 256);
        QCOMPARE(CodePage::greek().decode(atServer.bytes), greek + everyByte);
        QCOMPARE(CodePage::greek().decode(atClient.bytes), everyByte + greek);
        // Skips the 20 bytes of the greeting and compares the rest as raw bytes, so an error that
        // encoding and decoding share evenly is not the only thing looked at.
        QCOMPARE(atServer.bytes.mid(greek.size()), CodePage::greek().encode(everyByte));
    }

    void getDataDecodesWhatArrived() {
        SocketControl server;
        SocketControl client;
        QVERIFY(connectPair(server, client));
        QSignalSpy arrivals(&server, &SocketControl::DataArrival);
        client.SendData(QStringLiteral("Γειά"));
        QVERIFY(arrivals.wait(5000));
        // DataArrival carries a byte count: four letters make 4 bytes in the code page, where
        // UTF-8 would make 8.
        QTRY_COMPARE(arrivals.last().first().toInt(), 4);
        QCOMPARE(server.GetData(), QStringLiteral("Γειά"));
        // The first GetData took everything, and reading again gives an empty text instead of a
        // failure.
        QCOMPARE(server.GetData(), QString());
    }

    void closingOneSideClosesTheOther_data() {
        QTest::addColumn<bool>("serverCloses");
        QTest::newRow("caller closes") << false;
        QTest::newRow("answerer closes") << true;
    }

    void closingOneSideClosesTheOther() {
        QFETCH(bool, serverCloses);
        SocketControl server;
        SocketControl client;
        QVERIFY(connectPair(server, client));
        // The references let one test body serve both rows, with either end in the closing role.
        SocketControl& closing = serverCloses ? server : client;
        SocketControl& other = serverCloses ? client : server;
        QSignalSpy closingClosed(&closing, &SocketControl::Closed);
        QSignalSpy otherClosed(&other, &SocketControl::Closed);
        Receiver receiver(other);
        // The program's Closed handler closes the control while the event is still being told.
        QByteArray receivedAtClose;
        // Stays -1 unless the Closed handler runs, which then stores the state it saw.
        int stateAtClose = -1;
        // Bytes and state are noted before Close, because Close moves the control from sckClosing
        // to sckClosed.
        connect(&other, &SocketControl::Closed, this, [&] {
            receivedAtClose = receiver.bytes;
            stateAtClose = other.State();
            other.Close();
        });

        // What was sent just before the close still arrives, before the Closed event.
        closing.SendData(QStringLiteral("bye"));
        closing.Close();
        QCOMPARE(closing.State(), int(SocketControl::sckClosed));
        QTRY_COMPARE(otherClosed.count(), 1);
        QCOMPARE(receivedAtClose, QByteArray("bye"));
        QCOMPARE(stateAtClose, int(SocketControl::sckClosing));
        QCOMPARE(other.State(), int(SocketControl::sckClosed));
        // Closed tells only of the other side's close; the side that called Close itself hears
        // nothing.
        QCOMPARE(closingClosed.count(), 0);
    }

    void closeWorksInEveryState_data() {
        QTest::addColumn<Reached>("state");
        QTest::newRow("closed") << Reached::Closed;
        QTest::newRow("listening") << Reached::Listening;
        QTest::newRow("request pending") << Reached::RequestPending;
        QTest::newRow("connecting") << Reached::Connecting;
        QTest::newRow("connected") << Reached::Connected;
        QTest::newRow("peer closed") << Reached::PeerClosed;
        QTest::newRow("failed") << Reached::Failed;
    }

    void closeWorksInEveryState() {
        QFETCH(Reached, state);
        SocketControl control;
        SocketControl peer;
        QVERIFY(reach(state, control, peer));
        // Counting starts after the state is reached, so the events that led there are not
        // counted.
        int lateEvents = 0;
        const auto count = [&] { ++lateEvents; };
        connect(&control, &SocketControl::Connected, this, count);
        connect(&control, &SocketControl::Closed, this, count);
        connect(&control, &SocketControl::DataArrival, this, count);
        connect(&control, &SocketControl::Error, this, count);
        connect(&control, &SocketControl::ConnectionRequest, this, count);
        QSignalSpy peerClosed(&peer, &SocketControl::Closed);
        // Read before the control closes, since that close changes the peer's state. A connected
        // peer sends something the control has not read, so that data is under way when Close is
        // called.
        const bool peerConnected = peer.State() == SocketControl::sckConnected;
        if (peerConnected)
            peer.SendData(QStringLiteral("unread"));

        control.Close();
        // Closing a control that is already closed must do nothing.
        control.Close();
        QCOMPARE(control.State(), int(SocketControl::sckClosed));
        if (peerConnected)
            QTRY_COMPARE(peerClosed.count(), 1);
        // The old connection's late news (data, the refusal, the peer's close) stays away.
        QVERIFY(!QTest::qWaitFor([&] { return lateEvents > 0; }, 200));
        QCOMPARE(control.State(), int(SocketControl::sckClosed));

        // The control is reused for the next chat.
        SocketControl caller;
        // The counting handlers are still attached, but their count is no longer looked at, so the
        // events of this new connection do no harm.
        QVERIFY(connectPair(control, caller));
    }

    void aSecondCallerWhileARequestIsPendingIsTurnedAway() {
        SocketControl server;
        SocketControl first;
        SocketControl second;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        const int port = listenOnAnyPort(server);
        call(first, QStringLiteral("127.0.0.1"), port);
        QVERIFY(requests.wait(5000));

        QSignalSpy secondClosed(&second, &SocketControl::Closed);
        call(second, QStringLiteral("127.0.0.1"), port);
        // The server is still listening, so the second caller gets through at the TCP level and is
        // then dropped. It therefore sees Closed and not a refusal.
        QTRY_COMPARE(secondClosed.count(), 1);
        // The program is not told about the caller that was turned away.
        QCOMPARE(requests.count(), 1);

        // The request that waited is still the one accepted.
        server.Close();
        server.Accept(requests.first().first().toInt());
        Receiver receiver(server);
        QTRY_COMPARE(first.State(), int(SocketControl::sckConnected));
        first.SendData(QStringLiteral("first"));
        QTRY_COMPARE(receiver.bytes, QByteArray("first"));
    }

    void aSecondCallerWhileConnectedIsTurnedAway() {
        SocketControl server;
        SocketControl first;
        QVERIFY(connectPair(server, first));
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        SocketControl second;
        QSignalSpy errors(&second, &SocketControl::Error);
        // The accept was preceded by Close, so nobody listens on this port any more and the system
        // refuses the call. That is why an Error is expected here, unlike with a pending request.
        call(second, QStringLiteral("127.0.0.1"), server.LocalPort());
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toInt(), ErrorNumber::SocketConnectionRefused);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(server.State(), int(SocketControl::sckConnected));
    }

    void aRejectedRequestClosesTheCaller() {
        SocketControl server;
        SocketControl client;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        call(client, QStringLiteral("127.0.0.1"), listenOnAnyPort(server));
        QVERIFY(requests.wait(5000));
        QSignalSpy closed(&client, &SocketControl::Closed);
        // Close without an Accept is how a request is rejected.
        server.Close();
        QTRY_COMPARE(closed.count(), 1);
        // The wait above let events run, and by then the request is gone. An Accept therefore has
        // to follow the Close directly, within the same handler.
        QCOMPARE(failureNumber([&] { server.Accept(requests.first().first().toInt()); }),
                 ErrorNumber::SocketWrongState);
    }

    void whatTheCallerDidBeforeTheAcceptIsToldAfterIt() {
        SocketControl server;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        const int port = listenOnAnyPort(server);
        // A plain socket can write and hang up at exact moments, independently of how
        // SocketControl closes.
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, quint16(port));
        QVERIFY(requests.wait(5000));
        caller.write("early");
        // disconnectFromHost sends what is still waiting to be written before it closes, so the
        // server gets both the text and the end.
        caller.disconnectFromHost();
        // The request has seen the data and the close before the program answers.
        auto* request = server.findChild<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(request);
        QTRY_COMPARE(request->state(), QAbstractSocket::UnconnectedState);

        QStringList events;
        // Both handlers write to one list, so the order of data and close can be checked as well
        // as their presence.
        connect(&server, &SocketControl::DataArrival, this,
                [&] { events << QStringLiteral("data ") + server.GetData(); });
        connect(&server, &SocketControl::Closed, this, [&] { events << QStringLiteral("closed"); });
        server.Close();
        server.Accept(requests.first().first().toInt());
        QTRY_COMPARE(events, QStringList({QStringLiteral("data early"), QStringLiteral("closed")}));
        // The handler does not call Close, so the control stays in sckClosing.
        QCOMPARE(server.State(), int(SocketControl::sckClosing));
    }

    void dataThatCameDuringTheHandlerIsAnnounced() {
        SocketControl server;
        SocketControl client;
        QVERIFY(connectPair(server, client));
        auto* connection = server.findChild<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(connection);
        QStringList arrivals;
        // Limits the extra message to the first arrival; without it every arrival would cause
        // another one.
        bool sentAgain = false;
        connect(&server, &SocketControl::DataArrival, this, [&] {
            // Empties the buffer first, so the bytes counted further down belong to the second
            // message alone.
            arrivals << server.GetData();
            if (sentAgain)
                return;
            // The handler yields to events, as the program's handlers do, while more comes in.
            sentAgain = true;
            client.SendData(QStringLiteral("second"));
            // Waits inside the handler until the 6 bytes of "second" are there. Qt does not emit
            // readyRead again from within its own slot, so data arriving now would go untold if
            // the control did not look again after the handler.
            QTRY_VERIFY(connection->bytesAvailable() == 6);
        });
        client.SendData(QStringLiteral("first"));
        QTRY_COMPARE(arrivals, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    }

    void aCallToAClosedPortIsRefused() {
        SocketControl client;
        QSignalSpy errors(&client, &SocketControl::Error);
        QSignalSpy closed(&client, &SocketControl::Closed);
        call(client, QStringLiteral("127.0.0.1"), closedPort());
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toInt(), ErrorNumber::SocketConnectionRefused);
        // The error's second argument is the message text, which must not be empty.
        QVERIFY(!errors.first().at(1).toString().isEmpty());
        QCOMPARE(client.State(), int(SocketControl::sckError));
        // A call that never connected ends with Error alone, not with Closed as well.
        QCOMPARE(closed.count(), 0);
    }

    void aCallToAnUnknownHostReportsHostNotFound() {
        SocketControl client;
        QSignalSpy errors(&client, &SocketControl::Error);
        // The .invalid domain is reserved and never resolves, so the call fails at the name lookup
        // and the port does not matter.
        call(client, QStringLiteral("nonexistent.invalid"), 1);
        // Looking up the name already counts as connecting.
        QCOMPARE(client.State(), int(SocketControl::sckConnecting));
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, SlowTimeout);
        QCOMPARE(errors.first().first().toInt(), ErrorNumber::SocketHostNotFound);
        QCOMPARE(client.State(), int(SocketControl::sckError));
    }

    void listeningOnAPortInUseFails() {
        SocketControl first;
        const int port = listenOnAnyPort(first);
        SocketControl second;
        second.setLocalPort(port);
        // The failure is raised by Listen itself, not told later through Error, and it leaves the
        // control closed.
        QCOMPARE(failureNumber([&] { second.Listen(); }), ErrorNumber::SocketAddressInUse);
        QCOMPARE(second.State(), int(SocketControl::sckClosed));

        // A port held on the loopback address alone must count as in use too. The same control is
        // used again, so a failed Listen must not block the next attempt.
        QTcpServer loopbackOnly;
        QVERIFY(loopbackOnly.listen(QHostAddress::LocalHost, 0));
        second.setLocalPort(loopbackOnly.serverPort());
        QCOMPARE(failureNumber([&] { second.Listen(); }), ErrorNumber::SocketAddressInUse);
    }

    // Each row pairs an action on a fresh control with the failure number it must raise. Which
    // member inside the action raises it is not checked.
    void membersThatCannotWorkFail_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("number");
        // -1 and 65536 lie just outside the range on either side; 0 is valid and means any port.
        QTest::newRow("local port below 0") << Action([](SocketControl& s) { s.setLocalPort(-1); })
                                            << ErrorNumber::InvalidPropertyValue;
        QTest::newRow("local port above 65535")
            << Action([](SocketControl& s) { s.setLocalPort(65536); })
            << ErrorNumber::InvalidPropertyValue;
        // Cut down to 16 bits, 70000 would become 4464 and the call would go to a wrong port, so
        // the value has to be refused.
        QTest::newRow("remote port above 65535")
            << Action([](SocketControl& s) { call(s, QStringLiteral("127.0.0.1"), 70000); })
            << ErrorNumber::InvalidPropertyValue;
        // Here the 16-bit value would be 65531, again a port that nobody asked for.
        QTest::newRow("remote port below 0")
            << Action([](SocketControl& s) { call(s, QStringLiteral("127.0.0.1"), -5); })
            << ErrorNumber::InvalidPropertyValue;
        // A host of nothing but spaces counts as missing. The port is valid, so the host must be
        // what fails.
        QTest::newRow("connect without host")
            << Action([](SocketControl& s) { call(s, QStringLiteral("  "), 80); })
            << ErrorNumber::SocketInvalidArgument;
        QTest::newRow("send while closed")
            << Action([](SocketControl& s) { s.SendData(QStringLiteral("x")); })
            << ErrorNumber::SocketWrongState;
        // A listening control has no other side to send to, so this fails just as it does when
        // closed.
        QTest::newRow("send while listening") << Action([](SocketControl& s) {
            listenOnAnyPort(s);
            s.SendData(QStringLiteral("x"));
        }) << ErrorNumber::SocketWrongState;
        // The state is what counts here: the failure is the wrong-state one and not the address in
        // use.
        QTest::newRow("listen while listening") << Action([](SocketControl& s) {
            listenOnAnyPort(s);
            s.Listen();
        }) << ErrorNumber::SocketWrongState;
        // With no request at all the state is wrong, whatever the id. An unknown id while a
        // request waits gives SocketInvalidArgument instead.
        QTest::newRow("accept without request")
            << Action([](SocketControl& s) { s.Accept(1); }) << ErrorNumber::SocketWrongState;
        QTest::newRow("udp") << Action([](SocketControl& s) {
            s.setProtocol(SocketControl::ProtocolValue::Udp);
        }) << ErrorNumber::InvalidPropertyValue;
    }

    void membersThatCannotWorkFail() {
        QFETCH(Action, action);
        QFETCH(int, number);
        // A new control for each row keeps the state left by one action out of the next.
        SocketControl control;
        QCOMPARE(failureNumber([&] { action(control); }), number);
    }

    void acceptWithAnUnknownRequestFails() {
        SocketControl server;
        SocketControl client;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        call(client, QStringLiteral("127.0.0.1"), listenOnAnyPort(server));
        QVERIFY(requests.wait(5000));
        server.Close();
        const int id = requests.first().first().toInt();
        // Only one request was made, so id + 1 belongs to none. The failed attempt must leave the
        // real request waiting, which the next Accept proves.
        QCOMPARE(failureNumber([&] { server.Accept(id + 1); }), ErrorNumber::SocketInvalidArgument);
        server.Accept(id);
        QCOMPARE(server.State(), int(SocketControl::sckConnected));
    }

    void aListenAfterARejectedRequestDropsIt() {
        SocketControl server;
        SocketControl client;
        QSignalSpy requests(&server, &SocketControl::ConnectionRequest);
        call(client, QStringLiteral("127.0.0.1"), listenOnAnyPort(server));
        QVERIFY(requests.wait(5000));
        const int id = requests.first().first().toInt();
        server.Close();
        // No events run after the first Close, so it is the new Listen that drops the old request.
        // The Close after it brings the control back to the state in which an Accept would
        // otherwise work.
        listenOnAnyPort(server);
        server.Close();
        QCOMPARE(failureNumber([&] { server.Accept(id); }), ErrorNumber::SocketWrongState);
    }

    void theLocalAddressIsAnIpv4Address() {
        SocketControl control;
        // Text that is no address would give an unknown protocol, so this also checks that LocalIP
        // can be parsed.
        const QHostAddress address(control.LocalIP());
        QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY(!control.LocalHostName().isEmpty());
    }
};

// Sockets need an event loop but no window system, so a core application is enough.
QTEST_GUILESS_MAIN(SocketControlTest)
#include "socket_control_test.moc"
