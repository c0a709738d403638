#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Records in the dialogue log that a connection began or ended: "[" date "_" time "]***** " and
// the status line as the panel shows it. Written only while logging is on and LogActive.
void WriteConnectionNotice(Parlavox& p, const QString& statusLine, SocketControl& socket);
