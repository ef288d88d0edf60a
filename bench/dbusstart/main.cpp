// What the session bus costs a start, measured inside one fresh process:
// processor time (all threads) and wall time of the one-window check that a
// start with a file makes when no window is open, and of taking the name
// once the window is up; resident memory before and after. Run on a session
// bus (bench/dbusstart.sh starts a private one).
#include "singleinstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <ctime>

namespace {

double processMsecs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool withFile = app.arguments().contains(QStringLiteral("--file"));
    const double rss0 = residentMb();
    const double cpu0 = processMsecs();
    QElapsedTimer wall;
    wall.start();
    if (withFile) {
        if (SingleInstance::handOver({QStringLiteral("/tmp/clip.mkv")}))
            return 1; // someone took it: not the case measured
    } else {
        SingleInstance::listen([](const QStringList &, const QString &) { return false; });
        // The name is taken from the event loop; wait for it without asking the bus.
        QTest::qWait(0);
    }
    const double cpu = processMsecs() - cpu0;
    const qint64 ms = wall.nsecsElapsed() / 1000;
    QTest::qWait(300); // the bus thread settles
    printf("%s %.3f %.3f %.3f\n", withFile ? "handover" : "listen", cpu, ms / 1000.0,
           residentMb() - rss0);
    return 0;
}
