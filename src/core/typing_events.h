#pragma once

class Parlavox;

// Connects the command box, the format toggles, the swatch and the typing items of the Format
// and Tools menus to their handlers.
void WireTypingEvents(Parlavox& p);
