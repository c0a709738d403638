#include "log_categories.h"

Q_LOGGING_CATEGORY(lcConnection, "parlavox.connection", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMacros, "parlavox.macros", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPortMapping, "parlavox.portmapping", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWire, "parlavox.wire", QtWarningMsg)
