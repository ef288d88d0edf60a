#include "childprocess.h"

#include "toolcontract.h"

#include <QDebug>
#include <QScopedValueRollback>

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {
// The tool may be slow to come up on a loaded machine or from a network share.
constexpr int startWaitMs = 30000;

bool ownProcessGroup = false;
} // namespace

void ChildProcess::setOwnProcessGroup(bool own)
{
    ownProcessGroup = own;
}

ChildProcess::ChildProcess(QObject *parent) : QObject(parent) {}

ChildProcess::~ChildProcess()
{
    discardProcess();
}

bool ChildProcess::start(const QString &path, const QStringList &args)
{
    restarts = 0;
    crashEnd = false;
    asynchronous = false;
    return launch(path, args);
}

void ChildProcess::startAsync(const QString &path, const QStringList &args)
{
    restarts = 0;
    asynchronous = true;
    createProcess(path, args);
}

void ChildProcess::createProcess(const QString &path, const QStringList &args)
{
    keepAlive = false;
    discardProcess();
    program = path;
    arguments = args;

    process = new QProcess;
#ifdef Q_OS_UNIX
    if (ownProcessGroup) {
        process->setChildProcessModifier([] {
            ::setpgid(0, 0);
#ifdef Q_OS_LINUX
            // Killed outright, the program would otherwise leave its tool running.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        });
    }
#endif
    connect(process, &QProcess::readyReadStandardOutput, this, &ChildProcess::handleStandardOutput);
    connect(process, &QProcess::readyReadStandardError, this, &ChildProcess::handleStandardError);
    connect(process, &QProcess::finished, this, &ChildProcess::handleFinished);
    if (asynchronous) {
        connect(process, &QProcess::started, this, &ChildProcess::handleStarted);
        connect(process, &QProcess::errorOccurred, this, &ChildProcess::handleError);
    }
    process->start(program, arguments, QIODeviceBase::ReadWrite);
}

bool ChildProcess::launch(const QString &path, const QStringList &args)
{
    createProcess(path, args);
    if (!process->waitForStarted(startWaitMs))
        return false;
    keepAlive = true;
    if (held)
        signalHold();
    return true;
}

bool ChildProcess::waitForExit(int msecs)
{
    keepAlive = false;
    if (!process)
        return true;
    QProcess *const waited = process;
    waited->waitForFinished(msecs);
    // A receiver of the end may already have started or killed another run.
    if (process != waited)
        return true;
    if (process->state() != QProcess::NotRunning)
        return false;
    releaseProcess();
    return true;
}

void ChildProcess::writeChar(QChar c)
{
    // Writing to an object whose program never ran or has ended only draws a warning.
    if (!process || process->state() != QProcess::Running)
        return;
    process->write(QString(c).toUtf8());
}

void ChildProcess::kill()
{
    discardProcess();
}

bool ChildProcess::holdable()
{
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

qint64 ChildProcess::processId() const
{
    return process && process->state() != QProcess::NotRunning ? process->processId() : 0;
}

void ChildProcess::setHeld(bool hold)
{
    if (held == hold || !holdable())
        return;
    held = hold;
    signalHold();
}

void ChildProcess::signalHold()
{
#ifdef Q_OS_UNIX
    // The tool runs as this very process (the stand-in replaces itself), so
    // the signal reaches the program doing the work.
    if (const qint64 pid = processId(); pid > 0 && process->state() == QProcess::Running)
        ::kill(pid_t(pid), held ? SIGSTOP : SIGCONT);
#endif
}

void ChildProcess::handleStandardOutput()
{
    if (discarding)
        return;
    const QScopedValueRollback<int> inside(notifying, notifying + 1);
    forward(QProcess::StandardOutput);
}

void ChildProcess::handleStandardError()
{
    if (discarding)
        return;
    const QScopedValueRollback<int> inside(notifying, notifying + 1);
    forward(QProcess::StandardError);
}

void ChildProcess::handleFinished(int n, QProcess::ExitStatus e)
{
    Q_UNUSED(n) // success is judged from the output, never from the exit code
    qDebug("handleFinished");
    if (discarding)
        return;
    const QScopedValueRollback<int> inside(notifying, notifying + 1);

    // Receivers judge the end from the output, so all of it goes out first.
    if (!forward(QProcess::StandardOutput) || !forward(QProcess::StandardError))
        return; // a receiver replaced or killed the run meanwhile

    if (e == QProcess::CrashExit && keepAlive && restarts < maxRestarts) {
        ++restarts;
        if (arguments.isEmpty())
            arguments.append(QString::fromLatin1(ToolContract::restartCode));
        else
            arguments[0] = QString::fromLatin1(ToolContract::restartCode);
        if (asynchronous) {
            createProcess(program, arguments);
            return; // handleStarted or handleError tells how the restart went
        }
        if (launch(program, arguments))
            return;
        // Nothing runs after a failed restart: that is the end of the program.
    }
    crashEnd = e == QProcess::CrashExit;
    emit programEnded();
}

void ChildProcess::handleStarted()
{
    if (discarding)
        return;
    keepAlive = true;
    if (held)
        signalHold();
    if (restarts == 0)
        emit started();
}

void ChildProcess::handleError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || discarding)
        return;
    const QScopedValueRollback<int> inside(notifying, notifying + 1);
    // A restart that cannot start is the end of the run, as in handleFinished.
    if (restarts > 0)
        emit programEnded();
    else
        emit startFailed();
}

void ChildProcess::discardProcess()
{
    keepAlive = false;
    if (!process)
        return;
    const QScopedValueRollback<bool> quiet(discarding, true);
    process->waitForFinished(0);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Reap it here, so that neither a zombie nor a warning from
        // QProcess's destructor is left behind.
        process->waitForFinished();
    }
    releaseProcess();
}

// Emits what the process holds for one stream. False when a receiver
// replaced or killed the run meanwhile.
bool ChildProcess::forward(QProcess::ProcessChannel stream)
{
    QProcess *const current = process;
    const QByteArray data = stream == QProcess::StandardOutput ? current->readAllStandardOutput()
                                                               : current->readAllStandardError();
    if (!data.isEmpty())
        emit dataReceived(data);
    return process == current;
}

void ChildProcess::releaseProcess()
{
    QProcess *const old = std::exchange(process, nullptr);
    old->disconnect(this);
    if (notifying > 0)
        old->deleteLater(); // we may be inside one of its own notifications
    else
        delete old;
}
