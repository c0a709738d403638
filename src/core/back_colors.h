#pragma once

class Parlavox;

// mnuFormatBackcolorCommands and mnuFormatBackcolorDialogue: the colour dialog, preset with the
// box's back colour; the chosen colour is shown and stored.
void CommandsBackColorAction(Parlavox& p);
void DialogueBackColorAction(Parlavox& p);
