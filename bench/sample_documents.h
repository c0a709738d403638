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

} // namespace SampleDocuments
