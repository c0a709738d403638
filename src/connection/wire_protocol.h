#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Sends one text to the peer, only while the socket reports itself connected; counts it.
void SendToPeer(Parlavox& p, SocketControl& socket, const QString& text);
