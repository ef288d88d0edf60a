#include "choicecheck.h"
#include "mediafixtures.h"
#include "sizeestimate.h"
#include "videofileconverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Conversions held to a size, for real through the stand-in tool: sources
// of little, much and nothing but motion come out within their limit; a
// first encode that comes out too large is encoded again lower; one still
// too large fails and leaves nothing under the destination's name.
class tst_SizeLimit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withinLimit_data();
    void withinLimit();
    void overshoot_data();
    void overshoot();
    void refusedBeforeStart_data();
    void refusedBeforeStart();

private:
    struct Outcome
    {
        bool completed = false;
        QString message;
        int encodes = 0;
        QList<double> progress;
    };
    Outcome convert(const QString &source, const QString &destination, const QString &video,
                    const QString &audio, qint64 limitBytes,
                    const std::function<qint64(int, qint64)> &override = {});
    MediaDescription describe(const QString &path);

    QTemporaryDir dir;
};

namespace {

const QString quillrun = QStringLiteral(QUILLRUN_PATH);
const QString missingTool = QStringLiteral("/nonexistent/Quillrun");

// The names in a folder other than the sources: what a run left behind.
QStringList leftIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([](const QString &name) { return name.startsWith(u"source "); });
    return names;
}

} // namespace

void tst_SizeLimit::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for real conversions");
    QVERIFY(dir.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("ostrevan.tool.debug=false"));
    const QStringList sound =
        MediaFixtures::lavfi(QStringLiteral("sine=duration=20:sample_rate=48000"));
    // Little motion, a steady zoom of fine detail, and noise that no encoder can predict.
    const QList<QPair<QString, QString>> pictures{
        {"testsrc2", "testsrc2=duration=20:size=320x240:rate=25"},
        {"mandelbrot", "mandelbrot=size=320x240:rate=25:maxiter=300,trim=duration=20"},
        {"noise", "color=c=gray:size=320x240:rate=25:duration=20,noise=alls=80:allf=t+u"},
    };
    for (const auto &[name, graph] : pictures) {
        QString error;
        QVERIFY2(MediaFixtures::runFfmpeg(
                     MediaFixtures::lavfi(graph) + sound +
                         QStringList{"-ac", "2", "-c:v", "ffv1", "-c:a", "pcm_s16le", "-t", "20",
                                     dir.filePath(QStringLiteral("source %1.mkv").arg(name))},
                     &error),
                 qPrintable(error));
    }
}

// As the program describes a source: what the tool prints for it.
MediaDescription tst_SizeLimit::describe(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-nostdin", "-i", path});
    if (!ffmpeg.waitForFinished(60000))
        return {};
    DescriptionReader reader(path);
    reader.feed(QString::fromUtf8(ffmpeg.readAllStandardError()));
    reader.finish();
    return reader.description();
}

tst_SizeLimit::Outcome tst_SizeLimit::convert(const QString &source, const QString &destination,
                                              const QString &video, const QString &audio,
                                              qint64 limitBytes,
                                              const std::function<qint64(int, qint64)> &override)
{
    Outcome outcome;
    VideoFileConverter job;
    job.setToolLocations(quillrun, missingTool);
    if (override)
        job.setRateOverride(override);
    QSignalSpy completed(&job, &VideoFileConverter::completed);
    QSignalSpy aborted(&job, &VideoFileConverter::aborted);
    QObject::connect(&job, &VideoFileConverter::progress, &job,
                     [&outcome](double share) { outcome.progress << share; });
    OutputChoices choices;
    choices.quality = ChoiceTable::Quality::SizeLimit;
    choices.sizeLimitBytes = limitBytes;
    const MediaDescription description = describe(dir.filePath(source));
    if (!description.readable || !job.start(dir.filePath(source), dir.filePath(destination), video,
                                            audio, description, choices)) {
        outcome.message = QStringLiteral("not started");
        return outcome;
    }
    if (!QTest::qWaitFor([&] { return completed.size() + aborted.size() > 0; }, 600000)) {
        outcome.message = QStringLiteral("no end");
        return outcome;
    }
    outcome.completed = !completed.isEmpty();
    outcome.message = aborted.isEmpty() ? QString() : aborted.first().first().toString();
    outcome.encodes = job.encodes();
    return outcome;
}

void tst_SizeLimit::withinLimit_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("container");
    QTest::addColumn<qint64>("limit");
    // Where the passes keep their statistics (TMPDIR); empty for the system's.
    QTest::addColumn<QString>("temporary");

    QTest::addRow("little motion, H.264 in two passes") << "source testsrc2.mkv"
                                                        << "H.264"
                                                        << "AAC"
                                                        << ".mp4" << qint64(1'000'000) << QString();
    QTest::addRow("fine detail, VP9 in two passes") << "source mandelbrot.mkv"
                                                    << "VP9"
                                                    << "Opus"
                                                    << ".webm" << qint64(1'500'000) << QString();
    QTest::addRow("noise, H.264 in two passes") << "source noise.mkv"
                                                << "H.264"
                                                << "MP3"
                                                << ".mkv" << qint64(1'200'000) << QString();
    QTest::addRow("noise, H.265 with its own statistics")
        << "source noise.mkv"
        << "H.265"
        << "AAC"
        << ".mkv" << qint64(1'200'000) << QString();
    // x265 reads its statistics' path among options that a colon separates.
    QTest::addRow("noise, H.265, statistics under a name with a colon")
        << "source noise.mkv"
        << "H.265"
        << "AAC"
        << ".mkv" << qint64(1'200'000) << "temp: x=1";
    QTest::addRow("noise, AV1 in one run") << "source noise.mkv"
                                           << "AV1"
                                           << "AAC"
                                           << ".mkv" << qint64(1'200'000) << QString();
}

// The file keeps to its limit, without spending far less; the passes share
// one bar that only goes forward.
void tst_SizeLimit::withinLimit()
{
    QFETCH(QString, source);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, container);
    QFETCH(qint64, limit);
    QFETCH(QString, temporary);
    const QByteArray systemTemporary = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        if (systemTemporary.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", systemTemporary);
    });
    QTemporaryDir temporaryParent;
    if (!temporary.isEmpty()) {
        const QString folder = temporaryParent.filePath(temporary);
        QVERIFY(QDir().mkpath(folder));
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    const QString destination = QStringLiteral("held %1%2").arg(QTest::currentDataTag(), container);
    const Outcome outcome = convert(source, destination, video, audio, limit);
    QVERIFY2(outcome.completed, qPrintable(outcome.message));
    const qint64 bytes = QFileInfo(dir.filePath(destination)).size();
    QVERIFY2(bytes <= limit, qPrintable(QString::number(bytes)));
    // A limit is there to be used: a file far below it wasted its picture.
    QVERIFY2(bytes > limit * 6 / 10, qPrintable(QString::number(bytes)));
    QVERIFY(outcome.encodes >= 1 && outcome.encodes <= 2);
    QVERIFY(!outcome.progress.isEmpty());
    if (outcome.encodes == 1) {
        for (qsizetype i = 1; i < outcome.progress.size(); ++i)
            QVERIFY2(outcome.progress.at(i) >= outcome.progress.at(i - 1),
                     qPrintable(QStringLiteral("%1 after %2")
                                    .arg(outcome.progress.at(i))
                                    .arg(outcome.progress.at(i - 1))));
    }
    QVERIFY(outcome.progress.constLast() > 0.9 && outcome.progress.constLast() <= 1.0);
    // Nor anywhere but their own folder, which goes with the run.
    if (!temporary.isEmpty()) {
        const QStringList left =
            QDir(temporaryParent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{temporary});
        QVERIFY(QDir(temporaryParent.filePath(temporary)).isEmpty());
    }
    // The passes' statistics never go beside the user's files.
    for (const QString &name : leftIn(dir.path()))
        QVERIFY2(name.startsWith(u"held ") && !name.endsWith(u".log") && !name.contains(u"mbtree"),
                 qPrintable(name));
}

void tst_SizeLimit::overshoot_data()
{
    QTest::addColumn<QString>("video");
    // The first encode's rate, then the second's (0: as worked out).
    QTest::addColumn<qint64>("firstRate");
    QTest::addColumn<qint64>("secondRate");
    QTest::addColumn<bool>("kept");

    QTest::addRow("too large once, then within")
        << "H.264" << qint64(2'000'000) << qint64(0) << true;
    QTest::addRow("too large twice: nothing kept")
        << "H.264" << qint64(2'000'000) << qint64(2'000'000) << false;
    QTest::addRow("one run, too large twice: nothing kept")
        << "AV1" << qint64(2'000'000) << qint64(2'000'000) << false;
}

// An encode made to come out too large: the next is held lower; a second
// that is still too large fails in plain figures and leaves nothing.
void tst_SizeLimit::overshoot()
{
    QFETCH(QString, video);
    QFETCH(qint64, firstRate);
    QFETCH(qint64, secondRate);
    QFETCH(bool, kept);
    const qint64 limit = 1'000'000;
    const QString destination = QStringLiteral("over %1.mkv").arg(QTest::currentDataTag());
    QList<qint64> given;
    const Outcome outcome =
        convert("source noise.mkv", destination, video, "AAC", limit, [&](int encode, qint64 rate) {
            const qint64 forced = encode == 1 ? firstRate : secondRate;
            given << (forced > 0 ? forced : rate);
            return given.constLast();
        });
    QCOMPARE(outcome.encodes, 2);
    QCOMPARE(given.size(), 2);
    if (secondRate == 0) {
        // Lowered by what the first was over: well below the first's rate.
        QVERIFY2(given.at(1) < given.at(0) / 2, qPrintable(QString::number(given.at(1))));
    }
    QCOMPARE(outcome.completed, kept);
    const QFileInfo written(dir.filePath(destination));
    if (kept) {
        QVERIFY(written.size() <= limit);
        // Two encodes, four passes, one bar: it never starts again from nothing.
        QVERIFY(outcome.progress.constFirst() < 0.25);
        QVERIFY(outcome.progress.constLast() > 0.9);
        return;
    }
    QVERIFY2(outcome.message.startsWith(u"The file came out at ") &&
                 outcome.message.endsWith(u", above the limit of 1 MB."),
             qPrintable(outcome.message));
    QVERIFY(!written.exists());
    // No part file is left beside it either.
    for (const QString &name : leftIn(dir.path()))
        QVERIFY2(!name.startsWith(u'.' + destination.chopped(4)), qPrintable(name));
}

void tst_SizeLimit::refusedBeforeStart_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("expected");

    QTest::addRow("not a size") << "H.264"
                                << "AAC"
                                << "big"
                                << "Write the size limit in MB, such as 25 or 8.5.";
    QTest::addRow("no size") << "H.264"
                             << "AAC"
                             << "0"
                             << "Write the size limit in MB, such as 25 or 8.5.";
    QTest::addRow("a copy") << "Same as source"
                            << "AAC"
                            << "5"
                            << "A size limit needs the video encoded: choose a video codec.";
    QTest::addRow("no level for the sound") << "H.264"
                                            << "FLAC"
                                            << "5"
                                            << "FLAC cannot be held to a size.";
    QTest::addRow("ProRes") << "ProRes"
                            << "AAC"
                            << "5"
                            << "ProRes cannot be held to a size.";
    // 20 s of 160 kb/s sound and 100 kb/s of picture, with Matroska's own bytes.
    QTest::addRow("too small") << "H.264"
                               << "AAC"
                               << "0.5"
                               << "Too small for this file: at least 0.7 MB.";
    QTest::addRow("just enough") << "H.264"
                                 << "AAC"
                                 << "0.7" << QString();
    QTest::addRow("decimal comma") << "H.264"
                                   << "AAC"
                                   << "0,7" << QString();
}

// What is said before Start, as the window and the command line say it.
void tst_SizeLimit::refusedBeforeStart()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, limit);
    QFETCH(QString, expected);
    ChoiceInput input;
    input.videoLabel = video;
    input.audioLabel = audio;
    input.quality = QStringLiteral("Size limit");
    input.sizeLimit = limit;
    const MediaDescription description = describe(dir.filePath("source testsrc2.mkv"));
    QVERIFY(description.readable);
    QCOMPARE(ChoiceCheck::limitProblem(input, description, QStringLiteral(".mkv")), expected);
    // Its length unknown, nothing can be held to a size.
    MediaDescription unknown = description;
    unknown.durationMsecs = -1;
    if (expected.isEmpty())
        QCOMPARE(ChoiceCheck::limitProblem(input, unknown, QStringLiteral(".mkv")),
                 QStringLiteral("The source's length is unknown, so it cannot be held to a size."));
}

QTEST_GUILESS_MAIN(tst_SizeLimit)
#include "tst_sizelimit.moc"
