// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/registry.h"

#include <QString>

class Parlavox;

// Reads a text value under a key of the root; false (and an empty value) when it cannot.
bool GetKeyValue(const Registry& registry, RegistryRoot root, const QString& key,
                 const QString& name, QString& value);

// The About box's System Info button: starts the platform's System Information program where
// the registry says it lives, or says that it is unavailable. Traps its own failures.
void StartSysInfo(Parlavox& p);
