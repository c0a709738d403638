// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CommonDialogs;
class Parlavox;
class RichTextBox;
class SocketControl;

// mnuFileLogOpen: asks for the format, then loads a dialogue in it.
void LoadDialogueAction(Parlavox& p);
// mnuFileLogSaveAs: refuses an empty dialogue, otherwise asks for the format and saves in it.
void SaveDialogueAsAction(Parlavox& p);

// The whole dialogue box from or to a file the person picks in the log folder; the extension
// "txt" means plain text, any other rich text, and the picked name must keep it.
void LoadDialogue(Parlavox& p, CommonDialogs& dlgControl, const QString& extension,
                  RichTextBox& rtbData, RichTextBox& rtbCommands, SocketControl& sckControl);
void SaveDialogueAs(Parlavox& p, CommonDialogs& dlgControl, const QString& extension,
                    RichTextBox& rtbData, RichTextBox& rtbCommands, SocketControl& sckControl);
