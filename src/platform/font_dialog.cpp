// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using FontDialogTexts::Text;

// Lets the user pick a font and shows the pick live. Changes to the family, style, size and effect
// fields run showSample(), which gathers them again through choice(); the colour is held in color_
// because no field stores it, so chooseColor() refreshes the button and the sample itself. OK
// leads to accept(), which checks the family, then the size, and leaves its reason in refusal_
// when it keeps the dialog open. The Style values are the row numbers of the style box, so their
// order must match the order in which the constructor adds the rows.
enum Style { Regular, Italic, Bold, BoldItalic };

} // namespace

FontDialog::FontDialog(const FontChoice& preset, int minSize, int maxSize, bool greek,
                       QWidget* parent)
    : QDialog(parent)
    , greek_(greek)
    , minSize_(minSize)
    , maxSize_(maxSize)
    , color_(preset.color)
    , family_(new QFontComboBox(this))
    , style_(new QComboBox(this))
    , size_(new QComboBox(this))
    , strikethrough_(new QCheckBox(text(Text::Strikeout), this))
    , underline_(new QCheckBox(text(Text::Underline), this))
    , colorButton_(new QPushButton(text(Text::Color), this))
    , sample_(new QLabel(QStringLiteral("AaBbYyZz ΑαΒβΨψΩω"), this))
    , refusal_(new QLabel(this)) {
    setWindowTitle(text(Text::Title));
    family_->setObjectName(QStringLiteral("family"));
    style_->setObjectName(QStringLiteral("style"));
    size_->setObjectName(QStringLiteral("size"));
    strikethrough_->setObjectName(QStringLiteral("strikethrough"));
    underline_->setObjectName(QStringLiteral("underline"));
    colorButton_->setObjectName(QStringLiteral("color"));

    family_->setCurrentFont(QFont(preset.name));
    // Keeps the preset's own name in the field even when the list has no such font.
    family_->setEditText(preset.name);
    style_->addItems(
        {text(Text::Regular), text(Text::Italic), text(Text::Bold), text(Text::BoldItalic)});
    // Works because Italic is 1 and Bold is 2: bold and italic together give 2 + 1 = 3, which is
    // BoldItalic. Renumbering Style would break this sum.
    style_->setCurrentIndex((preset.bold ? Bold : Regular) + (preset.italic ? Italic : Regular));
    size_->setEditable(true);
    for (int points = minSize; points <= maxSize; ++points)
        size_->addItem(QLocale().toString(points));
    // Up to six significant digits and no trailing zeros, so 8.25 stays 8.25 and 12 shows as 12.
    // The number is written in the default locale, which size() tries first when reading it back.
    size_->setEditText(QLocale().toString(preset.size, 'g', 6));
    strikethrough_->setChecked(preset.strikethrough);
    underline_->setChecked(preset.underline);
    sample_->setMinimumHeight(48);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);
    QPalette warning = refusal_->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    refusal_->setPalette(warning);
    refusal_->setWordWrap(true);

    buildLayout();
    showColor();
    showSample();
    // Connected after the fields hold the preset, so filling them does not redraw the sample each
    // time; the direct calls above draw the first state.
    connect(family_, &QFontComboBox::currentTextChanged, this, &FontDialog::showSample);
    connect(style_, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);
    connect(size_, &QComboBox::currentTextChanged, this, &FontDialog::showSample);
    connect(strikethrough_, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(underline_, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(colorButton_, &QPushButton::clicked, this, &FontDialog::chooseColor);
}

// A row added with a text gets a label tied to its field, so the "&" in that text gives the field
// its shortcut key.
void FontDialog::buildLayout() {
    auto* fields = new QFormLayout;
    fields->addRow(text(Text::FontLabel), family_);
    fields->addRow(text(Text::StyleLabel), style_);
    fields->addRow(text(Text::SizeLabel), size_);

    auto* effects = new QGroupBox(text(Text::Effects), this);
    auto* effectsLayout = new QHBoxLayout(effects);
    effectsLayout->addWidget(strikethrough_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addWidget(colorButton_);

    auto* sampleBox = new QGroupBox(text(Text::Sample), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text(Text::Ok), QDialogButtonBox::AcceptRole);
    buttons->addButton(text(Text::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
}

// Checks no limits, so showSample() can call it while the user is still typing; accept() compares
// the size with the limits. A family found in the list comes back in the list's spelling: "arial"
// typed where "Arial" is installed gives "Arial". A name that is not found is returned as typed,
// without the spaces around it.
FontChoice FontDialog::choice() const {
    FontChoice chosen;
    chosen.name = installedFamily().value_or(family_->currentText().trimmed());
    chosen.size = size().value_or(0);
    const int style = style_->currentIndex();
    chosen.bold = style == Bold || style == BoldItalic;
    chosen.italic = style == Italic || style == BoldItalic;
    chosen.underline = underline_->isChecked();
    chosen.strikethrough = strikethrough_->isChecked();
    chosen.color = color_;
    return chosen;
}

QString FontDialog::refusal() const {
    return refusal_->text();
}

// A refusal moves the focus to the field at fault, and its message stays until a later OK replaces
// or clears it.
void FontDialog::accept() {
    if (!installedFamily()) {
        refusal_->setText(text(Text::NoSuchFont));
        family_->setFocus();
        return;
    }
    const std::optional<double> points = size();
    // The empty case must be tested first, since an empty optional may not be dereferenced. The
    // limits themselves are allowed: with 8 and 72, a size of 8 passes and 7.5 is refused.
    if (!points || *points < minSize_ || *points > maxSize_) {
        refusal_->setText(
            text(Text::SizeRange).arg(QString::number(minSize_), QString::number(maxSize_)));
        size_->setFocus();
        size_->lineEdit()->selectAll();
        return;
    }
    refusal_->clear();
    QDialog::accept();
}

void FontDialog::chooseColor() {
    const QColor chosen =
        QColorDialog::getColor(toQColor(color_, palette()), this, text(Text::ColorTitle),
                               QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour; the current one is then kept.
    if (!chosen.isValid())
        return;
    color_ = toOleColor(chosen);
    showColor();
    showSample();
}

void FontDialog::showColor() {
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(color_, palette()));
    colorButton_->setIcon(QIcon(swatch));
}

void FontDialog::showSample() {
    const FontChoice shown = choice();
    QFont font(shown.name);
    // Qt accepts only point sizes above zero. Text that is no number arrives here as 0, and the
    // sample then keeps the default font size.
    if (shown.size > 0)
        font.setPointSizeF(shown.size);
    font.setBold(shown.bold);
    font.setItalic(shown.italic);
    font.setUnderline(shown.underline);
    font.setStrikeOut(shown.strikethrough);
    sample_->setFont(font);
    QPalette colors = sample_->palette();
    colors.setColor(QPalette::WindowText, toQColor(color_, palette()));
    sample_->setPalette(colors);
}

// Looks through the installed families first, ignoring case, and only then at the substitutes. An
// empty field gives nullopt, so accept() refuses it.
std::optional<QString> FontDialog::installedFamily() const {
    const QString typed = family_->currentText().trimmed();
    for (const QString& family : QFontDatabase::families()) {
        if (family.compare(typed, Qt::CaseInsensitive) == 0)
            return family;
    }
    // A design font missing here draws through its substitute, so the text already shows in it.
    if (!typed.isEmpty() && !QFont::substitutes(typed).isEmpty())
        return typed;
    return std::nullopt;
}

QString FontDialog::text(Text which) const {
    return FontDialogTexts::text(which, greek_);
}

std::optional<double> FontDialog::size() const {
    const QString text = size_->currentText().trimmed();
    bool ok = false;
    double points = QLocale().toDouble(text, &ok);
    // Text that the user's locale rejects gets a second try with a point as the decimal sign. The
    // second call sets ok anew, so the check below covers both tries.
    if (!ok)
        points = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return points;
}
