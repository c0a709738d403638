// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A copy of the program for the benchmarks: its own temporary folder and settings, every question
// answered Yes, the window shown the way the platform shows it (offscreen unless told otherwise).
#include "core/parlavox.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

class PortMapper;

class BenchCopy {
public:
    // The settings: English, no stamps, no logging; extra lines go under [General]. A null
    // mapper: the desktop's own.
    explicit BenchCopy(const QString& nickname, const QString& extraGeneral = {},
                       PortMapper* portMapper = nullptr);

    Parlavox& p() { return *copy_; }
    FrmMain& f() { return copy_->frmMain(); }

    void type(const QString& line);
    void pressEnter();
    void enter(const QString& line);

private:
    // The incoming call is accepted; nothing else asks.
    class AcceptingPrompter final : public Prompter {
    public:
        Prompt::Answer messageBox(const QString&, const QString&, Prompt::Buttons, Prompt::Icon,
                                  Prompt::Answer, Prompt::Guard) override {
            return Prompt::Answer::Yes;
        }
        QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
        void beep() override {}
    };

    QTemporaryDir folder_;
    AcceptingPrompter prompter_;
    std::unique_ptr<Parlavox> copy_;
};

// Runs the event loop until done() holds; false when it did not within the time.
template <class Done> bool runUntil(Done done, int timeoutMs = 60'000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the repaints and posted events one measurement leaves behind before the next begins, so
// that no figure pays for the windows of another.
void settle();
