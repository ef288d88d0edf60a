#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The processes a test started, read from /proc: children that should have
// ended, and tools left behind after their parent went.
namespace ToolProcesses {

struct Process
{
    qint64 pid = 0;
    qint64 ppid = 0;
    char state = '?'; // as in /proc/<pid>/stat; 'Z' for a zombie
    QByteArray name;  // the command name, at most 15 bytes
};

// Every process on the machine.
QList<Process> all();

// The arguments joined by spaces; empty for a process that has ended.
QString commandLine(qint64 pid);

// "pid (name, state S): command line", for failure messages.
QString describe(const Process &process);

// Children and grandchildren of this process, zombies included: a child that
// nobody reaped is a leak too.
QList<Process> descendants();

// Processes of ours that remain: descendants, and any process anywhere whose
// command line holds a path in folder or whose working folder is folder (a
// tool that was reparented after its parent went); one description each.
QStringList leftIn(const QString &folder);

// A process that runs or waits to be reaped as a zombie.
bool exists(qint64 pid);

// Neither running nor a zombie any more.
bool gone(qint64 pid);

} // namespace ToolProcesses
