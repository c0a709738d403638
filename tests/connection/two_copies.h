// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

// Two copies of the program in one process, talking over 127.0.0.1.
namespace TwoCopies {

inline const QByteArray Identification = QByteArray("\0Parlavox-2000\0", 15);

// English, no stamps, logging into {folder}/logs/ when asked.
inline QString settings(const QString& nickname, bool logging = false) {
    return QStringLiteral("[General]\nLanguage=0\nNickname=%1\nMacrosfolder={folder}/macros/\n"
                          "DateStamp=False\nTimeStamp=False\n[Logging]\nLogdialogue=%2\n"
                          "Logfolder={folder}/logs/\n")
        .arg(nickname, logging ? QStringLiteral("True") : QStringLiteral("False"));
}

inline void start(TestCopy& copy) {
    copy.makeFolder(QStringLiteral("logs"));
    copy.start();
}

inline QStringList dialogueLines(TestCopy& copy) {
    const QString text = copy.f().rtbData->Text();
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}

inline QString lastLine(TestCopy& copy) {
    const QStringList lines = dialogueLines(copy);
    return lines.isEmpty() ? QString() : lines.last();
}

inline OleColor light(TestCopy& copy) {
    return copy.f().shpStatus->FillColor();
}

inline QString status(TestCopy& copy) {
    return copy.f().lblStatus->text();
}

// Waits from the menu on a port the system chooses and returns it.
inline int waitFromMenu(TestCopy& copy) {
    copy.f().mnuCommWait->trigger();
    return copy.p().LocalPort;
}

inline void callFromMenu(TestCopy& copy, int port,
                         const QString& host = QStringLiteral("127.0.0.1")) {
    copy.prompter.type(host);
    copy.prompter.type(QString::number(port));
    copy.f().mnuCommCall->trigger();
}

inline QStringList logLines(TestCopy& copy, const QString& name) {
    QFile file(copy.folder() + QStringLiteral("/logs/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// The dialogue log's lines for entries and notices, without their date and time.
inline QStringList undated(const QStringList& lines) {
    static const QRegularExpression stamp(
        QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d_\\d\\d:\\d\\d:\\d\\d\\]"));
    QStringList result;
    for (QString line : lines)
        result << line.remove(stamp);
    return result;
}

// A peer that is not a copy of the program: it calls, is accepted, and reads the answer
// greeting. Check QTest::currentTestFailed() after it.
inline void acceptRawPeer(TestCopy& copy, QTcpSocket& peer, QByteArray& received) {
    const int port = waitFromMenu(copy);
    copy.prompter.answer(Prompt::Answer::Yes);
    peer.connectToHost(QHostAddress::LocalHost, quint16(port));
    const QByteArray greeting = Identification + 'S' + copy.p().LocalNickname.toLatin1() + '\0';
    QTRY_COMPARE((received += peer.readAll()), greeting);
}

} // namespace TwoCopies
