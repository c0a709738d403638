#pragma once

class Parlavox;

// Connects the main window's language items to their handlers.
void WireShellEvents(Parlavox& p);
