#pragma once

#include "rich_text.h"

#include <QString>

// Writes one RTF document declaring the Windows-1253 code page. Each run of equal format is written
// once, on one line, so typed text such as "/me" or "$r" stays one contiguous piece of the RTF.
namespace Rtf {
QString write(const RichDocument& document);
// RTF escapes of plain text: \ { } escaped, Greek as \'hh, the rest of Unicode as \uN?.
QString escape(QStringView text);
} // namespace Rtf
