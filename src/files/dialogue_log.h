#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Appends one entry or notice and CR LF to the current peer's log file, only while logging is on
// and a chat's log file name is in force; a line break inside it starts a line indented by a tab.
// The file is opened, written and closed for every line.
void AppendToLog(Parlavox& p, const QString& line, SocketControl& socket);
// The write of AppendToLog whatever the switches say, failing with a Failure instead of a report:
// a line not written whole leaves the file as it was.
void WriteLogLine(const Parlavox& p, const QString& line);
// Whether AppendToLog writes at all now, so that a line nobody writes need not be made.
bool LogIsWritten(const Parlavox& p);
// The log file of the current peer: the log folder, the log file name, ".txt".
QString LogFilePath(const Parlavox& p);
