#pragma once

class QWidget;

// Keeps the window above all ordinary windows (or returns it among them) without moving,
// resizing or activating it.
void SetAlwaysOnTop(QWidget& window, bool onTop);
