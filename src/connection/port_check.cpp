// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_check.h"

#include "core/number_check.h"

#include <limits>

namespace {

constexpr int LargestPort = 65535;

} // namespace

std::optional<int> PortFromText(const QString& text) {
    const std::optional<std::int32_t> value =
        IntegerInRange(text, 0, std::numeric_limits<std::int32_t>::max());
    // 70000 can pass the number check, whose range runs to the 32-bit maximum, and is turned away
    // here; 0 and 65535 are both accepted.
    if (!value || *value > LargestPort)
        return std::nullopt;
    return *value;
}
