#include "dialogue.h"

#include "core/parlavox.h"
#include "core/stamps.h"
#include "files/dialogue_log.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "shell/error_reporter.h"

#include <QTextDocument>

#include <limits>

namespace {

CharFormat labelFormat(double points) {
    CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = points;
    format.color = 0;
    return format;
}

QString stampText(const Parlavox& p, const QString& date, const QString& time) {
    if (p.UseDateStamp && p.UseTimeStamp)
        return date + QLatin1Char('_') + time;
    return p.UseDateStamp ? date : time;
}

void appendEntry(Parlavox& p, RichTextBox& dialogue, const QString& entry, SocketControl& socket) {
    const QString date = DateStamp();
    const QString time = TimeStamp();
    RichDocument piece;
    // The first paragraph continues the dialogue's last one; a second starts the entry's line.
    piece.paragraphs.append(RichParagraph{});
    if (!dialogue.document()->isEmpty())
        piece.paragraphs.append(RichParagraph{});
    QList<TextRun>& line = piece.paragraphs.last().runs;
    QString logLine = QLatin1Char('[') + date + QLatin1Char('_') + time + QLatin1Char(']');
    CharFormat endFormat = labelFormat(7);
    if (p.UseDateStamp || p.UseTimeStamp)
        line.append({QLatin1Char('[') + stampText(p, date, time) + QLatin1Char(']'), endFormat});
    if (p.NextEntryIsAction) {
        line.append({QStringLiteral(" "), endFormat});
        logLine += QLatin1Char(' ');
        p.NextEntryIsAction = false;
    } else {
        const QString nickname = p.NextEntryIsRemote ? p.RemoteNickname : p.LocalNickname;
        p.NextEntryIsRemote = false;
        const QString label = QLatin1Char('<') + nickname + QLatin1Char('>');
        line.append({label, labelFormat(8)});
        logLine += label;
    }
    const RichDocument text = Rtf::read(entry);
    for (qsizetype i = 0; i < text.paragraphs.size(); ++i) {
        if (i == 0)
            line.append(text.paragraphs.first().runs);
        else
            piece.paragraphs.append(text.paragraphs.at(i));
    }
    dialogue.appendDocument(piece);
    logLine += text.plainText();
    AppendToLog(p, logLine, socket);
}

} // namespace

void AppendToDialogue(Parlavox& p, RichTextBox& dialogue, const QString& entry,
                      RichTextBox& commands, bool clear, SocketControl& socket) {
    RunHandler(p, "207", Closing::Focus, [&] {
        if (!entry.isEmpty())
            appendEntry(p, dialogue, entry, socket);
        dialogue.setSelStart(std::numeric_limits<int>::max());
        if (clear)
            commands.setText(QString());
        commands.setFocus();
    });
}
