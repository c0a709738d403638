// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as Parlavox.ini, then the copy's start-up: the load reads every setting with its
// default and checks, and the continuation applies the typing format and asks for the folders
// (every question declined, so that no question repeats). Nothing may crash or hang. A start-up
// that reported no failure starts again from the file as it left it, reports none either and
// comes to the same settings: what start-up writes back reads as what it used.
//
// One copy is reused: each input meets it as it was after its first start-up.
#include "core/parlavox.h"
#include "core/startup.h"
#include "default_answers.h"
#include "offscreen_application.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "scratch_folder.h"
#include "shell/frm_main.h"
#include "shell/startup_continuation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Declines every question and counts the failure reports, whose title ends with the location.
class DecliningPrompter final : public Prompter {
public:
    Prompt::Answer messageBox(const QString& text, const QString& title, Prompt::Buttons buttons,
                              Prompt::Icon, Prompt::Answer defaultButton, Prompt::Guard) override {
        static const QRegularExpression reportTitle(QStringLiteral(", \\d{3}\\.$"));
        if (reportTitle.match(title).hasMatch()) {
            ++reports;
            lastReport = text;
        }
        return buttons == Prompt::Buttons::Ok ? defaultButton : Prompt::Answer::No;
    }
    QString inputBox(const QString&, const QString&, const QString& defaultAnswer) override {
        return defaultAnswer;
    }
    void beep() override {}

    int reports = 0;
    QString lastReport;
};

// A line break that a read value holds goes back into the file as a space (a value is one line).
QString asOneLine(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// What a start-up made of the settings, one line each.
QString settingsOf(Parlavox& p) {
    FrmMain& f = p.frmMain();
    const auto number = [](auto value) { return QString::number(value); };
    return QStringList{number(p.IsGreek),
                       p.LocalNickname,
                       number(p.UseDateStamp),
                       number(p.UseTimeStamp),
                       number(p.AlwaysOnTop),
                       asOneLine(p.LocalFontName),
                       number(p.LocalBold),
                       number(p.LocalItalic),
                       number(p.LocalStrikethrough),
                       number(p.LocalUnderline),
                       number(p.LocalColor),
                       QString::number(p.LocalFontSize, 'g', 17),
                       number(p.LogDialogue),
                       number(f.rtbCommands->BackColor()),
                       number(f.rtbData->BackColor())}
        .join(QLatin1Char('\n'));
}

class Fixture {
public:
    explicit Fixture(const QString& folder)
        : settings_(QDir(folder).filePath(QStringLiteral("Parlavox.ini"))) {
        Services services;
        services.prompter = &prompter_;
        services.dialogs = &answers_;
        services.help = &answers_;
        services.registry = &answers_;
        services.starter = &answers_;
        services.programFolder = folder;
        services.settingsFolder = folder;
        copy_ = std::make_unique<Parlavox>(services);
        write({});
        copy_->start();
        started_ = *copy_;
        FrmMain& f = copy_->frmMain();
        commandsColor_ = f.rtbCommands->BackColor();
        dialogueColor_ = f.rtbData->BackColor();
    }

    void run(const QByteArray& bytes) {
        write(bytes);
        startAgain();
        if (prompter_.reports > 0)
            return;
        const QString first = settingsOf(*copy_);
        startAgain();
        check(prompter_.reports == 0, "the settings start-up wrote back report a failure");
        check(settingsOf(*copy_) == first, "the settings start-up wrote back read otherwise",
              first + QStringLiteral("\nagain:\n") + settingsOf(*copy_));
    }

private:
    void startAgain() {
        Parlavox& p = *copy_;
        FrmMain& f = p.frmMain();
        static_cast<SharedState&>(p) = started_;
        f.rtbCommands->setBackColor(commandsColor_);
        f.rtbData->setBackColor(dialogueColor_);
        prompter_.reports = 0;
        prompter_.lastReport.clear();
        MainWindowLoad(p);
        ContinueStartup(p);
        check(!p.isEnded(), "a declined failure report ended the copy");
        // A reported failure ends the load where it happened, as every handler's failure does.
        if (prompter_.reports == 0)
            check(!p.LocalNickname.isEmpty() && f.lblLocalNickname->text() == p.LocalNickname,
                  "start-up shows no local nickname");
    }

    void write(const QByteArray& bytes) const {
        QFile file(settings_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }

    void check(bool holds, const char* what, const QString& detail = {}) const {
        if (holds)
            return;
        QFile file(settings_);
        const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::fprintf(stderr, "%s\n%s\nlast report: %s\nsettings file now:\n%s\n", what,
                     qPrintable(detail), qPrintable(prompter_.lastReport), now.constData());
        std::abort();
    }

    QString settings_;
    DecliningPrompter prompter_;
    DefaultAnswers answers_;
    std::unique_ptr<Parlavox> copy_;
    SharedState started_;
    OleColor commandsColor_ = 0;
    OleColor dialogueColor_ = 0;
};

std::unique_ptr<QTemporaryDir> folder;
Fixture* fixture = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    folder = makeScratchFolder();
    fixture = new Fixture(folder->path());
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fixture->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
