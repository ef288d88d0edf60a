#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWindow;
class QDBusPendingCallWatcher;

// What the desktop around the window learns of a run: a notification when it
// ends while the user is elsewhere, its progress on the dock or task bar, and
// a hold on suspend while a tool runs. A run may be one file or a whole list:
// the caller says when it starts, how far it is and how it ended.
//
// Talks to the session (and system) bus on Linux only, and only once the
// first run starts: a session that converts nothing never touches the bus.
class DesktopSession : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSession(QObject *parent = nullptr);
    // Lets go of the hold on suspend and takes the progress off the dock.
    ~DesktopSession() override;

    // The window that a notification brings forward, and whose being the
    // active one means the user sees the end for themselves.
    void setWindow(QWindow *window);

    // A run begins: the dock shows progress and suspend is held off.
    void runStarted();
    // The run is paused, or goes on: no tool works while paused, so the
    // desktop may suspend meanwhile; the hold is taken again on going on.
    void runPaused(bool paused);
    // The share done, 0 to 1; values outside are clamped for the dock.
    void progress(double ratio);
    // The run is over. With a title, the user is told how it went unless the
    // window is active or there is none (success offers the destination's folder, failure the
    // tool's output); an empty title ends it quietly, as after Stop.
    void runEnded(bool success, const QString &title, const QString &body,
                  const QString &destination);

    // Tells the user how a run (or a list of runs) went, unless the window is
    // the active one. destination is the file whose folder "Show in folder"
    // opens on success.
    void notify(const QString &title, const QString &body, bool success,
                const QString &destination);

    // Shows the window above the others and gives it the keyboard; a token
    // from the desktop lets a Wayland compositor allow it.
    void bringWindowForward(const QString &activationToken = QString());

    // The program's desktop entry, as docks and notification servers name it.
    static QString desktopEntry();

    // True between runStarted() and runEnded().
    bool running() const { return isRunning; }
    // Whether suspend is to be held off now: running and not paused.
    bool holdingSuspend() const { return isRunning && !isPaused; }

signals:
    // "Show output" was chosen in a notification.
    void outputRequested();

private slots:
    // Signals of the notification server; connected by name, as QtDBus does.
    void handleActionInvoked(uint id, const QString &action);
    void handleActivationToken(uint id, const QString &token);
    void handleNotificationClosed(uint id, uint reason);
    // The server's answer to a notification: its id, or nothing.
    void handleNotificationShown(uint id);
    void handleNotificationRefused();

private:
    void showDockProgress(bool visible, double ratio);
    void holdSuspend();
    void releaseSuspend();
    void sendNotification(const QString &title, const QString &body, bool success,
                          const QString &destination);
    void handleInhibitReply(QDBusPendingCallWatcher *watcher, bool fromPortal);

    QPointer<QWindow> window;
    bool isRunning = false;
    bool isPaused = false;
    double shownRatio = -1;

    // The open notification and what its action does.
    uint notificationId = 0;
    bool notificationSucceeded = false;
    QString notificationDestination;
    QString activationToken;
    bool listening = false;

    // The hold on suspend: the portal's request handle, or logind's descriptor.
    bool asking = false;
    QString portalRequest;
    int logindFd = -1;
};
