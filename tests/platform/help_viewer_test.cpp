// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/help_file.h"
#include "platform/help_page.h"
#include "platform/help_popup.h"
#include "platform/help_window.h"
#include "platform/text_help_viewer.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QWindow>

namespace {

// Follows help text from its source to the screen: HelpFile splits it into a title, contents and
// numbered topics, HelpPage turns one of these into HTML, and TextHelpViewer shows the result in a
// window or a popup. The parsing and rendering tests work in memory, while the viewer tests go
// through a file, because the viewer is given a path. The interface language reaches the viewer
// through a callback that reads greek_, so a test has to set that field before it asks for a page.
const QString sample = QStringLiteral("title: Sample help\r\n"
                                      "text before the contents belongs nowhere\r\n"
                                      "[contents]\r\n"
                                      "Start here.\r\n"
                                      "== The panel\r\n"
                                      "- {10010}\r\n"
                                      "- {99999}\r\n"
                                      "[topic 10010] Status line\r\n"
                                      "Shows what the connection is doing.\r\n"
                                      "It is light orange.\r\n"
                                      "\r\n"
                                      "Type `/WAIT` & see {10020}.\r\n"
                                      "[topic 10020]   Date <and> time  \r\n"
                                      "The clock.\r\n"
                                      "[topic 12345678901]\r\n"
                                      "too large a number: part of the topic above\r\n");

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void parsesTitleContentsAndTopics();
    void rendersParagraphsListsHeadingsLinksAndTypedText();
    void aReferenceWithoutLinksShowsTheTitle();
    void typedTextStaysOnOneLineAndCopiesAsTyped();
    void theContentsWindowFollowsLinksAndGoesBack();
    void theContentsWindowStaysOnTopWithTheWindowItHelps_data();
    void theContentsWindowStaysOnTopWithTheWindowItHelps();
    void whatsThisShowsTheTopicInAPopup();
    void aMissingFileIsSaidInTheInterfaceLanguage_data();
    void aMissingFileIsSaidInTheInterfaceLanguage();
    void aMissingTopicIsSaid();

private:
    QString write(const QString& text);

    // Shared by the tests of one run and removed together with the test object.
    QTemporaryDir folder_;
    // The viewers read this through a callback that captures this, so they see its value at the
    // moment they ask, not a copy made when they were built.
    bool greek_ = false;
};

// Qt Test calls this before every test function and every data row, so the Greek row cannot pass
// its language on to the next test.
void HelpViewerTest::init() {
    greek_ = false;
}

// Saves the text as UTF-8 under one fixed name, so a later call replaces the earlier file. The
// file is closed on return, which puts the text on disk before a viewer opens the path.
QString HelpViewerTest::write(const QString& text) {
    const QString path = folder_.filePath(QStringLiteral("Sample.hlp"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

void HelpViewerTest::parsesTitleContentsAndTopics() {
    const HelpFile help = HelpFile::parse(sample);
    QCOMPARE(help.title(), QStringLiteral("Sample help"));
    // The line above [contents] is dropped, CRLF becomes a plain line feed, and the reference to
    // 99999 stays although no such topic exists.
    QCOMPARE(help.contents(), QStringLiteral("Start here.\n== The panel\n- {10010}\n- {99999}"));
    // 12345678901 does not fit in a 32-bit int, so its header opens no topic, and the line below
    // it has to end the text of topic 10020.
    QCOMPARE(help.topicNumbers(), (QList<int>{10010, 10020}));
    QCOMPARE(help.topic(10010)->title, QStringLiteral("Status line"));
    QVERIFY(help.topic(10010)->text.startsWith(QStringLiteral("Shows what")));
    // The spaces around the title are gone, but its angle brackets are still raw: escaping belongs
    // to HelpPage.
    QCOMPARE(help.topic(10020)->title, QStringLiteral("Date <and> time"));
    QVERIFY(help.topic(10020)->text.endsWith(QStringLiteral("part of the topic above")));
    QVERIFY(!help.topic(99999));
    QVERIFY(!HelpFile::load(folder_.filePath(QStringLiteral("none.hlp"))));
    const std::optional<HelpFile> loaded = HelpFile::load(write(sample));
    QVERIFY(loaded);
    QCOMPARE(loaded->topicNumbers(), help.topicNumbers());
}

void HelpViewerTest::rendersParagraphsListsHeadingsLinksAndTypedText() {
    const HelpFile help = HelpFile::parse(sample);
    // Neighbouring lines join with a space into one paragraph, and the empty line starts the next.
    // The word joiner U+2060 after the slash forbids a line break there. {10020} becomes a link
    // whose text is that topic's title, escaped.
    QCOMPARE(HelpPage::topic(help, 10010, true),
             QStringLiteral("<h3>Status line</h3><p>Shows what the connection is doing. It is "
                            "light orange.</p><p>Type <code>/\u2060WAIT</code> &amp; "
                            "see <a "
                            "href=\"topic:10020\">Date &lt;and&gt; time</a>.</p>"));
    // A listed number that has no topic still becomes a link, with the number itself as its text.
    QCOMPARE(HelpPage::contents(help),
             QStringLiteral("<h2>Sample help</h2><p>Start here.</p><h3>The panel</h3><ul><li><a "
                            "href=\"topic:10010\">Status line</a></li><li><a "
                            "href=\"topic:99999\">99999</a></li></ul>"));
    // The sample has no topic 4, and the answer is an empty string rather than a page with an
    // empty heading.
    QCOMPARE(HelpPage::topic(help, 4, true), QString());
}

void HelpViewerTest::aReferenceWithoutLinksShowsTheTitle() {
    const HelpFile help = HelpFile::parse(sample);
    // With false as the last argument a reference becomes italic text instead of a link.
    const QString popup = HelpPage::topic(help, 10010, false);
    QVERIFY(popup.contains(QStringLiteral("<i>Date &lt;and&gt; time</i>")));
    QVERIFY(!popup.contains(QStringLiteral("href")));
}

// However narrow the window, a command is never broken across lines, and copied from the help it
// pastes as it must be typed.
void HelpViewerTest::typedTextStaysOnOneLineAndCopiesAsTyped() {
    // The slash and the two spaces are the places where a line could break inside this command.
    const QString typed = QStringLiteral("/CALL 192.168.1.20 5000");
    const HelpFile help =
        HelpFile::parse(QStringLiteral("[topic 1] Call\r\nType `%1` to call.\r\n").arg(typed));
    QTextBrowser browser;
    browser.setHtml(HelpPage::topic(help, 1, true));
    // toRawText keeps special characters such as no-break spaces, which toPlainText would turn
    // into ordinary spaces before the line breaks are examined.
    const QString shown = browser.document()->toRawText();
    const qsizetype start = shown.indexOf(u'/');
    const qsizetype end = shown.indexOf(QStringLiteral(" to call"));
    QVERIFY(start > 0 && end > start);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    lines.setPosition(start);
    // Starting at the slash, the first position where a line may break must not come before the
    // end of the command.
    QVERIFY2(lines.toNextBoundary() >= end, qPrintable(shown.mid(start, end - start)));

    // The first callback tells the language, the second gives the window being helped; nullptr
    // means there is none.
    TextHelpViewer viewer([this] { return greek_; }, [] { return nullptr; });
    viewer.showContents(write(QStringLiteral("[contents]\r\nType `%1` to call.\r\n").arg(typed)));
    QTextBrowser& window = *viewer.window()->browser();
    window.selectAll();
    window.copy();
    // Whatever holds the command together on screen must not reach the clipboard, or the pasted
    // command would differ from the typed one.
    QVERIFY2(QGuiApplication::clipboard()->text().contains(typed),
             qPrintable(QGuiApplication::clipboard()->text()));
}

void HelpViewerTest::theContentsWindowFollowsLinksAndGoesBack() {
    TextHelpViewer viewer([this] { return greek_; }, [] { return nullptr; });
    viewer.showContents(write(sample));
    HelpWindow* window = viewer.window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Sample help"));
    // Topic 0 stands for the contents.
    QCOMPARE(window->currentTopic(), 0);
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Start here.")));

    // Emitting the browser's own signal takes the place of a mouse click on a link.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("topic:10010")));
    QCOMPARE(window->currentTopic(), 10010);
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("light orange")));
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("topic:10020")));
    // A link that is not a topic: link leaves the page as it is and adds no step to the history:
    // one step back from here leads to 10010, not to 10020 again.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    QCOMPARE(window->currentTopic(), 10020);
    window->goBack();
    QCOMPARE(window->currentTopic(), 10010);
    window->goBack();
    // One step more than the history holds: the contents are already shown, and they stay.
    window->goBack();
    QCOMPARE(window->currentTopic(), 0);

    // Opening again reuses the window and starts at the contents.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("topic:10020")));
    viewer.showContents(write(sample));
    QCOMPARE(viewer.window(), window);
    QCOMPARE(window->currentTopic(), 0);
}

void HelpViewerTest::theContentsWindowStaysOnTopWithTheWindowItHelps_data() {
    QTest::addColumn<bool>("onTop");
    QTest::newRow("on top") << true;
    QTest::newRow("among the others") << false;
}

void HelpViewerTest::theContentsWindowStaysOnTopWithTheWindowItHelps() {
    QFETCH(bool, onTop);
    QWidget main;
    // Set before show(), because changing the flags of a visible widget hides it.
    main.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TextHelpViewer viewer([this] { return greek_; }, [&main] { return &main; });

    viewer.showContents(write(sample));

    // windowHandle() is null until the native window exists, so the wait has to come before its
    // flags are read.
    QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));
    QCOMPARE(viewer.window()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
}

void HelpViewerTest::whatsThisShowsTheTopicInAPopup() {
    TextHelpViewer viewer([this] { return greek_; }, [] { return nullptr; });
    const QString path = write(sample);
    viewer.showTopic(path, 10010);
    HelpPopup* popup = viewer.popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(popup->text().contains(QStringLiteral("<h3>Status line</h3>")));
    viewer.showTopic(path, 10020);
    // The second topic must not appear in the first popup while that one stays open. The addresses
    // are compared first, so the old pointer is not followed once another popup has taken its
    // place.
    QVERIFY(viewer.popup() != popup || !popup->isVisible());
    QVERIFY(viewer.popup()->text().contains(QStringLiteral("The clock.")));
    QTest::mouseClick(viewer.popup(), Qt::LeftButton);
    // The popup may go only after the event loop has run, so the check is repeated until popup()
    // gives null.
    QTRY_VERIFY(!viewer.popup());
}

void HelpViewerTest::aMissingFileIsSaidInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("words");
    QTest::newRow("English") << false << QStringLiteral("could not be opened");
    QTest::newRow("Greek") << true
                           << QStringLiteral("Δεν ήταν δυνατό να ανοίξει το αρχείο βοήθειας");
}

void HelpViewerTest::aMissingFileIsSaidInTheInterfaceLanguage() {
    QFETCH(bool, greek);
    QFETCH(QString, words);
    greek_ = greek;
    TextHelpViewer viewer([this] { return greek_; }, [] { return nullptr; });
    // write() saves under another name, so this file does not exist in the folder.
    const QString missing = folder_.filePath(QStringLiteral("ParlavoxGR.hlp"));
    viewer.showContents(missing);
    const QString shown = viewer.window()->browser()->toPlainText();
    // The message has to name the path as well, so that the reader learns which file is absent.
    QVERIFY2(shown.contains(words) && shown.contains(missing), qPrintable(shown));
    viewer.showTopic(missing, 10010);
    QVERIFY(viewer.popup()->text().contains(words));
}

void HelpViewerTest::aMissingTopicIsSaid() {
    TextHelpViewer viewer([this] { return greek_; }, [] { return nullptr; });
    // The file opens but has no topic 31010; a popup still appears and has to name the number.
    viewer.showTopic(write(sample), 31010);
    QVERIFY(viewer.popup()->text().contains(QStringLiteral("31010")));
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
