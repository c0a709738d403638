#include "connection/arrival_pump.h"
#include "two_copies.h"

#include <QDir>

using namespace TwoCopies;

namespace {

QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard " + text +
           "\\par\r\n}\r\n";
}

} // namespace

// Peers that are not copies of this program, or that write in their own rhythm.
class RawPeerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void peerThatNeverGreetsStillChats();
    void plainTextIsShownAsItArrives();
    void greetingAndMessageInOneWriteAreBothHandled();
    void messageWrittenInTwoPartsArrivesAsOne();
    void unfinishedMessageIsShownAfterAQuietPeriod();
    void everyByteIsCounted();
    void nicknameThatLooksLikeMarkupStaysText();

private:
    std::unique_ptr<TestCopy> alice;
    QTcpSocket peer;
    QByteArray received;
};

void RawPeerTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice"), true));
    start(*alice);
    received.clear();
    acceptRawPeer(*alice, peer, received);
}

void RawPeerTest::cleanup() {
    peer.abort();
    QVERIFY(alice->prompter.allAnswered());
    alice.reset();
}

void RawPeerTest::peerThatNeverGreetsStillChats() {
    peer.write(rtf("hello"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>hello"));
    enter(*alice, QStringLiteral("who are you?"));
    QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.waitForReadyRead(0));
    const QByteArray reply = peer.readAll();
    QVERIFY(reply.startsWith("{\\rtf1"));
    QVERIFY(reply.contains("who are you?"));
    QVERIFY(alice->p().IsWaiting);
    QCOMPARE(light(*alice), OleColors::Yellow);
    QVERIFY(alice->f().lblChatStartDateTime->text().isEmpty());
    QVERIFY(QDir(alice->folder() + QStringLiteral("/logs")).isEmpty());
}

void RawPeerTest::plainTextIsShownAsItArrives() {
    peer.write("hello there\r\n");
    QTRY_VERIFY(dialogueLines(*alice).contains(QStringLiteral("<>hello there")));
    peer.write(Identification + "Xnot ours");
    QTRY_VERIFY(alice->f().rtbData->Text().contains(QStringLiteral("Xnot ours")));
}

void RawPeerTest::greetingAndMessageInOneWriteAreBothHandled() {
    peer.write(Identification + "CBob" + '\0' + rtf("first words"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>first words"));
    QVERIFY(alice->p().IsConnected);
    QCOMPARE(alice->f().lblRemoteNickname->text(), QStringLiteral("Bob"));
    QCOMPARE(dialogueLines(*alice).size(), 1);
    QCOMPARE(logLines(*alice, QStringLiteral("Bob")).size(), 2);
}

void RawPeerTest::messageWrittenInTwoPartsArrivesAsOne() {
    const QByteArray message = rtf("{\\b one} message \\{in braces\\}");
    const qsizetype half = message.indexOf("message");
    peer.write(message.first(half));
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QString::number(half));
    QCOMPARE(ArrivalPump::of(alice->p()).buffer().size(), half);
    QVERIFY(dialogueLines(*alice).isEmpty());
    peer.write(message.sliced(half));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>one message {in braces}"));
    QCOMPARE(dialogueLines(*alice).size(), 1);
}

void RawPeerTest::unfinishedMessageIsShownAfterAQuietPeriod() {
    peer.write("{\\rtf1 never {\\b closed}");
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QStringLiteral("24"));
    QVERIFY(dialogueLines(*alice).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(lastLine(*alice), QStringLiteral("<>never closed"), 5000);
    QVERIFY(ArrivalPump::of(alice->p()).buffer().isEmpty());
}

void RawPeerTest::everyByteIsCounted() {
    const QByteArray stream =
        rtf("a") + Identification + "NZoe" + '\0' + "plain" + Identification + "M" + rtf("waves");
    for (const char byte : stream) {
        peer.write(&byte, 1);
        peer.flush();
    }
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QString::number(stream.size()));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral(" waves"));
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("Zoe"));
    QVERIFY(dialogueLines(*alice).contains(QStringLiteral("<>a")));
}

void RawPeerTest::nicknameThatLooksLikeMarkupStaysText() {
    const QString markup = QStringLiteral("<img src=\"/etc/hostname\"><b>Eve</b>");
    peer.write(Identification + 'C' + markup.toLatin1() + '\0');
    QTRY_COMPARE(alice->f().lblRemoteNickname->text(), markup);
    QCOMPARE(alice->f().lblRemoteNickname->textFormat(), Qt::PlainText);
    QCOMPARE(alice->p().LogFileName, QStringLiteral("_img src=__etc_hostname___b_Eve__b_"));
}

QTEST_MAIN(RawPeerTest)
#include "raw_peer_test.moc"
