#include "connection/wire_protocol.h"

#include "two_copies.h"

using namespace TwoCopies;

namespace {

const QString Id = QString::fromLatin1(Identification);
const QChar Nul(u'\0');

QString rtf(const QString& text) {
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard ") + text +
           QStringLiteral("\\par\r\n}\r\n");
}

} // namespace

// One arrived message at a time, without the network: what each kind of message does.
class WireProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void logFileNameReplacesWhatAFileNameCannotHold_data();
    void logFileNameReplacesWhatAFileNameCannotHold();
    void eachKindOfMessage_data();
    void eachKindOfMessage();

private:
    std::unique_ptr<TestCopy> copy;
};

void WireProtocolTest::init() {
    copy = std::make_unique<TestCopy>(settings(QStringLiteral("Alice")));
    start(*copy);
    QCOMPARE(copy->p().IdentificationText, Id);
}

void WireProtocolTest::cleanup() {
    QVERIFY(copy->prompter.allAnswered());
    copy.reset();
}

void WireProtocolTest::logFileNameReplacesWhatAFileNameCannotHold_data() {
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("name");
    QTest::newRow("slash and colon") << "a/b:c"
                                     << "a_b_c";
    QTest::newRow("every one of them") << "\\/:*?\"<>|"
                                       << "_________";
    QTest::newRow("between letters") << "x\\y*z?w\"v<u>t|s"
                                     << "x_y_z_w_v_u_t_s";
    QTest::newRow("Greek and dots stay") << "Νίκος.k"
                                         << "Νίκος.k";
    QTest::newRow("empty") << ""
                           << "";
}

void WireProtocolTest::logFileNameReplacesWhatAFileNameCannotHold() {
    QFETCH(QString, nickname);
    QFETCH(QString, name);
    SetLogFileName(copy->p(), nickname);
    QCOMPARE(copy->p().LogFileName, name);
}

void WireProtocolTest::eachKindOfMessage_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<bool>("connected");

    QTest::newRow("chat message") << rtf("hi") << "<Old>hi"
                                  << "Old" << false;
    QTest::newRow("action message") << Id + 'M' + rtf("Bob waves") << " Bob waves"
                                    << "Old" << false;
    QTest::newRow("nickname change, the rest ignored") << Id + "NZoe" + Nul + rtf("ignored") << ""
                                                       << "Zoe" << false;
    QTest::newRow("nickname change to nothing") << Id + 'N' + Nul << ""
                                                << "" << false;
    QTest::newRow("caller greeting") << Id + "CBob" + Nul << ""
                                     << "Bob" << true;
    QTest::newRow("answer greeting") << Id + "SΣοφία" + Nul + "x"
                                     << ""
                                     << "Σοφία" << true;
    QTest::newRow("lower-case kind letter: shown whole") << Id + "mhello"
                                                         << "<Old>" + Id + "mhello"
                                                         << "Old" << false;
    QTest::newRow("unknown kind letter: shown whole") << Id + "Xhello"
                                                      << "<Old>" + Id + "Xhello"
                                                      << "Old" << false;
    QTest::newRow("identification alone") << Id << "<Old>" + Id << "Old" << false;
    QTest::newRow("identification of another case")
        << Id.toUpper() + "CBob" + Nul << "<Old>" + Id.toUpper() + "CBob" + Nul << "Old" << false;
}

void WireProtocolTest::eachKindOfMessage() {
    QFETCH(QString, data);
    QFETCH(QString, shown);
    QFETCH(QString, nickname);
    QFETCH(bool, connected);
    Parlavox& p = copy->p();
    p.RemoteNickname = QStringLiteral("Old");
    p.IsWaiting = true;
    HandleArrivedMessage(p, *copy->f().sckControl, data);
    QCOMPARE(lastLine(*copy), shown);
    QCOMPARE(p.RemoteNickname, nickname);
    QCOMPARE(p.IsConnected, connected);
    QCOMPARE(p.IsWaiting, !connected);
    QCOMPARE(p.LogActive, connected);
    QCOMPARE(light(*copy), connected ? OleColors::Green : OleColors::Red);
    if (nickname != QStringLiteral("Old"))
        QCOMPARE(copy->f().lblRemoteNickname->text(), nickname);
    QVERIFY(!p.NextEntryIsRemote && !p.NextEntryIsAction);
}

QTEST_MAIN(WireProtocolTest)
#include "wire_protocol_test.moc"
