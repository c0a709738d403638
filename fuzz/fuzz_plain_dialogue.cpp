// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a dialogue saved in plain text (UTF-8, or the Greek code page of older files),
// loaded into a rich text box, saved again as plain text and as rich text and loaded back.
// Nothing may crash, and the text must survive both round trips unchanged.
#include "offscreen_application.h"
#include "platform/rich_text_box.h"
#include "scratch_folder.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The boxes live on to the end, as in the program; the folder goes when the run ends.
struct Fixture {
    RichTextBox box;
    RichTextBox again;
};

std::unique_ptr<QTemporaryDir> folder;
Fixture* fixture = nullptr;

QString path(const char* name) {
    return folder->filePath(QLatin1String(name));
}

void check(bool holds, const char* what, const QString& before, const QString& after) {
    if (holds)
        return;
    std::fprintf(stderr, "%s\nbefore: %s\nafter:  %s\n", what, qPrintable(before),
                 qPrintable(after));
    std::abort();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    folder = makeScratchFolder();
    fixture = new Fixture;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = *fixture;
    const QString input = path("input.txt");
    writeFile(input, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    f.box.LoadFile(input, RichTextBox::FileType::PlainText);
    const QString text = f.box.Text();

    const QString plain = path("plain.txt");
    f.box.SaveFile(plain, RichTextBox::FileType::PlainText);
    f.again.LoadFile(plain, RichTextBox::FileType::PlainText);
    check(f.again.Text() == text, "saved as plain text, the text changed", text, f.again.Text());

    const QString rich = path("rich.rtf");
    f.box.SaveFile(rich, RichTextBox::FileType::RichText);
    f.again.LoadFile(rich, RichTextBox::FileType::RichText);
    check(f.again.Text() == text, "saved as rich text, the text changed", text, f.again.Text());
    return 0;
}
