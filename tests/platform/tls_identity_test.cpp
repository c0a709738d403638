// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/tls_identity.h"

#include "failure_number.h"
#include "platform/failure.h"
#include "platform/file_bytes.h"
#include "platform/identity_file.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode bits as the system holds them, so that a umask or a Qt rounding cannot hide them.
mode_t modeOf(const QString& path) {
    // A failed stat gives 0, which differs from the modes the tests expect, so a missing file
    // fails the comparison.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // The mask keeps the permission, set-ID and sticky bits and drops the file type: a regular
    // file with mode 0100600 gives 0600.
    return status.st_mode & 07777;
}

// Searches the list of files mapped into this process, so the answer holds for the moment of the
// call. It is also false when the list cannot be opened.
bool isLoaded(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// Checks the key pairs that TlsIdentity makes and reads back from PEM, and the file in which
// IdentityFile keeps one. The file tests work in a temporary folder of their own, so they neither
// share an identity nor depend on their order.
class TlsIdentityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test. The state is kept because a later look would depend on which
    // tests had already made a key pair.
    void initTestCase() { cryptoLoadedAtStart_ = isLoaded("/libcrypto.so"); }

    // Linked to the program, OpenSSL's libcrypto would be loaded and bound at every start.
    void libcryptoIsLoadedOnlyOnceAKeyPairIsMade() {
        QVERIFY(!cryptoLoadedAtStart_);
        QVERIFY(!TlsIdentity::make().isNull());
        QVERIFY(isLoaded("/libcrypto.so"));
    }

    void aMadeIdentityIsAKeyAndACertificateOfIt() {
        const TlsIdentity identity = TlsIdentity::make();
        QVERIFY(!identity.isNull());
        QCOMPARE(identity.key.algorithm(), QSsl::Ec);
        QCOMPARE(identity.key.type(), QSsl::PrivateKey);
        QCOMPARE(identity.key.length(), 256);
        QVERIFY(identity.certificate.isSelfSigned());
        QVERIFY(identity.certificate.expiryDate() > QDateTime::currentDateTime().addYears(50));
        // The certificate holds the public half of this very key.
        QCOMPARE(identity.certificate.publicKey().algorithm(), QSsl::Ec);
        // fromPem refuses a certificate of another key, as the rows of
        // unusablePemGivesANullIdentity check, so getting the certificate back shows that the two
        // belong together.
        QVERIFY(TlsIdentity::fromPem(identity.toPem()).certificate == identity.certificate);
    }

    void everyIdentityIsNew() {
        const TlsIdentity one = TlsIdentity::make();
        const TlsIdentity other = TlsIdentity::make();
        QVERIFY(one.key.toDer() != other.key.toDer());
        // X.509 tells the certificates of one issuer apart by serial number, so a new key alone is
        // not enough.
        QVERIFY(one.certificate.serialNumber() != other.certificate.serialNumber());
    }

    void pemComesBackWhole() {
        const TlsIdentity identity = TlsIdentity::make();
        const TlsIdentity back = TlsIdentity::fromPem(identity.toPem());
        QVERIFY(!back.isNull());
        QCOMPARE(back.key.toDer(), identity.key.toDer());
        QCOMPARE(back.certificate, identity.certificate);
    }

    void unusablePemGivesANullIdentity_data() {
        QTest::addColumn<QByteArray>("pem");
        const TlsIdentity one = TlsIdentity::make();
        const TlsIdentity other = TlsIdentity::make();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("key only") << one.key.toPem();
        QTest::newRow("certificate only") << one.certificate.toPem();
        QTest::newRow("certificate of another key") << one.key.toPem() + other.certificate.toPem();
        // Forty bytes are more than a PEM end line takes, so the last block loses that line and
        // some of its data.
        QTest::newRow("cut short") << one.toPem().left(one.toPem().size() - 40);
        // The certificate does match this key; the encryption of the key alone has to make the row
        // unusable.
        QTest::newRow("a key that asks for a pass phrase")
            << QSslKey(one.key.toPem(), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey).toPem("secret") +
                   one.certificate.toPem();
    }

    void unusablePemGivesANullIdentity() {
        QFETCH(QByteArray, pem);
        QVERIFY(TlsIdentity::fromPem(pem).isNull());
    }

    void theFirstUseMakesTheFileForItsOwnerOnly() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.key"));
        const TlsIdentity made = IdentityFile::loadOrMake(path);
        QVERIFY(!made.isNull());
        QVERIFY(QFile::exists(path));
        QCOMPARE(modeOf(path), mode_t(0600));
        // Nothing else is left beside it, such as the file it was written through.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("Parlavox.key")}));
    }

    // The file's bytes are compared as well as the identity, so a second use that wrote the same
    // pair in another form would fail too.
    void laterUsesKeepTheSameIdentity() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.key"));
        const TlsIdentity first = IdentityFile::loadOrMake(path);
        const QByteArray bytes = FileBytes::read(path);
        const TlsIdentity second = IdentityFile::loadOrMake(path);
        QCOMPARE(second.certificate, first.certificate);
        QCOMPARE(second.key.toDer(), first.key.toDer());
        QCOMPARE(FileBytes::read(path), bytes);
    }

    void aFileOthersCanReadIsNarrowedToItsOwner() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.key"));
        const TlsIdentity first = IdentityFile::loadOrMake(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // Proves that others could read the file before the second use. Without this, the 0600
        // below could hold though nothing was narrowed.
        QCOMPARE(modeOf(path), mode_t(0644));
        const TlsIdentity second = IdentityFile::loadOrMake(path);
        QCOMPARE(second.certificate, first.certificate);
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    // A file with other content is not taken for a missing one: loadOrMake fails instead of making
    // a new identity over it, so the owner's data survives.
    void aFileWithoutAnIdentityFailsAndStays() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.key"));
        FileBytes::writeAtomically(path, "not a key");
        QCOMPARE(failureNumber([&] { IdentityFile::loadOrMake(path); }),
                 ErrorNumber::PathFileAccess);
        QCOMPARE(FileBytes::read(path), QByteArray("not a key"));
    }

    void aFolderThatTakesNoFilesFails() {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir folder;
        // Without write permission on the folder no file can be created in it.
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString path = folder.filePath(QStringLiteral("Parlavox.key"));
        const int number = failureNumber([&] { IdentityFile::loadOrMake(path); });
        // The permissions come back before the first check, because a failing check returns at
        // once and would leave QTemporaryDir a read-only folder to remove.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QCOMPARE(number, ErrorNumber::PermissionDenied);
        QVERIFY(!QFile::exists(path));
    }

    // The mode passed to writeAtomically wins over that of the file it replaces: 0604 before the
    // second write, 0600 after it.
    void aRewrittenFileIsForItsOwnerOnlyWhateverItWasBefore() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("peers"));
        FileBytes::writeAtomically(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther));
        FileBytes::writeAtomically(path, "new", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(FileBytes::read(path), QByteArray("new"));
    }

private:
    bool cryptoLoadedAtStart_ = false;
};

QTEST_MAIN(TlsIdentityTest)
#include "tls_identity_test.moc"
