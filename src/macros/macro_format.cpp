// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_format.h"

#include "core/core_messages.h"
#include "core/font_fields.h"
#include "core/number_check.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "macros/frm_macros.h"
#include "platform/common_dialogs.h"
#include "platform/key_ascii.h"
#include "platform/label.h"
#include "platform/locale_services.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_conventions.h"
#include "platform/toggle_button.h"

namespace {

// Keeps three views of the macro format in step: the Macro fields of the shared state, the
// selection in the editing box, and the editor's toggles and swatch. Choices made by toggle, key
// or dialog go into the fields, and ApplyMacroFormat then puts them on the box. SyncFormatControls
// works the other way, from the caret to the fields and controls. A toggle flipped by a key
// reaches the fields through MacroToggleChanged, which runs for changes from code too.
void flip(ToggleButton& toggle) {
    toggle.setValue(!toggle.Value());
}

// OK gives the format the dialog's seven fields; Cancel changes nothing and answers false.
bool chooseMacroFont(Parlavox& p, FrmMacros& editor) {
    const FontFields fields{p.MacroFontName,  p.MacroFontSize,   p.MacroBold, p.MacroItalic,
                            p.MacroUnderline, p.MacroStrikethru, p.MacroColor};
    if (!ChooseFontInto(p.dialogs(), fields, MacroFontSizeMin, MacroFontSizeMax))
        return false;
    ApplyMacroFormat(p, editor);
    SyncFormatControls(p, editor);
    return true;
}

// Asks until the answer is a whole size within the limits or empty (also Cancel).
void askMacroFontSize(Parlavox& p, FrmMacros& editor) {
    // The limits as text, "8" and "11", for both the question and the range message.
    const QStringList limits{QString::number(MacroFontSizeMin), QString::number(MacroFontSizeMax)};
    for (;;) {
        // The current size is the default answer. An answer of 20 shows the range message and asks
        // again, with the size still unchanged.
        const QString answer =
            CoreMessages::ask(p, CoreMessages::Id::FontSizeAsk,
                              LocaleServices::formatDecimal(p.MacroFontSize), limits);
        if (answer.isEmpty())
            return;
        if (const std::optional<std::int32_t> size =
                IntegerInRange(answer, MacroFontSizeMin, MacroFontSizeMax)) {
            p.MacroFontSize = *size;
            ApplyMacroFormat(p, editor);
            return;
        }
        CoreMessages::show(p, CoreMessages::Id::FontSizeRange, limits);
    }
}

} // namespace

void SetUpMacroFormat(Parlavox& p, FrmMacros& editor) {
    p.MacroFontName = p.LocalFontName;
    p.MacroBold = p.LocalBold;
    p.MacroItalic = p.LocalItalic;
    p.MacroStrikethru = p.LocalStrikethrough;
    p.MacroUnderline = p.LocalUnderline;
    p.MacroColor = p.LocalColor;
    p.MacroFontSize = p.LocalFontSize;
    // Has to come before SyncFormatControls, which reads the format back from the box and would
    // otherwise overwrite the fields just copied.
    ApplyMacroFormat(p, editor);
    SyncFormatControls(p, editor);
}

void ApplyMacroFormat(Parlavox& p, FrmMacros& editor) {
    RichTextBox& box = *editor.rtbMacroText;
    box.setSelFontName(p.MacroFontName);
    // The charset is not one of the format's fields: the same Greek one is set whatever the font
    // name.
    box.setFontCharset(Rtf::GreekCharset);
    box.setSelBold(p.MacroBold);
    box.setSelItalic(p.MacroItalic);
    box.setSelStrikeThru(p.MacroStrikethru);
    box.setSelUnderline(p.MacroUnderline);
    box.setSelColor(p.MacroColor);
    box.setSelFontSize(p.MacroFontSize);
}

void SyncFormatControls(Parlavox& p, FrmMacros& editor) {
    const RichTextBox& box = *editor.rtbMacroText;
    // With text selected, the fields and controls keep their values, so applying a format to a
    // selection does not feed back into them.
    if (box.SelLength() > 0)
        return;
    const std::optional<bool> bold = box.SelBold();
    const std::optional<bool> italic = box.SelItalic();
    const std::optional<bool> underline = box.SelUnderline();
    const std::optional<OleColor> color = box.SelColor();
    // An attribute for which the box reports no value leaves its field as it was.
    p.MacroFontName = box.SelFontName().value_or(p.MacroFontName);
    p.MacroBold = bold.value_or(p.MacroBold);
    p.MacroItalic = italic.value_or(p.MacroItalic);
    p.MacroStrikethru = box.SelStrikeThru().value_or(p.MacroStrikethru);
    p.MacroUnderline = underline.value_or(p.MacroUnderline);
    p.MacroColor = color.value_or(p.MacroColor);
    p.MacroFontSize = box.SelFontSize().value_or(p.MacroFontSize);
    // Setting a toggle can run MacroToggleChanged, which applies the whole format to the box. The
    // fields are therefore all updated before the first toggle is touched.
    editor.chkBold->setValue(bold.value_or(false));
    editor.chkItalics->setValue(italic.value_or(false));
    editor.chkUnderlined->setValue(underline.value_or(false));
    if (color)
        editor.lblColour->setBackColor(*color);
}

void MacroToggleChanged(Parlavox& p, FrmMacros& editor, MacroToggle toggle) {
    // A failure here is ignored: the format is also applied while the editor is being opened
    // and cannot take the focus yet.
    try {
        // Only the changed toggle's field is taken over; the other two toggles are not read.
        switch (toggle) {
        case MacroToggle::Bold:
            p.MacroBold = editor.chkBold->Value();
            break;
        case MacroToggle::Italics:
            p.MacroItalic = editor.chkItalics->Value();
            break;
        case MacroToggle::Underlined:
            p.MacroUnderline = editor.chkUnderlined->Value();
            break;
        }
        ApplyMacroFormat(p, editor);
        editor.rtbMacroText->setFocus();
    } catch (const Failure&) {
    }
}

void MacroSwatchPressed(Parlavox& p, FrmMacros& editor, Qt::MouseButton button) {
    RunHandler(p, "253", Closing::EditorFocus, [&] {
        if (button == Qt::RightButton)
            return;
        // The dialog starts from the current colour. Without a choice the field, the swatch and
        // the text stay as they are.
        const std::optional<OleColor> chosen = p.dialogs().chooseColor(p.MacroColor);
        if (!chosen)
            return;
        p.MacroColor = *chosen;
        // Set directly, since SyncFormatControls leaves the swatch alone while text is selected.
        editor.lblColour->setBackColor(p.MacroColor);
        ApplyMacroFormat(p, editor);
        editor.rtbMacroText->setFocus();
    });
}

// keyAscii is both input and result: a character not handled here keeps its code.
void MacroTextKeyPress(Parlavox& p, FrmMacros& editor, int& keyAscii) {
    RunHandler(p, "254", Closing::EditorFocus, [&] {
        switch (keyAscii) {
        case KeyAscii::CarriageReturn:
        case KeyAscii::LineFeed:
            // A macro is one line: it is submitted as a typed line is.
            keyAscii = 0;
            return;
        case KeyAscii::ctrl('B'):
            flip(*editor.chkBold);
            break;
        case KeyAscii::ctrl('I'): // also Tab
            flip(*editor.chkItalics);
            break;
        case KeyAscii::ctrl('U'):
            flip(*editor.chkUnderlined);
            break;
        case KeyAscii::ctrl('K'):
            // Passes the left button because the right one returns without opening the dialog.
            MacroSwatchPressed(p, editor, Qt::LeftButton);
            break;
        case KeyAscii::ctrl('S'):
            askMacroFontSize(p, editor);
            break;
        case KeyAscii::ctrl('F'):
            if (!chooseMacroFont(p, editor))
                return;
            break;
        default:
            return;
        }
        // Reached by the cases that break out of the switch. The caller gets 0 in place of the
        // Ctrl letter's code, also when the size question was left empty.
        keyAscii = 0;
        editor.rtbMacroText->setFocus();
    });
}
