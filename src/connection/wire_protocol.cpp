// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wire_protocol.h"

#include "connection/arrival_pump.h"
#include "connection/chat_clock.h"
#include "connection/connection_notice.h"
#include "connection/connection_status.h"
#include "connection/encryption.h"
#include "connection/peer_notifications.h"
#include "connection/port_mapping_status.h"
#include "connection/status_lines.h"
#include "connection/traffic_counters.h"
#include "core/dialogue.h"
#include "core/log_categories.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "files/log_file_name.h"
#include "platform/failure.h"
#include "platform/label.h"
#include "platform/locale_services.h"
#include "platform/prompter.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <optional>

namespace {

constexpr QChar Nul(u'\0');

QString controlMessage(const Parlavox& p, QChar kind, const QString& nickname) {
    return p.IdentificationText + kind + nickname + Nul;
}

QString actionHeader(const Parlavox& p) {
    return p.IdentificationText + QLatin1Char('M');
}

// The kind letter a control message carries after the identification text; null for chat text.
QChar controlKind(const Parlavox& p, const QString& data) {
    const QString& identification = p.IdentificationText;
    if (!data.startsWith(identification) || data.size() <= identification.size())
        return QChar();
    return data.at(identification.size());
}

// Only the kind and the length: what the two people write stays out of the diagnostics.
void logTraffic(const char* direction, QChar kind, qsizetype length) {
    if (kind.isNull())
        qCDebug(lcWire) << direction << "text of" << length << "characters";
    else
        qCDebug(lcWire) << direction << "control message" << kind << "of" << length << "characters";
}

void showChatMessage(Parlavox& p, SocketControl& socket, const QString& data) {
    FrmMain& f = p.frmMain();
    p.NextEntryIsRemote = true;
    AppendToDialogue(p, *f.rtbData, data, *f.rtbCommands, false, socket);
    NotifyMessage(p, data);
}

void showActionMessage(Parlavox& p, SocketControl& socket, const QString& data) {
    FrmMain& f = p.frmMain();
    QString text = data;
    const QString header = actionHeader(p);
    text.remove(text.indexOf(header), header.size());
    p.NextEntryIsAction = true;
    AppendToDialogue(p, *f.rtbData, text, *f.rtbCommands, false, socket);
    NotifyMessage(p, text);
}

// Returns the status line of the new chat.
QString switchToConnected(Parlavox& p, SocketControl& socket) {
    const QString line = ShowConnected(p, socket);
    FrmMain& f = p.frmMain();
    f.lblChatStartDateTime->setText(LongDateTime(QDateTime::currentDateTime()));
    f.lblChatDuration->Tag = QStringLiteral("0");
    f.lblBytesSent->Tag = QStringLiteral("0");
    f.lblBytesReceived->Tag = QStringLiteral("0");
    Encryption::showOnLight(p, socket);
    // Bytes that came after the greeting were counted with it: they belong to the new chat.
    if (const qsizetype held = p.arrivalPump().buffer().size(); held > 0)
        TrafficCounter::add(*f.lblBytesReceived, held);
    return line;
}

// The nickname runs from after the kind letter up to the first NUL.
std::optional<QString> nicknameIn(const Parlavox& p, const QString& data) {
    const qsizetype start = p.IdentificationText.size() + 1;
    const qsizetype end = data.indexOf(Nul, start);
    if (end < 0)
        return std::nullopt;
    return data.mid(start, end - start);
}

// Without a NUL there is no nickname to cut out, which fails.
void takeRemoteNickname(Parlavox& p, const QString& data) {
    const std::optional<QString> nickname = nicknameIn(p, data);
    if (!nickname)
        throw Failure(ErrorNumber::InvalidProcedureCall,
                      QStringLiteral("Invalid procedure call or argument"));
    p.RemoteNickname = *nickname;
    p.frmMain().lblRemoteNickname->setText(p.RemoteNickname);
}

// An encrypted peer's key is checked against every nickname it takes: that of its greeting,
// before anything of the chat shows, and any it changes to later. Refused, the call or the chat
// ends there. A message without a nickname fails later, as in the clear.
bool keyAccepted(Parlavox& p, SocketControl& socket, const QString& data) {
    const std::optional<QString> nickname = nicknameIn(p, data);
    if (!nickname || Encryption::peerKeyAccepted(p, socket, *nickname))
        return true;
    const QString line =
        StatusLine::forPeerKeyRefused(p, socket.RemoteHostIP(), socket.RemotePort());
    const bool chatEnds = p.IsConnected;
    ShowConnectionStatus(p, socket);
    p.prompter().beep();
    p.frmMain().lblStatus->setText(line);
    if (chatEnds) {
        WriteConnectionNotice(p, line, socket);
        p.LogActive = false;
    }
    return false;
}

void greetingArrived(Parlavox& p, SocketControl& socket, const QString& data) {
    const QString line = switchToConnected(p, socket);
    takeRemoteNickname(p, data);
    SetLogFileName(p, p.RemoteNickname);
    p.LogActive = true;
    WriteConnectionNotice(p, line + Encryption::noticeAddition(p, socket), socket);
    WritePublicAddressNotice(p, socket);
}

void answerGreetingArrived(Parlavox& p, SocketControl& socket, const QString& data) {
    p.LocalPort = socket.LocalPort();
    p.frmMain().lblLocalPort->setText(QString::number(p.LocalPort));
    SendToPeer(p, socket, CallerGreeting(p));
    greetingArrived(p, socket, data);
}

QString droppedBytesNotice(bool greek, qint64 bytes) {
    const QString count = LocaleServices::groupedNumber(bytes);
    if (greek)
        return QStringLiteral("Το υπόλοιπο του τελευταίου μηνύματος, %1 byte, απορρίφθηκε: ήταν "
                              "μεγαλύτερο από όσο επιτρέπεται για ένα μήνυμα.")
            .arg(count);
    return QStringLiteral("The rest of the last message, %1 bytes, was dropped: it was longer "
                          "than a message may be.")
        .arg(count);
}

} // namespace

void SendToPeer(Parlavox& p, SocketControl& socket, const QString& text) {
    RunHandler(p, "227", Closing::Focus, [&] {
        if (socket.State() != SocketControl::sckConnected)
            return;
        // Counted as the peer counts it: a character held in two UTF-16 units is one byte sent.
        TrafficCounter::add(*p.frmMain().lblBytesSent, socket.SendData(text));
        logTraffic("sent", controlKind(p, text), text.size());
    });
}

void SetLogFileName(Parlavox& p, const QString& nickname) {
    p.LogFileName = LogFileNameOf(nickname);
}

QString AnswerGreeting(const Parlavox& p) {
    return controlMessage(p, QLatin1Char('S'), p.LocalNickname);
}

QString CallerGreeting(const Parlavox& p) {
    return controlMessage(p, QLatin1Char('C'), p.LocalNickname);
}

QString NicknameChange(const Parlavox& p) {
    return controlMessage(p, QLatin1Char('N'), p.LocalNickname);
}

QString ActionMessage(const Parlavox& p, const QString& rtf) {
    return actionHeader(p) + rtf;
}

void HandleDroppedBytes(Parlavox& p, qint64 bytes) {
    AppendNoticeToDialogue(p, *p.frmMain().rtbData, droppedBytesNotice(p.IsGreek, bytes));
}

void HandleArrivedMessage(Parlavox& p, SocketControl& socket, const QString& data) {
    const QChar kind = controlKind(p, data);
    logTraffic("received", kind, data.size());
    switch (kind.unicode()) {
    case u'S':
        if (!keyAccepted(p, socket, data))
            return;
        return answerGreetingArrived(p, socket, data);
    case u'C':
        if (!keyAccepted(p, socket, data))
            return;
        return greetingArrived(p, socket, data);
    case u'N':
        if (!keyAccepted(p, socket, data))
            return;
        return takeRemoteNickname(p, data);
    case u'M':
        return showActionMessage(p, socket, data);
    default:
        return showChatMessage(p, socket, data);
    }
}
