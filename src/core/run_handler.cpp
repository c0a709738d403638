// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_handler.h"

#include <utility>

// Keeps handlerDepth in step with the handlers on the stack, setting it to 0 while an event loop
// runs: with a depth of 2, a handler started by the loop counts from 0, and afterwards 2 is put
// back.
HandlerScope::HandlerScope(Parlavox& p)
    : p_(p)
    , nested_(p.handlerDepth > 0) {
    ++p_.handlerDepth;
}

HandlerScope::~HandlerScope() {
    --p_.handlerDepth;
}

EventLoopScope::EventLoopScope(Parlavox& p)
    : p_(p)
    , depth_(std::exchange(p.handlerDepth, 0)) {}

EventLoopScope::~EventLoopScope() {
    p_.handlerDepth = depth_;
}

void EventLoopScope::closed() const {
    // Restored before the throw, so that the unwinding scopes count down from the right depth.
    p_.handlerDepth = depth_;
    if (p_.isEnded() && depth_ > 0)
        throw ProgramEnded{};
}

void ContinueEnding() {
    throw ProgramEnded{};
}

void ReportUnexpected(Parlavox& p, const char* what, const char* location, Closing closing) {
    ReportHandlerFailure(p, ErrorNumber::Internal, QString::fromLocal8Bit(what),
                         QString::fromLatin1(location), closing);
}
