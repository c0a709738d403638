#pragma once

class Parlavox;

// Shows every fixed text of the main window in the language of IsGreek, marks the language in
// the Tools menu, selects the help file and the Qt dialogs' texts of that language and stores
// the choice.
void ApplyLanguage(Parlavox& p);
