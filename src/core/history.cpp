// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history.h"

#include "core/clearing.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

namespace {

// Keeps entered lines as RTF in slots 1 to 50 of p.History, oldest first, with their count as text
// in slot 0. Two cursors, one for each direction, hold the slot a recall steps from. Adding or
// clearing sets them just outside the newest line, and a recall sets both to the slot shown, so
// that the two keys can be mixed.
constexpr int Capacity = 50;

// An empty slot 0 converts to 0, which reads as no lines.
int storedCount(const Parlavox& p) {
    return p.History[0].toInt();
}

void recall(Parlavox& p, int index) {
    RichTextBox& commands = *p.frmMain().rtbCommands;
    commands.setTextRTF(p.History[index]);
    commands.setSelStart(commands.Text().size());
    p.HistoryUpFrom = std::int16_t(index);
    p.HistoryDownFrom = std::int16_t(index);
}

// Wraps from the oldest line to the newest: with 3 lines just stored the cursor is 4, and repeated
// calls show 3, 2, 1, then 3.
void recallOlder(Parlavox& p) {
    const int count = storedCount(p);
    if (count == 0)
        return;
    const int index = p.HistoryUpFrom - 1;
    recall(p, index < 1 ? count : index);
}

// Wraps from the newest line to the oldest: with 3 lines just stored the cursor is 2, so the first
// call shows 3 and the next one 1.
void recallNewer(Parlavox& p) {
    const int count = storedCount(p);
    if (count == 0)
        return;
    const int index = p.HistoryDownFrom + 1;
    recall(p, index > count ? 1 : index);
}

} // namespace

void AddToHistory(Parlavox& p, RichTextBox& commands) {
    const int next = storedCount(p) + 1;
    const QString line = commands.TextRTF();
    if (next <= Capacity) {
        p.History[next] = line;
        p.History[0] = QString::number(next);
    } else {
        // Drops the oldest line; going upwards, each slot is copied down before it is overwritten.
        for (int i = 1; i < Capacity; ++i)
            p.History[i] = p.History[i + 1];
        p.History[Capacity] = line;
        p.History[0] = QString::number(Capacity);
    }
    const int count = storedCount(p);
    p.HistoryUpFrom = std::int16_t(count + 1);
    p.HistoryDownFrom = std::int16_t(count - 1);
}

void ClearHistoryAction(Parlavox& p) {
    p.History.fill(QString());
    p.History[0] = QStringLiteral("0");
    // What AddToHistory's formulas give for a count of 0.
    p.HistoryUpFrom = 1;
    p.HistoryDownFrom = -1;
}

void CommandBoxKeyDown(Parlavox& p, int& keyCode, Qt::KeyboardModifiers modifiers) {
    RunHandler(p, "236", Closing::Focus, [&] {
        if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return;
        switch (keyCode) {
        case Qt::Key_Tab:
            keyCode = 0;
            break;
        case Qt::Key_Escape:
            keyCode = 0;
            ClearCommandsAction(p);
            break;
        case Qt::Key_PageUp:
            keyCode = 0;
            recallOlder(p);
            break;
        case Qt::Key_PageDown:
            keyCode = 0;
            recallNewer(p);
            break;
        default:
            break;
        }
    });
}
