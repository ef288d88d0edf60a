#include "batchdescriber.h"
#include "faketoolscript.h"
#include "mediafixtures.h"
#include "sourcedescriber.h"
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Many sources described in one run of the tool: read back in order with the
// real stand-in tool, a source the tool cannot open in the middle, and runs
// that end early, hang or are dropped.
class tst_BatchDescriber : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsBackInOrder();
    void unreadableInTheMiddle_data();
    void unreadableInTheMiddle();
    void fewRunsForMany();
    void stuckSourceTimesOut();
    void cancelledOrDestroyed();

private:
    // One emitted answer. Answers are stored as they arrive, so comparing index with the position
    // in the list proves the order.
    struct Answer
    {
        int index;
        MediaDescription description;
    };
    // Describes sources with the describer and collects its answers.
    QList<Answer> describeAll(BatchDescriber &describer, const QStringList &sources);
    MediaDescription describeAlone(const QString &source);
    QString tone(const QString &name, int sampleRate);
    QString folder(const QString &name);

    // Shared by the whole test object and removed with it, so file names must differ between tests
    // and data rows.
    QTemporaryDir dir;
};

// Qt Test calls this before the other tests and runs none of them if it fails, so they can rely on
// the folder.
void tst_BatchDescriber::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Makes half a second of sine sound; the extension in the name picks the format. Returns an empty
// string when ffmpeg fails.
QString tst_BatchDescriber::tone(const QString &name, int sampleRate)
{
    const QString path = dir.filePath(name);
    QString error;
    if (!MediaFixtures::runFfmpeg(
            MediaFixtures::lavfi(
                QStringLiteral("sine=duration=0.5:sample_rate=%1").arg(sampleRate)) +
                QStringList{path},
            &error)) {
        qWarning() << error;
        return {};
    }
    return path;
}

QString tst_BatchDescriber::folder(const QString &name)
{
    QDir(dir.path()).mkpath(name);
    return dir.filePath(name);
}

QList<tst_BatchDescriber::Answer> tst_BatchDescriber::describeAll(BatchDescriber &describer,
                                                                  const QStringList &sources)
{
    QList<Answer> answers;
    // Connected before describe() so that no answer is missed. The lambda holds a reference to the
    // local list, which is why the connection must be cut before this function returns.
    connect(&describer, &BatchDescriber::described, this,
            [&](int index, const MediaDescription &d) {
                answers.append({index, d});
            });
    describer.describe(sources);
    if (!answers.isEmpty())
        qWarning("described before describe() returned");
    (void)QTest::qWaitFor([&] { return !describer.isBusy(); }, 60000);
    describer.disconnect(this);
    return answers;
}

// Gives the reference answer for a source, from a run that holds nothing else. After a timeout it
// returns whatever description the object has by then.
MediaDescription tst_BatchDescriber::describeAlone(const QString &source)
{
    SourceDescriber alone;
    alone.setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    QSignalSpy spy(&alone, &SourceDescriber::described);
    alone.describe(source);
    (void)spy.wait(60000);
    return alone.description();
}

// Names the tool could take for options or for its own words, and every
// answer in the order of the sources.
void tst_BatchDescriber::readsBackInOrder()
{
    // Each source has a rate of its own, so an answer credited to the wrong source shows up as a
    // wrong rate even if the indexes are right.
    const QList<int> rates{8000, 11025, 16000, 22050, 32000, 44100};
    const QStringList names{QStringLiteral("-y.wav"),
                            QStringLiteral("a: Input #1, wav, from 'x'.wav"),
                            QStringLiteral("line\nStream #0:1: Audio: mp3.wav"),
                            QStringLiteral("été.flac"),
                            QStringLiteral("file:plain.wav"),
                            QStringLiteral("[0] -i.flac")};
    QStringList sources;
    for (int i = 0; i < rates.size(); ++i) {
        sources << tone(names.at(i), rates.at(i));
        QVERIFY(!sources.last().isEmpty());
    }
    // Relative to the working folder, as a list may hold them.
    QDir::setCurrent(dir.path());
    // tone() wrote this file through its full path, where the leading dash is hidden. Only the
    // bare name "-y.wav" puts the dash first in the argument.
    sources[0] = names.at(0);

    BatchDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    const QList<Answer> answers = describeAll(describer, sources);
    QCOMPARE(answers.size(), sources.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(answers.at(i).index, i);
        const MediaDescription &d = answers.at(i).description;
        QVERIFY2(d.readable, qPrintable(sources.at(i) + QStringLiteral(": ") + d.problemLine));
        QCOMPARE(d.durationMsecs, 500);
        QCOMPARE(d.streams.size(), 1);
        QCOMPARE(d.streams.at(0).sampleRate, rates.at(i));
    }
}

void tst_BatchDescriber::unreadableInTheMiddle_data()
{
    QTest::addColumn<QByteArray>("content"); // what the middle source holds
    QTest::addColumn<QString>("kind");       // "file", "folder" or "none"

    // Left uninitialized because the loop below writes every byte.
    QByteArray noise(8192, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char &c : noise) {
        // A fixed seed gives the same bytes on every run. The unsigned product wraps at 32 bits:
        // the first step gives 3554416254, and bits 16 to 23 of it make the first byte 220.
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    QTest::addRow("text") << QByteArray("Notes for the trip\nnothing else\n") << "file";
    QTest::addRow("random bytes") << noise << "file";
    QTest::addRow("empty") << QByteArray() << "file";
    QTest::addRow("folder") << QByteArray() << "folder";
    QTest::addRow("missing") << QByteArray() << "none";
}

// The tool stops at a source it cannot open: that source gets the words a run
// of its own gives it, and the sources after it are described all the same.
void tst_BatchDescriber::unreadableInTheMiddle()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);

    // Keeps file names apart between rows: "random bytes" gives "random_bytes.mp3" and
    // "random_bytes 1.wav". For the kind "none" nothing is created at the path.
    const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_');
    const QString bad = dir.filePath(tag + QStringLiteral(".mp3"));
    if (kind == u"file") {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(bad));
    }
    const QStringList sources{tone(tag + QStringLiteral(" 1.wav"), 8000), bad,
                              tone(tag + QStringLiteral(" 2.wav"), 16000),
                              tone(tag + QStringLiteral(" 3.wav"), 22050)};
    // Uses the very same path as the batch, since the tool's message may quote it.
    const MediaDescription alone = describeAlone(bad);
    QVERIFY2(!alone.readable, qPrintable(alone.format));

    BatchDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    const QList<Answer> answers = describeAll(describer, sources);
    QCOMPARE(answers.size(), 4);
    // The 0 only keeps the positions aligned; the bad source at index 1 is never compared with it.
    const QList<int> rates{8000, 0, 16000, 22050};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(answers.at(i).index, i);
        const MediaDescription &d = answers.at(i).description;
        if (i == 1) {
            QVERIFY(!d.readable);
            QCOMPARE(d.problem, alone.problem);
            // ffmpeg 7.1 names the input by its address, which differs from run to run.
            static const QRegularExpression address(QStringLiteral("@ 0x[0-9a-fA-F]+"));
            // replace() changes the string in place, so both sides work on copies. "@ 0x5f3a" and
            // "@ 0x7c10" both become "@ 0x", and the rest of the line must match exactly.
            QCOMPARE(QString(d.problemLine).replace(address, QStringLiteral("@ 0x")),
                     QString(alone.problemLine).replace(address, QStringLiteral("@ 0x")));
            continue;
        }
        QVERIFY2(d.readable, qPrintable(sources.at(i) + QStringLiteral(": ") + d.problemLine));
        // value(0) gives a default stream when there is none, so a missing stream cannot read out
        // of range.
        QCOMPARE(d.streams.value(0).sampleRate, rates.at(i));
    }
}

// One run for a run's worth of sources, all named in it, in order; a run
// ends once its last source is read, though the tool would go on.
void tst_BatchDescriber::fewRunsForMany()
{
    FakeToolScript script(folder(QStringLiteral("many")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    QByteArray output;
    // Every run prints a full run's worth of inputs, so the second run prints more of them than
    // the sources it was given.
    for (int i = 0; i < BatchDescriber::mostSources; ++i) {
        output += QStringLiteral("Input #%1, flac, from 'x':\n"
                                 "  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n"
                                 "  Stream #%1:0: Audio: flac, 48000 Hz, stereo, s16\n")
                      .arg(i)
                      .toUtf8();
    }
    QVERIFY(script.setOutput(output + "At least one output file must be specified\n"));
    QStringList sources;
    for (int i = 0; i < 40; ++i) {
        sources << dir.filePath(QStringLiteral("many/%1.flac").arg(i));
        QFile file(sources.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    BatchDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    const QList<Answer> answers = describeAll(describer, sources);
    QCOMPARE(answers.size(), 40);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(answers.at(i).index, i);
        QVERIFY(answers.at(i).description.readable);
    }
    const QList<FakeToolRun> runs = script.runs();
    // Two runs for 40 sources hold only while a run takes from 20 to 39 of them; a change of
    // mostSources beyond that range changes this count.
    QCOMPARE(runs.size(), 2);
    QStringList named;
    for (const FakeToolRun &run : runs) {
        // Arguments come in pairs, "-i" and then a source. Gathered over both runs, the sources
        // must equal the original list, which rules out one being skipped, repeated or moved.
        for (int i = 0; i + 1 < run.args.size(); i += 2) {
            QCOMPARE(run.args.at(i), QStringLiteral("-i"));
            named << run.args.at(i + 1);
        }
        QTRY_VERIFY(ToolProcesses::gone(run.pid));
    }
    QCOMPARE(named, sources);
}

// A run stuck on a source gives that one up and goes on with the rest.
void tst_BatchDescriber::stuckSourceTimesOut()
{
    FakeToolScript script(folder(QStringLiteral("stuck")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    // The tool reads its first input, then hangs on the second.
    QVERIFY(script.setOutput("Input #0, flac, from 'x':\n"
                             "  Stream #0:0: Audio: flac, 48000 Hz, stereo, s16\n"
                             "[mp3 @ 0x1] reading\n"));
    QStringList sources;
    for (int i = 0; i < 3; ++i) {
        sources << dir.filePath(QStringLiteral("stuck/%1.flac").arg(i));
        QFile file(sources.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    BatchDescriber describer;
    describer.setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    // Half a second, far below the minute describeAll() waits, so the stuck source is given up
    // well within that wait.
    describer.setTimeout(500);
    const QList<Answer> answers = describeAll(describer, sources);
    QCOMPARE(answers.size(), 3);
    QVERIFY(answers.at(0).description.readable);
    QCOMPARE(answers.at(1).description.problem, MediaDescription::Problem::TimedOut);
    // The third starts a run of its own, which reads it first.
    QVERIFY(answers.at(2).description.readable);
    const QList<FakeToolRun> runs = script.runs();
    // The first run covers sources 0 and 1, the second only source 2. Trying the stuck source
    // again would add a third.
    QCOMPARE(runs.size(), 2);
    for (const FakeToolRun &run : runs)
        QTRY_VERIFY(ToolProcesses::gone(run.pid));
}

void tst_BatchDescriber::cancelledOrDestroyed()
{
    FakeToolScript script(folder(QStringLiteral("cancel")));
    script.setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    QVERIFY(script.setOutput("Input #0, flac, from 'x':\n"
                             "  Stream #0:0: Audio: flac, 48000 Hz, stereo, s16\n"));
    const QStringList sources{dir.filePath(QStringLiteral("cancel/a.flac")),
                              dir.filePath(QStringLiteral("cancel/b.flac"))};
    for (const QString &source : sources) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // On the heap so that the test can destroy it in the middle of a run.
    auto *describer = new BatchDescriber;
    describer->setToolLocations(QStringLiteral(FAKETOOL_PATH), QString());
    QSignalSpy spy(describer, &BatchDescriber::described);
    describer->describe(sources);
    // Waits until a tool has really started; cancelling earlier would leave no process to check.
    QTRY_COMPARE(script.runs().size(), 1);
    describer->cancel();
    // Checked without waiting: cancel() must leave the describer idle at once, while the process
    // itself is given time to go.
    QVERIFY(!describer->isBusy());
    QTRY_VERIFY(ToolProcesses::gone(script.runs().at(0).pid));
    // Lets the event loop turn, so that an answer still queued after cancel() would reach the spy.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);

    // The same describer must be usable again after a cancel.
    describer->describe(sources);
    QTRY_COMPARE(script.runs().size(), 2);
    delete describer;
    // No waiting here, unlike after cancel(): the process must be gone by the time the destructor
    // returns.
    QVERIFY(ToolProcesses::gone(script.runs().at(1).pid));
}

// Needs no display. The class is declared in this source file, so its moc output has to be
// included below.
QTEST_GUILESS_MAIN(tst_BatchDescriber)
#include "tst_batchdescriber.moc"
