/*
 * Takes snapshots of the process table from /proc and narrows them down to what this process
 * started or left behind. all() parses the stat line under each numeric directory, descendants()
 * follows parent ids through one such snapshot, and leftIn() adds processes tied to a folder by
 * command line or working folder. Nothing is cached, so a process may end between being listed and
 * being described. exists() and gone() ask the kernel through kill() instead.
 */
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace ToolProcesses {

QList<Process> all()
{
    QList<Process> table;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        const QByteArray line = stat.readAll();
        // The command name may hold spaces and parentheses; it ends at the last ')'.
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // After the name come the state and the parent pid, so close + 2 skips the ')' and one
        // space: "12 (a b) S 7 ..." leaves "S" and "7" in front.
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() < 2)
            continue;
        table.append({pid, rest.at(1).toLongLong(), rest.at(0).isEmpty() ? '?' : rest.at(0).at(0),
                      line.mid(open + 1, close - open - 1)});
    }
    return table;
}

QString commandLine(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    // The kernel ends each argument with a NUL byte; the last one becomes a trailing space that
    // trimmed() removes.
    bytes.replace('\0', ' ');
    return QString::fromUtf8(bytes).trimmed();
}

QString describe(const Process &process)
{
    return QStringLiteral("%1 (%2, state %3): %4")
        .arg(process.pid)
        .arg(QString::fromUtf8(process.name))
        .arg(QLatin1Char(process.state))
        .arg(commandLine(process.pid));
}

QList<Process> descendants()
{
    const QList<Process> table = all();
    QList<qint64> parents{qint64(getpid())};
    QList<Process> found;
    // parents grows while it is walked, which is how grandchildren are reached; an index stays
    // valid when append() reallocates the list.
    for (qsizetype i = 0; i < parents.size(); ++i) {
        for (const Process &p : table) {
            if (p.ppid == parents.at(i)) {
                found.append(p);
                parents.append(p.pid);
            }
        }
    }
    return found;
}

QStringList leftIn(const QString &folder)
{
    QStringList left;
    QList<qint64> seen;
    for (const Process &p : descendants()) {
        left.append(describe(p));
        seen.append(p.pid);
    }
    // The slash keeps "/tmp/a" from matching "/tmp/ab".
    const QString inFolder = folder + u'/';
    for (const Process &p : all()) {
        if (p.pid == getpid() || seen.contains(p.pid))
            continue;
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(p.pid)).symLinkTarget();
        if (commandLine(p.pid).contains(inFolder) || cwd == folder)
            left.append(describe(p));
    }
    return left;
}

// Both refuse pids below 1: kill() would address a process group, and a pid
// that was never read must not pass for a process that has ended.
bool exists(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

bool gone(qint64 pid)
{
    // Only ESRCH proves that the pid is free; EPERM would mean a process we may not signal.
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

} // namespace ToolProcesses
