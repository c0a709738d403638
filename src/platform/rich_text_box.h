#pragma once

#include "ole_color.h"
#include "rich_text.h"

#include <QTextEdit>

#include <optional>

// The rich text box: a QTextEdit that exchanges its content as RTF (our reader and writer) and
// offers the members the program uses, under their familiar names. Reading a character format
// of a selection that mixes formats gives std::nullopt ("mixed").
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class FileType { RichText, PlainText };

    explicit RichTextBox(QWidget* parent = nullptr);

    // Plain characters, paragraphs joined by CR LF; a box holding only formatting reads empty.
    QString Text() const;
    void setText(const QString& text);
    // The whole content as one RTF document; setting replaces the content.
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);

    int SelStart() const;
    void setSelStart(int position); // also collapses the selection, as the platform control does
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text); // plain text in the current insertion format
    void setSelRTF(const QString& rtf);   // formatted text at the caret, no extra empty line
    // Appends a document at the end without touching the rest; costs the same however long the
    // content already is.
    void appendDocument(const RichDocument& document);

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

    OleColor BackColor() const;
    void setBackColor(OleColor color);
    void setFontCharset(int charset);
    int fontCharset() const { return charset_; }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // Throw Failure when the file cannot be read or written.
    void LoadFile(const QString& path, FileType type);
    void SaveFile(const QString& path, FileType type) const;

    QString Tag;
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }

signals:
    // The character code as the platform gives it (13 Enter, 10 Ctrl+Enter, 9 Tab and Ctrl+I,
    // 2 Ctrl+B, ...); a handler that sets it to 0 discards the key.
    void keyPress(int& keyAscii);
    // The key code (Qt::Key) with the modifiers; a handler that sets it to 0 discards the key.
    void keyDown(int& keyCode, Qt::KeyboardModifiers modifiers);
    void selChange();
    void gotFocus();
    void mouseReleased(Qt::MouseButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int charset_ = 0;
    OleColor backColor_ = OleColors::WindowBackground;
};
