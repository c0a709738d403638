// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_fields.h"

#include "platform/common_dialogs.h"

namespace {

// The dialog works in single precision, as the size travels through it.
double singlePrecision(double points) {
    return double(float(points));
}

} // namespace

// The members of FontFields are references, so even through a const parameter the assignments
// below reach the caller's own variables.
bool ChooseFontInto(CommonDialogs& dialogs, const FontFields& fields, int smallestSize,
                    int largestSize) {
    FontChoice preset;
    preset.name = fields.name;
    // Rounding to float keeps 8.25 as it is but turns 8.1 into about 8.1000004, the same value the
    // answer would come back with.
    preset.size = singlePrecision(fields.size);
    preset.bold = fields.bold;
    preset.italic = fields.italic;
    preset.underline = fields.underline;
    preset.strikethrough = fields.strikethrough;
    preset.color = fields.color;
    const std::optional<FontChoice> chosen = dialogs.chooseFont(preset, smallestSize, largestSize);
    // Leaving before the first assignment keeps all seven variables untouched.
    if (!chosen)
        return false;
    fields.name = chosen->name;
    fields.bold = chosen->bold;
    fields.italic = chosen->italic;
    fields.strikethrough = chosen->strikethrough;
    fields.underline = chosen->underline;
    fields.color = chosen->color;
    fields.size = singlePrecision(chosen->size);
    return true;
}
