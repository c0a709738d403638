// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What replaces what in the formatted text of a typed line. The nicknames are plain text; they
// are written into the RTF escaped, so that any nickname shows as typed.
struct NicknameFill {
    QString actionKeyword; // the keyword as it stands in the RTF; empty for a message
    QString localNickname;
    QString remoteNickname;
    bool connected = false; // the remote placeholders are filled only while connected
};

// Replaces the first occurrence of the action keyword by the local nickname, and every
// placeholder ($l $L $τ $Τ local; $r $R $α $Α remote) by its nickname, in one pass, so that a
// nickname put in is never searched again.
QString FillInNicknames(const QString& rtf, const NicknameFill& fill);
// How a keyword typed in the command box stands in its RTF.
QString KeywordInRtf(const QString& typed);
