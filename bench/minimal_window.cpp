// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: the cheapest honest way for a Qt program to show a window
// like Parlavox's, the same elements at fixed places in a main window: a menu bar of five menus
// holding 35 items, each with its key, 12 of them checkable, and 13 separators; a status panel of
// 15 coloured labels, three of them with text, and the emblem; a dialogue box and a command box;
// three bold toggle buttons; the window icon and the emblem drawn from the program's SVG.
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

struct Item {
    const char* caption;
    QKeyCombination key;
    bool checkable = false;
    bool afterSeparator = false;
};

struct Menu {
    const char* title;
    std::initializer_list<Item> items;
};

const Menu menus[] = {
    {"&File",
     {{"Macros folder", Qt::SHIFT | Qt::Key_F8},
      {"Log folder", Qt::CTRL | Qt::Key_F8},
      {"Log dialogue", Qt::CTRL | Qt::Key_L, true, true},
      {"Load dialogue", Qt::CTRL | Qt::Key_O, false, true},
      {"Save dialogue as", QKeyCombination(Qt::Key_F8)},
      {"Exit", Qt::CTRL | Qt::Key_F12, false, true}}},
    {"&Communication",
     {{"Wait", Qt::CTRL | Qt::Key_W},
      {"Call", Qt::CTRL | Qt::Key_P},
      {"Cancel", Qt::CTRL | Qt::Key_Q, false, true},
      {"Close", Qt::CTRL | Qt::Key_H},
      {"Refresh IP", Qt::CTRL | Qt::Key_R, false, true},
      {"Encrypted calls", QKeyCombination(Qt::Key_F7), true, true},
      {"Open the port on the router", Qt::CTRL | Qt::Key_M, true}}},
    {"F&ormat",
     {{"Bold", Qt::CTRL | Qt::Key_B, true},
      {"Italics", Qt::CTRL | Qt::Key_I, true},
      {"Underlined", Qt::CTRL | Qt::Key_U, true},
      {"Font size", Qt::CTRL | Qt::Key_S},
      {"Font color", Qt::CTRL | Qt::Key_K},
      {"Font settings", Qt::CTRL | Qt::Key_F},
      {"Dialogue back color", Qt::SHIFT | Qt::Key_F4, false, true},
      {"Commands back color", Qt::CTRL | Qt::Key_F4}}},
    {"&Tools",
     {{"Nickname", Qt::CTRL | Qt::Key_N},
      {"Edit macros", QKeyCombination(Qt::Key_F9), false, true},
      {"Save macro", Qt::SHIFT | Qt::Key_F9},
      {"Clear dialogue", Qt::SHIFT | Qt::Key_F5, false, true},
      {"Clear commands", Qt::CTRL | Qt::Key_F5},
      {"Clear history", QKeyCombination(Qt::Key_F5)},
      {"Date", Qt::CTRL | Qt::Key_D, true, true},
      {"Time", Qt::CTRL | Qt::Key_T, true},
      {"Always on top", QKeyCombination(Qt::Key_F6), true, true},
      {"Message text in notifications", Qt::SHIFT | Qt::Key_F6, true},
      {"English", Qt::CTRL | Qt::Key_E, true, true},
      {"Greek", Qt::CTRL | Qt::Key_G, true}}},
    {"&Help",
     {{"Detailed", QKeyCombination(Qt::Key_F11)}, {"About", Qt::CTRL | Qt::Key_F11, false, true}}},
};

void buildMenus(QMenuBar& bar) {
    for (const Menu& menu : menus) {
        QMenu* shown = bar.addMenu(QLatin1String(menu.title));
        for (const Item& item : menu.items) {
            if (item.afterSeparator)
                shown->addSeparator();
            QAction* action = shown->addAction(QLatin1String(item.caption));
            action->setShortcut(item.key);
            action->setCheckable(item.checkable);
        }
    }
}

struct Caption {
    int label;
    const char* text;
};

// Five rows of three labels across the top, as the status panel shows them at start: the address,
// the nickname and the copyright in two lines, the rest empty; the emblem below them.
void buildStatusPanel(QWidget& client, const QIcon& icon) {
    const Caption captions[] = {{3, "192.0.2.2"},
                                {9, "Bench"},
                                {14, "\u00A9 Parlavox, 2027-01-03\nThe Parlavox developers"}};
    QLabel* labels[15];
    for (int i = 0; i < 15; ++i) {
        labels[i] = new QLabel(&client);
        labels[i]->setAutoFillBackground(true);
        QPalette colors = labels[i]->palette();
        colors.setColor(QPalette::Window, QColor::fromHsv(i * 24, 40, 255));
        labels[i]->setPalette(colors);
        labels[i]->setGeometry(8 + i % 3 * 206, 4 + i / 3 * 18, 200, i == 14 ? 34 : 16);
    }
    for (const Caption& caption : captions)
        labels[caption.label]->setText(QString::fromUtf8(caption.text));
    auto* emblem = new QLabel(&client);
    emblem->setPixmap(icon.pixmap(QSize(128, 128)));
    emblem->setScaledContents(true);
    emblem->setGeometry(300, 96, 29, 29);
}

void buildToggles(QWidget& client) {
    const char* const captions[] = {"B", "I", "U"};
    for (int i = 0; i < 3; ++i) {
        auto* toggle = new QPushButton(QLatin1String(captions[i]), &client);
        toggle->setCheckable(true);
        QFont font = toggle->font();
        font.setBold(true);
        font.setItalic(i == 1);
        font.setUnderline(i == 2);
        toggle->setFont(font);
        toggle->setGeometry(530 + i * 32, 400, 25, 25);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    const QIcon icon(QStringLiteral(":/parlavox.svg"));
    window.setWindowIcon(icon);
    buildMenus(*window.menuBar());
    auto* client = new QWidget;
    buildStatusPanel(*client, icon);
    (new QTextEdit(client))->setGeometry(8, 130, 624, 265);
    (new QTextEdit(client))->setGeometry(8, 400, 510, 40);
    buildToggles(*client);
    window.setCentralWidget(client);
    window.resize(640, 470);
    window.show();
    return app.exec();
}
