#pragma once

// Small helpers shared by the in-process benchmarks: summaries of repeated
// measurements, plain-text tables, /proc readings and test clips.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace Bench {

inline qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Summary summarize(std::vector<double> values)
{
    Summary s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

// "median (min–max)" with the given number of decimals.
inline QString describe(const Summary &s, int decimals)
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.min, 0, 'f', decimals)
        .arg(s.max, 0, 'f', decimals);
}

inline QString yesNo(bool met)
{
    return met ? QStringLiteral("yes") : QStringLiteral("NO");
}

// Columns padded to their widest cell, as Markdown so that the output can be
// pasted into the results as it is.
inline void printTable(const QString &title, const QStringList &header,
                       const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QString &cell : header)
        widths << cell.size();
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    auto line = [&](const QStringList &cells) {
        QString text = QStringLiteral("|");
        for (qsizetype i = 0; i < widths.size(); ++i)
            text += u' ' + cells.value(i).leftJustified(widths[i]) + QStringLiteral(" |");
        std::printf("%s\n", text.toUtf8().constData());
    };
    std::printf("\n### %s\n\n", title.toUtf8().constData());
    line(header);
    QStringList rule;
    for (qsizetype w : widths)
        rule << QString(w, u'-');
    line(rule);
    for (const QStringList &row : rows)
        line(row);
    std::fflush(stdout);
}

// Resident memory of this process in kB (VmRSS).
inline qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Child
{
    qint64 pid;
    char state;
};

// Direct children of this process, zombies included.
inline QList<Child> children()
{
    QList<Child> found;
    const qint64 self = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name in parentheses may hold spaces; the fields after it do not.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == self)
            found.append({pid, fields[0].isEmpty() ? '?' : fields[0][0]});
    }
    return found;
}

// Runs the event loop until pred() holds or the time is up; a 1 ms timer
// keeps the loop waking for conditions that no event announces.
inline bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QTimer tick;
    tick.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Generated test clip: testsrc2 video and a sine tone, H.264 (fast preset) and
// AAC, made once and kept for later runs.
inline QString clip(const QString &folder, int seconds, const QString &size)
{
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/clip-%2s-%3.mp4").arg(folder).arg(seconds).arg(size);
    if (QFileInfo::exists(path))
        return path;
    const QString tmp = path + QStringLiteral(".part.mp4");
    const QString secs = QString::number(seconds);
    const int rc = QProcess::execute(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=30:duration=" + secs,
         "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + secs, "-c:v",
         "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", "-y", tmp});
    if (rc != 0 || !QFile::rename(tmp, path))
        qFatal("could not make the test clip %s", qPrintable(path));
    return path;
}

// Folder for clips and outputs: the first argument, or a fixed one in /tmp.
// ffmpeg as a shell would run it, but quiet: its console output goes to
// /dev/null, which costs it less than the pipe our job reads, and its
// standard input is a pipe kept open (write to `input`), as the job's is.
struct QuietFfmpeg
{
    pid_t pid = 0;
    int input = -1;
};

inline QuietFfmpeg spawnQuietFfmpeg(const QStringList &args)
{
    std::vector<QByteArray> bytes{"ffmpeg"};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    int input[2];
    if (pipe(input) != 0)
        qFatal("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QuietFfmpeg ffmpeg;
    if (posix_spawnp(&ffmpeg.pid, "ffmpeg", &actions, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start ffmpeg");
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    ffmpeg.input = input[1];
    return ffmpeg;
}

inline QString workFolder()
{
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 ? args[1] : QDir::tempPath() + QStringLiteral("/ostrevan-bench");
}

// The window's loop: a 10 ms precise timer and how late it comes.
class LatenessProbe
{
public:
    LatenessProbe()
    {
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = nowNs();
            worstNs = std::max(worstNs, now - lastTick - tickNs);
            lastTick = now;
        });
        lastTick = nowNs();
        tick.start(10);
    }
    double worstMs() const { return worstNs / 1e6; }

private:
    static constexpr qint64 tickNs = 10'000'000;
    QTimer tick;
    qint64 lastTick = 0;
    qint64 worstNs = 0;
};

} // namespace Bench
