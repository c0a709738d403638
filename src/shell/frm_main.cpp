// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_main.h"

#include "main_window_design.h"
#include "platform/label.h"
#include "platform/program_icon.h"
#include "platform/proportional_resizer.h"
#include "platform/repaint_pacer.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_conventions.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "platform/toggle_button.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Builds the main window from the design tables and governs how it is sized and closed. The
// constructor makes the elements, then the menus, then sizes the window; the first showing sizes
// it again. placeElements finds widgets by object name, and buildMenus stores menus and actions in
// the window's members through member pointers held in the tables. A close asked for by the user
// only emits closeRequested, while unloadFromCode sets unloading_, which lets closeEvent accept
// the close.
QFont toggleFont(bool italic, bool underline) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(7.8);
    font.setBold(true);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

// The emblem and icon live in the application library, which a static link would otherwise drop.
static void initResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function is static instead of
    // standing in the unnamed namespace above.
    Q_INIT_RESOURCE(resources);
}

FrmMain::FrmMain(std::vector<MainWindowDesign::MenuItem> menu, QWidget* parent)
    : QMainWindow(parent)
    , menu_(std::move(menu)) {
    // Comes before the icon is asked for, since the icon is one of these resources.
    initResources();
    setWindowIcon(ProgramIcon::icon());
    buildElements();
    buildMenus();
    // Needs the height of the menu bar and so follows buildMenus.
    resize(designSize());
    new RepaintPacer(*this);
}

FrmMain::~FrmMain() = default;

QSize FrmMain::designSize() const {
    // Only the height gets an addition: the design measures the client area, and the menu bar
    // takes its room above it.
    return QSize(twipsToPixels(MainWindowDesign::ClientWidth),
                 twipsToPixels(MainWindowDesign::ClientHeight) + menuBar()->sizeHint().height());
}

void FrmMain::showEvent(QShowEvent* event) {
    // The menu bar has its captions only once the language is applied: the first showing gives
    // the client area its design size under the bar as it now is.
    if (!shownBefore_) {
        // Later showings skip the resize and keep whatever size the window has been given since.
        shownBefore_ = true;
        resize(designSize());
    }
    QMainWindow::showEvent(event);
}

// Uses the vertical DPI for widths too, so the design keeps its proportions. At 96 dpi the 372
// twips of the status light are 24.8 and become 25 pixels.
int FrmMain::twipsToPixels(int twips) const {
    const QScreen* screen = this->screen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

void FrmMain::buildElements() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(7.8);
    client->setFont(windowFont);

    auto label = [client](const char* name) {
        auto* made = new Label(client);
        // The name is the key by which placeElements finds the widget, so it has to match the
        // design table.
        made->setObjectName(QLatin1String(name));
        return made;
    };
    lblStatus = label("lblStatus");
    lblCurrentDateTime = label("lblCurrentDateTime");
    lblChatStartDateTime = label("lblChatStartDateTime");
    lblLocalIP = label("lblLocalIP");
    lblLocalPort = label("lblLocalPort");
    lblChatDuration = label("lblChatDuration");
    lblRemoteIP = label("lblRemoteIP");
    lblRemotePort = label("lblRemotePort");
    lblBytesSent = label("lblBytesSent");
    lblBytesReceived = label("lblBytesReceived");
    picCopyright = label("picCopyright");
    picCopyright->setPicture(ProgramIcon::emblem(windowIcon()));
    picCopyright->setAutoFillBackground(false);
    lblCopyright = label("lblCopyright");
    lblCopyright->setForeColor(0x00C00000);
    lblCopyright->setWordWrap(true);
    lblLocalNickname = label("lblLocalNickname");
    lblRemoteNickname = label("lblRemoteNickname");
    lblColor = label("lblColor");
    // An IPv6 address can be wider than its label: both of its ends stay in sight.
    lblStatus->setElideMode(Qt::ElideRight);
    lblLocalIP->setElideMode(Qt::ElideMiddle);
    lblRemoteIP->setElideMode(Qt::ElideMiddle);

    picShape = new QWidget(client);
    picShape->setObjectName(QStringLiteral("picShape"));
    shpStatus = new Shape(picShape);
    shpStatus->setObjectName(QStringLiteral("shpStatus"));

    rtbData = new RichTextBox(client);
    rtbData->setObjectName(QStringLiteral("rtbData"));
    // Focus by click alone keeps rtbData out of the tab order, which placeElements builds from the
    // widgets with the TabFocus flag.
    rtbData->setFocusPolicy(Qt::ClickFocus);
    rtbData->setUndoRedoEnabled(false);
    rtbData->setFontCharset(Rtf::GreekCharset);
    rtbCommands = new RichTextBox(client);
    rtbCommands->setObjectName(QStringLiteral("rtbCommands"));
    rtbRemote = new RichTextBox(client);
    rtbRemote->setObjectName(QStringLiteral("rtbRemote"));
    rtbRemote->hide();
    rtbRemote->setUndoRedoEnabled(false);

    chkBold = new ToggleButton(QStringLiteral("B"), client);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    chkBold->setFont(toggleFont(false, false));
    chkItalics = new ToggleButton(QStringLiteral("I"), client);
    chkItalics->setObjectName(QStringLiteral("chkItalics"));
    chkItalics->setFont(toggleFont(true, false));
    chkUnderline = new ToggleButton(QStringLiteral("U"), client);
    chkUnderline->setObjectName(QStringLiteral("chkUnderline"));
    chkUnderline->setFont(toggleFont(false, true));

    // Follows the last widget of the design, because placeElements finds only children that exist
    // by now and reads the focus policies set above.
    placeElements(*client);
    const int light = twipsToPixels(372);
    // Counted from the corner of picShape, the parent, and not from that of the client area.
    shpStatus->setGeometry(0, 0, light, light);

    sckControl = new SocketControl(this);
    sckControl->setObjectName(QStringLiteral("sckControl"));
    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    // One tick a second once the timer runs; it is not started here.
    tmrTimer->setInterval(1000);
    // Gets the design size worked out from the twips, because the window is resized only after
    // buildElements returns and client does not have that size yet.
    freeSizer1 =
        new ProportionalResizer(client, QSize(twipsToPixels(MainWindowDesign::ClientWidth),
                                              twipsToPixels(MainWindowDesign::ClientHeight)));
    freeSizer1->setObjectName(QStringLiteral("freeSizer1"));
}

void FrmMain::placeElements(const QWidget& client) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const MainWindowDesign::Element& design : MainWindowDesign::elements()) {
        auto* widget = client.findChild<QWidget*>(QLatin1String(design.name));
        widget->setGeometry(twipsToPixels(design.left), twipsToPixels(design.top),
                            twipsToPixels(design.width), twipsToPixels(design.height));
        // An entry without a back color leaves the label as it is, and a color given for a widget
        // of another class is passed over.
        if (design.backColor) {
            if (auto* asLabel = qobject_cast<Label*>(widget))
                asLabel->setBackColor(*design.backColor);
        }
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder.emplace_back(design.tabIndex, widget);
    }
    // Only the index is compared, so widgets with equal indexes may end up in either order.
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void FrmMain::buildMenus() {
    // The menu being filled: a title row sets it and the rows after it add to it, so the table has
    // to begin with a title.
    QMenu* current = nullptr;
    for (const MainWindowDesign::MenuItem& item : menu_) {
        if (!item.name) {
            current->addSeparator();
            continue;
        }
        const QString name = QLatin1String(item.name);
        const std::vector<MainWindowDesign::MenuTitle>& titles = MainWindowDesign::menuTitles();
        // A name found among the titles opens a new menu; any other named row becomes an action in
        // the current one.
        const auto title = std::find_if(titles.begin(), titles.end(), [&](const auto& candidate) {
            return name == QLatin1String(candidate.name);
        });
        if (title != titles.end()) {
            current = menuBar()->addMenu(QString());
            current->setObjectName(name);
            // title->element points to a member of this window, which from here on holds the new
            // menu.
            this->*title->element = current;
            continue;
        }
        QAction* action = current->addAction(QString());
        // MenuHelpKey reads this name from the highlighted action to find its help topic.
        action->setObjectName(name);
        action->setShortcut(item.shortcut);
        action->setCheckable(item.checkable);
        // Not every item has a member to be stored in; one without is still reachable by its
        // object name.
        if (item.element)
            this->*item.element = action;
    }
}

void FrmMain::unloadFromCode() {
    // Set before close(), because closeEvent runs within that call and reads the flag.
    unloading_ = true;
    close();
}

// Goes the same way as a close by the user: closeEvent emits closeRequested, and the window stays
// open unless unloadFromCode has been called by the time the event is decided.
void FrmMain::requestClose() {
    close();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Skipped when the close comes from unloadFromCode, so that code which has already decided to
    // unload does not raise the request again.
    if (!unloading_)
        emit closeRequested();
    // An unload from code inside the request's handler cannot close the window anew while this
    // close is under way, so this very event carries it out.
    event->setAccepted(unloading_);
}
