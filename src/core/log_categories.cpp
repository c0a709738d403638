// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log_categories.h"

// Defines the categories that macros such as qCDebug take; the QtWarningMsg threshold holds back
// debug and info messages.
Q_LOGGING_CATEGORY(lcConnection, "parlavox.connection", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMacros, "parlavox.macros", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPortMapping, "parlavox.portmapping", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWire, "parlavox.wire", QtWarningMsg)
