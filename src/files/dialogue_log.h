// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class Parlavox;
class SocketControl;

// Appends one entry or notice and CR LF to the current peer's log file, only while logging is on
// and a chat's log file name is in force; a line break inside it starts a line indented by a tab.
// The file is opened, written and closed for every line.
void AppendToLog(Parlavox& p, const QString& line, SocketControl& socket);
// The same for a line already made into the log's bytes by LogLineBytes.
void AppendBytesToLog(Parlavox& p, const QByteArray& bytes, SocketControl& socket);
// A line as the log file holds it, in UTF-8, CR LF at its end. It reads nothing but the line, so
// that a long entry's can be made on a thread of its own.
QByteArray LogLineBytes(const QString& line);
// The write of AppendToLog whatever the switches say, failing with a Failure instead of a report:
// a line not written whole leaves the file as it was.
void WriteLogLine(const Parlavox& p, const QString& line);
// Whether AppendToLog writes at all now, so that a line nobody writes need not be made.
bool LogIsWritten(const Parlavox& p);
// The log file of the current peer: the log folder, the log file name, ".txt".
QString LogFilePath(const Parlavox& p);
