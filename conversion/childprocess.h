#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

// Runs one external program at a time. Both output streams arrive, as raw
// chunks, through dataReceived; a crash while the program is meant to run
// starts it again with the tool's restart code as its first argument.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject *parent = nullptr);
    ~ChildProcess() override;

    bool start(const QString &program, const QStringList &arguments);
    // Starts without waiting: started or startFailed follows from the event
    // loop. A crash restart of such a run does not wait either.
    void startAsync(const QString &program, const QStringList &arguments);
    bool waitForExit(int msecs);
    void writeChar(QChar c);
    // Ends a running program at once (no quit request); a no-op when none runs.
    void kill();
    // Holds the program where it is (SIGSTOP) or lets it go on (SIGCONT); a
    // program that comes up while held, a crash restart included, is held at
    // once. Only where holdable().
    void setHeld(bool held);
    bool isHeld() const { return held; }
    // The program's process id, or 0 while none runs.
    qint64 processId() const;
    // Whether programs can be held on this system.
    static bool holdable();

    // Whether the program's reported end was a crash: one after every
    // restart allowed, since any other is restarted.
    bool endedInCrash() const { return crashEnd; }

    // Crash restarts allowed within one run before a crash counts as the end.
    static constexpr int maxRestarts = 3;

    // Programs started from now on run in a process group of their own and
    // end with this program: a terminal's Ctrl-C then reaches this program
    // alone, which stops them as the window's Stop does, rather than the tool
    // taking the signal for a normal end of its input. For a program run
    // from a terminal.
    static void setOwnProcessGroup(bool own);

signals:
    void dataReceived(QByteArray data);
    // The program ended by itself (normally, or by a crash that was not
    // restarted). Ends the channel causes itself by killing are not reported.
    void programEnded();
    // The outcome of startAsync.
    void started();
    void startFailed();

private slots:
    void handleStandardOutput();
    void handleStandardError();
    void handleFinished(int n, QProcess::ExitStatus e);
    void handleStarted();
    void handleError(QProcess::ProcessError error);

private:
    void discardProcess();
    bool launch(const QString &path, const QStringList &args);
    void createProcess(const QString &path, const QStringList &args);
    bool forward(QProcess::ProcessChannel stream);
    void releaseProcess();

    QProcess *process = nullptr;
    void signalHold();

    bool keepAlive = false;
    bool held = false;
    QString program;
    QStringList arguments;
    int restarts = 0;
    bool crashEnd = false;
    // The run was started by startAsync, so nothing waits for it to come up.
    bool asynchronous = false;
    // Set while the channel kills or collects a program itself: that end and
    // the output it flushes belong to a run nobody waits for any more.
    bool discarding = false;
    // Depth of process notifications on the stack; a process object must not
    // be deleted synchronously from inside its own notification.
    int notifying = 0;
};
