#include "backend.h"
#include "batchlist.h"
#include "conversioncontroller.h"
#include "desktopsession.h"
#include "singleinstance.h"
#include "startup.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Runs on a private session bus (dbus-run-session) on an X display (xvfb-run,
// no window manager: the window that has the keyboard is the active one), with Debian's dunst as
// the notification server and dbus-monitor watching. Neither the desktop portal nor logind can run
// here: small services on their own connections record what is asked of them, logind's on a second
// private bus that stands in for the system bus.

namespace {

const QString notificationsName = QStringLiteral("org.freedesktop.Notifications");
const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

// The user moves to another program: the keyboard goes to the screen's root
// window, as when another client takes it.
bool focusElsewhere()
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    if (!info.waitForFinished(10000))
        return false;
    const QRegularExpression id(QStringLiteral("Window id: (0x[0-9a-f]+)"));
    const QString root = id.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
    if (root.isEmpty() ||
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), root}) != 0)
        return false;
    return QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 10000);
}

bool waitForName(const QDBusConnection &bus, const QString &name, bool owned = true)
{
    return QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(name) == owned; },
                           10000);
}

// Lines of a program's output, as they come.
class OutputLog : public QObject
{
public:
    explicit OutputLog(QProcess *process) : process(process)
    {
        connect(process, &QProcess::readyReadStandardOutput, this,
                [this] { text += QString::fromUtf8(this->process->readAllStandardOutput()); });
    }
    QString text;

private:
    QProcess *process;
};

} // namespace

// Stands in for the desktop portal's Inhibit: records each request and the
// Close of its handle.
class PortalRecorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit PortalRecorder(const QDBusConnection &bus) : bus(bus) {}

    struct Request
    {
        QString window;
        uint flags = 0;
        QString reason;
        QString handle;
        bool closed = false;
    };
    QList<Request> requests;

public slots:
    QDBusObjectPath Inhibit(const QString &window, uint flags, const QVariantMap &options);
    void closeRequest(const QString &handle);

private:
    QDBusConnection bus;
};

class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    PortalRequest(PortalRecorder *recorder, const QString &handle)
        : QObject(recorder), recorder(recorder), handle(handle)
    {}

public slots:
    void Close() { recorder->closeRequest(handle); }

private:
    PortalRecorder *recorder;
    QString handle;
};

QDBusObjectPath PortalRecorder::Inhibit(const QString &window, uint flags,
                                        const QVariantMap &options)
{
    const QString handle =
        QStringLiteral("/org/freedesktop/portal/desktop/request/recorded/%1").arg(requests.size());
    requests.append({window, flags, options.value(QStringLiteral("reason")).toString(), handle});
    bus.registerObject(handle, new PortalRequest(this, handle), QDBusConnection::ExportAllSlots);
    return QDBusObjectPath(handle);
}

void PortalRecorder::closeRequest(const QString &handle)
{
    for (Request &request : requests) {
        if (request.handle == handle)
            request.closed = true;
    }
}

// Stands in for logind's Inhibit: hands out one end of a pipe and keeps the
// other, which reads the end of the file once every copy of the first is closed.
class LogindRecorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~LogindRecorder() override
    {
        for (int fd : kept)
            ::close(fd);
    }

    QStringList calls;
    QList<int> kept;

    // Whether the n-th hold was let go of.
    bool released(int n) const
    {
        pollfd p{kept.at(n), POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLIN));
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        calls << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        kept << ends[0];
        QDBusUnixFileDescriptor handed(ends[1]);
        ::close(ends[1]);
        return handed;
    }
};

// Records the launcher-entry signals that docks read.
class DockRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QPair<QString, QVariantMap>> updates;

public slots:
    void record(const QDBusMessage &message)
    {
        updates.append({message.arguments().value(0).toString(),
                        qdbus_cast<QVariantMap>(message.arguments().value(1))});
    }
};

// Catches the folder that "Show in folder" opens.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

class tst_DesktopSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void notifiesWhileElsewhere_data();
    void notifiesWhileElsewhere();
    void clickBringsTheWindowForward();
    void silentWhileTheWindowIsActive();
    void dockFollowsTheRun();
    void portalHoldsOffSuspend_data();
    void portalHoldsOffSuspend();
    void logindHoldsOffSuspendWithoutAPortal();
    void pauseLetsTheDesktopSuspend_data();
    void pauseLetsTheDesktopSuspend();
    void listIsOneRun_data();
    void listIsOneRun();
    void laterStartHandsOverItsFiles_data();
    void laterStartHandsOverItsFiles();
    void busyWindowLeavesTheLaterStartItsOwn();
    void realProgramsHandOver();

private:
    QString dunstctl(const QStringList &arguments);
    int displayed()
    {
        return dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt();
    }
    QString lastNotify() const;

    QTemporaryDir dir;
    QProcess dunst;
    QProcess monitor;
    std::unique_ptr<OutputLog> monitorLog;
    QDBusConnection portalBus{QString()};
    PortalRecorder *portal = nullptr;
    std::unique_ptr<QWindow> window;
    std::unique_ptr<DesktopSession> session;
    UrlCatcher catcher;
};

void tst_DesktopSession::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"),
             "no private bus for logind's stand-in");

    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus: dbus-run-session");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display for dunst: xvfb-run");
    QVERIFY(dir.isValid());

    // dunst's context menu goes through dmenu; this one picks the entry
    // named in a file, as a user would pick it.
    const QString picker = dir.filePath(QStringLiteral("pick"));
    QFile script(picker);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntee -a " + QFile::encodeName(dir.filePath("menu")) +
                 " | grep -m1 -F \"$(cat " + QFile::encodeName(dir.filePath("choice")) + ")\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(dir.filePath(QStringLiteral("dunstrc")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[global]\n    dmenu = " + QFile::encodeName(picker) + "\n");
    config.close();

    dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dunst.start(QStringLiteral("dunst"), {QStringLiteral("-config"), config.fileName()});
    QVERIFY(dunst.waitForStarted());
    QVERIFY2(waitForName(QDBusConnection::sessionBus(), notificationsName), "dunst did not start");

    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--session"),
                   QStringLiteral("interface='org.freedesktop.Notifications'"),
                   QStringLiteral("type='method_return'")});
    QVERIFY(monitor.waitForStarted());
    monitorLog = std::make_unique<OutputLog>(&monitor);
    QTRY_VERIFY(monitorLog->text.contains(QLatin1String("NameAcquired")));

    portalBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
}

void tst_DesktopSession::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    for (QProcess *p : {&monitor, &dunst}) {
        p->terminate();
        p->waitForFinished(5000);
    }
}

void tst_DesktopSession::init()
{
    window = std::make_unique<QWindow>();
    window->resize(200, 100);
    session = std::make_unique<DesktopSession>();
    session->setWindow(window.get());
    catcher.opened.clear();
    monitorLog->text.clear();
}

void tst_DesktopSession::cleanup()
{
    // While the window is there to hear that it lost the keyboard.
    QVERIFY(focusElsewhere());
    session.reset();
    window.reset();
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE(displayed(), 0);
    if (portal) {
        portalBus.unregisterService(portalName);
        portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        delete portal;
        portal = nullptr;
    }
}

QString tst_DesktopSession::dunstctl(const QStringList &arguments)
{
    QProcess ctl;
    ctl.start(QStringLiteral("dunstctl"), arguments);
    if (!ctl.waitForFinished(10000))
        return {};
    return QString::fromUtf8(ctl.readAllStandardOutput()).trimmed();
}

// The last Notify call that dbus-monitor saw, with its arguments.
QString tst_DesktopSession::lastNotify() const
{
    const qsizetype at = monitorLog->text.lastIndexOf(QLatin1String("member=Notify"));
    return at < 0 ? QString() : monitorLog->text.mid(at);
}

void tst_DesktopSession::notifiesWhileElsewhere_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("action");

    QTest::addRow("done") << true << "Conversion done"
                          << "clip.mp4 is ready."
                          << "Show in folder";
    // A tool's message with markup characters reaches the user as written.
    QTest::addRow("failed") << false << "Conversion failed"
                            << "Invalid data found when processing input <clip & co>"
                            << "Show output";
}

// A run that ends while the user works elsewhere is told by the desktop's
// notification server, with the next step as an action.
void tst_DesktopSession::notifiesWhileElsewhere()
{
    QFETCH(bool, success);
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(QString, action);

    QSignalSpy outputRequested(session.get(), &DesktopSession::outputRequested);
    const QString destination = dir.filePath(QStringLiteral("out/clip.mp4"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));

    session->runStarted();
    session->runEnded(success, title, body, destination);
    QTRY_VERIFY(lastNotify().contains(QLatin1String("method return")));
    const QString call = lastNotify();
    QVERIFY2(call.contains(QStringLiteral("string \"%1\"").arg(title)), qPrintable(call));
    QVERIFY2(call.contains(QStringLiteral("string \"%1\"").arg(body.toHtmlEscaped())),
             qPrintable(call));
    QVERIFY2(call.contains(QStringLiteral("string \"%1\"").arg(action)), qPrintable(call));
    QVERIFY2(call.contains(QLatin1String("string \"desktop-entry\"")), qPrintable(call));
    QTRY_COMPARE(displayed(), 1);

    // The user picks the action from dunst's menu.
    QFile choice(dir.filePath(QStringLiteral("choice")));
    QVERIFY(choice.open(QIODevice::WriteOnly));
    choice.write(action.toUtf8());
    choice.close();
    dunstctl({QStringLiteral("context")});
    QTRY_VERIFY(monitorLog->text.contains(QLatin1String("member=ActionInvoked")));
    // What the server said, should the window stay hidden.
    QTRY_VERIFY2(window->isVisible(), qPrintable(monitorLog->text));
    if (success) {
        QTRY_COMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.constFirst(),
                 QUrl::fromLocalFile(QFileInfo(destination).absolutePath()));
        QCOMPARE(outputRequested.count(), 0);
    } else {
        QTRY_COMPARE(outputRequested.count(), 1);
        QCOMPARE(catcher.opened.size(), 0);
    }
}

// Clicking the notification itself (its default action) shows the window.
void tst_DesktopSession::clickBringsTheWindowForward()
{
    QSignalSpy outputRequested(session.get(), &DesktopSession::outputRequested);
    session->runStarted();
    session->runEnded(true, QStringLiteral("Conversion done"), QStringLiteral("clip.mp4 is ready."),
                      dir.filePath(QStringLiteral("clip.mp4")));
    QTRY_COMPARE(displayed(), 1);
    QVERIFY(!window->isVisible());
    // The click comes at once, often before this thread has read the server's
    // reply: the notification's id must still be known when the click is read.
    dunstctl({QStringLiteral("action"), QStringLiteral("0")});
    // What the server said, should the window stay hidden.
    QTRY_VERIFY2(window->isVisible(), qPrintable(monitorLog->text));
    QVERIFY(monitorLog->text.contains(QLatin1String("string \"default\"")));
    QCOMPARE(catcher.opened.size(), 0);
    QCOMPARE(outputRequested.count(), 0);
}

// While the user looks at the window, the end shows there alone; a stopped
// run tells nothing either.
void tst_DesktopSession::silentWhileTheWindowIsActive()
{
    window->show();
    window->requestActivate();
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    session->runStarted();
    session->runEnded(true, QStringLiteral("Conversion done"), QStringLiteral("clip.mp4 is ready."),
                      dir.filePath(QStringLiteral("clip.mp4")));

    QVERIFY(focusElsewhere());
    session->runStarted();
    session->runEnded(false, QString(), QString(), QString());

    // A notice sent now is the only one on the bus.
    session->runStarted();
    session->runEnded(false, QStringLiteral("Conversion failed"), QStringLiteral("marker"), {});
    QTRY_VERIFY(lastNotify().contains(QLatin1String("method return")));
    QCOMPARE(monitorLog->text.count(QLatin1String("member=Notify")), 1);
    QVERIFY(lastNotify().contains(QLatin1String("\"marker\"")));
    QTRY_COMPARE(displayed(), 1);
}

// Docks read the progress from the launcher-entry signal, keyed by the
// desktop entry; it goes when the run ends.
void tst_DesktopSession::dockFollowsTheRun()
{
    QDBusConnection observer =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dock"));
    DockRecorder dock;
    QVERIFY(observer.connect(QString(), QString(),
                             QStringLiteral("com.canonical.Unity.LauncherEntry"),
                             QStringLiteral("Update"), &dock, SLOT(record(QDBusMessage))));

    session->runStarted();
    session->progress(0.25);
    session->progress(0.253); // less than a percent: not worth a signal
    session->progress(0.5);
    session->progress(1.7); // beyond the duration: a full bar
    session->runEnded(true, QString(), QString(), QString());
    // Reports after the end move nothing.
    session->progress(0.9);
    QTRY_COMPARE(dock.updates.size(), 5);
    QTest::qWait(200);
    QCOMPARE(dock.updates.size(), 5);

    const QList<double> progress{0, 0.25, 0.5, 1, 0};
    const QList<bool> visible{true, true, true, true, false};
    for (int i = 0; i < dock.updates.size(); ++i) {
        QCOMPARE(dock.updates[i].first, QStringLiteral("application://ostrevan.desktop"));
        QCOMPARE(dock.updates[i].second.value(QStringLiteral("progress")).toDouble(), progress[i]);
        QCOMPARE(dock.updates[i].second.value(QStringLiteral("progress-visible")).toBool(),
                 visible[i]);
    }

    // A program that exits mid-run takes its progress off the dock.
    session->runStarted();
    session.reset();
    QTRY_COMPARE(dock.updates.size(), 7);
    QCOMPARE(dock.updates[6].second.value(QStringLiteral("progress-visible")).toBool(), false);
    QDBusConnection::disconnectFromBus(QStringLiteral("dock"));
}

void tst_DesktopSession::portalHoldsOffSuspend_data()
{
    QTest::addColumn<QString>("end");
    QTest::addRow("done") << "done";
    QTest::addRow("failed") << "failed";
    QTest::addRow("stopped") << "stopped";
    QTest::addRow("program exits") << "exit";
}

// Where a desktop portal runs, it is asked to hold off suspend for the run,
// and the request is closed however the run ends.
void tst_DesktopSession::portalHoldsOffSuspend()
{
    QFETCH(QString, end);
    portal = new PortalRecorder(portalBus);
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(portalName));

    session->runStarted();
    QTRY_COMPARE(portal->requests.size(), 1);
    QCOMPARE(portal->requests[0].flags, 4u);
    QCOMPARE(portal->requests[0].reason, QStringLiteral("Converting a file"));
    // Progress and a second start hold nothing more.
    session->progress(0.5);
    QTest::qWait(200);
    QCOMPARE(portal->requests.size(), 1);
    QVERIFY(!portal->requests[0].closed);

    if (end == QLatin1String("done"))
        session->runEnded(true, QStringLiteral("Conversion done"), QString(), QString());
    else if (end == QLatin1String("failed"))
        session->runEnded(false, QStringLiteral("Conversion failed"), QString(), QString());
    else if (end == QLatin1String("stopped"))
        session->runEnded(false, QString(), QString(), QString());
    else
        session.reset();
    QTRY_VERIFY(portal->requests[0].closed);
}

// Without a portal, logind holds off sleep for as long as its descriptor is
// open: until the run ends or the program goes.
void tst_DesktopSession::logindHoldsOffSuspendWithoutAPortal()
{
    QDBusConnection system =
        QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("logind"));
    QVERIFY(system.isConnected());
    LogindRecorder logind;
    QVERIFY(system.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(system.registerService(QStringLiteral("org.freedesktop.login1")));

    session->runStarted();
    QTRY_COMPARE(logind.calls.size(), 1);
    QCOMPARE(logind.calls[0], QStringLiteral("sleep|Ostrevan|Converting a file|block"));
    QTest::qWait(200);
    QVERIFY(!logind.released(0));
    // On a busy machine the answer may still be on its way: it goes as it comes.
    session->runEnded(false, QString(), QString(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(logind.released(0), 30000);

    // A second run holds anew; the program going lets go as well.
    session->runStarted();
    QTRY_COMPARE(logind.calls.size(), 2);
    QTest::qWait(200);
    QVERIFY(!logind.released(1));
    session.reset();
    QTRY_VERIFY_WITH_TIMEOUT(logind.released(1), 30000);

    // A run over before any answer leaves nothing held.
    session = std::make_unique<DesktopSession>();
    session->runStarted();
    session->runEnded(true, QString(), QString(), QString());
    QTest::qWait(500);
    for (int i = 0; i < logind.kept.size(); ++i)
        QVERIFY(logind.released(i));

    system.unregisterService(QStringLiteral("org.freedesktop.login1"));
    system.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

void tst_DesktopSession::pauseLetsTheDesktopSuspend_data()
{
    QTest::addColumn<bool>("beforeTheAnswer");
    QTest::addRow("held, then paused") << false;
    QTest::addRow("paused while the portal is asked") << true;
}

// No tool works while a run is paused: the hold goes with the pause and a new
// one is taken on going on; a pause before the portal answers holds nothing.
void tst_DesktopSession::pauseLetsTheDesktopSuspend()
{
    QFETCH(bool, beforeTheAnswer);
    portal = new PortalRecorder(portalBus);
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(portalName));

    session->runStarted();
    if (!beforeTheAnswer)
        QTRY_COMPARE(portal->requests.size(), 1);
    session->runPaused(true);
    QVERIFY(!session->holdingSuspend());
    QTRY_COMPARE(portal->requests.size(), 1);
    QTRY_VERIFY(portal->requests[0].closed);

    session->runPaused(false);
    QVERIFY(session->holdingSuspend());
    QTRY_COMPARE(portal->requests.size(), 2);
    QVERIFY(!portal->requests[1].closed);
    // Pausing twice, or going on twice, asks nothing more.
    session->runPaused(false);
    session->runPaused(true);
    session->runPaused(true);
    QTRY_VERIFY(portal->requests[1].closed);
    // Stopped while paused: nothing is held, and nothing is asked again.
    session->runEnded(false, QString(), QString(), QString());
    session->runPaused(false);
    QVERIFY(!session->holdingSuspend());
    session->runStarted();
    QTRY_COMPARE(portal->requests.size(), 3);
    session->runEnded(true, QString(), QString(), QString());
    QTRY_VERIFY(portal->requests[2].closed);
    QCOMPARE(portal->requests.size(), 3);
}

void tst_DesktopSession::listIsOneRun_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addRow("to its end") << false;
    QTest::addRow("stopped") << true;
}

// A list is one run for the desktop, however many rows it converts: one hold
// on suspend from Start to its end or Stop, never let go between rows, and
// the whole list's progress on the dock. (The tool is not found here: each
// row fails on its own, one after another.)
void tst_DesktopSession::listIsOneRun()
{
    QFETCH(bool, stopped);
    portal = new PortalRecorder(portalBus);
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(portalName));
    QDBusConnection observer =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listdock"));
    DockRecorder dock;
    QVERIFY(observer.connect(QString(), QString(),
                             QStringLiteral("com.canonical.Unity.LauncherEntry"),
                             QStringLiteral("Update"), &dock, SLOT(record(QDBusMessage))));
    desktopSessionInstance = session.get();

    BatchList list;
    QStringList files;
    for (const char *name : {"a.mkv", "b.mkv", "c.mkv"}) {
        files << dir.filePath(QStringLiteral("list/") + QLatin1String(name));
        QDir().mkpath(QFileInfo(files.last()).path());
        QFile file(files.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(list.model()->add(files), 3);
    // Whether the hold was still on each time a row changed state.
    QList<bool> held;
    connect(list.model(), &BatchModel::statesChanged, this, [&] {
        if (!portal->requests.isEmpty())
            held << !portal->requests[0].closed;
    });
    QSignalSpy finished(&list, &BatchList::finished);

    list.start(QStringLiteral("Same as source"), QStringLiteral("Same as source"));
    // Stopped before any row has ended.
    if (stopped)
        list.stop();
    else
        QTRY_COMPARE(finished.count(), 1);
    QTRY_COMPARE(portal->requests.size(), 1);
    QTRY_VERIFY(portal->requests[0].closed);
    QCOMPARE(portal->requests.size(), 1);
    QVERIFY(!held.contains(false));

    // The dock: from nothing to the whole list, one row at a time, then gone.
    QTRY_VERIFY(!dock.updates.isEmpty() &&
                !dock.updates.last().second.value(QStringLiteral("progress-visible")).toBool());
    QList<double> shown;
    for (const auto &update : std::as_const(dock.updates)) {
        QCOMPARE(update.first, QStringLiteral("application://ostrevan.desktop"));
        shown << update.second.value(QStringLiteral("progress")).toDouble();
    }
    shown.removeLast();
    if (stopped) {
        QCOMPARE(shown, QList<double>({0}));
    } else {
        QCOMPARE(shown.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(shown[i] - i / 3.0) < 0.001, qPrintable(QString::number(shown[i])));

        // The notice names the files that failed and offers an output.
        QTRY_VERIFY(lastNotify().contains(QLatin1String("method return")));
        const QString call = lastNotify();
        QVERIFY2(call.contains(QLatin1String("None converted")), qPrintable(call));
        for (const char *name : {"a.mkv", "b.mkv", "c.mkv"})
            QVERIFY2(
                call.contains(QStringLiteral("%1: The converter, Quillrun, could not be started.")
                                  .arg(QLatin1String(name))),
                qPrintable(call));
        QVERIFY2(call.contains(QLatin1String("string \"Show output\"")), qPrintable(call));
    }
    desktopSessionInstance = nullptr;
    QDBusConnection::disconnectFromBus(QStringLiteral("listdock"));
}

void tst_DesktopSession::laterStartHandsOverItsFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("given"); // under the test's folder
    QTest::addRow("two files") << QStringList{"a clip.mkv", "b.mkv"}
                               << QStringList{"a clip.mkv", "b.mkv"};
    QTest::addRow("one file") << QStringList{"a clip.mkv"} << QStringList{"a clip.mkv"};
    QTest::addRow("a folder") << QStringList{"films/"} << QStringList{"films"};
}

// A later start with files or folders hands them to the open window, which
// takes them as a drop of them (see tst_openwith for the rows they become).
void tst_DesktopSession::laterStartHandsOverItsFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, given);
    BackEnd backEnd;
    QSignalSpy handed(&backEnd, &BackEnd::filesGiven);
    desktopSessionInstance = session.get();
    SingleInstance::listen(Startup::takeFiles);
    QVERIFY(waitForName(QDBusConnection::sessionBus(), SingleInstance::serviceName()));

    QProcess later;
    later.setWorkingDirectory(dir.path());
    later.start(QStringLiteral(APP_PATH), arguments);
    // This process answers the call: it waits with its event loop running.
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 30000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QStringList paths;
    for (const QString &name : given)
        paths << dir.filePath(name);
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toStringList(), paths);
    QVERIFY(window->isVisible());
    desktopSessionInstance = nullptr;
    backEndInstance = nullptr;
}

// A window that is converting keeps its source; the later start opens a
// window of its own instead of losing its file.
void tst_DesktopSession::busyWindowLeavesTheLaterStartItsOwn()
{
    BackEnd backEnd;
    backEnd.setSrcFileName(QStringLiteral("/running.mkv"));
    backEnd.setIsConverting(true);
    QVERIFY(waitForName(QDBusConnection::sessionBus(), SingleInstance::serviceName()));

    QProcess later;
    later.start(QStringLiteral(APP_PATH), {dir.filePath(QStringLiteral("c.mkv"))});
    QVERIFY(later.waitForStarted());
    QTest::qWait(3000);
    QCOMPARE(later.state(), QProcess::Running);
    QCOMPARE(backEnd.srcFileName(), QStringLiteral("/running.mkv"));
    later.kill();
    later.waitForFinished();
    backEndInstance = nullptr;
}

// The program itself, twice: the second start hands its file over and ends
// at once, without a window.
void tst_DesktopSession::realProgramsHandOver()
{
    // This process lets the name go first.
    QDBusConnection::sessionBus().unregisterService(SingleInstance::serviceName());
    QVERIFY(waitForName(QDBusConnection::sessionBus(), SingleInstance::serviceName(), false));

    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(QStringLiteral(APP_PATH));
    QVERIFY(waitForName(QDBusConnection::sessionBus(), SingleInstance::serviceName()));

    QProcess watch;
    watch.start(QStringLiteral("dbus-monitor"),
                {QStringLiteral("--session"), QStringLiteral("interface='org.ostrevan.Ostrevan'"),
                 QStringLiteral("type='method_return'")});
    QVERIFY(watch.waitForStarted());
    OutputLog watched(&watch);
    QTRY_VERIFY(watched.text.contains(QLatin1String("NameAcquired")));

    QProcess later;
    later.start(QStringLiteral(APP_PATH), {dir.filePath(QStringLiteral("d.mkv"))});
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(later.exitCode(), 0);
    QTRY_VERIFY(watched.text.contains(QLatin1String("member=OpenFiles")));
    const auto handed = [&] {
        return watched.text.mid(watched.text.indexOf(QLatin1String("member=OpenFiles")));
    };
    QVERIFY(handed().contains(dir.filePath(QStringLiteral("d.mkv"))));
    QTRY_VERIFY(handed().contains(QLatin1String("boolean true")));
    QCOMPARE(first.state(), QProcess::Running);

    watch.terminate();
    watch.waitForFinished();
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

// A second private bus is the system bus, for logind's stand-in. libdbus reads
// the buses' addresses once, at its first use of any bus, and Qt may use the
// session bus while the application is made: the address is set before that.
int main(int argc, char **argv)
{
    char address[512] = {};
    char pid[32] = {};
    FILE *daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    const bool started =
        daemon && fgets(address, sizeof address, daemon) && fgets(pid, sizeof pid, daemon);
    if (daemon)
        pclose(daemon);
    if (started)
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", QByteArray(address).trimmed());

    int result = 0;
    {
        QGuiApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        tst_DesktopSession test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    if (started)
        ::kill(pid_t(std::atoi(pid)), SIGTERM);
    return result;
}
#include "tst_desktopsession.moc"
