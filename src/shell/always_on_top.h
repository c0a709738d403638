#pragma once

class Parlavox;

// Tools, Always on top: toggles AlwaysOnTop, applies it to the main window, shows it in the
// item's check mark and stores it.
void ToolsAlwaysOnTopClick(Parlavox& p);
