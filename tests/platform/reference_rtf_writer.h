// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text.h"

#include <QString>
#include <QStringView>

// The RTF writer as it was before it wrote through tables of whole escapes and control words,
// kept unchanged so that the writer's output can be checked against it byte for byte.
namespace ReferenceRtf {
QString write(const RichDocument& document);
QString escape(QStringView text);
} // namespace ReferenceRtf
