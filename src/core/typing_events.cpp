// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typing_events.h"

#include "core/caret_format.h"
#include "core/history.h"
#include "core/interpreter.h"
#include "core/parlavox.h"
#include "core/typing_format.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"

namespace {

// Routes the signals of the command box, the three format toggles and the colour label to free
// functions that work on the shared Parlavox object. That object is also the context of each
// connection, so Qt drops the connections when it is destroyed and the captured reference is not
// used after that. WireTypingEvents is the entry point and must run once: a second call would
// connect each handler twice.
void onToggle(Parlavox& p, ToggleButton* toggle, void (*handler)(Parlavox&)) {
    QObject::connect(toggle, &ToggleButton::toggled, &p, [&p, handler] { handler(p); });
}

void wireCommandBox(Parlavox& p, RichTextBox* commands) {
    QObject::connect(commands, &RichTextBox::keyPress, &p,
                     [&p](int& keyAscii) { CommandBoxKeyPress(p, keyAscii); });
    QObject::connect(commands, &RichTextBox::keyDown, &p,
                     [&p](int& keyCode, Qt::KeyboardModifiers modifiers) {
                         CommandBoxKeyDown(p, keyCode, modifiers);
                     });
    QObject::connect(commands, &RichTextBox::selChange, &p, [&p] { CommandBoxSelChange(p); });
}

} // namespace

void WireTypingEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    wireCommandBox(p, f.rtbCommands);
    onToggle(p, f.chkBold, BoldToggled);
    onToggle(p, f.chkItalics, ItalicsToggled);
    onToggle(p, f.chkUnderline, UnderlineToggled);
    QObject::connect(f.lblColor, &Label::mousePressed, &p,
                     [&p](Qt::MouseButton button) { ColorSwatchPressed(p, button); });
}
