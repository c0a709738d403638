// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text.h"

#include <random>

// Documents of mixed Greek and Latin text in many formats, the same for every run of a
// benchmark: the random engine is seeded by the caller.
namespace SampleDocuments {

CharFormat randomFormat(std::mt19937& random);
RichParagraph randomParagraph(std::mt19937& random, int runs);
// Paragraphs of one to six runs, until the document's RTF passes 1 MiB.
RichDocument largeDocument(std::mt19937& random);
// A saved dialogue: each entry a stamp, the nickname of one of two people and a message of one or
// two runs, until its RTF passes the given size.
RichDocument chatDialogue(std::mt19937& random, qsizetype rtfBytes);

} // namespace SampleDocuments
