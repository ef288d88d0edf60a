// Time from choosing a source to its description (the describer runs the
// stand-in tool, which becomes ffmpeg), and how late the event loop runs a
// 1 ms timer meanwhile: the window must not stall while a source is read.
// Then 40 short sounds described at once, as a list describes them, against
// one run of the tool for each and one ffmpeg reading all forty.
//
//   bench_describe [work folder] [runs] [runs of the forty]

#include "benchutil.h"
#include "descriptionqueue.h"
#include "sourcedescriber.h"
#include "sourcesummary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// Encodes one video and two audio tracks. The three -map options are needed because ffmpeg by
// default takes a single audio stream, and the languages give the description something to tell
// the tracks apart by. Returns false if ffmpeg cannot start, takes longer than five minutes or
// reports an error.
bool makeSource(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin",
                                            "-v",
                                            "error",
                                            "-y",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "testsrc=duration=60:size=1280x720:rate=30",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "sine=duration=60",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "sine=duration=60:frequency=660",
                                            "-map",
                                            "0",
                                            "-map",
                                            "1",
                                            "-map",
                                            "2",
                                            "-c:v",
                                            "libx264",
                                            "-preset",
                                            "ultrafast",
                                            "-crf",
                                            "40",
                                            "-c:a",
                                            "aac",
                                            "-metadata:s:a:0",
                                            "language=eng",
                                            "-metadata:s:a:1",
                                            "language=fre",
                                            path});
    return ffmpeg.waitForFinished(300000) && ffmpeg.exitCode() == 0;
}

// One second of a tone whose pitch depends on n, from 220 Hz for n = 0 to 610 Hz for n = 39, so
// the forty files differ in content.
bool makeSound(const QString &path, int n)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("sine=duration=1:frequency=%1").arg(220 + 10 * n), path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Three averages from the line, or "?" where /proc cannot be read; used just for the table titles.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::temp().filePath(QStringLiteral("ostrevan-bench"));
    // Text that is not a number becomes 0, which leaves just the discarded warm-up round.
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;
    QDir().mkpath(work);
    // The name holds spaces and a dash outside ASCII, so each way of starting the tool has to pass
    // such a path through intact.
    const QString source = QDir(work).filePath(QStringLiteral("Film – deux langues.mkv"));
    // Made by the first run and reused by later ones with the same work folder, so encoding a
    // minute of video is not paid each time.
    if (!QFile::exists(source) && !makeSource(source)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(source));
        return 1;
    }

    const QString quillrun = QStringLiteral(QUILLRUN_PATH);
    // Empty when ffmpeg is not on PATH; the step that starts it through a describer then does
    // nothing.
    const QString ffmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));

    // The event loop's lateness: how much later than asked a 1 ms timer fires.
    qint64 lastTick = 0;
    // Shared by the ticker and measure(), together with lastTick and measuring: measure() resets
    // them, the ticker updates them, and both run in this one thread, so no lock is needed.
    double worstLateMs = 0;
    bool measuring = false;
    QTimer ticker;
    // Qt's default coarse timers may shift their firing to save wake-ups, which would show up here
    // as lateness of the event loop.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = Bench::nowNs();
        // The gap between two ticks less the 1 ms asked for: ticks 4.5 ms apart mean 3.5 ms late.
        // With lastTick at 0 there is no earlier tick to compare with, so the first tick of a
        // measurement only sets the base.
        if (measuring && lastTick > 0)
            worstLateMs = std::max(worstLateMs, (now - lastTick) / 1e6 - 1.0);
        lastTick = now;
    });
    // Runs for the whole program, but fires only while some event loop is running; the work
    // between measurements is kept out by the measuring flag.
    ticker.start();

    // Each round measures, side by side: a describer new to the source
    // (Quillrun, which becomes ffmpeg, then the reader); the same source
    // chosen again (remembered); a describer that starts ffmpeg itself, which
    // tells the stand-in's part; ffmpeg alone started the same way and waited
    // for until it ends, the floor as first measured; and the event loop left
    // idle as long, the machine's own lateness.
    std::vector<double> times;
    std::vector<double> again;
    std::vector<double> direct;
    std::vector<double> bare;
    std::vector<double> lateness;
    std::vector<double> idleLateness;
    QString summary;
    // Lets the event loop run for 20 ms, so that events left over from the step before are handled
    // before the next measurement and not inside it.
    const auto settle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Times whatever begin starts, until the loop it is handed quits, and returns the milliseconds
    // taken and the worst lateness in that span. The caller must arrange for quit() to be called
    // once its work is done, since nothing else ends the wait.
    const auto measure = [&](const std::function<void(QEventLoop &)> &begin) {
        settle();
        QEventLoop loop;
        // Forgets the last tick from settle(); otherwise the time between the two loops would
        // count as lateness.
        lastTick = 0;
        worstLateMs = 0;
        measuring = true;
        const qint64 startNs = Bench::nowNs();
        // Inside the measured span, so the cost of starting the work, such as launching a process,
        // counts in the time.
        begin(loop);
        loop.exec();
        measuring = false;
        return std::pair<double, double>((Bench::nowNs() - startNs) / 1e6, worstLateMs);
    };
    // Can be called repeatedly on one describer: the connection is tied to the loop of that call
    // and goes away with it, so an earlier call's loop is never signalled.
    const auto describeWith = [&](SourceDescriber &describer) {
        return measure([&](QEventLoop &loop) {
            QObject::connect(&describer, &SourceDescriber::described, &loop, &QEventLoop::quit);
            describer.describe(source);
        });
    };
    // One round more than asked for, since round 0 is thrown away.
    for (int i = 0; i < runs + 1; ++i) {
        double ms = 0;
        double late = 0;
        double againMs = 0;
        double directMs = 0;
        double bareMs = 0;
        // The steps leave their results in the variables above, which are new each round, so the
        // order in which they run does not matter to what is stored.
        const std::function<void()> steps[] = {
            [&] {
                // A new describer each round: one that has seen the source
                // answers from memory.
                SourceDescriber describer;
                describer.setToolLocations(quillrun, QStringLiteral("/nonexistent"));
                std::tie(ms, late) = describeWith(describer);
                // Overwritten each round; the one printed after the table comes from the last.
                summary = SourceSummary::text(describer.description());
                // Has to follow the first description on the same describer, while that one still
                // remembers the source.
                againMs = describeWith(describer).first;
            },
            [&] {
                // Leaves directMs at 0 for this round, which is then what the table shows.
                if (ffmpegPath.isEmpty())
                    return;
                SourceDescriber withoutStandIn;
                withoutStandIn.setToolLocations(ffmpegPath, QStringLiteral("/nonexistent"));
                directMs = describeWith(withoutStandIn).first;
            },
            [&] {
                // With no output file ffmpeg prints what it read and ends with an error status.
                // The exit code is therefore not looked at: finished() comes either way and stops
                // the clock.
                QProcess ffmpeg;
                bareMs =
                    measure([&](QEventLoop &loop) {
                        QObject::connect(&ffmpeg, &QProcess::finished, &loop, &QEventLoop::quit);
                        // ffmpeg writes the description to standard error. Merging the channels
                        // and closing off standard input matches how the benchmark's loop script
                        // has its sources described.
                        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
                        ffmpeg.setStandardInputFile(QProcess::nullDevice());
                        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-i"), source});
                    }).first;
            },
        };
        // Each round in another order, so that none gains from coming first.
        for (int step = 0; step < 3; ++step)
            steps[(step + i) % 3]();
        // Comes after all three steps because it idles for as long as this round's first
        // description took, in whole milliseconds: 83.7 becomes 83. Equal spans matter, as a
        // longer wait has more chances of a late tick.
        const auto [idleMs, idleLate] = measure([&, ms = ms](QEventLoop &loop) {
            QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
        });
        Q_UNUSED(idleMs)
        if (i == 0)
            continue; // the first round warms the disk cache and the dynamic loader
        // From here on the vectors grow together, one entry per counted round.
        times.push_back(ms);
        again.push_back(againMs);
        direct.push_back(directMs);
        lateness.push_back(late);
        bare.push_back(bareMs);
        idleLateness.push_back(idleLate);
    }

    const Bench::Summary t = Bench::summarize(times);
    const Bench::Summary a = Bench::summarize(again);
    const Bench::Summary d = Bench::summarize(direct);
    const Bench::Summary b = Bench::summarize(bare);
    const Bench::Summary l = Bench::summarize(lateness);
    const Bench::Summary il = Bench::summarize(idleLateness);
    // Durations are judged by their median, but lateness by its maximum over all rounds: a single
    // stall of 50 ms is one that a user would notice. The rows with an empty goal are there for
    // comparison only.
    Bench::printTable(
        QStringLiteral("Describing a source (%1 rounds, a 60 s H.264 1280×720 .mkv with 2 AAC "
                       "tracks; load average %2 at the end)")
            .arg(runs)
            .arg(loadAverage()),
        {"figure", "median (min–max)", "goal", "met"},
        {{"choice → description, a source new to it", Bench::describe(t, 1) + " ms", "≤ 150 ms",
          Bench::yesNo(t.median <= 150)},
         {"choice → description, the same source again", Bench::describe(a, 1) + " ms", "≤ 150 ms",
          Bench::yesNo(a.median <= 150)},
         {"the same, the describer starting ffmpeg itself", Bench::describe(d, 1) + " ms", "", ""},
         {"ffmpeg -i alone, started the same way, to its end", Bench::describe(b, 1) + " ms", "",
          ""},
         {"event loop's worst lateness, per description", Bench::describe(l, 1) + " ms", "< 50 ms",
          Bench::yesNo(l.max < 50)},
         {"event loop's worst lateness, idle as long", Bench::describe(il, 1) + " ms", "", ""}});
    std::printf("\nSummary line: %s\n", qPrintable(summary));

    // Forty short sounds.
    const int manyRuns = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 7;
    QStringList sounds;
    for (int n = 0; n < 40; ++n) {
        // Two digits with a leading zero, "sound 00.wav" to "sound 39.wav".
        sounds << QDir(work).filePath(
            QStringLiteral("many/sound %1.wav").arg(n, 2, 10, QLatin1Char('0')));
        // ffmpeg does not create missing folders, so "many" has to exist before the first sound is
        // written.
        QDir().mkpath(QFileInfo(sounds.last()).path());
        if (!QFile::exists(sounds.last()) && !makeSound(sounds.last(), n)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(sounds.last()));
            return 1;
        }
    }
    std::vector<double> together;
    std::vector<double> oneByOne;
    std::vector<double> oneFfmpeg;
    std::vector<double> manyLateness;
    // Counts over all rounds, the warm-up included, which is why the total printed at the end
    // multiplies by manyRuns + 1.
    int readable = 0;
    for (int i = 0; i < manyRuns + 1; ++i) {
        double togetherMs = 0;
        double late = 0;
        double oneByOneMs = 0;
        double oneFfmpegMs = 0;
        // The same scheme as for the single source: three ways, results left in the round's
        // variables, order rotated.
        const std::function<void()> steps[] = {
            [&] {
                // As the list describes: runs of the tool for many, one a core.
                DescriptionQueue queue;
                queue.setToolLocations(quillrun, QStringLiteral("/nonexistent"));
                int count = 0;
                // All forty are handed over before the loop runs, and the clock stops at the
                // fortieth answer, whatever order the answers come in.
                std::tie(togetherMs, late) = measure([&](QEventLoop &loop) {
                    QObject::connect(&queue, &DescriptionQueue::described,
                                     [&](quint64, const MediaDescription &d) {
                                         ++count;
                                         // An unreadable sound still counts as answered, so it
                                         // cannot keep the loop from ending; it shows up in the
                                         // readable total instead.
                                         readable += d.readable ? 1 : 0;
                                         if (count == sounds.size())
                                             loop.quit();
                                     });
                    // Ids run from 1 to 40. The slot ignores them, since it needs only the number
                    // of answers.
                    for (int n = 0; n < sounds.size(); ++n)
                        queue.add(quint64(n + 1), sounds.at(n));
                });
            },
            [&] {
                // As the list described before: a run of the tool for each, in turn.
                SourceDescriber describer;
                describer.setToolLocations(quillrun, QStringLiteral("/nonexistent"));
                // Index of the sound being described. Each answer raises it and starts the next:
                // the first makes it 1 and begins sounds.at(1), the fortieth makes it 40 and ends
                // the measurement.
                int at = 0;
                oneByOneMs = measure([&](QEventLoop &loop) {
                                 QObject::connect(&describer, &SourceDescriber::described, [&] {
                                     if (++at == sounds.size())
                                         loop.quit();
                                     else
                                         describer.describe(sounds.at(at));
                                 });
                                 // Starts the chain; the slot above carries on from here, so there
                                 // is never more than one run of the tool at a time.
                                 describer.describe(sounds.at(0));
                             }).first;
            },
            [&] {
                QProcess ffmpeg;
                QStringList arguments;
                // Puts an -i before each sound, so a single process opens all forty: what reading
                // them costs with one program start instead of many.
                for (const QString &sound : std::as_const(sounds))
                    arguments << QStringLiteral("-i") << sound;
                oneFfmpegMs =
                    measure([&](QEventLoop &loop) {
                        QObject::connect(&ffmpeg, &QProcess::finished, &loop, &QEventLoop::quit);
                        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
                        ffmpeg.setStandardInputFile(QProcess::nullDevice());
                        ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
                    }).first;
            },
        };
        // Round 0 runs the steps as 0, 1, 2, round 1 as 1, 2, 0 and round 2 as 2, 0, 1, so over
        // three rounds each takes every place once.
        for (int step = 0; step < 3; ++step)
            steps[(step + i) % 3]();
        if (i == 0)
            continue;
        together.push_back(togetherMs);
        oneByOne.push_back(oneByOneMs);
        oneFfmpeg.push_back(oneFfmpegMs);
        // Lateness is kept for the queue alone; the other two ways discard theirs by taking just
        // the first of the pair.
        manyLateness.push_back(late);
    }
    const Bench::Summary mt = Bench::summarize(together);
    const Bench::Summary mo = Bench::summarize(oneByOne);
    const Bench::Summary mf = Bench::summarize(oneFfmpeg);
    const Bench::Summary ml = Bench::summarize(manyLateness);
    std::printf("\n");
    Bench::printTable(
        QStringLiteral("Describing 40 sounds of 1 s, .wav (%1 rounds; load average %2 at the end)")
            .arg(manyRuns)
            .arg(loadAverage()),
        {"figure", "median (min–max)", "goal", "met"},
        {{"40 sources → 40 descriptions, as the list: runs for many, one a core",
          Bench::describe(mt, 1) + " ms", "≤ 500 ms", Bench::yesNo(mt.median <= 500)},
         {"the same, a run of the tool for each in turn", Bench::describe(mo, 1) + " ms", "", ""},
         {"one ffmpeg with forty -i, to its end", Bench::describe(mf, 1) + " ms", "", ""},
         {"event loop's worst lateness, runs for many", Bench::describe(ml, 1) + " ms", "< 50 ms",
          Bench::yesNo(ml.max < 50)}});
    // Fewer readable than expected means that some of the timed descriptions were failures, so the
    // times above do not stand for real reads.
    std::printf("\nReadable: %d of %d\n", readable, (manyRuns + 1) * int(sounds.size()));
    // Missed goals show only as "NO" in the tables; the exit status is 1 solely when a source
    // could not be made.
    return 0;
}
