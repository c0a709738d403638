// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/command_table.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

Q_DECLARE_METATYPE(const CommandRow*)

namespace {

// What the item's question is answered with: nothing asked, OK, Cancel, or an empty input.
enum class Answer { None, Ok, Cancel, Empty };

// How an item is tried: the answer to its question, and the line that gives it something to undo.
struct Setup {
    Answer answer = Answer::None;
    QString before;
};

Setup setupFor(const QString& item) {
    static const std::map<QString, Setup> setups{
        {QStringLiteral("mnuFileLogOpen"), {Answer::Cancel, {}}},
        {QStringLiteral("mnuFileLogSaveAs"), {Answer::Cancel, {}}},
        {QStringLiteral("mnuCommCall"), {Answer::Empty, {}}},
        {QStringLiteral("mnuCommCancel"), {Answer::Ok, {}}},
        {QStringLiteral("mnuCommClose"), {Answer::Ok, {}}},
        {QStringLiteral("mnuCommRefresh"), {Answer::Ok, {}}},
        {QStringLiteral("mnuFormatFontSize"), {Answer::Empty, {}}},
        {QStringLiteral("mnuToolsNick"), {Answer::Empty, {}}},
        {QStringLiteral("mnuToolsLanguageEnglish"), {Answer::None, QStringLiteral("/GREEK")}},
    };
    const auto found = setups.find(item);
    return found == setups.end() ? Setup{} : found->second;
}

// A copy whose every common dialog is cancelled and whose About box and macro editor are only
// noted.
struct Copy {
    Copy() {
        copy.start();
        copy.p().LogFolder = copy.makeFolder(QStringLiteral("logs"));
        copy.p().runMacroEditor = [this](Parlavox&) { ++macroEditorRuns; };
        for (int i = 0; i < 2; ++i) {
            copy.dialogs.color(std::nullopt);
            copy.dialogs.font(std::nullopt);
            copy.dialogs.open(std::nullopt);
            copy.dialogs.save(std::nullopt);
            copy.dialogs.folder(std::nullopt);
        }
        QObject::connect(&aboutWatch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<FrmAbout*>(QApplication::activeModalWidget())) {
                aboutTitles << box->windowTitle();
                box->reject();
            }
        });
    }

    // The About box is modal: only the copy that acts closes it.
    template <class Act> void act(Answer answer, Act act) {
        this->answer(answer);
        aboutWatch.start(10);
        act();
        aboutWatch.stop();
    }

    void answer(Answer answer) {
        if (answer == Answer::Ok)
            copy.prompter.answer(Prompt::Answer::Ok);
        else if (answer == Answer::Cancel)
            copy.prompter.answer(Prompt::Answer::Cancel);
        else if (answer == Answer::Empty)
            copy.prompter.type(QString());
    }

    // Everything the person could see or the settings keep, in words that do not depend on the
    // copy's folder or the port the system picked.
    QStringList seen(const Command& keyword, int linesTyped) {
        Parlavox& p = copy.p();
        auto plain = [&](QString text) {
            text.replace(copy.folder(), QStringLiteral("{folder}"));
            text.replace(keyword.greek, keyword.english, Qt::CaseInsensitive);
            if (p.LocalPort != 0)
                text.replace(QString::number(p.LocalPort), QStringLiteral("{port}"));
            return text;
        };
        QStringList lines;
        for (const ScriptedPrompter::Record& record : copy.prompter.records())
            lines << plain(QStringLiteral("prompt %1: %2").arg(record.title, record.text));
        lines << QStringLiteral("dialogs %1 %2 %3 %4 %5")
                     .arg(copy.dialogs.colorPresets.size())
                     .arg(copy.dialogs.fontPresets.size())
                     .arg(copy.dialogs.openRequests.size())
                     .arg(copy.dialogs.saveRequests.size())
                     .arg(copy.dialogs.folderRequests.size());
        for (const RecordingHelpViewer::Shown& shown : copy.help.shown)
            lines << plain(QStringLiteral("help %1 %2").arg(shown.file).arg(shown.topic));
        lines << QStringLiteral("macro editor %1").arg(macroEditorRuns);
        lines << QStringLiteral("about %1").arg(aboutTitles.join(u','));
        if (p.isEnded())
            return lines << QStringLiteral("ended");
        lines << QStringLiteral("state %1%2%3%4%5%6%7%8%9")
                     .arg(p.IsGreek)
                     .arg(p.ExitConfirmed)
                     .arg(p.IsWaiting)
                     .arg(p.IsCalling)
                     .arg(p.UseDateStamp)
                     .arg(p.UseTimeStamp)
                     .arg(p.LogDialogue)
                     .arg(p.AlwaysOnTop)
                     .arg(p.LocalBold);
        lines << QStringLiteral("format %1%2 %3 %4 %5")
                     .arg(p.LocalItalic)
                     .arg(p.LocalUnderline)
                     .arg(p.LocalColor)
                     .arg(p.LocalFontSize)
                     .arg(p.LocalNickname);
        for (const QAction* item : copy.f().findChildren<QAction*>()) {
            if (item->isChecked())
                lines << QStringLiteral("marked ") + item->objectName();
        }
        lines << plain(QStringLiteral("status ") + copy.f().lblStatus->text());
        // The copies stamp their lines at their own moments: only the stamps' shape counts.
        static const QRegularExpression digit(QStringLiteral("\\d"));
        lines << QStringLiteral("dialogue ") +
                     copy.f().rtbData->Text().replace(digit, QStringLiteral("9"));
        lines << QStringLiteral("history %1").arg(std::max(0, p.History[0].toInt() - linesTyped));
        lines << plain(copy.settingsText());
        return lines;
    }

    TestCopy copy{TestCopy::quietSettings()};
    int macroEditorRuns = 0;
    QStringList aboutTitles;
    QTimer aboutWatch;
};

} // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void itemAndKeywordDoTheSame_data();
    void itemAndKeywordDoTheSame();
};

void MenuCommandsTest::itemAndKeywordDoTheSame_data() {
    QTest::addColumn<const CommandRow*>("row");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("greek");
    for (const CommandRow& row : commandRows()) {
        if (!row.menu.name)
            continue;
        for (int index = 0; index < int(row.keywords.size()); ++index) {
            for (bool greek : {false, true}) {
                const Command& keyword = row.keywords[index];
                QTest::addRow("%s %s", row.menu.name,
                              qPrintable(greek ? keyword.greek : keyword.english))
                    << &row << index << greek;
            }
        }
    }
}

// The item is clicked in one copy and the keyword typed in another, both after a line of
// dialogue and, for an item with an on and an off keyword, after the other keyword. Both copies
// then show and keep the same, and not what an untouched copy does.
void MenuCommandsTest::itemAndKeywordDoTheSame() {
    QFETCH(const CommandRow*, row);
    QFETCH(int, index);
    QFETCH(bool, greek);
    const Command& keyword = row->keywords[index];
    const QString item = QLatin1String(row->menu.name);
    const Setup setup = setupFor(item);
    Copy clicked;
    Copy typed;
    Copy untouched;
    for (Copy* copy : {&clicked, &typed, &untouched}) {
        copy->copy.enterLine(QStringLiteral("hello"));
        if (!setup.before.isEmpty())
            copy->copy.enterLine(setup.before);
        if (row->keywords.size() == 2)
            copy->copy.enterLine(row->keywords[1 - index].english);
        copy->copy.prompter.clear();
    }
    clicked.act(setup.answer, [&] { clicked.copy.f().findChild<QAction*>(item)->trigger(); });
    typed.act(setup.answer, [&] { typed.copy.enterLine(greek ? keyword.greek : keyword.english); });
    QVERIFY(clicked.copy.prompter.allAnswered());
    QVERIFY(typed.copy.prompter.allAnswered());
    const QStringList seen = clicked.seen(keyword, 0);
    QCOMPARE(typed.seen(keyword, 1), seen);
    // Emptying the command box leaves nothing else to see.
    if (item != QStringLiteral("mnuToolsClearCommands"))
        QVERIFY(seen != untouched.seen(keyword, 0));
}

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
