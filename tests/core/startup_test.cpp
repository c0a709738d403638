// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup.h"

#include "core/settings.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QApplication>
#include <QHostInfo>
#include <QMenu>
#include <QTest>

#include <cstdint>

namespace {

// These two strings are placeholders for the expected column. expanded() swaps them for this
// machine's host name and default text colour when a row is checked, so the table does not depend
// on the machine it runs on.
const QString Host = QStringLiteral("{host}");
const QString TextColour = QStringLiteral("{text colour}");

// Spells a Boolean the way the expected column does, so a setting written as 0, -1 or false is
// compared by its meaning and not by its spelling.
QString boolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Settings hold colours as signed 32-bit decimals, so a colour with its top bit set prints as a
// negative number: 0x80000005 becomes -2147483643, while 0x0000FF stays 255.
QString signedColour(OleColor color) {
    return QString::number(std::int32_t(color));
}

// A Boolean setting as the program holds it, and whether the menu item's check mark agrees.
QString checked(bool value, const QAction* item) {
    // "mark differs" equals no expected value, so a menu item out of step with its setting fails
    // the row and the message names the cause.
    return item->isChecked() == value ? boolean(value) : QStringLiteral("mark differs");
}

// What the start-up sequence made of one key, in the words of the expected column.
QString observed(TestCopy& copy, const QString& key) {
    // Each branch reads the place where the key takes effect: a field of Parlavox, a widget, or
    // both. Where both exist they must agree, otherwise a "differs" text is returned that cannot
    // match the expected column.
    Parlavox& p = copy.p();
    FrmMain& f = copy.f();
    // The language is also read back from the settings file, because start-up writes it there. A
    // file with Language=2 must give "English, Language=0", which shows that the stored value is
    // normalised too.
    if (key == QLatin1String("Language"))
        return (p.IsGreek ? QStringLiteral("Greek") : QStringLiteral("English")) +
               QStringLiteral(", Language=") +
               copy.setting(QStringLiteral("General"), key).value_or(QStringLiteral("missing"));
    // The name is returned only if the label shows the same text, so the row covers the field and
    // the window together.
    if (key == QLatin1String("Nickname"))
        return f.lblLocalNickname->text() == p.LocalNickname ? p.LocalNickname
                                                             : QStringLiteral("label differs");
    if (key == QLatin1String("DateStamp"))
        return checked(p.UseDateStamp, f.mnuToolsDate);
    if (key == QLatin1String("TimeStamp"))
        return checked(p.UseTimeStamp, f.mnuToolsTime);
    // Three places must agree here: the window flag, the field and the menu item's check mark. The
    // flag is compared first and the mark is left to checked().
    if (key == QLatin1String("AlwaysOnTop")) {
        const bool flag = f.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return flag == p.AlwaysOnTop ? checked(p.AlwaysOnTop, f.mnuToolsAlwaysOnTop)
                                     : QStringLiteral("window differs");
    }
    if (key == QLatin1String("Name"))
        return p.LocalFontName;
    if (key == QLatin1String("Bold"))
        return boolean(p.LocalBold);
    if (key == QLatin1String("Italic"))
        return boolean(p.LocalItalic);
    if (key == QLatin1String("Strikethrough"))
        return boolean(p.LocalStrikethrough);
    if (key == QLatin1String("Underline"))
        return boolean(p.LocalUnderline);
    if (key == QLatin1String("Forecolor"))
        return signedColour(p.LocalColor);
    if (key == QLatin1String("Size"))
        return QString::number(p.LocalFontSize);
    // The back colours are read from the boxes themselves, so the row proves that the colour
    // reached the widget.
    if (key == QLatin1String("Commands"))
        return signedColour(f.rtbCommands->BackColor());
    if (key == QLatin1String("Dialogue"))
        return signedColour(f.rtbData->BackColor());
    if (key == QLatin1String("Logfolder"))
        return p.LogFolder;
    if (key == QLatin1String("Logdialogue"))
        return checked(p.LogDialogue, f.mnuFileLogRecord);
    if (key == QLatin1String("Macrosfolder"))
        return p.MacrosFolder;
    if (key == QLatin1String("NotificationText"))
        return boolean(p.ShowNotificationText);
    // A row whose key has no branch above ends here and fails, so a new key in the table needs a
    // branch in this function.
    return QStringLiteral("unknown key");
}

// Fills the placeholders in a row's expected text. This has to wait until the copy exists, because
// its folder is not known while the table is being built. The parameter is taken by value, so
// replace() changes only this function's own string.
QString expanded(QString expected, const TestCopy& copy) {
    const QString defaultText = signedColour(toOleColor(QPalette().color(QPalette::Text)));
    return expected.replace(Host, QHostInfo::localHostName())
        .replace(TextColour, defaultText)
        .replace(QStringLiteral("{folder}"), copy.folder());
}

} // namespace

// Checks what start-up leaves behind in the program, the window and the settings file. Each test
// builds its own TestCopy, runs the sequence with load() or start(), and then reads the result, so
// no state passes from one test to the next. The table in eachKey_data() covers the keys one at a
// time, and the remaining tests cover behaviour that does not fit into a row.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the complete set of defaults. The rows named "missing" in eachKey_data() repeat many of
    // them for a file that has the section but not the key.
    void withoutASettingsFile() {
        TestCopy copy;
        copy.load();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();

        // A settings file that does not exist is no error, so nobody may be asked anything.
        QCOMPARE(copy.prompter.records().size(), std::size_t(0));
        QVERIFY(!p.IsGreek);
        QVERIFY(f.mnuToolsLanguageEnglish->isChecked());
        QCOMPARE(f.mnuFile->title(), QStringLiteral("File"));
        QCOMPARE(p.ProgramTitle, QStringLiteral("Parlavox"));
        // The date and time stamps default to on, while always-on-top and dialogue logging default
        // to off. Each field is checked together with its menu mark.
        QVERIFY(p.UseDateStamp && f.mnuToolsDate->isChecked());
        QVERIFY(p.UseTimeStamp && f.mnuToolsTime->isChecked());
        QVERIFY(!p.AlwaysOnTop && !f.mnuToolsAlwaysOnTop->isChecked());
        QVERIFY(p.ShowNotificationText);
        QVERIFY(!p.LogDialogue && !f.mnuFileLogRecord->isChecked());
        QCOMPARE(p.LogFolder, QString());
        QCOMPARE(p.MacrosFolder, QString());
        QCOMPARE(p.LocalHostName, QHostInfo::localHostName());
        // With no nickname stored, the host name takes its place, both in the field and on the
        // label.
        QCOMPARE(p.LocalNickname, p.LocalHostName);
        QCOMPARE(f.lblLocalNickname->text(), p.LocalHostName);
        QVERIFY(!p.LocalIP.isEmpty());
        QCOMPARE(f.lblLocalIP->text(), p.LocalIP);

        // The typing format is the dialogue box's design font.
        QCOMPARE(p.LocalFontName, QStringLiteral("Tahoma"));
        // QCOMPARE compares doubles with a small relative tolerance, so 7.8 does not have to match
        // to the last bit.
        QCOMPARE(p.LocalFontSize, 7.8);
        QVERIFY(!p.LocalBold && !p.LocalItalic && !p.LocalStrikethrough && !p.LocalUnderline);
        QCOMPARE(p.LocalColor, toOleColor(QPalette().color(QPalette::Text)));

        // Idle: light red, status line empty, socket closed.
        QVERIFY(!p.IsWaiting && !p.IsCalling && !p.IsConnected);
        QCOMPARE(f.shpStatus->BorderColor(), OleColors::Red);
        QCOMPARE(f.shpStatus->FillColor(), OleColors::Red);
        QCOMPARE(f.lblStatus->text(), QString());
        QCOMPARE(f.sckControl->State(), int(SocketControl::sckClosed));
        // Labels that have nothing to show before a call must be empty. The object name goes into
        // the failure message, since the loop alone would not tell which label failed.
        for (const Label* label :
             {f.lblCurrentDateTime, f.lblChatStartDateTime, f.lblLocalPort, f.lblRemoteIP,
              f.lblRemotePort, f.lblChatDuration, f.lblBytesSent, f.lblBytesReceived, f.lblColor,
              f.lblRemoteNickname})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(f.lblCopyright->height(), f.picCopyright->height());

        // Slot 0 holds the text "0" from the beginning, so the check for empty slots starts at 1.
        QCOMPARE(p.History[0], QStringLiteral("0"));
        for (std::size_t i = 1; i < p.History.size(); ++i)
            QVERIFY(p.History[i].isEmpty());
        // The casts give both sides of QCOMPARE the same type as the 16-bit fields.
        QCOMPARE(p.HistoryUpFrom, std::int16_t(1));
        QCOMPARE(p.HistoryDownFrom, std::int16_t(-1));
        QVERIFY(p.RemoteNickname.isEmpty() && !p.NextEntryIsRemote && !p.NextEntryIsAction);
        QVERIFY(!p.ExitConfirmed && !p.LogActive);
        QCOMPARE(f.rtbData->Text(), QString());
        QCOMPARE(f.rtbCommands->Text(), QString());

        QCOMPARE(p.SettingsFilePath, copy.settingsPath());
        QCOMPARE(p.EnglishHelpFile, copy.folder() + QStringLiteral("/ParlavoxUK.hlp"));
        QCOMPARE(p.GreekHelpFile, copy.folder() + QStringLiteral("/ParlavoxGR.hlp"));
        // The help file follows the language, and without a setting that is English.
        QCOMPARE(p.HelpFile, p.EnglishHelpFile);
        // Start-up writes the language and nothing else.
        QCOMPARE(copy.settingsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("[General]"), QStringLiteral("Language=0")}));
    }

    // The text must begin and end with NUL and hold none in between, so that the two NULs mark its
    // limits without doubt.
    void theIdentificationTextIsFramedByNul() {
        const QString text = BuildIdentificationText();
        // More than two characters means there is something between the NULs. QVERIFY leaves the
        // test on failure, so front() and back() are never called on an empty string.
        QVERIFY(text.size() > 2);
        QCOMPARE(text.front(), QChar(u'\0'));
        QCOMPARE(text.back(), QChar(u'\0'));
        // The check skips the leading NUL, because an RTF header would stand directly after it.
        QVERIFY(!text.mid(1).startsWith(QLatin1String("{\\rtf")));
        // The length is size - 2 because both framing characters are left out: for 10 characters
        // this looks at positions 1 to 8.
        QVERIFY(!text.mid(1, text.size() - 2).contains(QChar(u'\0')));
    }

    // One key per row; an empty value column with "missing" in the row name leaves the key out.
    // "reported" rows stop start-up at that key with the failure's number.
    void eachKey_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("reported");

        // A default-constructed QString is null, and eachKey() tests isNull() to leave the key
        // out. An empty but non-null string writes "key=" with nothing after it, which is a
        // different case.
        const QString missing;
        const QString general = QStringLiteral("General");
        // Adds one row in the order of the columns above. With reported left at 0 the row expects
        // start-up to finish without a prompt.
        auto row = [](const QByteArray& name, const QString& section, const char* key,
                      const QString& value, const QString& expected, int reported = 0) {
            QTest::newRow(name.constData())
                << section << QString::fromLatin1(key) << value << expected << reported;
        };
        const QString english = QStringLiteral("English, Language=0");
        const QString greek = QStringLiteral("Greek, Language=1");
        // A value selects Greek when it reads as the number 1, so a leading space, trailing
        // letters and "1.0" are accepted while "1.5" is not. Whatever was in the file, start-up
        // stores a plain 0 or 1.
        row("Language missing", general, "Language", missing, english);
        row("Language NULL", general, "Language", QStringLiteral("NULL"), english);
        row("Language 1", general, "Language", QStringLiteral("1"), greek);
        row("Language 2", general, "Language", QStringLiteral("2"), english);
        row("Language x", general, "Language", QStringLiteral("x"), english);
        row("Language space 1", general, "Language", QStringLiteral(" 1"), greek);
        row("Language 1x", general, "Language", QStringLiteral("1x"), greek);
        row("Language 1.0", general, "Language", QStringLiteral("1.0"), greek);
        // Only the first four characters count: "00001" is read as "0000", which is 0 and
        // therefore English.
        row("Language 1.5", general, "Language", QStringLiteral("1.5"), english);
        row("Language past its 4 characters", general, "Language", QStringLiteral("00001"),
            english);

        const QString longName = QString(40, QLatin1Char('n'));
        row("Nickname missing", general, "Nickname", missing, Host);
        // QString("") is empty but not null, so the file gets the line "Nickname=" and the host
        // name is still used.
        row("Nickname empty", general, "Nickname", QString(""), Host);
        // NULL stands for "use the default" in many of the settings below, but a nickname is free
        // text and is taken as it is.
        row("Nickname NULL is a name", general, "Nickname", QStringLiteral("NULL"),
            QStringLiteral("NULL"));
        row("Nickname valid", general, "Nickname", QStringLiteral("Ζωή"), QStringLiteral("Ζωή"));
        // A nickname is cut to 32 characters, so the last 8 of these 40 are lost.
        row("Nickname of 40 characters", general, "Nickname", longName, longName.left(32));

        const QString yes = QStringLiteral("True");
        const QString no = QStringLiteral("False");
        const QString maybe = QStringLiteral("maybe");
        row("DateStamp missing", general, "DateStamp", missing, yes);
        row("DateStamp NULL", general, "DateStamp", QStringLiteral("NULL"), yes);
        // Four leading letters are enough to be taken as NULL, so this row gives the default and
        // not a conversion failure.
        row("DateStamp beginning with NULL", general, "DateStamp", QStringLiteral("NULLify"), yes);
        row("DateStamp False", general, "DateStamp", no, no);
        row("DateStamp 0", general, "DateStamp", QStringLiteral("0"), no);
        row("DateStamp false", general, "DateStamp", QStringLiteral("false"), no);
        // Text that is not a Boolean is reported with number 13. The field then holds False and
        // not the True that a missing key gives, because the failure comes before a value is set.
        row("DateStamp unconvertible", general, "DateStamp", maybe, no, 13);
        row("TimeStamp missing", general, "TimeStamp", missing, yes);
        row("TimeStamp NULL", general, "TimeStamp", QStringLiteral("NULL"), yes);
        row("TimeStamp FALSE", general, "TimeStamp", QStringLiteral("FALSE"), no);
        row("TimeStamp unconvertible", general, "TimeStamp", maybe, no, 13);
        row("AlwaysOnTop missing", general, "AlwaysOnTop", missing, no);
        row("AlwaysOnTop NULL", general, "AlwaysOnTop", QStringLiteral("NULL"), no);
        row("AlwaysOnTop True", general, "AlwaysOnTop", yes, yes);
        // Numbers are accepted as Booleans too: 0 is False, and both -1 here and 1 in the font
        // rows are True.
        row("AlwaysOnTop -1", general, "AlwaysOnTop", QStringLiteral("-1"), yes);
        row("AlwaysOnTop unconvertible", general, "AlwaysOnTop", maybe, no, 13);

        const QString font = QStringLiteral("FontLocal");
        const QString longFont = QString(1100, QLatin1Char('f'));
        row("Name missing", font, "Name", missing, QStringLiteral("Tahoma"));
        row("Name NULL", font, "Name", QStringLiteral("NULL"), QStringLiteral("Tahoma"));
        row("Name valid", font, "Name", QStringLiteral("Arial"), QStringLiteral("Arial"));
        // Longer texts are cut to 1023 characters, so 77 of these 1100 are dropped.
        row("Name past 1023 characters", font, "Name", longFont, longFont.left(1023));
        // The four style keys obey the same rules, so one loop writes their rows and puts the key
        // into the row name to keep the names distinct.
        for (const char* key : {"Bold", "Italic", "Strikethrough", "Underline"}) {
            const QByteArray name(key);
            row(name + " missing", font, key, missing, no);
            row(name + " NULL", font, key, QStringLiteral("NULL"), no);
            row(name + " True", font, key, yes, yes);
            row(name + " 1", font, key, QStringLiteral("1"), yes);
            row(name + " unconvertible", font, key, maybe, no, 13);
        }
        // The default colour comes from the palette of the running system, hence the placeholder
        // and not a number.
        row("Forecolor missing", font, "Forecolor", missing, TextColour);
        row("Forecolor NULL", font, "Forecolor", QStringLiteral("NULL"), TextColour);
        row("Forecolor valid", font, "Forecolor", QStringLiteral("16711680"),
            QStringLiteral("16711680"));
        row("Forecolor unconvertible", font, "Forecolor", QStringLiteral("blue"),
            QStringLiteral("0"), 13);
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. It is a valid number
        // that is out of range, so it is reported with 6 and not with the 13 used for text that is
        // no number.
        row("Forecolor beyond 32 bits", font, "Forecolor", QStringLiteral("4294967296"),
            QStringLiteral("0"), 6);
        row("Size missing", font, "Size", missing, QStringLiteral("7.8"));
        row("Size NULL", font, "Size", QStringLiteral("NULL"), QStringLiteral("7.8"));
        // The value is written with the program's own conversion, so the row uses the text form
        // that the program itself stores.
        row("Size valid", font, "Size", Settings::fromSize(10.5), QStringLiteral("10.5"));
        row("Size unconvertible", font, "Size", QStringLiteral("big"), QStringLiteral("0"), 13);

        const QString back = QStringLiteral("BackColor");
        const QString windowBackground = signedColour(OleColors::WindowBackground);
        const QString buttonFace = signedColour(OleColors::ButtonFace);
        // Both boxes start with the window background and keep it when the colour cannot be
        // converted. A system colour must come back as the same number, not resolved to the plain
        // colour it stands for at the moment.
        for (const char* key : {"Commands", "Dialogue"}) {
            const QByteArray name(key);
            row(name + " missing", back, key, missing, windowBackground);
            row(name + " NULL", back, key, QStringLiteral("NULL"), windowBackground);
            row(name + " valid", back, key, QStringLiteral("65280"), QStringLiteral("65280"));
            row(name + " system colour", back, key, buttonFace, buttonFace);
            row(name + " unconvertible", back, key, QStringLiteral("green"), windowBackground, 13);
        }

        const QString logging = QStringLiteral("Logging");
        // The slash counts towards the limit: of these 1101 characters, the slash and 1022 letters
        // remain.
        const QString longPath = QStringLiteral("/") + QString(1100, QLatin1Char('p'));
        row("Logfolder missing", logging, "Logfolder", missing, QString());
        // As with the nickname, NULL is an ordinary text for a folder and does not mean "default".
        row("Logfolder NULL is a folder", logging, "Logfolder", QStringLiteral("NULL"),
            QStringLiteral("NULL"));
        // The placeholder stands in the value as well as in the expected text, so the settings
        // text given to TestCopy has to be expanded with the same folder for this row to match.
        row("Logfolder valid", logging, "Logfolder", QStringLiteral("{folder}/logs/"),
            QStringLiteral("{folder}/logs/"));
        row("Logfolder past 1023 characters", logging, "Logfolder", longPath, longPath.left(1023));
        row("Logdialogue missing", logging, "Logdialogue", missing, no);
        row("Logdialogue NULL", logging, "Logdialogue", QStringLiteral("NULL"), no);
        row("Logdialogue True", logging, "Logdialogue", yes, yes);
        row("Logdialogue unconvertible", logging, "Logdialogue", maybe, no, 13);
        row("Macrosfolder missing", general, "Macrosfolder", missing, QString());
        row("Macrosfolder NULL is a folder", general, "Macrosfolder", QStringLiteral("NULL"),
            QStringLiteral("NULL"));
        row("Macrosfolder valid", general, "Macrosfolder", QStringLiteral("{folder}/macros/"),
            QStringLiteral("{folder}/macros/"));
        row("NotificationText missing", general, "NotificationText", missing, yes);
        row("NotificationText NULL", general, "NotificationText", QStringLiteral("NULL"), yes);
        row("NotificationText False", general, "NotificationText", no, no);
        row("NotificationText 0", general, "NotificationText", QStringLiteral("0"), no);
        // Here the failure leaves True, unlike DateStamp, because this field already holds True
        // when the conversion fails.
        row("NotificationText unconvertible", general, "NotificationText", maybe, yes, 13);
    }

    // Runs one row: writes a settings file with a single section and at most one key, loads it,
    // and compares what observed() finds. After that it checks whether the sequence ran to its end
    // or stopped at the key.
    void eachKey() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(int, reported);

        QString settings = QStringLiteral("[%1]\n").arg(section);
        if (!value.isNull())
            settings += key + QLatin1Char('=') + value + QLatin1Char('\n');
        TestCopy copy(settings);
        // The answer must be queued before load(), since the question comes up while load() is
        // running. No lets the program go on, which the isEnded() check below relies on.
        if (reported)
            copy.prompter.answer(Prompt::Answer::No);
        copy.load();
        Parlavox& p = copy.p();

        QCOMPARE(observed(copy, key), expanded(expected, copy));
        QVERIFY(!p.isEnded());
        if (!reported) {
            QCOMPARE(copy.prompter.records().size(), std::size_t(0));
            QCOMPARE(p.LocalHostName, QHostInfo::localHostName()); // the sequence ran to its end
            return;
        }
        // Exactly one record means that the failure was reported once and that no later step asked
        // again. It also ensures that last() has a record to return.
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& report = copy.prompter.last();
        QCOMPARE(report.title, QStringLiteral("Parlavox, 203."));
        // Only the beginning is compared, up to the quote that opens the description, so the row
        // fixes the number and not the wording that follows.
        QVERIFY2(report.text.startsWith(
                     QStringLiteral("Error condition %1 with the description '").arg(reported)),
                 qPrintable(report.text));
        QCOMPARE(report.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(report.defaultButton, Prompt::Answer::No);
        // The steps after the failing one did not run: no host name, no nickname shown.
        QCOMPARE(p.LocalHostName, QString());
        QCOMPARE(copy.f().lblLocalNickname->text(), QString());
        QCOMPARE(copy.f().lblLocalIP->text(), QString());
        // The steps before it did.
        QCOMPARE(p.ProgramTitle, QStringLiteral("Parlavox"));
    }

    // The language is read before the other keys, so a later failure in the same start-up is
    // already reported in Greek. This would break if the language were moved behind the stamps.
    void aFailureInAGreekStartUpIsReportedInGreek() {
        TestCopy copy(QStringLiteral("[General]\nLanguage=1\nTimeStamp=maybe\n"));
        copy.prompter.answer(Prompt::Answer::No);
        copy.load();
        const ScriptedPrompter::Record& report = copy.prompter.last();
        QCOMPARE(report.title, QStringLiteral("Parlavox, 203."));
        QVERIFY2(report.text.startsWith(QStringLiteral("Παρουσιάσθηκε το σφάλμα με αριθμό 13 ")),
                 qPrintable(report.text));
        // The file has no DateStamp, so True is the default given when the key is read. Had the
        // sequence stopped earlier, the field would be False, as the unconvertible DateStamp row
        // shows.
        QVERIFY(copy.p().UseDateStamp); // read before the failing key
    }

    // The counterpart of the No rows in eachKey(). Yes ends the program, so even start() must
    // leave the window hidden, and no second question may follow the first.
    void answeringYesToAStartUpFailureEndsTheCopy() {
        TestCopy copy(QStringLiteral("[FontLocal]\nSize=big\n"));
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.start();
        QVERIFY(copy.p().isEnded());
        QVERIFY(!copy.f().isVisible());
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
    }

    // The number alone is checked by the "system colour" rows. This test checks the colour the
    // boxes really use, by comparing their Base colour with the matching role of the application
    // palette.
    void aSystemBackColourShowsThatSystemColour() {
        // The two boxes get different system colours, so a mix-up between them would show wherever
        // the palette tells the two roles apart.
        TestCopy copy(
            QStringLiteral("[BackColor]\nCommands=%1\nDialogue=%2\n")
                .arg(signedColour(OleColors::ButtonFace), signedColour(OleColors::WindowText)));
        copy.load();
        const QPalette system = QApplication::palette();
        QCOMPARE(copy.f().rtbCommands->palette().color(QPalette::Base),
                 system.color(QPalette::Button));
        QCOMPARE(copy.f().rtbData->palette().color(QPalette::Base),
                 system.color(QPalette::WindowText));
    }
};

// Creates the QApplication that the widgets need before the tests run. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
