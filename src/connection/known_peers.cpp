// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "known_peers.h"

#include "platform/file_bytes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qsizetype FingerprintBytes = 32; // SHA-256

// One line a peer: the key's fingerprint in hexadecimal, a space, the nickname in UTF-8 with
// percent escapes, so that no nickname a peer sends can break a line or the file's encoding.
QByteArray lineOf(const QString& nickname, const QByteArray& fingerprint) {
    return fingerprint.toHex() + ' ' + nickname.toUtf8().toPercentEncoding() + '\n';
}

} // namespace

KnownPeers::Match KnownPeers::match(const QString& nickname, const QByteArray& fingerprint) const {
    const QList<Peer> peers = read();
    const auto known = std::find_if(peers.begin(), peers.end(),
                                    [&](const Peer& peer) { return peer.nickname == nickname; });
    if (known == peers.end())
        return Match::New;
    return known->fingerprint == fingerprint ? Match::Same : Match::Different;
}

QStringList KnownPeers::nicknamesOf(const QByteArray& fingerprint) const {
    QStringList nicknames;
    for (const Peer& peer : read()) {
        if (peer.fingerprint == fingerprint)
            nicknames << peer.nickname;
    }
    return nicknames;
}

void KnownPeers::remember(const QString& nickname, const QByteArray& fingerprint) {
    QByteArray bytes;
    for (const Peer& peer : read()) {
        if (peer.nickname != nickname)
            bytes += lineOf(peer.nickname, peer.fingerprint);
    }
    bytes += lineOf(nickname, fingerprint);
    FileBytes::writeAtomically(path_, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A line that does not read as a peer is left out: at worst its nickname is met as new again.
QList<KnownPeers::Peer> KnownPeers::read() const {
    if (!QFileInfo::exists(path_))
        return {};
    QList<Peer> peers;
    for (const QByteArray& line : FileBytes::read(path_).split('\n')) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray fingerprint = QByteArray::fromHex(line.left(space));
        if (space != 2 * FingerprintBytes || fingerprint.size() != FingerprintBytes)
            continue;
        peers.append(
            {QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(space + 1))), fingerprint});
    }
    return peers;
}
