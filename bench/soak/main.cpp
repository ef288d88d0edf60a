// 200 conversions back to back through the controller and the real job, with
// every kind of ending: completion, failure, Stop (with and without a tool that
// obeys the quit key) and a crash that the channel restarts. Each run is
// checked for one busy cycle and one outcome, and for no tool left behind;
// resident memory is compared between run 10 and the last run.

#include "backend.h"
#include "benchutil.h"
#include "conversioncontroller.h"
#include "toolcontract.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <cstdio>

namespace {

// Drives 200 conversions in one process through a single BackEnd, so that whatever one run leaves
// behind is there for the next to trip over. The loop in run() picks a scenario, prepare() sets
// tool, files and environment for it, and observe() presses Start and perhaps Stop, then derives
// the outcome from counters. Lambdas connected to signals raise those counters while observe()
// waits. They are connected after the controller is set up, and tool processes are counted a last
// time after it is torn down.
constexpr int runCount = 200;
// By run 10 each of the eight rotating kinds has run once, so what they allocate only the first
// time is in the baseline and does not count as growth.
constexpr int memoryBaselineRun = 10;
// In kilobytes: 5 × 1024 = 5120. The tables spell out this limit and the runs 10 and 200 as text,
// so change both together.
constexpr qint64 memoryGrowthLimitKb = 5 * 1024;

// The order is also the index into outcomes[4] in run(): Done 0, Failed 1, Stopped 2, None 3. None
// means that no rule in observe() matched; no kind expects it.
enum class Outcome { Done, Failed, Stopped, None };

QString outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Done:
        return QStringLiteral("done");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    case Outcome::None:
        break;
    }
    return QStringLiteral("none");
}

// Ten seconds in total against five in halfway: the position is 5 / 10, well above the zero that a
// Stop run waits to leave.
const QByteArray durationLine = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 100 kb/s\n";
const QByteArray halfway = "frame=  125 fps=0.0 q=-1.0 size=     256kB time=00:00:05.00 "
                           "bitrate= 419.4kbits/s speed=10x\r";
// Among the fake kinds this line separates success from failure: "ends early" sends the same
// output without it and is expected to fail.
const QByteArray summary =
    "[out#0/mp4 @ 0x55d2b643af40] video:1kB audio:0kB subtitle:0kB other streams:0kB "
    "global headers:0kB muxing overhead: 1.5%\n";

// One scenario, filled by position in the constructor, so the order of the fields matters.
struct Kind
{
    QString name;
    bool realTool;
    QByteArray fakeOutput;  // fake tool only
    QByteArrayList fakeEnv; // fake tool only
    bool stop;              // press Stop once progress shows
    Outcome expected;
};

class Soak
{
public:
    Soak(const QString &folder) : folder(folder)
    {
        tinyClip = Bench::clip(folder, 1, QStringLiteral("320x240"));
        // The real Stop run needs a conversion that is still going when progress shows, hence a
        // longer and larger clip than the one for runs that complete.
        longClip = Bench::clip(folder, 30, QStringLiteral("1280x720"));
        kinds = {
            {"fake: completes",
             false,
             durationLine + halfway + summary,
             {"FAKETOOL_EXIT_AFTER_OUTPUT=1"},
             false,
             Outcome::Done},
            {"fake: error line",
             false,
             durationLine + "out.mp4: No such file or directory\n",
             {"FAKETOOL_EXIT_AFTER_OUTPUT=1"},
             false,
             Outcome::Failed},
            {"fake: Stop", false, durationLine + halfway, {}, true, Outcome::Stopped},
            {"fake: crash, restart, completes",
             false,
             durationLine + halfway + summary,
             {"FAKETOOL_CRASH=first", "FAKETOOL_EXIT_AFTER_OUTPUT=1"},
             false,
             Outcome::Done},
            {"fake: ends early",
             false,
             durationLine + halfway,
             {"FAKETOOL_EXIT_AFTER_OUTPUT=1"},
             false,
             Outcome::Failed},
            {"real: completes", true, {}, {}, false, Outcome::Done},
            {"real: missing input", true, {}, {}, false, Outcome::Failed},
            {"real: Stop", true, {}, {}, true, Outcome::Stopped},
        };
        // Rarely: a tool that ignores the quit key costs Stop its full wait.
        killKind = {"fake: Stop, quit ignored", false, durationLine + halfway,
                    {"FAKETOOL_IGNORE_QUIT=1"}, true,  Outcome::Stopped};
    }

    int run();

private:
    void prepare(const Kind &kind, int index);
    QString recordFile() const { return folder + QStringLiteral("/soak-record"); }
    Outcome observe(const Kind &kind, int index, QString *problem);

    QString folder;
    QString tinyClip;
    QString longClip;
    QList<Kind> kinds;
    // Kept out of kinds so that the rotation does not reach it; run() picks it on every 25th run.
    Kind killKind;
    // Names of the variables the last prepare() put into this process's environment, for the next
    // one to unset.
    QByteArrayList setVars;

    BackEnd *backEnd = nullptr;
    // These three counters belong to the current run: observe() zeroes them and the lambdas in
    // run() raise them.
    int busyChanges = 0;
    int alertsRaised = 0;
    int jobReports = 0;
};

void Soak::prepare(const Kind &kind, int index)
{
    // This comes before the branch for the real tool, so every run starts clear of the last one's
    // settings. Otherwise FAKETOOL_CRASH=first from run 4 would still be set in run 5, which is to
    // end early without a crash.
    for (const QByteArray &name : std::as_const(setVars))
        qunsetenv(name.constData());
    setVars.clear();

    // Odd and even runs write to different files, so a run never has the same destination as the
    // one just before it.
    const QString out = QStringLiteral("%1/soak-out-%2.mp4").arg(folder).arg(index % 2);
    backEnd->setDstFileName(out);
    if (kind.realTool) {
        converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH),
                                            folder + QStringLiteral("/no-tool"));
        // For the real tool the expected outcome also selects the input: a kind that is to fail
        // gets the missing path. A real kind that should fail for another reason would need a
        // field of its own.
        const bool missing = kind.expected == Outcome::Failed;
        backEnd->setSrcFileName(missing     ? folder + QStringLiteral("/missing.mp4")
                                : kind.stop ? longClip
                                            : tinyClip);
        backEnd->setDstVideoCodec(QStringLiteral("H.264"));
        backEnd->setDstAudioCodec(QStringLiteral("AAC"));
        return;
    }
    converterInstance->setToolLocations(QStringLiteral(FAKETOOL_PATH),
                                        folder + QStringLiteral("/no-tool"));
    backEnd->setSrcFileName(tinyClip);
    const QString script = folder + QStringLiteral("/soak-script");
    QFile f(script);
    // A short write counts as failure too, since a cut script could turn one kind into another,
    // such as "completes" into "ends early".
    if (!f.open(QIODevice::WriteOnly) || f.write(kind.fakeOutput) != kind.fakeOutput.size())
        qFatal("cannot write %s", qPrintable(script));
    // Closing flushes the buffered script, so the tool finds it whole when it starts.
    f.close();
    // A restart noted in an earlier run would otherwise satisfy the check in observe().
    QFile::remove(recordFile());
    QByteArrayList vars = kind.fakeEnv;
    // Like ffmpeg, the fake tool writes the file it was told to: an empty one
    // would be no conversion at all.
    vars << "FAKETOOL_OUTPUT=" + script.toUtf8() << "FAKETOOL_RECORD=" + recordFile().toUtf8()
         << "FAKETOOL_WRITE=converted";
    for (const QByteArray &var : std::as_const(vars)) {
        // Splits at the first '=' only, so a path that contains one stays whole:
        // FAKETOOL_CRASH=first gives the name FAKETOOL_CRASH and the value first.
        const qsizetype eq = var.indexOf('=');
        qputenv(var.left(eq).constData(), var.mid(eq + 1));
        setVars << var.left(eq);
    }
}

// Runs one conversion and says how it ended; problem gets what went wrong.
Outcome Soak::observe(const Kind &kind, int index, QString *problem)
{
    prepare(kind, index);
    // Zeroed after prepare() and before Start, so that signals from the set-up do not count and
    // those sent from within onBtnStart() do.
    busyChanges = 0;
    alertsRaised = 0;
    jobReports = 0;
    backEnd->setMustAlert(false);
    // A title left from the previous run must not decide the outcome of this one.
    backEnd->setAlertTitle(QString());

    backEnd->onBtnStart();
    if (kind.stop) {
        // The wait also ends when the conversion does, so a tool that fails before any progress
        // does not cost the full 30 seconds.
        if (!Bench::waitUntil(
                [&] { return backEnd->progressValue() > 0 || !backEnd->isConverting(); }, 30000))
            *problem += QStringLiteral(" no progress;");
        if (backEnd->isConverting())
            backEnd->onBtnStop();
    } else if (!Bench::waitUntil([&] { return !backEnd->isConverting(); }, 60000)) {
        *problem += QStringLiteral(" still busy after 60 s;");
        // The loop goes on after a problem, so a stuck run is stopped here to let the next one
        // start from idle.
        backEnd->onBtnStop();
    }

    // Every tool of this run must end by itself (or by Stop) and be reaped.
    if (!Bench::waitUntil([] { return Bench::children().isEmpty(); }, 10000))
        *problem += QStringLiteral(" tool process left;");
    // Late reports would arrive now; give them a moment.
    Bench::waitUntil([] { return false; }, 20);

    // One conversion raises the flag once and lowers it once, which makes two changes. Four would
    // mean a second busy cycle, one an end that never came.
    if (busyChanges != 2)
        *problem += QStringLiteral(" busy flag changed %1 times;").arg(busyChanges);
    if (backEnd->isConverting())
        *problem += QStringLiteral(" busy flag still up;");

    // Done and Failed need exactly one alert with the matching title. A Stop ends without an
    // alert, so Stopped needs none, plus a kind that presses Stop and a full busy cycle. A run
    // without Stop that raises no alert stays None, as does one with two alerts.
    Outcome outcome = Outcome::None;
    if (alertsRaised == 1 && backEnd->alertTitle() == QStringLiteral("Conversion done"))
        outcome = Outcome::Done;
    else if (alertsRaised == 1 && backEnd->alertTitle() == QStringLiteral("Conversion failed"))
        outcome = Outcome::Failed;
    else if (alertsRaised == 0 && kind.stop && busyChanges == 2)
        outcome = Outcome::Stopped;
    // The fake tool notes its arguments: a crash run must have been restarted.
    if (kind.fakeEnv.contains("FAKETOOL_CRASH=first")) {
        QFile record(recordFile());
        // The newline keeps a longer argument that merely begins with the code from matching.
        const QByteArray restarted = QByteArray("arg: ") + ToolContract::restartCode + '\n';
        if (!record.open(QIODevice::ReadOnly) || !record.readAll().contains(restarted))
            *problem += QStringLiteral(" no restart after the crash;");
    }
    if (alertsRaised > 1)
        *problem += QStringLiteral(" %1 alerts;").arg(alertsRaised);
    // The three texts go into one arg() call, which replaces in a single pass, so a "%1" inside
    // the alert text is left alone.
    if (outcome != kind.expected)
        *problem += QStringLiteral(" expected %1, got %2 (%3);")
                        .arg(outcomeName(kind.expected), outcomeName(outcome),
                             backEnd->alertDesc().left(80));
    return outcome;
}

int Soak::run()
{
    backEnd = new BackEnd;
    ConversionController::setUp();
    QObject::connect(backEnd, &BackEnd::isConvertingChanged, [this] { ++busyChanges; });
    // Connected after the controller's reactions, so this sees their effect:
    // an alert taken here is one the window would show.
    auto takeAlert = [this] {
        ++jobReports;
        if (backEnd->mustAlert()) {
            ++alertsRaised;
            // Lowered at once, so that a second alert in the same run is counted as one more and a
            // later report does not count this one again.
            backEnd->setMustAlert(false);
        }
    };
    QObject::connect(converterInstance, &VideoFileConverter::completed, takeAlert);
    QObject::connect(converterInstance, &VideoFileConverter::aborted, takeAlert);

    QMap<QString, std::vector<double>> times;
    QMap<QString, int> counts;
    QMap<QString, int> reportsDropped;
    QStringList problems;
    qint64 rssBaseline = 0;
    QList<QPair<int, qint64>> rssAt;
    int outcomes[4] = {};

    for (int i = 1; i <= runCount; ++i) {
        // Multiples of 25 take killKind, 8 runs in all. They displace one run of each other kind
        // (run 25 has index 24 % 8 = 0, run 50 has 49 % 8 = 1, and so on), which leaves 24 runs
        // for each of those.
        const Kind &kind = i % 25 == 0 ? killKind : kinds[(i - 1) % kinds.size()];
        const qint64 t0 = Bench::nowNs();
        QString problem;
        const Outcome outcome = observe(kind, i, &problem);
        // Covers all of observe(), including set-up, the wait for the tool to be reaped and the
        // fixed 20 ms pause, so it is more than the conversion alone.
        times[kind.name].push_back((Bench::nowNs() - t0) / 1e6);
        ++counts[kind.name];
        ++outcomes[int(outcome)];
        // Reports the job made that the controller rightly dropped (after Stop).
        reportsDropped[kind.name] += jobReports - alertsRaised;
        if (!problem.isEmpty())
            problems << QStringLiteral("run %1 (%2):%3").arg(i).arg(kind.name, problem);

        const qint64 rss = Bench::residentKb();
        if (i == memoryBaselineRun)
            rssBaseline = rss;
        if (i == memoryBaselineRun || i % 50 == 0)
            rssAt.append({i, rss});
    }
    // The last sample is from the last run only because runCount is a multiple of 50; with 220
    // runs it would still be the one from run 200.
    const qint64 rssEnd = rssAt.constLast().second;

    ConversionController::tearDown();
    const int leftAfterTearDown = int(Bench::children().size());
    delete backEnd;
    backEndInstance = nullptr;

    QList<QStringList> kindRows;
    // QMap iterates in key order, so rows are sorted by name, not in the order of kinds. Each run
    // adds to all three maps, so they share the same keys.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        kindRows << QStringList{it.key(), QString::number(it.value()),
                                Bench::describe(Bench::summarize(times[it.key()]), 0),
                                QString::number(reportsDropped[it.key()])};
    Bench::printTable(
        QStringLiteral("Soak: %1 runs by kind").arg(runCount),
        {"kind", "runs", "ms per run: median (min–max)", "job reports dropped after Stop"},
        kindRows);

    QList<QStringList> memRows;
    for (const auto &[run, kb] : std::as_const(rssAt))
        memRows << QStringList{QString::number(run), QString::number(kb),
                               QString::number(kb - rssBaseline)};
    Bench::printTable(QStringLiteral("Soak: resident memory (VmRSS)"),
                      {"after run", "VmRSS kB", "growth since run 10, kB"}, memRows);

    // Negative when memory was given back, which passes; growth of exactly 5120 kB does not.
    const qint64 growth = rssEnd - rssBaseline;
    const bool memoryMet = growth < memoryGrowthLimitKb;
    Bench::printTable(
        QStringLiteral("Soak: checks"), {"check", "result", "goal", "met"},
        {{"runs with a problem", QString::number(problems.size()), "0",
          Bench::yesNo(problems.isEmpty())},
         {"outcomes done / failed / stopped / none",
          QStringLiteral("%1 / %2 / %3 / %4")
              .arg(outcomes[0])
              .arg(outcomes[1])
              .arg(outcomes[2])
              .arg(outcomes[3]),
          "one per run, as expected", Bench::yesNo(problems.isEmpty() && outcomes[3] == 0)},
         {"tool processes left after tear-down", QString::number(leftAfterTearDown), "0",
          Bench::yesNo(leftAfterTearDown == 0)},
         {"VmRSS growth run 10 → 200", QStringLiteral("%1 kB").arg(growth), "< 5120 kB",
          Bench::yesNo(memoryMet)}});
    for (const QString &p : std::as_const(problems))
        std::printf("  %s\n", qPrintable(p));
    // Outcome None needs no test here: no kind expects it, so such a run is already among the
    // problems.
    return problems.isEmpty() && memoryMet && leftAfterTearDown == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Soak soak(Bench::workFolder());
    return soak.run();
}
