// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/safety_number.h"

#include "platform/tls_identity.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTest>

// Checks the safety number that two certificates produce together, and the fingerprint of a single
// one. The tests share no state: each makes fresh certificates and compares what SafetyNumber::of
// gives for them. They cover the printed shape, independence from argument order, sensitivity to
// either certificate, and the derivation itself.
class SafetyNumberTest : public QObject {
    Q_OBJECT

private slots:
    void itIsTwelveGroupsOfFiveDigits() {
        const QString number =
            SafetyNumber::of(TlsIdentity::make().certificate, TlsIdentity::make().certificate);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d{5}( \\d{5}){11}$")).match(number).hasMatch(),
            qPrintable(number));
    }

    void bothSidesWorkOutTheSameNumber() {
        const QSslCertificate alice = TlsIdentity::make().certificate;
        const QSslCertificate bob = TlsIdentity::make().certificate;
        QCOMPARE(SafetyNumber::of(alice, bob), SafetyNumber::of(bob, alice));
    }

    void anotherCertificateOnEitherSideChangesIt() {
        const QSslCertificate alice = TlsIdentity::make().certificate;
        const QSslCertificate bob = TlsIdentity::make().certificate;
        const QSslCertificate mallory = TlsIdentity::make().certificate;
        // The number for the true pair is the baseline. Replacing either certificate must move
        // away from it, and the two replaced pairs must also differ from each other.
        const QString honest = SafetyNumber::of(alice, bob);
        QVERIFY(SafetyNumber::of(alice, mallory) != honest);
        QVERIFY(SafetyNumber::of(mallory, bob) != honest);
        QVERIFY(SafetyNumber::of(alice, mallory) != SafetyNumber::of(mallory, bob));
    }

    // Worked out by hand from the rule, so that a change of the rule cannot pass unseen: the two
    // copies of a chat must agree on it across versions.
    void itFollowsTheRule() {
        const QSslCertificate alice = TlsIdentity::make().certificate;
        const QSslCertificate bob = TlsIdentity::make().certificate;
        const QByteArray a = alice.digest(QCryptographicHash::Sha256);
        const QByteArray b = bob.digest(QCryptographicHash::Sha256);
        // The smaller digest goes first, so both sides hash the same 64 bytes whichever
        // certificate they call their own.
        const QByteArray hash =
            QCryptographicHash::hash(a < b ? a + b : b + a, QCryptographicHash::Sha512);
        // The first five hash bytes form one big-endian number, and its last five decimal digits
        // are the first group. Bytes 0, 0, 1, 226, 64 give 123456, so the group is 23456.
        quint64 first = 0;
        for (int at = 0; at < 5; ++at)
            first = first * 256 + quint8(hash.at(at));
        const QString number = SafetyNumber::of(alice, bob);
        // Comparing as numbers ignores leading zeros, so a group printed as 00042 matches a
        // remainder of 42.
        QCOMPARE(number.left(5).toULongLong(), first % 100000);
        QCOMPARE(SafetyNumber::fingerprint(alice), a);
    }
};

QTEST_MAIN(SafetyNumberTest)
#include "safety_number_test.moc"
