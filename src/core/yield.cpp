#include "yield.h"

#include "core/parlavox.h"
#include "shell/error_reporter.h"

#include <QCoreApplication>

void YieldToEvents(Parlavox& p, QEventLoop::ProcessEventsFlags flags) {
    // Events run here are handlers of their own, not nested in the caller's.
    const int depth = p.handlerDepth;
    p.handlerDepth = 0;
    QCoreApplication::processEvents(flags);
    p.handlerDepth = depth;
    if (p.isEnded() && depth > 0)
        throw ProgramEnded{};
}
