#pragma once

class Parlavox;

// Connects the Tools menu's macro items to their actions.
void WireMacroEvents(Parlavox& p);
