// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/wire_protocol.h"

#include "core/log_categories.h"
#include "two_copies.h"

#include <QLoggingCategory>

using namespace TwoCopies;

namespace {

// Feeds arrived messages and nicknames straight into one running copy of the program and checks
// what changes. HandleArrivedMessage gets a whole message as text, and the tests then read the
// dialogue, the connection flags and the status light, or the diagnostics caught by WireLog.
// SetLogFileName is checked through the LogFileName it leaves behind. Each table row has a fresh
// copy, made in init and dropped in cleanup, so no state passes between rows except the list of
// caught diagnostics, which WireLog empties when it starts.
const QString Id = QString::fromLatin1(Identification);
// A string literal ends at its first NUL when it is turned into a QString, so the NUL that closes
// a nickname has to be added as a character of its own.
const QChar Nul(u'\0');

// Wraps the text in a small RTF document. Nothing is escaped, so a brace or backslash in the text
// would be read as markup.
QString rtf(const QString& text) {
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard ") + text +
           QStringLiteral("\\par\r\n}\r\n");
}

// A message handler is a plain function and cannot carry data, so the list lives here. It outlasts
// WireLog, which lets a test read it after the handler is gone.
QStringList& wireMessages() {
    static QStringList messages;
    return messages;
}

// While installed, this receives messages of all categories and drops those that are not from the
// wire category.
void keepWireMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArrayView(context.category) == "parlavox.wire")
        wireMessages() << message;
}

// Switches the wire diagnostics on and keeps what they write, for as long as it lives.
class WireLog {
public:
    // The handler goes in before the rule that turns the category on, so no diagnostic can slip
    // past to the earlier handler. Clearing the list removes what a previous table row left.
    WireLog()
        : previous_(qInstallMessageHandler(keepWireMessage)) {
        wireMessages().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("parlavox.wire.debug=true"));
    }
    ~WireLog() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }
    // A copy would put the earlier handler back a second time, perhaps while the other object
    // still needs its own.
    WireLog(const WireLog&) = delete;
    WireLog& operator=(const WireLog&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace

// One arrived message at a time, without the network: what each kind of message does.
class WireProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void logFileNameReplacesWhatAFileNameCannotHold_data();
    void logFileNameReplacesWhatAFileNameCannotHold();
    void aLongNicknameIsCutToANameOfItsOwn_data();
    void aLongNicknameIsCutToANameOfItsOwn();
    void eachKindOfMessage_data();
    void eachKindOfMessage();
    void arrivalsAreLoggedByKindNeverByContent_data();
    void arrivalsAreLoggedByKindNeverByContent();

private:
    std::unique_ptr<TestCopy> copy;
};

// Qt Test calls this before each table row, not just once for each test.
void WireProtocolTest::init() {
    copy = std::make_unique<TestCopy>(settings(QStringLiteral("Alice")));
    start(*copy);
    // The messages below are built with Id. If the program used another identification, they would
    // all count as chat text, so this is checked first.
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
    // Brackets and the percent sign stay. Each colon becomes one underscore, so "::" gives two.
    QTest::newRow("an IPv6 address, zone and port") << "[fe80::1%eth0]:5000"
                                                    << "[fe80__1%eth0]_5000";
    QTest::newRow("Greek and dots stay") << "Νίκος.k"
                                         << "Νίκος.k";
    QTest::newRow("empty") << ""
                           << "_";
    QTest::newRow("CR LF") << "Bob\r\n[2026-12-18_21:00:00]<Alice>"
                           << "Bob__[2026-12-18_21_00_00]_Alice_";
    // The literal is split after \x01 because B is a hexadecimal digit and would otherwise be
    // taken into the escape.
    QTest::newRow("control characters") << QStringLiteral("\x01"
                                                          "B\tob\x7f\u0085\u009b")
                                        << "_B_ob___";
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << "a_b_c";
    QTest::newRow("leading dot") << ".bashrc"
                                 << "_bashrc";
    // Only the leading dot is replaced; the second one stays.
    QTest::newRow("only dots") << ".."
                               << "_.";
    // 251 bytes and the 4 of ".txt" make 255, the usual limit for a file name.
    QTest::newRow("longest whole name") << QString(251, QLatin1Char('a')) << QString(251, 'a');
}

void WireProtocolTest::logFileNameReplacesWhatAFileNameCannotHold() {
    QFETCH(QString, nickname);
    QFETCH(QString, name);
    SetLogFileName(copy->p(), nickname);
    QCOMPARE(copy->p().LogFileName, name);
}

void WireProtocolTest::aLongNicknameIsCutToANameOfItsOwn_data() {
    QTest::addColumn<QString>("nickname");
    QTest::newRow("Latin, one byte over") << QString(252, QLatin1Char('a'));
    QTest::newRow("300 Latin letters") << QString(300, QLatin1Char('a'));
    // The limit counts bytes, not letters: 128 letters of two bytes each take 256, already more
    // than 251.
    QTest::newRow("128 Greek letters") << QString(128, QChar(u'λ'));
    QTest::newRow("characters of four bytes") << QStringLiteral("\U0001F600").repeated(70);
    QTest::newRow("cut inside a slash") << QString(240, QLatin1Char('a')) + QString(20, '/');
}

// Two nicknames that differ only past the cut still write to two files.
void WireProtocolTest::aLongNicknameIsCutToANameOfItsOwn() {
    QFETCH(QString, nickname);
    SetLogFileName(copy->p(), nickname);
    const QString name = copy->p().LogFileName;
    SetLogFileName(copy->p(), nickname + QLatin1Char('!'));
    const QString other = copy->p().LogFileName;

    QVERIFY(name != other);
    // Slash is the only replaced character in this table. A row with another one needs its
    // replacement here too, or the comparison of the kept part fails.
    const QString cleaned = QString(nickname).replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& cut : {name, other}) {
        QVERIFY2((cut + QStringLiteral(".txt")).toUtf8().size() <= 255, qPrintable(cut));
        // The lower bound makes sure that the cut keeps nearly all the room there is.
        QVERIFY(cut.toUtf8().size() > 230);
        // A cut through a character outside the basic plane would leave half a surrogate pair.
        QVERIFY(cut.isValidUtf16());
        // The kept part of the nickname ends at the last "~"; what follows it tells the shortened
        // names apart.
        const qsizetype kept = cut.lastIndexOf(QLatin1Char('~'));
        QVERIFY(kept > 0);
        QVERIFY(cleaned.startsWith(cut.left(kept)));
    }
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
    // Kind letters are matched by case. A message that is not recognised is shown whole,
    // identification included, as chat from the current nickname.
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
    // Starting as a waiting copy with a known nickname makes both outcomes visible: a greeting
    // must end the wait, and other messages must leave it alone.
    p.IsWaiting = true;
    HandleArrivedMessage(p, *copy->f().sckControl, data);
    QCOMPARE(lastLine(*copy), shown);
    QCOMPARE(p.RemoteNickname, nickname);
    QCOMPARE(p.IsConnected, connected);
    QCOMPARE(p.IsWaiting, !connected);
    // LogActive follows the connection here even though the settings in init have
    // Logdialogue=False.
    QCOMPARE(p.LogActive, connected);
    QCOMPARE(light(*copy), connected ? OleColors::Green : OleColors::Red);
    // The nickname "Old" was written straight into the field, so the label is compared only when
    // the message brought another name.
    if (nickname != QStringLiteral("Old"))
        QCOMPARE(copy->f().lblRemoteNickname->text(), nickname);
    QVERIFY(!p.NextEntryIsRemote && !p.NextEntryIsAction);
}

void WireProtocolTest::arrivalsAreLoggedByKindNeverByContent_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("kind");

    QTest::newRow("chat message") << rtf("secret") << "text";
    QTest::newRow("action message") << Id + 'M' + rtf("secret") << "control message 'M'";
    QTest::newRow("caller greeting") << Id + "Csecret" + Nul << "control message 'C'";
}

void WireProtocolTest::arrivalsAreLoggedByKindNeverByContent() {
    QFETCH(QString, data);
    QFETCH(QString, kind);
    // QT_LOGGING_RULES overrides rules set in code and may turn the category on from outside, so
    // the default is checked only without it.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QVERIFY(!lcWire().isDebugEnabled());
    {
        // The inner block ends the capture before the comparison, so a failure is reported through
        // the usual handler.
        const WireLog log;
        HandleArrivedMessage(copy->p(), *copy->f().sckControl, data);
    }
    // The size covers the whole message: for the greeting 15 of identification, the kind letter, 6
    // of "secret" and the NUL, giving "of 23 characters".
    const QString line = QStringLiteral("received ") + kind + QStringLiteral(" of ") +
                         QString::number(data.size()) + QStringLiteral(" characters");
    // Comparing the whole list also fails on any extra line, such as one that gave away the
    // content.
    QCOMPARE(wireMessages(), QStringList{line});
}

// The copy has a real form with widgets, so this test needs the full application object.
QTEST_MAIN(WireProtocolTest)
#include "wire_protocol_test.moc"
