#pragma once

class Parlavox;
class SocketControl;

// The outgoing connection has been made: the status panel shows the peer; the call goes on
// until the answer greeting arrives.
void HandleConnect(Parlavox& p, SocketControl& socket);
// The peer closed the connection or it broke: what the peer sent is shown first, then the copy
// returns to idle, telling whether a chat ended or no connection could be made.
void HandleClose(Parlavox& p, SocketControl& socket);

// Connects the socket's events, the chat clock and the Communication menu of the main window.
void WireConnectionEvents(Parlavox& p);
