// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "yield.h"

#include "core/parlavox.h"
#include "core/run_handler.h"

#include <QCoreApplication>

// Runs the pending events inside an EventLoopScope, and calls its closed() only after
// processEvents has returned normally.
void YieldToEvents(Parlavox& p, QEventLoop::ProcessEventsFlags flags) {
    const EventLoopScope own(p);
    QCoreApplication::processEvents(flags);
    own.closed();
}
