// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The name, without ".txt", of the log file of a peer with this nickname: what a file name cannot
// hold is replaced by "_" (the characters Windows refuses, control characters and line breaks, a
// leading dot that would hide the file), an empty name becomes "_", and a name too long for a
// file is cut and ends in "~" and a hash of the whole nickname, so that it stays its own.
QString LogFileNameOf(const QString& nickname);
