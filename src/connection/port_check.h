// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// A typed port: a whole number that the number check accepts from 0 up, and that a TCP port can
// be (at most 65535); anything else is a wrong port.
std::optional<int> PortFromText(const QString& text);
