// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ole_color.h"

#include <QString>

class CommonDialogs;

// The seven variables the font dialog edits: the typing format's or the macro editor's.
struct FontFields {
    QString& name;
    double& size;
    bool& bold;
    bool& italic;
    bool& underline;
    bool& strikethrough;
    OleColor& color;
};

// Opens the font dialog preset with the fields and, on OK, stores its answer in them. Cancel
// changes nothing and answers false.
bool ChooseFontInto(CommonDialogs& dialogs, const FontFields& fields, int smallestSize,
                    int largestSize);
