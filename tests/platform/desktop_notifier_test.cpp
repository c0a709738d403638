// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// A session bus that starts no service on demand, so that no notification server of the
// system's comes up in place of the test's own.
constexpr char BusConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

DesktopNotification notification(const QString& body) {
    return {QStringLiteral("Bob"), body, QStringLiteral("Show")};
}

// Whatever the program's bus connection was sent before this has been handled once it returns:
// the bus keeps the order of what it delivers to one connection.
void settle() {
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    QCoreApplication::processEvents();
}

} // namespace

// A notification server of the test's own, on the private bus.
class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
    };

    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    QList<Call> calls;
    QList<uint> closed;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap&, int) {
        calls.append({replacesId, summary, body, actions});
        // A new id every time, so that a click tells which notification it was on.
        return uint(calls.size() + 100);
    }
    void CloseNotification(uint id) { closed.append(id); }
};

class DesktopNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void withoutAServiceThereIsSilentlyNothing();
    void aServiceThatComesWhileTheBusSaysNoneGetsTheNewest();
    void aBurstCostsTheBusOneCallAndKeepsTheNewest();
    void theBodyIsWrittenAsTheServerReadsIt_data();
    void theBodyIsWrittenAsTheServerReadsIt();
    void onlyItsOwnShownNotificationIsClicked();
    void withdrawClosesTheShownNotification();

private:
    void serve();
    void emitSignal(const QString& name, const QVariantList& arguments);

    QTemporaryDir busFolder_;
    QProcess bus_;
    std::optional<QDBusConnection> serverBus_;
    std::unique_ptr<FakeServer> server_;
};

// The program's session bus is a private one started here, before anything reaches a bus.
void DesktopNotifierTest::initTestCase() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (Debian package dbus)");
    QFile config(busFolder_.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(BusConfig).arg(busFolder_.path()).toUtf8());
    config.close();
    // The bus ends with the test, also when the test is killed.
    bus_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    bus_.start(daemon, {QStringLiteral("--config-file=") + config.fileName(),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(bus_.waitForStarted());
    QTRY_VERIFY(bus_.canReadLine());
    const QByteArray address = bus_.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    serverBus_ =
        QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("server"));
    QVERIFY(serverBus_->isConnected());
}

void DesktopNotifierTest::init() {
    server_ = std::make_unique<FakeServer>();
}

void DesktopNotifierTest::cleanup() {
    if (serverBus_) {
        serverBus_->unregisterObject(Path);
        serverBus_->unregisterService(Service);
    }
    server_.reset();
}

void DesktopNotifierTest::cleanupTestCase() {
    serverBus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    bus_.kill();
    bus_.waitForFinished();
}

void DesktopNotifierTest::serve() {
    QVERIFY(serverBus_->registerObject(Path, server_.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(serverBus_->registerService(Service));
}

void DesktopNotifierTest::emitSignal(const QString& name, const QVariantList& arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(Path, Service, name);
    signal.setArguments(arguments);
    QVERIFY(serverBus_->send(signal));
}

void DesktopNotifierTest::withoutAServiceThereIsSilentlyNothing() {
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    notifier.notify(notification(QStringLiteral("lost")));
    settle();
    // The service comes later: the next notification reaches it, the lost one never does.
    serve();
    notifier.notify(notification(QStringLiteral("found")));
    QTRY_COMPARE(server_->calls.size(), 1);
    settle();
    QCOMPARE(server_->calls.size(), 1);
    QCOMPARE(server_->calls.front().body, QStringLiteral("found"));
}

// The bus's "no such service" for the first call is handled only after the service has come and
// a second notification was given: that one must not be lost with the first.
void DesktopNotifierTest::aServiceThatComesWhileTheBusSaysNoneGetsTheNewest() {
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    notifier.notify(notification(QStringLiteral("lost")));
    serve();
    notifier.notify(notification(QStringLiteral("found")));
    QTRY_VERIFY(!server_->calls.isEmpty());
    settle();
    QCOMPARE(server_->calls.size(), 1);
    QCOMPARE(server_->calls.back().body, QStringLiteral("found"));
}

void DesktopNotifierTest::aBurstCostsTheBusOneCallAndKeepsTheNewest() {
    serve();
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    for (int i = 1; i <= 100; ++i)
        notifier.notify(notification(QString::number(i)));
    QTRY_COMPARE(server_->calls.size(), 1);
    const FakeServer::Call& first = server_->calls.front();
    QCOMPARE(first.body, QStringLiteral("100"));
    QCOMPARE(first.replacesId, 0u);
    QCOMPARE(first.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Show")}));
    // The next one takes the place of the one shown.
    notifier.notify(notification(QStringLiteral("next")));
    QTRY_COMPARE(server_->calls.size(), 2);
    QCOMPARE(server_->calls.back().replacesId, 101u);
}

void DesktopNotifierTest::theBodyIsWrittenAsTheServerReadsIt_data() {
    QTest::addColumn<bool>("markup");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain text") << false << QStringLiteral("a <b> & \"c\"");
    QTest::newRow("markup") << true << QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot;");
}

void DesktopNotifierTest::theBodyIsWrittenAsTheServerReadsIt() {
    QFETCH(bool, markup);
    QFETCH(QString, body);
    if (markup)
        server_->capabilities.append(QStringLiteral("body-markup"));
    serve();
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    notifier.notify(notification(QStringLiteral("a <b> & \"c\"")));
    QTRY_COMPARE(server_->calls.size(), 1);
    QCOMPARE(server_->calls.front().summary, QStringLiteral("Bob"));
    QCOMPARE(server_->calls.front().body, body);
}

void DesktopNotifierTest::onlyItsOwnShownNotificationIsClicked() {
    serve();
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    QSignalSpy clicked(&notifier, &Notifier::clicked);
    notifier.notify(notification(QStringLiteral("hi")));
    QTRY_COMPARE(server_->calls.size(), 1);
    settle();
    emitSignal(QStringLiteral("ActionInvoked"), {101u, QStringLiteral("default")});
    QTRY_COMPARE(clicked.size(), 1);
    // Another program's notification, another action, and one already closed click nothing;
    // the signals arrive in order, so the click on a new one comes after them all.
    emitSignal(QStringLiteral("ActionInvoked"), {7u, QStringLiteral("default")});
    emitSignal(QStringLiteral("ActionInvoked"), {101u, QStringLiteral("reply")});
    emitSignal(QStringLiteral("NotificationClosed"), {101u, 2u});
    emitSignal(QStringLiteral("ActionInvoked"), {101u, QStringLiteral("default")});
    notifier.notify(notification(QStringLiteral("again")));
    QTRY_COMPARE(server_->calls.size(), 2);
    settle();
    emitSignal(QStringLiteral("ActionInvoked"), {102u, QStringLiteral("default")});
    QTRY_COMPARE(clicked.size(), 2);
    settle();
    QCOMPARE(clicked.size(), 2);
}

void DesktopNotifierTest::withdrawClosesTheShownNotification() {
    serve();
    DesktopNotifier notifier(QStringLiteral("Parlavox"), QStringLiteral("parlavox.test"),
                             QStringLiteral("parlavox"));
    notifier.notify(notification(QStringLiteral("shown")));
    QTRY_COMPARE(server_->calls.size(), 1);
    settle();
    notifier.withdraw();
    QTRY_COMPARE(server_->closed, QList<uint>{101u});
    // Withdrawn while its call is still on its way: it is closed as soon as its id is known.
    notifier.notify(notification(QStringLiteral("on its way")));
    notifier.withdraw();
    QTRY_COMPARE(server_->closed, (QList<uint>{101u, 102u}));
    QCOMPARE(server_->calls.size(), 2);
}

QTEST_MAIN(DesktopNotifierTest)
#include "desktop_notifier_test.moc"
