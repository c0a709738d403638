#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// CommandArgument without trailing spaces and with every run of spaces shrunk to one; the socket
// only receives a failure report. The caller stores the result back into CommandArgument.
QString CollapseSpaces(Parlavox& p, SocketControl& socket);
