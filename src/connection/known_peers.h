// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The peers' keys met in encrypted chats, one per nickname: the first chat with a nickname
// records its key (trust on first use), and a later key for that nickname is told apart. Kept in
// a file of its own, readable by its owner only, read and written whole at each use.
class KnownPeers {
public:
    enum class Match { New, Same, Different };

    explicit KnownPeers(QString path)
        : path_(std::move(path)) {}

    Match match(const QString& nickname, const QByteArray& fingerprint) const;
    // The nicknames the key was recorded under, in the order they were recorded.
    QStringList nicknamesOf(const QByteArray& fingerprint) const;
    // Records the key for the nickname, in place of any key recorded for it before.
    void remember(const QString& nickname, const QByteArray& fingerprint);

private:
    struct Peer {
        QString nickname;
        QByteArray fingerprint;
    };
    QList<Peer> read() const;

    QString path_;
};
