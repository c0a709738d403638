// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// The Encrypted calls item of the Communication menu, its two commands, and the command that
// writes the safety number of the chat into the dialogue box.
void CommEncryptClick(Parlavox& p);
void EncryptCommand(Parlavox& p);
void NotEncryptCommand(Parlavox& p);
void SafetyNumberCommand(Parlavox& p);
