// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encryption.h"

#include "connection/connection_messages.h"
#include "connection/known_peers.h"
#include "core/parlavox.h"
#include "platform/identity_file.h"
#include "platform/safety_number.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <QDir>
#include <QFileInfo>

namespace Encryption {

namespace {

QString besideSettings(const Parlavox& p, const QString& name) {
    return QFileInfo(p.SettingsFilePath).dir().filePath(name);
}

QString text(const Parlavox& p, const char16_t* english, const char16_t* greek) {
    return QString::fromUtf16(p.IsGreek ? greek : english);
}

} // namespace

void prepare(Parlavox& p, SocketControl& socket) {
    // The source captures p by reference, so p must outlive its use by the socket. The path is
    // worked out when the source is called, not here.
    socket.setIdentitySource([&p] { return IdentityFile::loadOrMake(keyFilePath(p)); });
    socket.setEncryptedOnly(p.EncryptCalls);
}

void setEncryptCalls(Parlavox& p, bool on) {
    p.EncryptCalls = on;
    // The socket keeps its own copy of the setting, so both are changed together; writing
    // p.EncryptCalls alone would not reach it.
    p.frmMain().sckControl->setEncryptedOnly(on);
}

QString keyFilePath(const Parlavox& p) {
    return besideSettings(p, QStringLiteral("Parlavox.key"));
}

QString knownPeersPath(const Parlavox& p) {
    return besideSettings(p, QStringLiteral("Parlavox.peers"));
}

QString safetyNumber(const SocketControl& socket) {
    if (!socket.IsEncrypted())
        return {};
    return SafetyNumber::of(socket.LocalCertificate(), socket.PeerCertificate());
}

// Over the light, the tooltip of its picture box tells the colours; an encrypted chat adds its
// safety number in front of it, where it is found without hunting.
void showOnLight(Parlavox& p, const SocketControl& socket) {
    const QString number = safetyNumber(socket);
    Shape& light = *p.frmMain().shpStatus;
    // Encryption alone is not enough: until the greetings are exchanged IsConnected is false, and
    // the tooltip stays empty.
    if (number.isEmpty() || !p.IsConnected)
        return light.setToolTip(QString());
    light.setToolTip(text(p, u"Encrypted chat. Safety number: ",
                          u"Κρυπτογραφημένη συνομιλία. Αριθμός ασφαλείας: ") +
                     number);
}

QString noticeAddition(const Parlavox& p, const SocketControl& socket) {
    const QString number = safetyNumber(socket);
    if (number.isEmpty())
        return {};
    // Starts with a space because it is appended straight to a status line.
    return text(p, u" Encrypted; safety number: ", u" Κρυπτογραφημένη· αριθμός ασφαλείας: ") +
           number;
}

QString incomingCallAddition(Parlavox& p, const SocketControl& socket) {
    if (!socket.IsEncrypted())
        return {};
    // Looked up by the key's fingerprint, since the caller has not given a nickname yet. One key
    // may be known under several nicknames, which are then listed with commas.
    const QStringList nicknames =
        KnownPeers(knownPeersPath(p))
            .nicknamesOf(SafetyNumber::fingerprint(socket.PeerCertificate()));
    if (nicknames.isEmpty())
        return text(p, u"The call is encrypted; the caller's key is new to this computer.",
                    u"Η κλήση είναι κρυπτογραφημένη· το κλειδί του καλούντος είναι άγνωστο σε "
                    u"αυτόν τον υπολογιστή.");
    return text(p,
                u"The call is encrypted, and the caller's key is known from your chats with "
                u"%1.",
                u"Η κλήση είναι κρυπτογραφημένη και το κλειδί του καλούντος είναι γνωστό από τις "
                u"συνομιλίες σας με το %1.")
        .arg(nicknames.join(QStringLiteral(", ")));
}

bool peerKeyAccepted(Parlavox& p, SocketControl& socket, const QString& nickname) {
    // A chat in the clear has no key to compare, so it passes without touching the known peers.
    if (!socket.IsEncrypted())
        return true;
    KnownPeers peers(knownPeersPath(p));
    // Taken before the question opens, so the key remembered after a Yes is the one that was
    // compared.
    const QByteArray key = SafetyNumber::fingerprint(socket.PeerCertificate());
    switch (peers.match(nickname, key)) {
    case KnownPeers::Match::Same:
        return true;
    case KnownPeers::Match::New:
        // A first meeting is accepted without a question; later chats under this nickname are
        // compared with the key stored now.
        peers.remember(nickname, key);
        return true;
    case KnownPeers::Match::Different:
        break;
    }
    const Prompt::Answer answer = ConnectionMessages::show(
        p, ConnectionMessages::Id::PeerKeyChanged, {nickname, safetyNumber(socket)});
    // The socket may have gone while the question was open: nothing of it is kept then.
    if (answer != Prompt::Answer::Yes || !socket.IsEncrypted())
        return false;
    // Reached only after a Yes; on any other answer the stored key stays, and the next chat with
    // the new key asks again.
    peers.remember(nickname, key);
    return true;
}

} // namespace Encryption
