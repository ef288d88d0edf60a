// A list converted as the window runs it (headless) against a shell loop
// that runs the same ffmpeg commands one after another: wall time of each
// way, alternating within one run, and how late the event loop's 10 ms timer
// fired while the list converted (the window's responsiveness during a list).
// The list is timed twice: from Start, its rows added and described before
// (as while a user picks the codecs), and from adding the files, Start pressed
// at once (what a user in a hurry waits for, describing included).
//
//   bench_batch [work folder] [part of a list's name: only the lists so named]

#include "batchlist.h"
#include "batchmodel.h"
#include "benchutil.h"
#include "descriptionqueue.h"
#include "loopscript.h"
#include "mediadescription.h"
#include "parallelism.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int rounds = 3;

struct Workload
{
    QString name;
    QStringList sources;
    QString container;
    QString video;
    QString audio;
    double goal;       // ours / loop from Start, at most
    double addingGoal; // the same from adding the files, describing included
};

struct Timing
{
    double wall = 0;   // seconds
    double lateMs = 0; // worst lateness of the 10 ms timer
    int converted = 0;
    int atOnce = 1; // rows the runner converted at once
};

void emptyFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

void writeLoop(const Workload &work, const QString &outFolder, const QString &scriptPath)
{
    Bench::writeLoopScript(QStringLiteral(QUILLRUN_PATH), work.sources, outFolder, work.container,
                           work.video, work.audio, scriptPath);
}

Timing runLoop(const QString &script, const QString &outFolder, int expected)
{
    emptyFolder(outFolder);
    QProcess sh;
    sh.setStandardOutputFile(QProcess::nullDevice());
    sh.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&sh, &QProcess::finished, &loop, &QEventLoop::quit);
    const qint64 t0 = Bench::nowNs();
    // The same probe while this process only waits: the machine's own lateness.
    const Bench::LatenessProbe probe;
    sh.start(QStringLiteral("sh"), {script});
    loop.exec();
    if (sh.exitStatus() != QProcess::NormalExit || sh.exitCode() != 0)
        qFatal("the shell loop failed");
    Timing t;
    t.wall = (Bench::nowNs() - t0) / 1e9;
    t.lateMs = probe.worstMs();
    t.converted = int(QDir(outFolder).entryList(QDir::Files).size());
    if (t.converted != expected)
        qFatal("the shell loop made %d files of %d", t.converted, expected);
    return t;
}

enum class From { Start, Adding };

Timing runOurs(const Workload &work, const QString &outFolder, From from)
{
    emptyFolder(outFolder);
    BatchList list;
    list.setToolLocations(QStringLiteral(QUILLRUN_PATH), outFolder + QStringLiteral("/no-tool"));
    BatchModel *model = list.model();
    model->setContainer(work.container);
    model->setFolder(outFolder);

    QEventLoop loop;
    int converted = 0;
    int failed = 0;
    QObject::connect(&list, &BatchList::finished, &loop, [&](int c, int f, const QStringList &) {
        converted = c;
        failed = f;
        loop.quit();
    });

    std::optional<Bench::LatenessProbe> probe;
    qint64 t0 = 0;
    if (from == From::Start) {
        // The rows are described while the user picks the codecs.
        model->add(work.sources);
        QEventLoop described;
        QObject::connect(model, &BatchModel::descriptionsChanged, &described, [&] {
            if (list.descriptions()->pending() == 0)
                described.quit();
        });
        if (list.descriptions()->pending() > 0)
            described.exec();
        t0 = Bench::nowNs();
        probe.emplace();
    } else {
        t0 = Bench::nowNs();
        probe.emplace();
        model->add(work.sources);
    }
    list.start(work.video, work.audio);
    loop.exec();
    Timing t;
    t.wall = (Bench::nowNs() - t0) / 1e9;
    t.lateMs = probe->worstMs();
    probe.reset();
    t.converted = converted;
    t.atOnce = Parallelism::runsAtOnce(Parallelism::usesManyCores(work.video, work.audio),
                                       QThread::idealThreadCount(), 0);
    if (failed != 0 || converted != work.sources.size())
        qFatal("the list converted %d and failed %d of %d", converted, failed,
               int(work.sources.size()));
    return t;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = Bench::workFolder() + QStringLiteral("/batch");
    const QString loadBefore = loadAverage();

    // 5 s of a tone each, 44.1 kHz stereo; 5 s 640×360 clips with sound.
    const QStringList sounds = Bench::makeSources(
        folder + "/sounds", "sound", 40,
        {"-f", "lavfi", "-i", "sine=frequency=%F:sample_rate=44100:duration=5", "-ac", "2"},
        ".wav");
    const QStringList clips =
        Bench::makeSources(folder + "/clips", "clip", 8,
                           {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=5", "-f",
                            "lavfi", "-i", "sine=frequency=%F:sample_rate=48000:duration=5", "-c:v",
                            "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"},
                           ".mp4");

    const QList<Workload> workloads = {
        {"40 sounds → FLAC", sounds, ".flac", "None", "FLAC", 0.6, 0.65},
        {"40 sounds → AAC", sounds, ".m4a", "None", "AAC", 0.6, 0.65},
        {"8 clips → H.264/AAC", clips, ".mp4", "H.264", "AAC", 1.05, 1.05},
    };
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QList<QStringList> rows;
    QList<QStringList> goals;
    double worstLate = 0;
    double worstFloor = 0;
    bool allMet = true;
    for (const Workload &work : workloads) {
        if (!work.name.contains(only))
            continue;
        const QString ours = folder + QStringLiteral("/out-ours");
        const QString theirs = folder + QStringLiteral("/out-loop");
        const QString script = folder + QStringLiteral("/loop.sh");
        writeLoop(work, theirs, script);
        // One unmeasured run of each way warms the file cache and the libraries.
        runLoop(script, theirs, int(work.sources.size()));
        runOurs(work, ours, From::Adding);

        int atOnce = 1;
        std::vector<double> loopWall, loopLate;
        std::vector<double> wall[2], ratio[2], late[2];
        for (int r = 0; r < rounds; ++r) {
            // Which way goes first alternates from round to round.
            const auto ourRuns = [&] {
                for (const From from : {From::Start, From::Adding}) {
                    const Timing o = runOurs(work, ours, from);
                    const int i = from == From::Start ? 0 : 1;
                    wall[i].push_back(o.wall);
                    late[i].push_back(o.lateMs);
                    atOnce = o.atOnce;
                }
            };
            Timing l;
            if (r % 2 == 0) {
                l = runLoop(script, theirs, int(work.sources.size()));
                ourRuns();
            } else {
                ourRuns();
                l = runLoop(script, theirs, int(work.sources.size()));
            }
            loopWall.push_back(l.wall);
            loopLate.push_back(l.lateMs);
            for (int i = 0; i < 2; ++i)
                ratio[i].push_back(wall[i].back() / l.wall);
        }
        const Bench::Summary lw = Bench::summarize(loopWall);
        const Bench::Summary lls = Bench::summarize(loopLate);
        worstFloor = std::max(worstFloor, lls.max);
        QStringList row{work.name, QString::number(atOnce), Bench::describe(lw, 2)};
        std::vector<double> allLate;
        for (int i = 0; i < 2; ++i) {
            const Bench::Summary ow = Bench::summarize(wall[i]);
            const Bench::Summary rs = Bench::summarize(ratio[i]);
            const double r = ow.median / lw.median;
            const double goal = i == 0 ? work.goal : work.addingGoal;
            row << Bench::describe(ow, 2);
            allLate.insert(allLate.end(), late[i].begin(), late[i].end());
            goals << QStringList{work.name + (i == 0 ? QStringLiteral(", from Start")
                                                     : QStringLiteral(", from adding the files")),
                                 QStringLiteral("%1 (rounds %2–%3)")
                                     .arg(r, 0, 'f', 3)
                                     .arg(rs.min, 0, 'f', 3)
                                     .arg(rs.max, 0, 'f', 3),
                                 QStringLiteral("≤ %1").arg(goal), Bench::yesNo(r <= goal)};
            allMet = allMet && r <= goal;
        }
        const Bench::Summary ls = Bench::summarize(allLate);
        worstLate = std::max(worstLate, ls.max);
        row << Bench::describe(ls, 1) << Bench::describe(lls, 1);
        rows << row;
    }
    goals << QStringList{"event loop: worst lateness of a 10 ms timer",
                         QStringLiteral("%1 ms (floor, while the loop runs: %2 ms)")
                             .arg(worstLate, 0, 'f', 1)
                             .arg(worstFloor, 0, 'f', 1),
                         "< 50 ms", Bench::yesNo(worstLate < 50)};
    allMet = allMet && worstLate < 50;

    Bench::printTable(
        QStringLiteral("List against a shell loop (%1 rounds, alternating; %2 cores; load %3 → %4)")
            .arg(rounds)
            .arg(QThread::idealThreadCount())
            .arg(loadBefore, loadAverage()),
        {"list", "ours at once", "loop wall s: median (min–max)",
         "ours from Start (described before) wall s", "ours from adding the files wall s",
         "timer lateness ms, ours: median (min–max)",
         "timer lateness ms while the loop runs (floor)"},
        rows);
    Bench::printTable(QStringLiteral("List against a shell loop: goals (ours / loop, of medians)"),
                      {"figure", "measured", "goal", "met"}, goals);
    return allMet ? 0 : 1;
}
