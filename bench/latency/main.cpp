// Time from the tool writing a status line to the back-end's progressValue
// changing, through the channel, the job's parser and the controller. Beside
// it, the floor: a bare QProcess that only notices the same line arriving.
// Both read the stamp tool, which notes when it wrote each line.

#include "backend.h"
#include "benchutil.h"
#include "conversioncontroller.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <cmath>
#include <cstdio>

namespace {

constexpr int runs = 7;
constexpr double goalMs = 5.0;
constexpr double hourMs = 3600000.0;
constexpr double lineStepMs = 100.0;

// Line number → nanoseconds of the write, from the stamp tool's file.
QHash<int, qint64> readStamps(const QString &path)
{
    QHash<int, qint64> stamps;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        // Pieces without exactly two fields are skipped, among them the empty one after a final
        // newline. A file that cannot be opened gives an empty hash, so that run yields no
        // latencies.
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                stamps.insert(parts[0].toInt(), parts[1].toLongLong());
        }
    }
    return stamps;
}

std::vector<double> latencies(const QHash<int, qint64> &seen, const QHash<int, qint64> &written)
{
    std::vector<double> ms;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // A line counts only when it was both written and seen. Updates that arrived merged into a
        // later one are simply missing here, which is why the table also reports the lines seen.
        if (written.contains(it.key()))
            ms.push_back((it.value() - written.value(it.key())) / 1e6);
    }
    return ms;
}

// Line number → when progressValue showed it.
QHash<int, qint64> throughController(BackEnd *backEnd)
{
    QHash<int, qint64> seen;
    const QMetaObject::Connection c =
        QObject::connect(backEnd, &BackEnd::progressValueChanged, [&] {
            // The time is taken before anything else, so that reading the property and the
            // arithmetic below do not count as latency.
            const qint64 t = Bench::nowNs();
            const int line = int(std::lround(backEnd->progressValue() * hourMs / lineStepMs));
            // Zero is no line, and a value signalled again keeps its first time.
            if (line > 0 && !seen.contains(line))
                seen.insert(line, t);
        });
    backEnd->onBtnStart();
    Bench::waitUntil([&] { return !backEnd->isConverting(); }, 60000);
    // The tool must be gone before the caller reads its stamps and the next run removes the file.
    Bench::waitUntil([] { return Bench::children().isEmpty(); }, 10000);
    // The lambda holds a reference to the local hash, while backEnd lives on into later runs.
    QObject::disconnect(c);
    return seen;
}

// Line number → when a plain QProcess received it; no parsing beyond finding
// the last "time=" in the chunk.
QHash<int, qint64> throughBareProcess()
{
    // Declared before the process, so that it outlives the lambda that writes to it.
    QHash<int, qint64> seen;
    QProcess process;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
        const qint64 t = Bench::nowNs();
        const QByteArray chunk = process.readAllStandardError();
        const qsizetype at = chunk.lastIndexOf("time=");
        if (at < 0)
            return;
        const QByteArray v = chunk.mid(at + 5, 11);
        const qint64 ms = v.mid(0, 2).toLongLong() * 3600000 + v.mid(3, 2).toLongLong() * 60000 +
                          v.mid(6, 2).toLongLong() * 1000 + v.mid(9, 2).toLongLong() * 10;
        seen.insert(int(ms / lineStepMs), t);
    });
    process.start(QStringLiteral(STAMPTOOL_PATH), {});
    process.waitForStarted();
    Bench::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
    return seen;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = Bench::workFolder();
    QDir().mkpath(folder);
    const QString stampFile = folder + QStringLiteral("/stamps");
    // Set before either path starts a tool, since a child process inherits the environment as it
    // is at its start.
    qputenv("STAMPTOOL_STAMPS", stampFile.toUtf8());

    auto *backEnd = new BackEnd;
    backEnd->setSrcFileName(folder + QStringLiteral("/in.mkv"));
    backEnd->setDstFileName(folder + QStringLiteral("/out.mp4"));
    ConversionController::setUp();
    converterInstance->setToolLocations(QStringLiteral(STAMPTOOL_PATH),
                                        folder + QStringLiteral("/no-tool"));

    std::vector<double> ourMedians, bareMedians, ourAll, bareAll;
    for (int r = 0; r < runs; ++r) {
        // Alternate which goes first, so that drift hits both alike.
        for (int side = 0; side < 2; ++side) {
            // Run 0 starts with the controller, run 1 with the bare process, and so on.
            const bool ours = (side + r) % 2 == 0;
            // Without this, a run whose tool wrote nothing would be matched against the previous
            // run's stamps.
            QFile::remove(stampFile);
            const QHash<int, qint64> seen =
                ours ? throughController(backEnd) : throughBareProcess();
            const std::vector<double> ms = latencies(seen, readStamps(stampFile));
            (ours ? ourMedians : bareMedians).push_back(Bench::summarize(ms).median);
            auto &all = ours ? ourAll : bareAll;
            all.insert(all.end(), ms.begin(), ms.end());
        }
    }

    // Taken down in the reverse order of the setup: the controller first, then the back-end.
    ConversionController::tearDown();
    delete backEnd;
    backEndInstance = nullptr;

    // The goal and the exit status rest on the median of the per-run medians, so one slow run
    // weighs as one value of seven. The pooled lines are only shown.
    const Bench::Summary ours = Bench::summarize(ourMedians);
    const Bench::Summary bare = Bench::summarize(bareMedians);
    const Bench::Summary ourLines = Bench::summarize(ourAll);
    const Bench::Summary bareLines = Bench::summarize(bareAll);
    Bench::printTable(
        QStringLiteral("Progress latency: status line written → progressValue changed (%1 runs "
                       "of 100 lines each)")
            .arg(runs),
        {"path", "per-run median ms: median (min–max)", "all lines ms: median (min–max)",
         "lines seen"},
        {{"tool → channel → job → controller → back-end", Bench::describe(ours, 3),
          Bench::describe(ourLines, 3), QString::number(ourAll.size())},
         {"tool → bare QProcess (floor)", Bench::describe(bare, 3), Bench::describe(bareLines, 3),
          QString::number(bareAll.size())}});
    Bench::printTable(
        QStringLiteral("Progress latency: goal"), {"figure", "value", "goal", "met"},
        {{"median latency", QStringLiteral("%1 ms").arg(ours.median, 0, 'f', 3), "< 5 ms",
          Bench::yesNo(ours.median < goalMs)},
         {"ours / floor", QString::number(ours.median / bare.median, 'f', 2), "—", "—"}});
    return ours.median < goalMs ? 0 : 1;
}
