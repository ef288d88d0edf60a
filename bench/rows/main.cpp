// A folder of a thousand short sounds dropped on a list, as the window adds
// it: how long adding the rows takes, how long until every row is described,
// and how late a 10 ms timer in the same event loop comes meanwhile. Then the
// same folder in the window itself (Main.qml, drawn off screen): how long
// until its rows are drawn, and how long a frame takes while the list is
// scrolled from its first row to its last.
//
//   bench_rows [work folder] [rounds]

#include "batchlist.h"
#include "batchmodel.h"
#include "benchutil.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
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

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct WindowRound
{
    double shownMs = 0;    // from adding the folder to the first frame with its rows
    double lateAdding = 0; // the event loop's worst lateness meanwhile
    double worstFrame = 0; // the longest frame while scrolling through every row
    double medianFrame = 0;
};

// The window adds the folder as a drop would, then its list is scrolled a
// row's height at a time, a step a frame, from the first row to the last.
WindowRound windowRound(const QString &folder)
{
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/OstrevanQml/Main.qml")));
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        qFatal("the window did not load");
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("fileList"));
    auto *batch = window->findChild<BatchList *>(QStringLiteral("batch"));
    if (!list || !batch)
        qFatal("no list in the window");
    batch->setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
    waitMs(300);

    WindowRound round;
    qint64 lastFrame = 0;
    std::vector<double> frames;
    bool counting = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = Bench::nowNs();
        if (counting && lastFrame)
            frames.push_back((now - lastFrame) / 1e6);
        lastFrame = now;
    });
    {
        Bench::LatenessProbe probe;
        const qint64 t0 = Bench::nowNs();
        QMetaObject::invokeMethod(window, "addSources", Q_ARG(QVariant, QStringList{folder}));
        QEventLoop drawn;
        QObject::connect(window, &QQuickWindow::frameSwapped, &drawn, [&] {
            if (list->property("count").toInt() == rowCount)
                drawn.quit();
        });
        drawn.exec();
        round.shownMs = (Bench::nowNs() - t0) / 1e6;
        round.lateAdding = probe.worstMs();
    }
    // The rows are described before scrolling, so that what is scrolled is
    // the list as it stays.
    BatchModel *model = batch->model();
    while (model->describedCount() < rowCount)
        waitMs(50);
    const qreal rowHeight = 34;
    counting = true;
    lastFrame = 0;
    QEventLoop scrolled;
    QObject::connect(window, &QQuickWindow::frameSwapped, &scrolled, [&] {
        const qreal end = list->property("contentHeight").toReal() - list->height();
        const qreal y = list->property("contentY").toReal();
        if (y >= end) {
            scrolled.quit();
            return;
        }
        list->setProperty("contentY", std::min(end, y + rowHeight));
    });
    window->update();
    scrolled.exec();
    counting = false;
    const Bench::Summary f = Bench::summarize(frames);
    round.worstFrame = f.max;
    round.medianFrame = f.median;
    return round;
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings and a kept list go to a folder of their own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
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

    std::vector<double> shown, lateAdding, worstFrame, medianFrame;
    for (int round = 0; round < rounds + 1; ++round) {
        const WindowRound r = windowRound(folder);
        if (round == 0)
            continue;
        shown.push_back(r.shownMs);
        lateAdding.push_back(r.lateAdding);
        worstFrame.push_back(r.worstFrame);
        medianFrame.push_back(r.medianFrame);
    }
    const Bench::Summary ws = Bench::summarize(shown);
    const Bench::Summary wl = Bench::summarize(lateAdding);
    const Bench::Summary wf = Bench::summarize(worstFrame);
    const Bench::Summary wm = Bench::summarize(medianFrame);
    Bench::printTable(
        QStringLiteral("The same folder in the window, drawn off screen (%1 rounds)").arg(rounds),
        {"figure", "median (min–max)", "goal", "met"},
        {{"rows added and drawn", Bench::describe(ws, 1) + " ms", "≤ 1000 ms",
          Bench::yesNo(ws.max <= 1000)},
         {"event loop's worst lateness, adding", Bench::describe(wl, 1) + " ms", "< 50 ms",
          Bench::yesNo(wl.max < 50)},
         {"a frame while scrolling every row, median", Bench::describe(wm, 1) + " ms", "", ""},
         {"a frame while scrolling every row, longest", Bench::describe(wf, 1) + " ms", "< 50 ms",
          Bench::yesNo(wf.max < 50)}});
    return 0;
}
