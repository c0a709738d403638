// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rich_text_box.h"

#include "code_page.h"
#include "failure.h"
#include "file_bytes.h"
#include "key_ascii.h"
#include "line_breaks.h"
#include "paragraph_parts.h"
#include "rich_document_cursor.h"
#include "rtf_reader.h"
#include "rtf_writer.h"
#include "steady_scroll_bar.h"
#include "time_slices.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

const QStringList rtfMimeTypes{QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

// Ctrl+letter reaches the text edit only for the clipboard, undo and select-all; the other
// letters belong to the handlers (Ctrl+B, Ctrl+I, Ctrl+U format in the macro editor).
bool isEditingShortcut(int key) {
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Y:
    case Qt::Key_Z:
        return true;
    default:
        return false;
    }
}

bool isControlLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
           event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
}

// Alt with a character key is a menu key, never typing, as in the desktop's own text boxes;
// Ctrl+Alt is AltGr on many layouts and types.
bool isAltCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !event.text().isEmpty() && event.text().front().isPrint();
}

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Some tens of milliseconds of layout.
constexpr qsizetype PieceCharacters = 32 * 1024;
// A piece holds at least one paragraph, so that no piece is more than twice as long.
static_assert(ParagraphParts::Longest <= PieceCharacters);
// Some milliseconds of building a document that is not shown.
constexpr qsizetype BuildCharacters = 4096;
// The progress of a load in parts of this.
constexpr qint64 ProgressSteps = 1000;

void checkRichFile(const QString& path, const QByteArray& bytes) {
    if (!Rtf::looksLikeRtf(QByteArrayView(bytes)))
        throw Failure(ErrorNumber::InvalidRtf,
                      QStringLiteral("Invalid file format: %1 is not a rich text file")
                          .arg(QDir::toNativeSeparators(path)));
}

RichDocument readRichFile(const QString& path, const QByteArray& bytes) {
    checkRichFile(path, bytes);
    return Rtf::read(QByteArrayView(bytes));
}

// A leading UTF-8 signature is dropped on reading, as editors write one before the text.
QString decodePlainText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return CodePage::greek().decode(bytes);
}

// A text that itself starts with U+FEFF gets the signature in front, so that reading drops only
// that; any other text is written as it always was.
QByteArray encodePlainText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (!text.startsWith(QChar(QChar::ByteOrderMark)))
        return bytes;
    return QByteArrayLiteral("\xEF\xBB\xBF") + bytes;
}

QByteArray rtfOf(const QMimeData& source) {
    for (const QString& type : rtfMimeTypes) {
        if (source.hasFormat(type))
            return source.data(type);
    }
    return {};
}

QString fontNameOf(const QTextCharFormat& format, const QFont& defaultFont) {
    const QString name = RichDocumentCursor::fontNameOf(format);
    return name.isEmpty() ? defaultFont.family() : name;
}

// The value every character of the selection shares, nullopt when they differ; without a
// selection, the value of the insertion format.
template <typename Value>
std::optional<Value> selectionValue(const QTextEdit& box,
                                    const std::function<Value(const QTextCharFormat&)>& valueOf) {
    const QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection())
        return valueOf(cursor.charFormat());
    std::optional<Value> common;
    bool mixed = false;
    RichDocumentCursor::forEachFormat(*box.document(), cursor.selectionStart(),
                                      cursor.selectionEnd(), [&](const QTextCharFormat& format) {
                                          const Value value = valueOf(format);
                                          if (!common)
                                              common = value;
                                          mixed = value != *common;
                                          return !mixed;
                                      });
    if (mixed)
        return std::nullopt;
    // A selection of paragraph breaks alone has no characters to ask.
    return common ? common : valueOf(cursor.charFormat());
}

// The position after the first paragraph break from `from` on, but no further than `limit`.
qsizetype lineEndAfter(QStringView text, qsizetype from, qsizetype limit) {
    for (qsizetype at = from; at < limit; ++at) {
        if (ParagraphParts::isParagraphBreak(text.at(at)))
            return std::min(limit, at + ParagraphParts::breakLengthAt(text, at));
    }
    return limit;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(false);
    // The right button belongs to context help, as on the platform control, which has no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Paragraphs run left to right, as the platform control's do unless told otherwise; left to
    // find out, Qt would read into every paragraph after the one laid out, at every layout.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    // Lines break between words only. A word wider than the box (a peer or a file may send one
    // as long as the receive buffer's bound) runs past the edge: breaking such a word where it
    // does not fit would cost Qt time growing with the square of its length, seconds for a few
    // hundred KiB, and breaking anywhere would break every word at the edge.
    setWordWrapMode(QTextOption::WordWrap);
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal));
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::noteCursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::noteCursorMoved);
}

QString RichTextBox::Text() const {
    return RichDocumentCursor::plainText(*document(), 0, endPosition());
}

void RichTextBox::setText(const QString& text) {
    const QTextCharFormat format = textCursor().charFormat();
    replaceContent([&](QTextCursor& cursor) {
        cursor.setBlockCharFormat(format);
        cursor.insertText(text, format);
    });
}

QString RichTextBox::TextRTF() const {
    return Rtf::write(richDocument());
}

void RichTextBox::setTextRTF(const QString& rtf) {
    setRichDocument(Rtf::read(QStringView(rtf)));
}

RichDocument RichTextBox::richDocument() const {
    return RichDocumentCursor::read(*document(), charset_);
}

void RichTextBox::setRichDocument(const RichDocument& richDocument) {
    replaceContent([&](QTextCursor& cursor) { RichDocumentCursor::insert(cursor, richDocument); });
}

// Loading is no edit to take back, so it leaves no undo step; the caret goes to the start. The
// old content goes in the same edit as the new one comes, so the box lays itself out once; what
// is left of it (the one paragraph's formats) is reset as in a fresh document. The caret only
// passes through the old and new text meanwhile: where it ends is what moved.
void RichTextBox::replaceContent(const std::function<void(QTextCursor&)>& fill) {
    {
        const QScopedValueRollback<bool> replacing(replacing_, true);
        const bool undo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(QTextCharFormat());
        cursor.setCharFormat(QTextCharFormat());
        fill(cursor);
        cursor.endEditBlock();
        document()->setUndoRedoEnabled(undo);
        setTextCursor(QTextCursor(document()));
    }
    noteCursorMoved();
}

int RichTextBox::SelStart() const {
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position) {
    if (position < 0)
        throw Failure(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    QTextCursor cursor = textCursor();
    const int target = std::min(position, endPosition());
    // A caret already there, as after appending at the end, only needs the scrolling.
    if (!cursor.hasSelection() && cursor.position() == target) {
        ensureCursorVisible();
        return;
    }
    cursor.setPosition(target);
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length) {
    if (length < 0)
        throw Failure(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(start + std::min(length, endPosition() - start), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
    const QTextCursor cursor = textCursor();
    return RichDocumentCursor::plainText(*document(), cursor.selectionStart(),
                                         cursor.selectionEnd());
}

void RichTextBox::setSelText(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void RichTextBox::setSelRTF(const QString& rtf) {
    QTextCursor cursor = textCursor();
    const CharFormat insertion = RichDocumentCursor::toCharFormat(cursor.charFormat(), charset_);
    RichDocumentCursor::insert(cursor, Rtf::read(QStringView(rtf), insertion));
    setTextCursor(cursor);
}

// The newest paragraph keeps its shaped glyphs after layout: the repaint and the scrolling that
// follow an append use them again. The paragraph before it lets them go as it is laid out anew,
// so that no more than one paragraph keeps them.
void RichTextBox::appendDocument(const RichDocument& whole, const std::function<void()>& between) {
    const std::optional<RichDocument> cut = ParagraphParts::cut(whole);
    const RichDocument& richDocument = cut ? *cut : whole;
    const qsizetype piece = between ? PieceCharacters : std::numeric_limits<qsizetype>::max();
    QTextCursor cursor(document());
    // Inside an edit block a cursor's move does not lay out the line it lands on.
    cursor.beginEditBlock();
    document()->lastBlock().layout()->setCacheEnabled(false);
    cursor.movePosition(QTextCursor::End);
    RichDocumentCursor::Inserter inserter(cursor, richDocument, appendedFormats_);
    bool more = inserter.insertSome(piece);
    document()->lastBlock().layout()->setCacheEnabled(true);
    cursor.endEditBlock();
    while (more) {
        // Laid out now, not all at once when the caret next moves to the end.
        document()->documentLayout()->blockBoundingRect(document()->lastBlock());
        between();
        cursor.beginEditBlock();
        more = inserter.insertSome(piece);
        cursor.endEditBlock();
    }
}

int RichTextBox::endPosition() const {
    return document()->characterCount() - 1;
}

std::optional<QString> RichTextBox::SelFontName() const {
    const QFont font = document()->defaultFont();
    return selectionValue<QString>(
        *this, [&](const QTextCharFormat& format) { return fontNameOf(format, font); });
}

std::optional<double> RichTextBox::SelFontSize() const {
    const double defaultSize = document()->defaultFont().pointSizeF();
    return selectionValue<double>(*this, [&](const QTextCharFormat& format) {
        return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                              : defaultSize;
    });
}

std::optional<OleColor> RichTextBox::SelColor() const {
    const OleColor defaultColor = toOleColor(palette().color(QPalette::Text));
    return selectionValue<OleColor>(*this, [&](const QTextCharFormat& format) {
        return format.hasProperty(QTextFormat::ForegroundBrush)
                   ? toOleColor(format.foreground().color())
                   : defaultColor;
    });
}

std::optional<bool> RichTextBox::SelBold() const {
    return selectionValue<bool>(
        *this, [](const QTextCharFormat& format) { return format.fontWeight() > QFont::Medium; });
}

std::optional<bool> RichTextBox::SelItalic() const {
    return selectionValue<bool>(*this,
                                [](const QTextCharFormat& format) { return format.fontItalic(); });
}

std::optional<bool> RichTextBox::SelUnderline() const {
    return selectionValue<bool>(
        *this, [](const QTextCharFormat& format) { return format.fontUnderline(); });
}

std::optional<bool> RichTextBox::SelStrikeThru() const {
    return selectionValue<bool>(
        *this, [](const QTextCharFormat& format) { return format.fontStrikeOut(); });
}

void RichTextBox::setSelFontName(const QString& name) {
    QTextCharFormat modifier;
    modifier.setFontFamilies(QStringList{name});
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelFontSize(double points) {
    if (!(points > 0))
        throw Failure(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    QTextCharFormat modifier;
    modifier.setFontPointSize(points);
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelColor(OleColor color) {
    QTextCharFormat modifier;
    modifier.setForeground(toQColor(color, QApplication::palette(this)));
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelBold(bool on) {
    QTextCharFormat modifier;
    modifier.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelItalic(bool on) {
    QTextCharFormat modifier;
    modifier.setFontItalic(on);
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelUnderline(bool on) {
    QTextCharFormat modifier;
    modifier.setFontUnderline(on);
    mergeSelectionFormat(modifier);
}

void RichTextBox::setSelStrikeThru(bool on) {
    QTextCharFormat modifier;
    modifier.setFontStrikeOut(on);
    mergeSelectionFormat(modifier);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& modifier) {
    // The caret's own format lasts only as long as that cursor; an empty paragraph also keeps it
    // as the paragraph's format, so it outlives a caret placed anew.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && cursor.block().length() == 1)
        cursor.mergeBlockCharFormat(modifier);
    mergeCurrentCharFormat(modifier);
}

void RichTextBox::setBackColor(OleColor color) {
    backColor_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, toQColor(color, QApplication::palette(this)));
    setPalette(colors);
}

void RichTextBox::LoadFile(const QString& path, FileType type) {
    const QByteArray bytes = FileBytes::read(path);
    if (type == FileType::PlainText) {
        // A plain-text file has no look of its own: it shows in the box's own font, not in the
        // format of whatever text the caret last stood in.
        const QString text = decodePlainText(bytes);
        replaceContent([&](QTextCursor& cursor) { cursor.insertText(text); });
        return;
    }
    setRichDocument(readRichFile(path, bytes));
}

// The file is read on a thread of its own and its content built into a document that is not
// shown, and so not laid out; that one then takes the old one's place and is laid out a slice at
// a time. The old document stays whole until the end, so that a cancelled load can put it back.
bool RichTextBox::LoadFileInPieces(const QString& path, FileType type,
                                   const std::function<bool(qint64, qint64)>& going) {
    QByteArray bytes = FileBytes::read(path);
    if (type == FileType::RichText)
        checkRichFile(path, bytes);
    const auto reading = [&] { return going(0, ProgressSteps); };
    const auto building = [&](qint64 done, qint64 total) {
        return going(done * ProgressSteps / 2 / std::max<qint64>(total, 1), ProgressSteps);
    };
    auto fresh = std::make_unique<QTextDocument>();
    fresh->setDefaultFont(document()->defaultFont());
    fresh->setDefaultTextOption(document()->defaultTextOption());
    fresh->setDocumentMargin(document()->documentMargin());
    fresh->setUndoRedoEnabled(false);
    // Without a page size of none the document would be laid out, unwrapped, the moment the box
    // makes its layout, which is as the box takes it, all of it in one go: the box then gives it
    // its width and it is laid out again anyway, a slice at a time.
    fresh->setPageSize(QSizeF(0, 0));
    QTextCursor cursor(fresh.get());
    if (type == FileType::PlainText) {
        const std::optional<PlainText> text = TimeSlices::onWorker<PlainText>(
            [bytes = std::move(bytes)] {
                QString decoded = decodePlainText(bytes);
                QList<ParagraphParts::PlainCut> cuts = ParagraphParts::plainCuts(decoded);
                return PlainText{std::move(decoded), std::move(cuts)};
            },
            reading);
        if (!text || !buildInSlices(cursor, *text, building))
            return false;
    } else {
        const std::optional<RichDocument> content = TimeSlices::onWorker<RichDocument>(
            [bytes = std::move(bytes)] {
                RichDocument read = Rtf::read(QByteArrayView(bytes));
                return ParagraphParts::cut(read).value_or(std::move(read));
            },
            reading);
        if (!content || !buildInSlices(cursor, *content, building))
            return false;
    }
    fresh->setUndoRedoEnabled(document()->isUndoRedoEnabled());
    return showInSlices(std::move(fresh), [&](qint64 done, qint64 total) {
        return going((ProgressSteps + done * ProgressSteps / total) / 2, ProgressSteps);
    });
}

bool RichTextBox::buildInSlices(QTextCursor& cursor, const PlainText& content,
                                const std::function<bool(qint64, qint64)>& going) {
    const QString& text = content.text;
    qsizetype done = 0;
    qsizetype nextCut = 0;
    bool more = !text.isEmpty();
    while (more) {
        if (!going(done, text.size()))
            return false;
        cursor.beginEditBlock();
        more = TimeSlices::runSlice([&] {
            const bool cutAhead = nextCut < content.cuts.size();
            const qsizetype cutAt = cutAhead ? content.cuts.at(nextCut).at : text.size();
            // Whole lines, so that a CR LF never splits.
            const qsizetype end = lineEndAfter(text, done + BuildCharacters, cutAt);
            cursor.insertText(QStringView(text).sliced(done, end - done).toString());
            done = end;
            if (cutAhead && done == cutAt) {
                const ParagraphParts::PlainCut cut = content.cuts.at(nextCut++);
                cursor.insertBlock(
                    RichDocumentCursor::continuing(cursor.blockFormat(), cut.breakLength == 0));
                done += cut.breakLength;
            }
            return done < text.size();
        });
        cursor.endEditBlock();
    }
    return true;
}

bool RichTextBox::buildInSlices(QTextCursor& cursor, const RichDocument& content,
                                const std::function<bool(qint64, qint64)>& going) {
    RichDocumentCursor::FormatCache formats;
    RichDocumentCursor::Inserter inserter(cursor, content, formats);
    bool more = !inserter.isDone();
    while (more) {
        if (!going(inserter.paragraphsDone(), content.paragraphs.size()))
            return false;
        cursor.beginEditBlock();
        more = TimeSlices::runSlice([&] { return inserter.insertSome(BuildCharacters); });
        cursor.endEditBlock();
    }
    return true;
}

// The box lets go of a document it made itself by deleting it: the old one is taken from it
// first, to be put back when the load is cancelled, with its caret and scrolling.
bool RichTextBox::showInSlices(std::unique_ptr<QTextDocument> fresh,
                               const std::function<bool(qint64, qint64)>& going) {
    QTextDocument& shown = *fresh;
    QTextDocument* const before = document();
    QObject* const owner = before->parent();
    before->setParent(nullptr);
    std::unique_ptr<QTextDocument> kept(before);
    const QTextCursor caret = textCursor();
    const int scrolled = verticalScrollBar()->value();
    {
        const QScopedValueRollback<bool> replacing(replacing_, true);
        setDocument(&shown);
        fresh.release()->setParent(owner);
        setTextCursor(QTextCursor(&shown));
    }
    if (TimeSlices::layOut(shown, going)) {
        noteCursorMoved();
        return true;
    }
    const QScopedValueRollback<bool> replacing(replacing_, true);
    shown.setParent(nullptr);
    const std::unique_ptr<QTextDocument> dropped(&shown);
    setDocument(before);
    kept.release()->setParent(owner);
    TimeSlices::layOut(*before, [&](qint64, qint64) {
        going(0, ProgressSteps);
        return true;
    });
    setTextCursor(caret);
    verticalScrollBar()->setValue(scrolled);
    return false;
}

void RichTextBox::SaveFile(const QString& path, FileType type) const {
    const QByteArray bytes =
        type == FileType::PlainText ? encodePlainText(Text()) : TextRTF().toLatin1();
    FileBytes::writeAtomically(path, bytes);
}

bool RichTextBox::event(QEvent* event) {
    // Tab is a key like any other here: the handlers see it before any focus change.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            // Not even the parent may take it as a focus move.
            key->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    int keyCode = event->key();
    emit keyDown(keyCode, event->modifiers());
    if (keyCode == 0) {
        event->accept();
        return;
    }
    int keyAscii = keyAsciiOf(*event);
    if (keyAscii != 0) {
        emit keyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    passToTextEdit(event);
}

void RichTextBox::passToTextEdit(QKeyEvent* event) {
    if (isControlLetter(*event) && !isEditingShortcut(event->key())) {
        event->accept();
        return;
    }
    if (isAltCharacter(*event)) {
        event->ignore();
        return;
    }
    // Every Enter (also Shift+Enter and Ctrl+Enter) starts a paragraph: the documents have no
    // line breaks inside a paragraph.
    if (isEnter(*event) && !event->modifiers().testFlag(Qt::AltModifier)) {
        QKeyEvent plain(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    const int lengthBefore = document()->characterCount();
    const QTextCharFormat formatBefore = textCursor().charFormat();
    QTextEdit::keyPressEvent(event);
    if (document()->characterCount() < lengthBefore)
        keepFormatOfEmptiedParagraph(formatBefore);
}

// Deleting the last characters of a paragraph keeps their format for what is typed next, as
// the platform control does; a QTextEdit would fall back to the paragraph's own format.
void RichTextBox::keepFormatOfEmptiedParagraph(const QTextCharFormat& format) {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.block().length() != 1)
        return;
    cursor.joinPreviousEditBlock();
    cursor.setBlockCharFormat(format);
    cursor.endEditBlock();
    setCurrentCharFormat(format);
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    emit gotFocus();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || !rtfOf(*source).isEmpty();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    auto* data = new QMimeData;
    QString text = RichDocumentCursor::plainText(*document(), from, to);
    data->setText(text.replace(LineBreaks::CrLf, QStringLiteral("\n")));
    const RichDocument selection = RichDocumentCursor::read(*document(), from, to, charset_);
    data->setData(rtfMimeTypes.first(), Rtf::write(selection).toLatin1());
    return data;
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // Only plain text and RTF come in: pasted HTML could carry images and remote resources.
    QTextCursor cursor = textCursor();
    const QByteArray rtf = rtfOf(*source);
    if (!rtf.isEmpty())
        RichDocumentCursor::insert(cursor, Rtf::read(QByteArrayView(rtf)));
    else if (source->hasText())
        cursor.insertText(source->text());
    setTextCursor(cursor);
}

QVariant RichTextBox::loadResource(int, const QUrl&) {
    return {};
}

void RichTextBox::noteCursorMoved() {
    if (replacing_)
        return;
    const QTextCursor cursor = textCursor();
    if (cursor.position() == reportedPosition_ && cursor.anchor() == reportedAnchor_)
        return;
    reportedPosition_ = cursor.position();
    reportedAnchor_ = cursor.anchor();
    emit selChange();
}
