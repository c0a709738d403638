// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

// This desktop has no settings tree of that kind. The one value the program asks for, where the
// system information program lives, is answered with the first such program found on PATH;
// every other value is absent.
class DesktopRegistry final : public Registry {
public:
    std::optional<QString> value(RegistryRoot root, const QString& key,
                                 const QString& name) const override;
};

// Starts a program on its own, outliving this one.
class DesktopProgramStarter final : public ProgramStarter {
public:
    bool start(const QString& path) override;
};
