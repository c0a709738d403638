// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Diagnostics of the chat's subsystems, silent unless switched on with QT_LOGGING_RULES (for
// instance "parlavox.wire.debug=true"); only warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcConnection)
Q_DECLARE_LOGGING_CATEGORY(lcMacros)
Q_DECLARE_LOGGING_CATEGORY(lcPortMapping)
Q_DECLARE_LOGGING_CATEGORY(lcWire)
