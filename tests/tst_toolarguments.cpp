/*
 * Holds the argument lists for the conversion tool to exact string lists, so that a changed order
 * fails as surely as a changed value. Most tests are a table of rows and a slot that runs once for
 * each row. The small steps (input, codecs, quality, picture, output) are compared alone, then
 * build is compared as their joined result, with and without described streams. limitedRuns is
 * checked last, since it gives one list for each run of the tool and not a single one. Filter
 * texts are taken from ToolArguments itself, so these tests fix where a filter stands and not how
 * it is worded.
 */
#include "toolarguments.h"

#include <QSize>
#include <QTest>

// Table columns store their cells by metatype, so both types are declared ahead of the first
// addColumn that uses them. The macro specialises a Qt template and has to stay outside every
// namespace.
Q_DECLARE_METATYPE(ChoiceTable::Quality)
Q_DECLARE_METATYPE(OutputChoices)

using ChoiceTable::Quality;

// Each step of the tool's argument list on its own, then the whole list
// from (codecs, quality, picture size, part) in the order the command reads.
class tst_ToolArguments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in this order. A slot ending in _data is not a test:
    // it fills the table for the slot of the same name, so the two names must change together.
    void input_data();
    void input();
    void codecsAndQuality_data();
    void codecsAndQuality();
    void picture_data();
    void picture();
    void output_data();
    void output();
    void build_data();
    void build();
    void coverKeptAsItIs();
    void oddSides_data();
    void oddSides();
    void limitedRuns_data();
    void limitedRuns();
};

namespace {

// Only the two bounds are set, in milliseconds; the other choices keep their defaults. The rows
// pass -1 for a side that is left open.
OutputChoices part(qint64 from, qint64 to)
{
    OutputChoices choices;
    choices.fromMsecs = from;
    choices.toMsecs = to;
    return choices;
}

// Computed before main starts, so fitFilter must not lean on a global of another source file,
// which may not be constructed yet.
const QString fit1080 = ToolArguments::fitFilter(1080);

} // namespace

// A whole source is opened once, with no options. A part, or timestamps to be made, adds a second
// opening of the same file, and the options stand before that one because the tool applies them to
// the next input.
void tst_ToolArguments::input_data()
{
    QTest::addColumn<OutputChoices>("choices");
    QTest::addColumn<bool>("makeTimestamps");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("whole source") << OutputChoices() << false << QStringList{"-i", "in.mkv"};
    // 41200 ms is written as seconds with three decimals, 41.200. The open end gives no -t.
    QTest::addRow("from only") << part(41200, -1) << false
                               << QStringList{"-i", "in.mkv", "-ss", "41.200", "-i", "in.mkv"};
    QTest::addRow("to only") << part(-1, 90000) << false
                             << QStringList{"-i", "in.mkv", "-t", "90.000", "-i", "in.mkv"};
    // -t takes a length and not an end point: 3000 - 1500 = 1500 ms, so 1.500 appears twice with
    // different meanings.
    QTest::addRow("from and to") << part(1500, 3000) << false
                                 << QStringList{"-i", "in.mkv", "-ss", "1.500",
                                                "-t", "1.500",  "-i",  "in.mkv"};
    // A start of zero cuts nothing and gives no -ss. The 5 ms end shows that the decimals are
    // padded: 0.005, not 0.5.
    QTest::addRow("from zero") << part(0, 5) << false
                               << QStringList{"-i", "in.mkv", "-t", "0.005", "-i", "in.mkv"};
    // The option goes before the input it is for, never before the first.
    QTest::addRow("timestamps made")
        << OutputChoices() << true
        << QStringList{"-i", "in.avi", "-fflags", "+genpts", "-i", "in.avi"};
    // With both kinds of option the order is fixed: timestamps, then start, then length, then the
    // input.
    QTest::addRow("timestamps made, a part")
        << part(1500, 3000) << true
        << QStringList{"-i",    "in.avi", "-fflags", "+genpts", "-ss",
                       "1.500", "-t",     "1.500",   "-i",      "in.avi"};
}

// The source name is read back from the second place of the expected list, so every row has to
// begin with "-i" and the name. readInput must agree with input about which opening is used: a
// list longer than two strings has a second opening, numbered 1; otherwise the only one is 0.
void tst_ToolArguments::input()
{
    QFETCH(OutputChoices, choices);
    QFETCH(bool, makeTimestamps);
    QFETCH(QStringList, expected);
    const QString source = expected.at(1);
    QCOMPARE(ToolArguments::input(source, choices, makeTimestamps), expected);
    QCOMPARE(ToolArguments::readInput(choices, makeTimestamps), expected.size() > 2 ? 1 : 0);
}

void tst_ToolArguments::codecsAndQuality_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<Quality>("level");
    QTest::addColumn<QStringList>("expected");

    // The level's number is part of the row name because the same pair of codecs comes back at
    // several levels, and the names would otherwise be equal.
    const auto row = [](const char *video, const char *audio, Quality level,
                        const QStringList &expected) {
        QTest::addRow("%s %s %d", video, audio, int(level)) << video << audio << level << expected;
    };
    // Copied streams are not encoded, so the level adds nothing. The same holds for streams left
    // out, in the next row.
    row("Same as source", "Same as source", Quality::Small, {"-c:v", "copy", "-c:a", "copy"});
    row("None", "None", Quality::High, {"-vn", "-an"});
    // The two scales run in opposite directions: from High to Small the -crf value rises, 20, 23,
    // 28, while the audio rate falls, 192k, 160k, 96k.
    row("H.264", "AAC", Quality::High,
        {"-c:v", "libx264", "-c:a", "aac", "-crf", "20", "-b:a", "192k"});
    row("H.264", "AAC", Quality::Standard,
        {"-c:v", "libx264", "-c:a", "aac", "-crf", "23", "-b:a", "160k"});
    row("H.264", "AAC", Quality::Small,
        {"-c:v", "libx264", "-c:a", "aac", "-crf", "28", "-b:a", "96k"});
    row("H.265", "AC-3", Quality::High,
        {"-c:v", "libx265", "-c:a", "ac3", "-crf", "22", "-b:a", "384k"});
    row("H.265", "AC-3", Quality::Small,
        {"-c:v", "libx265", "-c:a", "ac3", "-crf", "30", "-b:a", "160k"});
    // Not every video encoder takes -crf: MPEG-2 and MJPEG get -q:v, where a lower number is
    // better, and ProRes gets a profile. FLAC and G.711 have no rate to choose, so no -b:a
    // follows.
    row("MPEG-2", "FLAC", Quality::Small, {"-c:v", "mpeg2video", "-c:a", "flac", "-q:v", "8"});
    row("MJPEG", "G.711", Quality::High, {"-c:v", "mjpeg", "-c:a", "pcm_mulaw", "-q:v", "2"});
    row("ProRes", "None", Quality::Standard, {"-c:v", "prores_ks", "-an", "-profile:v", "2"});
    // Video and audio are judged apart: the copied video has no quality option, yet Opus still
    // gets its Small rate.
    row("Same as source", "Opus", Quality::Small,
        {"-c:v", "copy", "-c:a", "libopus", "-b:a", "64k"});
}

// The two results are joined as they are in the full command, so both codec choices must come
// before either quality option.
void tst_ToolArguments::codecsAndQuality()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(Quality, level);
    QFETCH(QStringList, expected);
    QCOMPARE(ToolArguments::codecs(video, audio) + ToolArguments::quality(video, audio, level),
             expected);
}

void tst_ToolArguments::picture_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("expected");

    // A height of 0 stands for the source's own size and adds no filter.
    QTest::addRow("same size") << "H.264" << 0 << QStringList();
    QTest::addRow("1080p") << "H.264" << 1080 << QStringList{"-vf", fit1080};
    // A copied stream is never decoded, so the tool has nothing to filter; a chosen height has to
    // be dropped here rather than passed on.
    QTest::addRow("a copy keeps its picture") << "Same as source" << 1080 << QStringList();
    QTest::addRow("no video") << "None" << 720 << QStringList();
}

// An empty plan gives the plain -vf form. The form that names one stream, needed beside a cover,
// is tested in coverKeptAsItIs and oddSides.
void tst_ToolArguments::picture()
{
    QFETCH(QString, video);
    QFETCH(int, height);
    QFETCH(QStringList, expected);
    QCOMPARE(ToolArguments::picture(video, height, StreamPlan()), expected);
}

void tst_ToolArguments::output_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("plain") << "/tmp/out.mp4" << QStringList{"/tmp/out.mp4", "-y"};
    // A name that starts with a dash would be read as an option. "./" in front names the same
    // file; an absolute path starts with a slash and needs no such help.
    QTest::addRow("relative, leading dash") << "-out.mp4" << QStringList{"./-out.mp4", "-y"};
    QTest::addRow("absolute, leading dash")
        << "/tmp/-out.mp4" << QStringList{"/tmp/-out.mp4", "-y"};
}

void tst_ToolArguments::output()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, expected);
    QCOMPARE(ToolArguments::output(destination), expected);
}

// decodeFromStart changes where the cut is made. For 4000 to 7000 ms the input is read from its
// beginning, so its -t is the end itself, 7.000, and the -ss 4.000 after the codecs then drops the
// first four seconds, which leaves three.
void tst_ToolArguments::build_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<OutputChoices>("choices");
    QTest::addColumn<bool>("decodeFromStart");
    QTest::addColumn<QStringList>("expected");

    const QStringList in{"-i", "in.mkv"};
    const QStringList out{"out.mp4", "-y"};
    const QStringList standard{"-c:v", "libx264", "-c:a", "aac", "-crf", "23", "-b:a", "160k"};
    // From 60000 to 120500 ms gives a start of 60.000 and a length of 60.500.
    OutputChoices small720 = part(60000, 120500);
    small720.quality = Quality::Small;
    small720.pictureHeight = 720;
    // The height is set on purpose: the video is copied in the row that uses this, so 480 must
    // leave no trace in the list.
    OutputChoices copiedPart = part(40000, 50000);
    copiedPart.pictureHeight = 480;

    QTest::addRow("defaults") << "H.264"
                              << "AAC" << OutputChoices() << false << in + standard + out;
    // A part is read from a second opening of the source.
    const QStringList partMaps{"-map", "1:v:0?", "-map", "1:a:0?"};
    // With two openings of one file the streams have to be mapped, or the tool could choose from
    // the wrong one. The 1 is the second input, and the question mark lets a source without video
    // or without sound pass instead of failing.
    QTest::addRow("small, 720p, a minute")
        << "H.265"
        << "AAC" << small720 << false
        << QStringList{"-i", "in.mkv", "-ss", "60.000", "-t", "60.500", "-i", "in.mkv"} + partMaps +
               QStringList{"-c:v", "libx265", "-c:a", "aac", "-crf",
                           "30",   "-b:a",    "96k",  "-vf", ToolArguments::fitFilter(720)} +
               out;
    QTest::addRow("copied part: no picture size")
        << "Same as source"
        << "Same as source" << copiedPart << false
        << QStringList{"-i", "in.mkv", "-ss", "40.000", "-t", "10.000", "-i", "in.mkv"} + partMaps +
               QStringList{"-c:v", "copy", "-c:a", "copy"} + out;
    // Decoded from the start: read up to the part's end, cut after the inputs.
    QTest::addRow("part decoded from the start")
        << "H.264"
        << "AAC" << part(4000, 7000) << true
        << QStringList{"-i", "in.mkv", "-t", "7.000", "-i", "in.mkv"} + partMaps + standard +
               QStringList{"-ss", "4.000"} + out;
    // With no end to stop at, nothing has to be set on the input, so one opening is enough and no
    // maps are needed. Only the cut after the codecs remains.
    QTest::addRow("part to the end decoded from the start")
        << "H.264"
        << "AAC" << part(4000, -1) << true << in + standard + QStringList{"-ss", "4.000"} + out;
    // The flag alone changes nothing; without a start there is no -ss.
    QTest::addRow("whole source: nothing to cut")
        << "H.264"
        << "AAC" << OutputChoices() << true << in + standard + out;
}

// The two file names are fixed and must match the lists in build_data. The request is filled by
// position, so two strings in the wrong order would still compile. The empty description means
// that no streams are known, and the lists carry no maps for them.
void tst_ToolArguments::build()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(OutputChoices, choices);
    QFETCH(bool, decodeFromStart);
    QFETCH(QStringList, expected);
    ConversionRequest request{QStringLiteral("in.mkv"),
                              QStringLiteral("out.mp4"),
                              video,
                              audio,
                              MediaDescription(),
                              choices,
                              decodeFromStart};
    QCOMPARE(ToolArguments::build(request), expected);
}

// A song with its cover, its video encoded smaller: maps, codecs, quality,
// the filter on the moving picture only, then the cover kept as it is.
void tst_ToolArguments::coverKeptAsItIs()
{
    ConversionRequest request;
    request.source = QStringLiteral("song.mkv");
    request.destination = QStringLiteral("song.mp4");
    request.videoLabel = QStringLiteral("H.264");
    request.audioLabel = QStringLiteral("FLAC");
    // Asks for a filter, so that the test can show it reaching the film and not the cover.
    request.choices.pictureHeight = 1080;
    MediaStream video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    video.codec = QStringLiteral("h264");
    MediaStream audio;
    audio.index = 1;
    audio.kind = MediaStream::Kind::Audio;
    audio.codec = QStringLiteral("flac");
    MediaStream cover;
    cover.index = 2;
    cover.kind = MediaStream::Kind::Video;
    cover.codec = QStringLiteral("mjpeg");
    // Both pictures are of kind Video; this flag is what sets the cover apart from the film.
    cover.attachedPicture = true;
    request.description.readable = true;
    request.description.problem = MediaDescription::Problem::None;
    request.description.streams = {video, audio, cover};

    // Maps count the streams of the source, but the later options count video streams of the
    // output: the cover is 0:2 in the source and v:1 in the result, the film v:0. "-c:v libx264"
    // fits both pictures, so the copy for v:1 has to come after it, because the last option that
    // fits a stream wins.
    QCOMPARE(
        ToolArguments::build(request),
        (QStringList{"-i",          "song.mkv", "-map",          "0:0",  "-map",          "0:1",
                     "-map",        "0:2",      "-map_metadata", "0",    "-map_chapters", "0",
                     "-c:v",        "libx264",  "-c:a",          "flac", "-crf",          "23",
                     "-filter:v:0", fit1080,    "-c:v:1",        "copy", "song.mp4",      "-y"}));
}

// Each row gives only the picture arguments, since oddSides builds the rest of the list around
// them.
void tst_ToolArguments::oddSides_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QSize>("film");
    QTest::addColumn<QSize>("cover"); // none where empty
    QTest::addColumn<int>("height");  // the picture size chosen; 0 for the source's
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("picture"); // between the quality and the output

    const QStringList crop{"-vf", ToolArguments::evenFilter()};
    // A default QSize is -1 by -1, which isEmpty reports as empty, so rows with it get no cover
    // stream.
    const QSize none;
    // x264, x265 and SVT-AV1 refuse an odd side; the crop drops it.
    QTest::addRow("odd height, H.264")
        << "H.264" << QSize(720, 405) << none << 0 << "out.mp4" << crop;
    QTest::addRow("odd width, H.265")
        << "H.265" << QSize(721, 404) << none << 0 << "out.mp4" << crop;
    QTest::addRow("both odd, AV1") << "AV1" << QSize(721, 405) << none << 0 << "out.mkv" << crop;
    // The tool picks the streams where the container is not known.
    QTest::addRow("odd height, container not known")
        << "H.264" << QSize(720, 405) << none << 0 << "out.xyz" << crop;
    // Every other conversion keeps its arguments.
    QTest::addRow("even sides, H.264")
        << "H.264" << QSize(720, 404) << none << 0 << "out.mp4" << QStringList();
    // The fit filter stands in place of the crop; the list does not hold both.
    QTest::addRow("odd height, picture size chosen")
        << "H.264" << QSize(720, 405) << none << 480 << "out.mp4"
        << QStringList{"-vf", ToolArguments::fitFilter(480)};
    QTest::addRow("odd height, VP9 takes it")
        << "VP9" << QSize(720, 405) << none << 0 << "out.mkv" << QStringList();
    QTest::addRow("odd height, MPEG-2 takes it")
        << "MPEG-2" << QSize(720, 405) << none << 0 << "out.mkv" << QStringList();
    QTest::addRow("odd height, copied")
        << "Same as source" << QSize(720, 405) << none << 0 << "out.mkv" << QStringList();
    // A cover kept as it is goes untouched, and its sides do not count.
    QTest::addRow("odd film beside a cover")
        << "H.264" << QSize(720, 405) << QSize(500, 500) << 0 << "out.mp4"
        << QStringList{"-filter:v:0", ToolArguments::evenFilter(), "-c:v:1", "copy"};
    // 501 by 499 is odd both ways, but no encoder sees a copied cover, and the film at 720 by 404
    // needs no crop. Only the copy option is left.
    QTest::addRow("odd cover beside an even film")
        << "H.264" << QSize(720, 404) << QSize(501, 499) << 0 << "out.mp4"
        << QStringList{"-c:v:1", "copy"};
}

// A described source whose picture has an odd side, encoded at its own size.
void tst_ToolArguments::oddSides()
{
    QFETCH(QString, video);
    QFETCH(QSize, film);
    QFETCH(QSize, cover);
    QFETCH(int, height);
    QFETCH(QString, destination);
    QFETCH(QStringList, picture);

    ConversionRequest request;
    request.source = QStringLiteral("film.mpg");
    request.destination = destination;
    request.videoLabel = video;
    request.audioLabel = QStringLiteral("AAC");
    request.choices.pictureHeight = height;
    request.description.readable = true;
    request.description.problem = MediaDescription::Problem::None;
    MediaStream moving;
    moving.index = 0;
    moving.kind = MediaStream::Kind::Video;
    moving.codec = QStringLiteral("mpeg2video");
    moving.width = film.width();
    moving.height = film.height();
    MediaStream sound;
    sound.index = 1;
    sound.kind = MediaStream::Kind::Audio;
    sound.codec = QStringLiteral("mp2");
    request.description.streams = {moving, sound};
    // The cover starts as a copy of the film's stream, which keeps it of kind Video, and then
    // everything that must differ is set again, the index first.
    if (!cover.isEmpty()) {
        MediaStream still = moving;
        still.index = 2;
        still.codec = QStringLiteral("mjpeg");
        still.width = cover.width();
        still.height = cover.height();
        still.attachedPicture = true;
        request.description.streams << still;
    }

    // The maps depend on the container and the codecs, so they are asked from StreamMapping with
    // the same inputs as the request. A change of mapping rules does not break these rows; a
    // change of picture arguments does.
    const StreamPlan plan = StreamMapping::plan(
        request.description, ToolArguments::container(destination), video, request.audioLabel);
    // The level is not set in the request, so Standard here has to be the default of the choices.
    // The picture arguments belong after the quality and before the destination.
    const QStringList expected =
        QStringList{"-i", "film.mpg"} + plan.maps +
        ToolArguments::codecs(video, request.audioLabel) +
        ToolArguments::quality(video, request.audioLabel, Quality::Standard) + picture +
        QStringList{destination, "-y"};
    QCOMPARE(ToolArguments::build(request), expected);
}

// Under a size limit: the audio held to its Standard rate, the video to the
// rate given; two runs where the encoder measures first (the first writes no
// file and no sound), one otherwise.
void tst_ToolArguments::limitedRuns_data()
{
    // Each expected value is a list of whole commands, in the order they are run.
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QList<QStringList>>("expected");

    const QStringList in{"-i", "in.mkv"};
    const QStringList out{"out.mkv", "-y"};
    // Drops sound, subtitles and data and sends the video to the null output, so the first run
    // leaves nothing but its statistics.
    const QStringList measure{"-an", "-sn", "-dn", "-f", "null", "-"};
    // Both runs must name the same log, since the second reads what the first has written there.
    // Only the pass number differs.
    const auto passes = [](int pass) {
        return QStringList{"-b:v",         "800000",       "-pass", QString::number(pass),
                           "-passlogfile", "/tmp/run/pass"};
    };
    // There is no -crf: the given rate takes the place of constant quality. The audio is at 160k,
    // as in the Standard row for AAC above.
    const QStringList x264 = in + QStringList{"-c:v", "libx264", "-c:a", "aac", "-b:a", "160k"};
    QTest::addRow("H.264: two passes")
        << "H.264"
        << "AAC" << QList<QStringList>{x264 + passes(1) + measure, x264 + passes(2) + out};
    // "-vbr off" holds Opus to its rate, so that the sound takes a predictable share of the size.
    const QStringList vp9 =
        in + QStringList{"-c:v", "libvpx-vp9", "-row-mt", "1",    "-cpu-used", "4",
                         "-c:a", "libopus",    "-b:a",    "128k", "-vbr",      "off"};
    QTest::addRow("VP9: two passes, no constant quality")
        << "VP9"
        << "Opus" << QList<QStringList>{vp9 + passes(1) + measure, vp9 + passes(2) + out};
    const QStringList mpeg2 = in + QStringList{"-c:v", "mpeg2video", "-c:a", "ac3", "-b:a", "224k"};
    QTest::addRow("MPEG-2: two passes")
        << "MPEG-2"
        << "AC-3" << QList<QStringList>{mpeg2 + passes(1) + measure, mpeg2 + passes(2) + out};
    // x265 keeps its own statistics.
    const QStringList x265 = in + QStringList{"-c:v", "libx265", "-c:a",   "libmp3lame",  "-b:a",
                                              "160k", "-b:v",    "800000", "-x265-params"};
    // The shared part ends with "-x265-params", so the value must be the very next string. Pass
    // number and statistics path go into that one value, joined by a colon, in place of -pass and
    // -passlogfile.
    QTest::addRow("H.265: two passes of its own")
        << "H.265"
        << "MP3"
        << QList<QStringList>{x265 + QStringList{"pass=1:stats=/tmp/run/pass"} + measure,
                              x265 + QStringList{"pass=2:stats=/tmp/run/pass"} + out};
    // One run at an average rate; no ceiling, which SVT-AV1 takes for constant rate.
    QTest::addRow("AV1: one run") << "AV1"
                                  << "AAC"
                                  << QList<QStringList>{in +
                                                        QStringList{"-c:v", "libsvtav1", "-preset",
                                                                    "8", "-c:a", "aac", "-b:a",
                                                                    "160k", "-b:v", "800000"} +
                                                        out};
    // Uncompressed sound keeps its own rate.
    QTest::addRow("G.711 at its own rate")
        << "H.264"
        << "G.711"
        << QList<QStringList>{
               in + QStringList{"-c:v", "libx264", "-c:a", "pcm_mulaw"} + passes(1) + measure,
               in + QStringList{"-c:v", "libx264", "-c:a", "pcm_mulaw"} + passes(2) + out};
}

// The video rate, in bits per second, and the log path are passed beside the request, and the
// lists must show both unchanged. The level is SizeLimit, yet the audio rates expected are those
// of Standard.
void tst_ToolArguments::limitedRuns()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QList<QStringList>, expected);
    ConversionRequest request;
    request.source = QStringLiteral("in.mkv");
    request.destination = QStringLiteral("out.mkv");
    request.videoLabel = video;
    request.audioLabel = audio;
    request.choices.quality = Quality::SizeLimit;
    request.choices.sizeLimitBytes = 10'000'000;
    QCOMPARE(ToolArguments::limitedRuns(request, 800'000, QStringLiteral("/tmp/run/pass")),
             expected);
}

// Starts a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_ToolArguments)
#include "tst_toolarguments.moc"
