// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_about.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/program_icon.h"
#include "platform/proportional_resizer.h"
#include "platform/twips.h"
#include "shell/about_box_design.h"
#include "shell/about_box_texts.h"
#include "shell/context_help.h"
#include "shell/frm_main.h"
#include "shell/system_info.h"

#include <algorithm>
#include <utility>

// Builds the About box from its design tables, fills it in the language of the moment and runs it
// modally over the main window. The constructor makes, places and wires the widgets; load then
// adds what depends on the program's state: texts, version and position. ShowAboutBox takes these
// steps in order and leaves before exec if the program ended during load. Widgets are found by
// object name, so the names given in buildElements have to agree with those in the design table.
FrmAbout::FrmAbout(Parlavox& p, QWidget* parent)
    : QDialog(parent)
    , p_(p) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowIcon(ProgramIcon::icon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(7.8);
    // Set before the elements are made, since buildElements derives the title's bold font from the
    // font lblTitle has by then.
    setFont(font);
    buildElements();
    wireEvents();
    resize(twipsToPixels(*this, AboutBoxDesign::ClientWidth),
           twipsToPixels(*this, AboutBoxDesign::ClientHeight));
    // Created after the resize, because it is handed the size for which the elements were laid
    // out.
    freeSizer1 = new ProportionalResizer(this, size());
    freeSizer1->setObjectName(QStringLiteral("freeSizer1"));
    // A copy that ends (a failure report answered Yes) takes its About box with it.
    connect(&p_, &Parlavox::ended, this, &QDialog::reject);
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::buildElements() {
    auto label = [this](const char* name) {
        auto* made = new Label(this);
        made->setObjectName(QLatin1String(name));
        made->setAutoFillBackground(false);
        made->setWordWrap(true);
        made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return made;
    };
    picIcon = label("picIcon");
    // Relies on the window icon, which the constructor sets before it calls buildElements.
    picIcon->setPicture(ProgramIcon::emblem(windowIcon()));
    lblTitle = label("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = label("lblVersion");
    lblDescription = label("lblDescription");
    lblDisclaimer = label("lblDisclaimer");
    cmdOK = new CommandButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new CommandButton(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Without auto-default the button does not become the dialog's default when it gets the focus,
    // so Return goes on meaning OK.
    cmdSysInfo->setAutoDefault(false);

    for (const AboutBoxDesign::Rule& rule : AboutBoxDesign::rules()) {
        auto* line = new QWidget(this);
        line->setObjectName(QLatin1String(rule.name));
        line->setAutoFillBackground(true);
        QPalette colors = line->palette();
        colors.setColor(QPalette::Window, toQColor(rule.color, colors));
        line->setPalette(colors);
        // At 96 dpi the rules of 15 and 30 twips are one and two pixels thick. The lower bound
        // keeps a rule visible on a coarser screen: at 40 dpi, 15 twips come to 0.42 and would
        // round to 0.
        line->setGeometry(twipsToPixels(*this, rule.left), twipsToPixels(*this, rule.top),
                          twipsToPixels(*this, rule.width),
                          std::max(1, twipsToPixels(*this, rule.height)));
    }

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const AboutBoxDesign::Element& design : AboutBoxDesign::elements()) {
        // Each name in elements() must belong to a child made above, as the widget is used right
        // away.
        auto* widget = findChild<QWidget*>(QLatin1String(design.name));
        widget->setGeometry(twipsToPixels(*this, design.left), twipsToPixels(*this, design.top),
                            twipsToPixels(*this, design.width),
                            twipsToPixels(*this, design.height));
        // The table numbers the labels as well; only widgets that accept the Tab key join the
        // chain.
        if (design.tabIndex >= 0 && (widget->focusPolicy() & Qt::TabFocus))
            tabOrder.emplace_back(design.tabIndex, widget);
    }
    // The table does not run in tab order: cmdOK has index 0 but stands after the elements with 2
    // to 6.
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links each widget to the one before it; a list of one or none needs no link, and the loop
    // does not run.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

// Has to follow buildElements, because it looks the elements up by name to connect their mouse
// releases to their help topics.
void FrmAbout::wireEvents() {
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(p_); });
    for (const AboutBoxDesign::Element& design : AboutBoxDesign::elements()) {
        const int number = design.helpNumber;
        auto showHelp = [this, number](Qt::MouseButton button) {
            ShowWhatsThis(p_, number, button);
        };
        auto* widget = findChild<QWidget*>(QLatin1String(design.name));
        if (auto* asLabel = qobject_cast<Label*>(widget))
            connect(asLabel, &Label::mouseReleased, this, showHelp);
        else if (auto* asButton = qobject_cast<CommandButton*>(widget))
            connect(asButton, &CommandButton::mouseReleased, this, showHelp);
    }
}

void FrmAbout::load() {
    RunHandler(p_, "220", Closing::None, [&] {
        freeSizer1->windowLoaded();
        setTexts();
        // Appends to the caption that setTexts has just written, so the order matters; the result
        // reads like "Version 2000.0003.0001".
        lblVersion->setText(lblVersion->text() + AboutBoxTexts::versionNumber());
        placeOverMainWindow();
    });
}

void FrmAbout::setTexts() {
    const bool greek = p_.IsGreek;
    setWindowTitle(AboutBoxTexts::text("frmAbout", greek));
    lblTitle->setText(AboutBoxTexts::text("lblTitle", greek));
    lblVersion->setText(AboutBoxTexts::text("lblVersion", greek));
    lblDescription->setText(AboutBoxTexts::text("lblDescription", greek));
    lblDisclaimer->setText(AboutBoxTexts::text("lblDisclaimer", greek));
    cmdOK->setText(AboutBoxTexts::text("cmdOK", greek));
    cmdSysInfo->setText(AboutBoxTexts::text("cmdSysInfo", greek));
}

// Centres a rectangle of the box's size on the main window, frame included. A box of 400 by 200
// over a centre at (500, 400) goes to about (300, 300).
void FrmAbout::placeOverMainWindow() {
    QRect placed(QPoint(), size());
    placed.moveCenter(p_.frmMain().frameGeometry().center());
    move(placed.topLeft());
}

void ShowAboutBox(Parlavox& p) {
    // Lives on the stack although it has a parent: exec returns only once the box is closed, and
    // the box is destroyed on leaving this function, which also takes it off the main window's
    // children.
    FrmAbout box(p, &p.frmMain());
    box.load();
    if (p.isEnded())
        return;
    const EventLoopScope modal(p);
    box.exec();
    modal.closed();
}
