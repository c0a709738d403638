// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clearing.h"

#include "core/parlavox.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

// Each action empties one text box of the main window by giving it an empty string as its text.
void ClearDialogueAction(Parlavox& p) {
    p.frmMain().rtbData->setText(QString());
}

void ClearCommandsAction(Parlavox& p) {
    p.frmMain().rtbCommands->setText(QString());
}
