// What running a conversion through the job and the stand-in tool costs over
// running ffmpeg directly with the same arguments: wall time and processor
// time (the children's rusage plus this process's own, which is where the
// job's output handling runs). Both ways alternate, so drift hits both alike.

#include "benchutil.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

struct Cost
{
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user + system, this process and its children
    double own = 0;  // seconds, the part of cpu spent in this process
};

double seconds(const timeval &tv)
{
    return tv.tv_sec + tv.tv_usec / 1e6;
}

double cpuOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time of this process and of its reaped children so far.
double cpuSoFar()
{
    return cpuOf(RUSAGE_SELF) + cpuOf(RUSAGE_CHILDREN);
}

// ffmpeg run directly with the same arguments.
Cost runDirect(const QStringList &args)
{
    const double cpu0 = cpuSoFar();
    const double own0 = cpuOf(RUSAGE_SELF);
    const qint64 t0 = Bench::nowNs();
    const Bench::QuietFfmpeg ffmpeg = Bench::spawnQuietFfmpeg(args);
    int status = 0;
    waitpid(ffmpeg.pid, &status, 0);
    const qint64 t1 = Bench::nowNs();
    close(ffmpeg.input);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("ffmpeg failed");
    return {(t1 - t0) / 1e9, cpuSoFar() - cpu0, cpuOf(RUSAGE_SELF) - own0};
}

// Through the job: from start() to the tool's end after it reported completion.
Cost runJob(VideoFileConverter &job, const QString &src, const QString &dst, const QString &video,
            const QString &audio)
{
    bool done = false;
    bool failed = false;
    QEventLoop loop;
    const auto c1 = QObject::connect(&job, &VideoFileConverter::completed, [&] {
        done = true;
        loop.quit();
    });
    const auto c2 = QObject::connect(&job, &VideoFileConverter::aborted, [&] {
        failed = true;
        loop.quit();
    });

    const double cpu0 = cpuSoFar();
    const double own0 = cpuOf(RUSAGE_SELF);
    const qint64 t0 = Bench::nowNs();
    if (!job.start(src, dst, video, audio))
        qFatal("the job could not start the tool");
    if (!done && !failed)
        loop.exec();
    // The completion line comes just before ffmpeg exits; count the exit too.
    job.stop(60000);
    const qint64 t1 = Bench::nowNs();
    const double cpu = cpuSoFar() - cpu0;
    const double own = cpuOf(RUSAGE_SELF) - own0;
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    if (failed || !done)
        qFatal("the conversion through the job failed");
    return {(t1 - t0) / 1e9, cpu, own};
}

struct Conversion
{
    QString name;
    QString destination;
    QString video;
    QString audio;
    int runs;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = Bench::workFolder();
    const QString src = Bench::clip(folder, 30, QStringLiteral("1280x720"));

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), folder + QStringLiteral("/no-tool"));

    // Stream copies take a tenth of a second: more runs to see through the noise.
    const QList<Conversion> conversions = {
        {"H.264/AAC → .mp4", folder + "/overhead-out.mp4", "H.264", "AAC", 7},
        {"stream copy → .mkv", folder + "/overhead-out.mkv", "Same as source", "Same as source",
         21},
    };

    QList<QStringList> rows;
    QList<QStringList> goals;
    bool allMet = true;
    for (const Conversion &conv : conversions) {
        const QStringList args =
            VideoFileConverter::buildArguments(src, conv.destination, conv.video, conv.audio);
        // One unmeasured run of each way warms the file cache and the libraries.
        runDirect(args);
        runJob(job, src, conv.destination, conv.video, conv.audio);

        std::vector<double> dWall, dCpu, dOwn, jWall, jCpu, jOwn, wallRatio, cpuRatio;
        for (int r = 0; r < conv.runs; ++r) {
            Cost d, j;
            if (r % 2 == 0) {
                d = runDirect(args);
                j = runJob(job, src, conv.destination, conv.video, conv.audio);
            } else {
                j = runJob(job, src, conv.destination, conv.video, conv.audio);
                d = runDirect(args);
            }
            dWall.push_back(d.wall);
            dCpu.push_back(d.cpu);
            dOwn.push_back(d.own * 1000);
            jWall.push_back(j.wall);
            jCpu.push_back(j.cpu);
            jOwn.push_back(j.own * 1000);
            wallRatio.push_back(j.wall / d.wall);
            cpuRatio.push_back(j.cpu / d.cpu);
        }
        const int decimals = conv.runs > 10 ? 3 : 2;
        const auto row = [&](const QString &way, const std::vector<double> &wall,
                             const std::vector<double> &cpu, const std::vector<double> &own) {
            rows << QStringList{conv.name,
                                way,
                                QString::number(conv.runs),
                                Bench::describe(Bench::summarize(wall), decimals),
                                Bench::describe(Bench::summarize(cpu), decimals),
                                Bench::describe(Bench::summarize(own), 1)};
        };
        row(QStringLiteral("ffmpeg directly"), dWall, dCpu, dOwn);
        row(QStringLiteral("job + Quillrun"), jWall, jCpu, jOwn);

        const double wall = Bench::summarize(jWall).median / Bench::summarize(dWall).median;
        const double cpu = Bench::summarize(jCpu).median / Bench::summarize(dCpu).median;
        const Bench::Summary wr = Bench::summarize(wallRatio);
        const Bench::Summary cr = Bench::summarize(cpuRatio);
        goals << QStringList{conv.name, "wall",
                             QStringLiteral("%1 (pairs %2–%3)")
                                 .arg(wall, 0, 'f', 3)
                                 .arg(wr.min, 0, 'f', 3)
                                 .arg(wr.max, 0, 'f', 3),
                             "≤ 1.02", Bench::yesNo(wall <= 1.02)};
        goals << QStringList{conv.name, "CPU",
                             QStringLiteral("%1 (pairs %2–%3)")
                                 .arg(cpu, 0, 'f', 3)
                                 .arg(cr.min, 0, 'f', 3)
                                 .arg(cr.max, 0, 'f', 3),
                             "≤ 1.05", Bench::yesNo(cpu <= 1.05)};
        allMet = allMet && wall <= 1.02 && cpu <= 1.05;
    }

    Bench::printTable(QStringLiteral("Overhead over ffmpeg: 30 s 1280×720 clip"),
                      {"conversion", "way", "runs", "wall s: median (min–max)",
                       "CPU s: median (min–max)", "of which this process, ms"},
                      rows);
    Bench::printTable(QStringLiteral("Overhead over ffmpeg: ratios (job / direct, of medians)"),
                      {"conversion", "figure", "ratio", "goal", "met"}, goals);
    return allMet ? 0 : 1;
}
