#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Single-byte code pages, built once from glibc's iconv tables: one byte is one character.
class CodePage {
public:
    // The Windows code page with this number (1253 Greek, 1252 Western, ...); null if unknown.
    static const CodePage* windows(int number);
    static const CodePage& greek(); // Windows-1253

    QChar toChar(unsigned char byte) const { return toChar_[byte]; }
    std::optional<unsigned char> toByte(QChar c) const;

    QString decode(QByteArrayView bytes) const;
    // Characters the code page lacks become "?".
    QByteArray encode(QStringView text) const;

private:
    explicit CodePage(int number);
    QChar toChar_[256];
    bool valid_ = false;
};
