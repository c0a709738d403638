// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_size.h"

#include "core/command_line.h"
#include "core/core_messages.h"
#include "core/dialogue.h"
#include "core/number_check.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/typing_format.h"
#include "platform/locale_services.h"
#include "platform/rich_text_box.h"

namespace {

// Sets the typing size from the command's argument or, when that is empty, from an input box,
// asking again until the answer is in range or empty. The two limits serve both the check and the
// texts of the boxes, so that what the user reads matches what is accepted.
constexpr int SmallestSize = 8;
constexpr int LargestSize = 11;

QStringList sizeLimits() {
    return {QString::number(SmallestSize), QString::number(LargestSize)};
}

QString askSize(Parlavox& p) {
    return CoreMessages::ask(p, CoreMessages::Id::FontSizeAsk,
                             LocaleServices::formatDecimal(p.LocalFontSize), sizeLimits());
}

} // namespace

void CommandFontSize(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                     RichTextBox& commands, bool clear) {
    RunHandler(p, "235", Closing::Focus, [&] {
        QString size = ArgumentAfterKeyword(p.CommandArgument);
        for (;;) {
            if (size.isEmpty())
                size = askSize(p);
            if (size.isEmpty())
                break;
            if (const std::optional<std::int32_t> points =
                    IntegerInRange(size, SmallestSize, LargestSize)) {
                // Stored first, because ApplyTypingFormat is handed only p.
                p.LocalFontSize = *points;
                ApplyTypingFormat(p);
                // The interpreter empties p.DialogueEntry before running a command, so this adds
                // no entry and serves to empty the command box.
                AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
                break;
            }
            CoreMessages::show(p, CoreMessages::Id::FontSizeRange, sizeLimits());
            // Without this the next turn would check the same refused text again, without end.
            size.clear();
        }
        commands.setFocus();
    });
}
