// Time from Stop (the back-end's onBtnStop) to the end of the tool, during a
// real H.264 conversion through the controller, the job and the stand-in.
// Beside it, ffmpeg's own reaction: ffmpeg run directly, sent "q" on its
// standard input at the same point of the same conversion.

#include "backend.h"
#include "benchutil.h"
#include "conversioncontroller.h"
#include "videofileconverter.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

namespace {

constexpr int runs = 7;
constexpr int stopAfterMs = 1500;
constexpr double goalMs = 1000;

bool alive(qint64 pid)
{
    return kill(pid_t(pid), 0) == 0;
}

// Milliseconds from onBtnStop() to the tool's end, or -1 when the run went wrong.
double throughController(BackEnd *backEnd)
{
    const qint64 started = Bench::nowNs();
    backEnd->onBtnStart();
    Bench::waitUntil([&] { return (Bench::nowNs() - started) / 1000000 >= stopAfterMs; },
                     stopAfterMs + 1000);
    const QList<Bench::Child> tools = Bench::children();
    if (tools.size() != 1 || backEnd->progressValue() <= 0 || !backEnd->isConverting())
        return -1;

    const qint64 t0 = Bench::nowNs();
    backEnd->onBtnStop();
    // onBtnStop returns once the tool has ended (and been reaped) or was killed.
    const qint64 t1 = Bench::nowNs();
    if (alive(tools.first().pid))
        return -1;
    return (t1 - t0) / 1e6;
}

double ffmpegDirectly(const QStringList &args)
{
    const Bench::QuietFfmpeg ffmpeg = Bench::spawnQuietFfmpeg(args);

    usleep(stopAfterMs * 1000);
    const qint64 t0 = Bench::nowNs();
    const char quit = 'q';
    if (write(ffmpeg.input, &quit, 1) != 1)
        qFatal("cannot write to ffmpeg");
    int status = 0;
    waitpid(ffmpeg.pid, &status, 0);
    const qint64 t1 = Bench::nowNs();
    close(ffmpeg.input);
    return (t1 - t0) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = Bench::workFolder();
    const QString src = Bench::clip(folder, 30, QStringLiteral("1280x720"));
    const QString dst = folder + QStringLiteral("/stop-out.mp4");

    auto *backEnd = new BackEnd;
    backEnd->setSrcFileName(src);
    backEnd->setDstFileName(dst);
    backEnd->setDstVideoCodec(QStringLiteral("H.264"));
    backEnd->setDstAudioCodec(QStringLiteral("AAC"));
    ConversionController::setUp();
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH),
                                        folder + QStringLiteral("/no-tool"));
    const QStringList args = VideoFileConverter::buildArguments(src, dst, backEnd->dstVideoCodec(),
                                                                backEnd->dstAudioCodec());

    std::vector<double> ours, direct;
    int failures = 0;
    for (int r = 0; r < runs; ++r) {
        for (int side = 0; side < 2; ++side) {
            if ((side + r) % 2 == 0) {
                const double ms = throughController(backEnd);
                if (ms < 0)
                    ++failures;
                else
                    ours.push_back(ms);
            } else {
                direct.push_back(ffmpegDirectly(args));
            }
        }
    }

    ConversionController::tearDown();
    delete backEnd;
    backEndInstance = nullptr;

    const Bench::Summary o = Bench::summarize(ours);
    const Bench::Summary d = Bench::summarize(direct);
    Bench::printTable(
        QStringLiteral("Stop latency: Stop → tool ended, %1 s into a 1280×720 H.264/AAC "
                       "conversion")
            .arg(stopAfterMs / 1000.0),
        {"way", "runs", "ms: median (min–max)"},
        {{"onBtnStop → controller → job → Quillrun", QString::number(ours.size()),
          Bench::describe(o, 0)},
         {"\"q\" written to ffmpeg directly", QString::number(direct.size()),
          Bench::describe(d, 0)}});
    // Judged on the median, like every figure here; the slowest Stop is shown
    // beside ffmpeg's own slowest, since both carry the machine's noise.
    const bool met = failures == 0 && o.median < goalMs;
    Bench::printTable(
        QStringLiteral("Stop latency: goal"), {"figure", "value", "goal", "met"},
        {{"median Stop", QStringLiteral("%1 ms").arg(o.median, 0, 'f', 0), "< 1000 ms",
          Bench::yesNo(o.median < goalMs)},
         {"slowest Stop (ffmpeg's own slowest)",
          QStringLiteral("%1 ms (%2 ms)").arg(o.max, 0, 'f', 0).arg(d.max, 0, 'f', 0), "—", "—"},
         {"ours / ffmpeg's own (medians)", QString::number(o.median / d.median, 'f', 2), "—", "—"},
         {"runs that went wrong", QString::number(failures), "0", Bench::yesNo(failures == 0)}});
    return met ? 0 : 1;
}
