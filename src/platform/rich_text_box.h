// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ole_color.h"
#include "paragraph_parts.h"
#include "rich_document_cursor.h"
#include "rich_text.h"

#include <QTextEdit>

#include <functional>
#include <memory>
#include <optional>

// The rich text box: a QTextEdit that exchanges its content as RTF (our reader and writer) and
// offers the members the program uses, under their familiar names. Reading a character format
// of a selection that mixes formats gives std::nullopt ("mixed").
//
// Positions count QTextDocument characters: a paragraph break is one character, although Text
// writes it as CR LF. Positions beyond the end mean the end, so SelStart = length of Text puts
// the caret at the end. A box that only ever grows (the dialogue) should switch undo off with
// setUndoRedoEnabled(false), or its undo stack keeps a second copy of everything appended.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class FileType { RichText, PlainText };

    explicit RichTextBox(QWidget* parent = nullptr);

    // Plain characters, paragraphs joined by CR LF; a box holding only formatting reads empty.
    QString Text() const;
    // Replaces the content; the new characters keep the insertion format of the caret, so
    // emptying a box does not forget the format of what is typed next.
    void setText(const QString& text);
    // The whole content as one RTF document; setting replaces the content.
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    RichDocument richDocument() const;
    void setRichDocument(const RichDocument& document);

    int SelStart() const;
    void setSelStart(int position); // also collapses the selection, as the platform control does
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text); // plain text in the current insertion format
    void setSelRTF(const QString& rtf);   // formatted text at the caret, no extra empty line
    // Appends a document at the end without touching the rest; costs the same however long the
    // content already is. A long one goes in and is laid out a piece at a time, with `between`
    // called after each piece but the last. A long paragraph goes in as parts (ParagraphParts);
    // Text, TextRTF and richDocument read the parts back as the one paragraph they were. A part
    // is a few screens of wrapped text; a word that long is a line running far past the edge, and
    // a screen of such lines is still quick to lay out anew when the box's width changes (as it
    // does when the scroll bar first appears).
    static constexpr qsizetype LongestAppendedParagraph = ParagraphParts::Longest;
    void appendDocument(const RichDocument& document, const std::function<void()>& between = {});
    // The position after the last character, the caret position of "at the end".
    int endPosition() const;

    // Default text reads as the box's font and its palette's text colour.
    std::optional<QString> SelFontName() const;
    std::optional<double> SelFontSize() const;
    std::optional<OleColor> SelColor() const;
    std::optional<bool> SelBold() const;
    std::optional<bool> SelItalic() const;
    std::optional<bool> SelUnderline() const;
    std::optional<bool> SelStrikeThru() const;
    void setSelFontName(const QString& name);
    void setSelFontSize(double points);
    void setSelColor(OleColor color);
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelStrikeThru(bool on);

    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);
    // The character set of runs that carry none of their own (typed text), as RTF writes it.
    void setFontCharset(int charset) { charset_ = charset; }
    int fontCharset() const { return charset_; }
    void setLocked(bool locked) { setReadOnly(locked); }

    // Throw Failure when the file cannot be read or written.
    void LoadFile(const QString& path, FileType type);
    // The same, a slice of time at a time, `going` running between the slices with how far the
    // load is (done of total). When it answers false the box is left as it was and the load
    // answers false.
    bool LoadFileInPieces(const QString& path, FileType type,
                          const std::function<bool(qint64, qint64)>& going);
    void SaveFile(const QString& path, FileType type) const;

    QString Tag;

signals:
    // The character code as the platform gives it (13 Enter, 10 Ctrl+Enter, 9 Tab and Ctrl+I,
    // 2 Ctrl+B, ...); a handler that sets it to 0 discards the key.
    void keyPress(int& keyAscii);
    // The key code (Qt::Key) with the modifiers, raised before keyPress; a handler that sets it
    // to 0 discards the key, and no keyPress follows.
    void keyDown(int& keyCode, Qt::KeyboardModifiers modifiers);
    void selChange();
    void gotFocus();
    void mouseReleased(Qt::MouseButton button);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void replaceContent(const std::function<void(QTextCursor&)>& fill);
    // A plain-text file's text, and where its long lines are cut.
    struct PlainText {
        QString text;
        QList<ParagraphParts::PlainCut> cuts;
    };

    static bool buildInSlices(QTextCursor& cursor, const PlainText& content,
                              const std::function<bool(qint64, qint64)>& going);
    static bool buildInSlices(QTextCursor& cursor, const RichDocument& content,
                              const std::function<bool(qint64, qint64)>& going);
    bool showInSlices(std::unique_ptr<QTextDocument> fresh,
                      const std::function<bool(qint64, qint64)>& going);
    void passToTextEdit(QKeyEvent* event);
    void keepFormatOfEmptiedParagraph(const QTextCharFormat& format);
    void mergeSelectionFormat(const QTextCharFormat& modifier);
    void noteCursorMoved();

    RichDocumentCursor::FormatCache appendedFormats_;
    int charset_ = 0;
    OleColor backColor_ = OleColors::WindowBackground;
    int reportedPosition_ = 0;
    int reportedAnchor_ = 0;
    bool replacing_ = false;
};
