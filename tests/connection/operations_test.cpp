// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/operations.h"

#include "two_copies.h"

#include <QTcpServer>

using namespace TwoCopies;

namespace {

// Runs the call, wait, cancel, close and refresh commands on one copy of the program and checks
// the prompts, flags, socket state and labels that result. A test queues its answers with the
// prompter first, because the command asks for them while it runs, and then reads what the
// prompter recorded. Commands are started directly through run, from a menu item, or as a line
// entered in the copy. A TCP server on the loopback address takes the calls; its port is known
// only at run time, so data rows write {port} and filled puts the number in.
QString filled(QString text, quint16 port) {
    return text.replace(QStringLiteral("{port}"), QString::number(port));
}

// Calls the command function itself, with the line as its argument, so no keyword is looked up on
// the way. DialogueEntry is emptied first, so that a second run in the same test does not start
// with text from the one before. The commands box is not filled here: tests that check whether it
// is cleared put a text in it themselves.
void run(TestCopy& copy,
         void (*command)(Parlavox&, SocketControl&, RichTextBox&, RichTextBox&, bool),
         const QString& line) {
    FrmMain& f = copy.f();
    copy.p().CommandArgument = line;
    copy.p().DialogueEntry.clear();
    command(copy.p(), *f.sckControl, *f.rtbData, *f.rtbCommands, true);
}

const QString HostTitle = QStringLiteral("Calling remote computer - Name or IP");
// The message about a wrong port has the same title as the input box for the port, so in a list of
// titles this one can stand for either.
const QString PortTitle = QStringLiteral("Calling remote computer - Port");
const QString WaitPortTitle = QStringLiteral("Incoming call port");
const QString WrongPort = QStringLiteral("The port number you typed, is wrong.");

} // namespace

class OperationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test calls the slot ending in _data first, then the slot of the same name once for each
    // row, with init and cleanup around every row.
    void callAsksForWhatTheLineLacks_data();
    void callAsksForWhatTheLineLacks();
    void waitChecksItsPort_data();
    void waitChecksItsPort();
    void callWhileWaitingAsksFirst_data();
    void callWhileWaitingAsksFirst();
    void waitWhileCallingOrWaitingAsksFirst();
    void nothingToCancelOrClose_data();
    void nothingToCancelOrClose();
    void operationsWhileConnectedRefuse();
    void refreshWithTheSameAddressOnlyTells();
    void refreshWithANewAddressEndsTheWait();
    void greekInterfaceShowsGreekTexts();
    void aTypedCommandThatStopsEarlyStaysInTheBox_data();
    void aTypedCommandThatStopsEarlyStaysInTheBox();
    void typedHostAndPort0AreTakenForACall();
    void aBlankHostIsACallThatFails_data();
    void aBlankHostIsACallThatFails();

private:
    // Both objects are made anew for each test and each data row, so flags, labels, queued answers
    // and pending connections do not pass from one to the next.
    std::unique_ptr<TestCopy> copy;
    std::unique_ptr<QTcpServer> server;
};

void OperationsTest::init() {
    copy = std::make_unique<TestCopy>(settings(QStringLiteral("Tester")));
    start(*copy);
    server = std::make_unique<QTcpServer>();
    // Port 0 lets the system pick a free port, so the tests do not depend on a fixed one;
    // serverPort tells which it was.
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
}

void OperationsTest::cleanup() {
    // This must come before the resets, as the prompter belongs to the copy. It makes a test fail
    // when it queued an answer for a prompt that was not shown. On failure the macro returns at
    // once, and the next init replaces both objects.
    QVERIFY(copy->prompter.allAnswered());
    copy.reset();
    server.reset();
}

// The titles column is the whole sequence of prompts a row expects, input boxes and messages
// alike, and calls says whether a call is in progress at the end. An empty answer stands for a
// cancelled input box.
void OperationsTest::callAsksForWhatTheLineLacks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("calls");

    QTest::newRow("host and port")
        << "/CALL 127.0.0.1 {port}" << QStringList{} << QStringList{} << true;
    QTest::newRow("keyword alone") << "/CALL" << QStringList{"127.0.0.1", "{port}"}
                                   << QStringList{HostTitle, PortTitle} << true;
    QTest::newRow("host only") << "/CALL 127.0.0.1" << QStringList{"{port}"}
                               << QStringList{PortTitle} << true;
    // Two numbers after the host are not taken as a port, though each is valid alone. The port is
    // asked for without a message, so there is one title.
    QTest::newRow("host and two numbers")
        << "/CALL 127.0.0.1 {port} {port}" << QStringList{"{port}"} << QStringList{PortTitle}
        << true;
    // The number on the line is out of range, so the input box opens. The same number typed there
    // brings the message, and then the box opens again: two boxes and one message, three equal
    // titles.
    QTest::newRow("port past 65535") << "/CALL 127.0.0.1 65536" << QStringList{"65536", "{port}"}
                                     << QStringList{PortTitle, PortTitle, PortTitle} << true;
    QTest::newRow("port that is no number") << "/CALL 127.0.0.1" << QStringList{"12.5", "{port}"}
                                            << QStringList{PortTitle, PortTitle, PortTitle} << true;
    // Cancelling the host must end the command at once: a box for the port would add a second
    // title.
    QTest::newRow("host input cancelled")
        << "/CALL" << QStringList{""} << QStringList{HostTitle} << false;
    QTest::newRow("port input cancelled")
        << "/CALL 127.0.0.1" << QStringList{""} << QStringList{PortTitle} << false;
}

void OperationsTest::callAsksForWhatTheLineLacks() {
    QFETCH(QString, line);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    QFETCH(bool, calls);
    const quint16 port = server->serverPort();
    for (const QString& answer : answers) {
        // These two texts are the ports that the rows expect to be refused, so each needs an OK
        // for the message that follows it. A row with another wrong port must have its text added
        // here, or that message finds no answer.
        if (answer == QStringLiteral("65536") || answer == QStringLiteral("12.5")) {
            copy->prompter.type(answer);
            copy->prompter.answer(Prompt::Answer::Ok);
        } else {
            copy->prompter.type(filled(answer, port));
        }
    }
    // Serves as a marker: it shows later whether the command emptied the box.
    copy->f().rtbCommands->setText(QStringLiteral("typed"));
    run(*copy, CommandCall, filled(line, port));
    QCOMPARE(copy->prompter.titles(), titles);
    // Input boxes are recorded too, but only messages have the wrong port text and the icon to
    // compare.
    for (const ScriptedPrompter::Record& record : copy->prompter.records()) {
        if (record.kind == ScriptedPrompter::Record::Kind::Message) {
            QCOMPARE(record.text, WrongPort);
            QCOMPARE(record.icon, Prompt::Icon::Information);
        }
    }
    QCOMPARE(copy->p().IsCalling, calls);
    // The box is emptied only when a call starts. After a cancelled input the text stays, so that
    // the user can correct it and try again.
    QCOMPARE(copy->f().rtbCommands->Text().isEmpty(), calls);
    if (!calls) {
        QCOMPARE(light(*copy), OleColors::Red);
        return;
    }
    QCOMPARE(copy->p().RemoteHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(copy->p().RemotePort, int(port));
    QCOMPARE(copy->f().lblRemotePort->text(), QString::number(port));
    // The connection is made while events are processed, so the test has to keep the event loop
    // running until it arrives.
    QTRY_VERIFY(server->hasPendingConnections());
    QTRY_VERIFY(status(*copy).endsWith(QStringLiteral("Establishing a connection...")));
    // The server takes the connection but sends nothing back, so the copy goes on calling, with
    // the yellow light, and does not become connected.
    QVERIFY(copy->p().IsCalling);
    QCOMPARE(light(*copy), OleColors::Yellow);
}

// Each wrong port costs two prompts, the message and then an input box, so typed needs at least as
// many entries as wrongPortMessages. In the rows that wait, the port finally used is 0 or none.
void OperationsTest::waitChecksItsPort_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("wrongPortMessages");
    QTest::addColumn<bool>("waits");

    QTest::newRow("no port: the system chooses") << "/WAIT" << QStringList{} << 0 << true;
    QTest::newRow("zeros read as 0") << "/WAIT 000" << QStringList{} << 0 << true;
    // Unlike in a call, two numbers here bring the wrong port message before the input box.
    QTest::newRow("two numbers") << "/WAIT 1 2" << QStringList{"0"} << 1 << true;
    // 70000 brings a message, 99999 typed in the box brings another, and 0 is accepted: two
    // messages and two boxes, four records in all.
    QTest::newRow("past 65535") << "/WAIT 70000" << QStringList{"99999", "0"} << 2 << true;
    QTest::newRow("negative") << "/WAIT -1" << QStringList{""} << 1 << false;
}

void OperationsTest::waitChecksItsPort() {
    QFETCH(QString, line);
    QFETCH(QStringList, typed);
    QFETCH(int, wrongPortMessages);
    QFETCH(bool, waits);
    for (int i = 0; i < wrongPortMessages; ++i) {
        copy->prompter.answer(Prompt::Answer::Ok);
        copy->prompter.type(typed.at(i));
    }
    run(*copy, CommandWait, line);
    // Counts messages and input boxes together, so a row without a wrong port also proves that
    // nothing was asked.
    QCOMPARE(copy->prompter.records().size(), std::size_t(2 * wrongPortMessages));
    for (const ScriptedPrompter::Record& record : copy->prompter.records())
        QCOMPARE(record.title, WaitPortTitle);
    QCOMPARE(copy->p().IsWaiting, waits);
    if (!waits)
        return;
    // Port 0 was asked for, but LocalPort must hold the port the system really chose, as this is
    // the one shown to the user.
    const int port = copy->p().LocalPort;
    QVERIFY(port > 0);
    QCOMPARE(copy->f().sckControl->State(), int(SocketControl::sckListening));
    QCOMPARE(status(*copy),
             QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(port));
}

void OperationsTest::callWhileWaitingAsksFirst_data() {
    QTest::addColumn<Prompt::Answer>("answer");
    QTest::newRow("no: keeps waiting") << Prompt::Answer::No;
    QTest::newRow("yes: calls") << Prompt::Answer::Yes;
}

void OperationsTest::callWhileWaitingAsksFirst() {
    QFETCH(Prompt::Answer, answer);
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    // Read before the call is tried, since the question names the port of the wait that is still
    // on.
    const int waitingPort = copy->p().LocalPort;
    copy->prompter.answer(answer);
    copy->f().rtbCommands->setText(QStringLiteral("typed"));
    run(*copy, CommandCall, QStringLiteral("/CALL 127.0.0.1 %1").arg(server->serverPort()));
    // The line has both host and port, so no input box follows and the question is the last prompt
    // for either answer.
    const ScriptedPrompter::Record& question = copy->prompter.last();
    QCOMPARE(question.title, QStringLiteral("Calling remote computer"));
    QCOMPARE(question.text,
             QStringLiteral("You are already waiting for an incoming call on port %1.\r\n\r\nDo "
                            "you want to quit waiting and call a remote computer?")
                 .arg(waitingPort));
    QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
    // With No as the default, pressing Enter by habit does not end the wait.
    QCOMPARE(question.defaultButton, Prompt::Answer::No);
    const bool yes = answer == Prompt::Answer::Yes;
    QCOMPARE(copy->p().IsWaiting, !yes);
    QCOMPARE(copy->p().IsCalling, yes);
    QCOMPARE(copy->f().rtbCommands->Text().isEmpty(), yes);
    // A No must leave the same socket listening, and a Yes must turn it to connecting. The state
    // is read straight after the command, before the test lets events run.
    QCOMPARE(copy->f().sckControl->State(),
             int(yes ? SocketControl::sckConnecting : SocketControl::sckListening));
}

// Goes through three states on one copy, each built on the one before: a call kept with No, the
// call given up for a wait with Yes, and the wait kept with No.
void OperationsTest::waitWhileCallingOrWaitingAsksFirst() {
    run(*copy, CommandCall, QStringLiteral("/CALL 127.0.0.1 %1").arg(server->serverPort()));
    copy->prompter.answer(Prompt::Answer::No);
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    QCOMPARE(copy->prompter.last().title, QStringLiteral("Waiting for an incoming call"));
    QCOMPARE(copy->prompter.last().text,
             QStringLiteral("You have already called a remote computer, on port %1.\r\n\r\nDo "
                            "you want to cancel this call and enter a wait state for an incoming "
                            "call?")
                 .arg(server->serverPort()));
    QVERIFY(copy->p().IsCalling);

    copy->prompter.answer(Prompt::Answer::Yes);
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    QVERIFY(copy->p().IsWaiting && !copy->p().IsCalling);
    // Kept so that the last step can show that refusing another port leaves the wait on this one.
    const int first = copy->p().LocalPort;

    copy->prompter.answer(Prompt::Answer::No);
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    // Waiting again while already waiting is a question about the port, so it has the title of the
    // port input box and not that of the question asked during a call.
    QCOMPARE(copy->prompter.last().title, WaitPortTitle);
    QCOMPARE(copy->prompter.last().text,
             QStringLiteral("You are already waiting for an incoming call on port %1.\r\n\r\nDo "
                            "you want to set another port?")
                 .arg(first));
    QCOMPARE(copy->p().LocalPort, first);
    QCOMPARE(copy->f().sckControl->State(), int(SocketControl::sckListening));
}

void OperationsTest::nothingToCancelOrClose_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("cancel")
        << true << QStringLiteral("Command '/CANCEL'")
        << QStringLiteral("The '/CANCEL' command is useful only if you want to stop waiting for "
                          "an incoming call or if you cant to cancel a call to a remote "
                          "computer.\r\n\r\nFor the time being you are neither waiting for an "
                          "incoming call nor have you called a remote computer.");
    QTest::newRow("close")
        << false << QStringLiteral("Command '/CLOSE'")
        << QStringLiteral("The '/CLOSE' command is useful only if there is an active connection "
                          "to a remote computer.\r\n\r\nFor the time being there is no active "
                          "connection to a remote computer.");
}

// With nothing to stop, both commands only show a message, but they still empty the commands box,
// unlike a call or a wait that ends early.
void OperationsTest::nothingToCancelOrClose() {
    QFETCH(bool, cancel);
    QFETCH(QString, title);
    QFETCH(QString, text);
    copy->prompter.answer(Prompt::Answer::Ok);
    copy->f().rtbCommands->setText(QStringLiteral("typed"));
    (cancel ? copy->f().mnuCommCancel : copy->f().mnuCommClose)->trigger();
    QCOMPARE(copy->prompter.last().title, title);
    QCOMPARE(copy->prompter.last().text, text);
    QCOMPARE(copy->prompter.last().icon, Prompt::Icon::Information);
    QVERIFY(copy->f().rtbCommands->Text().isEmpty());
}

void OperationsTest::operationsWhileConnectedRefuse() {
    Parlavox& p = copy->p();
    // The connected state is set by hand, without a second copy or a real connection. The commands
    // have to refuse on this flag alone, and they build their message from the address and port
    // set below.
    p.IsConnected = true;
    p.RemoteIP = QStringLiteral("10.0.0.7");
    p.RemotePort = 1234;
    // This address is reserved for documentation, so the computer should not have it. A refresh
    // that went on in spite of the refusal would replace it, and the last check would fail.
    p.LocalIP = QStringLiteral("192.0.2.1");
    const QString active = QStringLiteral("There is an already active connection to a remote "
                                          "computer, at address 10.0.0.7, on port 1234.\r\n\r\n");
    for (int i = 0; i < 3; ++i)
        copy->prompter.answer(Prompt::Answer::Ok);
    // The line lacks a host, yet only three prompts are expected for the three commands, so the
    // refusal has to come before any input box.
    run(*copy, CommandCall, QStringLiteral("/CALL"));
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    run(*copy, CommandRefresh, QStringLiteral("/REFRESH"));
    const std::vector<ScriptedPrompter::Record>& shown = copy->prompter.records();
    QCOMPARE(shown.size(), std::size_t(3));
    QCOMPARE(shown[0].text, active + QStringLiteral("You must first close this connection and "
                                                    "then call another remote computer."));
    QCOMPARE(shown[1].text, active + QStringLiteral("You must first close this connection and "
                                                    "then enter a wait state for an incoming "
                                                    "call."));
    QCOMPARE(shown[2].text, active + QStringLiteral("You must first close this connection and "
                                                    "then refresh the IP address of your "
                                                    "computer."));
    for (const ScriptedPrompter::Record& record : shown)
        QCOMPARE(record.icon, Prompt::Icon::Critical);
    QVERIFY(p.IsConnected);
    QCOMPARE(p.LocalIP, QStringLiteral("192.0.2.1"));
}

void OperationsTest::refreshWithTheSameAddressOnlyTells() {
    // The wait is on when the refresh runs, but only an OK is queued: with the address unchanged,
    // the user must not be asked about quitting the wait.
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    copy->prompter.answer(Prompt::Answer::Ok);
    copy->f().rtbCommands->setText(QStringLiteral("typed"));
    copy->f().mnuCommRefresh->trigger();
    QCOMPARE(copy->prompter.last().text,
             QStringLiteral("There is no need to refresh the IP address of your computer."));
    QCOMPARE(copy->prompter.last().title, QStringLiteral("Refresh IP address"));
    QVERIFY(copy->p().IsWaiting);
    QCOMPARE(copy->f().rtbCommands->Text(), QStringLiteral("typed"));
}

void OperationsTest::refreshWithANewAddressEndsTheWait() {
    // Keeps the address found at the start and puts a false one in its place, so that the refresh
    // sees a change and ends by restoring the real one.
    const QString address = copy->p().LocalIP;
    copy->p().LocalIP = QStringLiteral("192.0.2.1");
    run(*copy, CommandWait, QStringLiteral("/WAIT"));
    const int port = copy->p().LocalPort;
    copy->prompter.answer(Prompt::Answer::No);
    copy->f().mnuCommRefresh->trigger();
    QCOMPARE(copy->prompter.last().text,
             QStringLiteral("You are already waiting for an incoming call on port %1.\r\n\r\nDo "
                            "you want to quit waiting in order to refresh the IP address of your "
                            "computer?")
                 .arg(port));
    // After No the wait goes on, and the second refresh below can ask the same question again.
    QVERIFY(copy->p().IsWaiting);

    // The labels get values by hand, as no connection has filled them; otherwise the check that
    // they are emptied would prove nothing for these two.
    copy->f().lblBytesSent->Tag = QStringLiteral("42");
    copy->f().lblBytesSent->setText(QStringLiteral("42"));
    copy->f().lblRemoteNickname->setText(QStringLiteral("Bob"));
    copy->f().rtbCommands->setText(QStringLiteral("typed"));
    copy->prompter.answer(Prompt::Answer::Yes);
    run(*copy, CommandRefresh, QStringLiteral("/REFRESH"));
    QVERIFY(!copy->p().IsWaiting);
    QCOMPARE(copy->p().LocalIP, address);
    QCOMPARE(copy->f().lblLocalIP->text(), address);
    for (Label* label : {copy->f().lblStatus, copy->f().lblLocalPort, copy->f().lblBytesSent,
                         copy->f().lblRemoteNickname})
        QVERIFY(label->text().isEmpty());
    // Only the text shown is cleared; the value kept in Tag has to outlive the refresh.
    QCOMPARE(copy->f().lblBytesSent->Tag, QStringLiteral("42"));
    QCOMPARE(copy->f().rtbCommands->Text(), QStringLiteral("typed"));
    QCOMPARE(light(*copy), OleColors::Red);
}

void OperationsTest::greekInterfaceShowsGreekTexts() {
    // Set after the copy has started, so the texts must be chosen when a command runs and not once
    // at the start.
    copy->p().IsGreek = true;
    copy->prompter.answer(Prompt::Answer::Ok);
    // With no connection to close, the command shows its message, which uses up the OK queued
    // above. The wait and the cancel that follow show no prompt.
    run(*copy, CommandClose, QStringLiteral("/ΚΛΕΊΣΙΜΟ"));
    QCOMPARE(copy->prompter.last().title, QStringLiteral("Εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ»"));
    QVERIFY(
        copy->prompter.last().text.startsWith(QStringLiteral("Η εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ»")));
    run(*copy, CommandWait, QStringLiteral("/ΑΝΑΜΟΝΉ"));
    QCOMPARE(status(*copy), QStringLiteral("Τοπική θύρα: %1. Αναμονή για εισερχόμενη κλήση...")
                                .arg(copy->p().LocalPort));
    copy->f().mnuCommCancel->trigger();
    QCOMPARE(status(*copy),
             QStringLiteral("Τοπική θύρα: %1. Διακόψατε την αναμονή για εισερχόμενη κλήση.")
                 .arg(copy->p().LocalPort));
}

// Here the lines go through enterLine, as typed by the user. The kept column is what the box holds
// afterwards: the line itself where the command stopped early, and nothing for cancel and close,
// which count as done even with nothing to stop.
void OperationsTest::aTypedCommandThatStopsEarlyStaysInTheBox_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("waitFirst");
    QTest::addColumn<QStringList>("answers"); // "Ok", "No", "Yes", or a text typed in an input box
    QTest::addColumn<QString>("kept");

    QTest::newRow("call, host input cancelled") << "/call" << false << QStringList{""} << "/call";
    QTest::newRow("call, port input cancelled")
        << "/call 127.0.0.1" << false << QStringList{""} << "/call 127.0.0.1";
    QTest::newRow("call while waiting, No") << "/call" << true << QStringList{"No"} << "/call";
    // Yes alone does not end the wait. The host is asked for next, and cancelling that must leave
    // the copy waiting as before.
    QTest::newRow("call while waiting, Yes, host input cancelled")
        << "/call" << true << QStringList{"Yes", ""} << "/call";
    QTest::newRow("wait with a wrong port, input cancelled")
        << "/wait 1 2" << false << QStringList{"Ok", ""} << "/wait 1 2";
    QTest::newRow("wait while waiting, No") << "/wait" << true << QStringList{"No"} << "/wait";
    QTest::newRow("refresh with the same address")
        << "/refresh" << false << QStringList{"Ok"} << "/refresh";
    QTest::newRow("refresh while waiting, No")
        << "/refresh" << true << QStringList{"No"} << "/refresh";
    QTest::newRow("cancel with nothing to cancel") << "/cancel" << false << QStringList{"Ok"} << "";
    QTest::newRow("close with nothing to close") << "/close" << false << QStringList{"Ok"} << "";
}

void OperationsTest::aTypedCommandThatStopsEarlyStaysInTheBox() {
    QFETCH(QString, line);
    QFETCH(bool, waitFirst);
    QFETCH(QStringList, answers);
    QFETCH(QString, kept);
    if (waitFirst)
        copy->enterLine(QStringLiteral("/wait"));
    const bool waiting = copy->p().IsWaiting;
    // This local hides the helper function status, so the label is read directly in this test.
    const QString status = copy->f().lblStatus->text();
    // With the real address the refresh would stop at the message that there is no need for it. A
    // false one takes it on to the question about the wait.
    if (line == QStringLiteral("/refresh") && waitFirst)
        copy->p().LocalIP = QStringLiteral("192.0.2.1");
    // Turns each word into a button, in the order the prompts appear. Anything else, the empty
    // text included, is typed into an input box.
    for (const QString& answer : answers) {
        if (answer == QStringLiteral("Ok"))
            copy->prompter.answer(Prompt::Answer::Ok);
        else if (answer == QStringLiteral("No"))
            copy->prompter.answer(Prompt::Answer::No);
        else if (answer == QStringLiteral("Yes"))
            copy->prompter.answer(Prompt::Answer::Yes);
        else
            copy->prompter.type(answer);
    }
    RichTextBox& commands = *copy->f().rtbCommands;
    // Moves the focus away from the commands box, so that the check below shows the command
    // brought it back.
    copy->f().rtbData->setFocus();

    copy->enterLine(line);

    QCOMPARE(commands.Text(), kept);
    QCOMPARE(copy->f().focusWidget(), &commands);
    // A command that stopped early must change nothing: the wait, if there was one, and the status
    // text are as they were before the line.
    QCOMPARE(copy->p().IsWaiting, waiting);
    QVERIFY(!copy->p().IsCalling);
    QCOMPARE(copy->f().lblStatus->text(), status);
}

// Port 0 typed in the box is within the accepted range, so no message appears and the call starts.
// IsCalling is checked right after the command, without waiting for the outcome of the call.
void OperationsTest::typedHostAndPort0AreTakenForACall() {
    copy->prompter.type(QStringLiteral("127.0.0.1"));
    copy->prompter.type(QStringLiteral("0"));

    run(*copy, CommandCall, QStringLiteral("/CALL"));

    QCOMPARE(copy->prompter.titles(), (QStringList{HostTitle, PortTitle}));
    QCOMPARE(copy->p().RemoteHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(copy->p().RemotePort, 0);
    QCOMPARE(copy->f().lblRemotePort->text(), QStringLiteral("0"));
    QVERIFY(copy->p().IsCalling);
}

// A host of blanks is not the same as an empty one: empty means cancelled, while blanks are taken
// as typed and lead to a call that fails.
void OperationsTest::aBlankHostIsACallThatFails_data() {
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<QString>("host");

    QTest::newRow("spaces") << false << QStringLiteral("   ");
    QTest::newRow("tab and space") << false << QStringLiteral("\t ");
    QTest::newRow("spaces while waiting") << true << QStringLiteral(" ");
}

void OperationsTest::aBlankHostIsACallThatFails() {
    QFETCH(bool, waiting);
    QFETCH(QString, host);
    if (waiting) {
        run(*copy, CommandWait, QStringLiteral("/WAIT"));
        QVERIFY(copy->p().IsWaiting);
        // Answers the question whether to quit waiting, which comes before the host is asked for.
        copy->prompter.answer(Prompt::Answer::Yes);
    }
    copy->prompter.type(host);
    copy->prompter.type(QString::number(server->serverPort()));
    copy->f().rtbCommands->setText(QStringLiteral("/CALL"));

    run(*copy, CommandCall, QStringLiteral("/CALL"));

    // While waiting, the first title belongs to that question, so it is skipped and both cases
    // compare the same two input boxes.
    QCOMPARE(copy->prompter.titles().mid(waiting ? 1 : 0), (QStringList{HostTitle, PortTitle}));
    // The host is shown with its blanks, not trimmed. The text is compared without waiting, so the
    // failure must be reported before the command returns.
    QCOMPARE(status(*copy), QStringLiteral("Remote computer / port: %1 / %2. A connection could "
                                           "NOT be established.")
                                .arg(host, QString::number(server->serverPort())));
    // The wait is over as well, since the host and port were both given before the call failed; a
    // cancelled input would have kept it.
    QVERIFY(!copy->p().IsCalling && !copy->p().IsWaiting && !copy->p().IsConnected);
    QCOMPARE(light(*copy), OleColors::Red);
    QCOMPARE(copy->prompter.beeps, 1);
    // The failed call still counts as carried out, so the line is removed and the focus is ready
    // for the next command.
    QVERIFY(copy->f().rtbCommands->Text().isEmpty());
    QCOMPARE(copy->f().focusWidget(), copy->f().rtbCommands);
    QVERIFY(copy->f().lblRemoteIP->text().isEmpty());
}

QTEST_MAIN(OperationsTest)
#include "operations_test.moc"
