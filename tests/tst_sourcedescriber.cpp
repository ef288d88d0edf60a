#include "faketoolscript.h"
#include "mediafixtures.h"
#include "sourcedescriber.h"
#include "sourcesummary.h"
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The describing run with the real stand-in tool and with the fake tool, for
// what a run must never do: block, outlive its source, or leave a process.
class tst_SourceDescriber : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void describesARealSource();
    void toolAtFallbackOrNowhere();
    void missingFileRunsNothing();
    void newSourceDropsTheRun();
    void hangingToolTimesOut();
    void destroyedWhileRunning();
    void describedOnceComplete();
    void fileChosenAgain();

private:
    QString makeDescription(const QString &source);
    qint64 lastPid(const FakeToolScript &script) const;
    QString folder(const QString &name);

    QTemporaryDir dir;
    QString clip;
};

void tst_SourceDescriber::initTestCase()
{
    QVERIFY(dir.isValid());
    QFile srt(dir.filePath(QStringLiteral("en.srt")));
    QVERIFY(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,200 --> 00:00:00,800\nHello\n");
    srt.close();
    QFile chapters(dir.filePath(QStringLiteral("chapters.txt")));
    QVERIFY(chapters.open(QIODevice::WriteOnly));
    chapters.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=A\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=B\n");
    chapters.close();

    clip = dir.filePath(QStringLiteral("Film – deux langues, Stream #0:1.mkv"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=320x240:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=660")) +
                     QStringList{"-i",
                                 srt.fileName(),
                                 "-i",
                                 chapters.fileName(),
                                 "-map",
                                 "0",
                                 "-map",
                                 "1",
                                 "-map",
                                 "2",
                                 "-map",
                                 "3",
                                 "-map_chapters",
                                 "4",
                                 "-c:v",
                                 "libx264",
                                 "-preset",
                                 "ultrafast",
                                 "-c:a",
                                 "aac",
                                 "-c:s",
                                 "srt",
                                 "-metadata:s:a:0",
                                 "language=eng",
                                 "-metadata:s:a:1",
                                 "language=fre",
                                 clip},
                 &error),
             qPrintable(error));
}

QString tst_SourceDescriber::makeDescription(const QString &source)
{
    return QStringLiteral("Input #0, matroska,webm, from '%1':\n"
                          "  Duration: 00:01:00.00, start: 0.000000, bitrate: 1 kb/s\n"
                          "  Stream #0:0: Audio: flac, 48000 Hz, stereo, s16 (default)\n")
        .arg(source);
}

QString tst_SourceDescriber::folder(const QString &name)
{
    QDir(dir.path()).mkpath(name);
    return dir.filePath(name);
}

qint64 tst_SourceDescriber::lastPid(const FakeToolScript &script) const
{
    const QList<FakeToolRun> runs = script.runs();
    return runs.isEmpty() ? 0 : runs.last().pid;
}

void tst_SourceDescriber::describesARealSource()
{
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
    QSignalSpy spy(&describer, &SourceDescriber::described);
    describer.describe(clip);
    QVERIFY(describer.isBusy());
    QVERIFY(spy.isEmpty()); // nothing waited for the tool
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QCOMPARE(spy.at(0).at(0).toString(), clip);
    QVERIFY(!describer.isBusy());
    QCOMPARE(SourceSummary::text(describer.description()),
             QStringLiteral("0:01 · H.264 320×240 25 fps · 2 audio: English AAC, French AAC · 1 "
                            "subtitle: SRT · 2 chapters"));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
}

void tst_SourceDescriber::toolAtFallbackOrNowhere()
{
    SourceDescriber describer;
    QSignalSpy spy(&describer, &SourceDescriber::described);
    describer.setToolLocations(dir.filePath(QStringLiteral("none")), QStringLiteral(QUILLRUN_PATH));
    describer.describe(clip);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QVERIFY(describer.description().readable);

    describer.setToolLocations(dir.filePath(QStringLiteral("none")),
                               dir.filePath(QStringLiteral("none either")));
    describer.describe(clip);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(describer.description().problem, MediaDescription::Problem::NoTool);
    QCOMPARE(SourceSummary::text(describer.description()), QStringLiteral("Quillrun not found."));
}

void tst_SourceDescriber::missingFileRunsNothing()
{
    FakeToolScript script(folder(QStringLiteral("missing")));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    QSignalSpy spy(&describer, &SourceDescriber::described);
    // A typed address must not make the tool fetch anything.
    for (const QString &source :
         {dir.filePath(QStringLiteral("gone.mkv")), QStringLiteral("http://example.com/a.mkv")}) {
        describer.describe(source);
        QVERIFY(!describer.isBusy());
        QVERIFY(spy.isEmpty() || spy.last().at(0).toString() != source);
        QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toString() == source);
        QCOMPARE(describer.description().problem, MediaDescription::Problem::Missing);
    }
    QVERIFY(script.runs().isEmpty());
}

void tst_SourceDescriber::newSourceDropsTheRun()
{
    FakeToolScript script(folder(QStringLiteral("drop")));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    QSignalSpy spy(&describer, &SourceDescriber::described);

    QVERIFY(script.setOutput(makeDescription(clip).toUtf8()));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    describer.describe(clip);
    QTRY_VERIFY(lastPid(script) != 0);
    const qint64 first = lastPid(script);

    const QString other = dir.filePath(QStringLiteral("other.mkv"));
    QVERIFY(QFile::copy(clip, other));
    QVERIFY(script.setOutput(makeDescription(other).toUtf8()));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=0"});
    describer.describe(other);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), other);
    QCOMPARE(describer.description().streams.size(), 1);
    QTRY_VERIFY(ToolProcesses::gone(first));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);

    // An empty source only drops.
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    describer.describe(clip);
    QTRY_VERIFY(lastPid(script) != 0 && lastPid(script) != first);
    const qint64 third = lastPid(script);
    QTRY_VERIFY(describer.isBusy());
    describer.describe(QString());
    QVERIFY(!describer.isBusy());
    QTRY_VERIFY(ToolProcesses::gone(third));
    QCOMPARE(spy.count(), 1);
}

void tst_SourceDescriber::hangingToolTimesOut()
{
    FakeToolScript script(folder(QStringLiteral("hang")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    QVERIFY(script.setOutput("Input #0, matroska,webm, from '"));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    describer.setTimeout(300);
    QSignalSpy spy(&describer, &SourceDescriber::described);
    describer.describe(clip);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(describer.description().problem, MediaDescription::Problem::TimedOut);
    QTRY_VERIFY(ToolProcesses::gone(lastPid(script)));
}

void tst_SourceDescriber::destroyedWhileRunning()
{
    FakeToolScript script(folder(QStringLiteral("destroyed")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    QVERIFY(script.setOutput(makeDescription(clip).toUtf8()));
    auto *describer = new SourceDescriber;
    describer->setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    describer->describe(clip);
    QTRY_VERIFY(lastPid(script) != 0);
    delete describer;
    QVERIFY(ToolProcesses::gone(lastPid(script)));
}

void tst_SourceDescriber::describedOnceComplete()
{
    // The tool goes on after its description (here it never ends by itself):
    // the description does not wait for its end, and the tool is ended.
    FakeToolScript script(folder(QStringLiteral("complete")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1", "FAKETOOL_CHUNK=40", "FAKETOOL_PAUSE_MS=5"});
    QVERIFY(script.setOutput(
        (makeDescription(clip) + QStringLiteral("At least one output file must be specified\n"))
            .toUtf8()));
    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    QSignalSpy spy(&describer, &SourceDescriber::described);
    describer.describe(clip);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QVERIFY(describer.description().readable);
    QCOMPARE(describer.description().streams.size(), 1);
    QCOMPARE(describer.description().durationMsecs, 60000);
    QVERIFY(!describer.isBusy());
    QTRY_VERIFY(ToolProcesses::gone(lastPid(script)));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
}

void tst_SourceDescriber::fileChosenAgain()
{
    FakeToolScript script(folder(QStringLiteral("again")));
    const QString first = dir.filePath(QStringLiteral("again-1.mkv"));
    const QString second = dir.filePath(QStringLiteral("again-2.mkv"));
    QVERIFY(QFile::copy(clip, first));
    QVERIFY(QFile::copy(clip, second));
    const auto describeAs = [&](SourceDescriber &describer, const QString &source) {
        QVERIFY(script.setOutput(
            (makeDescription(source) + QStringLiteral("At least one output file must be "
                                                      "specified\n"))
                .toUtf8()));
        QSignalSpy spy(&describer, &SourceDescriber::described);
        describer.describe(source);
        QVERIFY(spy.isEmpty()); // even from memory, the answer comes later
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), source);
        QVERIFY(describer.description().readable);
    };

    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    describeAs(describer, first);
    describeAs(describer, second);
    QCOMPARE(script.runs().size(), 2);
    // Chosen again, unchanged: no run.
    describeAs(describer, first);
    describeAs(describer, second);
    QCOMPARE(script.runs().size(), 2);

    // Changed: run again, whether in size or only in time.
    {
        QFile f(first);
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
    }
    describeAs(describer, first);
    QCOMPARE(script.runs().size(), 3);
    {
        QFile f(second);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    }
    describeAs(describer, second);
    QCOMPARE(script.runs().size(), 4);

    // A source the tool could not read is asked again next time.
    QVERIFY(script.setOutput("Invalid data found when processing input\n"));
    const QString bad = dir.filePath(QStringLiteral("again-bad.mkv"));
    QVERIFY(QFile::copy(clip, bad));
    for (int i = 0; i < 2; ++i) {
        QSignalSpy spy(&describer, &SourceDescriber::described);
        describer.describe(bad);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(!describer.description().readable);
    }
    QCOMPARE(script.runs().size(), 6);

    // A listener that chooses the next source as soon as one is described
    // gets that one described too, whether the tool's end came with its last
    // words or after them.
    script.setVariables({"FAKETOOL_EXIT_AFTER_OUTPUT=1"});
    const QString third = dir.filePath(QStringLiteral("again-3.mkv"));
    const QString fourth = dir.filePath(QStringLiteral("again-4.mkv"));
    QVERIFY(QFile::copy(clip, third));
    QVERIFY(QFile::copy(clip, fourth));
    QVERIFY(script.setOutput(
        (makeDescription(third) + QStringLiteral("At least one output file must be specified\n"))
            .toUtf8()));
    {
        QSignalSpy chained(&describer, &SourceDescriber::described);
        const QMetaObject::Connection next =
            connect(&describer, &SourceDescriber::described, this, [&](const QString &source) {
                if (source == third)
                    describer.describe(fourth);
            });
        describer.describe(third);
        QTRY_COMPARE_WITH_TIMEOUT(chained.count(), 2, 10000);
        disconnect(next);
        QCOMPARE(chained.at(1).at(0).toString(), fourth);
        QVERIFY(describer.description().readable);
    }
    script.setVariables({});

    // A newer choice wins over a remembered one still to be answered.
    QSignalSpy spy(&describer, &SourceDescriber::described);
    describer.describe(first);
    describer.describe(QString());
    QTest::qWait(50);
    QVERIFY(spy.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SourceDescriber)
#include "tst_sourcedescriber.moc"
