#include "mediafixtures.h"
#include "sizeestimate.h"
#include "videofileconverter.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The size of a destination worked out before converting, against the file
// that the job then really writes from generated sources with the stand-in
// tool: copies, encoders held to a rate, PCM and the containers' own bytes
// are exact to a few hundredths; what depends on the picture waits for
// sampling.
class tst_SizeEstimate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void againstRealFiles_data();
    void againstRealFiles();
    void sizeLimit();

private:
    MediaDescription describe(const QString &path);

    QTemporaryDir dir;
};

namespace {

const QString quillrun = QStringLiteral(QUILLRUN_PATH);

} // namespace

void tst_SizeEstimate::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for real conversions");
    QVERIFY(dir.isValid());
    // The tool's lines would bury a failure's message.
    QLoggingCategory::setFilterRules(QStringLiteral("ostrevan.tool.debug=false"));
    const QStringList picture =
        MediaFixtures::lavfi(QStringLiteral("testsrc2=duration=20:size=320x240:rate=25"));
    const QStringList sound =
        MediaFixtures::lavfi(QStringLiteral("sine=duration=20:sample_rate=48000"));
    const QStringList x264{"-c:v", "libx264", "-preset", "ultrafast"};
    const QStringList aac{"-ac", "2", "-c:a", "aac", "-b:a", "128k"};
    // MP4 gives each stream's rate; Matroska gives only the whole file's.
    const QList<QPair<QString, QStringList>> sources{
        {"tone.wav", sound + QStringList{"-ac", "2", "-c:a", "pcm_s16le"}},
        {"quiet.m4a", MediaFixtures::lavfi(QStringLiteral("anullsrc=duration=20")) + aac},
        {"music.m4a", sound + aac},
        {"film.mp4", picture + sound + x264 + aac},
        {"film.mkv", picture + sound + x264 + aac},
        {"master.mkv", picture + sound + x264 + QStringList{"-ac", "2", "-c:a", "pcm_s16le"}},
    };
    for (const auto &[name, args] : sources) {
        QString error;
        QVERIFY2(MediaFixtures::runFfmpeg(args + QStringList{dir.filePath(name)}, &error),
                 qPrintable(error));
    }
}

// As the program describes a source: what the tool prints for it.
MediaDescription tst_SizeEstimate::describe(const QString &path)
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

void tst_SizeEstimate::againstRealFiles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<ChoiceTable::Quality>("quality");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    // The source's streams that only sampling can size; none: the estimate is exact.
    QTest::addColumn<QList<int>>("sampled");

    using Q = ChoiceTable::Quality;
    const QString same = QStringLiteral("Same as source");
    const QString none = QStringLiteral("None");
    QTest::addRow("copies, each stream's own rate")
        << "film.mp4"
        << "copy.mkv" << same << same << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("copies, the overall rate shared by streams that give none")
        << "film.mkv"
        << "copy.mp4" << same << same << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("a copy without its own rate, beside PCM encoded to AAC")
        << "master.mkv"
        << "aac.mp4" << same << "AAC" << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("AAC held to its rate")
        << "tone.wav"
        << "high.m4a" << none << "AAC" << Q::High << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("AC-3 held to its rate")
        << "tone.wav"
        << "small.ac3" << none << "AC-3" << Q::Small << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("PCM copied") << "tone.wav"
                                << "copy.wav" << none << same << Q::Standard << qint64(-1)
                                << qint64(-1) << QList<int>{};
    QTest::addRow("PCM encoded") << "music.m4a"
                                 << "mulaw.wav" << none << "G.711" << Q::Standard << qint64(-1)
                                 << qint64(-1) << QList<int>{};
    QTest::addRow("MPEG-TS, its packets' own bytes")
        << "film.mp4"
        << "copy.ts" << same << same << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{};
    QTest::addRow("a part, copied") << "music.m4a"
                                    << "part.mkv" << none << same << Q::Standard << qint64(3000)
                                    << qint64(13000) << QList<int>{};
    QTest::addRow("a part, encoded")
        << "tone.wav"
        << "part.m4a" << none << "AAC" << Q::Small << qint64(5000) << qint64(12000) << QList<int>{};
    // Known only after converting: the size depends on the picture.
    // AAC of silence comes out far below its rate.
    QTest::addRow("AAC of a silent source, sampled")
        << "quiet.m4a"
        << "again.m4a" << none << "AAC" << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{0};
    QTest::addRow("video encoded, sampled")
        << "film.mp4"
        << "x264.mkv"
        << "H.264"
        << "AAC" << Q::Standard << qint64(-1) << qint64(-1) << QList<int>{0};
    QTest::addRow("a copy that shares its rate with an encoded stream, sampled")
        << "film.mkv"
        << "shared.mkv" << same << "AC-3" << Q::Standard << qint64(-1) << qint64(-1)
        << QList<int>{0};
}

void tst_SizeEstimate::againstRealFiles()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(ChoiceTable::Quality, quality);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QList<int>, sampled);

    ConversionRequest request;
    request.source = dir.filePath(source);
    request.destination = dir.filePath(destination);
    request.videoLabel = video;
    request.audioLabel = audio;
    request.description = describe(request.source);
    QVERIFY(request.description.readable);
    request.choices.quality = quality;
    request.choices.fromMsecs = from;
    request.choices.toMsecs = to;

    const SizeEstimate estimate = SizeEstimate::of(request);
    QCOMPARE(estimate.toSample(), sampled);
    // The sources are 20 s long; AAC's last frame may add a few hundredths.
    const qint64 length = to >= 0 ? to - std::max<qint64>(from, 0) : 20000;
    QVERIFY2(std::abs(estimate.durationMsecs - length) <= 50,
             qPrintable(QString::number(estimate.durationMsecs)));
    if (!sampled.isEmpty()) {
        QVERIFY(!estimate.isKnown());
        QCOMPARE(estimate.bytes(), qint64(-1));
        return;
    }
    QVERIFY(estimate.isKnown());
    if (video == QLatin1String("Same as source"))
        QCOMPARE(QStringLiteral("%1x%2").arg(estimate.width).arg(estimate.height),
                 QStringLiteral("320x240"));

    VideoFileConverter job;
    job.setToolLocations(quillrun, QStringLiteral("/nonexistent/Quillrun"));
    QSignalSpy completed(&job, &VideoFileConverter::completed);
    QSignalSpy aborted(&job, &VideoFileConverter::aborted);
    QVERIFY(job.start(request.source, request.destination, video, audio, request.description,
                      request.choices));
    QTRY_VERIFY_WITH_TIMEOUT(completed.size() + aborted.size() > 0, 300000);
    QVERIFY2(aborted.isEmpty(), qPrintable(aborted.value(0).value(0).toString()));

    const qint64 real = QFileInfo(request.destination).size();
    const qint64 guessed = estimate.bytes();
    const double error = double(guessed - real) / double(real);
    QVERIFY2(std::abs(error) <= 0.02,
             qPrintable(QStringLiteral("estimated %1 bytes, written %2 (%3 %), overhead %4")
                            .arg(guessed)
                            .arg(real)
                            .arg(error * 100, 0, 'f', 2)
                            .arg(estimate.overheadBytes())));
}

// The video's share of a limit, and the smallest limit that leaves it any.
void tst_SizeEstimate::sizeLimit()
{
    // 25 MB for 100 s with 2 MB of audio and 0.1 MB of overhead: 22.9 MB of video.
    const SizeLimit::VideoRate fits = SizeLimit::videoRate(25'000'000, 100'000, 2'000'000, 100'000);
    QVERIFY(fits.fits());
    QCOMPARE(fits.bitsPerSecond, qint64(22'900'000) * 8 / 100);
    // The audio alone nearly fills it: too small, and what would do.
    const SizeLimit::VideoRate tooSmall =
        SizeLimit::videoRate(2'000'000, 100'000, 2'000'000, 100'000);
    QVERIFY(!tooSmall.fits());
    QVERIFY(tooSmall.smallestLimitBytes > 2'100'000 + SizeLimit::minimumVideoBitRate * 100 / 8);
    // The smallest said to do is enough for the least picture once the first
    // encode aims below it; a byte less is not.
    const SizeLimit::VideoRate least =
        SizeLimit::videoRate(tooSmall.smallestLimitBytes, 100'000, 2'000'000, 100'000);
    QVERIFY(least.fits());
    QVERIFY(qint64(double(least.bitsPerSecond) * SizeLimit::firstAim) >=
            SizeLimit::minimumVideoBitRate);
    QVERIFY(
        !SizeLimit::videoRate(tooSmall.smallestLimitBytes - 1, 100'000, 2'000'000, 100'000).fits());

    // A film held to a limit is said to be at most the limit, with nothing to
    // sample, and weighs what the first encode aims at.
    ConversionRequest request;
    request.source = dir.filePath(QStringLiteral("film.mp4"));
    request.destination = dir.filePath(QStringLiteral("held.mkv"));
    request.videoLabel = QStringLiteral("H.264");
    request.audioLabel = QStringLiteral("AAC");
    request.description = describe(request.source);
    QVERIFY(request.description.readable);
    request.choices.quality = ChoiceTable::Quality::SizeLimit;
    request.choices.sizeLimitBytes = 2'000'000;
    const SizeEstimate held = SizeEstimate::of(request);
    QVERIFY(held.toSample().isEmpty());
    QVERIFY2(held.text().startsWith(QStringLiteral("At most 2.0 MB · 0:20")),
             qPrintable(held.text()));
    QVERIFY2(held.bytes() <= 2'000'000 && held.bytes() >= 1'900'000,
             qPrintable(QString::number(held.bytes())));
    // Too small for the least picture: not known, as without a limit.
    request.choices.sizeLimitBytes = 500'000;
    QCOMPARE(SizeEstimate::of(request).toSample(), QList<int>{0});
}

QTEST_GUILESS_MAIN(tst_SizeEstimate)
#include "tst_sizeestimate.moc"
