// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dialogue.h"

#include "core/parlavox.h"
#include "core/stamps.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// Exercises what AppendToDialogue does with an entry: the stamp and nickname label before it, the
// look of its text, the lines it adds to the log, and the reading of a long entry while the window
// still answers. The tests set flags such as NextEntryIsAction on a started copy, append an entry,
// and read the dialogue box back as text or as formatted runs. An entry uses up these flags, so
// they have to be set again before each append that needs them. Logging happens in the tests that
// call logToAnn first.
constexpr OleColor Red = 0x0000FF;

CharFormat entryFormat() {
    CharFormat format;
    format.fontName = QStringLiteral("Tahoma");
    format.size = 10;
    format.bold = true;
    format.color = Red;
    return format;
}

// Builds an entry as RTF, one paragraph for each string. The same format goes to the paragraph's
// single run and to the paragraph itself, so nothing about the look is left open.
QString entryOf(const QStringList& paragraphs, const CharFormat& format = entryFormat()) {
    RichDocument document;
    for (const QString& text : paragraphs)
        document.paragraphs.append(RichParagraph{{TextRun{text, format}}, format});
    return Rtf::write(document);
}

// Joins the runs of a line, which is split wherever the format changes: a stamp at 7 points and a
// nickname at 8 come back as separate runs.
QString paragraphText(const RichParagraph& paragraph) {
    QString text;
    for (const TextRun& run : paragraph.runs)
        text += run.text;
    return text;
}

// The colour has to be set to black explicitly: an automatic colour is an empty optional and does
// not equal OleColor(0). The sizes are compared exactly, which works for whole points such as 7
// and 8.
bool isLabelFormat(const CharFormat& format, double points) {
    return format.fontName == QStringLiteral("Arial") && format.size == points &&
           format.color == OleColor(0) && !format.bold && !format.italic && !format.underline &&
           !format.strikethrough;
}

// A copy with both stamps as given, its dialogue box shown and ready.
struct Dialogue {
    explicit Dialogue(bool date = true, bool time = true) {
        copy.start();
        copy.p().UseDateStamp = date;
        copy.p().UseTimeStamp = time;
    }
    // With clear set, the command box is emptied afterwards; without it the box keeps its text.
    // The focus goes to the command box in either case, as emptyEntryAddsNothing checks.
    void append(const QString& entry, bool clear = true) {
        FrmMain& f = copy.f();
        AppendToDialogue(copy.p(), *f.rtbData, entry, *f.rtbCommands, clear, *f.sckControl);
    }
    RichDocument document() { return copy.f().rtbData->richDocument(); }
    QString text() { return copy.f().rtbData->Text(); }
    // Logging on, into Ann's log in a folder of its own; returns the log file's path.
    QString logToAnn() {
        // The file name is appended to LogFolder with no separator between them, so the folder's
        // path has to end in one.
        Parlavox& p = copy.p();
        p.LogDialogue = true;
        p.LogActive = true;
        p.LogFolder = copy.makeFolder(QStringLiteral("logs"));
        p.LogFileName = QStringLiteral("Ann");
        return p.LogFolder + QStringLiteral("Ann.txt");
    }

    // Declared last but initialised before the constructor's body runs, so start() there already
    // has a copy to work on.
    TestCopy copy{TestCopy::quietSettings()};
};

// Each run of the lines after the first as its text (digits masked, since a stamp's time moves on)
// and its look: font, size, colour and effects.
QStringList looksAfterTheFirstLine(const RichDocument& document) {
    // The first line is skipped because the callers put an earlier entry there, whose look differs
    // on purpose. A line with a time stamp gives, for example, "[##:##:##] hello|Arial 7 0": the
    // digits are masked in the text, not in the size.
    QStringList looks;
    for (const RichParagraph& paragraph : document.paragraphs.mid(1)) {
        for (const TextRun& run : paragraph.runs) {
            QString text = run.text;
            text.replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("#"));
            const CharFormat& f = run.format;
            // All the values go to one arg() call, which fills the places in a single pass, so a
            // percent sign inside the text is not taken for a place to fill.
            looks << QStringLiteral("%1|%2 %3 %4%5%6%7%8")
                         .arg(text, f.fontName, QString::number(f.size),
                              f.color ? QString::number(*f.color, 16) : QStringLiteral("auto"),
                              f.bold ? QStringLiteral(" b") : QString(),
                              f.italic ? QStringLiteral(" i") : QString(),
                              f.underline ? QStringLiteral(" u") : QString(),
                              f.strikethrough ? QStringLiteral(" s") : QString());
        }
    }
    return looks;
}

// These patterns check the number of digits, not their range; stampFormats checks exact values.
const QString datePattern = QStringLiteral("\\d{4}-\\d{2}-\\d{2}");
const QString timePattern = QStringLiteral("\\d{2}:\\d{2}:\\d{2}");

} // namespace

class DialogueTest : public QObject {
    Q_OBJECT

private slots:
    void entryPieces_data();
    void entryPieces();
    void firstEntryStartsOnTheFirstLine();
    void entryOfSeveralParagraphs();
    void remoteFlagLastsOneEntry();
    void actionSpaceTakesTheFormatAtTheEnd();
    void whatAnEntryLeavesOpenFollowsItsLabel_data();
    void whatAnEntryLeavesOpenFollowsItsLabel();
    void logLines_data();
    void logLines();
    void emptyEntryAddsNothing();
    void aLongEntryIsReadAside_data();
    void aLongEntryIsReadAside();
    void stampFormats();
};

void DialogueTest::entryPieces_data() {
    QTest::addColumn<bool>("dateStamp");
    QTest::addColumn<bool>("timeStamp");
    QTest::addColumn<bool>("action");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("pattern");

    // The brackets are escaped since entryPieces uses the text as a regular expression, anchored
    // at both ends so that nothing extra can stand before or after the entry.
    const QString both = QStringLiteral("\\[") + datePattern + QStringLiteral("_") + timePattern +
                         QStringLiteral("\\]");
    QTest::newRow("message, both stamps")
        << true << true << false << false << both + QStringLiteral("<Tester>Hello");
    QTest::newRow("message, date only")
        << true << false << false << false
        << QStringLiteral("\\[") + datePattern + QStringLiteral("\\]<Tester>Hello");
    QTest::newRow("message, time only")
        << false << true << false << false
        << QStringLiteral("\\[") + timePattern + QStringLiteral("\\]<Tester>Hello");
    QTest::newRow("message, no stamp") << false << false << false << false << "<Tester>Hello";
    QTest::newRow("remote entry") << true << true << false << true
                                  << both + QStringLiteral("<Ann>Hello");
    // An action line shows no nickname; a single space stands in its place, with or without a
    // stamp.
    QTest::newRow("action line, both stamps")
        << true << true << true << false << both + QStringLiteral(" Hello");
    QTest::newRow("action line, no stamp") << false << false << true << false << " Hello";
}

void DialogueTest::entryPieces() {
    QFETCH(bool, dateStamp);
    QFETCH(bool, timeStamp);
    QFETCH(bool, action);
    QFETCH(bool, remote);
    QFETCH(QString, pattern);
    Dialogue dialogue(dateStamp, timeStamp);
    dialogue.copy.p().RemoteNickname = QStringLiteral("Ann");
    dialogue.copy.p().NextEntryIsAction = action;
    dialogue.copy.p().NextEntryIsRemote = remote;

    dialogue.append(entryOf({QStringLiteral("Hello")}));

    const RichDocument shown = dialogue.document();
    // An entry into an empty box must leave no empty paragraph before or after it.
    QCOMPARE(shown.paragraphs.size(), 1);
    const RichParagraph& line = shown.paragraphs.first();
    const QString text = paragraphText(line);
    QVERIFY2(
        QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(text).hasMatch(),
        qPrintable(text));
    // Each run is judged by how it starts: a bracket means the stamp at 7 points, an angle bracket
    // the nickname at 8, and what is neither of these nor the entry's text may be just the single
    // space of an action line.
    for (const TextRun& run : line.runs) {
        if (run.text.startsWith(QLatin1Char('[')))
            QVERIFY2(isLabelFormat(run.format, 7), qPrintable(run.text));
        else if (run.text.startsWith(QLatin1Char('<')))
            QVERIFY2(isLabelFormat(run.format, 8), qPrintable(run.text));
        else if (run.text == QStringLiteral("Hello"))
            QCOMPARE(run.format.fontName, QStringLiteral("Tahoma"));
        else
            QCOMPARE(run.text, QStringLiteral(" "));
    }
    // The label is written before the text, so the last run shows that its plain black look has
    // not spread into an entry with a format of its own.
    const TextRun& last = line.runs.last();
    QCOMPARE(last.text, QStringLiteral("Hello"));
    QCOMPARE(last.format.size, 10.0);
    QVERIFY(last.format.bold);
    QCOMPARE(last.format.color, std::optional<OleColor>(Red));
    // Both flags have to be off after an entry, whichever of them was set for it.
    QCOMPARE(dialogue.copy.p().NextEntryIsAction, false);
    QCOMPARE(dialogue.copy.p().NextEntryIsRemote, false);
}

void DialogueTest::firstEntryStartsOnTheFirstLine() {
    Dialogue dialogue(false, false);

    dialogue.append(entryOf({QStringLiteral("one")}));
    QCOMPARE(dialogue.text(), QStringLiteral("<Tester>one"));

    // The line break goes in ahead of the second entry, not after the first; otherwise the box
    // would end in an empty line after the first append.
    dialogue.append(entryOf({QStringLiteral("two")}));
    QCOMPARE(dialogue.text(), QStringLiteral("<Tester>one\r\n<Tester>two"));
}

void DialogueTest::entryOfSeveralParagraphs() {
    Dialogue dialogue(false, false);
    dialogue.append(entryOf({QStringLiteral("before")}));

    // The nickname stands before the first paragraph alone; the second follows bare on a line of
    // its own.
    dialogue.append(entryOf({QStringLiteral("first"), QStringLiteral("second")}));

    QCOMPARE(dialogue.text(), QStringLiteral("<Tester>before\r\n<Tester>first\r\nsecond"));
}

void DialogueTest::remoteFlagLastsOneEntry() {
    Dialogue dialogue(false, false);
    dialogue.copy.p().RemoteNickname = QStringLiteral("Ann");
    dialogue.copy.p().NextEntryIsRemote = true;

    dialogue.append(entryOf({QStringLiteral("from Ann")}));
    // The flag is not set again, so this entry falls back to the local nickname.
    dialogue.append(entryOf({QStringLiteral("from me")}));

    QCOMPARE(dialogue.text(), QStringLiteral("<Ann>from Ann\r\n<Tester>from me"));
}

void DialogueTest::actionSpaceTakesTheFormatAtTheEnd() {
    Dialogue dialogue(false, false);
    dialogue.append(entryOf({QStringLiteral("bold")}));
    dialogue.copy.p().NextEntryIsAction = true;
    // The entry itself is not bold, so a bold space before it can only have come from the end of
    // the entry above.
    CharFormat plain;
    plain.fontName = QStringLiteral("Tahoma");
    plain.size = 10;

    dialogue.append(entryOf({QStringLiteral("waves")}, plain));

    const RichParagraph line = dialogue.document().paragraphs.last();
    QCOMPARE(paragraphText(line), QStringLiteral(" waves"));
    // The space and the word differ in weight, so they stay two runs and can be checked apart.
    QCOMPARE(line.runs.first().text, QStringLiteral(" "));
    QVERIFY(line.runs.first().format.bold);
    QVERIFY(!line.runs.last().format.bold);
}

void DialogueTest::whatAnEntryLeavesOpenFollowsItsLabel_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("action");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<QString>("lastLook");

    // Names a font and a size but no colour. RTF counts sizes in half points, so fs20 is 10
    // points.
    const QString noColours = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset161 Tahoma;}}"
        "\\f0\\fs20 hello\\par}");
    const QString nothingSet = QStringLiteral("{\\rtf1 hello}");
    // The label and text of equal look read back as one run.
    const QString asLabel = QStringLiteral("<Ann>hello|Arial 8 0");
    // Font and size come from the entry, and just the missing colour is filled in with the label's
    // black.
    QTest::newRow("rtf without a colour table")
        << noColours << false << false << false << QStringLiteral("hello|Tahoma 10 0");
    QTest::newRow("rtf that sets nothing") << nothingSet << false << false << false << asLabel;
    // An entry that asks for the automatic colour gets the label's black as well, so the look ends
    // in 0 and not in "auto".
    QTest::newRow("automatic colour")
        << QStringLiteral("{\\rtf1{\\colortbl;}\\cf0 hello}") << false << false << false << asLabel;
    // Text that is not RTF is shown as it stands, in the label's look.
    QTest::newRow("bare text") << QStringLiteral("hello") << false << false << false << asLabel;
    // The second paragraph has no label on its own line and still takes the look of the one that
    // opened the entry.
    QTest::newRow("two paragraphs that set nothing")
        << QStringLiteral("{\\rtf1 first\\par second}") << false << false << false
        << QStringLiteral("second|Arial 8 0");
    // With both a stamp and a nickname, the text follows the nickname at 8 points, the label
    // nearest to it, not the stamp at 7.
    QTest::newRow("message with a time stamp") << nothingSet << false << false << true << asLabel;
    // With no label written at all, the text and its space are still Arial 8 in black, not the
    // look of the entry above.
    QTest::newRow("action line") << nothingSet << false << true << false
                                 << QStringLiteral(" hello|Arial 8 0");
    // Here the stamp is the only label, so the text takes its 7 points and reads back as one run
    // with it.
    QTest::newRow("action line with a time stamp")
        << nothingSet << false << true << true << QStringLiteral("[##:##:##] hello|Arial 7 0");
    QTest::newRow("own line of a colourless macro")
        << noColours << true << false << false << QStringLiteral("hello|Tahoma 10 0");
    QTest::newRow("own line of a macro that sets nothing")
        << nothingSet << true << false << false << QStringLiteral("<Tester>hello|Arial 8 0");
    // The entry's own values win throughout. The colour prints as ff, since an OleColor keeps red
    // in its lowest byte.
    QTest::newRow("fully formatted entry") << entryOf({QStringLiteral("hello")}) << false << false
                                           << false << QStringLiteral("hello|Tahoma 10 ff b");
}

// The same entry after a red Courier entry and after one in the typing format. (The effects at
// the end carry over into an action line's space on purpose: actionSpaceTakesTheFormatAtTheEnd.)
void DialogueTest::whatAnEntryLeavesOpenFollowsItsLabel() {
    QFETCH(QString, entry);
    QFETCH(bool, own);
    QFETCH(bool, action);
    QFETCH(bool, stamp);
    QFETCH(QString, lastLook);
    CharFormat courier;
    courier.fontName = QStringLiteral("Courier New");
    courier.size = 14;
    courier.color = Red;
    QStringList seen;
    // The first pass fills seen and the second compares against it. Equal looks after two
    // different predecessors show that nothing of the earlier entry's font, size or colour leaks
    // into this one.
    for (const bool afterCourier : {true, false}) {
        Dialogue dialogue(false, stamp);
        FrmMain& f = dialogue.copy.f();
        // Gives the second pass an entry in the typing format. The append below clears the command
        // box, so an own entry has to be loaded after it.
        f.rtbCommands->setText(QStringLiteral("before"));
        dialogue.append(afterCourier ? entryOf({QStringLiteral("before")}, courier)
                                     : f.rtbCommands->TextRTF());
        dialogue.copy.p().RemoteNickname = QStringLiteral("Ann");
        // An entry is either the other side's or the user's own, which decides the nickname in the
        // label: Ann or Tester.
        dialogue.copy.p().NextEntryIsRemote = !own;
        dialogue.copy.p().NextEntryIsAction = action;
        // An own line carries the command box's text, here a macro loaded into it.
        if (own)
            f.rtbCommands->setTextRTF(entry);

        dialogue.append(own ? f.rtbCommands->TextRTF() : entry);

        const QStringList looks = looksAfterTheFirstLine(dialogue.document());
        QVERIFY(!looks.isEmpty());
        QCOMPARE(looks.last(), lastLook);
        if (!seen.isEmpty())
            QCOMPARE(looks, seen);
        seen = looks;
    }
}

void DialogueTest::logLines_data() {
    QTest::addColumn<bool>("stamps");
    QTest::newRow("stamps on") << true;
    QTest::newRow("stamps off") << false;
}

// The log line carries date and time in both rows, so the stamp settings affect the dialogue box
// and not the log. Further paragraphs of an entry go on lines of their own, marked by a tab
// instead of a stamp.
void DialogueTest::logLines() {
    QFETCH(bool, stamps);
    Dialogue dialogue(stamps, stamps);
    Parlavox& p = dialogue.copy.p();
    const QString logPath = dialogue.logToAnn();

    dialogue.append(entryOf({QStringLiteral("Hello"), QStringLiteral("again")}));
    p.NextEntryIsAction = true;
    dialogue.append(entryOf({QStringLiteral("waves")}));
    // The action flag was used up by the entry before, so this one is logged as a message with
    // Ann's name.
    p.NextEntryIsRemote = true;
    p.RemoteNickname = QStringLiteral("Ann");
    dialogue.append(entryOf({QStringLiteral("Hi")}));

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString stamp = QStringLiteral("\\[") + datePattern + QStringLiteral("_") + timePattern +
                          QStringLiteral("\\]");
    const QRegularExpression expected(
        QLatin1Char('^') + stamp + QStringLiteral("<Tester>Hello\r\n\tagain\r\n") + stamp +
        QStringLiteral(" waves\r\n") + stamp + QStringLiteral("<Ann>Hi\r\n$"));
    const QString written = QString::fromUtf8(log.readAll());
    QVERIFY2(expected.match(written).hasMatch(), qPrintable(written));
}

void DialogueTest::emptyEntryAddsNothing() {
    Dialogue dialogue;
    FrmMain& f = dialogue.copy.f();
    const QString logPath = dialogue.logToAnn();
    // Moves the focus away first; otherwise the check that the append brings it back to the
    // command box would prove nothing.
    f.rtbData->setFocus();
    QCOMPARE(f.focusWidget(), f.rtbData);
    f.rtbCommands->setText(QStringLiteral("/CLEARDIALOGUE"));

    dialogue.append(QString(), false);
    QCOMPARE(f.rtbCommands->Text(), QStringLiteral("/CLEARDIALOGUE"));
    QCOMPARE(f.focusWidget(), f.rtbCommands);

    dialogue.append(QString(), true);
    QCOMPARE(f.rtbCommands->Text(), QString());
    QCOMPARE(dialogue.text(), QString());
    // An empty entry does not even create the log file, although logging is on.
    QVERIFY(!QFile::exists(logPath));
}

void DialogueTest::aLongEntryIsReadAside_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("aside");
    QTest::newRow("a short entry, read at once") << 3 << false;
    QTest::newRow("a long entry, read aside") << 20'000 << true;
}

// A long entry is read on a thread of its own, the window answering before any of it shows; it
// shows and logs as a short one does, and the entry after it follows it.
void DialogueTest::aLongEntryIsReadAside() {
    QFETCH(int, lines);
    QFETCH(bool, aside);
    Dialogue dialogue(false, false);
    const QString logPath = dialogue.logToAnn();
    dialogue.append(entryOf({QStringLiteral("before")}));
    QStringList paragraphs;
    for (int i = 0; i < lines; ++i)
        paragraphs << QStringLiteral("line %1").arg(i);
    const QString entry = entryOf(paragraphs);
    // Guards the test data: the long row has to exceed 262144 characters and the short one must
    // not, or the rows would no longer test the two ways of reading.
    QCOMPARE(entry.size() > 256 * 1024, aside);
    const QTextDocument& shown = *dialogue.copy.f().rtbData->document();
    const int blocksBefore = shown.blockCount();
    // Stays at -1 unless the timer fires, which takes a turn of the event loop before append
    // returns.
    int blocksWhenAnswered = -1;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] { blocksWhenAnswered = shown.blockCount(); });
    answer.start(0);

    dialogue.append(entry);
    // The short entry returns without events being handled, so the timer has not fired yet. The
    // long one lets it fire while the box still has its old number of blocks, and append returns
    // only once the text is in, as the next entry's place shows.
    QCOMPARE(blocksWhenAnswered, aside ? blocksBefore : -1);
    dialogue.append(entryOf({QStringLiteral("after")}));

    QCOMPARE(dialogue.text(), QStringLiteral("<Tester>before\r\n<Tester>") +
                                  paragraphs.join(QStringLiteral("\r\n")) +
                                  QStringLiteral("\r\n<Tester>after"));
    const RichDocument document = dialogue.document();
    // Paragraph 0 is "before", so the entry fills 1 to lines, and this index is its last line: 3
    // when there are three lines.
    const CharFormat& last = document.paragraphs.at(lines).runs.last().format;
    QCOMPARE(last.color, std::optional<OleColor>(Red));
    QVERIFY(last.bold);
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(log.readAll());
    // Holds just the date, since the time moves on while a long entry is read.
    const QString stamp = QStringLiteral("[") + DateStamp(QDateTime::currentDateTime());
    const QStringList logged = written.split(QStringLiteral("\r\n"));
    // The entry's lines plus "before", "after" and the empty piece behind the final line break: 3
    // lines give 6 pieces.
    QCOMPARE(logged.size(), lines + 3);
    QVERIFY(logged.at(1).startsWith(stamp) &&
            logged.at(1).endsWith(QStringLiteral("]<Tester>line 0")));
    QCOMPARE(logged.mid(2, lines - 1).join(QString()),
             QStringLiteral("\t") + paragraphs.mid(1).join(QStringLiteral("\t")));
    QVERIFY(logged.at(lines + 1).endsWith(QStringLiteral("]<Tester>after")));
}

void DialogueTest::stampFormats() {
    // Single digits show the padding: month 3 becomes 03 and hour 9 becomes 09. The evening below
    // shows the 24-hour clock.
    const QDateTime morning(QDate(2000, 3, 3), QTime(9, 5, 7));
    QCOMPARE(DateStamp(morning), QStringLiteral("2000-03-03"));
    QCOMPARE(TimeStamp(morning), QStringLiteral("09:05:07"));
    const QDateTime evening(QDate(1999, 12, 31), QTime(23, 59, 59));
    QCOMPARE(DateStamp(evening), QStringLiteral("1999-12-31"));
    QCOMPARE(TimeStamp(evening), QStringLiteral("23:59:59"));
}

QTEST_MAIN(DialogueTest)
#include "dialogue_test.moc"
