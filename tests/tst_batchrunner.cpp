/*
 * Drives a batch of file conversions through a runner and model, and checks what is left in the
 * rows, the process list and the folders. Most of the work follows one path: files go into a
 * BatchModel, a BatchRunner is given tool locations and codecs, start() launches the tools, and
 * signal spies and model roles show the outcome. Some tests use a scripted fake tool that stays up
 * until told otherwise, others run the real tool on media made by ffmpeg, and one set checks the
 * parallelism arithmetic without any process. The tests share a temporary folder and a fake tool
 * script, built anew before each test and torn down after it, once no tool is found running there.
 */
#include "batchmodel.h"
#include "batchrunner.h"
#include "faketoolscript.h"
#include "mediafixtures.h"
#include "parallelism.h"
#include "sourcedescriber.h"
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Both paths come in as macros, which must expand to string literals for QStringLiteral to accept
// them.
const QString fakeTool = QStringLiteral(FAKETOOL_PATH);
const QString quillrun = QStringLiteral(QUILLRUN_PATH);
// Given as a tool location where the lookup must find nothing. As the second location it leaves
// the first one to decide which tool runs.
const QString missingTool = QStringLiteral("/nonexistent/Quillrun/Quillrun");

// Missing parent folders are created first, so callers may name a file in a folder that does not
// exist yet. An existing file is truncated. With the default empty content write() returns 0,
// which equals the size, so an empty file counts as success.
bool touch(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Hidden files a run writes beside its destination.
QStringList partsIn(const QString &folder)
{
    // The order of the result is the iterator's and is not sorted, so callers compare it with an
    // empty list or look at its size.
    QStringList found;
    // A name such as ".01.flac.part-7" matches. QDir::Hidden is needed because names with a
    // leading dot are left out otherwise, and the search goes into subfolders because the sources
    // lie below the test folder.
    QDirIterator it(folder, {QStringLiteral(".*.part-*")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// A process's state letter and the processor time it has used, in clock
// ticks, from /proc/<pid>/stat; state '?' once it is gone.
struct ProcessTimes
{
    char state = '?';
    // -1 cannot be mistaken for a process that has used no time yet, which reads as 0.
    qint64 ticks = -1;
};

// Takes one snapshot and does not wait, so callers poll it when the state may still be changing.
ProcessTimes timesOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The name may hold spaces and parentheses; the fields follow the last ')'.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The text is cut two characters after the last ')', so "42 (a b) S 1 ..." starts at "S" and
    // field n of the whole line sits at index n - 3: 14 becomes 11 and 15 becomes 12. Index 12 is
    // the highest one read, hence 13 fields. A process that vanishes between open and read gives
    // too few fields and ends here with the defaults.
    if (fields.size() < 13)
        return {};
    // state is field 3, utime and stime are fields 14 and 15 of the whole line.
    return {fields.at(0).at(0), fields.at(11).toLongLong() + fields.at(12).toLongLong()};
}

// Lists the states in row order as plain ints, so a whole batch can be compared in one check.
QList<int> states(const BatchModel &model)
{
    QList<int> list;
    for (int i = 0; i < model.rowCount(); ++i)
        list << model.data(model.index(i), BatchModel::StateRole).toInt();
    return list;
}

} // namespace

// Qt Test runs the private slots as tests, except init() and cleanup(), which it calls around each
// test and each data row, and the _data slots, which fill the table for the test of the same name.
class tst_BatchRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runsAtOnce_data();
    void runsAtOnce();
    void parallelRuns_data();
    void parallelRuns();
    void noToolFailsEveryRow();
    void refusedRowsSkipped();
    void stopAndGoOn();
    void destructionLeavesNothing();
    void mixedMedia();
    void partOfEachRow();
    void pauseHoldsTheTools_data();
    void pauseHoldsTheTools();

private:
    // Kept out of the slots section, or Qt Test would run it as a test of its own.
    void verifyNoToolLeft();
    // Adds n files named 01.wav... to the model.
    void addFiles(BatchModel &model, int n);

    // The folder is declared before the script that works in it, so that it is also destroyed
    // after it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeToolScript> script;
};

// Each data row gets its own folder too, so the runs, parts and outputs counted in one row cannot
// come from another.
void tst_BatchRunner::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    script = std::make_unique<FakeToolScript>(dir->path());
}

// Looks for leftover processes while the folder path is still known, because that path is what
// they are found by. The script goes before the folder, which is deleted from disk together with
// its QTemporaryDir.
void tst_BatchRunner::cleanup()
{
    verifyNoToolLeft();
    script.reset();
    dir.reset();
}

// Polls for up to 30 seconds with the event loop running, so tools that are just ending get time
// to go. The result of the wait is dropped on purpose: the list is taken again afterwards, and a
// failure then names the processes that are still there.
void tst_BatchRunner::verifyNoToolLeft()
{
    (void)QTest::qWaitFor([&] { return ToolProcesses::leftIn(dir->path()).isEmpty(); }, 30000);
    const QStringList left = ToolProcesses::leftIn(dir->path());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running:\n") + left.join(u'\n')));
}

void tst_BatchRunner::addFiles(BatchModel &model, int n)
{
    QStringList files;
    for (int i = 1; i <= n; ++i) {
        // Padding to two digits turns 1 into "01", so that sorting by name gives the numeric order
        // for up to 99 files.
        files << dir->filePath(QStringLiteral("in/%1.wav").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(touch(files.last()));
    }
    // The model reports how many files it took. Later checks count rows, so a file turned away has
    // to show up here.
    QCOMPARE(model.add(files), n);
}

// A forced value of 0 means that no number is forced, and the codecs and cores decide.
void tst_BatchRunner::runsAtOnce_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("expected");

    // One core per run: as many as cores.
    QTest::addRow("audio only, FLAC") << "None"
                                      << "FLAC" << 2 << 0 << 2;
    QTest::addRow("audio only, AAC, 8 cores") << "None"
                                              << "AAC" << 8 << 0 << 8;
    QTest::addRow("stream copy") << "Same as source"
                                 << "Same as source" << 4 << 0 << 4;
    QTest::addRow("video copied, audio encoded") << "Same as source"
                                                 << "AC-3" << 2 << 0 << 2;
    QTest::addRow("nothing but G.711") << "None"
                                       << "G.711" << 2 << 0 << 2;
    // A multi-threaded video encoder: one at a time.
    QTest::addRow("H.264") << "H.264"
                           << "AAC" << 8 << 0 << 1;
    QTest::addRow("H.265") << "H.265"
                           << "Same as source" << 2 << 0 << 1;
    QTest::addRow("MPEG-2") << "MPEG-2"
                            << "None" << 2 << 0 << 1;
    QTest::addRow("MJPEG") << "MJPEG"
                           << "G.711" << 2 << 0 << 1;
    QTest::addRow("ProRes") << "ProRes"
                            << "FLAC" << 2 << 0 << 1;
    // A forced number wins either way, within bounds.
    QTest::addRow("forced over H.264") << "H.264"
                                       << "AAC" << 2 << 3 << 3;
    QTest::addRow("forced under audio") << "None"
                                        << "FLAC" << 8 << 1 << 1;
    // 1000 is cut down to the upper bound, which is taken from the constant so that the row still
    // holds when the bound changes.
    QTest::addRow("forced beyond reason") << "None"
                                          << "FLAC" << 2 << 1000 << Parallelism::maxRunsAtOnce;
    // A core count of 0 still has to give one run, or a batch would never start.
    QTest::addRow("cores unknown") << "None"
                                   << "FLAC" << 0 << 0 << 1;
}

// Chains the two functions: the codec names give a yes or no, which is then weighed against cores
// and the forced number. For H.264 with AAC on 8 cores the first says yes, and the second gives 1
// instead of 8.
void tst_BatchRunner::runsAtOnce()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(int, cores);
    QFETCH(int, forced);
    QFETCH(int, expected);
    QCOMPARE(Parallelism::runsAtOnce(Parallelism::usesManyCores(video, audio), cores, forced),
             expected);
}

void tst_BatchRunner::parallelRuns_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("atOnce");
    // Out of 5 files, 3 convert and 2 wait.
    QTest::addRow("audio, forced to 3") << "None" << 3 << 3;
    // Nothing is forced, so the codec alone brings it down to one run, with 4 files waiting.
    QTest::addRow("H.264: one at a time") << "H.264" << 0 << 1;
}

// The runner keeps that many tools going, and no more, until the rows run out.
void tst_BatchRunner::parallelRuns()
{
    QFETCH(QString, video);
    QFETCH(int, forced);
    QFETCH(int, atOnce);

    // The text has the form of ffmpeg's own output: a duration, a progress line ended by a
    // carriage return, and a closing summary.
    QVERIFY(script->setOutput("  Duration: 00:00:01.00, start: 0.0\n"
                              "frame=1 time=00:00:00.50 bitrate=1\r"
                              "video:1kB audio:1kB subtitle:0kB muxing overhead: 1.0%\n"));
    // The variables are set in this process before the start, because the tools inherit the
    // environment as it is when they are launched.
    qputenv("FAKETOOL_WRITE", "converted");
    qputenv("FAKETOOL_EXIT_DELAY_MS", "0");
    BatchModel model;
    addFiles(model, 5);
    BatchRunner runner(&model);
    runner.setToolLocations(fakeTool, missingTool);
    runner.setCodecs(video, QStringLiteral("FLAC"));
    runner.setForcedRunsAtOnce(forced);
    // The spy has to be connected before start(), or an early signal would be missed.
    QSignalSpy finished(&runner, &BatchRunner::finished);

    runner.start();
    QVERIFY(runner.isRunning());
    QCOMPARE(runner.runsAtOnce(), atOnce);
    // The fake tool waits for "q" on its input: nothing ends by itself, so
    // the first tools stay up while we look.
    QTRY_COMPARE(script->runs().size(), atOnce);
    // The wait above ends as soon as the expected number is reached. These 200 ms give a surplus
    // tool the time to appear before the count is taken again.
    QTest::qWait(200);
    QCOMPARE(script->runs().size(), atOnce);
    QCOMPARE(model.countOf(BatchModel::Converting), atOnce);
    QCOMPARE(model.countOf(BatchModel::Waiting), 5 - atOnce);

    runner.stop();
    QTRY_VERIFY(ToolProcesses::leftIn(dir->path()).isEmpty());
    // A batch that was stopped does not count as finished, even after its tools are gone.
    QCOMPARE(finished.count(), 0);
}

// Neither location leads to a tool, yet the batch has to run to its end: each row fails with its
// own cause, and finished() comes once for the whole list, not once per row.
void tst_BatchRunner::noToolFailsEveryRow()
{
    BatchModel model;
    addFiles(model, 3);
    BatchRunner runner(&model);
    runner.setToolLocations(missingTool, dir->filePath(QStringLiteral("none")));
    runner.setForcedRunsAtOnce(2);
    QSignalSpy finished(&runner, &BatchRunner::finished);

    runner.start();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!runner.isRunning());
    // The first argument of the first signal caught is the summary.
    const auto summary = finished.at(0).at(0).value<BatchModel::Summary>();
    QCOMPARE(summary.converted, 0);
    QCOMPARE(summary.failed, 3);
    QCOMPARE(summary.failedNames, QStringList({"01.wav", "02.wav", "03.wav"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.data(model.index(i), BatchModel::CauseRole).toString(),
                 "Quillrun not found.");
    QCOMPARE(partsIn(dir->path()), QStringList());
}

// A row whose file would lack the video asked for is not started: it fails
// with why, and the others run (here to find no tool).
void tst_BatchRunner::refusedRowsSkipped()
{
    BatchModel model;
    // The container is chosen before the files are added, and it is what rules out video in the
    // checks below.
    model.setContainer(QStringLiteral(".wav"));
    addFiles(model, 3);
    // The streams are described by hand, so the refusal can be tested without any tool reading a
    // file.
    MediaStream video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    video.codec = QStringLiteral("h264");
    MediaStream audio;
    audio.index = 1;
    audio.kind = MediaStream::Kind::Audio;
    audio.codec = QStringLiteral("pcm_s16le");
    MediaDescription sound;
    sound.readable = true;
    sound.problem = MediaDescription::Problem::None;
    // The same audio stream serves both descriptions. It is number 0 where it stands alone and
    // becomes 1 in the film, where the video is 0; the lists hold copies, so the later change does
    // not reach the first one.
    audio.index = 0;
    sound.streams = {audio};
    MediaDescription film = sound;
    audio.index = 1;
    film.streams = {video, audio};
    // Descriptions are attached by row id, not by position. Only the middle row gets a video
    // stream.
    model.setDescription(model.idAt(0), sound);
    model.setDescription(model.idAt(1), film);
    model.setDescription(model.idAt(2), sound);

    BatchRunner runner(&model);
    runner.setToolLocations(missingTool, dir->filePath(QStringLiteral("none")));
    // "Same as source" asks for the video of the film, which .wav cannot hold. The other two rows
    // have no video to lose and get as far as the search for the tool.
    runner.setCodecs(QStringLiteral("Same as source"), QStringLiteral("AC-3"));
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start();
    QTRY_COMPARE(finished.count(), 1);
    // The cause differs from the one in the other rows, which shows that this row was refused for
    // its content and not for the missing tool.
    QCOMPARE(model.data(model.index(1), BatchModel::CauseRole).toString(),
             "The .wav holds no video. Choose None for video, or the .mkv container.");
    for (const int row : {0, 2})
        QCOMPARE(model.data(model.index(row), BatchModel::CauseRole).toString(),
                 "Quillrun not found.");

    // With the video left out, the film runs too.
    QVERIFY(model.retry(1));
    // The row was put back by retry() first; with the codec changed as well, its cause has to
    // become that of the other rows.
    runner.setCodecs(QStringLiteral("None"), QStringLiteral("AC-3"));
    runner.start();
    // The spy keeps counting over both starts, so the second end makes it 2.
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(model.data(model.index(1), BatchModel::CauseRole).toString(), "Quillrun not found.");
}

// Stop ends the converting rows, leaves the rest waiting; Start goes on with all of them.
void tst_BatchRunner::stopAndGoOn()
{
    QVERIFY(script->setOutput("  Duration: 00:00:01.00, start: 0.0\n"
                              "frame=1 time=00:00:00.50 bitrate=1\r"
                              "video:1kB audio:1kB subtitle:0kB muxing overhead: 1.0%\n"));
    qputenv("FAKETOOL_WRITE", "converted");
    qputenv("FAKETOOL_IGNORE_QUIT", "1"); // so Stop has to end them itself
    BatchModel model;
    model.setContainer(QStringLiteral(".flac"));
    addFiles(model, 4);
    BatchRunner runner(&model);
    runner.setToolLocations(fakeTool, missingTool);
    runner.setCodecs(QStringLiteral("None"), QStringLiteral("FLAC"));
    runner.setForcedRunsAtOnce(2);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    QSignalSpy stopped(&runner, &BatchRunner::stopped);

    runner.start();
    QTRY_COMPARE(script->runs().size(), 2);
    // 0.50 of 1.00 seconds is 50 percent. Waiting for it makes sure the output of the first tool
    // has reached its row before Stop is called.
    QTRY_VERIFY(model.data(model.index(0), BatchModel::PercentRole).toInt() == 50);

    // Started before stop(), so the time measured covers the whole wait for the tools to quit.
    QElapsedTimer clock;
    clock.start();
    runner.stop();
    // Asked, not waited for: both tools are still there when Stop returns.
    for (const FakeToolRun &run : script->runs())
        QVERIFY2(ToolProcesses::exists(run.pid), "Stop waited for the tools");
    // No event loop has run since stop() returned, so these checks see exactly what the call
    // itself did: the rows have changed, but the end of the stop is not reported yet.
    QCOMPARE(stopped.count(), 0);
    QVERIFY(!runner.isRunning());
    QCOMPARE(states(model), QList<int>({BatchModel::Stopped, BatchModel::Stopped,
                                        BatchModel::Waiting, BatchModel::Waiting}));
    // The tools ignore "q": they are ended after the wait, and only then is the stop over.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, BatchRunner::quitWaitMsecs + 30000);
    // The tools do not react to being asked, so a shorter time would mean they were ended before
    // their time to quit was up.
    QVERIFY(clock.elapsed() >= BatchRunner::quitWaitMsecs);
    QCOMPARE(runner.activeRuns(), 0);
    verifyNoToolLeft();
    QCOMPARE(partsIn(dir->path()), QStringList());
    // Neither a hidden part nor a file under the final name may remain of the stopped rows.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("in"))).entryList({"*.flac"}, QDir::Files),
             QStringList());
    QCOMPARE(finished.count(), 0);

    // Start goes on: every row, the stopped ones from their beginning.
    qunsetenv("FAKETOOL_IGNORE_QUIT");
    // From here on the tools end by themselves after their output, so the rows can finish.
    // FAKETOOL_WRITE is still set from above.
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    runner.start();
    // The count is 1 and not 2, because the stopped first round did not emit finished().
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(states(model), QList<int>(4, BatchModel::Done));
    QCOMPARE(QDir(dir->filePath(QStringLiteral("in"))).entryList({"*.flac"}, QDir::Files),
             QStringList({"01.flac", "02.flac", "03.flac", "04.flac"}));
    // The fake tool wrote the word "converted", so the row has to show 9 bytes.
    QCOMPARE(model.data(model.index(0), BatchModel::SizeRole).toLongLong(),
             qint64(qstrlen("converted")));
    QCOMPARE(partsIn(dir->path()), QStringList());
}

// Destroys the runner in the middle of its work, with tools that ignore the request to quit.
void tst_BatchRunner::destructionLeavesNothing()
{
    qputenv("FAKETOOL_IGNORE_QUIT", "1");
    BatchModel model;
    addFiles(model, 2);
    // Held by pointer so the test can choose the moment of destruction. The model is declared
    // earlier and outlives the runner that points to it.
    auto runner = std::make_unique<BatchRunner>(&model);
    runner->setToolLocations(fakeTool, missingTool);
    runner->setCodecs(QStringLiteral("None"), QStringLiteral("FLAC"));
    runner->setForcedRunsAtOnce(2);
    runner->start();
    QTRY_COMPARE(script->runs().size(), 2);
    // Both hidden files must exist first, or finding none afterwards would prove nothing.
    QTRY_VERIFY(partsIn(dir->path()).size() == 2);
    runner.reset();
    // Checked at once and without a retry: the destructor itself has to end the tools and remove
    // their files before it returns.
    QCOMPARE(ToolProcesses::leftIn(dir->path()), QStringList());
    QCOMPARE(partsIn(dir->path()), QStringList());
}

// The stand-in tool and ffmpeg on a folder of good and broken files.
void tst_BatchRunner::mixedMedia()
{
    const QString in = dir->filePath(QStringLiteral("media"));
    // The subfolder shows that adding a folder also takes in the files below it.
    QVERIFY(QDir().mkpath(in + QStringLiteral("/sub")));
    QString error;
    // Kept as a list because it is the input of three files: the plain tone, the sound of the clip
    // and the voice recording.
    const QStringList tone = MediaFixtures::lavfi(QStringLiteral("sine=frequency=440:duration=1"));
    QVERIFY2(MediaFixtures::runFfmpeg(tone + QStringList{in + "/tone.wav"}, &error),
             qPrintable(error));
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=size=64x48:rate=10:duration=1")) +
                     tone +
                     QStringList{"-c:v", "mpeg4", "-c:a", "aac", "-shortest", in + "/sub/clip.mkv"},
                 &error),
             qPrintable(error));
    QVERIFY2(
        MediaFixtures::runFfmpeg(tone + QStringList{in + "/sub/voice with spaces.m4a"}, &error),
        qPrintable(error));
    // Broken: random bytes, an empty file, text under a media name.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // The array starts uninitialized, so the loop sets each byte. The pattern is fixed, 13 then
    // 151 and so on, which gives the same broken file on each run.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QVERIFY(touch(in + "/noise.mp4", noise));
    QVERIFY(touch(in + "/empty.wav"));
    QVERIFY(touch(in + "/sub/letter.avi", "Dear reader,\nthis is no film.\n"));
    QVERIFY(touch(in + "/notes.txt", "skipped"));

    BatchModel model;
    model.setContainer(QStringLiteral(".flac"));
    // The folder holds seven files: three good, three broken and a text file. The broken ones are
    // taken because of their names and fail only when converted; notes.txt is the one skipped.
    QCOMPARE(model.add({in}), 6);
    QCOMPARE(model.skipped(), 1);
    BatchRunner runner(&model);
    runner.setToolLocations(quillrun, missingTool);
    runner.setCodecs(QStringLiteral("None"), QStringLiteral("FLAC"));
    QSignalSpy finished(&runner, &BatchRunner::finished);

    runner.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);
    const auto summary = finished.at(0).at(0).value<BatchModel::Summary>();
    QCOMPARE(summary.converted, 3);
    QCOMPARE(summary.failed, 3);
    // The files of the folder itself come before those of its subfolder, so letter.avi is last
    // although it sorts before noise.mp4.
    QCOMPARE(summary.failedNames, QStringList({"empty.wav", "noise.mp4", "letter.avi"}));

    // Goes by the state of each row instead of a fixed position, so good and broken files may come
    // in any order.
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex at = model.index(i);
        const QString name = at.data(BatchModel::NameRole).toString();
        const QString destination = at.data(BatchModel::DestinationRole).toString();
        if (at.data(BatchModel::StateRole).toInt() == BatchModel::Done) {
            const MediaFixtures::Probe probe = MediaFixtures::probe(destination);
            QVERIFY2(probe.ok, qPrintable(name + ": " + probe.error));
            // Exactly one stream is expected, so this also shows that the video of clip.mkv was
            // left out.
            QCOMPARE(probe.codecs(), QStringList{"flac"});
            QCOMPARE(at.data(BatchModel::SizeRole).toLongLong(), QFileInfo(destination).size());
            QVERIFY(at.data(BatchModel::OutputRole).toString().isEmpty());
            continue;
        }
        // A row that is not Done must be Failed; one left waiting or converting is an error here.
        QCOMPARE(at.data(BatchModel::StateRole).toInt(), int(BatchModel::Failed));
        // ffmpeg's own reason, and the output that tells it, a click away.
        const QString cause = at.data(BatchModel::CauseRole).toString();
        QVERIFY2(cause.contains(QStringLiteral("Invalid data found when processing input")),
                 qPrintable(name + ": " + cause));
        QVERIFY2(at.data(BatchModel::OutputRole).toString().contains(name), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(destination), qPrintable(destination));
    }
    QCOMPARE(partsIn(dir->path()), QStringList());
    verifyNoToolLeft();
}

// The part and the quality reach every row; a row the part does not fit
// fails with the reason and nothing is written for it, the others go on.
void tst_BatchRunner::partOfEachRow()
{
    const QString in = dir->filePath(QStringLiteral("parts"));
    QVERIFY(QDir().mkpath(in));
    QString error;
    const QString shortTone = in + QStringLiteral("/short.wav");
    const QString longTone = in + QStringLiteral("/long.wav");
    QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                                          QStringList{shortTone},
                                      &error),
             qPrintable(error));
    QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(QStringLiteral("sine=duration=3")) +
                                          QStringList{longTone},
                                      &error),
             qPrintable(error));

    BatchModel model;
    model.setContainer(QStringLiteral(".mp3"));
    QCOMPARE(model.add({shortTone, longTone}), 2);
    // Each row needs a description of its source before the start, as the refusal below quotes the
    // length of the file.
    SourceDescriber describer;
    describer.setToolLocations(quillrun, missingTool);
    for (int i = 0; i < model.rowCount(); ++i) {
        // A new spy for each round, connected before describe(), so that the wait belongs to this
        // file and not to the one before.
        QSignalSpy described(&describer, &SourceDescriber::described);
        describer.describe(model.rowById(model.idAt(i))->source);
        QVERIFY(described.wait(60000));
        model.setDescription(model.idAt(i), describer.description());
    }
    BatchRunner runner(&model);
    runner.setToolLocations(quillrun, missingTool);
    runner.setCodecs(QStringLiteral("None"), QStringLiteral("MP3"));
    // The last two values bound the part, from 1.5 to 2.5 seconds. The 1 second tone ends before
    // the part begins, while the 3 second tone contains all of it.
    runner.setChoices({QString(), QString(), QStringLiteral("Small"), QString(),
                       QStringLiteral("1.5"), QStringLiteral("2.5")});
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(states(model), (QList<int>{BatchModel::Failed, BatchModel::Done}));
    const QModelIndex shortRow = model.index(0);
    QCOMPARE(shortRow.data(BatchModel::CauseRole).toString(),
             QStringLiteral("The source is only 0:01.00 long: From is past its end."));
    QVERIFY(!QFileInfo::exists(shortRow.data(BatchModel::DestinationRole).toString()));
    // The part lasts 2.5 - 1.5 = 1.0 second, which is the length checked below. The tolerance of
    // 0.06 leaves room for about two frames of padding.
    const MediaFixtures::Probe probe =
        MediaFixtures::probe(model.index(1).data(BatchModel::DestinationRole).toString());
    QVERIFY2(probe.ok, qPrintable(probe.error));
    QCOMPARE(probe.codecs(), QStringList{"mp3"});
    // MP3 pads its last frame (26 ms at 44.1 kHz).
    QVERIFY2(qAbs(probe.duration - 1.0) < 0.06, qPrintable(QString::number(probe.duration)));
    QCOMPARE(partsIn(dir->path()), QStringList());
    verifyNoToolLeft();
}

// Both rows share the same start and pause, and part ways only after the hold has been checked.
void tst_BatchRunner::pauseHoldsTheTools_data()
{
    QTest::addColumn<bool>("stopWhilePaused");
    QTest::addRow("go on") << false;
    QTest::addRow("stop while paused") << true;
}

// A paused list holds its real tools where they are: they are stopped (T),
// use no processor time and report nothing; going on they finish, and Stop
// while paused lets them quit, leaving no tool and no file behind.
void tst_BatchRunner::pauseHoldsTheTools()
{
    QFETCH(bool, stopWhilePaused);
    const QString in = dir->filePath(QStringLiteral("pause"));
    QVERIFY(QDir().mkpath(in));
    QString error;
    // Long enough to be caught converting on any machine.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc2=size=640x360:rate=25:duration=40")) +
                     QStringList{"-c:v", "mpeg4", "-q:v", "5", in + "/a.mkv"},
                 &error),
             qPrintable(error));
    // A copy gives the second row equal work without encoding the film twice.
    QVERIFY(QFile::copy(in + "/a.mkv", in + "/b.mkv"));

    BatchModel model;
    model.setContainer(QStringLiteral(".mp4"));
    QCOMPARE(model.add({in + "/a.mkv", in + "/b.mkv"}), 2);
    // Files already under the rows' names stay until a run succeeds.
    model.setReplacing(true);
    QStringList destinations;
    for (int i = 0; i < model.rowCount(); ++i) {
        // An old file with known content is put at each destination, so that any change to it can
        // be seen.
        destinations << model.data(model.index(i), BatchModel::DestinationRole).toString();
        QVERIFY(touch(destinations.last(), "kept"));
    }
    BatchRunner runner(&model);
    runner.setToolLocations(quillrun, missingTool);
    runner.setCodecs(QStringLiteral("H.264"), QStringLiteral("None"));
    // H.264 would otherwise run one at a time, and the test needs two tools to hold.
    runner.setForcedRunsAtOnce(2);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    QSignalSpy stopped(&runner, &BatchRunner::stopped);
    QSignalSpy paused(&runner, &BatchRunner::pausedChanged);
    const auto percents = [&] {
        QList<int> list;
        for (int i = 0; i < model.rowCount(); ++i)
            list << model.data(model.index(i), BatchModel::PercentRole).toInt();
        return list;
    };

    runner.start();
    // Both rows must be past 0 percent and have a known value, so each tool is really converting
    // when it is paused.
    QTRY_VERIFY_WITH_TIMEOUT(runner.toolProcessIds().size() == 2 && !percents().contains(0) &&
                                 !percents().contains(-1),
                             120000);
    QCOMPARE(states(model), QList<int>(2, BatchModel::Converting));
    // Copied now, so that the same two processes are watched through the pause and after it.
    const QList<qint64> pids = runner.toolProcessIds();

    runner.pause();
    QVERIFY(runner.isPaused());
    QVERIFY(runner.isRunning());
    QCOMPARE(paused.count(), 1);
    // The stand-in has become ffmpeg: the tool's own process is held.
    for (qint64 pid : pids)
        QTRY_COMPARE(timesOf(pid).state, 'T');
    // What the tools printed before they were held has arrived by now.
    QCoreApplication::processEvents();
    // Taken once the tools are held and their last output has been handled; the values must stay
    // the same for as long as the pause lasts.
    const QList<int> heldAt = percents();
    QList<qint64> ticks;
    for (qint64 pid : pids)
        ticks << timesOf(pid).ticks;
    // Meanwhile another ffmpeg does a real piece of work, start to end.
    QProcess other;
    other.start(QStringLiteral("ffmpeg"),
                QStringList{"-nostdin", "-v", "error"} +
                    MediaFixtures::lavfi(QStringLiteral("testsrc2=size=640x360:duration=5")) +
                    QStringList{"-f", "null", "-"});
    QVERIFY(other.waitForStarted(60000));
    // QTRY keeps the event loop running, so progress from a tool that was not held would reach its
    // row here. A blocking wait would hide it.
    QTRY_COMPARE_WITH_TIMEOUT(other.state(), QProcess::NotRunning, 120000);
    QCOMPARE(percents(), heldAt);
    for (int i = 0; i < pids.size(); ++i) {
        QCOMPARE(timesOf(pids[i]).state, 'T');
        // Equal ticks mean that no measurable processor time was used. The state is checked first,
        // so a process that is gone fails there.
        QCOMPARE(timesOf(pids[i]).ticks, ticks[i]);
    }
    QCOMPARE(states(model), QList<int>(2, BatchModel::Converting));
    QVERIFY(model.data(model.index(0), BatchModel::DetailRole).toString().startsWith("Paused · "));
    QCOMPARE(finished.count(), 0);

    if (stopWhilePaused) {
        runner.stop();
        QVERIFY(!runner.isPaused());
        QCOMPARE(states(model), QList<int>(2, BatchModel::Stopped));
        // Allows the full time to quit and a minute more, as a held tool has to go on before it
        // can end.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, BatchRunner::quitWaitMsecs + 60000);
        verifyNoToolLeft();
        QCOMPARE(partsIn(dir->path()), QStringList());
        for (const QString &destination : std::as_const(destinations)) {
            // The old content must still be there, because a stopped run may not touch the file it
            // was going to replace.
            QFile kept(destination);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("kept"));
        }
        QCOMPARE(finished.count(), 0);
        return;
    }

    runner.goOn();
    QVERIFY(!runner.isPaused());
    // One signal for the pause and one for going on.
    QCOMPARE(paused.count(), 2);
    // The rows go on from where they were held.
    QCOMPARE(percents(), heldAt);
    for (qint64 pid : pids)
        QTRY_VERIFY(timesOf(pid).state != 'T');
    // Allows up to five minutes, since both 40 second films are encoded to their end.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 300000);
    QCOMPARE(states(model), QList<int>(2, BatchModel::Done));
    // The same paths held the word "kept" before, so a readable H.264 file shows that the finished
    // run has replaced it.
    for (const QString &destination : std::as_const(destinations)) {
        const MediaFixtures::Probe probe = MediaFixtures::probe(destination);
        QVERIFY2(probe.ok, qPrintable(probe.error));
        QCOMPARE(probe.codecs(), QStringList{"h264"});
    }
    QCOMPARE(partsIn(dir->path()), QStringList());
    verifyNoToolLeft();
}

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_BatchRunner)
#include "tst_batchrunner.moc"
