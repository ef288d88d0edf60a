// A folder of a thousand short sounds dropped on a list, as the window adds
// it: how long adding the rows takes, how long until every row is described,
// and how late a 10 ms timer in the same event loop comes meanwhile.
//
//   bench_rows [work folder] [rounds]

#include "batchlist.h"
#include "batchmodel.h"
#include "benchutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int rowCount = 1000;

bool makeFolder(const QString &folder)
{
    if (QDir(folder).entryList(QDir::Files).size() == rowCount)
        return true;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/sound 0000.wav");
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-v", "error", "-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=44100:duration=0.5", "-ac", "2",
                           first}) != 0)
        return false;
    for (int n = 1; n < rowCount; ++n) {
        if (!QFile::copy(first,
                         folder + QStringLiteral("/sound %1.wav").arg(n, 4, 10, QLatin1Char('0'))))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString work = args.size() > 1 ? args.at(1) : Bench::workFolder();
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 5;
    const QString folder = work + QStringLiteral("/rows");
    if (!makeFolder(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }

    std::vector<double> addMs, describedMs, addLate, describeLate;
    for (int round = 0; round < rounds + 1; ++round) {
        BatchList list;
        list.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
        BatchModel *model = list.model();
        double late = 0;
        double added = 0;
        double described = 0;
        double lateWhileDescribing = 0;
        {
            Bench::LatenessProbe probe;
            QEventLoop settle;
            QTimer::singleShot(50, &settle, &QEventLoop::quit);
            settle.exec();
            const qint64 t0 = Bench::nowNs();
            model->add({folder});
            added = (Bench::nowNs() - t0) / 1e6;
            // The rows are on show once the loop has run again.
            QEventLoop shown;
            QTimer::singleShot(20, &shown, &QEventLoop::quit);
            shown.exec();
            late = probe.worstMs();
            Bench::LatenessProbe later;
            QEventLoop loop;
            QObject::connect(model, &BatchModel::described, &loop, [&] {
                if (model->describedCount() == rowCount)
                    loop.quit();
            });
            if (model->describedCount() < rowCount)
                loop.exec();
            described = (Bench::nowNs() - t0) / 1e6;
            lateWhileDescribing = later.worstMs();
        }
        if (model->rowCount() != rowCount)
            qFatal("%d rows of %d", model->rowCount(), rowCount);
        if (round == 0)
            continue; // warms the file cache and the libraries
        addMs.push_back(added);
        describedMs.push_back(described);
        addLate.push_back(late);
        describeLate.push_back(lateWhileDescribing);
    }

    const Bench::Summary a = Bench::summarize(addMs);
    const Bench::Summary d = Bench::summarize(describedMs);
    const Bench::Summary la = Bench::summarize(addLate);
    const Bench::Summary ld = Bench::summarize(describeLate);
    Bench::printTable(QStringLiteral("A folder of %1 sounds added to a list (%2 rounds)")
                          .arg(rowCount)
                          .arg(rounds),
                      {"figure", "median (min–max)", "goal", "met"},
                      {{"rows added (the call that adds them)", Bench::describe(a, 1) + " ms",
                        "≤ 1000 ms", Bench::yesNo(a.max <= 1000)},
                       {"every row described", Bench::describe(d, 1) + " ms", "", ""},
                       {"event loop's worst lateness, adding", Bench::describe(la, 1) + " ms",
                        "< 50 ms", Bench::yesNo(la.max < 50)},
                       {"event loop's worst lateness, describing", Bench::describe(ld, 1) + " ms",
                        "< 50 ms", Bench::yesNo(ld.max < 50)}});
    return 0;
}
