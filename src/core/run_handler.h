// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/parlavox.h"
#include "platform/failure.h"

#include <QString>

// What a handler does after its failure has been reported.
enum class Closing { None, Focus, EditorFocus };

// Thrown once the copy has ended inside a nested handler, so that no outer handler resumes.
struct ProgramEnded {};

// Counts the handlers running on the stack, so that an ending copy unwinds all of them.
class HandlerScope {
public:
    explicit HandlerScope(Parlavox& p);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    bool nested() const { return nested_; }

private:
    Parlavox& p_;
    bool nested_;
};

// Spans an event loop run inside a handler (a yield, a modal window, message box or dialog): what
// runs meanwhile are handlers of their own, not nested in the caller's, since no failure may
// unwind through the loop.
class EventLoopScope {
public:
    explicit EventLoopScope(Parlavox& p);
    ~EventLoopScope();
    EventLoopScope(const EventLoopScope&) = delete;
    EventLoopScope& operator=(const EventLoopScope&) = delete;

    // Once the loop is over: a copy ended meanwhile unwinds a nested caller.
    void closed() const;

private:
    Parlavox& p_;
    int depth_;
};

// Shows the failure report and runs the closing step. The report box is the main window's, so
// shell/error_reporter.cpp defines this; the handlers here need only its declaration.
void ReportHandlerFailure(Parlavox& p, int number, const QString& description,
                          const QString& location, Closing closing);
[[noreturn]] void ContinueEnding();
void ReportUnexpected(Parlavox& p, const char* what, const char* location, Closing closing);

// The error branch every handler arms first: a failure skips the rest of the body, is reported
// with the handler's location code, and the closing step runs.
template <class Body>
void RunHandler(Parlavox& p, const char* location, Closing closing, Body&& body) {
    const HandlerScope scope(p);
    try {
        body();
        return;
    } catch (const Failure& failure) {
        ReportHandlerFailure(p, failure.number(), failure.description(),
                             QString::fromLatin1(location), closing);
    } catch (const ProgramEnded&) {
        if (scope.nested())
            throw;
        return;
    } catch (const std::exception& unexpected) {
        ReportUnexpected(p, unexpected.what(), location, closing);
    }
    if (scope.nested() && p.isEnded())
        ContinueEnding();
}
