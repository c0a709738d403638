// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/context_help.h"

#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/shape.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "shell/language.h"
#include "shell/main_window_design.h"
#include "test_copy.h"

#include <QAction>
#include <QMenu>
#include <QTest>

// Checks which help file and topic the main window asks for on mouse releases, shortcuts and F1 in
// a menu, and that the always-on-top item works as a toggle. A test acts on the widgets of a
// running copy and then reads copy_->help.shown, which lists the requests in order. The copy is
// built anew in init, so that list starts without entries from another test. The declaration here
// lets a mouse button be a column of test data.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// The widget that receives the mouse over the element of that design name.
QWidget* underTheMouse(FrmMain& f, const QString& name) {
    if (name == QLatin1String("picShape"))
        return f.shpStatus; // the light fills its picture box
    // Searches below the central widget, and gives null for an unknown name, which the caller
    // checks before it sends an event.
    return f.centralWidget()->findChild<QWidget*>(name);
}

} // namespace

class ContextHelpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aReleaseOtherThanLeftShowsTheElementsTopic_data();
    void aReleaseOtherThanLeftShowsTheElementsTopic();
    void theLeftButtonShowsNothing();
    void theTopicComesFromTheFileOfTheInterfaceLanguage();
    void detailedHelpOpensTheContentsOfTheCurrentFile();
    void theHelpShortcutsWorkFromTheCommandBox();
    void f1InAnOpenMenuShowsTheHighlightedItemsTopic();
    void alwaysOnTopToggledTwiceLeavesFalse();

private:
    // Owns the running copy. References to its main window taken in a test hold until cleanup
    // resets this.
    std::unique_ptr<TestCopy> copy_;
};

void ContextHelpTest::init() {
    copy_ = std::make_unique<TestCopy>(TestCopy::quietSettings());
    copy_->start();
}

void ContextHelpTest::cleanup() {
    copy_.reset();
}

// The right-button rows read their topic from the design, so they check that a release leads to
// the number set there, whatever it is.
void ContextHelpTest::aReleaseOtherThanLeftShowsTheElementsTopic_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("topic");
    QTest::addColumn<Qt::MouseButton>("button");
    const QStringList listed{QStringLiteral("lblStatus"),
                             QStringLiteral("lblCurrentDateTime"),
                             QStringLiteral("lblChatStartDateTime"),
                             QStringLiteral("lblLocalIP"),
                             QStringLiteral("lblLocalPort"),
                             QStringLiteral("lblChatDuration"),
                             QStringLiteral("lblRemoteIP"),
                             QStringLiteral("lblRemotePort"),
                             QStringLiteral("lblBytesSent"),
                             QStringLiteral("lblBytesReceived"),
                             QStringLiteral("lblLocalNickname"),
                             QStringLiteral("lblRemoteNickname"),
                             QStringLiteral("lblCopyright"),
                             QStringLiteral("picCopyright"),
                             QStringLiteral("picShape"),
                             QStringLiteral("lblColor"),
                             QStringLiteral("chkBold"),
                             QStringLiteral("chkItalics"),
                             QStringLiteral("chkUnderline")};
    for (const QString& name : listed) {
        const int topic = MainWindowDesign::element(name).helpNumber;
        QTest::newRow(qPrintable(name + QStringLiteral(", right button")))
            << name << topic << Qt::RightButton;
    }
    // The topic is written out here instead of being read from the design, so a changed number for
    // lblStatus is noticed too.
    QTest::newRow("lblStatus, middle button")
        << QStringLiteral("lblStatus") << 10010 << Qt::MiddleButton;
}

void ContextHelpTest::aReleaseOtherThanLeftShowsTheElementsTopic() {
    QFETCH(QString, element);
    QFETCH(int, topic);
    QFETCH(Qt::MouseButton, button);
    QWidget* widget = underTheMouse(copy_->f(), element);
    QVERIFY(widget);
    // No press comes first: the release alone has to bring up the help.
    QTest::mouseRelease(widget, button);
    QCOMPARE(copy_->help.shown.size(), std::size_t(1));
    QCOMPARE(copy_->help.shown[0].file, copy_->p().EnglishHelpFile);
    QCOMPARE(copy_->help.shown[0].topic, topic);
}

void ContextHelpTest::theLeftButtonShowsNothing() {
    FrmMain& f = copy_->f();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{f.lblStatus, f.lblLocalIP, f.shpStatus, f.chkBold})
        QTest::mouseRelease(widget, Qt::LeftButton);
    QVERIFY(copy_->help.shown.empty());
    QVERIFY(copy_->prompter.records().empty());
}

// Switches from English to Greek and back, which shows that the file is chosen at the moment of
// the release and not once at the start.
void ContextHelpTest::theTopicComesFromTheFileOfTheInterfaceLanguage() {
    QTest::mouseRelease(copy_->f().lblStatus, Qt::RightButton);
    copy_->p().IsGreek = true;
    ApplyLanguage(copy_->p());
    QTest::mouseRelease(copy_->f().lblStatus, Qt::RightButton);
    copy_->p().IsGreek = false;
    ApplyLanguage(copy_->p());
    QTest::mouseRelease(copy_->f().chkBold, Qt::RightButton);

    const auto& shown = copy_->help.shown;
    QCOMPARE(shown.size(), std::size_t(3));
    // Compares the end of the path, so the test does not depend on the folder the copy uses.
    QVERIFY(shown[0].file.endsWith(QStringLiteral("/ParlavoxUK.hlp")));
    QVERIFY(shown[1].file.endsWith(QStringLiteral("/ParlavoxGR.hlp")));
    QCOMPARE(shown[1].topic, 10010);
    QVERIFY(shown[2].file.endsWith(QStringLiteral("/ParlavoxUK.hlp")));
    QCOMPARE(shown[2].topic, 10170);
}

// Topic 0 asks for the contents and no single topic. The second request must go to the Greek file,
// though the menu item is the same.
void ContextHelpTest::detailedHelpOpensTheContentsOfTheCurrentFile() {
    copy_->f().mnuHelpDetailed->trigger();
    copy_->p().IsGreek = true;
    ApplyLanguage(copy_->p());
    copy_->f().mnuHelpDetailed->trigger();
    const auto& shown = copy_->help.shown;
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].file, copy_->p().EnglishHelpFile);
    QCOMPARE(shown[0].topic, 0);
    QCOMPARE(shown[1].file, copy_->p().GreekHelpFile);
    QCOMPARE(shown[1].topic, 0);
}

void ContextHelpTest::theHelpShortcutsWorkFromTheCommandBox() {
    FrmMain& f = copy_->f();
    f.activateWindow();
    // Qt matches shortcuts in the active window, so the key must wait until the window is active
    // and the command box has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.rtbCommands->setFocus();
    QTest::keyClick(f.rtbCommands, Qt::Key_F11);
    QCOMPARE(copy_->help.shown.size(), std::size_t(1));
    QCOMPARE(copy_->help.shown[0].topic, 0);
}

void ContextHelpTest::f1InAnOpenMenuShowsTheHighlightedItemsTopic() {
    FrmMain& f = copy_->f();
    // popup returns at once, whereas exec would block, so the test can go on to send keys to the
    // open menu.
    f.mnuFile->popup(f.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(f.mnuFile));
    QTest::keyClick(f.mnuFile, Qt::Key_F1);
    f.mnuTools->popup(f.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(f.mnuTools));
    // Highlights the item without triggering it, so that F1 has a known item to look up.
    f.mnuTools->setActiveAction(f.mnuToolsAlwaysOnTop);
    QTest::keyClick(f.mnuTools, Qt::Key_F1);

    const auto& shown = copy_->help.shown;
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].topic, 31010);
    QCOMPARE(shown[1].topic, 37100);
    QCOMPARE(shown[1].file, copy_->p().EnglishHelpFile);
    // F1 has to close the menu without running the highlighted item, which would have switched
    // AlwaysOnTop on.
    QVERIFY(!f.mnuTools->isVisible());
    QVERIFY(!copy_->p().AlwaysOnTop);
}

void ContextHelpTest::alwaysOnTopToggledTwiceLeavesFalse() {
    FrmMain& f = copy_->f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Taken once the window is exposed, as the window system may still move it before that.
    const QRect placed = f.geometry();

    f.mnuToolsAlwaysOnTop->trigger();
    QVERIFY(copy_->p().AlwaysOnTop);
    QVERIFY(f.mnuToolsAlwaysOnTop->isChecked());
    QVERIFY(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The new state has to be stored with the toggle itself, as the text True or False, and not
    // just when the copy ends.
    QCOMPARE(copy_->setting(QStringLiteral("General"), QStringLiteral("AlwaysOnTop")),
             QStringLiteral("True"));

    f.mnuToolsAlwaysOnTop->trigger();
    QVERIFY(!copy_->p().AlwaysOnTop);
    QVERIFY(!f.mnuToolsAlwaysOnTop->isChecked());
    QVERIFY(!f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(copy_->setting(QStringLiteral("General"), QStringLiteral("AlwaysOnTop")),
             QStringLiteral("False"));
    // Qt hides a window when its flags are changed, so the window has to be shown again after a
    // toggle.
    QVERIFY(f.isVisible());
    // Retried, because the window system may put the window back in its place a little after it is
    // shown.
    QTRY_COMPARE(f.geometry(), placed);
}

QTEST_MAIN(ContextHelpTest)
#include "context_help_test.moc"
