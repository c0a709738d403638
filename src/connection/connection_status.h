#pragma once

class Parlavox;
class SocketControl;

// Returns the copy to idle: flags cleared, connection labels blanked, light red, socket closed.
// The status line, the remote nickname, the clock and the counters keep their last values.
void ShowConnectionStatus(Parlavox& p, SocketControl& socket);
