#include "mediafixtures.h"
#include "sizesampler.h"
#include "toolprocesses.h"
#include "videofileconverter.h"

#include <QFile>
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
    void runs_data();
    void runs();
    void weighed();
    void versions_data();
    void versions();
    void keyframes_data();
    void keyframes();
    void spread_data();
    void spread();
    void rangeText_data();
    void rangeText();
    void againstRealFiles_data();
    void againstRealFiles();
    void damagedAfterSeek_data();
    void damagedAfterSeek();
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

// An estimate of one video stream (index 0) yet to be sampled, in Matroska.
SizeEstimate videoAlone(qint64 durationMsecs)
{
    SizeEstimate estimate;
    estimate.container = QStringLiteral(".mkv");
    estimate.durationMsecs = durationMsecs;
    StreamSize video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    estimate.streams << video;
    return estimate;
}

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

    QTest::addRow("short: whole") << qint64(-1) << qint64(5000) << QList<Piece>{{0, 5000}};
    QTest::addRow("short part: whole, from its start")
        << qint64(5000) << qint64(6000) << QList<Piece>{{5000, 6000}};
    QTest::addRow("half a minute: three of the shortest")
        << qint64(-1) << qint64(24000) << QList<Piece>{{3500, 1000}, {11500, 1000}, {19500, 1000}};
    QTest::addRow("ten minutes: six of 4 s")
        << qint64(0) << qint64(600000)
        << QList<Piece>{{48000, 4000},  {148000, 4000}, {248000, 4000},
                        {348000, 4000}, {448000, 4000}, {548000, 4000}};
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
    if (length >= 90000)
        QVERIFY2(sampled * 25 <= length, qPrintable(QString::number(sampled)));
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

    const QStringList args = SizeSampler::arguments(r, {0}, {{75000, 2000}});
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
    const QStringList sound = SizeSampler::arguments(r, {1}, {{0, 8000}});
    QVERIFY(!sound.contains(QStringLiteral("-vf")));
    QVERIFY(sound.contains(QStringLiteral("1:1")));
    QVERIFY(!sound.contains(QStringLiteral("1:0")));
    const QStringList both = SizeSampler::arguments(r, {0, 1}, {{0, 8000}});
    QCOMPARE(both.mid(6, 4), (QStringList{"-map", "1:0", "-map", "1:1"}));

    // Several pieces in one run: an opening of the source each, read in the
    // order the tool lists them (piece by piece, stream by stream).
    const QStringList three = SizeSampler::arguments(r, {0, 1}, {{0, 1000}, {20000, 1000}});
    QCOMPARE(three.mid(0, 16),
             (QStringList{"-i", "/films/-film.mkv", "-t", "1.000", "-i", "/films/-film.mkv", "-ss",
                          "20.000", "-t", "1.000", "-i", "/films/-film.mkv", "-map", "1:0", "-map",
                          "1:1"}));
    QCOMPARE(three.mid(16, 4), (QStringList{"-map", "2:0", "-map", "2:1"}));
    QCOMPARE(three.count(QStringLiteral("-vf")), 1);
    QCOMPARE(three.mid(three.size() - 3), (QStringList{"-f", "framecrc", "-"}));

    // An odd side is made even with the filter the run has, or H.264 refuses it.
    ConversionRequest odd = r;
    odd.choices.pictureHeight = 0;
    odd.description.streams[0].width = 720;
    odd.description.streams[0].height = 405;
    const QStringList run = ToolArguments::build(odd);
    const QStringList evened = SizeSampler::arguments(odd, {0}, {{0, 1000}});
    QVERIFY(run.indexOf(QStringLiteral("-vf")) > 0);
    QCOMPARE(evened.value(evened.indexOf(QStringLiteral("-vf")) + 1),
             run.value(run.indexOf(QStringLiteral("-vf")) + 1));
}

// Large pictures take a run of the tool per piece: every piece of a run has
// an encoder of its own at the same time.
void tst_SizeSampler::runs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QList<int>>("perRun");

    QTest::addRow("small picture, three pieces") << 320 << 180 << 3 << QList<int>{3};
    QTest::addRow("full HD, six pieces") << 1920 << 1080 << 6 << QList<int>{3, 3};
    QTest::addRow("4K, three pieces") << 3840 << 2160 << 3 << QList<int>{1, 1, 1};
    QTest::addRow("sound alone, four pieces") << 0 << 0 << 4 << QList<int>{3, 1};
}

void tst_SizeSampler::runs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pieces);
    QFETCH(QList<int>, perRun);

    MediaDescription source;
    if (width > 0) {
        MediaStream video;
        video.kind = MediaStream::Kind::Video;
        video.width = width;
        video.height = height;
        source.streams << video;
    }
    QList<Piece> list;
    for (int i = 0; i < pieces; ++i)
        list.append({i * 60000, 2000});
    const QList<QList<Piece>> runs = SizeSampler::runs(list, source);
    QList<int> sizes;
    QList<Piece> joined;
    for (const QList<Piece> &run : runs) {
        sizes << int(run.size());
        joined += run;
    }
    QCOMPARE(sizes, perRun);
    QCOMPARE(joined, list);
}

// What the tool lists for two pieces of video and sound: sizes, durations,
// the first packet and the keyframes after it, per piece and stream. The
// lines are as ffmpeg 4.1 to 7.1 print them; 7.1 adds side data after a
// keyframe's checksum.
void tst_SizeSampler::weighed()
{
    const QString printed = QStringLiteral(
        "#software: Lavf59.27.100\n"
        "#tb 0: 1/25\n#media_type 0: video\n#codec_id 0: h264\n#dimensions 0: 320x180\n"
        "#tb 1: 1/48000\n#media_type 1: audio\n#codec_id 1: opus\n"
        "#tb 2: 1/25\n#media_type 2: video\n"
        "#tb 3: 1/48000\n#media_type 3: audio\n"
        "0,         -2,          0,        1,    20000, 0x1a2b3c4d, S=1,       40, 0x00000001\n"
        "1,       -312,       -312,      960,      100, 0x0f0f0f0f\n"
        "2,         -2,          0,        1,    30000, 0x1a2b3c4e\n"
        "0,         -1,          2,        1,     1000, 0x1a2b3c4f, F=0x0\n"
        "3,       -312,       -312,      960,      120, 0x0f0f0f0e\n"
        "1,        648,        648,      960,      110, 0x0f0f0f0d\n"
        "0,          0,          1,        1,     1200, 0x1a2b3c50, F=0x0\n"
        "2,         -1,          1,        1,     9000, 0x1a2b3c51\n"
        "0,          1,          3,        1,    18000, 0x1a2b3c52\n"
        "2,          0,          2,        1,     1500, 0x1a2b3c53, F=0x0\n");
    const QList<QList<SizeSampler::Weighed>> pieces = SizeSampler::weighed(printed, 2, 2);
    QCOMPARE(pieces.size(), 2);
    const SizeSampler::Weighed &video = pieces.at(0).at(0);
    QCOMPARE(video.bytes, qint64(40200));
    QCOMPARE(video.packets, 4);
    QCOMPARE(video.firstBytes, qint64(20000));
    QCOMPARE(video.laterKeyframes, 1);
    QCOMPARE(video.durationMsecs, qint64(160));
    const SizeSampler::Weighed &sound = pieces.at(0).at(1);
    QCOMPARE(sound.bytes, qint64(210));
    QCOMPARE(sound.durationMsecs, qint64(40));
    QCOMPARE(pieces.at(1).at(0).bytes, qint64(40500));
    QCOMPARE(pieces.at(1).at(0).laterKeyframes, 1);
    QCOMPARE(pieces.at(1).at(1).packets, 1);
    // An output stream beyond those asked for is left out, not miscounted.
    QCOMPARE(SizeSampler::weighed(printed, 2, 1).size(), 1);
}

void tst_SizeSampler::versions_data()
{
    QTest::addColumn<QString>("version");
    for (const char *version : {"4.1", "5.1", "7.1"})
        QTest::addRow("%s", version) << QString::fromLatin1(version);
}

// The same two pieces (H.264 and Opus, 0.2 s each) as each version lists
// them: read alike, though 4.1 and 7.1 add side data and checksums differ.
void tst_SizeSampler::versions()
{
    QFETCH(QString, version);

    QFile file(QStringLiteral(OSTREVAN_FRAMECRC "/%1.txt").arg(version));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QList<SizeSampler::Weighed>> pieces =
        SizeSampler::weighed(QString::fromUtf8(file.readAll()), 2, 2);
    QCOMPARE(pieces.size(), 2);
    const qint64 videoBytes[] = {5398, 6247};
    for (int p = 0; p < 2; ++p) {
        const SizeSampler::Weighed &video = pieces.at(p).at(0);
        QCOMPARE(video.packets, 5);
        QCOMPARE(video.bytes, videoBytes[p]);
        QCOMPARE(video.laterKeyframes, 0);
        QCOMPARE(video.durationMsecs, qint64(200));
        const SizeSampler::Weighed &sound = pieces.at(p).at(1);
        QCOMPARE(sound.packets, 11);
        QCOMPARE(sound.laterKeyframes, 10);
        // Opus sizes differ a little between libopus versions.
        QVERIFY2(sound.bytes > 2000 && sound.bytes < 2300,
                 qPrintable(QString::number(sound.bytes)));
        QCOMPARE(sound.durationMsecs, qint64(206));
    }
}

// A piece's first keyframe stands for the whole part's keyframes only: the
// part has it once, and then one at each of the encoder's intervals.
void tst_SizeSampler::keyframes_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("laterKeyframes");
    QTest::addColumn<qint64>("expectedBytes");

    // Three pieces of 1 s at 25 fps, each a keyframe of 50 kB and 24
    // pictures of 1 kB; the part is 100 s: 2500 pictures of 1 kB, and the
    // excess of 49 kB per keyframe.
    QTest::addRow("one keyframe in the whole (unknown interval)")
        << 0 << 0 << qint64(2'500'000 + 49'000);
    QTest::addRow("a keyframe each 250 pictures") << 250 << 0 << qint64(2'500'000 + 11 * 49'000);
    // A short interval shows in the pieces themselves: not counted twice.
    QTest::addRow("a keyframe each 12 pictures, seen in the pieces")
        << 12 << 2 << qint64(2'500'000 + 49'000);
}

void tst_SizeSampler::keyframes()
{
    QFETCH(int, interval);
    QFETCH(int, laterKeyframes);
    QFETCH(qint64, expectedBytes);

    SizeEstimate estimate = videoAlone(100000);
    QList<Piece> pieces;
    QList<QList<SizeSampler::Weighed>> results;
    for (int i = 0; i < 3; ++i) {
        pieces.append({i * 30000, 1000});
        SizeSampler::Weighed w;
        // Keyframes seen later weigh as the others here: only their count matters.
        w.bytes = 50000 + 24 * 1000;
        w.durationMsecs = 1000;
        w.packets = 25;
        w.firstBytes = 50000;
        w.laterKeyframes = laterKeyframes;
        results.append({w});
    }
    SizeSampler::conclude(&estimate, {0}, pieces, results, {interval});
    const qint64 bytes = estimate.streams.at(0).bitRate * 100 / 8;
    QVERIFY2(std::abs(bytes - expectedBytes) <= expectedBytes / 100,
             qPrintable(QStringLiteral("%1 against %2").arg(bytes).arg(expectedBytes)));
    QVERIFY(!estimate.hasSpread());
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

    SizeEstimate estimate = videoAlone(100000);
    QList<Piece> pieces;
    QList<QList<SizeSampler::Weighed>> results;
    for (int i = 0; i < pieceBytes.size(); ++i) {
        pieces.append({i * 10000, 2000});
        // The packets' own durations: 2 s, but for the first, which the tool left out.
        SizeSampler::Weighed w;
        w.bytes = pieceBytes.at(i);
        w.durationMsecs = i == 0 ? 0 : 2000;
        results.append({w});
    }
    SizeSampler::conclude(&estimate, {0}, pieces, results, {0});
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
                                                << "AAC" << qint64(6000) << qint64(11000) << 0.03;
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

void tst_SizeSampler::damagedAfterSeek_data()
{
    QTest::addColumn<qint64>("from");

    QTest::addRow("the whole file") << qint64(-1);
    QTest::addRow("a part") << qint64(4000);
}

// A source whose keyframes do not decode alone: where the tool says that a
// seek gave damaged pictures, each piece is encoded again, decoded from the
// source's start as the real run then decodes it. The tool here is Quillrun
// behind a script that says so of every seek.
void tst_SizeSampler::damagedAfterSeek()
{
    QFETCH(qint64, from);

    const QString record =
        dir.filePath(QStringLiteral("seeks %1.txt").arg(QTest::currentDataTag()));
    const QString tool = dir.filePath(QStringLiteral("damaging"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral(
            "#!/bin/sh\n"
            "printf '%s\\n' \"$*\" >> '%1'\n"
            "seek=0\n"
            "for a in \"$@\"; do\n"
            "  case $a in\n"
            "  -ss) seek=1 ;;\n"
            "  -i) if [ $seek = 1 ]; then\n"
            "        echo '[h264 @ 0x1] error while decoding MB 21 0, bytestream 4895' >&2\n"
            "        break\n"
            "      fi ;;\n"
            "  esac\n"
            "done\n"
            "exec '%2' \"$@\"\n")
            .arg(record, quillrun)
            .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    ConversionRequest r = request("card.mkv", "card.mp4", "H.264", "AAC");
    QVERIFY(r.description.readable);
    r.choices.fromMsecs = from;
    const SizeEstimate before = SizeEstimate::of(r);
    SizeSampler sampler;
    sampler.setToolLocations(tool, noTool);
    QSignalSpy sampled(&sampler, &SizeSampler::sampled);
    sampler.sample(r, before);
    QTRY_VERIFY_WITH_TIMEOUT(sampled.size() == 1, 300000);
    QVERIFY(sampled.at(0).at(0).value<SizeEstimate>().isKnown());

    QFile runs(record);
    QVERIFY(runs.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(runs.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The pieces side by side, then each alone, decoded from the source's
    // start up to its end and cut after the inputs.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).count(QStringLiteral(" -ss ")) == 3, qPrintable(lines.at(0)));
    const QList<Piece> pieces = SizeSampler::pieces(from, before.durationMsecs);
    for (int i = 1; i < 4; ++i) {
        const QString &line = lines.at(i);
        const Piece &piece = pieces.at(i - 1);
        QVERIFY2(line.contains(QStringLiteral(" -t %1 -i ")
                                   .arg(PartTimes::forTool(piece.fromMsecs + piece.lengthMsecs))),
                 qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral(" -ss %1 -t 1.000 -f framecrc -")
                                   .arg(PartTimes::forTool(piece.fromMsecs))),
                 qPrintable(line));
        QCOMPARE(line.count(QStringLiteral(" -ss ")), 1);
    }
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
