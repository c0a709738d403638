#include "typing_events.h"

#include "core/back_colors.h"
#include "core/caret_format.h"
#include "core/clearing.h"
#include "core/font_size.h"
#include "core/history.h"
#include "core/interpreter.h"
#include "core/nickname.h"
#include "core/parlavox.h"
#include "core/stamps.h"
#include "core/typing_format.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "shell/menu_click.h"

namespace {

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

    OnMenuClick(p, f.mnuFormatFontBold, BoldMenuAction);
    OnMenuClick(p, f.mnuFormatFontItalics, ItalicsMenuAction);
    OnMenuClick(p, f.mnuFormatFontUnderline, UnderlineMenuAction);
    OnMenuClick(p, f.mnuFormatFontColor,
                [](Parlavox& p) { ColorSwatchPressed(p, Qt::LeftButton); });
    OnMenuClick(p, f.mnuFormatFontSize, FontSizeMenuAction);
    OnMenuClick(p, f.mnuFormatFontSettings, FontSettingsAction);
    OnMenuClick(p, f.mnuFormatBackcolorCommands, CommandsBackColorAction);
    OnMenuClick(p, f.mnuFormatBackcolorDialogue, DialogueBackColorAction);

    OnMenuClick(p, f.mnuToolsNick, NickMenuAction);
    OnMenuClick(p, f.mnuToolsClearDialogue, ClearDialogueAction);
    OnMenuClick(p, f.mnuToolsClearCommands, ClearCommandsAction);
    OnMenuClick(p, f.mnuToolsClearHistory, ClearHistoryAction);
    OnMenuClick(p, f.mnuToolsDate, ToggleDateStamp);
    OnMenuClick(p, f.mnuToolsTime, ToggleTimeStamp);
}
