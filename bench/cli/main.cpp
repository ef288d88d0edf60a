// ostrevan-cli against what a user would otherwise run: 40 short sounds to
// FLAC through ostrevan-cli and through a shell loop of ffmpeg with the same
// arguments, alternating within one run; and the start-up of
// `ostrevan-cli --version` against `ffmpeg -version`.

#include "benchutil.h"
#include "loopscript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

namespace {

// Counted rounds only: main runs each way once more beforehand and drops that result.
constexpr int rounds = 3;
constexpr int starts = 40;
// Both goals are upper bounds on our median divided by ffmpeg's, so smaller is better: 5.4 s
// against 9 s gives 0.6 and still meets this one.
constexpr double listGoal = 0.6;
constexpr double startGoal = 0.5;

// Keeps the first three fields, the averages over 1, 5 and 15 minutes: "0.52 0.58 0.59 1/389 1234"
// becomes "0.52 0.58 0.59". It only labels the table, so an unreadable file gives "?" instead of
// ending the run.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// Runs a program to its end, its output thrown away; seconds of wall time.
double timed(const QStringList &command)
{
    // These arrays own the text that argv points into. They are all filled before the first
    // pointer is taken and must live until the spawn has returned.
    std::vector<QByteArray> bytes;
    for (const QString &word : command)
        bytes.push_back(word.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // The spawn call finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is replaced too, so a child that reads it meets end of file at once instead
    // of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Taken before the spawn, so that creating and loading the process counts; for the start-up
    // figures that is most of what is measured.
    const qint64 t0 = Bench::nowNs();
    pid_t pid = 0;
    // The p variant searches PATH for a name without a slash, as "sh" and "ffmpeg" are given here.
    // An error comes back as the return value.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start %s", argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Blocks until the child ends, with no event loop or polling in between that would add to the
    // time.
    waitpid(pid, &status, 0);
    const double wall = (Bench::nowNs() - t0) / 1e9;
    // A child killed by a signal fails the first test. Either failure ends the benchmark, so a run
    // cut short never enters the figures.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed", argv[0]);
    return wall;
}

void emptyFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// Empties the folder before the clock starts, then counts the files after it has stopped. Without
// the emptying, files left by the round before would make up for ones this run failed to write.
double converted(const QStringList &command, const QString &outFolder, int expected)
{
    emptyFolder(outFolder);
    const double wall = timed(command);
    const int made = int(QDir(outFolder).entryList(QDir::Files).size());
    if (made != expected)
        qFatal("%s made %d files of %d", qPrintable(command.first()), made, expected);
    return wall;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before workFolder(), which reads the arguments through it.
    QCoreApplication app(argc, argv);
    const QString folder = Bench::workFolder() + QStringLiteral("/cli");
    const QString loadBefore = loadAverage();

    // 5 s of a tone each, 44.1 kHz stereo.
    const QStringList sounds = Bench::makeSources(
        folder + "/sounds", "sound", 40,
        {"-f", "lavfi", "-i", "sine=frequency=%F:sample_rate=44100:duration=5", "-ac", "2"},
        ".wav");
    const QString ours = folder + QStringLiteral("/out-cli");
    const QString theirs = folder + QStringLiteral("/out-loop");
    const QString script = folder + QStringLiteral("/loop.sh");
    // Written once, outside all timing: it runs the tool on each sound to learn its description,
    // so the loop's time holds the conversions alone.
    Bench::writeLoopScript(QStringLiteral(QUILLRUN_PATH), sounds, theirs, QStringLiteral(".flac"),
                           QStringLiteral("None"), QStringLiteral("FLAC"), script);
    // The command is given the whole folder, not a list of files, so the folder must hold just the
    // made sounds or the count check in converted() fails. The container has no dot here, unlike
    // in the script.
    const QStringList cli{QStringLiteral(CLI_PATH),
                          "-q",
                          "--video",
                          "None",
                          "--audio",
                          "FLAC",
                          "--container",
                          "flac",
                          "-o",
                          ours,
                          folder + QStringLiteral("/sounds")};
    // The script begins with "set -e", so one failed ffmpeg makes sh end with an error, which
    // timed() turns into a fatal stop.
    const QStringList loop{QStringLiteral("sh"), script};
    const int count = int(sounds.size());

    // One unmeasured run of each warms the file cache and the libraries.
    converted(loop, theirs, count);
    converted(cli, ours, count);
    std::vector<double> loopWall, cliWall, ratios;
    for (int r = 0; r < rounds; ++r) {
        double l = 0;
        double c = 0;
        if (r % 2 == 0) {
            l = converted(loop, theirs, count);
            c = converted(cli, ours, count);
        } else {
            c = converted(cli, ours, count);
            l = converted(loop, theirs, count);
        }
        loopWall.push_back(l);
        cliWall.push_back(c);
        // Both times come from the same round, so a slow spell of the machine weighs on both.
        // These ratios give only the spread shown in the table; the goal is judged on the medians.
        ratios.push_back(c / l);
    }

    std::vector<double> cliStart, ffmpegStart;
    const QStringList version{QStringLiteral(CLI_PATH), QStringLiteral("--version")};
    const QStringList ffmpegVersion{QStringLiteral("ffmpeg"), QStringLiteral("-version")};
    // One discarded start of each, so that the first counted one does not pay for reading the
    // program from disk.
    timed(version);
    timed(ffmpegVersion);
    for (int i = 0; i < starts; ++i) {
        // Alternating, so that neither always follows the other.
        if (i % 2 == 0) {
            cliStart.push_back(timed(version) * 1000);
            ffmpegStart.push_back(timed(ffmpegVersion) * 1000);
        } else {
            ffmpegStart.push_back(timed(ffmpegVersion) * 1000);
            cliStart.push_back(timed(version) * 1000);
        }
    }

    const Bench::Summary lw = Bench::summarize(loopWall);
    const Bench::Summary cw = Bench::summarize(cliWall);
    const Bench::Summary rs = Bench::summarize(ratios);
    const Bench::Summary cs = Bench::summarize(cliStart);
    const Bench::Summary fs = Bench::summarize(ffmpegStart);
    // A ratio of medians, so one disturbed round out of three cannot move it far: walls of 4, 5
    // and 9 s count as 5.
    const double listRatio = cw.median / lw.median;
    const double startRatio = cs.median / fs.median;

    Bench::printTable(
        QStringLiteral("ostrevan-cli against ffmpeg (%1 cores; load %2 → %3)")
            .arg(QThread::idealThreadCount())
            .arg(loadBefore, loadAverage()),
        {"figure", "ostrevan-cli: median (min–max)", "ffmpeg: median (min–max)"},
        {{QStringLiteral("40 sounds → FLAC, wall s (%1 rounds; a shell loop for ffmpeg)")
              .arg(rounds),
          Bench::describe(cw, 2), Bench::describe(lw, 2)},
         {QStringLiteral("start-up, ms (%1 starts; --version, -version)").arg(starts),
          Bench::describe(cs, 1), Bench::describe(fs, 1)}});
    Bench::printTable(
        QStringLiteral("ostrevan-cli: goals (ours / ffmpeg, of medians)"),
        {"figure", "measured", "goal", "met"},
        {{"40 sounds → FLAC",
          QStringLiteral("%1 (rounds %2–%3)")
              .arg(listRatio, 0, 'f', 3)
              .arg(rs.min, 0, 'f', 3)
              .arg(rs.max, 0, 'f', 3),
          QStringLiteral("≤ %1").arg(listGoal), Bench::yesNo(listRatio <= listGoal)},
         {"start-up", QStringLiteral("%1").arg(startRatio, 0, 'f', 3),
          QStringLiteral("≤ %1").arg(startGoal), Bench::yesNo(startRatio <= startGoal)}});
    // The comparison groups as (both goals met) ? 0 : 1, so a script can tell a missed goal by the
    // exit status.
    return listRatio <= listGoal && startRatio <= startGoal ? 0 : 1;
}
