// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A macro's name becomes its file name, so it may hold none of \ / : * ? " < > | . and no space.
// The empty name passes; callers refuse it first.
bool IsValidName(const QString& name);
