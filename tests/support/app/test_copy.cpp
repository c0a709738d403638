// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_copy.h"

#include "platform/profile.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

// Builds a whole program inside a temporary folder and wires it to scripted services that the test
// can fill and read. The settings and help files are written first, then the program is created,
// and start() or load() runs it later, so a test can queue its answers in between. Input goes
// through the real command box, and settings are read back from the file on disk. The port mapper
// is held from the outset and released only by the test or the destructor.
TestCopy::TestCopy(const QString& settings) {
    QDir(folder_.path()).mkpath(QStringLiteral("macros"));
    if (!settings.isEmpty()) {
        // The file object's scope ends before the program is created, so the text is closed and on
        // disk by then.
        QFile file(settingsPath());
        if (file.open(QIODevice::WriteOnly)) {
            QString text = settings;
            file.write(text.replace(QStringLiteral("{folder}"), folder_.path()).toUtf8());
        }
    }
    for (const char* name : {"ParlavoxUK.hlp", "ParlavoxGR.hlp"}) {
        QFile::copy(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(QLatin1String(name)),
                    QDir(folder_.path()).filePath(QLatin1String(name)));
    }
    Services services;
    services.prompter = &prompter;
    services.dialogs = &dialogs;
    services.help = &help;
    services.registry = &registry;
    services.starter = &starter;
    services.portMapper = &portMapper;
    portMapper.hold();
    services.notifier = &notifier;
    services.programFolder = folder_.path();
    services.settingsFolder = folder_.path();
    // copy_ is the last member, so it is destroyed first, while the services it points to still
    // exist.
    copy_ = std::make_unique<Parlavox>(services);
}

TestCopy::~TestCopy() {
    // The copy's last word to the router waits for the router's answer to the wait before it.
    portMapper.release();
}

void TestCopy::start() {
    copy_->start();
}

void TestCopy::load() {
    copy_->load();
}

void TestCopy::enterLine(const QString& line) {
    RichTextBox& commands = *f().rtbCommands;
    commands.setText(line);
    QTest::keyClick(&commands, Qt::Key_Return);
}

void TestCopy::typeText(const QString& text) {
    RichTextBox* commands = f().rtbCommands;
    // Each character gets its own press and release. For "a" the key is 0x41, which is Qt::Key_A,
    // while the event's text stays "a".
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(commands, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(commands, &release);
    }
}

FrmMain& TestCopy::f() {
    return copy_->frmMain();
}

QString TestCopy::settingsPath() const {
    return QDir(folder_.path()).filePath(QStringLiteral("Parlavox.ini"));
}

QString TestCopy::settingsText() const {
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> TestCopy::setting(const QString& section, const QString& key) const {
    // A default that no real value is expected to equal tells an absent key from one that is
    // present but empty.
    const QString missing = QStringLiteral("\x01missing");
    const QString value = GetPrivateProfileString(section, key, missing, 4096, settingsPath());
    if (value == missing)
        return std::nullopt;
    return value;
}

QString TestCopy::makeFolder(const QString& name) const {
    QDir(folder_.path()).mkpath(name);
    return QDir(folder_.path()).filePath(name) + QLatin1Char('/');
}

QString TestCopy::quietSettings(const QString& extra) {
    // The extra text lands after the [Logging] section, so keys for another section need their own
    // header. "{folder}" is filled in only by the constructor.
    return QStringLiteral("[General]\nLanguage=0\nNickname=Tester\nMacrosfolder={folder}/macros/\n"
                          "[Logging]\nLogdialogue=False\n") +
           extra;
}
