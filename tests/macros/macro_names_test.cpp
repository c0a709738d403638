// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macros/macro_names.h"

#include <QTest>

// Feeds a table of names to IsValidName and compares the verdicts. A space, a full stop or one of
// nine punctuation characters makes a name invalid, while other signs, digits and Greek letters
// pass. The empty name counts as valid, so a caller that needs a name has to check for that
// itself.
class MacroNamesTest : public QObject {
    Q_OBJECT

private slots:
    void judgesTheName_data();
    void judgesTheName();
};

void MacroNamesTest::judgesTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("letters") << "hello" << true;
    QTest::newRow("Greek") << "καλημέρα" << true;
    QTest::newRow("an underscore for a space") << "good_morning" << true;
    QTest::newRow("underscores only") << "___" << true;
    QTest::newRow("digits and signs") << "a-1+2(3)!#" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a space") << "good morning" << false;
    QTest::newRow("a full stop") << "v1.0" << false;
    QTest::newRow("a parent folder") << ".." << false;
    const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Each character gets its own row and stands between two letters, as in "a:b", so a failure
    // names the character.
    for (const QChar c : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("the character %1").arg(c)))
            << QStringLiteral("a") + c + QStringLiteral("b") << false;
}

void MacroNamesTest::judgesTheName() {
    QFETCH(QString, name);
    QFETCH(bool, valid);

    QCOMPARE(IsValidName(name), valid);
}

QTEST_GUILESS_MAIN(MacroNamesTest)
#include "macro_names_test.moc"
