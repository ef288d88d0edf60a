/*
 * Presses Start and Stop on a BackEnd and follows the effects through ConversionController to the
 * job and back to the progress bar, alert and status text. Most tests script what the fake tool
 * prints, start a run and then wait in the event loop for the reports to arrive. The later ones
 * have real sources described by the real tool, and two also convert with it. The parts find each
 * other through global instances, so init() and cleanup() build and take down the whole set around
 * each test.
 */
#include "backend.h"
#include "conversioncontroller.h"
#include "faketoolscript.h"
#include "keyframefinder.h"
#include "mediafixtures.h"
#include "runstatus.h"
#include "sourcedescriber.h"
#include "toolprocesses.h"
#include "videofileconverter.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The controller with the real back-end and the real job, which runs the
// scripted fake tool in place of the converter.
class tst_Controller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startMovesTheBar();
    void startWithoutTool();
    void destinationIsTheSource_data();
    void destinationIsTheSource();
    void completionFillsTheBar();
    void failureKeepsTheBar();
    void failureInPlainWords_data();
    void failureInPlainWords();
    void stopDropsLaterReports();
    void stopKillsAToolThatIgnoresQuit();
    void reportsWhileIdle();
    void statusFollowsTheRun_data();
    void statusFollowsTheRun();
    void tearDownAsksTheToolToQuit();

    void summaryFollowsTheSource();
    void startBeforeDescriptionWaitsForIt();
    void stopWhileWaitingStartsNothing();
    void sourceChangedWhileWaiting();
    void bothAudioTracksReachTheMkv();
    void choicesReachTheJob();

private:
    // A second of video with an English and a French AAC track; empty on failure.
    QString makeTwoTrackSource(const QString &name);
    void script(const QByteArray &output, const QByteArrayList &env = {});
    void pointJobAtFakeTool();
    qint64 recordedPid() const;
    // What the tool read on its standard input, in hex; empty before it ends.
    QByteArray recordedInput() const { return fakeTool->runs().value(0).stdinHex; }

    // One folder serves all the tests, so files left by one are still there for the next. A test
    // that needs "in.mkv" to exist has to remove it again.
    QTemporaryDir dir;
    BackEnd *backEnd = nullptr;
    std::unique_ptr<FakeToolScript> fakeTool;
};

// The tools can be set only after setUp(), because converterInstance and the other instances are
// used there. "in.mkv" is just a name here: with no such file there is nothing to describe, so a
// run starts without waiting for a description.
void tst_Controller::init()
{
    backEnd = new BackEnd;
    backEnd->setSrcFileName(dir.filePath("in.mkv"));
    backEnd->setDstFileName(dir.filePath("out.mp4"));
    ConversionController::setUp();
    pointJobAtFakeTool();
    fakeTool = std::make_unique<FakeToolScript>(dir.path());
}

void tst_Controller::cleanup()
{
    // tearDownAsksTheToolToQuit() has already taken the controller down and left this pointer
    // null; the test keeps that from being done twice.
    if (converterInstance)
        ConversionController::tearDown();
    delete backEnd;
    // The global would otherwise go on pointing at the deleted object until the next init().
    backEndInstance = nullptr;
    fakeTool.reset();
}

void tst_Controller::pointJobAtFakeTool()
{
    // The second location is a name that no test creates, so only the first one can supply the
    // tool.
    converterInstance->setToolLocations(QStringLiteral(FAKETOOL_PATH), dir.filePath("none"));
    // Sources are described by the real tool.
    sourceDescriberInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), dir.filePath("none"));
    keyframeFinderInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), dir.filePath("none"));
}

// The explicit maps fix the stream order as video 0:0, English 0:1 and French 0:2, which later
// tests rely on. Without them ffmpeg would pick a single audio track. The result is 25 frames
// long.
QString tst_Controller::makeTwoTrackSource(const QString &name)
{
    const QString path = dir.filePath(name);
    QString error;
    const bool made = MediaFixtures::runFfmpeg(
        MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=160x120:rate=25")) +
            MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=440")) +
            MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=880")) +
            QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264", "-c:a", "aac",
                        "-metadata:s:a:0", "language=eng", "-metadata:s:a:1", "language=fre", path},
        &error);
    // A failure is only logged here, since QVERIFY cannot be used in a function that returns a
    // value. Callers must check for the empty path.
    if (!made)
        qWarning() << error;
    return made ? path : QString();
}

// The fake tool prints the output, then behaves as the extra variables say.
void tst_Controller::script(const QByteArray &output, const QByteArrayList &env)
{
    // A failed check leaves only this helper, not the test that called it, though the test is
    // still marked as failed.
    QVERIFY(fakeTool->setOutput(output));
    fakeTool->setVariables(env);
}

// Gives -1 until the tool has recorded its first run. Tests therefore wait for a value above zero
// before they use it.
qint64 tst_Controller::recordedPid() const
{
    const QList<FakeToolRun> runs = fakeTool->runs();
    return runs.isEmpty() ? -1 : runs.constFirst().pid;
}

// Together with the next line this gives the fraction the tests expect: 5 s done out of 10 s is
// 0.5.
static const QByteArray durationLine =
    "  Duration: 00:00:10.00, start: 0.000000, bitrate: 100 kb/s\n";
// Ends in a carriage return with no newline, the way ffmpeg rewrites its status line in place. The
// job has to act on it without waiting for a full line.
static const QByteArray halfway =
    "frame=  125 fps=0.0 q=-1.0 size=     256kB time=00:00:05.00 bitrate= 419.4kbits/s speed=10x\r";

void tst_Controller::startMovesTheBar()
{
    script(durationLine + halfway);
    // Differs from the expected 0.5, so the wait below cannot be satisfied by the old value.
    backEnd->setProgressValue(0.7); // left over from an earlier run
    backEnd->onBtnStart();
    // Compared without waiting: the busy state must be set before onBtnStart() returns. The
    // progress below comes from another process and needs the event loop.
    QCOMPARE(backEnd->isConverting(), true);
    QTRY_COMPARE(backEnd->progressValue(), 0.5);
    // The fake tool was not told to exit after its output, so the run is still on; cleanup() ends
    // it.
    QCOMPARE(backEnd->isConverting(), true);
    QCOMPARE(backEnd->mustAlert(), false);
}

// With both locations empty the start fails inside onBtnStart() itself, which is why nothing here
// waits. The bar goes back to 0, unlike in a run that fails midway, where it keeps its fill.
void tst_Controller::startWithoutTool()
{
    converterInstance->setToolLocations(dir.filePath("none1"), dir.filePath("none2"));
    backEnd->setProgressValue(0.7);
    backEnd->onBtnStart();
    QCOMPARE(backEnd->isConverting(), false);
    QCOMPARE(backEnd->progressValue(), 0.0);
    QCOMPARE(backEnd->mustAlert(), true);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion failed"));
    QCOMPARE(backEnd->alertDesc(),
             QStringLiteral("The converter, Quillrun, could not be started. Reinstall Ostrevan to "
                            "put it back.\nQuillrun not found."));
}

// Three ways to name one file. Comparing the path strings would catch only the first, the other
// two need the paths to be resolved.
void tst_Controller::destinationIsTheSource_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addRow("same spelling") << "in.mkv";
    QTest::addRow("another spelling") << "./in.mkv";
    QTest::addRow("through a link") << "link.mkv";
}

void tst_Controller::destinationIsTheSource()
{
    QFETCH(QString, destination);

    // The source must really exist for the link to lead somewhere. Its five bytes also serve as
    // proof at the end that nothing was written over it.
    QFile source(dir.filePath("in.mkv"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("media");
    source.close();
    QVERIFY(QFile::link(source.fileName(), dir.filePath("link.mkv")));
    script(durationLine);

    backEnd->setDstFileName(dir.filePath(destination));
    backEnd->onBtnStart();
    // The refusal comes before any process is started, so the state is final as soon as
    // onBtnStart() returns.
    QCOMPARE(backEnd->isConverting(), false);
    QCOMPARE(backEnd->mustAlert(), true);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion failed"));
    QVERIFY(backEnd->alertDesc().startsWith("The destination is the same file as the source."));
    QVERIFY(fakeTool->runs().isEmpty()); // the tool never ran
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), QByteArray("media"));
    // Needed by the next row, where QFile::link() would fail on a link that is already there, and
    // by later tests, which count on "in.mkv" being absent.
    QFile::remove(dir.filePath("link.mkv"));
    QFile::remove(source.fileName());
}

void tst_Controller::completionFillsTheBar()
{
    // The line with the muxing overhead is what tells the job that the conversion is complete. A
    // tool that ends without it is reported as failed, as stopDropsLaterReports() shows.
    script(durationLine + halfway +
               "[out#0/mp4 @ 0x55d2b643af40] video:1kB audio:0kB muxing overhead: 1.5%\n",
           {"FAKETOOL_EXIT_AFTER_OUTPUT=1", "FAKETOOL_WRITE=converted"});
    QSignalSpy converting(backEnd, &BackEnd::isConvertingChanged);
    backEnd->onBtnStart();
    QTRY_COMPARE(backEnd->isConverting(), false);
    // One change to busy and one back to idle; a third would mean that the state flickered during
    // the run.
    QCOMPARE(converting.count(), 2);
    // The last report stood at 0.5, so the full bar can only come from the completion.
    QCOMPARE(backEnd->progressValue(), 1.0);
    QCOMPARE(backEnd->mustAlert(), true);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion done"));
    QCOMPARE(backEnd->alertDesc(), QStringLiteral("The conversion completed successfully."));
}

void tst_Controller::failureKeepsTheBar()
{
    // The window stays busy until the tool has ended: ffmpeg may get over an error.
    script(durationLine + halfway + "out.mp4: No such file or directory\n");
    backEnd->onBtnStart();
    QTRY_COMPARE(backEnd->progressValue(), 0.5);
    // Leaves time for an alert that came too early to show itself; an immediate check could pass
    // before it arrived.
    QTest::qWait(200);
    QCOMPARE(backEnd->isConverting(), true);
    QCOMPARE(backEnd->mustAlert(), false);

    // Goes to the job directly and not through onBtnStop(), so the controller still counts the run
    // as active and passes the failure on to the user.
    converterInstance->stop(0); // "q": the tool ends
    QTRY_COMPARE(backEnd->isConverting(), false);
    QCOMPARE(backEnd->progressValue(), 0.5);
    QCOMPARE(backEnd->mustAlert(), true);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion failed"));
    // The error line was held back while the tool ran and becomes the text of the alert once it
    // has ended.
    QCOMPARE(backEnd->alertDesc(), QStringLiteral("out.mp4: No such file or directory"));
}

void tst_Controller::failureInPlainWords_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArrayList>("env");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("cause"); // the line of the output that says why
    QTest::addColumn<QString>("audio");

    // The bracketed prefix is there to be cut: the alert shows the line from "Could not find tag"
    // on, while the recorded cause keeps it whole.
    const QByteArray refused = "[mp4 @ 0x55d0] Could not find tag for codec pcm_mulaw in stream "
                               "#1, codec not currently supported in container";
    // The last line, "Conversion failed!", says nothing new, so the earlier line with the reason
    // must be chosen. The codec named pcm_mulaw in it appears to the user under its label, G.711.
    QTest::addRow("a codec the container refuses")
        << durationLine + refused + "\nConversion failed!\n"
        << QByteArrayList{"FAKETOOL_EXIT_AFTER_OUTPUT=1"}
        << "The .mp4 format cannot hold G.711 audio. Choose AAC, or the .mkv container.\n"
           "Could not find tag for codec pcm_mulaw in stream #1, codec not currently supported "
           "in container"
        << QString::fromUtf8(refused) << "G.711";
    // No line of the output gives a reason here, so the cause stays empty and the alert ends with
    // the last thing the tool printed. That is the progress report, trimmed of its carriage
    // return.
    QTest::addRow("a tool that keeps crashing")
        << durationLine + halfway << QByteArrayList{"FAKETOOL_CRASH=always"}
        << "The converter, Quillrun, crashed again and again while converting “in.mkv”. Try once "
           "more; if it keeps crashing, the source may be damaged.\nQuillrun ended before the "
           "conversion was complete.\n" +
               QString::fromLatin1(halfway).trimmed()
        << QString() << "AAC";
    QTest::addRow("no cause: the title is not said again")
        << durationLine + "Conversion failed!\n"
        << QByteArrayList{"FAKETOOL_EXIT_AFTER_OUTPUT=1"}
        << "The converter stopped with an error while converting “in.mkv”. Its output may say why."
        << QString() << "AAC";
}

// The alert says in plain words what happened, then the tool's own line; its
// title stays "Conversion failed" and the text never says it again.
void tst_Controller::failureInPlainWords()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArrayList, env);
    QFETCH(QString, desc);
    QFETCH(QString, cause);
    QFETCH(QString, audio);

    // Made before the start so that it can follow the run from the beginning.
    RunStatus status;
    script(output, env);
    // The explanation names the chosen codec, so the choice has to match the scripted output.
    // G.711 into .mp4 is not held back beforehand; the tool gets to refuse it.
    backEnd->setDstVideoCodec(QStringLiteral("H.264"));
    backEnd->setDstAudioCodec(audio);
    backEnd->onBtnStart();
    // Longer than the usual five seconds, because the crashing row takes several starts of the
    // tool before the job gives up.
    QTRY_COMPARE_WITH_TIMEOUT(backEnd->isConverting(), false, 10000);
    QCOMPARE(backEnd->mustAlert(), true);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion failed"));
    // Word joiners keep codec labels whole; they are not seen.
    QCOMPARE(backEnd->alertDesc().remove(QChar(0x2060)), desc);
    QVERIFY(!backEnd->alertDesc().startsWith(backEnd->alertTitle()));
    QCOMPARE(status.cause(), cause);
}

void tst_Controller::stopDropsLaterReports()
{
    // On "q" the tool ends without a completion line: the job reports that as
    // a failure, which must not reach the user after Stop.
    RunStatus status;
    script(durationLine + halfway);
    backEnd->onBtnStart();
    QTRY_COMPARE(backEnd->progressValue(), 0.5);
    // Taken while the tool is running, so that the same process can be looked for after Stop.
    const qint64 pid = recordedPid();
    QVERIFY(ToolProcesses::exists(pid));

    backEnd->onBtnStop();
    // No waiting here: the form must be idle again, with its bar untouched, by the time
    // onBtnStop() returns.
    QCOMPARE(backEnd->isConverting(), false);
    QCOMPARE(backEnd->mustAlert(), false);
    QCOMPARE(backEnd->progressValue(), 0.5);
    QVERIFY(ToolProcesses::gone(pid));
    // 71 is the hex code of the letter "q", so exactly one key was sent and nothing else. The wait
    // is for the tool's own record, which it completes as it ends.
    QTRY_COMPARE(recordedInput(), QByteArray("71"));
    QTest::qWait(100); // nothing may arrive later either
    QCOMPARE(backEnd->mustAlert(), false);
    // The bar keeps its fill and says why it stands still, until the next Start.
    QCOMPARE(status.barText(), QStringLiteral("Stopped"));
    QVERIFY(!status.running());
    // Has no progress line, so after the new start the bar text stays empty and cannot be confused
    // with a report.
    script(durationLine);
    backEnd->onBtnStart();
    QVERIFY(status.running());
    QCOMPARE(status.barText(), QString());
}

void tst_Controller::stopKillsAToolThatIgnoresQuit()
{
    script(durationLine, {"FAKETOOL_IGNORE_QUIT=1"});
    backEnd->onBtnStart();
    // Without this wait Stop could come before the tool had recorded its process id, and there
    // would be no process to look for afterwards.
    QTRY_VERIFY(recordedPid() > 0);
    const qint64 pid = recordedPid();
    backEnd->onBtnStop();
    QCOMPARE(backEnd->isConverting(), false);
    // The tool does not react to "q", so its end shows that Stop goes on to stronger means. That
    // forced end must not raise an alert either.
    QVERIFY(ToolProcesses::gone(pid));
    QCOMPARE(backEnd->mustAlert(), false);
}

// Emits the job's signals by hand with no run in progress. The end reports must be ignored then,
// or a late one would open an alert about a run the user has finished with.
void tst_Controller::reportsWhileIdle()
{
    emit converterInstance->completed();
    emit converterInstance->aborted(QStringLiteral("late"));
    QCOMPARE(backEnd->mustAlert(), false);
    QCOMPARE(backEnd->alertDesc(), QString());
    QCOMPARE(backEnd->progressValue(), 0.0);

    // Progress has no guard.
    emit converterInstance->progress(0.3);
    QCOMPARE(backEnd->progressValue(), 0.3);
    QCOMPARE(backEnd->isConverting(), false);

    // Stop while idle is harmless and raises nothing.
    backEnd->onBtnStop();
    QCOMPARE(backEnd->mustAlert(), false);
}

void tst_Controller::statusFollowsTheRun_data()
{
    QTest::addColumn<QByteArray>("duration");
    QTest::addColumn<QString>("midway"); // what the bar says at the halfway report
    QTest::addColumn<bool>("indeterminate");
    QTest::addRow("known duration") << durationLine << "50 %" << false;
    // With no total there is no fraction to show, so the bar falls back on the position:
    // time=00:00:05.00 becomes "0:05 converted".
    QTest::addRow("unknown duration")
        << QByteArray("  Duration: N/A, bitrate: N/A\n") << "0:05 converted" << true;
}

// The bar's words follow the job's position; the tool's whole output is kept
// once the run has ended.
void tst_Controller::statusFollowsTheRun()
{
    QFETCH(QByteArray, duration);
    QFETCH(QString, midway);
    QFETCH(bool, indeterminate);

    RunStatus status;
    // Opens with a line that has no bearing on progress, to show that the kept output holds
    // everything and not just the lines that were understood.
    const QByteArray output = "ffmpeg version 5.1\n" + duration + halfway;
    script(output);
    backEnd->onBtnStart();
    QVERIFY(status.running());
    QTRY_COMPARE(status.barText(), midway);
    QCOMPARE(status.indeterminate(), indeterminate);
    // -1 stands for a percentage that cannot be given; with the known duration 5 s of 10 s makes
    // 50.
    QCOMPARE(status.percent(), indeterminate ? -1 : 50);

    converterInstance->stop(0);
    QTRY_COMPARE(backEnd->isConverting(), false);
    QVERIFY(!status.running());
    // Empty and not "Stopped", because that word belongs to the user's Stop and this run was ended
    // through the job.
    QCOMPARE(status.barText(), QString());
    QCOMPARE(status.output(), QString::fromUtf8(output));
}

// Closing down in the middle of a run must not leave the tool behind. It is asked with the same
// "q" as on Stop and is gone when tearDown() has returned.
void tst_Controller::tearDownAsksTheToolToQuit()
{
    script(durationLine);
    backEnd->onBtnStart();
    QTRY_VERIFY(recordedPid() > 0);
    const qint64 pid = recordedPid();

    ConversionController::tearDown();
    // cleanup() relies on this null to know that nothing is left to tear down.
    QCOMPARE(converterInstance, nullptr);
    QVERIFY(ToolProcesses::gone(pid));
    QTRY_COMPARE(recordedInput(), QByteArray("71"));
}

void tst_Controller::summaryFollowsTheSource()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film.mkv"));
    QVERIFY(!film.isEmpty());
    const QString song = dir.filePath(QStringLiteral("song.m4a"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                                          QStringList{"-c:a", "aac", song},
                                      &error),
             qPrintable(error));
    // Plain text under a film's extension: the verdict has to come from the tool reading the file,
    // not from the name.
    const QString text = dir.filePath(QStringLiteral("notes.mkv"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a film at all\n");
    notes.close();

    backEnd->setSrcFileName(film);
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->sourceSummary().isEmpty(), 20000);
    // The language tags eng and fre come out as names, in stream order, in front of the codec.
    QVERIFY2(backEnd->sourceSummary().contains(QStringLiteral("2 audio: English AAC, French AAC")),
             qPrintable(backEnd->sourceSummary()));
    QVERIFY(backEnd->sourceSummary().contains(QStringLiteral("160×120")));

    // The old line goes at once; the new one replaces it.
    backEnd->setSrcFileName(song);
    // Checked without returning to the event loop, so the old summary must be dropped by the
    // setter itself. Otherwise the form would show one file's tracks beside another file's name.
    QCOMPARE(backEnd->sourceSummary(), QString());
    QVERIFY(!backEnd->sourceDescribed());
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->sourceSummary().isEmpty(), 20000);
    // This track has no language tag, so only its codec is listed.
    QVERIFY2(backEnd->sourceSummary().endsWith(QStringLiteral("1 audio: AAC")),
             qPrintable(backEnd->sourceSummary()));

    // A file the tool cannot read says so in the same place.
    backEnd->setSrcFileName(text);
    // Waits for the described state, not for a summary, since an unreadable source also counts as
    // described. The summary then carries the complaint and is not empty.
    QTRY_VERIFY_WITH_TIMEOUT(backEnd->sourceDescribed(), 20000);
    QVERIFY(!backEnd->sourceDescription().readable);
    QVERIFY(!backEnd->sourceSummary().isEmpty());
    QVERIFY(!backEnd->sourceSummary().contains(QStringLiteral("AAC")));

    // A description that arrives for a source no longer chosen is dropped.
    backEnd->setSrcFileName(film);
    backEnd->setSrcFileName(song);
    QTRY_VERIFY_WITH_TIMEOUT(backEnd->sourceDescribed(), 20000);
    QTest::qWait(200);
    QVERIFY(!backEnd->sourceSummary().contains(QStringLiteral("English")));
}

void tst_Controller::startBeforeDescriptionWaitsForIt()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film.mkv"));
    QVERIFY(!film.isEmpty());
    script(durationLine);
    backEnd->setSrcFileName(film);
    backEnd->setDstFileName(dir.filePath(QStringLiteral("out.mkv")));
    backEnd->onBtnStart();
    // Busy at once, though the job waits for the description.
    QCOMPARE(backEnd->isConverting(), true);
    // Nothing has been handled since the source was set, so the description is certain to be
    // outstanding and the start has to be remembered.
    QVERIFY(!backEnd->sourceDescribed());

    QTRY_COMPARE_WITH_TIMEOUT(fakeTool->runs().size(), 1, 20000);
    const QStringList args = fakeTool->runs().constFirst().args;
    // The source sits at index 1, so the three map pairs fill indexes 2 to 7 and the codec options
    // can begin at 8 at the earliest.
    const qsizetype source = args.indexOf(film);
    QVERIFY2(source == 1, qPrintable(args.join(u' ')));
    // Every stream mapped, between the source and the codec options.
    QCOMPARE(args.mid(2, 6), QStringList({"-map", "0:0", "-map", "0:1", "-map", "0:2"}));
    QVERIFY(args.indexOf(QStringLiteral("-c:v")) > source + 6);

    // A second run of the same source needs no wait and maps the same.
    backEnd->onBtnStop();
    backEnd->onBtnStart();
    QTRY_COMPARE(fakeTool->runs().size(), 2);
    // The first eight arguments are the input and the maps. They must match, or the second run
    // would have been built without the description.
    QCOMPARE(fakeTool->runs().at(1).args.mid(0, 8), args.mid(0, 8));
}

// Stop has to cancel the remembered start as well. If it did not, the arrival of the description
// would launch a job on a form that looks idle.
void tst_Controller::stopWhileWaitingStartsNothing()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film.mkv"));
    QVERIFY(!film.isEmpty());
    script(durationLine);
    backEnd->setSrcFileName(film);
    backEnd->onBtnStart();
    backEnd->onBtnStop();
    QCOMPARE(backEnd->isConverting(), false);
    QTRY_VERIFY_WITH_TIMEOUT(backEnd->sourceDescribed(), 20000);
    // The description is in by now, so a start that was still pending would show up as a run
    // within this pause.
    QTest::qWait(300);
    QCOMPARE(fakeTool->runs().size(), 0);
    QCOMPARE(backEnd->isConverting(), false);
    QCOMPARE(backEnd->mustAlert(), false);
}

// The form is never left busy with nothing running.
void tst_Controller::sourceChangedWhileWaiting()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film.mkv"));
    const QString other = makeTwoTrackSource(QStringLiteral("other.mkv"));
    QVERIFY(!film.isEmpty() && !other.isEmpty());
    script(durationLine);
    backEnd->setSrcFileName(film);
    backEnd->onBtnStart();
    // The waiting start must move over to the new source and its description. Held to the old one,
    // it would wait for a description that is dropped when it comes.
    backEnd->setSrcFileName(other);
    QTRY_COMPARE_WITH_TIMEOUT(fakeTool->runs().size(), 1, 20000);
    QCOMPARE(fakeTool->runs().constFirst().args.value(1), other);
    // Only a description of the second file can yield a map for its third stream, so the job did
    // not simply start without one.
    QVERIFY(fakeTool->runs().constFirst().args.contains(QStringLiteral("0:2")));
    backEnd->onBtnStop();

    // A source that is gone has nothing to describe: the job starts at once.
    backEnd->setSrcFileName(film);
    backEnd->onBtnStart();
    QVERIFY(!backEnd->sourceDescribed());
    const QString gone = dir.filePath(QStringLiteral("gone.mkv"));
    backEnd->setSrcFileName(gone);
    QTRY_COMPARE(fakeTool->runs().size(), 2);
    // The missing path is still handed to the tool, which is left to report on it.
    QCOMPARE(fakeTool->runs().at(1).args.value(1), gone);
    QCOMPARE(backEnd->isConverting(), true);
}

void tst_Controller::bothAudioTracksReachTheMkv()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film.mp4"));
    QVERIFY(!film.isEmpty());
    const QString out = dir.filePath(QStringLiteral("both tracks.mkv"));
    // Replaces the fake tool set by init(): this test is about the tracks in a real output file,
    // which scripted text could not show.
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), dir.filePath("none"));
    backEnd->setSrcFileName(film);
    backEnd->setDstFileName(out);
    backEnd->onBtnStart();
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->isConverting(), 60000);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion done"));

    // Counts and orders the streams. The language tags are read separately below, where csv=p=0
    // makes ffprobe print the bare values, one line per track.
    QCOMPARE(MediaFixtures::probe(out).kinds(), QStringList({"video", "audio", "audio"}));
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a", "-show_entries",
                                            "stream_tags=language", "-of", "csv=p=0", out});
    QVERIFY(probe.waitForFinished(300000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             QStringList({"eng", "fre"}));
}

// The form's part and quality reach the tool; a part the source cannot give
// is refused with the reason and nothing is written; a copied part says
// where it will really begin.
void tst_Controller::choicesReachTheJob()
{
    const QString film = makeTwoTrackSource(QStringLiteral("film for parts.mp4"));
    QVERIFY(!film.isEmpty());
    const QString out = dir.filePath(QStringLiteral("part.mkv"));
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), dir.filePath("none"));
    backEnd->setSrcFileName(film);
    backEnd->setDstFileName(out);

    // Five seconds into a film of one second. The length is known only from the description, so
    // the refusal can come no earlier than that.
    backEnd->setPartFrom(QStringLiteral("0:05"));
    backEnd->onBtnStart();
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->isConverting(), 60000);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion failed"));
    QCOMPARE(backEnd->alertDesc(),
             QStringLiteral("The source is only 0:01.00 long: From is past its end."));
    // The refused run must not even create an empty output file.
    QVERIFY(!QFile::exists(out));
    // The form can ask for the same verdict without starting a run, and both ways have to give the
    // user the same sentence.
    QCOMPARE(backEnd->choiceProblem(backEnd->dstVideoCodec(), backEnd->dstAudioCodec(),
                                    backEnd->partFrom(), backEnd->partTo()),
             backEnd->alertDesc());

    // The film has one keyframe, at its start.
    backEnd->setPartFrom(QStringLiteral("0.5"));
    QTRY_COMPARE_WITH_TIMEOUT(backEnd->keyframeNote(),
                              QStringLiteral("The part starts at 0:00.00, the nearest keyframe."),
                              60000);

    // Encoded video can begin at any frame, so the note no longer applies and has to go.
    backEnd->setDstVideoCodec(QStringLiteral("H.264"));
    QTRY_VERIFY(backEnd->keyframeNote().isEmpty());
    backEnd->setQuality(QStringLiteral("Small"));
    backEnd->setPicture(QStringLiteral("360p"));
    // Asks for more lines than the 120 of the source, to show that the choice is an upper limit
    // and not a target.
    backEnd->setPartFrom(QStringLiteral("0.2"));
    backEnd->setPartTo(QStringLiteral("0.8"));
    backEnd->onBtnStart();
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->isConverting(), 60000);
    QCOMPARE(backEnd->alertTitle(), QStringLiteral("Conversion done"));
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries",
                 "stream=width,height,nb_read_frames", "-of", "csv=p=0", out});
    // nb_read_frames is filled in only with -count_frames, which makes ffprobe go through the
    // whole stream. The part from 0.2 to 0.8 s at 25 fps gives 0.6 × 25 = 15.
    QVERIFY(probe.waitForFinished(300000));
    // Not enlarged; 0.6 s at 25 fps.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
             QStringLiteral("160,120,15"));
}

QTEST_GUILESS_MAIN(tst_Controller)
#include "tst_controller.moc"
