// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/known_peers.h"

#include "platform/file_bytes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Checks a store that ties nicknames to keys and keeps them in a text file, one record to a line.
// The tests share one path in a temporary folder, and the file is deleted after each of them, so
// each starts with no records. They store pairs with remember, then ask match and nicknamesOf, or
// look at the file itself. Keys are SHA-256 digests of short names: the same name gives the same
// 32 bytes wherever it is used, and different names give different keys.
QByteArray keyOf(const char* name) {
    return QCryptographicHash::hash(name, QCryptographicHash::Sha256);
}

} // namespace

class KnownPeersTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path() const { return folder_.filePath(QStringLiteral("Parlavox.peers")); }

private slots:
    // Qt Test calls this after each test and each data row. A file left behind would upset the
    // line counts and the tests that expect a nickname to be new.
    void cleanup() { QFile::remove(path()); }

    void withoutAFileEveryoneIsNew() {
        const KnownPeers peers(path());
        QCOMPARE(peers.match(QStringLiteral("Alice"), keyOf("alice")), KnownPeers::Match::New);
        QCOMPARE(peers.nicknamesOf(keyOf("alice")), QStringList());
        // Asking about a peer must not create the file; only remembering one may.
        QVERIFY(!QFile::exists(path()));
    }

    void aRememberedKeyIsTheSameOrDifferent() {
        KnownPeers peers(path());
        peers.remember(QStringLiteral("Alice"), keyOf("alice"));
        QCOMPARE(peers.match(QStringLiteral("Alice"), keyOf("alice")), KnownPeers::Match::Same);
        // A known nickname with another key is Different, while a nickname without a record is
        // New, whatever its key.
        QCOMPARE(peers.match(QStringLiteral("Alice"), keyOf("mallory")),
                 KnownPeers::Match::Different);
        // Nicknames are told apart exactly, as the peer sends them.
        QCOMPARE(peers.match(QStringLiteral("alice"), keyOf("alice")), KnownPeers::Match::New);
    }

    void anotherCopyReadsWhatWasRemembered() {
        // Both objects are temporaries that end with their statement, so the second can learn of
        // the record only from the file.
        KnownPeers(path()).remember(QStringLiteral("Αλίκη"), keyOf("alice"));
        QCOMPARE(KnownPeers(path()).match(QStringLiteral("Αλίκη"), keyOf("alice")),
                 KnownPeers::Match::Same);
    }

    void aNewKeyTakesThePlaceOfTheOld() {
        KnownPeers peers(path());
        peers.remember(QStringLiteral("Alice"), keyOf("alice"));
        peers.remember(QStringLiteral("Bob"), keyOf("bob"));
        peers.remember(QStringLiteral("Alice"), keyOf("new alice"));
        QCOMPARE(peers.match(QStringLiteral("Alice"), keyOf("new alice")), KnownPeers::Match::Same);
        QCOMPARE(peers.match(QStringLiteral("Bob"), keyOf("bob")), KnownPeers::Match::Same);
        // The replaced key must lose its nickname too, or it would still be listed as Alice.
        QCOMPARE(peers.nicknamesOf(keyOf("alice")), QStringList());
        // Three calls leave two lines, since the second record of Alice replaces the first instead
        // of being added after it.
        QCOMPARE(FileBytes::read(path()).count('\n'), 2);
    }

    void oneKeyMayGoByMoreNicknames() {
        KnownPeers peers(path());
        peers.remember(QStringLiteral("Alice"), keyOf("alice"));
        peers.remember(QStringLiteral("Bob"), keyOf("bob"));
        peers.remember(QStringLiteral("Alice2"), keyOf("alice"));
        // The list is compared in order: Alice before Alice2, though Bob was remembered between
        // them.
        QCOMPARE(peers.nicknamesOf(keyOf("alice")),
                 QStringList({QStringLiteral("Alice"), QStringLiteral("Alice2")}));
    }

    // A peer chooses its nickname: none may break the file's lines or the others' records.
    void nicknamesOfAnyCharactersKeepTheFileWhole_data() {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("empty") << QString();
        QTest::newRow("line breaks") << QStringLiteral("a\r\nb\nc");
        // After its line break this nickname looks like a full record, a key in hex, a space and
        // Bob. Written as it is, it would add a line giving Bob another key.
        QTest::newRow("a line of its own") << QStringLiteral("x\n") +
                                                  QString::fromLatin1(keyOf("mallory").toHex()) +
                                                  QStringLiteral(" Bob");
        // The outer spaces must survive, and %0A must come back as these three characters, not as
        // a line break.
        QTest::newRow("spaces and percents") << QStringLiteral(" 100% %0A ");
        QTest::newRow("nul and control") << QString(QChar(u'\0')) + QChar(u'\x1b');
        QTest::newRow("greek and beyond") << QStringLiteral("Αλίκη 😀");
    }

    void nicknamesOfAnyCharactersKeepTheFileWhole() {
        QFETCH(QString, nickname);
        KnownPeers peers(path());
        peers.remember(QStringLiteral("Bob"), keyOf("bob"));
        peers.remember(nickname, keyOf("odd"));
        QCOMPARE(peers.match(nickname, keyOf("odd")), KnownPeers::Match::Same);
        QCOMPARE(peers.match(QStringLiteral("Bob"), keyOf("bob")), KnownPeers::Match::Same);
        QCOMPARE(peers.nicknamesOf(keyOf("odd")), QStringList({nickname}));
        QCOMPARE(FileBytes::read(path()).count('\n'), 2);
    }

    void linesThatAreNotPeersAreLeftOut() {
        // The first line has no key, the second only 20 of the 64 hex digits, and the third is
        // whole. The bad lines must not stop the reading before Bob.
        FileBytes::writeAtomically(path(), "garbage\n" + keyOf("alice").toHex().left(20) +
                                               " Short\n" + keyOf("bob").toHex() + " Bob\n");
        const KnownPeers peers(path());
        QCOMPARE(peers.match(QStringLiteral("Short"), keyOf("alice")), KnownPeers::Match::New);
        QCOMPARE(peers.match(QStringLiteral("Bob"), keyOf("bob")), KnownPeers::Match::Same);
    }

    void theFileIsForItsOwnerOnly() {
        KnownPeers(path()).remember(QStringLiteral("Alice"), keyOf("alice"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &status), 0);
        // The mask drops the file type bits of st_mode and keeps the permissions with the setuid,
        // setgid and sticky bits. What is left must be read and write for the owner alone.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }
};

QTEST_MAIN(KnownPeersTest)
#include "known_peers_test.moc"
