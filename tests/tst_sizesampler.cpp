#include "mediafixtures.h"
#include "sizesampler.h"
#include "toolprocesses.h"
#include "videofileconverter.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The size of what depends on the content, from pieces of the source encoded
// by the stand-in tool, against the file the job then really writes; the
// pieces' layout and the arithmetic that makes a range of them; and a
// sampling dropped part way leaves no tool behind.
class tst_SizeSampler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pieces_data();
    void pieces();
    void arguments();
    void spread_data();
    void spread();
    void rangeText_data();
    void rangeText();
    void againstRealFiles_data();
    void againstRealFiles();
    void dropped_data();
    void dropped();

private:
    MediaDescription describe(const QString &path);
    ConversionRequest request(const QString &source, const QString &destination,
                              const QString &video, const QString &audio);

    QTemporaryDir dir;
};

namespace {

const QString quillrun = QStringLiteral(QUILLRUN_PATH);
const QString noTool = QStringLiteral("/nonexistent/Quillrun");

using Piece = SizeSampler::Piece;

} // namespace

void tst_SizeSampler::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed for real conversions");
    QVERIFY(dir.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("ostrevan.tool.debug=false"));
    // Three kinds of picture: a test card that moves a little, a zoom that
    // gains detail, and noise that no encoder can shrink. Kept at high
    // quality so that the encode under test decides their sizes.
    const QStringList sound = MediaFixtures::lavfi(QStringLiteral("sine=sample_rate=48000"));
    const QStringList keep{"-t",   "24", "-c:v", "libx264", "-preset", "ultrafast",
                           "-crf", "10", "-c:a", "aac",     "-b:a",    "128k"};
    const QList<QPair<QString, QString>> sources{
        {"card.mkv", "testsrc2=size=320x240:rate=25"},
        {"zoom.mkv", "mandelbrot=size=320x240:rate=25"},
        {"noise.mkv", "nullsrc=size=320x240:rate=25,geq=lum='random(1)*255':cb=128:cr=128"},
    };
    for (const auto &[name, graph] : sources) {
        QString error;
        QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(graph) + sound + keep +
                                              QStringList{dir.filePath(name)},
                                          &error),
                 qPrintable(error));
    }
}

MediaDescription tst_SizeSampler::describe(const QString &path)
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

ConversionRequest tst_SizeSampler::request(const QString &source, const QString &destination,
                                           const QString &video, const QString &audio)
{
    ConversionRequest r;
    r.source = dir.filePath(source);
    r.destination = dir.filePath(destination);
    r.videoLabel = video;
    r.audioLabel = audio;
    r.description = describe(r.source);
    return r;
}

void tst_SizeSampler::pieces_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<Piece>>("expected");

    QTest::addRow("short: whole") << qint64(-1) << qint64(8000) << QList<Piece>{{0, 8000}};
    QTest::addRow("short part: whole, from its start")
        << qint64(5000) << qint64(12000) << QList<Piece>{{5000, 12000}};
    QTest::addRow("half a minute: three of the shortest")
        << qint64(-1) << qint64(24000) << QList<Piece>{{3000, 2000}, {11000, 2000}, {19000, 2000}};
    QTest::addRow("ten minutes: six of 5 s")
        << qint64(0) << qint64(600000)
        << QList<Piece>{{47500, 5000},  {147500, 5000}, {247500, 5000},
                        {347500, 5000}, {447500, 5000}, {547500, 5000}};
    QTest::addRow("two hours from a minute in: six of the longest")
        << qint64(60000) << qint64(7200000)
        << QList<Piece>{{655000, 10000},  {1855000, 10000}, {3055000, 10000},
                        {4255000, 10000}, {5455000, 10000}, {6655000, 10000}};
    QTest::addRow("no length") << qint64(-1) << qint64(-1) << QList<Piece>{};
}

// Inside the part, spread through it, and a small share of it once it is long.
void tst_SizeSampler::pieces()
{
    QFETCH(qint64, from);
    QFETCH(qint64, length);
    QFETCH(QList<Piece>, expected);

    const QList<Piece> list = SizeSampler::pieces(from, length);
    QCOMPARE(list, expected);
    qint64 sampled = 0;
    for (const Piece &piece : list) {
        QVERIFY(piece.fromMsecs >= std::max<qint64>(from, 0));
        QVERIFY(piece.fromMsecs + piece.lengthMsecs <= std::max<qint64>(from, 0) + length);
        sampled += piece.lengthMsecs;
    }
    if (length >= 120000)
        QVERIFY2(sampled * 20 <= length, qPrintable(QString::number(sampled)));
}

// The real run's codec, quality and picture, one piece of the part, the
// sampled stream alone, listed rather than written.
void tst_SizeSampler::arguments()
{
    ConversionRequest r;
    r.source = QStringLiteral("/films/-film.mkv");
    r.destination = QStringLiteral("/films/out.mp4");
    r.videoLabel = QStringLiteral("H.264");
    r.audioLabel = QStringLiteral("Opus");
    r.choices.quality = ChoiceTable::Quality::Small;
    r.choices.pictureHeight = 480;
    r.choices.fromMsecs = 60000;
    r.description.readable = true;
    MediaStream video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    MediaStream audio;
    audio.index = 1;
    audio.kind = MediaStream::Kind::Audio;
    r.description.streams << video << audio;

    const QStringList args = SizeSampler::arguments(r, {0}, {75000, 2000});
    const QStringList expected =
        QStringList{"-i", "/films/-film.mkv", "-ss",  "75.000", "-t", "2.000",
                    "-i", "/films/-film.mkv", "-map", "1:0"} +
        ToolArguments::codecs(r.videoLabel, r.audioLabel) +
        ToolArguments::quality(r.videoLabel, r.audioLabel, ChoiceTable::Quality::Small) +
        QStringList{"-vf", ToolArguments::fitFilter(480), "-f", "framecrc", "-"};
    QCOMPARE(args, expected);
    QVERIFY(args.contains(QStringLiteral("libx264")));
    QVERIFY(args.contains(QStringLiteral("28")));

    // Sound alone: no picture filter, both streams' maps when both are sampled.
    const QStringList sound = SizeSampler::arguments(r, {1}, {0, 8000});
    QVERIFY(!sound.contains(QStringLiteral("-vf")));
    QVERIFY(sound.contains(QStringLiteral("1:1")));
    QVERIFY(!sound.contains(QStringLiteral("1:0")));
    const QStringList both = SizeSampler::arguments(r, {0, 1}, {0, 8000});
    QCOMPARE(both.mid(6, 4), (QStringList{"-map", "1:0", "-map", "1:1"}));
}

void tst_SizeSampler::spread_data()
{
    QTest::addColumn<QList<qint64>>("pieceBytes");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<bool>("ranged");

    // Three pieces of 2 s each.
    QTest::addRow("alike: one size")
        << QList<qint64>{250000, 260000, 240000} << qint64(1000000) << false;
    QTest::addRow("within 15 percent: one size")
        << QList<qint64>{250000, 285000, 215000} << qint64(1000000) << false;
    QTest::addRow("one strays: a range")
        << QList<qint64>{200000, 200000, 350000} << qint64(1000000) << true;
    QTest::addRow("one piece: never a range") << QList<qint64>{900000} << qint64(3600000) << false;
    // Calm, calm, then busy: the range stays a third either side of the rate.
    QTest::addRow("calm then busy: a range of use")
        << QList<qint64>{25000, 25000, 2450000} << qint64(3333333) << true;
}

// Pieces that agree give one rate, pieces that differ a lot a range around it.
void tst_SizeSampler::spread()
{
    QFETCH(QList<qint64>, pieceBytes);
    QFETCH(qint64, rate);
    QFETCH(bool, ranged);

    SizeEstimate estimate;
    estimate.container = QStringLiteral(".mkv");
    estimate.durationMsecs = 100000;
    StreamSize video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    estimate.streams << video;
    QList<Piece> pieces;
    QList<SizeSampler::Weighed> results;
    for (int i = 0; i < pieceBytes.size(); ++i) {
        pieces.append({i * 10000, 2000});
        // The packets' own durations: 2 s, but for the first, which the tool left out.
        results.append({{pieceBytes.at(i)}, {i == 0 ? 0 : 2000}});
    }
    SizeSampler::conclude(&estimate, {0}, pieces, results);
    QVERIFY(estimate.isKnown());
    QCOMPARE(estimate.streams.at(0).bitRate, rate);
    QCOMPARE(estimate.hasSpread(), ranged);
    if (!ranged) {
        QCOMPARE(estimate.lowBytes(), qint64(-1));
        QVERIFY2(estimate.text().startsWith(QStringLiteral("About ")), qPrintable(estimate.text()));
        return;
    }
    QVERIFY(estimate.lowBytes() < estimate.bytes());
    QVERIFY(estimate.bytes() < estimate.highBytes());
    const qint64 videoBytes = estimate.streamBytes(MediaStream::Kind::Video);
    QVERIFY2(estimate.highBytes() - estimate.bytes() <= videoBytes / 3 + 1,
             qPrintable(QString::number(estimate.highBytes())));
    QVERIFY2(estimate.bytes() - estimate.lowBytes() <= videoBytes / 3 + 1,
             qPrintable(QString::number(estimate.lowBytes())));
    QVERIFY2(!estimate.text().startsWith(QStringLiteral("About")), qPrintable(estimate.text()));
    QVERIFY2(estimate.text().contains(QStringLiteral("–")), qPrintable(estimate.text()));
}

void tst_SizeSampler::rangeText_data()
{
    QTest::addColumn<qint64>("low");
    QTest::addColumn<qint64>("high");
    QTest::addColumn<QString>("text");

    QTest::addRow("megabytes") << qint64(40'200'000) << qint64(59'700'000) << "40–60 MB";
    QTest::addRow("a few megabytes, with a decimal")
        << qint64(820'000) << qint64(1'240'000) << "0.8–1.2 MB";
    QTest::addRow("kilobytes") << qint64(400'000) << qint64(600'000) << "400–600 kB";
}

void tst_SizeSampler::rangeText()
{
    QFETCH(qint64, low);
    QFETCH(qint64, high);
    QFETCH(QString, text);
    QCOMPARE(SizeEstimate::rangeText(low, high), text);
}

void tst_SizeSampler::againstRealFiles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    // How far the estimate may be from the written file, as a share of it.
    QTest::addColumn<double>("bound");

    QTest::addRow("H.264, a test card") << "card.mkv"
                                        << "card.mkv"
                                        << "H.264"
                                        << "AAC" << qint64(-1) << qint64(-1) << 0.35;
    QTest::addRow("H.264, a zoom") << "zoom.mkv"
                                   << "zoom.mp4"
                                   << "H.264"
                                   << "AAC" << qint64(-1) << qint64(-1) << 0.35;
    QTest::addRow("H.264, noise") << "noise.mkv"
                                  << "noise.mkv"
                                  << "H.264"
                                  << "AAC" << qint64(-1) << qint64(-1) << 0.35;
    QTest::addRow("MPEG-2, a zoom") << "zoom.mkv"
                                    << "zoom-mpeg2.mkv"
                                    << "MPEG-2"
                                    << "AC-3" << qint64(-1) << qint64(-1) << 0.35;
    QTest::addRow("Vorbis, the sound alone") << "card.mkv"
                                             << "sound.ogg"
                                             << "None"
                                             << "Vorbis" << qint64(-1) << qint64(-1) << 0.35;
    // Short enough to be encoded whole: as exact as the rest of the estimate.
    QTest::addRow("H.264, a short part: whole") << "zoom.mkv"
                                                << "part.mkv"
                                                << "H.264"
                                                << "AAC" << qint64(6000) << qint64(14000) << 0.03;
}

void tst_SizeSampler::againstRealFiles()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(double, bound);

    ConversionRequest r = request(source, destination, video, audio);
    QVERIFY(r.description.readable);
    r.choices.fromMsecs = from;
    r.choices.toMsecs = to;
    const SizeEstimate before = SizeEstimate::of(r);
    QVERIFY(!before.toSample().isEmpty());

    SizeSampler sampler;
    sampler.setToolLocations(quillrun, noTool);
    QSignalSpy sampled(&sampler, &SizeSampler::sampled);
    sampler.sample(r, before);
    QVERIFY(sampler.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(sampled.size() == 1, 300000);
    QVERIFY(!sampler.isBusy());
    const SizeEstimate estimate = sampled.at(0).at(0).value<SizeEstimate>();
    QVERIFY(estimate.isKnown());
    QVERIFY(estimate.toSample().isEmpty());
    QVERIFY2(estimate.text().endsWith(before.text().section(QStringLiteral(" · "), 1)),
             qPrintable(estimate.text()));

    VideoFileConverter job;
    job.setToolLocations(quillrun, noTool);
    QSignalSpy completed(&job, &VideoFileConverter::completed);
    QSignalSpy aborted(&job, &VideoFileConverter::aborted);
    QVERIFY(job.start(r.source, r.destination, video, audio, r.description, r.choices));
    QTRY_VERIFY_WITH_TIMEOUT(completed.size() + aborted.size() > 0, 300000);
    QVERIFY2(aborted.isEmpty(), qPrintable(aborted.value(0).value(0).toString()));

    const qint64 real = QFileInfo(r.destination).size();
    const qint64 guessed = estimate.bytes();
    const double error = double(guessed - real) / double(real);
    qInfo("estimated %lld bytes (%lld to %lld), written %lld: %+.1f %%", guessed,
          estimate.lowBytes(), estimate.highBytes(), real, error * 100);
    QVERIFY2(std::abs(error) <= bound,
             qPrintable(QStringLiteral("estimated %1 bytes (%2 to %3), written %4 (%5 %)")
                            .arg(guessed)
                            .arg(estimate.lowBytes())
                            .arg(estimate.highBytes())
                            .arg(real)
                            .arg(error * 100, 0, 'f', 1)));
    if (estimate.hasSpread())
        QVERIFY(estimate.lowBytes() < guessed && guessed < estimate.highBytes());
}

void tst_SizeSampler::dropped_data()
{
    QTest::addColumn<bool>("byNewRequest");

    QTest::addRow("cancelled") << false;
    QTest::addRow("by a new request") << true;
}

// Dropped while its tool encodes: the tool goes at once, nothing is told of
// it, and a new request is answered alone.
void tst_SizeSampler::dropped()
{
    QFETCH(bool, byNewRequest);

    const ConversionRequest noise = request("noise.mkv", "noise.mp4", "H.265", "AAC");
    QVERIFY(noise.description.readable);
    QVERIFY(ToolProcesses::descendants().isEmpty());

    SizeSampler sampler;
    sampler.setToolLocations(quillrun, noTool);
    QSignalSpy sampled(&sampler, &SizeSampler::sampled);
    sampler.sample(noise, SizeEstimate::of(noise));
    QTRY_VERIFY_WITH_TIMEOUT(!ToolProcesses::descendants().isEmpty(), 30000);
    const qint64 tool = ToolProcesses::descendants().constFirst().pid;

    if (byNewRequest) {
        // Nothing of it needs sampling: answered from what it knows.
        ConversionRequest copy = noise;
        copy.videoLabel = QStringLiteral("Same as source");
        copy.audioLabel = QStringLiteral("Same as source");
        copy.destination = dir.filePath(QStringLiteral("copy.mkv"));
        sampler.sample(copy, SizeEstimate::of(copy));
        QTRY_VERIFY_WITH_TIMEOUT(ToolProcesses::gone(tool), 30000);
        QTRY_COMPARE(sampled.size(), 1);
        QCOMPARE(sampled.at(0).at(0).value<SizeEstimate>().container, QStringLiteral(".mkv"));
    } else {
        sampler.cancel();
        QVERIFY(!sampler.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(ToolProcesses::gone(tool), 30000);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(ToolProcesses::descendants().isEmpty(),
                              qPrintable(ToolProcesses::leftIn(dir.path()).join(u'\n')), 30000);
    // Nothing more arrives once the tool has gone.
    QCoreApplication::processEvents();
    QCOMPARE(sampled.size(), byNewRequest ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_SizeSampler)
#include "tst_sizesampler.moc"
