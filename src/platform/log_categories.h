#pragma once

#include <QLoggingCategory>

// Diagnostics of the platform's subsystems, silent unless switched on with QT_LOGGING_RULES
// (for instance "parlavox.files.debug=true"); only warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcRtf)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
