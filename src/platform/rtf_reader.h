// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rich_text.h"

#include <QByteArrayView>
#include <QStringView>

// Reads RTF as real programs write it into runs with format. Never fails: malformed input gives
// the text that could be read. Embedded objects and pictures are skipped, fields show their result.
// Input that is not RTF reads as plain text, one paragraph per line.
//
// A \par (or \line) ends a paragraph; text after the last one forms a last paragraph only when it
// holds characters, so a document ending in \par has no empty paragraph after it.
namespace Rtf {
RichDocument read(QByteArrayView rtf);
// The same for RTF held as text, one character per byte (as the socket and the boxes hand it over).
RichDocument read(QStringView rtf);
// The same for text inserted where typing would have these effects: bold, italic, underline and
// strikethrough hold where the document does not switch them, until its first \plain.
RichDocument read(QStringView rtf, const CharFormat& effects);

// Receives the characters of a document as they are read, for a caller that needs its text only:
// nothing of the document is kept, so memory stays that of a stretch of text whatever its size.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    // The next characters of the current paragraph, in stretches of any length.
    virtual void characters(QStringView text) = 0;
    // The end of a paragraph, where read() ends one.
    virtual void paragraphEnd() = 0;
};

// The same reading as read(QByteArrayView), its text given to the receiver as it is found.
void readText(QByteArrayView rtf, TextReceiver& receiver);

// True when the text starts like an RTF document ("{\rtf").
bool looksLikeRtf(QStringView text);
bool looksLikeRtf(QByteArrayView bytes);
} // namespace Rtf
