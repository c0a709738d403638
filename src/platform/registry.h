// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The roots of the system's settings tree that the program reads from.
enum class RegistryRoot { LocalMachine, CurrentUser };

// The few system values the About box looks up, and the start of another program.
class Registry {
public:
    virtual ~Registry() = default;

    // A text value under a key; nullopt when the key or the value is absent or unreadable.
    virtual std::optional<QString> value(RegistryRoot root, const QString& key,
                                         const QString& name) const = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts the program in a normal window with the focus; false when it cannot be started.
    virtual bool start(const QString& path) = 0;
};
