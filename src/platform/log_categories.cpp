// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log_categories.h"

Q_LOGGING_CATEGORY(lcFiles, "parlavox.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRtf, "parlavox.rtf", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "parlavox.settings", QtWarningMsg)
