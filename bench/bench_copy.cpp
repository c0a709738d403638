// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_copy.h"

#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

// Writes a settings file into a temporary folder, starts a copy of the program on that folder, and
// then drives its command box by text and key events. Setting the line and pressing Enter are
// separate steps, so that a benchmark can start its clock between them.
BenchCopy::BenchCopy(const QString& nickname, const QString& extraGeneral, PortMapper* portMapper) {
    // Closed before the copy starts, so that start-up reads all of it.
    QFile settings(QDir(folder_.path()).filePath(QStringLiteral("Parlavox.ini")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QStringLiteral("[General]\nLanguage=0\nNickname=%1\nDateStamp=False\n"
                                      "TimeStamp=False\nMacrosfolder=%2/\n%3[Logging]\n"
                                      "Logdialogue=False\n")
                           .arg(nickname, folder_.path(), extraGeneral)
                           .toUtf8());
    settings.close();
    Services services;
    services.prompter = &prompter_;
    services.programFolder = folder_.path();
    services.settingsFolder = folder_.path();
    services.portMapper = portMapper;
    // The prompter and the folder are members declared before copy_, so they are destroyed after
    // it and outlast the program that uses them.
    copy_ = std::make_unique<Parlavox>(services);
    copy_->start();
}

void BenchCopy::type(const QString& line) {
    f().rtbCommands->setText(line);
}

void BenchCopy::pressEnter() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent delivers at once, without the event queue, so the box has handled the key when
    // this returns; the event can therefore live on the stack.
    QApplication::sendEvent(f().rtbCommands, &press);
}

void BenchCopy::enter(const QString& line) {
    type(line);
    pressEnter();
}

void settle() {
    // Handling one round's events may post more, which the next round picks up; the fixed count
    // waits for nothing that has yet to arrive.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}
