#pragma once

class Parlavox;

// Connects the File menu's folder, logging and dialogue file items to their actions.
void WireFileEvents(Parlavox& p);
