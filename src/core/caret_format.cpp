// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caret_format.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"

namespace {

// Carries the format at the command box's caret into the Local fields, then onto the toggles and
// the swatch. An attribute the box reports as undefined leaves its field as it was.
template <class T> void takeDefined(T& format, const std::optional<T>& atCaret) {
    if (atCaret)
        format = *atCaret;
}

} // namespace

void CommandBoxSelChange(Parlavox& p) {
    RunHandler(p, "231", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        const RichTextBox& commands = *f.rtbCommands;
        if (commands.SelLength() != 0)
            return;
        // These are read into locals before any toggle is set, since a toggle's handler applies
        // the typing format and could alter what the box reports next.
        const std::optional<bool> bold = commands.SelBold();
        const std::optional<bool> italic = commands.SelItalic();
        const std::optional<bool> underline = commands.SelUnderline();
        const std::optional<OleColor> color = commands.SelColor();
        takeDefined(p.LocalFontName, commands.SelFontName());
        takeDefined(p.LocalBold, bold);
        takeDefined(p.LocalItalic, italic);
        takeDefined(p.LocalStrikethrough, commands.SelStrikeThru());
        takeDefined(p.LocalUnderline, underline);
        takeDefined(p.LocalColor, color);
        takeDefined(p.LocalFontSize, commands.SelFontSize());
        // A toggle that changes here applies and stores the typing format through its handler.
        f.chkBold->setValue(bold.value_or(false));
        // An undefined attribute shows as off here, whereas takeDefined above leaves the field
        // alone.
        f.chkItalics->setValue(italic.value_or(false));
        f.chkUnderline->setValue(underline.value_or(false));
        // The swatch has no undefined look, so it keeps its colour.
        if (color)
            f.lblColor->setBackColor(*color);
    });
}
