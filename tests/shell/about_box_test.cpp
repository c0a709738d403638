// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run_handler.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "shell/about_box_design.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "shell/language.h"
#include "shell/system_info.h"
#include "test_copy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

using Prompt::Answer;

namespace {

// The two registry places the tests fill. Under firstKey the value PATH holds the whole path of
// the program; under secondKey the value MSINFO holds a folder, in which MSINFO32.EXE is then
// looked for.
const QString firstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString secondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Looks at the modal window as soon as it is shown, then presses Escape on it; gives up after a
// few seconds so that a box that never closes cannot hang the test.
class ModalCloser {
public:
    // Has to be made before the call that opens the box. That call does not return while the box
    // is open, so the timer started here fires inside the box's own event loop.
    explicit ModalCloser(std::function<void(QWidget*)> look)
        : look_(std::move(look)) {
        QTimer::singleShot(0, [this] { poll(); });
    }

    // Stays false when the polling gave up, so a test can tell a box that never opened from one
    // that was closed.
    bool sawOne() const { return seen_; }

private:
    // One look for a modal window. Without one it tries again 10 ms later; the 50th look in vain
    // is the last, so the waits add up to about half a second. After the first window it stops for
    // good, and a second one would not be closed.
    void poll() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen_ = true;
            // The look comes before the key press, since Escape closes the window and its open
            // state could not be read afterwards.
            look_(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        if (++tries_ < 50)
            QTimer::singleShot(10, [this] { poll(); });
    }

    std::function<void(QWidget*)> look_;
    bool seen_ = false;
    int tries_ = 0;
};

} // namespace

// Tests the About box and the system information behind its button inside a whole copy of the
// program. The tests set the copy's language, registry or queued answers, drive the widgets, and
// then read what its prompter, starter and help have recorded.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theTextsFollowTheLanguage_data();
    void theTextsFollowTheLanguage();
    void theTermsNoticeSaysWhatTheLicenceSays_data();
    void theTermsNoticeSaysWhatTheLicenceSays();
    void everyTextFitsItsLabel_data();
    void everyTextFitsItsLabel();
    void theBoxIsPlacedOverTheMainWindow();
    void itsEmblemAndIconStaySharpAtTwiceTheScale();
    void okIsTheDefaultAndTheCancelButton();
    void systemInformation_data();
    void systemInformation();
    void systemInformationSpeaksGreek();
    void getKeyValueDropsATrailingNul();
    void whatsThisOnTheBoxesElements();
    void theCopyrightElementsAndHelpAboutOpenIt_data();
    void theCopyrightElementsAndHelpAboutOpenIt();
    void aRightPressOnTheCopyrightOpensNothing();
    void aFailureReportedWhileTheBoxIsOpenCanEndTheCopy();

private:
    // Made anew for each test, so that the language, the registry values and the recorded messages
    // of one test do not reach the next.
    std::unique_ptr<TestCopy> copy_;
};

void AboutBoxTest::init() {
    copy_ = std::make_unique<TestCopy>(TestCopy::quietSettings());
    copy_->start();
}

// Runs after the test function has returned, so a FrmAbout on its stack, which was given the
// copy's main window, is destroyed before that window.
void AboutBoxTest::cleanup() {
    copy_.reset();
}

// The description is given by its opening words; its end is chosen by language in the test itself.
void AboutBoxTest::theTextsFollowTheLanguage_data() {
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("descriptionStart");
    QTest::addColumn<QString>("sysInfo");
    QTest::newRow("English") << false << QStringLiteral("About")
                             << QStringLiteral("Version 2000.0003.0001")
                             << QStringLiteral("This application allows two remote computers to "
                                               "connect to each other, something that enables the "
                                               "owners")
                             << QStringLiteral("System Info...");
    QTest::newRow("Greek") << true << QStringLiteral("Σχετικά")
                           << QStringLiteral("Έκδοση 2000.0003.0001")
                           << QStringLiteral("Η εφαρμογή αυτή επιτρέπει σε δύο απομακρυσμένους "
                                             "υπολογιστές να συνδεθούν μεταξύ τους,")
                           << QStringLiteral("Πληροφορίες συστήματος...");
}

void AboutBoxTest::theTextsFollowTheLanguage() {
    QFETCH(bool, greek);
    QFETCH(QString, title);
    QFETCH(QString, version);
    QFETCH(QString, descriptionStart);
    QFETCH(QString, sysInfo);
    // The language is set before the box is built and loaded, because the texts are checked right
    // after load.
    copy_->p().IsGreek = greek;
    ApplyLanguage(copy_->p());
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(box.lblTitle->text(), QStringLiteral("Parlavox"));
    QCOMPARE(box.lblVersion->text(), version);
    QVERIFY2(box.lblDescription->text().startsWith(descriptionStart),
             qPrintable(box.lblDescription->text()));
    QVERIFY(box.lblDescription->text().endsWith(
        greek ? QStringLiteral("ΔΕΝ απαιτείται διακομιστής για την επικοινωνία.")
              : QStringLiteral("secure since NO server is needed for the establishment of the "
                               "connection.")));
    QVERIFY(!box.lblDisclaimer->text().isEmpty());
    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(box.cmdSysInfo->text(), sysInfo);
    // Filling the box must not have raised a message.
    QVERIFY(copy_->prompter.records().empty());
}

// The licence in LICENSE: the GNU GPL, version 3 or any later version, without warranty.
void AboutBoxTest::theTermsNoticeSaysWhatTheLicenceSays_data() {
    // A row names a piece that may stand anywhere in the notice, so the words around it can change
    // without breaking the test.
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("piece");
    QTest::newRow("English: the licence") << false << QStringLiteral("GNU General Public License");
    QTest::newRow("English: its versions") << false << QStringLiteral("version 3 or later");
    QTest::newRow("English: what it allows")
        << false << QStringLiteral("you may share and change it");
    QTest::newRow("English: no warranty") << false << QStringLiteral("No warranty");
    QTest::newRow("Greek: the licence") << true << QStringLiteral("GNU GPL");
    QTest::newRow("Greek: its versions") << true << QStringLiteral("έκδοση 3 ή νεότερη");
    QTest::newRow("Greek: what it allows")
        << true << QStringLiteral("να το διανέμετε και να το αλλάζετε");
    QTest::newRow("Greek: no warranty") << true << QStringLiteral("Καμία εγγύηση");
}

void AboutBoxTest::theTermsNoticeSaysWhatTheLicenceSays() {
    QFETCH(bool, greek);
    QFETCH(QString, piece);
    // Set without ApplyLanguage: the box has to follow IsGreek by itself.
    copy_->p().IsGreek = greek;
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    QVERIFY2(box.lblDisclaimer->text().contains(piece), qPrintable(box.lblDisclaimer->text()));
}

void AboutBoxTest::everyTextFitsItsLabel_data() {
    QTest::addColumn<bool>("greek");
    QTest::newRow("English") << false;
    QTest::newRow("Greek") << true;
}

// Measures the wrapped text with the label's own font and compares heights, so a longer
// translation or a larger font that would be cut off at the bottom fails here with the label's
// name.
void AboutBoxTest::everyTextFitsItsLabel() {
    QFETCH(bool, greek);
    copy_->p().IsGreek = greek;
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    box.show();
    for (const Label* label :
         {box.lblTitle, box.lblVersion, box.lblDescription, box.lblDisclaimer}) {
        const QRect room = label->contentsRect();
        // Wraps at the label's inner width but leaves 100 times its height to grow into. A label
        // with room for 200 by 40 is measured in 200 by 4000, and a text that comes out 52 high
        // fails against 40.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 100 * room.height()), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels of %3")
                                .arg(label->objectName())
                                .arg(needed.height())
                                .arg(room.height())));
    }
}

void AboutBoxTest::theBoxIsPlacedOverTheMainWindow() {
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    const QPoint boxCentre = box.geometry().center();
    const QPoint mainCentre = copy_->f().frameGeometry().center();
    // The distance is the sum of the offsets on both axes. The allowance of 2 covers rounding to
    // whole pixels: QRect::center of a width of 4 starting at 0 gives 1, not 1.5.
    QVERIFY((boxCentre - mainCentre).manhattanLength() <= 2);
}

void AboutBoxTest::itsEmblemAndIconStaySharpAtTwiceTheScale() {
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    const QPixmap emblem = box.picIcon->pixmap();
    // The pixmap's width counts its own pixels, the widget's width logical ones. At twice the
    // scale a picture box 32 wide covers 64 screen pixels, so a smaller pixmap would be stretched.
    QVERIFY2(emblem.width() >= 2 * box.picIcon->width(),
             qPrintable(QStringLiteral("%1 pixels for a box of %2")
                            .arg(emblem.width())
                            .arg(box.picIcon->width())));
    // QIcon shrinks a picture but does not enlarge it, so getting 64 by 64 back means a source of
    // at least that size or a scalable one.
    QCOMPARE(box.windowIcon().pixmap(QSize(64, 64), 1.0).size(), QSize(64, 64));
}

void AboutBoxTest::okIsTheDefaultAndTheCancelButton() {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // A new box for each key, because the key before has already closed the last one.
        FrmAbout box(copy_->p(), &copy_->f());
        box.load();
        QVERIFY(box.cmdOK->isDefault());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The key goes to the box and not to cmdOK, so the box itself has to turn Escape and
        // Return into its closing.
        QTest::keyClick(&box, key);
        QVERIFY(!box.isVisible());
    }
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    box.show();
    box.cmdOK->click();
    QVERIFY(!box.isVisible());
}

// expectedStart and unavailable are separate columns because a program can be found and still not
// start: those rows expect both the attempt and the message.
void AboutBoxTest::systemInformation_data() {
    QTest::addColumn<QString>("firstValue");  // empty: absent
    QTest::addColumn<QString>("secondValue"); // empty: absent; "{folder}" the copy's folder
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("expectedStart"); // empty: nothing started
    QTest::addColumn<bool>("unavailable");
    QTest::newRow("first key") << QStringLiteral("/usr/bin/sysinfo") << QString() << false << true
                               << QStringLiteral("/usr/bin/sysinfo") << false;
    QTest::newRow("first key wins over the second")
        << QStringLiteral("/usr/bin/sysinfo") << QStringLiteral("{folder}") << true << true
        << QStringLiteral("/usr/bin/sysinfo") << false;
    // The second key is complete here, yet it must not be tried: a program that fails to start
    // from the first key leads straight to the message.
    QTest::newRow("first key, the program does not start")
        << QStringLiteral("/usr/bin/sysinfo") << QStringLiteral("{folder}") << true << false
        << QStringLiteral("/usr/bin/sysinfo") << true;
    QTest::newRow("second key with the file")
        << QString() << QStringLiteral("{folder}") << true << true
        << QStringLiteral("{folder}/MSINFO32.EXE") << false;
    // The starter would succeed, but the missing file has to be noticed before it is asked, so no
    // start is expected.
    QTest::newRow("second key without the file")
        << QString() << QStringLiteral("{folder}") << false << true << QString() << true;
    QTest::newRow("second key, the file does not start")
        << QString() << QStringLiteral("{folder}") << true << false
        << QStringLiteral("{folder}/MSINFO32.EXE") << true;
    QTest::newRow("neither key") << QString() << QString() << false << true << QString() << true;
}

void AboutBoxTest::systemInformation() {
    QFETCH(QString, firstValue);
    QFETCH(QString, secondValue);
    QFETCH(bool, fileThere);
    QFETCH(bool, starts);
    QFETCH(QString, expectedStart);
    QFETCH(bool, unavailable);
    // The last character of the folder's path is dropped, so that the paths below can add their
    // own slash.
    const QString folder = copy_->makeFolder(QStringLiteral("msinfo")).chopped(1);
    // Takes the text by value because replace changes it in place. A text without the mark, such
    // as /usr/bin/sysinfo, comes back as it was.
    auto inFolder = [&](QString text) { return text.replace(QStringLiteral("{folder}"), folder); };
    if (!firstValue.isEmpty())
        copy_->registry.set(firstKey, QStringLiteral("PATH"), firstValue);
    if (!secondValue.isEmpty())
        copy_->registry.set(secondKey, QStringLiteral("MSINFO"), inFolder(secondValue));
    // The file stays empty: the rows differ in whether it exists, and starter.succeeds decides how
    // a start ends.
    if (fileThere) {
        QFile program(folder + QStringLiteral("/MSINFO32.EXE"));
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    copy_->starter.succeeds = starts;
    // An answer is queued just for the rows that expect a message.
    if (unavailable)
        copy_->prompter.answer(Answer::Ok);

    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    box.show();
    box.cmdSysInfo->click();

    const std::vector<QString> expected = expectedStart.isEmpty()
                                              ? std::vector<QString>{}
                                              : std::vector<QString>{inFolder(expectedStart)};
    // Attempts that failed are in this list too, as the rows with starts set to false expect their
    // path here.
    QCOMPARE(copy_->starter.started, expected);
    QCOMPARE(copy_->prompter.records().size(), std::size_t(unavailable ? 1 : 0));
    if (unavailable) {
        const auto& said = copy_->prompter.last();
        QCOMPARE(said.text, QStringLiteral("System Information is unavailable at this time."));
        QCOMPARE(said.title, QStringLiteral("System information"));
        QCOMPARE(said.buttons, Prompt::Buttons::Ok);
        QCOMPARE(said.icon, Prompt::Icon::Information);
    }
    QVERIFY(box.isVisible()); // the box stays open
    QVERIFY(!copy_->p().isEnded());
}

// Calls StartSysInfo without a box. The test sets no registry value, so neither key leads to a
// program and the message appears.
void AboutBoxTest::systemInformationSpeaksGreek() {
    copy_->p().IsGreek = true;
    copy_->prompter.answer(Answer::Ok);
    StartSysInfo(copy_->p());
    QCOMPARE(copy_->prompter.last().text,
             QStringLiteral("Οι Πληροφορίες Συστήματος δεν είναι διαθέσιμες αυτή τη στιγμή."));
    QCOMPARE(copy_->prompter.last().title, QStringLiteral("Πληροφορίες συστήματος"));
}

// Covers both outcomes of GetKeyValue: a value found loses the NUL stored at its end, and a value
// not found leaves an empty string.
void AboutBoxTest::getKeyValueDropsATrailingNul() {
    MemoryRegistry registry;
    registry.set(firstKey, QStringLiteral("PATH"),
                 QStringLiteral("C:\\msinfo32.exe") + QChar(u'\0'));
    // The same key and value name are filled under another root, so the second lookup fails only
    // if GetKeyValue keeps to the root it is given.
    registry.set(RegistryRoot::CurrentUser, secondKey, QStringLiteral("MSINFO"),
                 QStringLiteral("elsewhere"));
    // Starts with other text so that a result has to be written over it. The failed lookup must in
    // turn clear the path left by the first one.
    QString value = QStringLiteral("stale");
    QVERIFY(
        GetKeyValue(registry, RegistryRoot::LocalMachine, firstKey, QStringLiteral("PATH"), value));
    QCOMPARE(value, QStringLiteral("C:\\msinfo32.exe"));
    QVERIFY(!GetKeyValue(registry, RegistryRoot::LocalMachine, secondKey, QStringLiteral("MSINFO"),
                         value));
    QCOMPARE(value, QString());
}

// Releases the left and then the right button over each element of the design. The left release
// must add no topic, so the topics shown have to equal the design's help numbers in the same
// order.
void AboutBoxTest::whatsThisOnTheBoxesElements() {
    copy_->p().IsGreek = true;
    ApplyLanguage(copy_->p());
    FrmAbout box(copy_->p(), &copy_->f());
    box.load();
    box.show();
    std::vector<int> expected;
    for (const AboutBoxDesign::Element& element : AboutBoxDesign::elements()) {
        // Found by object name, so a widget's name has to stay equal to its name in the design.
        auto* widget = box.findChild<QWidget*>(QLatin1String(element.name));
        QVERIFY(widget);
        QTest::mouseRelease(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::RightButton);
        expected.push_back(element.helpNumber);
    }
    std::vector<int> topics;
    for (const auto& shown : copy_->help.shown) {
        QCOMPARE(shown.file, copy_->p().GreekHelpFile);
        topics.push_back(shown.topic);
    }
    QCOMPARE(topics, expected);
    // The comparison above would also pass with two empty lists; a fixed number that has to be
    // among the topics rules that out.
    QVERIFY(std::find(topics.begin(), topics.end(), 99040) != topics.end());
    QVERIFY(copy_->starter.started.empty()); // a right release is no click
    QVERIFY(box.isVisible());
}

void AboutBoxTest::theCopyrightElementsAndHelpAboutOpenIt_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("greek");
    QTest::newRow("left press on the copyright notice") << QStringLiteral("lblCopyright") << false;
    QTest::newRow("middle press on the copyright picture")
        << QStringLiteral("picCopyright") << false;
    QTest::newRow("Help, About") << QStringLiteral("mnuHelpAbout") << false;
    QTest::newRow("Help, About in Greek") << QStringLiteral("mnuHelpAbout") << true;
}

void AboutBoxTest::theCopyrightElementsAndHelpAboutOpenIt() {
    QFETCH(QString, way);
    QFETCH(bool, greek);
    FrmMain& f = copy_->f();
    copy_->p().IsGreek = greek;
    QString title;
    bool mainWindowBlocked = false;
    // Notes what it sees in local variables, which are checked after the box has closed, when the
    // window can no longer be asked.
    ModalCloser closer([&](QWidget* modal) {
        title = modal->windowTitle();
        // A message box would be modal as well; the cast makes sure that the window is the About
        // box.
        mainWindowBlocked = QApplication::activeModalWidget() == modal && modal->isModal() &&
                            qobject_cast<FrmAbout*>(modal);
    });
    // Whichever call is taken, it returns after the closer has pressed Escape, so the notes are
    // ready for the checks that follow.
    if (way == QLatin1String("mnuHelpAbout"))
        f.mnuHelpAbout->trigger();
    else if (way == QLatin1String("lblCopyright"))
        QTest::mousePress(f.lblCopyright, Qt::LeftButton);
    else
        QTest::mousePress(f.picCopyright, Qt::MiddleButton);
    QVERIFY(closer.sawOne());
    QVERIFY(mainWindowBlocked);
    QCOMPARE(title, greek ? QStringLiteral("Σχετικά") : QStringLiteral("About"));
    QVERIFY(!QApplication::activeModalWidget());
}

// A right press must open no box, and help must wait for the release: after two presses and one
// release exactly one topic has been shown.
void AboutBoxTest::aRightPressOnTheCopyrightOpensNothing() {
    FrmMain& f = copy_->f();
    QTest::mousePress(f.lblCopyright, Qt::RightButton);
    QTest::mousePress(f.picCopyright, Qt::RightButton);
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseRelease(f.lblCopyright, Qt::RightButton);
    QCOMPARE(copy_->help.shown.size(), std::size_t(1));
    QCOMPARE(copy_->help.shown[0].topic, 10140);
}

// Two handlers are nested: the outer one waits in the box's event loop while the inner one, run by
// the timer, fails. The answer Yes ends the copy, which must close the box and also leave the
// outer handler without running the line after ShowAboutBox.
void AboutBoxTest::aFailureReportedWhileTheBoxIsOpenCanEndTheCopy() {
    Parlavox& p = copy_->p();
    bool callerResumed = false;
    bool boxWasOpen = false;
    copy_->prompter.answer(Answer::Yes);
    // "/HELPABOUT" opens the box from inside the interpreter; a timer tick fails meanwhile.
    RunHandler(p, "204", Closing::Focus, [&] {
        // Queued before ShowAboutBox blocks, so it fires in the box's event loop. With p as its
        // context the timer is dropped if p is destroyed first.
        QTimer::singleShot(0, &p, [&] {
            boxWasOpen = qobject_cast<FrmAbout*>(QApplication::activeModalWidget()) != nullptr;
            RunHandler(p, "226", Closing::Focus,
                       [] { throw Failure(ErrorNumber::Overflow, QStringLiteral("Overflow")); });
        });
        ShowAboutBox(p);
        callerResumed = true;
    });

    QVERIFY(boxWasOpen);
    // The number in the title is that of the inner handler, so the failure was reported there and
    // did not travel out to 204.
    QCOMPARE(copy_->prompter.last().title, QStringLiteral("Parlavox, 226."));
    QVERIFY(p.isEnded());
    QVERIFY(!callerResumed);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
