// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// Single-byte code pages, built once from glibc's iconv tables: one byte is one character.
// A byte the code page leaves undefined still stands for one character, itself read as Latin-1 or
// a private-use character when that one is taken, so that any bytes survive decode and encode.
// Pages are shared and immutable, so any thread may use them.
class CodePage {
public:
    // The Windows code page with this number (1253 Greek, 1252 Western, ...); null if unknown or
    // multi-byte.
    static const CodePage* windows(int number);
    static const CodePage& greek(); // Windows-1253

    int number() const { return number_; }
    QChar toChar(unsigned char byte) const { return toChar_[byte]; }
    // False for the bytes the code page leaves undefined.
    bool defines(unsigned char byte) const { return defined_[byte]; }
    // The byte of c when the page defines one, in one look-up; 0 when it has none (and for U+0000).
    unsigned char definedByte(QChar c) const { return toByte_[c.unicode()]; }
    std::optional<unsigned char> toByte(QChar c) const {
        if (const unsigned char byte = toByte_[c.unicode()])
            return byte;
        // Byte 0, or a byte the page leaves undefined: its character ends in the byte's number.
        const auto own = static_cast<unsigned char>(c.unicode());
        if (toChar_[own] != c)
            return std::nullopt;
        return own;
    }

    QString decode(QByteArrayView bytes) const;
    // Characters the code page lacks become "?"; a surrogate pair is one character.
    QByteArray encode(QStringView text) const;

    ~CodePage();

private:
    explicit CodePage(int number);
    int number_;
    QChar toChar_[256];
    bool defined_[256] = {};
    // Indexed by UTF-16 unit: the lowest defined byte that stands for the unit, 0 where none does.
    std::unique_ptr<unsigned char[]> toByte_;
    bool valid_ = false;
};
