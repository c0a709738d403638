// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text.h"

#include <QStringList>

// What a reader sees of formatted text: each stretch of equal look as its text preceded by the
// marks of its format ("[b]", "[i]", "[u]", "[#rrggbb]"), paragraphs as separate stretches. Font
// names, sizes and character sets, which a round trip may legitimately spell differently, are
// left out.
QStringList formatSummary(const RichDocument& document);
