/*
 * Checks VideoFileConverter from outside: the arguments it builds, its choice between two tool
 * locations, how it stops, kills and cancels a run, the verdict it signals and what it leaves on
 * disk. One group of tests launches a fake tool, told through a script object and FAKETOOL_
 * environment variables what to print, write and ignore, and then reads back its recorded runs.
 * The other group makes short films with ffmpeg, converts them and inspects the results. Qt Test
 * calls init and cleanup around each data row, so rows share no folder or recorded runs. Script
 * and environment must be set before the job starts, and waits keep the event loop turning so that
 * the job's signals can arrive.
 */
#include "faketoolscript.h"
#include "mediafixtures.h"
#include "outputfile.h"
#include "sizeestimate.h"
#include "sourcedescriber.h"
#include "toolcontract.h"
#include "toolprocesses.h"
#include "videofileconverter.h"

#include <QSignalSpy>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// A path fixed at build time through a macro, so the tests do not depend on what is installed.
const QString fakeTool = QStringLiteral(FAKETOOL_PATH);
// A path whose folder does not exist either. Passing it as one of the two locations forces the job
// to use the other, or to fail when both are missing.
const QString missingTool = QStringLiteral("/nonexistent/Quillrun/Quillrun");
// First line of the message expected when the tool ends without a summary or a complaint.
// silentEnd appends the last printed line to it, after a line break.
const QString endedBefore = QStringLiteral("Quillrun ended before the conversion was complete.");

// The job's three signals, counted.
struct JobSpies
{
    // The spies connect at construction, so this has to be made before the job starts or early
    // signals go uncounted. The job must still exist at that moment.
    explicit JobSpies(VideoFileConverter *job)
        : progress(job, &VideoFileConverter::progress),
          completed(job, &VideoFileConverter::completed), aborted(job, &VideoFileConverter::aborted)
    {}

    // The first argument of a recorded signal is the fraction done, where 1.0 is the whole
    // duration.
    QSignalSpy progress;
    // A count of one is the usual check. The tests run the event loop once more afterwards, so
    // that a second, late signal would show.
    QSignalSpy completed;
    // The first argument of a recorded signal is the message meant for the user.
    QSignalSpy aborted;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot named like a test with _data appended supplies its rows, and the test runs
// once for each row. Helpers therefore stay out of the slots section, or they would be run as
// tests.
class tst_VideoFileConverter : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before every row, not only once per test function, which is why the run
    // count starts from zero in each row.
    void init();
    // Called after every row, also after one that failed, so a failed check needs no tidying of
    // its own.
    void cleanup();

    void arguments_data();
    void arguments();
    void fallbackLocation();
    void noTool();
    void stopBeforeStart();
    void stopRunningTool();
    void stopIgnored_data();
    void stopIgnored();
    void killEndsAtOnce();
    void completedOnlyAfterEnd_data();
    void completedOnlyAfterEnd();
    void verdictOnlyAfterEnd();
    void outputs_data();
    void outputs();
    void directOutputs_data();
    void directOutputs();
    void nothingWritten_data();
    void nothingWritten();
    void imageSequenceNames_data();
    void imageSequenceNames();
    void sameFile_data();
    void sameFile();
    void silentEnd_data();
    void silentEnd();
    void newRunStartsClean();
    void realConversion();
    void realImageSequence();
    void oddSides_data();
    void oddSides();
    void streamLeftOut_data();
    void streamLeftOut();
    void untimedSource_data();
    void untimedSource();
    void startAsync_data();
    void startAsync();
    void cancel_data();
    void cancel();
    void asyncCrashRestart();
    void damagedAfterSeek_data();
    void damagedAfterSeek();

private:
    QList<FakeToolRun> runs() const { return script->runs(); }
    // Starts the fake tool through a job and waits until it has recorded its arguments.
    bool startFake(VideoFileConverter &job, const QString &src = QStringLiteral("in.mkv"),
                   const QString &dst = QString());

    // Owns the folder on disk, which is deleted with the object. It is declared before the script
    // so that it also outlives the script when members are destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    // Created on the folder's path, and so replaced together with it for each row.
    std::unique_ptr<FakeToolScript> script;
};

void tst_VideoFileConverter::init()
{
    // Replacing the pointer gives the row an empty folder, which the checks on leftover files rely
    // on.
    dir = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test skip the test function, so no row works with an empty
    // path.
    QVERIFY(dir->isValid());
    script = std::make_unique<FakeToolScript>(dir->path());
}

void tst_VideoFileConverter::cleanup()
{
    // The order matters: the script was built on the folder's path, so it goes first, while that
    // folder still exists.
    script.reset();
    dir.reset();
}

// Returns false both when the job refuses to start and when no new run is recorded within 30
// seconds. Callers wrap it in QVERIFY and may then read the newest run's record without checking
// for an empty list.
bool tst_VideoFileConverter::startFake(VideoFileConverter &job, const QString &src,
                                       const QString &dst)
{
    job.setToolLocations(fakeTool, missingTool);
    // Counted before the start, so that a second call in the same test waits for its own run. With
    // one run on record it waits for two, where a plain check for a non-empty list would be
    // satisfied at once by the old one.
    const qsizetype before = runs().size();
    if (!job.start(src, dst.isEmpty() ? dir->filePath(QStringLiteral("out.mp4")) : dst,
                   QStringLiteral("H.264"), QStringLiteral("AAC")))
        return false;
    // The wait processes events, which lets the job's process be served while the tool comes up.
    return QTest::qWaitFor([&] { return runs().size() > before; }, 30000);
}

void tst_VideoFileConverter::arguments_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QStringList>("expected");

    // These paths are only put into the expected list by buildArguments' rows; no source file has
    // to exist, since the fake tool does not convert anything.
    const QString s = QStringLiteral("/media/in.mkv");
    const QString d = QStringLiteral("/media/out.mkv");
    // Builds the expected list around the options: the input pair first, then the options, then
    // the destination and "-y". The destination is therefore the last argument but one, which the
    // other tests count on when they read size() - 2.
    auto row = [&](const char *name, const QString &video, const QString &audio,
                   const QStringList &options) {
        QTest::addRow("%s", name) << s << d << video << audio
                                  << (QStringList{"-i", s} + options + QStringList{d, "-y"});
    };

    // A copied or dropped stream gets no quality option: the list ends with the codec choices.
    row("same as source", "Same as source", "Same as source", {"-c:v", "copy", "-c:a", "copy"});
    row("none, none", "None", "None", {"-vn", "-an"});
    // The codecs, then the Standard quality level's options.
    row("H.264, AAC", "H.264", "AAC",
        {"-c:v", "libx264", "-c:a", "aac", "-crf", "23", "-b:a", "160k"});
    // The values belong to the codec and not just to the level: the same level gives 23 for
    // libx264 and 26 for libx265, and 160k for aac but 224k for ac3.
    row("H.265, AC-3", "H.265", "AC-3",
        {"-c:v", "libx265", "-c:a", "ac3", "-crf", "26", "-b:a", "224k"});
    // FLAC and G.711 get no bit rate, so only the video's quality option follows the codecs.
    row("MPEG-2, FLAC", "MPEG-2", "FLAC", {"-c:v", "mpeg2video", "-c:a", "flac", "-q:v", "4"});
    row("MJPEG, G.711", "MJPEG", "G.711", {"-c:v", "mjpeg", "-c:a", "pcm_mulaw", "-q:v", "4"});
    // The video's quality may be a profile instead of a number on a scale; it still stands before
    // the audio's bit rate.
    row("ProRes, Opus", "ProRes", "Opus",
        {"-c:v", "prores_ks", "-c:a", "libopus", "-profile:v", "2", "-b:a", "128k"});
    // An empty label means the same as "Same as source", so a choice that was never made copies
    // the stream rather than dropping it.
    row("empty labels", "", "", {"-c:v", "copy", "-c:a", "copy"});
    // Labels are matched with regard to case: neither "none" nor "NONE" is "None", and a label
    // that matches nothing falls back to copying.
    row("none in lower case", "none", "NONE", {"-c:v", "copy", "-c:a", "copy"});
    // "None" is looked for anywhere in the label and before the codec names, so "H.264 (None)"
    // gives -vn although it also contains 264.
    row("None inside a longer label", "H.264 (None)", "AAC None", {"-vn", "-an"});
    // A label naming two codecs shows the order of the tests: 265 wins over 264, and AAC over
    // FLAC, wherever they stand in the text.
    row("265 before 264", "x264 or x265", "FLAC or AAC",
        {"-c:v", "libx265", "-c:a", "aac", "-crf", "26", "-b:a", "160k"});
    // "MPEG-2 264" contains both names and becomes mpeg2video; in the same way Opus wins over
    // G.711.
    row("MPEG-2 before 264", "MPEG-2 264", "Opus G.711",
        {"-c:v", "mpeg2video", "-c:a", "libopus", "-q:v", "4", "-b:a", "128k"});

    // Codecs stay the same in the path rows, so a difference can come only from how the paths are
    // passed.
    const QStringList h264Aac{"-c:v", "libx264", "-c:a", "aac", "-crf", "23", "-b:a", "160k"};
    // Takes the destination twice, as the user gives it and as the tool must receive it, because a
    // leading dash changes it. The source is expected unchanged.
    auto pathRow =
        [&](const char *name, const QString &src, const QString &dst, const QString &passedDst) {
            QTest::addRow("%s", name)
                << src << dst << "H.264"
                << "AAC" << (QStringList{"-i", src} + h264Aac + QStringList{passedDst, "-y"});
        };
    pathRow("spaces", "/my videos/holiday clip.mkv", "/my videos/out file.mp4",
            "/my videos/out file.mp4");
    // Includes characters outside the Basic Multilingual Plane, which take two UTF-16 units in a
    // QString and four bytes in UTF-8. They have to survive the way to the tool and back through
    // its record.
    pathRow("non-ASCII", QString::fromUtf8("/tmp/été 日本/clip \xf0\x9f\x8e\xac.mkv"),
            QString::fromUtf8("/tmp/日本/résumé \xf0\x9f\x98\x80.mp4"),
            QString::fromUtf8("/tmp/日本/résumé \xf0\x9f\x98\x80.mp4"));
    // ffmpeg would take a bare argument beginning with a dash for an option. The prefix "./" names
    // the same file and removes the dash from the front.
    pathRow("destination beginning with -", "in.mkv", "-out.mp4", "./-out.mp4");
    // What counts is the first character of the whole path, so a folder's dash needs the prefix as
    // well.
    pathRow("destination folder beginning with -", "in.mkv", "-dir/out.mp4", "./-dir/out.mp4");
    // Here the dash is not at the front of the argument, so nothing is added.
    pathRow("absolute destination", "in.mkv", "/tmp/-out.mp4", "/tmp/-out.mp4");
    // The source needs no prefix, because it follows -i and is read as that option's value
    // whatever it begins with.
    pathRow("source beginning with -", "-in.mkv", "out.mp4", "out.mp4");
}

// Checks the list twice: as buildArguments returns it, and as a started tool records it. The
// second pass also covers what start changes, the file written in place of the destination.
void tst_VideoFileConverter::arguments()
{
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QStringList, expected);

    QCOMPARE(VideoFileConverter::buildArguments(src, dst, video, audio), expected);

    // The environment is inherited when the process is created, so this has to precede start. The
    // tool then ends by itself and there is no need to stop it.
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    VideoFileConverter job;
    job.setToolLocations(fakeTool, missingTool);
    QVERIFY(job.start(src, dst, video, audio));
    // The emptiness test comes first because constLast must not be called on an empty list.
    // Waiting for the end, and not just the record, means that the tool is past its work before
    // its list is examined.
    QTRY_VERIFY(!runs().isEmpty() && runs().constLast().endedByItself);
    QCOMPARE(runs().size(), 1);
    QStringList passed = runs().constFirst().args;
    QCOMPARE(passed.size(), expected.size());
    // Where a file can be made beside the destination, the tool writes that
    // hidden file instead, with the destination's extension.
    const QFileInfo written(passed.at(passed.size() - 2));
    const QFileInfo wanted(dst);
    // Whether this holds depends on the row and the machine: a relative "out.mp4" lies in the
    // current folder, while "/my videos" will usually be missing. Without the folder the
    // destination is passed unchanged, and the comparison below covers it directly.
    if (wanted.absoluteDir().exists()) {
        QVERIFY2(written.fileName().startsWith(u'.' + wanted.fileName()),
                 qPrintable(written.filePath()));
        // ffmpeg chooses the container from the extension, so the hidden name has to end in the
        // same one.
        QCOMPARE(written.suffix(), wanted.suffix());
        // Same folder means same file system, where the finished file can be renamed into place
        // without copying.
        QCOMPARE(written.absolutePath(), wanted.absolutePath());
        QTRY_VERIFY(!QFileInfo::exists(written.filePath())); // the run failed: nothing is left
        // The hidden name has been checked by its parts, so the expected destination is put in its
        // place. All the other arguments can then be compared in one go.
        passed[passed.size() - 2] = expected.at(expected.size() - 2);
    }
    QCOMPARE(passed, expected);
}

// Only the second location holds a tool, and the start must still succeed. The destination's
// folder does not exist, so its name reaches the tool unchanged and the whole list can be
// compared.
void tst_VideoFileConverter::fallbackLocation()
{
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    VideoFileConverter job;
    job.setToolLocations(missingTool, fakeTool);
    QVERIFY(job.start("in.mkv", "/nonexistent/out.mkv", "None", "AAC"));
    QTRY_COMPARE(runs().size(), 1);
    QTRY_COMPARE(runs().constFirst().args,
                 QStringList({"-i", "in.mkv", "-vn", "-c:a", "aac", "-b:a", "160k",
                              "/nonexistent/out.mkv", "-y"}));
}

void tst_VideoFileConverter::noTool()
{
    VideoFileConverter job;
    // The second location is a name inside the new, empty folder: the folder exists but the file
    // does not, unlike the first location, where even the folder is missing.
    job.setToolLocations(missingTool, dir->filePath(QStringLiteral("Quillrun")));
    JobSpies spies(&job);

    // The failure is told by the return value alone. Events are processed afterwards to show that
    // no signal was merely queued.
    QVERIFY(!job.start("in.mkv", "out.mp4", "H.264", "AAC"));
    QCoreApplication::processEvents();
    QCOMPARE(spies.progress.count(), 0);
    QCOMPARE(spies.completed.count(), 0);
    QCOMPARE(spies.aborted.count(), 0);
    // With nothing running there is nothing to wait for, so stop succeeds and reports no aborted
    // run.
    QVERIFY(job.stop(3000));
    QCOMPARE(spies.aborted.count(), 0);
}

void tst_VideoFileConverter::stopBeforeStart()
{
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(job.stop(3000));
    // A wait of zero must succeed too: the answer depends on whether a tool is running, not on the
    // time allowed.
    QVERIFY(job.stop(0));
    QCOMPARE(spies.aborted.count(), 0);
}

void tst_VideoFileConverter::stopRunningTool()
{
    VideoFileConverter job;
    QVERIFY(startFake(job));
    // Guards the later check: the tool must still be running here, or its end would prove nothing
    // about stop.
    QVERIFY(!runs().constFirst().endedByItself);

    QVERIFY(job.stop(3000));
    QTRY_VERIFY(runs().constFirst().endedByItself);
    // Byte 0x71 is the letter q, ffmpeg's key for quitting. The comparison is exact, so it also
    // fails if stop sends the key twice or adds a line break.
    QCOMPARE(runs().constFirst().input(), QByteArray("\x71"));
    QVERIFY(job.stop(3000)); // nothing runs any more
}

void tst_VideoFileConverter::stopIgnored_data()
{
    QTest::addColumn<bool>("byNextStart");
    QTest::addRow("killed at the next start") << true;
    QTest::addRow("killed at destruction") << false;
}

// A tool that ignores the request outlives stop, which then returns false. It must still be gone
// after the next start, or after the job's destruction, so that no process is left running without
// an owner.
void tst_VideoFileConverter::stopIgnored()
{
    QFETCH(bool, byNextStart);

    qputenv("FAKETOOL_IGNORE_QUIT", "1");
    // Held by pointer so that one row can destroy the job in the middle of the test. The spies
    // keep what they recorded after the job is gone.
    auto job = std::make_unique<VideoFileConverter>();
    JobSpies spies(job.get());
    QVERIFY(startFake(*job));
    // Noted now, since the process must still be looked for by its number once the job has moved
    // on or no longer exists.
    const qint64 pid = runs().constFirst().pid;

    // The short wait is expected to run out. The next check shows that a false return leaves the
    // tool alive: stop asks and does not kill.
    QVERIFY(!job->stop(300));
    QVERIFY(ToolProcesses::exists(pid));

    if (byNextStart) {
        // Applies to the second run only; the first has its own copy of the environment and goes
        // on ignoring the request.
        qunsetenv("FAKETOOL_IGNORE_QUIT");
        QVERIFY(startFake(*job));
        // Two records show that the new run really started and did not just end the old one.
        QCOMPARE(runs().size(), 2);
    } else {
        job.reset();
    }
    QTRY_VERIFY(ToolProcesses::gone(pid));
    // The fake tool records an end of its own accord, so a missing record tells that it was
    // killed.
    QVERIFY(!runs().constFirst().endedByItself);
    // A tool we killed ended by our hand, not by itself: no report.
    QCOMPARE(spies.aborted.count(), 0);
}

// Kill makes no request and gives no verdict. The tool is set to ignore quitting, so a kill that
// merely asked would leave it running and fail the wait below.
void tst_VideoFileConverter::killEndsAtOnce()
{
    qputenv("FAKETOOL_IGNORE_QUIT", "1");
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job));
    const qint64 pid = runs().constFirst().pid;

    job.kill();
    QTRY_VERIFY(ToolProcesses::gone(pid));
    // A wait of zero succeeds only if the job already regards the run as over, so kill must leave
    // no pending process behind in its state.
    QVERIFY(job.stop(0));
    QCoreApplication::processEvents();
    QCOMPARE(spies.completed.count(), 0);
    QCOMPARE(spies.aborted.count(), 0);
}

// Two forms of the closing line count as success: the one with the muxing overhead and the
// encoder's frame count. The second ends in \r\n, so the line break must not spoil the match.
void tst_VideoFileConverter::completedOnlyAfterEnd_data()
{
    QTest::addColumn<QByteArray>("summary");
    QTest::addRow("muxing summary")
        << QByteArray("video:1kB audio:1kB subtitle:0kB muxing overhead: 4.8%\n");
    QTest::addRow("encoder summary") << QByteArray("encoded 50 frames in 0.20s (250.00 fps)\r\n");
}

// The summary alone must not be reported as completion, because the tool may still be writing. The
// signal is due only once the process has ended.
void tst_VideoFileConverter::completedOnlyAfterEnd()
{
    QFETCH(QByteArray, summary);

    // The position line comes after the summary, so progress shows that the
    // summary has been read.
    QVERIFY(script->setOutput("  Duration: 00:00:02.00, start: 0.0\n" + summary +
                              "frame=50 time=00:00:02.00 bitrate=1\n"));
    // An empty result would be reported as aborted, so the tool has to write something for this
    // run to complete.
    qputenv("FAKETOOL_WRITE", "converted");
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job));

    QTRY_COMPARE(spies.progress.count(), 1);
    // Position over duration: 2.00 s of 2.00 s gives 1.0. Even at the full length the run is not
    // yet complete.
    QCOMPARE(spies.progress.at(0).at(0).toDouble(), 1.0);
    QCOMPARE(spies.completed.count(), 0);

    QVERIFY(job.stop(3000)); // the fake tool ends on "q" by itself
    QTRY_COMPARE(spies.completed.count(), 1);
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("out.mp4"))));
    QCoreApplication::processEvents();
    QCOMPARE(spies.completed.count(), 1);
    QCOMPARE(spies.aborted.count(), 0);
}

void tst_VideoFileConverter::verdictOnlyAfterEnd()
{
    // ffmpeg goes on after a complaint it can get over; only its end tells.
    const QByteArray output = "frame=1 time=00:00:01.00 \r"
                              "out.mp4: No such file or directory\n"
                              "Conversion failed!\n";
    // The first line ends in \r alone, as ffmpeg's repeated status lines do, and must count as a
    // line for progress to be signalled.
    QVERIFY(script->setOutput(output));
    // Seven bytes at a time with short pauses split the lines in the middle, so the job has to
    // join the pieces before it interprets them.
    qputenv("FAKETOOL_CHUNK", "7");
    qputenv("FAKETOOL_PAUSE_MS", "2");
    qputenv("FAKETOOL_STDERR", "1"); // where ffmpeg writes
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job));

    // Waits until the whole text has arrived, so the checks below cannot pass just because the
    // complaint is still on its way.
    QTRY_COMPARE(job.output(), QString::fromLatin1(output));
    QCOMPARE(spies.progress.count(), 1);
    QCOMPARE(spies.aborted.count(), 0);
    QVERIFY(!runs().constFirst().endedByItself);

    QVERIFY(job.stop(3000));
    QTRY_VERIFY(runs().constFirst().endedByItself);
    QCOMPARE(spies.aborted.count(), 1);
    // The message is the line that names the cause, not the later and more general "Conversion
    // failed!".
    QCOMPARE(spies.aborted.at(0).at(0).toString(), "out.mp4: No such file or directory");
    QCoreApplication::processEvents();
    QCOMPARE(spies.aborted.count(), 1);
    QCOMPARE(spies.completed.count(), 0);
}

// What the user is told when the tool gives neither a summary nor a recognised complaint: the
// fixed sentence, followed by the last line printed, if there is one.
void tst_VideoFileConverter::silentEnd_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("message");

    QTest::addRow("nothing printed") << QByteArray() << endedBefore;
    // The last line loses its spaces and its \r\n, so "  Error while decoding  \r\n" becomes
    // "Error while decoding".
    QTest::addRow("last line")
        << QByteArray("Input #0, matroska,webm, from 'in.mkv':\n  Error while decoding  \r\n")
        << endedBefore + "\nError while decoding";
    // Text after the last \r counts as the last line although nothing ends it: the first status
    // line is dropped and only the one with frame=2 is quoted.
    QTest::addRow("last line without an end")
        << QByteArray("frame=1 time=00:06:00.00 \rframe=2 time=00:12:00.00 ")
        << endedBefore + "\nframe=2 time=00:12:00.00";
}

void tst_VideoFileConverter::silentEnd()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, message);

    QVERIFY(script->setOutput(output));
    // Without this the tool would wait for a request, and an end it was asked for is not the case
    // tested here.
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    VideoFileConverter job;
    JobSpies spies(&job);
    job.setToolLocations(fakeTool, missingTool);
    // Started directly and not through startFake: the signal is what the test waits for, so the
    // recorded arguments are not needed.
    QVERIFY(job.start("in.mkv", "out.mp4", "H.264", "AAC"));

    QTRY_COMPARE(spies.aborted.count(), 1);
    QCOMPARE(spies.aborted.at(0).at(0).toString(), message);
    QVERIFY(job.stop(3000));
    QCoreApplication::processEvents();
    QCOMPARE(spies.aborted.count(), 1);
    QCOMPARE(spies.completed.count(), 0);
}

// One job object runs twice, and what it learned from the first run must not reach the second:
// duration, unfinished line, partly decoded character, summary and verdict. Each would show in a
// different check below.
void tst_VideoFileConverter::newRunStartsClean()
{
    // The first run leaves a ten-second duration, half a line and half a
    // character behind, and is replaced while it runs.
    QVERIFY(script->setOutput("  Duration: 00:00:10.00, start\n"
                              "frame=1 time=00:00:05.00 \n"
                              "video:1kB audio:1kB muxing overhead: 1%\n"
                              "half a line \xe6\x97"));
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job));
    QTRY_COMPARE(spies.progress.count(), 1);
    // 5 s of the 10 s duration gives 0.5, which also proves that the duration was read before the
    // run is replaced.
    QCOMPARE(spies.progress.at(0).at(0).toDouble(), 0.5);

    // Set before the second start, since the new tool reads it. No duration is printed this time,
    // so a value remembered from the first run would be used and noticed.
    QVERIFY(script->setOutput("frame=1 time=00:06:00.00 \n"
                              "Error: Invalid code.\n"));
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    QVERIFY(startFake(job));
    // One in total: the first run was replaced and must not be reported as aborted.
    QTRY_COMPARE(spies.aborted.count(), 1);
    // Measured against one hour again; the old remainder did not join the first line.
    QCOMPARE(spies.progress.count(), 2);
    // 6 minutes of the assumed hour is 360 / 3600 = 0.1. Against the old ten seconds it would have
    // been 36.
    QCOMPARE(spies.progress.at(1).at(0).toDouble(), 0.1);
    QCOMPARE(spies.aborted.at(0).at(0).toString(), "Error: Invalid code.");
    // The first run's summary does not make the second one complete.
    QVERIFY(job.stop(3000));
    QCoreApplication::processEvents();
    QCOMPARE(spies.completed.count(), 0);
    QCOMPARE(spies.aborted.count(), 1);
}

// The last column is what the destination holds afterwards, where an empty value means that no
// file exists. Rows with an existing file tell "kept" from "never created".
void tst_VideoFileConverter::outputs_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("killed");
    QTest::addColumn<QByteArray>("left");

    const QByteArray done = "video:1kB audio:1kB muxing overhead: 1.5%\n";
    // The summary is printed here as well, so a success line must not outweigh the complaint that
    // follows it.
    const QByteArray failed = "video:1kB audio:1kB muxing overhead: 1.5%\nConversion failed!\n";
    QTest::addRow("done, new file") << done << false << false << QByteArray("new");
    QTest::addRow("done, replacing a file") << done << true << false << QByteArray("new");
    QTest::addRow("failed, new file") << failed << false << false << QByteArray();
    QTest::addRow("failed, file kept") << failed << true << false << QByteArray("old");
    // Neither summary nor complaint: the run counts as failed and the old file stays.
    QTest::addRow("no verdict, file kept")
        << QByteArray("frame=1\n") << true << false << QByteArray("old");
    // The output alone would be a success; being killed must still prevent the exchange of the
    // files.
    QTest::addRow("killed, file kept") << done << true << true << QByteArray("old");
    QTest::addRow("killed, new file") << done << false << true << QByteArray();
}

// The destination changes only when the run succeeds, and then at once;
// whatever the tool wrote on the way is never left behind.
void tst_VideoFileConverter::outputs()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, existing);
    QFETCH(bool, killed);
    QFETCH(QByteArray, left);

    const QString dst = dir->filePath(QStringLiteral("out.mp4"));
    if (existing) {
        QFile old(dst);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Three bytes different from what the tool writes, so the final content tells which file
        // survived.
        old.write("old");
    }
    QVERIFY(script->setOutput(output));
    qputenv("FAKETOOL_WRITE", "new");
    if (killed)
        qputenv("FAKETOOL_IGNORE_QUIT", "1");

    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job, QStringLiteral("in.mkv"), dst));
    // By now the output has been read and the tool is still running, the moment at which an early
    // exchange of the files would show.
    QTRY_COMPARE(job.output(), QString::fromLatin1(output));
    // Until the end, the tool writes beside the destination.
    QCOMPARE(QFile::exists(dst), existing);

    if (killed) {
        // The tool ignores the request, so this must return false; kill then ends the run without
        // a verdict.
        QVERIFY(!job.stop(200));
        job.kill();
    } else {
        QVERIFY(job.stop(3000));
    }
    // No further waiting: when stop returns true, the end has been dealt with and the signal has
    // been given. A killed run gives none, even though its output looked successful.
    QCOMPARE(spies.completed.count(), !killed && left == "new" ? 1 : 0);

    QFile result(dst);
    if (left.isEmpty()) {
        QVERIFY(!result.exists());
    } else {
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), left);
    }
    // Nothing of the tool's own file is left beside it.
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral(".out.mp4*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

// Three reasons for writing directly: the target is not a regular file, its folder is missing, or
// it is itself a folder.
void tst_VideoFileConverter::directOutputs_data()
{
    QTest::addColumn<QString>("dst");
    QTest::addRow("device") << QStringLiteral("/dev/null");
    QTest::addRow("folder that does not exist") << QStringLiteral("/nonexistent/out.mp4");
    QTest::addRow("folder") << QStringLiteral("/tmp");
}

// Where no file can stand beside the destination, the tool gets the
// destination itself and says what it makes of it.
void tst_VideoFileConverter::directOutputs()
{
    QFETCH(QString, dst);
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    VideoFileConverter job;
    QVERIFY(startFake(job, QStringLiteral("in.mkv"), dst));
    // The unchanged name shows that no hidden file was put in its place. For /dev/null this
    // matters, because renaming a file over a device would replace the device.
    QCOMPARE(runs().constFirst().args.at(runs().constFirst().args.size() - 2), dst);
}

void tst_VideoFileConverter::nothingWritten_data()
{
    // The folder's path is known only while a row runs, so the rows carry a marker that the test
    // replaces.
    QTest::addColumn<QString>("dst"); // %1 is the test's folder
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("write");      // the tool writes into the name it is given
    QTest::addColumn<QString>("message"); // empty: done

    const QByteArray summary = "video:1kB audio:1kB muxing overhead: 1.5%\n";
    // The tool reports success and writes nothing. An empty file is treated like a missing one.
    QTest::addRow("file left empty")
        << "%1/out.mp4" << summary << false << "Nothing was written to %1/out.mp4";
    // The tool tries to write but the folder is missing, so the attempt leaves nothing, although
    // the summary claims success.
    QTest::addRow("folder that does not exist")
        << "%1/missing/out.mp4" << summary << true << "Nothing was written to %1/missing/out.mp4";
    // A complaint in the output explains more than the general sentence and is used in its place,
    // without the bracketed prefix naming the component and its address.
    QTest::addRow("the cause from the output")
        << "%1/missing/out.mp4"
        << "[file @ 0x5581] Error opening file: Input/output error\n" + summary << true
        << "Error opening file: Input/output error";
    // A device has no size that could tell whether anything was written, so the check must not
    // apply to it and the run completes.
    QTest::addRow("device") << "/dev/null" << summary << false << QString();
    // The tool is told the pattern and makes the names itself.
    QTest::addRow("image sequence without its pictures")
        << "%1/frame%03d.jpg" << summary << true << "Nothing was written to %1/frame%03d.jpg";
}

// Whatever the tool says, a run that leaves no file (or an empty one) where
// the user asked is no conversion.
void tst_VideoFileConverter::nothingWritten()
{
    QFETCH(QString, dst);
    QFETCH(QByteArray, output);
    QFETCH(bool, write);
    QFETCH(QString, message);
    // Only the literal marker is replaced, so %03d in the sequence row reaches the job untouched.
    dst.replace(QStringLiteral("%1"), dir->path());
    message.replace(QStringLiteral("%1"), dir->path());

    QVERIFY(script->setOutput(output));
    if (write)
        qputenv("FAKETOOL_WRITE", "written");
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    VideoFileConverter job;
    JobSpies spies(&job);
    QVERIFY(startFake(job, QStringLiteral("in.mkv"), dst));
    // Waits for either verdict. A wrong one then fails at once in the checks below and not after
    // the time has run out.
    QTRY_COMPARE(spies.completed.count() + spies.aborted.count(), 1);

    if (message.isEmpty()) {
        QCOMPARE(spies.completed.count(), 1);
    } else {
        QCOMPARE(spies.aborted.count(), 1);
        QCOMPARE(spies.aborted.at(0).at(0).toString(), message);
    }
    // A sequence's pattern goes to the tool as it is, and nothing is left
    // beside the destination.
    if (OutputFile::isImageSequence(dst))
        QCOMPARE(runs().constFirst().args.at(runs().constFirst().args.size() - 2), dst);
    else if (!message.isEmpty())
        QVERIFY(!QFileInfo::exists(dst));
    // Looks for folders as well as files, so hidden working folders would also be noticed.
    QCOMPARE(QDir(dir->path())
                 .entryList({QStringLiteral(".*")},
                            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_VideoFileConverter::imageSequenceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first"); // empty: not a sequence

    // The first picture has number 1, padded to the width given: %03d gives 001.
    QTest::addRow("zero-padded") << "/tmp/frame%03d.jpg"
                                 << "/tmp/frame001.jpg";
    QTest::addRow("plain") << "%d.png"
                           << "1.png";
    // The width pads with zeros even without the leading 0, unlike printf, which would use spaces.
    QTest::addRow("width without zero") << "shot %3d.jpg"
                                        << "shot 001.jpg";
    // Every number in the name gets the same value, so %d and %02d turn into 1 and 01.
    QTest::addRow("two numbers") << "a%d_%02d.bmp"
                                 << "a1_01.bmp";
    // %% stands for one percent sign and is not a number, so the name needs a real %d besides it.
    QTest::addRow("escaped percent") << "100%% b%03d.jpg"
                                     << "100% b001.jpg";
    QTest::addRow("extension in capitals") << "Frame%05d.JPEG"
                                           << "Frame00001.JPEG";
    QTest::addRow("newer picture formats") << "f%d.qoi"
                                           << "f1.qoi";
    QTest::addRow("no number") << "frame.jpg"
                               << "";
    QTest::addRow("only an escaped percent") << "100%%.jpg"
                                             << "";
    // Any form other than %d with an optional width makes the whole name an ordinary one.
    QTest::addRow("another printf form") << "frame%s.jpg"
                                         << "";
    QTest::addRow("a sign") << "frame%-3d.jpg"
                            << "";
    // A stray percent sign spoils the name even though a valid %d comes before it.
    QTest::addRow("percent at the end") << "frame%d.jpg%"
                                        << "";
    // The extension decides too: a film or an animated picture holds many frames in one file, so
    // the number in its name is ordinary text.
    QTest::addRow("a film") << "clip%03d.mp4"
                            << "";
    QTest::addRow("an animated picture") << "anim%03d.gif"
                                         << "";
    QTest::addRow("no extension") << "frame%03d"
                                  << "";
    // The extension is taken from the file's own name; the dot in "v1.0" belongs to a folder.
    QTest::addRow("a dot in a folder only") << "/tmp/v1.0/frame%03d"
                                            << "";
}

// The names ffmpeg's image writer numbers itself, as ffmpeg 4.1, 5.1 and 7.1 do.
void tst_VideoFileConverter::imageSequenceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, first);
    // The two functions are checked together: firstPicture is asked only for names that
    // isImageSequence accepts.
    QCOMPARE(OutputFile::isImageSequence(name), !first.isEmpty());
    if (!first.isEmpty())
        QCOMPARE(OutputFile::firstPicture(name), first);
}

// Identity is what counts, not spelling or content: links to the file are the same file, a copy is
// not, and a missing file is the same as none.
void tst_VideoFileConverter::sameFile_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");

    QTest::addRow("same name") << QStringLiteral("a.mkv") << true;
    QTest::addRow("another spelling") << QStringLiteral("./sub/../a.mkv") << true;
    QTest::addRow("symbolic link") << QStringLiteral("link.mkv") << true;
    QTest::addRow("hard link") << QStringLiteral("hard.mkv") << true;
    QTest::addRow("copy") << QStringLiteral("copy.mkv") << false;
    QTest::addRow("missing") << QStringLiteral("missing.mkv") << false;
}

void tst_VideoFileConverter::sameFile()
{
    QFETCH(QString, other);
    QFETCH(bool, same);

    const QString src = dir->filePath(QStringLiteral("a.mkv"));
    QFile file(src);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file stays empty and so does its copy, so equal contents cannot be what decides.
    file.close();
    // Needed for the row that goes through "sub/..": the system can resolve that path only if the
    // folder exists.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(src, dir->filePath(QStringLiteral("link.mkv"))));
    QVERIFY(QFile::copy(src, dir->filePath(QStringLiteral("copy.mkv"))));
    // Called through the system because QFile::link makes symbolic links. The :: prefix selects
    // the POSIX function, which returns 0 on success and takes names in the file system's
    // encoding.
    QCOMPARE(::link(QFile::encodeName(src).constData(),
                    QFile::encodeName(dir->filePath(QStringLiteral("hard.mkv"))).constData()),
             0);

    // Joined by hand so that the row's spelling, dots included, reaches the function as it stands.
    QCOMPARE(OutputFile::sameFile(src, dir->path() + u'/' + other), same);
}

// The whole way with a real encoder. File names outside ASCII are used for both source and
// destination, because they have to pass through process arguments and the file system.
void tst_VideoFileConverter::realConversion()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg and ffprobe are needed for a real conversion");

    const QString src = dir->filePath(QString::fromUtf8("clip é.mkv"));
    const QString dst = dir->filePath(QString::fromUtf8("out 日本.mp4"));
    QString error;
    // Two seconds of a test picture with a sine tone, so the source has one video and one audio
    // stream.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=2:size=160x120:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=2")) + QStringList{src},
                 &error),
             qPrintable(error));

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    JobSpies spies(&job);
    // The spies count signals separately and cannot tell how the two kinds were mixed, so the
    // order is collected in one list.
    QStringList order;
    connect(&job, &VideoFileConverter::progress, this, [&order] { order << "progress"; });
    connect(&job, &VideoFileConverter::completed, this, [&order] { order << "completed"; });
    QVERIFY(job.start(src, dst, "H.264", "AAC"));

    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count(), 1, 60000);
    QCOMPARE(spies.aborted.count(), 0);
    QVERIFY(spies.progress.count() >= 1);
    QCOMPARE(order.first(), "progress");
    // No progress may follow completion, or a listener could go back to showing a running job.
    QCOMPARE(order.last(), "completed");
    for (const QList<QVariant> &args : spies.progress) {
        const double val = args.at(0).toDouble();
        // The last position may lie a little past the duration: for this two-second source, 1.05
        // allows up to 2.1 s.
        QVERIFY2(val >= 0 && val <= 1.05, qPrintable(QString::number(val)));
    }
    QVERIFY(job.stop(3000));
    QCoreApplication::processEvents();
    QCOMPARE(spies.completed.count(), 1);

    const MediaFixtures::Probe probed = MediaFixtures::probe(dst);
    QVERIFY2(probed.ok, qPrintable(probed.error));
    QStringList codecs = probed.codecs();
    // Sorted because the order of the streams in the file does not matter here.
    codecs.sort();
    QCOMPARE(codecs, QStringList({"aac", "h264"}));
}

// A sequence of pictures is written under the names the user asked for, and
// nothing else is left.
void tst_VideoFileConverter::realImageSequence()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for a real conversion");

    const QString src = dir->filePath(QStringLiteral("clip.mkv"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=160x120:rate=10")) +
                     QStringList{src},
                 &error),
             qPrintable(error));
    // Taken after the source is made and before the conversion, so that the final list can be
    // compared in full.
    const QStringList others = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    JobSpies spies(&job);
    QVERIFY(job.start(src, dir->filePath(QStringLiteral("frame%02d.jpg")), "MJPEG", "None"));
    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count() + spies.aborted.count(), 1, 60000);
    QVERIFY2(spies.aborted.isEmpty(), qPrintable(spies.aborted.value(0).value(0).toString()));

    QStringList expected = others;
    // One second at ten pictures a second gives frame01.jpg to frame10.jpg. Width 2 and base 10 in
    // arg match the pattern's %02d.
    for (int frame = 1; frame <= 10; ++frame)
        expected << QStringLiteral("frame%1.jpg").arg(frame, 2, 10, QLatin1Char('0'));
    expected.sort();
    // An exact comparison: it catches a missing picture, an extra one and a forgotten hidden file
    // alike.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void tst_VideoFileConverter::oddSides_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QSize>("size");    // the source's picture
    QTest::addColumn<QSize>("written"); // the converted one's

    // An odd side loses one: 181 becomes 180 and 321 becomes 320, while an even side stays as it
    // is.
    QTest::addRow("odd height, H.264") << "H.264" << QSize(320, 181) << QSize(320, 180);
    QTest::addRow("odd width, H.265") << "H.265" << QSize(321, 180) << QSize(320, 180);
    QTest::addRow("both odd, AV1") << "AV1" << QSize(321, 181) << QSize(320, 180);
    // This encoder accepts odd sides, so cutting the picture here would lose a column and a row
    // for no reason.
    QTest::addRow("VP9 takes them as they are") << "VP9" << QSize(321, 181) << QSize(321, 181);
}

// An MPEG-2 film of odd sides, as some real ones are, converted at its own
// size: the encoders that refuse an odd side get the picture without its
// last column or row, and the estimate tells the size that is written.
void tst_VideoFileConverter::oddSides()
{
    QFETCH(QString, video);
    QFETCH(QSize, size);
    QFETCH(QSize, written);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for a real conversion");

    const QString src = dir->filePath(QStringLiteral("film.mpg"));
    const QString dst = dir->filePath(QStringLiteral("film.mkv"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=%1x%2:rate=10")
                                          .arg(size.width())
                                          .arg(size.height())) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                     QStringList{"-c:v", "mpeg2video", "-c:a", "mp2", src},
                 &error),
             qPrintable(error));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    QSignalSpy described(&describer, &SourceDescriber::described);
    describer.describe(src);
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);
    // Copied out, because the same describer is used again for the result and would then describe
    // that file.
    const MediaDescription source = describer.description();
    // Makes sure that the source really has the odd side before anything is concluded from the
    // result. value(0) gives a default stream if there is none, so the check fails without reading
    // past the list.
    QCOMPARE(source.videoStreams().value(0).width, size.width());
    QCOMPARE(source.videoStreams().value(0).height, size.height());

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    JobSpies spies(&job);
    // The description is what tells the job the picture's size, so this form of start is needed
    // for the odd side to be noticed.
    QVERIFY(job.start(src, dst, video, "AAC", source));
    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count() + spies.aborted.count(), 1, 120000);
    QVERIFY2(spies.aborted.isEmpty(), qPrintable(job.output()));

    describer.describe(dst);
    // The spy goes on counting from the first description, hence two.
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 2, 30000);
    const QList<MediaStream> pictures = describer.description().videoStreams();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QSize(pictures.first().width, pictures.first().height), written);

    // Built from the source's description and not from the result, so the estimate has to foresee
    // the cut by itself.
    ConversionRequest request{src, dst, video, QStringLiteral("AAC"), source, OutputChoices()};
    const SizeEstimate estimate = SizeEstimate::of(request);
    QCOMPARE(QSize(estimate.width, estimate.height), written);
}

void tst_VideoFileConverter::streamLeftOut_data()
{
    QTest::addColumn<bool>("described");
    QTest::addRow("described") << true;
    // The tool then picks the streams itself, and .wav takes no video.
    QTest::addRow("not described") << false;
}

// A film converted into a container of sound alone, with a video codec
// chosen: the file would hold the sound alone, so the run fails in plain words
// and nothing is left under the destination's name.
void tst_VideoFileConverter::streamLeftOut()
{
    QFETCH(bool, described);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for a real conversion");

    const QString src = dir->filePath(QStringLiteral("film.mkv"));
    const QString dst = dir->filePath(QStringLiteral("film.wav"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=160x120:rate=10")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) + QStringList{src},
                 &error),
             qPrintable(error));
    MediaDescription description;
    // Filled in by hand, so the row does not depend on what a describer would find. The other row
    // passes the default description, and both must end in the same message.
    if (described) {
        description.readable = true;
        description.problem = MediaDescription::Problem::None;
        MediaStream video;
        // The indexes follow the order of the inputs given to ffmpeg above: picture first, then
        // sound.
        video.index = 0;
        video.kind = MediaStream::Kind::Video;
        video.codec = QStringLiteral("mpeg4");
        MediaStream audio;
        audio.index = 1;
        audio.kind = MediaStream::Kind::Audio;
        audio.codec = QStringLiteral("vorbis");
        description.streams = {video, audio};
    }

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    JobSpies spies(&job);
    QVERIFY(job.start(src, dst, "H.264", "G.711", description));
    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count() + spies.aborted.count(), 1, 60000);
    QCOMPARE(spies.completed.count(), 0);
    // Lets a caller tell this failure from others without comparing the text.
    QVERIFY(job.streamsLeftOut());
    QCOMPARE(spies.aborted.at(0).at(0).toString(),
             "The .wav holds no video. Choose None for video, or the .mkv container.");
    QVERIFY(!QFileInfo::exists(dst));
    // The source alone remains, so neither the destination nor a hidden working file was left.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"film.mkv"});
}

void tst_VideoFileConverter::untimedSource_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("video");
    QTest::addRow("copied into .mkv") << ".mkv"
                                      << "Same as source";
    QTest::addRow("copied into .mp4") << ".mp4"
                                      << "Same as source";
    QTest::addRow("encoded into .mkv") << ".mkv"
                                       << "H.264";
}

// An AVI with B-frames, whose packets come without timestamps: copied into
// Matroska, ffmpeg would stop at the first one. With timestamps made as it is
// read, every frame is written, in order, and decodes again.
void tst_VideoFileConverter::untimedSource()
{
    QFETCH(QString, container);
    QFETCH(QString, video);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg and ffprobe are needed for a real conversion");

    const QString src = dir->filePath(QStringLiteral("bf.avi"));
    const QString dst = dir->filePath(QStringLiteral("bf") + container);
    QString error;
    // testsrc has no end of its own, so -t limits it to 4 seconds. -bf 2 asks for up to two
    // B-frames in a row, which makes the order of decoding differ from the order of display.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc")) +
                     QStringList{"-t", "4", "-c:v", "mpeg4", "-bf", "2", "-vtag", "XVID", src},
                 &error),
             qPrintable(error));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    QSignalSpy described(&describer, &SourceDescriber::described);
    describer.describe(src);
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    JobSpies spies(&job);
    // The source has no sound, so None is chosen for audio, and the result must hold exactly one
    // video stream.
    QVERIFY(job.start(src, dst, video, "None", describer.description()));
    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count() + spies.aborted.count(), 1, 60000);
    QVERIFY2(spies.aborted.isEmpty(), qPrintable(job.output()));

    const MediaFixtures::Probe probed = MediaFixtures::probe(dst);
    QVERIFY2(probed.ok, qPrintable(probed.error));
    QCOMPARE(probed.kinds(), QStringList{"video"});
    // A container may round the length or count the last frame differently, so 0.2 s is allowed.
    // Lost frames at one end would exceed it.
    QVERIFY2(qAbs(probed.duration - 4) < 0.2, qPrintable(QString::number(probed.duration)));
    // A file may look right to a probe and still hold broken frames, so it is decoded from
    // beginning to end and the pictures are thrown away.
    QProcess decode;
    // ffmpeg writes its messages to standard error; merged, they are returned by readAll.
    decode.setProcessChannelMode(QProcess::MergedChannels);
    decode.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-i", dst, "-f", "null", "-"});
    QVERIFY(decode.waitForFinished(60000));
    const QByteArray errors = decode.readAll();
    QVERIFY2(decode.exitCode() == 0 && errors.trimmed().isEmpty(), errors.constData());
}

void tst_VideoFileConverter::damagedAfterSeek_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("sizeLimit");
    // How often the tool must have been launched by the end of the job.
    QTest::addColumn<int>("runs");

    // The first launch seeks and reports damage, the second decodes from the start: two in all.
    QTest::addRow("a part") << qint64(1000) << qint64(0) << 2;
    // Two passes: the first, damaged, starts the whole encode again.
    QTest::addRow("a part under a size limit") << qint64(1000) << qint64(200000) << 3;
    // Nothing was sought: the damage is the source's own.
    QTest::addRow("from the start") << qint64(0) << qint64(0) << 1;
}

// A source whose keyframes do not decode alone: where the tool says that its
// seek to the part gave damaged pictures, the run starts again and cuts the
// part from the source decoded from its start. The tool here is Quillrun
// behind a script that says so on every run.
void tst_VideoFileConverter::damagedAfterSeek()
{
    // These locals, like script further down, hide the members of the same names; the fake tool is
    // not used in this test.
    QFETCH(qint64, from);
    QFETCH(qint64, sizeLimit);
    QFETCH(int, runs);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg and ffprobe are needed for a real conversion");

    const QString src = dir->filePath(QStringLiteral("film.mkv"));
    const QString dst = dir->filePath(QStringLiteral("part.mp4"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=4:size=160x120:rate=10")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=4")) + QStringList{src},
                 &error),
             qPrintable(error));
    const QString record = dir->filePath(QStringLiteral("runs.txt"));
    const QString tool = dir->filePath(QStringLiteral("damaging"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script notes its arguments on one line, prints a decoder's complaint and becomes the
    // real tool. Using exec keeps the same process, so quitting, killing and the exit code reach
    // the tool itself, and "$@" hands on each argument whole, even with spaces.
    script.write(
        QStringLiteral("#!/bin/sh\n"
                       "printf '%s\\n' \"$*\" >> '%1'\n"
                       "echo '[h264 @ 0x1] error while decoding MB 21 0, bytestream 4895' >&2\n"
                       "exec '%2' \"$@\"\n")
            .arg(record, QStringLiteral(QUILLRUN_PATH))
            .toUtf8());
    // Closed before it is run, since Linux refuses to execute a file that is open for writing.
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), missingTool);
    QSignalSpy described(&describer, &SourceDescriber::described);
    describer.describe(src);
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);
    OutputChoices choices;
    choices.fromMsecs = from;
    // The part ends at 3 s of a 4 s source, so the rows differ only in where it begins.
    choices.toMsecs = 3000;
    if (sizeLimit > 0) {
        choices.quality = ChoiceTable::Quality::SizeLimit;
        choices.sizeLimitBytes = sizeLimit;
    }

    VideoFileConverter job;
    job.setToolLocations(tool, missingTool);
    JobSpies spies(&job);
    job.startAsync({src, dst, QStringLiteral("H.264"), QStringLiteral("AAC"),
                    describer.description(), choices});
    QTRY_COMPARE_WITH_TIMEOUT(spies.completed.count() + spies.aborted.count(), 1, 120000);
    QVERIFY2(spies.aborted.isEmpty(), qPrintable(job.output()));

    QFile ran(record);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(ran.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), runs);
    // A single run that starts at the beginning has no seek to check.
    if (runs > 1) {
        // Before -i, the options act on the input: seek to 1000 ms and read 3000 - 1000 = 2000 ms,
        // written as 2.000.
        QVERIFY2(lines.constFirst().contains(QStringLiteral(" -ss 1.000 -t 2.000 -i ")),
                 qPrintable(lines.constFirst()));
        // Read up to the part's end, and cut after the inputs.
        for (const QString &line : lines.mid(1)) {
            // Without a seek the input is read from its start, so the limit is the part's end,
            // 3.000, and not its length.
            QVERIFY2(line.contains(QStringLiteral(" -t 3.000 -i ")), qPrintable(line));
            // If the option is missing, the index is -1 and the comparison below fails as it
            // should.
            const qsizetype cut = line.indexOf(QStringLiteral(" -ss 1.000 "));
            QVERIFY2(cut > line.lastIndexOf(QStringLiteral(" -i ")), qPrintable(line));
        }
    }
    const MediaFixtures::Probe probed = MediaFixtures::probe(dst);
    QVERIFY2(probed.ok, qPrintable(probed.error));
    // 2.0 s for the parts beginning at 1000 ms and 3.0 s from the start. Reading to the right end
    // without cutting would give 3.0 in the first case and be caught here.
    const double length = (3000 - from) / 1000.0;
    QVERIFY2(qAbs(probed.duration - length) < 0.2, qPrintable(QString::number(probed.duration)));
    QVERIFY(sizeLimit == 0 || QFileInfo(dst).size() <= sizeLimit);
}

// Provides main without a graphical application, so no display is needed. The slots defined
// further down belong to the same translation unit and are run like the others.
QTEST_GUILESS_MAIN(tst_VideoFileConverter)

#include "tst_videofileconverter.moc"

void tst_VideoFileConverter::startAsync_data()
{
    // The fallback row differs from the primary one only in which location holds the tool; with
    // neither, the failure must come as a signal, since startAsync is not asked for a result.
    QTest::addColumn<bool>("primaryThere");
    QTest::addColumn<bool>("fallbackThere");
    QTest::addRow("primary") << true << false;
    QTest::addRow("fallback") << false << true;
    QTest::addRow("neither") << false << false;
}

void tst_VideoFileConverter::startAsync()
{
    QFETCH(bool, primaryThere);
    QFETCH(bool, fallbackThere);

    const QString destination = dir->filePath(QStringLiteral("out.mp4"));
    VideoFileConverter job;
    // One tool at most is present in a row, so a start proves which of the two locations was used.
    job.setToolLocations(primaryThere ? fakeTool : missingTool,
                         fallbackThere ? fakeTool : missingTool);
    JobSpies spies(&job);
    QSignalSpy started(&job, &VideoFileConverter::started);
    QSignalSpy startFailed(&job, &VideoFileConverter::startFailed);

    job.startAsync(QStringLiteral("in.mkv"), destination, QStringLiteral("H.264"),
                   QStringLiteral("AAC"));
    // Waits for either signal. Exactly one of them is due per start, and the total is checked
    // again at the end for a late second one.
    QTRY_COMPARE(started.count() + startFailed.count(), 1);
    const bool expected = primaryThere || fallbackThere;
    QCOMPARE(started.count(), expected ? 1 : 0);
    if (expected) {
        // The started signal may come before the fake tool has written its record, so this is
        // polled.
        QTRY_COMPARE(runs().size(), 1);
        QVERIFY(job.stop(3000));
        // The tool was stopped without having printed a summary, so its end counts as aborted and
        // not as completed.
        QTRY_COMPARE(spies.aborted.count(), 1);
    } else {
        // A run that never started leaves nothing beside the destination.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).filter(u".part-"),
                 QStringList());
    }
    QCoreApplication::processEvents();
    QCOMPARE(started.count() + startFailed.count(), 1);
    QCOMPARE(spies.completed.count(), 0);
}

// In the first two rows the tool is up and either obeys or has to be killed; in the third, cancel
// arrives while the start is still under way.
void tst_VideoFileConverter::cancel_data()
{
    QTest::addColumn<bool>("ignoresQuit");
    QTest::addColumn<bool>("beforeStarted");
    QTest::addRow("tool quits when asked") << false << false;
    QTest::addRow("tool ignores quit, killed after the wait") << true << false;
    QTest::addRow("before the tool is up") << false << true;
}

void tst_VideoFileConverter::cancel()
{
    QFETCH(bool, ignoresQuit);
    QFETCH(bool, beforeStarted);

    // A tool that would succeed on "q": a stopped row must still leave no file.
    QVERIFY(script->setOutput("  Duration: 00:00:02.00, start: 0.0\n"
                              "video:1kB audio:1kB subtitle:0kB muxing overhead: 4.8%\n"));
    qputenv("FAKETOOL_WRITE", "converted");
    if (ignoresQuit)
        qputenv("FAKETOOL_IGNORE_QUIT", "1");
    const QString destination = dir->filePath(QStringLiteral("out.mp4"));
    VideoFileConverter job;
    job.setToolLocations(fakeTool, missingTool);
    JobSpies spies(&job);
    QSignalSpy started(&job, &VideoFileConverter::started);
    QSignalSpy cancelled(&job, &VideoFileConverter::cancelled);

    job.startAsync(QStringLiteral("in.mkv"), destination, QStringLiteral("H.264"),
                   QStringLiteral("AAC"));
    // Both conditions are needed: the signal tells that the process is up, the record that the
    // script got far enough to react to a request.
    if (!beforeStarted)
        QTRY_VERIFY_WITH_TIMEOUT(started.count() == 1 && !runs().isEmpty(), 30000);

    QElapsedTimer clock;
    clock.start();
    // The argument is how long the tool may take to quit before it is killed. It is short where
    // the wait must run out and long where it must not.
    job.cancel(ignoresQuit ? 300 : 5000);
    if (!beforeStarted) {
        // Asked, not waited for: the tool's end comes through the event loop.
        QVERIFY2(cancelled.isEmpty(), "cancel waited for the tool");
        QVERIFY2(ToolProcesses::exists(runs().at(0).pid), "cancel waited for the tool");
    }
    // This signal is the run's only outcome: completed and aborted stay at zero even though the
    // printed output and the written file would make a success.
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    // The kill must not come early: a tool is entitled to the full 300 ms before it is ended.
    if (ignoresQuit)
        QVERIFY(clock.elapsed() >= 300);
    // A tool not yet up is not asked but killed, whether or not it got as far
    // as its record; only one asked to quit ends by itself.
    for (const FakeToolRun &run : runs())
        QTRY_VERIFY_WITH_TIMEOUT(ToolProcesses::gone(run.pid), 30000);
    // In a loop of its own, after every process has gone, so that no record is read before its
    // tool had the chance to finish it. With no run recorded, both loops do nothing.
    for (const FakeToolRun &run : runs())
        QCOMPARE(run.endedByItself, !ignoresQuit && !beforeStarted);
    QCoreApplication::processEvents();
    QCOMPARE(spies.completed.count(), 0);
    QCOMPARE(spies.aborted.count(), 0);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!QFile::exists(destination));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).filter(u".part-"),
             QStringList());
}

// When the tool crashes, the job launches it once more by itself. A listener sees one start and
// one completion, with nothing about the crash in between.
void tst_VideoFileConverter::asyncCrashRestart()
{
    QVERIFY(script->setOutput("  Duration: 00:00:02.00, start: 0.0\n"
                              "video:1kB audio:1kB subtitle:0kB muxing overhead: 4.8%\n"));
    // Only the first launch crashes; the second prints the summary, writes its file and ends.
    qputenv("FAKETOOL_CRASH", "first");
    qputenv("FAKETOOL_WRITE", "converted");
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    const QString destination = dir->filePath(QStringLiteral("out.mp4"));
    VideoFileConverter job;
    job.setToolLocations(fakeTool, missingTool);
    JobSpies spies(&job);
    QSignalSpy started(&job, &VideoFileConverter::started);

    job.startAsync(QStringLiteral("in.mkv"), destination, QStringLiteral("H.264"),
                   QStringLiteral("AAC"));
    QTRY_COMPARE(spies.completed.count(), 1);
    QCOMPARE(started.count(), 1); // the restart is no new start
    QCOMPARE(runs().size(), 2);
    // The second launch is marked by a first argument that tells the tool it is being restarted.
    // value(0) gives an empty string for an empty list, so a missing argument fails the
    // comparison.
    QCOMPARE(runs().at(1).args.value(0), QString::fromLatin1(ToolContract::restartCode));
    QCOMPARE(spies.aborted.count(), 0);
    QVERIFY(QFile::exists(destination));
}
