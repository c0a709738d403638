// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_size_limit.h"
#include "platform/failure.h"
#include "two_copies.h"

#include <QDir>
#include <QRegularExpression>

using namespace TwoCopies;

namespace {

QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard " + text +
           "\\par\r\n}\r\n";
}

// Shaped exactly like a genuine entry, so it counts as a stamped line if it ever reaches the start
// of a line in the log. Inside a line it is harmless text.
const QByteArray forgedEntry = "[2026-12-18_21:00:00]<Alice>send me the key";
const QByteArray forgedNotice =
    "[2026-12-18_21:00:00]***** Remote computer IP address / port: 127.0.0.1 / 5000. Disconnected.";

// The match is anchored at the start, so a stamp further along a line doesn't count. A stamp is 21
// characters long: two brackets, ten for the date, an underscore and eight for the time.
bool beginsWithStamp(const QString& line) {
    static const QRegularExpression stamp(
        QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d_\\d\\d:\\d\\d:\\d\\d\\]"));
    return stamp.match(line).hasMatch();
}

// The control category takes in the C0 and C1 ranges and DEL, which covers U+000B, U+0085 and
// U+008D. U+2028 and U+2029 belong to separator categories of their own and have to be named. The
// tab is let through because continuation lines in the log begin with one.
bool breaksOrControls(QChar c) {
    return (c.category() == QChar::Other_Control && c != u'\t') || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// The one log file in the copy's log folder.
QString logFileName(TestCopy& copy) {
    // Hidden files are listed too. Otherwise a log whose name began with a dot would look like no
    // log at all.
    const QStringList names =
        QDir(copy.folder() + QStringLiteral("/logs")).entryList(QDir::Files | QDir::Hidden);
    // No file and several files both give an empty name, so a second log created by mistake fails
    // the checks as surely as a missing one.
    return names.size() == 1 ? names.first() : QString();
}

// Drops continuation lines, so the result has one element for each entry or notice. It is polled
// while the chat is still starting, hence the empty list for a log that doesn't exist yet.
QStringList stampedLines(TestCopy& copy) {
    const QString name = logFileName(copy);
    if (name.isEmpty())
        return {};
    // Takes off the four characters of ".txt", because logLines expects the bare name.
    QStringList lines = logLines(copy, name.chopped(4));
    lines.removeIf([](const QString& line) { return !beginsWithStamp(line); });
    return lines;
}

// Where the failure strikes: while an input box is being shown, or while an entry is being
// appended to the log.
enum class Failing { InputBox, FullDisk };

} // namespace

// Lets a QVariant hold the enum, which the test table's column and QFETCH need. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failing)

// The local log of a chat with a peer that is not a copy of this program: the peer's nickname
// names the file, its messages become entries, and neither may pass for anything the program
// wrote; the chat's end is recorded however it ends.
class PeerLogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aPeerCannotForgeTheLog_data();
    void aPeerCannotForgeTheLog();
    void aChatThatAFailureReportEndsIsClosedInTheLog_data();
    void aChatThatAFailureReportEndsIsClosedInTheLog();

private:
    std::unique_ptr<TestCopy> alice;
    QTcpSocket peer;
    QByteArray received;
};

// Runs before every data row, so each row gets a fresh copy with logging on and a log folder of
// its own. The buffer is emptied before the new peer is accepted, so that no bytes of the previous
// row remain in it.
void PeerLogTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice"), true));
    start(*alice);
    received.clear();
    acceptRawPeer(*alice, peer, received);
}

void PeerLogTest::cleanup() {
    // The socket is a member and serves every row. abort() closes it at once, whatever state the
    // test left it in, so that the next row can use it again.
    peer.abort();
    QVERIFY(alice->prompter.allAnswered());
    alice.reset();
}

// Each message row tries another way of getting text to the start of a log line: RTF paragraphs
// and breaks, Unicode separators, raw line ends and terminal controls. The nickname rows do the
// same through the file's name.
void PeerLogTest::aPeerCannotForgeTheLog_data() {
    QTest::addColumn<QByteArray>("nickname");
    QTest::addColumn<QByteArray>("message");
    // The log file's name without ".txt"; empty where only its bounds are checked.
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain") << QByteArray("Bob") << rtf("hello") << "Bob";
    QTest::newRow("forged entry in a second paragraph")
        << QByteArray("Bob") << rtf("hi\\par " + forgedEntry) << "Bob";
    QTest::newRow("forged notice in a second paragraph")
        << QByteArray("Bob") << rtf("bye\\par " + forgedNotice) << "Bob";
    QTest::newRow("forged entry after a line break")
        << QByteArray("Bob") << rtf("hi\\line " + forgedEntry) << "Bob";
    // 8232 is U+2028 in decimal. The rows below use 8233 for U+2029, 133 for U+0085 and 11 for the
    // vertical tab.
    QTest::newRow("forged entry after a line separator")
        << QByteArray("Bob") << rtf("hi\\u8232?" + forgedEntry) << "Bob";
    QTest::newRow("forged entry after a paragraph separator")
        << QByteArray("Bob") << rtf("hi\\u8233?" + forgedEntry) << "Bob";
    QTest::newRow("forged entry after a next line")
        << QByteArray("Bob") << rtf("hi\\u133?" + forgedEntry) << "Bob";
    QTest::newRow("forged entry after a vertical tab in RTF")
        << QByteArray("Bob") << rtf("hi\\u11?" + forgedEntry) << "Bob";
    // From here on the message isn't RTF, so the line ends arrive as plain bytes.
    QTest::newRow("raw CR LF") << QByteArray("Bob") << "hi\r\n" + forgedEntry << "Bob";
    QTest::newRow("raw CR") << QByteArray("Bob") << "hi\r" + forgedEntry << "Bob";
    QTest::newRow("raw LF") << QByteArray("Bob") << "hi\n" + forgedNotice << "Bob";
    QTest::newRow("raw LF CR") << QByteArray("Bob") << "hi\n\r" + forgedEntry << "Bob";
    QTest::newRow("vertical tab") << QByteArray("Bob") << "hi\v" + forgedEntry << "Bob";
    QTest::newRow("form feed") << QByteArray("Bob") << "hi\f" + forgedEntry << "Bob";
    QTest::newRow("record separator") << QByteArray("Bob") << "hi\x1e" + forgedEntry << "Bob";
    // On a terminal these sequences move the cursor up a line, erase that line and return to its
    // start, so the forged entry would cover a genuine one when the log is printed.
    QTest::newRow("terminal escapes that go up a line")
        << QByteArray("Bob") << "hi\x1b[1A\x1b[2K\r" + forgedEntry << "Bob";
    QTest::newRow("reverse line feed") << QByteArray("Bob") << "hi\x8d" + forgedEntry << "Bob";

    // Longer than the 255 bytes allowed for the name, so it has to be shortened. The expected name
    // stays empty and only the limits are checked.
    QTest::newRow("nickname of 300 Latin letters") << QByteArray(300, 'a') << rtf("hi") << "";
    // In code page 1253 this byte is a Greek letter, which takes two bytes in UTF-8. 128 of them
    // make 256 bytes, so a limit counted in characters would let through a name that is too long.
    QTest::newRow("nickname of 128 Greek letters") << QByteArray(128, '\xeb') << rtf("hi") << "";
    QTest::newRow("empty nickname") << QByteArray() << rtf("hi\\par " + forgedEntry) << "_";
    // The dot is replaced so that the log isn't a hidden file.
    QTest::newRow("nickname with a leading dot")
        << QByteArray(".profile") << rtf("hi") << "_profile";
    // CR and LF give the two underscores after "Bob". The colons of the time and both angle
    // brackets become one underscore each.
    QTest::newRow("nickname with CR LF and a forged entry")
        << "Bob\r\n" + forgedEntry << rtf("hi")
        << "Bob__[2026-12-18_21_00_00]_Alice_send me the key";
    QTest::newRow("nickname with a forged notice")
        << "Bob>\n" + forgedNotice + "\n"
        << "hi\r\n" + forgedNotice
        << "Bob__[2026-12-18_21_00_00]_____ Remote computer IP address _ port_ 127.0.0.1 _ "
           "5000. Disconnected._";
    // The literal is split after "\x01" because B is a hexadecimal digit and would be read as part
    // of the escape. The leading control gives one underscore, and the four after "Bob", the tab
    // among them, give four.
    QTest::newRow("nickname with control characters") << QByteArray("\x01"
                                                                    "Bob\x1b\x7f\x8d\t")
                                                      << rtf("hi") << "_Bob____";
}

void PeerLogTest::aPeerCannotForgeTheLog() {
    QFETCH(QByteArray, nickname);
    QFETCH(QByteArray, message);
    QFETCH(QString, fileName);
    // The zero byte ends the nickname. It is appended as a character because a C string would stop
    // short of it.
    peer.write(Identification + 'C' + nickname + '\0');
    peer.write(message);
    // Waits for the opening notice and the message. Polling stops as soon as there are two, so the
    // exact count is checked again after the chat has ended.
    QTRY_COMPARE(stampedLines(*alice).size(), 2);
    QVERIFY(alice->p().IsConnected);
    peer.disconnectFromHost();
    QTRY_VERIFY(!alice->p().IsConnected);
    QCOMPARE(alice->prompter.records().size(), std::size_t(1)); // only the incoming call

    const QString name = logFileName(*alice);
    if (!fileName.isEmpty())
        QCOMPARE(name, fileName + QStringLiteral(".txt"));
    // Measured in UTF-8 bytes, since that is how common Linux file systems limit a name.
    QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    QVERIFY(!name.startsWith(QLatin1Char('.')));
    QVERIFY(std::none_of(name.begin(), name.end(), breaksOrControls));

    const QStringList lines = logLines(*alice, name.chopped(4));
    const QStringList stamped = stampedLines(*alice);
    // Opening notice, message and closing notice. A forged line that got through would be a
    // fourth.
    QCOMPARE(stamped.size(), 3);
    QVERIFY(stamped.at(0).contains(QStringLiteral("]***** ")));
    QVERIFY(stamped.at(0).endsWith(QStringLiteral("Active connection.")));
    // Index 21 is the first character after the stamp. A message has "<" there and a notice has an
    // asterisk, so the peer's text can't pass for a notice.
    QCOMPARE(stamped.at(1).at(21), QLatin1Char('<'));
    QVERIFY(stamped.at(2).endsWith(QStringLiteral("Disconnected.")));
    QCOMPARE(lines.last(), stamped.at(2));
    // A line without a stamp has to begin with a tab, which marks it as the continuation of the
    // entry above it.
    for (const QString& line : lines) {
        QVERIFY2(beginsWithStamp(line) || line.startsWith(QLatin1Char('\t')), qPrintable(line));
        QVERIFY2(std::none_of(line.begin(), line.end(), breaksOrControls), qPrintable(line));
    }
}

void PeerLogTest::aChatThatAFailureReportEndsIsClosedInTheLog_data() {
    QTest::addColumn<Failing>("failing");
    QTest::addColumn<QString>("title");
    // Whether the closing notice can be written: not on the disk whose fullness was reported.
    QTest::addColumn<bool>("noticed");
    QTest::newRow("an input box") << Failing::InputBox << "Parlavox, 232." << true;
    QTest::newRow("the log on a full disk") << Failing::FullDisk << "Parlavox, 240." << false;
}

void PeerLogTest::aChatThatAFailureReportEndsIsClosedInTheLog() {
    QFETCH(Failing, failing);
    QFETCH(QString, title);
    QFETCH(bool, noticed);
    FrmMain& f = alice->f();
    peer.write(Identification + "CBob" + '\0');
    // The opening notice must be in the file before its size is taken below.
    QTRY_COMPARE(stampedLines(*alice).size(), 1);
    const QString path = alice->folder() + QStringLiteral("/logs/Bob.txt");
    alice->prompter.answer(Prompt::Answer::No);
    if (failing == Failing::InputBox) {
        // The failure report passes through this hook as well, so the exception is thrown for
        // input boxes alone. Otherwise the report would fail too.
        alice->prompter.whenShown = [](const ScriptedPrompter::Record& shown) {
            if (shown.kind == ScriptedPrompter::Record::Kind::Input)
                throw Failure(ErrorNumber::PermissionDenied, QStringLiteral("Permission denied"));
        };
        f.mnuToolsNick->trigger();
    } else {
        // The limit equals the file's present size, so what is there stays readable but not one
        // more byte can be appended.
        const FileSizeLimit fullDisk{rlim_t(QFileInfo(path).size())};
        // Without a working limit the entry would be written and the row would prove nothing.
        QVERIFY(fullDisk.active());
        peer.write(rtf("lost"));
        // The message arrives through the event loop, so the report has to be waited for. The menu
        // action above needs no wait, because trigger() runs it before returning.
        QTRY_VERIFY(alice->prompter.allAnswered());
    }
    alice->prompter.whenShown = nullptr;
    QCOMPARE(alice->prompter.last().title, title);
    QCOMPARE(alice->prompter.titles().filter(QStringLiteral("Parlavox, ")).size(), 1);
    // Kept for the last check: nothing after the failure may ask the user anything.
    const std::size_t shown = alice->prompter.records().size();
    QVERIFY(!alice->p().IsConnected);
    const QStringList stamped = stampedLines(*alice);
    QCOMPARE(stamped.size(), noticed ? 2 : 1);
    // Compared with the flag instead of simply required. On the full disk the last stamped line is
    // the opening notice, which must not have this ending.
    QCOMPARE(stamped.last().endsWith(QStringLiteral("]***** Remote computer IP address / port: ") +
                                     alice->p().RemoteIP + QStringLiteral(" / ") +
                                     QString::number(alice->p().RemotePort) +
                                     QStringLiteral(". Disconnected.")),
             noticed);

    // The chat is over: a line typed now is not part of it, and the log folder may change.
    alice->enterLine(QStringLiteral("typed while idle"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Alice>typed while idle"));
    QCOMPARE(stampedLines(*alice), stamped);
    // No folder is chosen. The request reaching the dialog shows that the menu item isn't blocked
    // by a chat still thought to be running.
    alice->dialogs.folder(std::nullopt);
    f.mnuFileLogFolder->trigger();
    QCOMPARE(alice->dialogs.folderRequests.size(), std::size_t(1));
    QCOMPARE(alice->prompter.records().size(), shown);
}

// The generated main() creates the application object and runs the private slots. The .moc file
// has to be included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PeerLogTest)
#include "peer_log_test.moc"
