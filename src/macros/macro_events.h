#pragma once

class Parlavox;

// Gives the copy its macro editor, which the Tools menu and the command keywords open.
void WireMacroEvents(Parlavox& p);
