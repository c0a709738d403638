// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure_number.h"
#include "platform/arriving_caller.h"
#include "platform/failure.h"
#include "platform/safety_number.h"
#include "platform/socket_control.h"
#include "platform/tls_opening.h"
#include "relays.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Sets SocketControl objects against each other over loopback, and against plain or older TLS
// peers, to pin down when a call is encrypted, refused or cut off. In the relayed tests the
// waiting control listens first, the relay is built on its port and the caller dials the relay, so
// the bytes on the wire can be compared with the bytes delivered. Results come through the event
// loop, so spies are attached before the call starts and the outcome is awaited. The metatypes let
// the two enums travel in test columns and signal arguments.
Q_DECLARE_METATYPE(TlsOpening::Kind)
Q_DECLARE_METATYPE(EncryptionFailure)

namespace {

// Sixteen bytes, long enough that encrypted bytes have next to no chance of containing it by
// accident.
const QByteArray Word = "xylophone-quartz";

// One side of a test: a control with an identity of its own.
struct Side {
    // Both lambdas keep this, so a Side has to stay at the address where it was built.
    explicit Side(bool encryptedOnly) {
        control.setIdentitySource([this] { return identity; });
        control.setEncryptedOnly(encryptedOnly);
        // The announced byte count is ignored and what GetBytes returns is appended, so received
        // holds the whole stream however it was cut up on the way.
        QObject::connect(&control, &SocketControl::DataArrival, &control,
                         [this](int) { received += control.GetBytes(); });
    }
    // Declared before control and so destroyed after it: the identity source never returns a dead
    // member.
    TlsIdentity identity = TlsIdentity::make();
    SocketControl control;
    QByteArray received;
};

// Port 0 lets the system pick a free port, so LocalPort has to be read after Listen. The number
// returned is the one to dial.
int listen(SocketControl& control) {
    control.setLocalPort(0);
    control.Listen();
    return control.LocalPort();
}

// Does not wait for the outcome; the tests follow it through signals or State. A Failure thrown by
// Connect passes straight through, which withoutAnIdentityNothingIsEncrypted relies on.
void call(SocketControl& control, int port) {
    control.setRemoteHost(QStringLiteral("127.0.0.1"));
    control.setRemotePort(port);
    control.Connect();
}

// The waiting side takes the request the way the program does: Close, then Accept.
void acceptRequests(SocketControl& control) {
    QObject::connect(&control, &SocketControl::ConnectionRequest, &control, [&control](int id) {
        control.Close();
        control.Accept(id);
    });
}

} // namespace

// Has no fields: controls, relays and spies are local to a test, so no test depends on another
// having run. Qt Test calls a slot once for each row of the slot with the same name plus _data.
class EncryptedSocketTest : public QObject {
    Q_OBJECT

private:
    // Calls through a relay that records the wire; true once both sides are connected.
    bool connectThrough(TcpRelay& relay, Side& waiter, Side& caller) {
        // The handler is attached before the call starts, so the request finds it in place. A
        // second use on the same waiter would add a second handler and accept twice.
        acceptRequests(waiter.control);
        call(caller.control, relay.port());
        return QTest::qWaitFor(
            [&] {
                // Both states are needed, as one side may be connected while the other is still on
                // its way. After ten seconds without that the result is false.
                return waiter.control.State() == SocketControl::sckConnected &&
                       caller.control.State() == SocketControl::sckConnected;
            },
            10000);
    }

private slots:
    // The rows fix the rule: an empty opening or a lone 0x16 stays undecided until the time is up
    // and then counts as plain, while 0x16 0x03 is encrypted at once.
    void theFirstBytesTellAnEncryptedCaller_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("hadTime");
        QTest::addColumn<TlsOpening::Kind>("kind");
        using K = TlsOpening::Kind;
        QTest::newRow("nothing yet") << QByteArray() << false << K::Undecided;
        QTest::newRow("nothing in time") << QByteArray() << true << K::Plain;
        QTest::newRow("half a header") << QByteArray("\x16") << false << K::Undecided;
        QTest::newRow("half a header in time") << QByteArray("\x16") << true << K::Plain;
        QTest::newRow("handshake record") << QByteArray("\x16\x03") << false << K::Encrypted;
        QTest::newRow("client hello")
            << QByteArray("\x16\x03\x01\x02\x00\x01") << true << K::Encrypted;
        // The first byte fits but the second is not 3, so two bytes are enough to call it plain
        // without waiting.
        QTest::newRow("another version") << QByteArray("\x16\x02") << false << K::Plain;
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end: 1 + 8 letters = 9.
        QTest::newRow("a greeting") << QByteArray("\0Parlavox", 9) << false << K::Plain;
        QTest::newRow("a chat message") << QByteArray("{\\rtf1") << false << K::Plain;
        // The version byte fits here, but a TLS client opens with a handshake record (0x16), not
        // with an alert (0x15).
        QTest::newRow("an alert record") << QByteArray("\x15\x03") << false << K::Plain;
    }

    void theFirstBytesTellAnEncryptedCaller() {
        QFETCH(QByteArray, first);
        QFETCH(bool, hadTime);
        QFETCH(TlsOpening::Kind, kind);
        QCOMPARE(TlsOpening::of(first, hadTime), kind);
    }

    // One side is enough: the waiting one takes an encrypted caller whatever its own setting.
    void anEncryptedCallCarriesNothingInTheClear_data() {
        QTest::addColumn<bool>("waiterEncryptedOnly");
        QTest::newRow("waiting side in the clear") << false;
        QTest::newRow("waiting side encrypted only") << true;
    }

    void anEncryptedCallCarriesNothingInTheClear() {
        QFETCH(bool, waiterEncryptedOnly);
        Side waiter(waiterEncryptedOnly);
        Side caller(true);
        // The waiter must be listening already, since the relay needs its port. The caller gets
        // the relay's port, so both directions pass the recorder.
        TcpRelay relay(quint16(listen(waiter.control)));
        QSignalSpy requests(&waiter.control, &SocketControl::ConnectionRequest);
        bool encryptedAtRequest = false;
        QSslCertificate callerAtRequest;
        // Connected before connectThrough adds the accepting handler. Slots run in the order of
        // connection, so these values are read while the request is still open, before Close and
        // Accept change the control.
        connect(&waiter.control, &SocketControl::ConnectionRequest, this, [&] {
            encryptedAtRequest = waiter.control.IsEncrypted();
            callerAtRequest = waiter.control.PeerCertificate();
        });
        QVERIFY(connectThrough(relay, waiter, caller));
        QCOMPARE(requests.count(), 1);
        // The question can already tell who calls.
        QVERIFY(encryptedAtRequest);
        QCOMPARE(callerAtRequest, caller.identity.certificate);

        QVERIFY(caller.control.IsEncrypted());
        QVERIFY(waiter.control.IsEncrypted());
        // What one side sees as its peer is the other side's own certificate, so the relay has
        // only passed the encryption on and not ended it.
        QCOMPARE(caller.control.PeerCertificate(), waiter.identity.certificate);
        QCOMPARE(caller.control.LocalCertificate(), caller.identity.certificate);
        // The two sides pass the same certificates in opposite order, so the number must not
        // depend on the order.
        QCOMPARE(
            SafetyNumber::of(caller.control.LocalCertificate(), caller.control.PeerCertificate()),
            SafetyNumber::of(waiter.control.LocalCertificate(), waiter.control.PeerCertificate()));

        // The two texts end differently, so a side that got its own words back would fail the
        // comparison.
        caller.control.SendData(QString::fromLatin1(Word + " from the caller"));
        waiter.control.SendData(QString::fromLatin1(Word + " from the waiting side"));
        QTRY_COMPARE(waiter.received, Word + " from the caller");
        QTRY_COMPARE(caller.received, Word + " from the waiting side");
        // An empty recording would pass the two checks below without proving anything.
        QVERIFY(!relay.fromCaller.isEmpty() && !relay.fromWaiter.isEmpty());
        QVERIFY(!relay.fromCaller.contains(Word));
        QVERIFY(!relay.fromWaiter.contains(Word));
        // TLS 1.3 records all say 1.2 on the wire; the handshake opens with a handshake record.
        QVERIFY(relay.fromCaller.startsWith("\x16\x03"));
    }

    void aCallInTheClearIsTurnedAwayWhenOnlyEncryptedCallsAreTaken() {
        Side waiter(true);
        Side caller(false);
        QSignalSpy requests(&waiter.control, &SocketControl::ConnectionRequest);
        QSignalSpy refused(&waiter.control, &SocketControl::CallerRefused);
        QSignalSpy closed(&caller.control, &SocketControl::Closed);
        call(caller.control, listen(waiter.control));
        QVERIFY(refused.wait(5000));
        QCOMPARE(refused.first().first().value<EncryptionFailure>(),
                 EncryptionFailure::PlainRefused);
        // The address of the caller turned away can still be read after the refusal.
        QCOMPARE(waiter.control.RemoteHostIP(), QStringLiteral("127.0.0.1"));
        // The refused side learns of it as an ordinary Closed. Waiting for that first gives a
        // wrongly raised request time to show up before the count below.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(requests.count(), 0);
        // A refusal does not end the listening, so the next caller can still get through.
        QCOMPARE(waiter.control.State(), int(SocketControl::sckListening));
    }

    void aCallInTheClearIsStillTakenInTheClear() {
        Side waiter(false);
        Side caller(false);
        TcpRelay relay(quint16(listen(waiter.control)));
        // A caller in the clear is silent until it is connected, so the waiter has to decide on no
        // bytes at all, as in the row "nothing in time".
        QVERIFY(connectThrough(relay, waiter, caller));
        QVERIFY(!waiter.control.IsEncrypted());
        QVERIFY(waiter.control.PeerCertificate().isNull());
        caller.control.SendData(QString::fromLatin1(Word));
        QTRY_COMPARE(waiter.received, Word);
        // Compared whole, not searched: a call in the clear puts nothing on the wire beyond what
        // was sent.
        QCOMPARE(relay.fromCaller, Word);
    }

    // A peer in the clear, such as a copy without encryption, answers with its greeting.
    void aPeerThatAnswersInTheClearDoesNotSpeakTls() {
        QTcpServer plainPeer;
        QVERIFY(plainPeer.listen(QHostAddress::LocalHost, 0));
        connect(&plainPeer, &QTcpServer::newConnection, this, [&] {
            // The peer writes as soon as it is connected, so these bytes stand where a TLS answer
            // should be. With the three zero bytes counted they come to 22.
            plainPeer.nextPendingConnection()->write(QByteArray("\0Parlavox-2000\0SAlice\0", 22));
        });
        Side caller(true);
        QSignalSpy errors(&caller.control, &SocketControl::Error);
        QSignalSpy connected(&caller.control, &SocketControl::Connected);
        call(caller.control, plainPeer.serverPort());
        QVERIFY(errors.wait(5000));
        QCOMPARE(caller.control.LastEncryptionFailure(), EncryptionFailure::NotSpoken);
        QCOMPARE(connected.count(), 0);
        // The greeting must not reach the program as data of an encrypted call.
        QVERIFY(caller.received.isEmpty());
    }

    void aPeerThatHangsUpEndsTheCallAsItWould() {
        QTcpServer plainPeer;
        QVERIFY(plainPeer.listen(QHostAddress::LocalHost, 0));
        connect(&plainPeer, &QTcpServer::newConnection, this,
                [&] { plainPeer.nextPendingConnection()->disconnectFromHost(); });
        Side caller(true);
        QSignalSpy closed(&caller.control, &SocketControl::Closed);
        call(caller.control, plainPeer.serverPort());
        QVERIFY(closed.wait(5000));
        // A peer that closes without a word has not failed at encryption: the call ends with
        // Closed and no failure is recorded.
        QCOMPARE(caller.control.LastEncryptionFailure(), EncryptionFailure::None);
    }

    // Only TLS 1.3 is spoken: a peer that offers no more than TLS 1.2 is turned away on either
    // side, before anything goes over the connection.
    void aCallerOfAnOlderTlsIsTurnedAway() {
        Side waiter(false);
        QSignalSpy requests(&waiter.control, &SocketControl::ConnectionRequest);
        QSignalSpy refused(&waiter.control, &SocketControl::CallerRefused);
        QSslSocket client;
        // The client is given an identity, so a missing certificate cannot be the reason it is
        // refused.
        OlderTls::prepare(client, TlsIdentity::make());
        QSignalSpy encrypted(&client, &QSslSocket::encrypted);
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(listen(waiter.control)));
        QVERIFY(refused.wait(5000));
        // The opening did look like TLS, so the reason is Handshake and not PlainRefused.
        QCOMPARE(refused.first().first().value<EncryptionFailure>(), EncryptionFailure::Handshake);
        QCOMPARE(requests.count(), 0);
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(encrypted.count(), 0);
        QCOMPARE(waiter.control.State(), int(SocketControl::sckListening));
    }

    void aCallToAnOlderTlsFails() {
        OlderTls::Server older;
        Side caller(true);
        QSignalSpy errors(&caller.control, &SocketControl::Error);
        QSignalSpy connected(&caller.control, &SocketControl::Connected);
        call(caller.control, older.port());
        QVERIFY(errors.wait(5000));
        // Handshake and not NotSpoken: this peer answers in TLS, only in a version that is not
        // taken.
        QCOMPARE(caller.control.LastEncryptionFailure(), EncryptionFailure::Handshake);
        QCOMPARE(connected.count(), 0);
        QVERIFY(!older.encrypted);
        QVERIFY(!caller.control.IsEncrypted());
    }

    // A TLS client that shows no certificate, or bytes that only begin like TLS.
    void aFailedHandshakeTurnsTheCallerAway_data() {
        QTest::addColumn<bool>("tlsClient");
        QTest::newRow("a client without a certificate") << true;
        QTest::newRow("a record header and then rubbish") << false;
    }

    void aFailedHandshakeTurnsTheCallerAway() {
        QFETCH(bool, tlsClient);
        Side waiter(false);
        QSignalSpy requests(&waiter.control, &SocketControl::ConnectionRequest);
        QSignalSpy refused(&waiter.control, &SocketControl::CallerRefused);
        QSslSocket client;
        QSslConfiguration configuration = client.sslConfiguration();
        // Without this the client could itself break off over the waiter's certificate, and the
        // refusal would not be the waiter's decision.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        client.setSslConfiguration(configuration);
        const int port = listen(waiter.control);
        if (tlsClient) {
            client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(port));
        } else {
            client.connectToHost(QHostAddress::LocalHost, quint16(port));
            QVERIFY(client.waitForConnected(5000));
            client.write(QByteArray("\x16\x03\x01\x00\x05rubbish and more rubbish"));
        }
        QVERIFY(refused.wait(15000));
        QCOMPARE(refused.first().first().value<EncryptionFailure>(), EncryptionFailure::Handshake);
        QCOMPARE(requests.count(), 0);
        // In TLS 1.3 a client can finish its part before the server has judged its certificate, so
        // the closed connection shows the refusal, not the client's encrypted signal.
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    }

    void aChangedByteEndsTheChatAndNothingOfItArrives_data() {
        QTest::addColumn<bool>("fromCaller");
        QTest::newRow("on its way to the waiting side") << true;
        QTest::newRow("on its way to the caller") << false;
    }

    void aChangedByteEndsTheChatAndNothingOfItArrives() {
        QFETCH(bool, fromCaller);
        Side waiter(false);
        Side caller(true);
        TcpRelay relay(quint16(listen(waiter.control)));
        QVERIFY(connectThrough(relay, waiter, caller));
        Side& sender = fromCaller ? caller : waiter;
        Side& receiver = fromCaller ? waiter : caller;
        sender.control.SendData(QStringLiteral("before"));
        // Waiting for this text proves the connection works and keeps the flip armed below from
        // hitting it.
        QTRY_COMPARE(receiver.received, QByteArray("before"));

        QSignalSpy errors(&receiver.control, &SocketControl::Error);
        // A TLS 1.3 record ends in its authentication tag, so a change in the last byte leaves the
        // length intact but makes the check fail.
        relay.flipLastByteOfNext(fromCaller ? TcpRelay::Direction::FromCaller
                                            : TcpRelay::Direction::FromWaiter);
        sender.control.SendData(QString::fromLatin1(Word));
        QVERIFY(errors.wait(5000));
        // Makes sure the error has the changed byte as its cause and not something else.
        QVERIFY(relay.flipped());
        QCOMPARE(receiver.control.LastEncryptionFailure(), EncryptionFailure::Tampered);
        QCOMPARE(receiver.received, QByteArray("before"));
    }

    void withoutAnIdentityNothingIsEncrypted() {
        // A bare control, since a Side would install a source that works.
        SocketControl waiter;
        waiter.setIdentitySource(
            []() -> TlsIdentity { throw Failure(ErrorNumber::DiskFull, QStringLiteral("full")); });
        QSignalSpy failed(&waiter, &SocketControl::IdentityFailed);
        Side caller(true);
        call(caller.control, listen(waiter));
        // The encrypted caller makes the waiter ask for its identity. The exception comes out as a
        // signal carrying its number and text.
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toInt(), ErrorNumber::DiskFull);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("full"));

        // A call that cannot show an identity changes nothing and fails at once.
        waiter.Close();
        waiter.setEncryptedOnly(true);
        Side other(false);
        const int port = listen(other.control);
        // On an outgoing call the same failure is thrown to whoever called Connect, not signalled.
        // The other side really listens, so only the identity can be at fault.
        QCOMPARE(failureNumber([&] { call(waiter, port); }), ErrorNumber::DiskFull);
        QCOMPARE(waiter.State(), int(SocketControl::sckClosed));
    }

    // Another caller while one is still being looked at is turned away, as while one waits.
    void aSecondCallerWhileTheFirstIsLookedAtIsTurnedAway() {
        Side waiter(false);
        QSignalSpy requests(&waiter.control, &SocketControl::ConnectionRequest);
        const int port = listen(waiter.control);
        QTcpSocket first;
        first.connectToHost(QHostAddress::LocalHost, quint16(port));
        // Waiting here fixes the order of arrival. This socket sends nothing, so the control goes
        // on looking at it until the time is up.
        QVERIFY(first.waitForConnected(5000));
        QTcpSocket second;
        second.connectToHost(QHostAddress::LocalHost, quint16(port));
        QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
        // wait counts only a signal still to come, so this also shows that the second was gone
        // before the first was announced.
        QVERIFY(requests.wait(5000));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(first.state(), QAbstractSocket::ConnectedState);
    }
};

QTEST_MAIN(EncryptedSocketTest)
#include "encrypted_socket_test.moc"
