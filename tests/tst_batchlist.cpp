#include "batchlist.h"
#include "batchmodel.h"
#include "descriptionqueue.h"
#include "faketoolscript.h"
#include "listsizing.h"
#include "mediafixtures.h"
#include "streammapping.h"
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QString fakeTool = QStringLiteral(FAKETOOL_PATH);
const QString quillrun = QStringLiteral(QUILLRUN_PATH);
const QString missingTool = QStringLiteral("/nonexistent/Quillrun/Quillrun");

bool touch(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What the fake tool says of any source: one FLAC track.
const QByteArray flacDescription = "Input #0, flac, from 'x':\n"
                                   "  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n"
                                   "  Stream #0:0: Audio: flac, 48000 Hz, stereo, s16\n";

MediaStream stream(MediaStream::Kind kind, const QString &codec, int index)
{
    MediaStream s;
    s.kind = kind;
    s.codec = codec;
    s.index = index;
    if (kind == MediaStream::Kind::Audio) {
        s.channels = 2;
        s.sampleRate = 48000;
    }
    if (kind == MediaStream::Kind::Video) {
        s.width = 320;
        s.height = 240;
        s.frameRate = 25;
    }
    return s;
}

// A film whose streams are named by codec: "h264 aac aac subrip".
MediaDescription film(const QString &codecs)
{
    MediaDescription d;
    d.readable = true;
    d.problem = MediaDescription::Problem::None;
    d.durationMsecs = 1000;
    int index = 0;
    for (const QString &codec : codecs.split(u' ', Qt::SkipEmptyParts)) {
        MediaStream::Kind kind = MediaStream::Kind::Audio;
        if (codec == u"h264" || codec == u"mpeg4")
            kind = MediaStream::Kind::Video;
        else if (codec == u"subrip" || codec == u"dvd_subtitle" || codec == u"ass")
            kind = MediaStream::Kind::Subtitle;
        d.streams << stream(kind, codec, index++);
    }
    return d;
}

// (kind, codec, language) of each stream of a file, chapter tracks left out.
QStringList probeStreams(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries",
                 "stream=codec_type,codec_name:stream_tags=language", "-of", "json", path});
    if (!probe.waitForFinished(60000))
        return {QStringLiteral("ffprobe did not finish")};
    QStringList found;
    const QJsonObject all = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    for (const QJsonValue v : all.value(u"streams").toArray()) {
        const QJsonObject s = v.toObject();
        const QString kind = s.value(u"codec_type").toString();
        if (kind == u"data")
            continue;
        QString entry = kind + u' ' + s.value(u"codec_name").toString();
        const QString language = s.value(u"tags").toObject().value(u"language").toString();
        if (!language.isEmpty() && language != u"und")
            entry += u' ' + language;
        found << entry;
    }
    return found;
}

} // namespace

// The list as the window has it: rows described one by one in the
// background, each converted with every track that fits.
class tst_BatchList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void queueOrder_data();
    void queueOrder();
    void queueDuringARun();
    void fewToolsAtOnce();
    void removeOrStopWhileDescribing();
    void restoredRowsDescribed();
    void destroyedWhileDescribing();
    void rowWaitsForItsDescription();
    void readyRowsGoFirst();
    void listNote_data();
    void listNote();
    void everyTrackKept_data();
    void everyTrackKept();
    void sizedWhileNothingRuns();

private:
    void verifyNoToolLeft();
    QStringList addFiles(BatchModel *model, int n);
    // Pids of the fake tool's runs that describe (only "-i SOURCE").
    QList<qint64> describingRuns() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeToolScript> script;
    QTemporaryDir media;
    QString multiTrack;
    QString plain;
};

void tst_BatchList::initTestCase()
{
    QVERIFY(media.isValid());
    QFile srt(media.filePath(QStringLiteral("en.srt")));
    QVERIFY(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,200 --> 00:00:00,800\nHello\n");
    srt.close();

    multiTrack = media.filePath(QStringLiteral("film, two languages.mkv"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=160x120:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=660")) +
                     QStringList{"-i",
                                 srt.fileName(),
                                 "-map",
                                 "0",
                                 "-map",
                                 "1",
                                 "-map",
                                 "2",
                                 "-map",
                                 "3",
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
                                 "-metadata:s:s:0",
                                 "language=eng",
                                 multiTrack},
                 &error),
             qPrintable(error));
    plain = media.filePath(QStringLiteral("plain.mp4"));
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=160x120:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                     QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                                 "-shortest", plain},
                 &error),
             qPrintable(error));
}

void tst_BatchList::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // A describing run of the fake tool has too few arguments to name an
    // output; anything it writes stays in here.
    QDir::setCurrent(dir->path());
    script = std::make_unique<FakeToolScript>(dir->path());
}

void tst_BatchList::cleanup()
{
    verifyNoToolLeft();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    script.reset();
    dir.reset();
}

void tst_BatchList::verifyNoToolLeft()
{
    (void)QTest::qWaitFor([&] { return ToolProcesses::leftIn(dir->path()).isEmpty(); }, 30000);
    const QStringList left = ToolProcesses::leftIn(dir->path());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running:\n") + left.join(u'\n')));
}

QStringList tst_BatchList::addFiles(BatchModel *model, int n)
{
    QStringList files;
    for (int i = 1; i <= n; ++i) {
        files << dir->filePath(QStringLiteral("in/%1.flac").arg(i, 2, 10, QLatin1Char('0')));
        if (!touch(files.last()))
            return {};
    }
    if (model->add(files) != n)
        return {};
    return files;
}

// A describing run names its sources, "-i" before each, and nothing else.
static bool isDescribing(const FakeToolRun &run)
{
    if (run.args.isEmpty() || run.args.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < run.args.size(); i += 2) {
        if (run.args.at(i) != u"-i")
            return false;
    }
    return true;
}

QList<qint64> tst_BatchList::describingRuns() const
{
    QList<qint64> pids;
    for (const FakeToolRun &run : script->runs()) {
        if (isDescribing(run))
            pids << run.pid;
    }
    return pids;
}

void tst_BatchList::queueOrder_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<quint64>>("expected");

    // "+n" queues source n, "-n" drops it, "c" clears, "p" pauses, "r" resumes.
    QTest::addRow("in the order given") << "+1 +2 +3" << QList<quint64>{1, 2, 3};
    QTest::addRow("the one under way dropped") << "+1 +2 +3 -1" << QList<quint64>{2, 3};
    QTest::addRow("a queued one dropped") << "+1 +2 +3 -2" << QList<quint64>{1, 3};
    QTest::addRow("the last one dropped") << "+1 -1" << QList<quint64>{};
    QTest::addRow("cleared, then more") << "+1 +2 c +3" << QList<quint64>{3};
    QTest::addRow("paused and resumed") << "+1 +2 p r" << QList<quint64>{1, 2};
    QTest::addRow("queued while paused") << "p +1 +2 r" << QList<quint64>{1, 2};
    QTest::addRow("dropped while paused") << "+1 +2 p -1 r" << QList<quint64>{2};
}

void tst_BatchList::queueOrder()
{
    QFETCH(QString, steps);
    QFETCH(QList<quint64>, expected);

    QVERIFY(script->setOutput(flacDescription));
    DescriptionQueue queue;
    queue.setToolLocations(fakeTool, missingTool);
    QList<quint64> order;
    connect(&queue, &DescriptionQueue::described, this, [&](quint64 id, const MediaDescription &d) {
        QVERIFY(d.readable);
        order << id;
    });
    for (const QString &step : steps.split(u' ')) {
        const quint64 id = step.mid(1).toULongLong();
        if (step.startsWith(u'+')) {
            const QString source = dir->filePath(QStringLiteral("%1.flac").arg(id));
            QVERIFY(touch(source));
            queue.add(id, source);
        } else if (step.startsWith(u'-')) {
            queue.remove(id);
        } else if (step == u"c") {
            queue.clear();
        } else if (step == u"p") {
            queue.pause();
            QVERIFY(queue.underWay().isEmpty());
            QTest::qWait(100);
            QVERIFY(order.isEmpty());
        } else if (step == u"r") {
            queue.resume();
        }
    }
    QTRY_COMPARE(queue.pending(), 0);
    QCOMPARE(order, expected);
}

// A run reads several sources. Removing one it has still to read leaves it
// going; removing the one it reads now, or pausing, ends it; what is left is
// described by a later run.
void tst_BatchList::queueDuringARun()
{
    // The tool reads two inputs, then hangs on the third.
    QVERIFY(script->setOutput(flacDescription +
                              "Input #1, flac, from 'y':\n"
                              "  Stream #1:0: Audio: flac, 44100 Hz, stereo, s16\n"
                              "[mp3 @ 0x1] reading\n"));
    script->setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    DescriptionQueue queue;
    queue.setMostRuns(1);
    queue.setToolLocations(fakeTool, missingTool);
    QList<quint64> order;
    connect(&queue, &DescriptionQueue::described, this,
            [&](quint64 id, const MediaDescription &) { order << id; });
    QStringList sources;
    for (quint64 id = 1; id <= 4; ++id) {
        sources << dir->filePath(QStringLiteral("%1.flac").arg(id));
        QVERIFY(touch(sources.last()));
        queue.add(id, sources.last());
    }
    QTRY_COMPARE(order, (QList<quint64>{1, 2}));
    QCOMPARE(queue.underWay(), QList<quint64>{3});
    QCOMPARE(describingRuns().size(), 1);
    const qint64 first = describingRuns().at(0);
    QCOMPARE(script->runs().at(0).args.size(), 8);

    // Paused: the run ends; resumed: a run for the two left.
    queue.pause();
    QTRY_VERIFY(ToolProcesses::gone(first));
    QCOMPARE(queue.pending(), 2);
    queue.resume();
    QTRY_COMPARE(describingRuns().size(), 2);
    QCOMPARE(script->runs().at(1).args, (QStringList{"-i", sources.at(2), "-i", sources.at(3)}));
    QTRY_COMPARE(order, (QList<quint64>{1, 2, 3, 4}));
    QTRY_VERIFY(ToolProcesses::gone(describingRuns().at(1)));

    // Two more: the tool is now stuck on the third of four.
    order.clear();
    for (quint64 id = 5; id <= 8; ++id)
        queue.add(id, sources.at(int(id - 5)));
    QTRY_COMPARE(order, (QList<quint64>{5, 6}));
    const qint64 third = describingRuns().at(2);
    queue.remove(8); // still to come: the run goes on
    QVERIFY(ToolProcesses::exists(third));
    QCOMPARE(queue.underWay(), QList<quint64>{7});
    queue.remove(7); // under way: the run ends, none follows
    QTRY_VERIFY(ToolProcesses::gone(third));
    QCOMPARE(queue.pending(), 0);
    QTest::qWait(200);
    QCOMPARE(describingRuns().size(), 3);
    QCOMPARE(order, (QList<quint64>{5, 6}));
}

// A folder of many files starts a tool for each core (two at most), not one
// per file, and the descriptions come in the list's order.
void tst_BatchList::fewToolsAtOnce()
{
    QVERIFY(script->setOutput(flacDescription));
    script->setVariables({"FAKETOOL_PAUSE_MS=100", "FAKETOOL_CHUNK=40"});
    BatchList list;
    list.setToolLocations(fakeTool, missingTool);
    const QStringList files = addFiles(list.model(), 6);
    QVERIFY(!files.isEmpty());
    int most = 0;
    QStringList described;
    connect(list.model(), &BatchModel::described, this,
            [&](quint64 id) { described << list.model()->rowById(id)->source; });
    QDeadlineTimer deadline(30000);
    while (described.size() < 6 && !deadline.hasExpired()) {
        int alive = 0;
        for (const qint64 pid : describingRuns())
            alive += !ToolProcesses::commandLine(pid).isEmpty();
        most = std::max(most, alive);
        QTest::qWait(20);
    }
    QCOMPARE(described, files);
    QVERIFY2(most >= 1 && most <= std::clamp(QThread::idealThreadCount(), 1, 2),
             qPrintable(QString::number(most)));
    QCOMPARE(list.model()->describedCount(), 6);
    // This tool describes only the first source a run names, and the next
    // run starts at the one after it: each source is named first once.
    QStringList firsts;
    for (const FakeToolRun &run : script->runs())
        firsts << run.args.at(1);
    firsts.sort();
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(firsts, sorted);
}

// Removing the row being described, stopping the list and going on leave
// no tool behind, and every row left is still described in the end.
void tst_BatchList::removeOrStopWhileDescribing()
{
    QVERIFY(script->setOutput(flacDescription));
    script->setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    BatchList list;
    // One run at a time, so that which row is being described is known.
    list.descriptions()->setMostRuns(1);
    list.setToolLocations(fakeTool, missingTool);
    BatchModel *model = list.model();
    QVERIFY(!addFiles(model, 4).isEmpty());

    QTRY_COMPARE(describingRuns().size(), 1);
    const qint64 first = describingRuns().at(0);
    // The first row goes: its tool with it, and the next row's starts.
    QVERIFY(model->remove(0));
    QTRY_VERIFY(ToolProcesses::gone(first));
    QTRY_COMPARE(describingRuns().size(), 2);
    const qint64 second = describingRuns().at(1);
    // A queued row goes without a tool of its own.
    QVERIFY(model->remove(2));

    // Stop ends the describing tool too; nothing converts meanwhile.
    list.start(QStringLiteral("None"), QStringLiteral("FLAC"));
    QVERIFY(list.isRunning());
    QTest::qWait(100);
    QCOMPARE(model->countOf(BatchModel::Converting), 0);
    list.stop();
    QVERIFY(!list.isRunning());
    QTRY_VERIFY(ToolProcesses::gone(second));
    QTest::qWait(200);
    QCOMPARE(describingRuns().size(), 2);
    verifyNoToolLeft();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->countOf(BatchModel::Waiting), 2);

    // Start describes them again, then converts them.
    script->setVariables({"FAKETOOL_IGNORE_QUIT=0", "FAKETOOL_EXIT_AFTER_OUTPUT=1"});
    list.start(QStringLiteral("None"), QStringLiteral("FLAC"));
    QTRY_COMPARE(model->describedCount(), 2);
    QTRY_VERIFY(!list.isRunning());
    QCOMPARE(model->countOf(BatchModel::Waiting), 0);
}

// Rows kept from the last session are described again, as any others.
void tst_BatchList::restoredRowsDescribed()
{
    QVERIFY(script->setOutput(flacDescription));
    BatchList list;
    list.setToolLocations(fakeTool, missingTool);
    QList<BatchModel::Row> kept(2);
    for (int i = 0; i < 2; ++i) {
        kept[i].source = dir->filePath(QStringLiteral("kept %1.flac").arg(i));
        QVERIFY(touch(kept[i].source));
    }
    kept[1].state = BatchModel::Failed;
    list.model()->restore(kept);
    QTRY_COMPARE(list.model()->describedCount(), 2);
    QCOMPARE(describingRuns().size(), 2);
}

void tst_BatchList::destroyedWhileDescribing()
{
    QVERIFY(script->setOutput(flacDescription));
    script->setVariables({"FAKETOOL_IGNORE_QUIT=1"});
    auto list = std::make_unique<BatchList>();
    list->setToolLocations(fakeTool, missingTool);
    QVERIFY(!addFiles(list->model(), 2).isEmpty());
    // A run for each core: one or two tools are under way.
    QTRY_VERIFY(!describingRuns().isEmpty());
    list.reset();
    QCOMPARE(ToolProcesses::leftIn(dir->path()), QStringList());
}

// Started before its description has come, a row waits for it and then
// converts with every track mapped.
void tst_BatchList::rowWaitsForItsDescription()
{
    // Slow to describe, so that Start comes first.
    QVERIFY(script->setOutput(flacDescription));
    script->setVariables({"FAKETOOL_PAUSE_MS=300", "FAKETOOL_CHUNK=64"});
    BatchList list;
    list.setToolLocations(fakeTool, missingTool);
    BatchModel *model = list.model();
    model->setContainer(QStringLiteral(".mkv"));
    QVERIFY(!addFiles(model, 2).isEmpty());
    list.start(QStringLiteral("None"), QStringLiteral("FLAC"));
    QCOMPARE(model->countOf(BatchModel::Converting), 0);

    // The runs follow their descriptions, the maps in their arguments.
    QTRY_VERIFY_WITH_TIMEOUT(script->runs().size() >= 4, 20000);
    list.stop();
    const QList<FakeToolRun> runs = script->runs();
    QVERIFY(isDescribing(runs.at(0)));
    int conversions = 0;
    for (const FakeToolRun &run : runs) {
        if (isDescribing(run))
            continue;
        ++conversions;
        QVERIFY2(run.args.join(u' ').contains(QStringLiteral("-map 0:0")),
                 qPrintable(run.args.join(u' ')));
    }
    QCOMPARE(conversions, 2);
}

// A row still to be described does not hold up one that is ready.
void tst_BatchList::readyRowsGoFirst()
{
    BatchModel model;
    QVERIFY(!addFiles(&model, 3).isEmpty());
    const quint64 a = model.idAt(0), b = model.idAt(1), c = model.idAt(2);
    QCOMPARE(model.nextWaiting(), a);
    for (const quint64 id : {a, b, c})
        model.setDescribing(id);
    QCOMPARE(model.nextWaiting(), quint64(0));
    QCOMPARE(model.countOf(BatchModel::Waiting), 3);
    QSignalSpy described(&model, &BatchModel::described);
    model.setDescription(b, film(QStringLiteral("flac")));
    QCOMPARE(described.count(), 1);
    QCOMPARE(model.nextWaiting(), b);
    // An unreadable source converts all the same: the tool says why it fails.
    MediaDescription unreadable;
    model.setDescription(a, unreadable);
    QCOMPARE(model.nextWaiting(), a);
    QCOMPARE(model.describedCount(), 1);
}

void tst_BatchList::listNote_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("expected");

    // "%A" and "%B" stand for the notes of the first two different sources.
    QTest::addRow("everything fits")
        << ".mkv" << QStringList{"h264 aac aac subrip", "h264 aac"} << "";
    QTest::addRow("one file in the list") << ".avi" << QStringList{"h264 aac subrip"} << "%A";
    QTest::addRow("all files") << ".avi" << QStringList{"h264 aac subrip", "h264 aac subrip"}
                               << "All 2 files: %A";
    QTest::addRow("some files") << ".avi"
                                << QStringList{"h264 aac", "h264 aac subrip", "h264 aac subrip"}
                                << "2 of 3 files: %A";
    QTest::addRow("the most common named")
        << ".avi"
        << QStringList{"h264 aac subrip subrip", "h264 aac subrip", "h264 aac subrip", "h264 aac"}
        << "2 of 4 files: %B 1 more file loses other streams.";
    QTest::addRow("ties go to the first")
        << ".avi" << QStringList{"h264 aac subrip subrip", "h264 aac subrip", "h264 aac"}
        << "1 of 3 files: %A 1 more file loses other streams.";
    QTest::addRow("undescribed and unreadable rows left out")
        << ".avi" << QStringList{"h264 aac subrip", "-", "?"} << "%A";
}

void tst_BatchList::listNote()
{
    QFETCH(QString, container);
    QFETCH(QStringList, sources);
    QFETCH(QString, expected);

    BatchModel model;
    QVERIFY(!addFiles(&model, int(sources.size())).isEmpty());
    QStringList notes;
    for (int i = 0; i < sources.size(); ++i) {
        const QString &codecs = sources.at(i);
        if (codecs == u"-") {
            model.setDescribing(model.idAt(i));
            continue;
        }
        const MediaDescription d = codecs == u"?" ? MediaDescription() : film(codecs);
        model.setDescription(model.idAt(i), d);
        const QString note = StreamMapping::plan(d, container, "H.264", "AAC").note;
        if (!note.isEmpty() && !notes.contains(note))
            notes << note;
    }
    if (expected.contains(u"%B"))
        QVERIFY2(notes.size() >= 2, "the sources must lose different things");
    QString text = expected;
    text.replace(QStringLiteral("%A"), notes.value(0));
    text.replace(QStringLiteral("%B"), notes.value(1));
    QCOMPARE(model.streamNote(container, "H.264", "AAC"), text);
}

void tst_BatchList::everyTrackKept_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("subtitle");
    QTest::addRow("mkv") << ".mkv"
                         << "subrip";
    QTest::addRow("mp4") << ".mp4"
                         << "mov_text";
}

// The real tool on a list: the two languages and the subtitle of one source
// reach the converted file, next to a plain source converted as ever.
void tst_BatchList::everyTrackKept()
{
    QFETCH(QString, container);
    QFETCH(QString, subtitle);

    BatchList list;
    list.setToolLocations(quillrun, missingTool);
    BatchModel *model = list.model();
    model->setContainer(container);
    model->setFolder(dir->path());
    // A file the tool cannot read is tried as ever, and fails with the tool's own words.
    const QString broken = dir->filePath(QStringLiteral("broken.mkv"));
    QVERIFY(touch(broken, "this is no film\n"));
    QCOMPARE(model->add({multiTrack, plain, broken}), 3);
    QSignalSpy finished(&list, &BatchList::finished);
    // Started at once, as a user in a hurry would: the rows wait for their descriptions.
    list.start(QStringLiteral("Same as source"), QStringLiteral("AAC"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    QCOMPARE(finished.at(0).at(1).toInt(), 1);
    const QString cause = model->data(model->index(2), BatchModel::CauseRole).toString();
    QVERIFY2(cause.contains(QStringLiteral("Invalid data found when processing input")),
             qPrintable(cause));
    // The row, and the end alert naming it, say it in the single file's plain words.
    const QString plainWords =
        QStringLiteral("“broken.mkv” is not a video or sound file that can be converted");
    const QString detail = model->data(model->index(2), BatchModel::DetailRole).toString();
    QVERIFY2(detail.startsWith(plainWords), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("\n") + cause), qPrintable(detail));
    QCOMPARE(finished.at(0).at(3).toString(), QStringLiteral("2 of 3 converted"));
    const QString text = finished.at(0).at(4).toString();
    QVERIFY2(text.startsWith(QStringLiteral("broken.mkv: ") + plainWords), qPrintable(text));
    QCOMPARE(model->streamNote(container, QStringLiteral("Same as source"), QStringLiteral("AAC")),
             QString());

    const QString filmOut = model->data(model->index(0), BatchModel::DestinationRole).toString();
    QCOMPARE(probeStreams(filmOut), QStringList({"video h264", "audio aac eng", "audio aac fre",
                                                 QStringLiteral("subtitle %1 eng").arg(subtitle)}));
    const QString plainOut = model->data(model->index(1), BatchModel::DestinationRole).toString();
    QCOMPARE(probeStreams(plainOut), QStringList({"video h264", "audio aac"}));
}

// The real tool sizes the list's encoded files one at a time once they are
// described, and only while the list does not convert: the head then says
// the whole list's size, close to what converting writes.
void tst_BatchList::sizedWhileNothingRuns()
{
    BatchList list;
    list.setToolLocations(quillrun, missingTool);
    BatchModel *model = list.model();
    model->setContainer(QStringLiteral(".mkv"));
    model->setFolder(dir->path());
    model->setChoices(QStringLiteral("H.264"), QStringLiteral("AAC"), QStringLiteral("Standard"),
                      QStringLiteral("Same as source"), {}, {});
    QCOMPARE(model->add({multiTrack, plain}), 2);
    QTRY_VERIFY_WITH_TIMEOUT(model->sizeEstimate().startsWith(QStringLiteral("About ")) &&
                                 model->sizeEstimate().contains(QStringLiteral(" in all")),
                             120000);
    QVERIFY(!list.sizes()->isBusy());
    qint64 estimated = 0;
    for (int i = 0; i < model->rowCount(); ++i)
        estimated += model->rowById(model->idAt(i))->sampledBytes;

    // New choices size again; Start drops the sizing under way at once.
    model->setChoices(QStringLiteral("H.264"), QStringLiteral("AAC"), QStringLiteral("Small"),
                      QStringLiteral("Same as source"), {}, {});
    QVERIFY(!model->sizeEstimate().contains(QStringLiteral(" in all")));
    QVERIFY(list.sizes()->isBusy());
    // Latched: QTRY checks its condition once more after the wait, by when
    // the tool seen may have ended with the next row's not yet begun.
    bool sizingSeen = false;
    QTRY_VERIFY_WITH_TIMEOUT(
        sizingSeen = sizingSeen || !ToolProcesses::leftIn(QFileInfo(plain).path()).isEmpty() ||
                     model->sizeEstimate().contains(QStringLiteral(" in all")),
        120000);
    QSignalSpy finished(&list, &BatchList::finished);
    list.start(QStringLiteral("H.264"), QStringLiteral("AAC"));
    QVERIFY(!list.sizes()->isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    qint64 written = 0;
    for (int i = 0; i < model->rowCount(); ++i)
        written += model->data(model->index(i), BatchModel::SizeRole).toLongLong();
    // Loose: in one-second films the sound's rate and the container weigh as
    // much as the picture (the estimate's error is measured on real lengths).
    QVERIFY2(qAbs(estimated - written) <= written / 2,
             qPrintable(QStringLiteral("%1 against %2").arg(estimated).arg(written)));
    verifyNoToolLeft();
    QVERIFY(ToolProcesses::leftIn(QFileInfo(plain).path()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_BatchList)
#include "tst_batchlist.moc"
