// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/collapse_spaces.h"

#include "core/parlavox.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QTest>

// Checks how runs of spaces in a command line are reduced, first by calling CollapseSpaces
// directly and then through a typed command. The table-driven test puts each line in
// CommandArgument and expects the collapsed text both as the return value and in CommandArgument
// afterwards. The last test goes through enterLine, so it also shows that the nickname is read
// from the collapsed line. Each run starts a TestCopy of its own, so no state carries over between
// rows.
class CollapseSpacesTest : public QObject {
    Q_OBJECT

private slots:
    void collapses_data();
    void collapses();
    void aProcedureReceivesTheLineCollapsed();
};

void CollapseSpacesTest::collapses_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("collapsed");

    QTest::newRow("nothing to do") << "/CALL host 1000"
                                   << "/CALL host 1000";
    QTest::newRow("trailing spaces") << "/NICK Bob   "
                                     << "/NICK Bob";
    QTest::newRow("two spaces") << "/NICK  Bob"
                                << "/NICK Bob";
    QTest::newRow("three spaces") << "/NICK   Bob"
                                  << "/NICK Bob";
    // Replacing pairs of spaces in a single pass would leave 500 of these 1000; the run has to end
    // as one.
    QTest::newRow("a long run") << "a" + QString(1000, QLatin1Char(' ')) + "b"
                                << "a b";
    QTest::newRow("several runs") << "/call  host   1000 "
                                  << "/call host 1000";
    // The two ends differ: a leading run keeps one space, while a trailing run goes completely.
    QTest::newRow("leading spaces shrink to one") << "   /SIZE 9"
                                                  << " /SIZE 9";
    // This run is both leading and trailing, and the trailing rule wins: not even one space is
    // left.
    QTest::newRow("spaces only") << "     "
                                 << "";
    QTest::newRow("tabs are no spaces") << "a\t\tb\t"
                                        << "a\t\tb\t";
    QTest::newRow("empty") << ""
                           << "";
}

void CollapseSpacesTest::collapses() {
    QFETCH(QString, line);
    QFETCH(QString, collapsed);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.p().CommandArgument = line;

    QCOMPARE(CollapseSpaces(copy.p(), *copy.f().sckControl), collapsed);
    QCOMPARE(copy.p().CommandArgument, collapsed);
}

void CollapseSpacesTest::aProcedureReceivesTheLineCollapsed() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(QStringLiteral("/nick  Ann   Lee  "));

    QCOMPARE(copy.p().CommandArgument, QStringLiteral("/nick Ann Lee"));
    QCOMPARE(copy.p().LocalNickname, QStringLiteral("Ann Lee"));
}

QTEST_MAIN(CollapseSpacesTest)
#include "collapse_spaces_test.moc"
