// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typing_format.h"

#include "core/font_fields.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/common_dialogs.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_conventions.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"

#include <QAction>

namespace {

// Keeps one typing format, held in the Local fields of Parlavox, the same on the toggles, the menu
// marks, the colour label, the command box and in the settings. A user action changes its field
// first and then calls ApplyTypingFormat, which reads everything back from the fields. Because the
// field is already new by then, a toggled signal raised while the toggles are being set would only
// read the same value again.
constexpr int SmallestSize = 8;
constexpr int LargestSize = 11;

void setOnCommandBox(const Parlavox& p, RichTextBox& commands) {
    // An empty box has no position but 0, so the caret is put there before the format is set on
    // it.
    if (commands.Text().isEmpty())
        commands.setSelStart(0);
    commands.setSelFontName(p.LocalFontName);
    // The charset is the same whatever the font name, and is not among the values that store
    // writes.
    commands.setFontCharset(Rtf::GreekCharset);
    commands.setSelBold(p.LocalBold);
    commands.setSelItalic(p.LocalItalic);
    commands.setSelStrikeThru(p.LocalStrikethrough);
    commands.setSelUnderline(p.LocalUnderline);
    commands.setSelColor(p.LocalColor);
    commands.setSelFontSize(p.LocalFontSize);
}

// Writes all seven values even when one has changed, so the stored format is a whole one.
void store(Parlavox& p) {
    Settings::write(p, Settings::FontName, p.LocalFontName);
    Settings::write(p, Settings::FontBold, Settings::fromBoolean(p.LocalBold));
    Settings::write(p, Settings::FontItalic, Settings::fromBoolean(p.LocalItalic));
    Settings::write(p, Settings::FontStrikethrough, Settings::fromBoolean(p.LocalStrikethrough));
    Settings::write(p, Settings::FontUnderline, Settings::fromBoolean(p.LocalUnderline));
    Settings::write(p, Settings::FontColor, Settings::fromColor(p.LocalColor));
    Settings::write(p, Settings::FontSize, Settings::fromSize(p.LocalFontSize));
}

// The reference is to one of the Local fields of p, so the assignment must come before
// ApplyTypingFormat, which reads that field through p.
void followToggle(Parlavox& p, bool& format, const ToggleButton& toggle) {
    format = toggle.Value();
    ApplyTypingFormat(p);
    p.frmMain().rtbCommands->setFocus();
}

// The new value comes from the menu mark as it stands at the call, not from the field: a marked
// item gives false, an unmarked one true.
void oppositeOfMark(Parlavox& p, bool& format, const QAction& item) {
    format = !item.isChecked();
    ApplyTypingFormat(p);
    p.frmMain().rtbCommands->setFocus();
}

} // namespace

void ShowTypingFormat(Parlavox& p) {
    RunHandler(p, "228", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        f.chkBold->setValue(p.LocalBold);
        f.mnuFormatFontBold->setChecked(p.LocalBold);
        f.chkItalics->setValue(p.LocalItalic);
        f.mnuFormatFontItalics->setChecked(p.LocalItalic);
        f.chkUnderline->setValue(p.LocalUnderline);
        f.mnuFormatFontUnderline->setChecked(p.LocalUnderline);
        f.lblColor->setBackColor(p.LocalColor);
    });
}

// Storing comes last: an exception from setOnCommandBox skips it, and the settings keep the
// earlier format.
void ApplyTypingFormat(Parlavox& p) {
    RunHandler(p, "229", Closing::Focus, [&] {
        ShowTypingFormat(p);
        setOnCommandBox(p, *p.frmMain().rtbCommands);
        store(p);
    });
}

void BoldToggled(Parlavox& p) {
    followToggle(p, p.LocalBold, *p.frmMain().chkBold);
}

void ItalicsToggled(Parlavox& p) {
    followToggle(p, p.LocalItalic, *p.frmMain().chkItalics);
}

void UnderlineToggled(Parlavox& p) {
    followToggle(p, p.LocalUnderline, *p.frmMain().chkUnderline);
}

void BoldMenuAction(Parlavox& p) {
    oppositeOfMark(p, p.LocalBold, *p.frmMain().mnuFormatFontBold);
}

void ItalicsMenuAction(Parlavox& p) {
    oppositeOfMark(p, p.LocalItalic, *p.frmMain().mnuFormatFontItalics);
}

void UnderlineMenuAction(Parlavox& p) {
    oppositeOfMark(p, p.LocalUnderline, *p.frmMain().mnuFormatFontUnderline);
}

void ColorSwatchPressed(Parlavox& p, Qt::MouseButton button) {
    if (button == Qt::RightButton)
        return;
    RunHandler(p, "230", Closing::Focus, [&] {
        const std::optional<OleColor> chosen = p.dialogs().chooseColor(p.LocalColor);
        // A cancelled dialog gives no colour, and the field, the display and the settings stay as
        // they were.
        if (!chosen)
            return;
        p.LocalColor = *chosen;
        ApplyTypingFormat(p);
    });
}

void FontSettingsAction(Parlavox& p) {
    RunHandler(p, "221", Closing::Focus, [&] {
        // Nothing is copied back after the dialog: ChooseFontInto has to put the choice into the
        // fields handed over here, since ApplyTypingFormat reads them from p.
        const FontFields fields{p.LocalFontName,  p.LocalFontSize,      p.LocalBold, p.LocalItalic,
                                p.LocalUnderline, p.LocalStrikethrough, p.LocalColor};
        if (!ChooseFontInto(p.dialogs(), fields, SmallestSize, LargestSize))
            return;
        ApplyTypingFormat(p);
    });
}
