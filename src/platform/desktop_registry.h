#pragma once

#include "registry.h"

// On this desktop the system information program is whichever of the usual ones is on PATH.
class DesktopRegistry final : public Registry {
public:
    std::optional<QString> value(const QString& key, const QString& name) const override;
};

class DesktopProgramStarter final : public ProgramStarter {
public:
    bool start(const QString& path) override;
};
