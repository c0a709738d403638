// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nickname_fill.h"

#include "platform/rtf_writer.h"

#include <array>

namespace {

// Puts nicknames into the RTF of a typed line. FillInNicknames walks the source once from left to
// right and builds a new string: at the keyword's position, or where a table entry matches, it
// appends an escaped nickname and skips the matched source; everything else is copied unchanged.
// Text is compared in its RTF form, so a keyword has to go through KeywordInRtf before it is
// handed over.
struct Placeholder {
    QStringView inRtf;
    bool remote;
};

// As the command box writes them: Greek letters as their Windows-1253 escapes.
constexpr std::array<Placeholder, 8> placeholders{{
    {u"$l", false},
    {u"$L", false},
    {u"$\\'f4", false},
    {u"$\\'d4", false},
    {u"$r", true},
    {u"$R", true},
    {u"$\\'e1", true},
    {u"$\\'c1", true},
}};

} // namespace

QString KeywordInRtf(const QString& typed) {
    return Rtf::escape(typed);
}

QString FillInNicknames(const QString& rtf, const NicknameFill& fill) {
    const QString local = Rtf::escape(fill.localNickname);
    const QString remote = Rtf::escape(fill.remoteNickname);
    qsizetype keywordAt = -1;
    if (!fill.actionKeyword.isEmpty())
        keywordAt = rtf.indexOf(fill.actionKeyword);
    QString result;
    result.reserve(rtf.size());
    const QStringView text(rtf);
    qsizetype i = 0;
    while (i < text.size()) {
        // Without a keyword, or with one that does not occur, keywordAt stays -1 and never equals
        // i.
        if (i == keywordAt) {
            result += local;
            i += fill.actionKeyword.size();
            continue;
        }
        const Placeholder* found = nullptr;
        if (text[i] == QLatin1Char('$')) {
            for (const Placeholder& placeholder : placeholders) {
                // While not connected, the remote entries are passed over, so a typed $r stays as
                // it is.
                if ((fill.connected || !placeholder.remote) &&
                    text.sliced(i).startsWith(placeholder.inRtf)) {
                    found = &placeholder;
                    break;
                }
            }
        }
        if (!found) {
            result += text[i];
            ++i;
            continue;
        }
        result += found->remote ? remote : local;
        i += found->inRtf.size();
    }
    return result;
}
