// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/shape.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Compares a running main window with tables of expected positions, colours, menu items and
// shortcuts. The tables feed the data functions, whose rows name a widget or action that the test
// then looks up in the window by object name. Apart from the close test, the tests work on one
// window started before the first of them, so its state carries over from one to the next.
// Positions are kept in twips and converted by the window itself, which lets the same tables serve
// at different screen resolutions.
struct Placed {
    const char* element;
    int left;
    int top;
    int width;
    int height;
    OleColor backColor; // 0: none of its own
};

// The window as designed, in twips, written out independently of the program's design table.
const Placed Elements[] = {
    {"lblStatus", 120, 0, 9132, 252, 0x00C0E0FF},
    {"lblCurrentDateTime", 120, 240, 4572, 252, 0x00C0FFC0},
    {"lblChatStartDateTime", 4680, 240, 4572, 252, 0x00C0FFC0},
    {"lblLocalIP", 120, 480, 2412, 252, 0x00C0C0FF},
    {"lblLocalPort", 2520, 480, 1212, 252, 0x00C0C0FF},
    {"lblChatDuration", 3840, 480, 1692, 252, 0x00C0FFC0},
    {"lblRemoteIP", 5640, 480, 2412, 252, 0x00FFC0C0},
    {"lblRemotePort", 8040, 480, 1212, 252, 0x00FFC0C0},
    {"lblBytesSent", 120, 720, 2532, 252, 0x00C0C0FF},
    {"lblBytesReceived", 6720, 720, 2532, 252, 0x00FFC0C0},
    {"picCopyright", 2760, 840, 432, 432, 0},
    {"lblCopyright", 3360, 840, 2772, 432, 0x00C0FFFF}, // as tall as the picture
    {"picShape", 6240, 840, 372, 372, 0},
    {"lblLocalNickname", 120, 1080, 2532, 252, 0x00C0C0FF},
    {"lblRemoteNickname", 6720, 1080, 2532, 252, 0x00FFC0C0},
    {"rtbData", 120, 1440, 9132, 4212, 0},
    {"rtbCommands", 120, 5760, 7692, 612, 0},
    {"lblColor", 7920, 5760, 1332, 252, 0},
    {"chkBold", 7920, 6000, 372, 372, 0},
    {"chkItalics", 8400, 6000, 372, 372, 0},
    {"chkUnderline", 8880, 6000, 372, 372, 0},
};

// What is expected of one menu action: the object name it is found by, its shortcut as text and
// whether it can be checked.
struct Item {
    const char* name;
    const char* shortcut;
    bool checkable;
};

// The shortcuts are compared as text, so they must be spelled the way Qt writes them, modifier
// first and joined by a plus sign.
const Item Items[] = {
    {"mnuFileMacrosFolder", "Shift+F8", false},
    {"mnuFileLogFolder", "Ctrl+F8", false},
    {"mnuFileLogRecord", "Ctrl+L", true},
    {"mnuFileLogOpen", "Ctrl+O", false},
    {"mnuFileLogSaveAs", "F8", false},
    {"mnuFileExit", "Ctrl+F12", false},
    {"mnuCommWait", "Ctrl+W", false},
    {"mnuCommCall", "Ctrl+P", false},
    {"mnuCommCancel", "Ctrl+Q", false},
    {"mnuCommClose", "Ctrl+H", false},
    {"mnuCommRefresh", "Ctrl+R", false},
    {"mnuCommEncrypt", "F7", true},
    {"mnuCommPortMapping", "Ctrl+M", true},
    {"mnuFormatFontBold", "Ctrl+B", true},
    {"mnuFormatFontItalics", "Ctrl+I", true},
    {"mnuFormatFontUnderline", "Ctrl+U", true},
    {"mnuFormatFontSize", "Ctrl+S", false},
    {"mnuFormatFontColor", "Ctrl+K", false},
    {"mnuFormatFontSettings", "Ctrl+F", false},
    {"mnuFormatBackcolorDialogue", "Shift+F4", false},
    {"mnuFormatBackcolorCommands", "Ctrl+F4", false},
    {"mnuToolsNick", "Ctrl+N", false},
    {"mnuToolsEditMacros", "F9", false},
    {"mnuToolsSaveMacro", "Shift+F9", false},
    {"mnuToolsClearDialogue", "Shift+F5", false},
    {"mnuToolsClearCommands", "Ctrl+F5", false},
    {"mnuToolsClearHistory", "F5", false},
    {"mnuToolsDate", "Ctrl+D", true},
    {"mnuToolsTime", "Ctrl+T", true},
    {"mnuToolsAlwaysOnTop", "F6", true},
    {"mnuToolsNotificationText", "Shift+F6", true},
    {"mnuToolsLanguageEnglish", "Ctrl+E", true},
    {"mnuToolsLanguageGreek", "Ctrl+G", true},
    {"mnuHelpDetailed", "F11", false},
    {"mnuHelpAbout", "Ctrl+F11", false},
};

// Each menu's items in order, "-" for a separator.
QStringList menuLayout(const QMenu* menu) {
    QStringList names;
    // An action that opens a submenu would appear here under its own name, without the items
    // inside it.
    for (const QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// The widget the Tab key moves to from this one.
QWidget* nextTabStop(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring, so the walk ends back at the starting widget if no other one
    // qualifies. The policy is tested as a bit: Qt::StrongFocus contains Qt::TabFocus and passes,
    // Qt::ClickFocus does not. Visibility is asked relative to the window, so the answer does not
    // depend on the window itself being shown.
    while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
                             next->isVisibleTo(from->window())))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, so one that changes the window has to put it back, and one that ends it
    // needs a copy of its own.
    std::unique_ptr<TestCopy> copy_;

private slots:
    // Qt Test calls this once before the first test, which is why the tests can use the pointer
    // without checking it.
    void initTestCase() {
        copy_ = std::make_unique<TestCopy>(TestCopy::quietSettings());
        copy_->start();
    }

    void cleanupTestCase() { copy_.reset(); }

    void theClientAreaHasTheDesignSizeBelowTheMenuBar() {
        FrmMain& f = copy_->f();
        // The elements reach 9252 twips across (120 + 9132) and 6372 down (5760 + 612); the client
        // area leaves 132 beyond them both ways.
        QCOMPARE(f.centralWidget()->size(), QSize(f.twipsToPixels(9384), f.twipsToPixels(6504)));
        QVERIFY(f.menuBar()->height() > 4);
    }

    void everyElementSitsWhereDesigned_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<uint>("backColor");
        // The rectangle in each row carries twips, not pixels; the conversion waits until the test
        // has the window at hand.
        for (const Placed& e : Elements) {
            QTest::newRow(e.element)
                << QString::fromLatin1(e.element) << QRect(e.left, e.top, e.width, e.height)
                << uint(e.backColor);
        }
    }

    void everyElementSitsWhereDesigned() {
        QFETCH(QString, element);
        QFETCH(QRect, twips);
        QFETCH(uint, backColor);
        FrmMain& f = copy_->f();
        const QWidget* widget = f.findChild<QWidget*>(element);
        QVERIFY(widget);
        // Left, top, width and height are converted one by one, so a width is rounded by itself
        // and not as the distance between two rounded edges.
        QCOMPARE(widget->geometry(),
                 QRect(f.twipsToPixels(twips.left()), f.twipsToPixels(twips.top()),
                       f.twipsToPixels(twips.width()), f.twipsToPixels(twips.height())));
        // A row with colour 0, such as picCopyright, is checked for its place only; with another
        // colour the widget must also be a Label.
        if (backColor) {
            const auto* label = qobject_cast<const Label*>(widget);
            QVERIFY(label);
            QCOMPARE(label->BackColor(), OleColor(backColor));
        }
    }

    void theStatusLightFillsItsPicture() {
        FrmMain& f = copy_->f();
        QCOMPARE(f.shpStatus->parentWidget(), f.picShape);
        // A child's geometry is relative to its parent, so (0, 0) is the picture's own corner, and
        // 372 is the size given for picShape in the table.
        QCOMPARE(f.shpStatus->geometry(), QRect(0, 0, f.twipsToPixels(372), f.twipsToPixels(372)));
    }

    void anAddressTooWideForItsLabelIsElidedAndWholeInTheTooltip_data() {
        const QString address = QStringLiteral("2001:db8:85a3:1234:5678:8a2e:370:7334");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Start and end must both survive, so the address has to lose its middle.
        QTest::newRow("local") << "lblLocalIP"
                               << "Local IP address" << address << "2001:"
                               << "7334";
        QTest::newRow("remote") << "lblRemoteIP"
                                << "Remote IP address" << address << "2001:"
                                << "7334";
        // The status line keeps its start, which says what the address is.
        QTest::newRow("status line")
            << "lblStatus"
            << "Current status"
            << QStringLiteral("Remote computer IP address / port: %1 / 65535. Disconnected: the "
                              "data received had been altered on the way and was not shown.")
                   .arg(address)
            << "Remote computer IP address / port: " << QString(QChar(0x2026));
    }

    void anAddressTooWideForItsLabelIsElidedAndWholeInTheTooltip() {
        QFETCH(QString, label);
        QFETCH(QString, toolTip);
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        auto* shown = copy_->f().findChild<Label*>(label);
        // The label belongs to the shared window, so its text is kept here and put back as the
        // last step.
        const QString before = shown->text();
        shown->setText(text);
        // This check comes first because the whole address also starts with "2001:" and ends with
        // "7334"; the two checks after it would pass on text that was not shortened at all.
        QVERIFY(shown->isElided());
        QVERIFY(shown->shownText().startsWith(start));
        QVERIFY(shown->shownText().endsWith(end));
        // The label's own tooltip stays as the first line and the full text follows on the second,
        // as in "Local IP address" above the address.
        QCOMPARE(shown->shownToolTip(), toolTip + QLatin1Char('\n') + text);
        shown->setText(before);
    }

    void theTabKeyGoesFromTheCommandBoxThroughTheToggles() {
        FrmMain& f = copy_->f();
        // The casts give both sides of the comparison the same pointer type.
        QCOMPARE(nextTabStop(f.rtbCommands), static_cast<QWidget*>(f.chkBold));
        QCOMPARE(nextTabStop(f.chkBold), static_cast<QWidget*>(f.chkItalics));
        QCOMPARE(nextTabStop(f.chkItalics), static_cast<QWidget*>(f.chkUnderline));
        // This step closes the ring: four stops lead back to the command box, so a further widget
        // that took the Tab key would break one of these comparisons.
        QCOMPARE(nextTabStop(f.chkUnderline), static_cast<QWidget*>(f.rtbCommands));
        QVERIFY(!(f.rtbData->focusPolicy() & Qt::TabFocus));
    }

    void fontsAreTheDesignFonts() {
        FrmMain& f = copy_->f();
        for (const QWidget* widget :
             {static_cast<QWidget*>(f.rtbData), static_cast<QWidget*>(f.rtbCommands),
              static_cast<QWidget*>(f.lblStatus)}) {
            QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
            // QCOMPARE compares doubles with a small tolerance, which a value such as 7.8 needs.
            QCOMPARE(widget->font().pointSizeF(), 7.8);
            QVERIFY(!widget->font().bold());
        }
        QCOMPARE(f.rtbData->fontCharset(), 161);
        // All three toggles are bold; the second and third add the style they stand for, and the
        // first must not be italic.
        QVERIFY(f.chkBold->font().bold() && !f.chkBold->font().italic());
        QVERIFY(f.chkItalics->font().bold() && f.chkItalics->font().italic());
        QVERIFY(f.chkUnderline->font().bold() && f.chkUnderline->font().underline());
        QCOMPARE(f.chkBold->text(), QStringLiteral("B"));
        QCOMPARE(f.chkItalics->text(), QStringLiteral("I"));
        QCOMPARE(f.chkUnderline->text(), QStringLiteral("U"));
        QCOMPARE(f.chkBold->font().family(), QStringLiteral("Tahoma"));
    }

    // Drawn for each size asked, up to the 64 pixels of a 32-pixel icon at 200 % and beyond.
    void theIconIsDrawnAtEverySize_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void theIconIsDrawnAtEverySize() {
        QFETCH(int, size);
        const QIcon icon = copy_->f().windowIcon();
        // The ratio of 1.0 makes the size asked for equal to real pixels. QIcon does not enlarge
        // plain bitmaps, so an icon made from a 64-pixel picture would still give 64 when asked
        // for 128.
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
        // A scalable icon names no sizes, so the window system is offered every size it shows.
        QCOMPARE(icon.availableSizes(), QList<QSize>{});
    }

    // The resizer stretches the emblem with the window: it holds the pixels of its box at 200 %.
    void theEmblemHasThePixelsOfItsBoxAtTwiceTheScale() {
        FrmMain& f = copy_->f();
        const QPixmap emblem = f.picCopyright->pixmap();
        // A box 30 pixels wide needs a picture at least 60 wide, and the same holds for the
        // height.
        QVERIFY2(emblem.width() >= 2 * f.picCopyright->width() &&
                     emblem.height() >= 2 * f.picCopyright->height(),
                 qPrintable(QStringLiteral("%1 pixels for a box of %2")
                                .arg(emblem.width())
                                .arg(f.picCopyright->width())));
    }

    void theMenusHoldTheirItemsInOrder() {
        FrmMain& f = copy_->f();
        // The lists are compared whole, so an added, missing or moved item or separator fails.
        QCOMPARE(menuLayout(f.mnuFile),
                 QStringList({"mnuFileMacrosFolder", "mnuFileLogFolder", "-", "mnuFileLogRecord",
                              "-", "mnuFileLogOpen", "mnuFileLogSaveAs", "-", "mnuFileExit"}));
        QCOMPARE(menuLayout(f.mnuComm),
                 QStringList({"mnuCommWait", "mnuCommCall", "-", "mnuCommCancel", "mnuCommClose",
                              "-", "mnuCommRefresh", "-", "mnuCommEncrypt", "mnuCommPortMapping"}));
        QCOMPARE(menuLayout(f.mnuFormat),
                 QStringList({"mnuFormatFontBold", "mnuFormatFontItalics", "mnuFormatFontUnderline",
                              "mnuFormatFontSize", "mnuFormatFontColor", "mnuFormatFontSettings",
                              "-", "mnuFormatBackcolorDialogue", "mnuFormatBackcolorCommands"}));
        QCOMPARE(menuLayout(f.mnuTools),
                 QStringList({"mnuToolsNick", "-", "mnuToolsEditMacros", "mnuToolsSaveMacro", "-",
                              "mnuToolsClearDialogue", "mnuToolsClearCommands",
                              "mnuToolsClearHistory", "-", "mnuToolsDate", "mnuToolsTime", "-",
                              "mnuToolsAlwaysOnTop", "mnuToolsNotificationText", "-",
                              "mnuToolsLanguageEnglish", "mnuToolsLanguageGreek"}));
        QCOMPARE(menuLayout(f.mnuHelp), QStringList({"mnuHelpDetailed", "-", "mnuHelpAbout"}));
        // The five menus checked above must be all that the bar holds.
        QCOMPARE(f.menuBar()->actions().size(), 5);
    }

    void everyItemHasItsShortcutAndCheckMark_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        for (const Item& i : Items) {
            QTest::newRow(i.name) << QString::fromLatin1(i.name) << QString::fromLatin1(i.shortcut)
                                  << i.checkable;
        }
    }

    void everyItemHasItsShortcutAndCheckMark() {
        QFETCH(QString, item);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        // The search goes through all descendants of the window, so the row need not say which
        // menu the action is in.
        const QAction* action = copy_->f().findChild<QAction*>(item);
        QVERIFY(action);
        // The portable form reads the same on each platform and in each language, unlike the
        // native form.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(action->isCheckable(), checkable);
    }

    void aCloseRequestIsDecidedByItsHandler() {
        // The test ends with the window unloaded, and the tests after it still need the shared
        // one.
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        FrmMain& f = copy.f();
        QSignalSpy requested(&f, &FrmMain::closeRequested);
        // Only connections to this one receiver are removed, so the spy keeps counting while the
        // program's own handler no longer answers.
        QObject::disconnect(&f, &FrmMain::closeRequested, &copy.p(), nullptr);
        f.requestClose();
        QCOMPARE(requested.count(), 1);
        QVERIFY(f.isVisible()); // refused: the handler did not unload the window

        // Signal and handler run in the same thread, so Unload() is called before requestClose()
        // returns and the checks below need no waiting.
        QObject::connect(&f, &FrmMain::closeRequested, &f, [&copy] { copy.p().Unload(); });
        f.requestClose();
        // The spy counts from the start of the test: one signal from the refused request and one
        // from this.
        QCOMPARE(requested.count(), 2);
        QVERIFY(copy.p().isEnded());
        QVERIFY(!f.isVisible()); // the unload inside the request closed the window
    }

    void theTimerTicksEverySecond() {
        // Only the interval, in milliseconds, is read; the test does not wait for a tick.
        QCOMPARE(copy_->f().tmrTimer->interval(), 1000);
        // isHidden() tells of the widget's own state, where a plain visibility check would also
        // fail for a hidden parent.
        QVERIFY(copy_->f().rtbRemote->isHidden());
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared. The class is declared in a source file, so its meta-object code has to be included
// after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
