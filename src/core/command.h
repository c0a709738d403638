// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class RichTextBox;
class SocketControl;

// A slash command as the interpreter runs it. The commands themselves are the rows of the command
// table, which belongs to the wiring; the interpreter reaches them through Parlavox::commandFor.

// How the interpreter runs a keyword's row.
enum class CommandKind {
    ClearThen,          // the command box is emptied, then the action runs
    Procedure,          // a command procedure, with the line as typed
    CollapsedProcedure, // a command procedure, with the line's runs of spaces collapsed
    Exit,               // the exit procedure; the copy ends if the person confirmed
    ActionLine,         // the line is sent and shown as a sentence about the user
};

using CommandAction = void (*)(Parlavox& p);
using CommandProcedure = void (*)(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                                  RichTextBox& commands, bool clear);

// One slash command: its English and Greek keyword do the same thing.
struct Command {
    QString english;
    QString greek;
    CommandKind kind;
    CommandAction action = nullptr;       // ClearThen
    CommandProcedure procedure = nullptr; // Procedure, CollapsedProcedure, Exit
};
