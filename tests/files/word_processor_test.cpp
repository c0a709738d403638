// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/parlavox.h"
#include "file_content.h"
#include "files/dialogue_files.h"
#include "format_summary.h"
#include "macros/macro_actions.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "sample_formats.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Text with every format a word processor must show, and Greek letters, which our RTF writes as
// code page 1253 escapes.
RichDocument formattedText(const QString& start) {
    // The start text differs between the callers, so a mix-up of the two converted files would
    // show in the comparison.
    const SampleFormats formats;
    RichDocument document;
    document.paragraphs.append(formats.everyFormat(start, QStringLiteral(" and ")));
    document.paragraphs.append(
        RichParagraph{{TextRun{QStringLiteral("Καλημέρα, τι κάνεις; ΑΒΓ άέήίόύώ"), formats.plain}},
                      formats.plain});
    return document;
}

// The character look a flat ODF document gives its styles, as far as the summary tells it.
struct Look {
    // An unset value means that the style says nothing and an outer one decides. That differs from
    // false, which a style states on purpose, for instance to switch off the bold of its parent.
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> color;

    // Fills gaps and leaves set values alone, so callers must apply the nearest style first and
    // the outermost last.
    void inherit(const Look& outer) {
        if (!bold)
            bold = outer.bold;
        if (!italic)
            italic = outer.italic;
        if (!underline)
            underline = outer.underline;
        if (!color)
            color = outer.color;
    }
    CharFormat format() const {
        CharFormat format;
        format.bold = bold.value_or(false);
        format.italic = italic.value_or(false);
        format.underline = underline.value_or(false);
        // Accepts the "#rrggbb" form, which has seven characters; other text leaves the default
        // colour. CharFormat keeps red in the lowest byte, so red and blue change places:
        // "#ff8000" is read as 0xFF8000 and stored as 0x0080FF.
        if (color && color->size() == 7) {
            const uint rgb = color->mid(1).toUInt(nullptr, 16);
            format.color = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        }
        return format;
    }
};

// Reads the paragraphs of a flat ODF text document back into runs of text with their look.
class FlatOdf {
public:
    // Reads the document in one pass. This works because a flat ODF file lists its styles before
    // its text, so looks_ and parents_ are filled by the time a paragraph looks up its style.
    // Characters count only while spans_ is not empty, that is, inside a paragraph or heading,
    // which drops the white space between other elements.
    explicit FlatOdf(const QByteArray& xml) {
        QXmlStreamReader reader(xml);
        QString style;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement())
                start(reader, style);
            else if (reader.isEndElement())
                end(reader);
            else if (reader.isCharacters() && !spans_.empty())
                append(reader.text().toString());
        }
    }
    RichDocument document() const { return document_; }

private:
    void start(QXmlStreamReader& reader, QString& style) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView name = reader.qualifiedName();
        if (name == u"style:style") {
            // The name is kept in the caller's variable because the text properties arrive later,
            // as a child element. Only the parent's name is stored here, so a parent may also be
            // defined after its child.
            style = attributes.value(QStringLiteral("style:name")).toString();
            parents_[style] =
                attributes.value(QStringLiteral("style:parent-style-name")).toString();
        } else if (name == u"style:text-properties" && !style.isEmpty()) {
            // A missing attribute leaves its value unset, so that the parent style or the
            // surrounding span can supply it.
            Look& look = looks_[style];
            const QStringView weight = attributes.value(QStringLiteral("fo:font-weight"));
            if (!weight.isEmpty())
                look.bold = weight == u"bold";
            const QStringView slant = attributes.value(QStringLiteral("fo:font-style"));
            if (!slant.isEmpty())
                look.italic = slant == u"italic";
            const QStringView line = attributes.value(QStringLiteral("style:text-underline-style"));
            if (!line.isEmpty())
                look.underline = line != u"none";
            const QStringView color = attributes.value(QStringLiteral("fo:color"));
            if (!color.isEmpty())
                look.color = color.toString();
        } else if (name == u"text:p" || name == u"text:h") {
            // The paragraph has to be appended before any text arrives, since append() writes to
            // the last one. Its own look becomes the bottom of the span stack.
            document_.paragraphs.append(RichParagraph{});
            spans_ = {lookOf(attributes.value(QStringLiteral("text:style-name")).toString())};
        } else if (name == u"text:span" && !spans_.empty()) {
            // The span's own style chain comes first and the surrounding look fills what is left.
            // A span that says "normal" inside a bold paragraph therefore stays not bold.
            Look look = lookOf(attributes.value(QStringLiteral("text:style-name")).toString());
            look.inherit(spans_.back());
            spans_.push_back(look);
        } else if (name == u"text:s" && !spans_.empty()) {
            // ODF collapses repeated spaces and writes them as an element with a count. Without a
            // count toInt() gives 0, and max() turns that into the single space it stands for.
            const int count = attributes.value(QStringLiteral("text:c")).toInt();
            append(QString(std::max(count, 1), QLatin1Char(' ')));
        } else if (name == u"text:tab" && !spans_.empty()) {
            append(QStringLiteral("\t"));
        }
    }
    void end(QXmlStreamReader& reader) {
        const QStringView name = reader.qualifiedName();
        if (name == u"style:style")
            return;
        // The size check keeps the paragraph's own look on the stack until the paragraph ends, so
        // text after a span still has a look to use.
        if (name == u"text:span" && spans_.size() > 1)
            spans_.pop_back();
        else if (name == u"text:p" || name == u"text:h")
            spans_.clear();
    }
    Look lookOf(const QString& style) const {
        Look look;
        // Walks from the style up through its parents, nearest first, as inherit() requires. A
        // style without a known parent yields an empty name, which ends the walk.
        for (QString name = style; !name.isEmpty(); name = parents_.value(name))
            look.inherit(looks_.value(name));
        return look;
    }
    void append(const QString& text) {
        // Both last() and back() need a non-empty container. Callers guarantee it by checking
        // spans_, which is filled only after a paragraph has been appended.
        document_.paragraphs.last().runs.append(TextRun{text, spans_.back().format()});
    }

    QMap<QString, Look> looks_;
    QMap<QString, QString> parents_;
    std::vector<Look> spans_;
    RichDocument document_;
};

} // namespace

class WordProcessorTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. A skip or failure here keeps Qt Test from running the others, so
    // they can rely on the converted files' sources being in place.
    void initTestCase() {
        for (const char* name : {"soffice", "libreoffice"}) {
            office_ = QStandardPaths::findExecutable(QLatin1String(name));
            if (!office_.isEmpty())
                break;
        }
        if (office_.isEmpty())
            QSKIP("LibreOffice is not installed (no soffice or libreoffice on the PATH): the RTF "
                  "files cannot be opened in a word processor here. Install "
                  "libreoffice-writer-nogui to run this check.");
        QVERIFY(work_.isValid());
        writeFiles();
    }

    void theTextSurvives() {
        // On failure convert() returns an empty list, and the size check then leaves the test
        // before at() could reach past the end.
        const QStringList converted = convert(QStringLiteral("txt:Text (encoded):UTF8"), "txt");
        QCOMPARE(converted.size(), 2);
        QCOMPARE(textOf(converted.at(0)), plainLines(dialogue_));
        QCOMPARE(textOf(converted.at(1)), plainLines(macro_));
    }

    void theFormatsSurvive() {
        // Flat ODT is a single XML file, so it can be parsed directly without unpacking an
        // archive.
        const QStringList converted = convert(QStringLiteral("fodt"), "fodt");
        QCOMPARE(converted.size(), 2);
        // Both sides pass through the same summary, so the comparison is about text and looks and
        // not about how LibreOffice names its styles.
        QCOMPARE(formatSummary(FlatOdf(contentOf(converted.at(0))).document()),
                 formatSummary(dialogue_));
        QCOMPARE(formatSummary(FlatOdf(contentOf(converted.at(1))).document()),
                 formatSummary(macro_));
    }

private:
    // A saved dialogue and a macro, both written by the program's own operations.
    void writeFiles() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        dialogue_ = formattedText(QStringLiteral("<Ann>Hello, "));
        macro_ = formattedText(QStringLiteral("Macro with "));
        copy.f().rtbData->setTextRTF(Rtf::write(dialogue_));
        dialoguePath_ = work_.filePath(QStringLiteral("dialogue.rtf"));
        // The replies to the save action's question and file dialog must be queued before it is
        // called.
        copy.prompter.answer(Prompt::Answer::Yes);
        copy.dialogs.save(FileDialogResult{dialoguePath_, false});
        SaveDialogueAsAction(copy.p());

        copy.f().rtbCommands->setTextRTF(Rtf::write(macro_));
        // The typed name decides the file name: "signature" is saved as macros/signature.rtf in
        // the copy's folder.
        copy.prompter.type(QStringLiteral("signature"));
        SaveMacroAction(copy.p());
        macroPath_ = copy.folder() + QStringLiteral("/macros/signature.rtf");

        // Each queued reply must have been used; a leftover one would mean that a save took
        // another path than the test expects.
        QVERIFY(copy.prompter.allAnswered());
        QVERIFY(QFile::exists(dialoguePath_));
        QVERIFY(QFile::exists(macroPath_));
        // The copy of the program lives only as long as this function. The macro is therefore
        // moved under work_, which lasts as long as the test object.
        QVERIFY(QFile::copy(macroPath_, work_.filePath(QStringLiteral("signature.rtf"))));
        macroPath_ = work_.filePath(QStringLiteral("signature.rtf"));
    }

    // Converts both files with LibreOffice in its own profile; the paths of the results.
    QStringList convert(const QString& filter, const char* extension) {
        // Each format gets its own output folder, "txt" or "fodt", so the results of the two tests
        // stay apart.
        const QString out = work_.filePath(QLatin1String(extension));
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        // With a separate profile the conversion does not hand its work to a LibreOffice the user
        // already has open, and leaves the user's settings alone.
        office.start(office_,
                     {QStringLiteral("-env:UserInstallation=") +
                          QUrl::fromLocalFile(work_.filePath(QStringLiteral("profile"))).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), out,
                      dialoguePath_, macroPath_});
        // Allows three minutes, and also ends here if the program cannot be started. After kill()
        // the second wait lets the process end before its QProcess is destroyed. qFail() only
        // records the failure, hence the explicit return.
        if (!office.waitForFinished(180000)) {
            office.kill();
            office.waitForFinished();
            QTest::qFail("LibreOffice did not finish its conversion in time", __FILE__, __LINE__);
            return {};
        }
        const QString output = QString::fromLocal8Bit(office.readAll());
        const QStringList results{
            QDir(out).filePath(QStringLiteral("dialogue.") + QLatin1String(extension)),
            QDir(out).filePath(QStringLiteral("signature.") + QLatin1String(extension))};
        // Success is judged by the files themselves; the program's merged output goes into the
        // message when one is absent.
        for (const QString& result : results) {
            if (!QFile::exists(result)) {
                QTest::qFail(
                    qPrintable(QStringLiteral("LibreOffice made no %1: %2").arg(result, output)),
                    __FILE__, __LINE__);
                return {};
            }
        }
        return results;
    }

    static QStringList textOf(const QString& path) {
        // Evens out what a text export may add: a byte order mark, CRLF line ends and empty lines
        // at the end. A mark followed by "a\r\nb\r\n" becomes the two lines "a" and "b".
        QString text = QString::fromUtf8(contentOf(path));
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static QStringList plainLines(const RichDocument& document) {
        // The document's plain text is split at CRLF, giving a list that can be compared line by
        // line with textOf().
        return document.plainText().split(QStringLiteral("\r\n"));
    }

    QString office_;
    QTemporaryDir work_;
    RichDocument dialogue_;
    RichDocument macro_;
    QString dialoguePath_;
    QString macroPath_;
};

// The sample files come from a program copy with real text boxes, so a widget application is
// needed.
QTEST_MAIN(WordProcessorTest)
#include "word_processor_test.moc"
