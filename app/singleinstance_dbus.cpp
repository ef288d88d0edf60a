#include "singleinstance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString objectPath = QStringLiteral("/org/ostrevan/Ostrevan");
const QString interfaceName = QStringLiteral("org.ostrevan.Ostrevan");

// A window busy starting the tool answers late; past this the later start
// opens a window of its own rather than wait on.
constexpr int handOverTimeoutMsecs = 10000;

// The bus's RequestName flag: fail at once when the name is taken, rather
// than queue for it.
constexpr uint doNotQueue = 4;

} // namespace

// What the session bus reaches: one method, OpenFiles(as files, a{sv}
// platform_data) -> b taken, named as D-Bus methods are.
class InstanceEndpoint : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.ostrevan.Ostrevan")

public:
    explicit InstanceEndpoint(SingleInstance::Take take, QObject *parent = nullptr)
        : QObject(parent), take(std::move(take))
    {}

public slots:
    Q_SCRIPTABLE bool OpenFiles(const QStringList &files, const QVariantMap &platformData)
    {
        if (files.isEmpty())
            return false;
        return take(files, platformData.value(QStringLiteral("activation-token")).toString());
    }

private:
    SingleInstance::Take take;
};

namespace SingleInstance {

QString serviceName()
{
    return interfaceName;
}

bool handOver(const QStringList &files)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath, interfaceName,
                                                       QStringLiteral("OpenFiles"));
    // The desktop's permission for this start to raise a window, passed on
    // to the window that is raised instead.
    QVariantMap platformData;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        platformData.insert(QStringLiteral("activation-token"), token);
    call << files << platformData;
    // No window open: the bus answers at once that nobody has the name.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, handOverTimeoutMsecs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    return !reply.arguments().isEmpty() && reply.arguments().constFirst().toBool();
}

static void publish(const Take &take, QObject *owner)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Gone with its owner, and then off the bus.
    auto *endpoint = new InstanceEndpoint(take, owner);
    if (!bus.registerObject(objectPath, endpoint, QDBusConnection::ExportScriptableSlots)) {
        delete endpoint;
        return;
    }
    // Asked without waiting; another window may hold the name already, and
    // then this one simply takes no files from later starts.
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << serviceName() << doNotQueue;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), endpoint);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, endpoint,
                     [](QDBusPendingCallWatcher *w) {
                         const QDBusPendingReply<uint> reply = *w;
                         if (reply.isError() || reply.value() != 1)
                             qDebug() << "Another window takes the files of later starts";
                         w->deleteLater();
                     });
}

void listen(const Take &take, QWindow *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [take] { publish(take, QCoreApplication::instance()); });
        return;
    }
    // After the first frame, in the GUI thread; the frame may be drawn in
    // another.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, quickWindow,
        [take, connection, quickWindow] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            publish(take, quickWindow);
        },
        Qt::QueuedConnection);
}

} // namespace SingleInstance

#include "singleinstance_dbus.moc"
