// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEventLoop>

class Parlavox;

// Lets every pending window event (key presses, socket events, timer ticks, repaints) run before
// the caller goes on. Failures of those events are theirs; if the copy ends meanwhile, the caller
// unwinds. A key handler passes ExcludeUserInputEvents, so that keys queued behind its own are
// not handled before it and typed text keeps its order.
void YieldToEvents(Parlavox& p, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
