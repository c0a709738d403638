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

#include <QAction>

namespace {

// Qt flips a checkable item's mark before it reports the click; the actions read the mark as the
// person saw it, so it is put back first.
void onClick(Parlavox& p, QAction* item, void (*action)(Parlavox&)) {
    QObject::connect(item, &QAction::triggered, &p, [&p, item, action](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked);
        action(p);
    });
}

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

    onClick(p, f.mnuFormatFontBold, BoldMenuAction);
    onClick(p, f.mnuFormatFontItalics, ItalicsMenuAction);
    onClick(p, f.mnuFormatFontUnderline, UnderlineMenuAction);
    onClick(p, f.mnuFormatFontColor, [](Parlavox& p) { ColorSwatchPressed(p, Qt::LeftButton); });
    onClick(p, f.mnuFormatFontSize, FontSizeMenuAction);
    onClick(p, f.mnuFormatFontSettings, FontSettingsAction);
    onClick(p, f.mnuFormatBackcolorCommands, CommandsBackColorAction);
    onClick(p, f.mnuFormatBackcolorDialogue, DialogueBackColorAction);

    onClick(p, f.mnuToolsNick, NickMenuAction);
    onClick(p, f.mnuToolsClearDialogue, ClearDialogueAction);
    onClick(p, f.mnuToolsClearCommands, ClearCommandsAction);
    onClick(p, f.mnuToolsClearHistory, ClearHistoryAction);
    onClick(p, f.mnuToolsDate, ToggleDateStamp);
    onClick(p, f.mnuToolsTime, ToggleTimeStamp);
}
