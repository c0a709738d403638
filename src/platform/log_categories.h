// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Diagnostics of the platform's subsystems, silent unless switched on with QT_LOGGING_RULES
// (for instance "parlavox.files.debug=true"); only warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcRtf)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
