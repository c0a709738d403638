#pragma once

class Parlavox;

// Connects every event of the main window's elements to its handler.
void WireMainWindow(Parlavox& p);
