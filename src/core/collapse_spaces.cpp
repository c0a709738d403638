// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collapse_spaces.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/yield.h"

namespace {

// Tidies the spaces of CommandArgument in place: trailing ones are cut, then pairs are merged
// until a round changes nothing.
void removeTrailingSpaces(QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
}

} // namespace

QString CollapseSpaces(Parlavox& p, SocketControl& socket) {
    Q_UNUSED(socket);
    RunHandler(p, "212", Closing::Focus, [&] {
        removeTrailingSpaces(p.CommandArgument);
        const QString pair = QStringLiteral("  ");
        const QString single = QStringLiteral(" ");
        QString remembered;
        // Five spaces become three, then two in the first round and one in the second; the third
        // finds no change and ends the loop.
        do {
            YieldToEvents(p);
            remembered = p.CommandArgument;
            p.CommandArgument.replace(pair, single);
            p.CommandArgument.replace(pair, single);
        } while (p.CommandArgument != remembered);
    });
    return p.CommandArgument;
}
