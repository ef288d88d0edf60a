#include "desktopsession.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>

#ifdef OSTREVAN_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDebug>

#include <unistd.h>
#endif

namespace {

const QString appName = QStringLiteral("Ostrevan");
const char *const holdReason = QT_TRANSLATE_NOOP("DesktopSession", "Converting a file");

// The dock moves in steps of a percent; finer would only flood the bus.
constexpr double dockStep = 0.01;

#ifdef OSTREVAN_DBUS
const QString notifications = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString launcherEntryPath = QStringLiteral("/org/ostrevan/Ostrevan/LauncherEntry");
const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString logind = QStringLiteral("org.freedesktop.login1");

// The notification's actions, by the keys the server hands back.
const QString defaultAction = QStringLiteral("default");
const QString folderAction = QStringLiteral("show-folder");
const QString outputAction = QStringLiteral("show-output");

// The portal's flag for suspend (logout 1, user switch 2, suspend 4, idle 8).
constexpr uint portalSuspendFlag = 4;

// The handle the portal wants to place its dialogs (none for Inhibit) and to
// tell the application: an X11 window by its id; on Wayland a handle needs
// an exported surface, and an empty one is allowed.
QString windowHandle(const QWindow *window)
{
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    return {};
}
#endif

} // namespace

DesktopSession::DesktopSession(QObject *parent) : QObject(parent) {}

DesktopSession::~DesktopSession()
{
    if (isRunning)
        showDockProgress(false, 0);
    releaseSuspend();
}

QString DesktopSession::desktopEntry()
{
    return QStringLiteral("ostrevan");
}

void DesktopSession::setWindow(QWindow *newWindow)
{
    window = newWindow;
}

void DesktopSession::runStarted()
{
    isRunning = true;
    isPaused = false;
    shownRatio = -1;
    showDockProgress(true, 0);
    holdSuspend();
}

void DesktopSession::runPaused(bool paused)
{
    if (!isRunning || isPaused == paused)
        return;
    isPaused = paused;
    if (paused)
        releaseSuspend();
    else
        holdSuspend();
}

void DesktopSession::progress(double ratio)
{
    if (!isRunning)
        return;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // NaN fails every comparison and is never shown.
    if (!(std::abs(ratio - shownRatio) >= dockStep || (ratio == 1.0 && shownRatio != 1.0)))
        return;
    showDockProgress(true, ratio);
}

void DesktopSession::runEnded(bool success, const QString &title, const QString &body,
                              const QString &destination)
{
    if (isRunning) {
        isRunning = false;
        isPaused = false;
        showDockProgress(false, 0);
        releaseSuspend();
    }
    if (!title.isEmpty())
        notify(title, body, success, destination);
}

void DesktopSession::notify(const QString &title, const QString &body, bool success,
                            const QString &destination)
{
    // The user is looking at the window and sees the end there; without a
    // window (no document) there is nothing to tell about or bring forward.
    if (!window || QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    // The task bar entry asks for attention until the window is shown.
    window->alert(0);
    sendNotification(title, body, success, destination);
}

void DesktopSession::bringWindowForward(const QString &activationToken)
{
    if (!window)
        return;
    // Where Qt's Wayland window supports xdg-activation it takes the token from
    // the environment when asked to activate, and the compositor lets it come
    // forward.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

#ifdef OSTREVAN_DBUS

void DesktopSession::sendNotification(const QString &title, const QString &body, bool success,
                                      const QString &destination)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!listening) {
        bus.connect(notifications, notificationsPath, notifications,
                    QStringLiteral("ActionInvoked"), this,
                    SLOT(handleActionInvoked(uint, QString)));
        bus.connect(notifications, notificationsPath, notifications,
                    QStringLiteral("ActivationToken"), this,
                    SLOT(handleActivationToken(uint, QString)));
        bus.connect(notifications, notificationsPath, notifications,
                    QStringLiteral("NotificationClosed"), this,
                    SLOT(handleNotificationClosed(uint, uint)));
        listening = true;
    }

    // "default" is what a click on the notification itself invokes.
    const QStringList actions{defaultAction, tr("Show Ostrevan"),
                              success ? folderAction : outputAction,
                              success ? tr("Show in folder") : tr("Show output")};
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), desktopEntry()},
        {QStringLiteral("category"),
         success ? QStringLiteral("transfer.complete") : QStringLiteral("transfer.error")},
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)},
    };
    QDBusMessage call = QDBusMessage::createMethodCall(notifications, notificationsPath,
                                                       notifications, QStringLiteral("Notify"));
    // A new end replaces the notice of the one before. The body may hold a
    // tool's message with "<" or "&", which servers read as markup.
    call << appName << notificationId << desktopEntry() << title << body.toHtmlEscaped() << actions
         << hints << -1;
    notificationSucceeded = success;
    notificationDestination = destination;
    // The id must be known before the server's signals about it are read. A
    // reply slot is called in the order the bus delivered the messages; a
    // pending-call watcher made after the call can be told later than a click.
    bus.callWithCallback(call, this, SLOT(handleNotificationShown(uint)),
                         SLOT(handleNotificationRefused()));
}

void DesktopSession::handleNotificationShown(uint id)
{
    notificationId = id;
}

void DesktopSession::handleNotificationRefused()
{
    qDebug() << "No notification: the server did not take it";
}

void DesktopSession::handleActionInvoked(uint id, const QString &action)
{
    if (id == 0 || id != notificationId)
        return;
    bringWindowForward(activationToken);
    activationToken.clear();
    if (action == folderAction) {
        // As the alert's "Show in folder" does.
        const QFileInfo file(notificationDestination);
        if (file.dir().exists())
            QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    } else if (action == outputAction) {
        emit outputRequested();
    }
}

void DesktopSession::handleActivationToken(uint id, const QString &token)
{
    // Sent just before ActionInvoked, which brings the window forward with it.
    if (id != 0 && id == notificationId)
        activationToken = token;
}

void DesktopSession::handleNotificationClosed(uint id, uint)
{
    if (id != 0 && id == notificationId)
        notificationId = 0;
}

void DesktopSession::showDockProgress(bool visible, double ratio)
{
    shownRatio = visible ? ratio : -1;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage update = QDBusMessage::createSignal(
        launcherEntryPath, QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"));
    update << QStringLiteral("application://%1.desktop").arg(desktopEntry())
           << QVariantMap{{QStringLiteral("progress"), ratio},
                          {QStringLiteral("progress-visible"), visible}};
    bus.send(update);
}

void DesktopSession::holdSuspend()
{
    // One hold serves every run until the program lets go of it.
    if (asking || !portalRequest.isEmpty() || logindFd >= 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        handleInhibitReply(nullptr, true);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        portal, portalPath, QStringLiteral("org.freedesktop.portal.Inhibit"),
        QStringLiteral("Inhibit"));
    call << windowHandle(window) << portalSuspendFlag
         << QVariantMap{{QStringLiteral("reason"), tr(holdReason)}};
    asking = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *w) { handleInhibitReply(w, true); });
}

// The portal's answer, or logind's. A portal that does not run or cannot hold
// off suspend hands over to logind; a hold granted after its run has ended
// goes at once.
void DesktopSession::handleInhibitReply(QDBusPendingCallWatcher *watcher, bool fromPortal)
{
    asking = false;
    if (watcher)
        watcher->deleteLater();
    if (fromPortal) {
        if (watcher) {
            const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            if (!reply.isError()) {
                portalRequest = reply.value().path();
                if (!holdingSuspend())
                    releaseSuspend();
                return;
            }
        }
        if (!holdingSuspend())
            return;
        QDBusConnection system = QDBusConnection::systemBus();
        if (!system.isConnected())
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(
            logind, QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep") << appName << tr(holdReason) << QStringLiteral("block");
        asking = true;
        auto *next = new QDBusPendingCallWatcher(system.asyncCall(call), this);
        connect(next, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *w) { handleInhibitReply(w, false); });
        return;
    }
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    if (reply.isError()) {
        qDebug() << "Suspend is not held off:" << reply.error().message();
        return;
    }
    // The hold lasts while this descriptor is open.
    logindFd = ::dup(reply.value().fileDescriptor());
    if (!holdingSuspend())
        releaseSuspend();
}

void DesktopSession::releaseSuspend()
{
    if (!portalRequest.isEmpty()) {
        QDBusMessage close = QDBusMessage::createMethodCall(
            portal, portalRequest, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Close"));
        QDBusConnection::sessionBus().send(close);
        portalRequest.clear();
    }
    if (logindFd >= 0) {
        ::close(logindFd);
        logindFd = -1;
    }
}

#else

void DesktopSession::sendNotification(const QString &, const QString &, bool, const QString &) {}
void DesktopSession::handleActionInvoked(uint, const QString &) {}
void DesktopSession::handleActivationToken(uint, const QString &) {}
void DesktopSession::handleNotificationClosed(uint, uint) {}
void DesktopSession::handleNotificationShown(uint) {}
void DesktopSession::handleNotificationRefused() {}
void DesktopSession::showDockProgress(bool visible, double ratio)
{
    shownRatio = visible ? ratio : -1;
}
void DesktopSession::holdSuspend() {}
void DesktopSession::releaseSuspend() {}
void DesktopSession::handleInhibitReply(QDBusPendingCallWatcher *, bool) {}

#endif
