// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common_dialogs.h"
#include "font_dialog_texts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

// The font dialog: installed fonts, a style, a size, the effects (strikethrough, underline,
// colour) and a sample, its texts in the interface language it opens in. OK refuses a font that is
// neither installed nor substituted and a size outside the limits, saying why and keeping the
// dialog open.
class FontDialog final : public QDialog {
    Q_OBJECT

public:
    FontDialog(const FontChoice& preset, int minSize, int maxSize, bool greek,
               QWidget* parent = nullptr);

    // The choice as the dialog shows it; the size is 0 when the size text is not a number.
    FontChoice choice() const;
    // Why the last OK was refused; empty when it was not.
    QString refusal() const;

    void accept() override;

private:
    void buildLayout();
    void chooseColor();
    void showColor();
    void showSample();
    std::optional<QString> installedFamily() const;
    std::optional<double> size() const;
    QString text(FontDialogTexts::Text which) const;

    bool greek_;
    int minSize_;
    int maxSize_;
    OleColor color_;
    QFontComboBox* family_;
    QComboBox* style_;
    QComboBox* size_;
    QCheckBox* strikethrough_;
    QCheckBox* underline_;
    QPushButton* colorButton_;
    QLabel* sample_;
    QLabel* refusal_;
};
