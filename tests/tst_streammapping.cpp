/*
 * Checks how streams are chosen for a container, first as plain data and then on real files. The
 * table tests hand made-up descriptions to the planner and to the check before Start, and compare
 * arguments and messages word for word without running a tool. The other tests generate short
 * media with ffmpeg, wait for a description of it, convert it, and read the result back with
 * ffprobe or a decoding run. What the plan says it keeps is the yardstick for what the written
 * file must hold. The generated files share one temporary directory, and the programs are started
 * by bare name, so ffmpeg, ffprobe and python3 must be on the search path.
 */
#include "codecsupport.h"
#include "mediadescription.h"
#include "mediafixtures.h"
#include "sourcedescriber.h"
#include "streamcheck.h"
#include "streammapping.h"
#include "videofileconverter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Which streams of a source go into each container, as arguments (a table of
// source streams × container), and the same for real: multi-track sources
// converted with ffmpeg into every container of the window's list, the
// results read back with ffprobe.
class tst_StreamMapping : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. A slot without such a partner, like threeTracksIntoRealMedia, runs once.
    void arguments_data();
    void arguments();
    void intoEveryContainer_data();
    void intoEveryContainer();
    void threeTracksIntoRealMedia();
    void refusedBeforeStart_data();
    void refusedBeforeStart();
    void everydayCopies_data();
    void everydayCopies();

private:
    // Not a slot, so Qt Test does not run it as a test. It reports failure by its return value,
    // because a QVERIFY in here would leave just this function and let the calling test go on.
    bool makeSources();

    // Holds the generated sources and the converted files, and is deleted with its contents when
    // the test object goes. It can fail to be created, hence the isValid checks before it is used.
    QTemporaryDir dir;
    QString film;
    QString song;
};

namespace {

// Codec and language are plain ASCII, but a title such as "Français" is stored as UTF-8 in the
// literal and would be garbled if read as Latin-1. Fields without a parameter keep their defaults;
// a cover picture is marked by the caller afterwards.
MediaStream stream(int index, MediaStream::Kind kind, const char *codec, const char *language = "",
                   bool isDefault = false, const char *title = "")
{
    MediaStream s;
    s.index = index;
    s.kind = kind;
    s.codec = QString::fromLatin1(codec);
    s.language = QString::fromLatin1(language);
    s.isDefault = isDefault;
    s.title = QString::fromUtf8(title);
    return s;
}

// Stands in for a successful description of a one-minute source. Chapters are one second long,
// untitled and back to back: chapters = 2 gives 0 to 1000 and 1000 to 2000 ms.
MediaDescription describedAs(const QList<MediaStream> &streams, int chapters = 0)
{
    MediaDescription d;
    d.readable = true;
    d.problem = MediaDescription::Problem::None;
    d.durationMsecs = 60000;
    d.streams = streams;
    for (int i = 0; i < chapters; ++i)
        d.chapters.append({i * 1000, (i + 1) * 1000, QString()});
    return d;
}

using K = MediaStream::Kind;

// H.264, English and French AAC (French the default), an SRT and a DVD
// subtitle, two chapters.
MediaDescription filmDescription()
{
    // The index of a stream equals its place in the list, and the expected -map numbers in the
    // tables are these indexes. The default is the second audio track on purpose: a plan that just
    // took the first would give 1 where the rows expect 2.
    return describedAs(
        {stream(0, K::Video, "h264"), stream(1, K::Audio, "aac", "eng", false, "English"),
         stream(2, K::Audio, "aac", "fre", true, "Français"),
         stream(3, K::Subtitle, "subrip", "eng"), stream(4, K::Subtitle, "dvd_subtitle", "fre")},
        2);
}

// A cover arrives as an ordinary video stream of kind Video, and the attachedPicture flag alone
// sets it apart from a film's picture. The song rows depend on that difference.
MediaDescription songDescription()
{
    MediaStream cover = stream(1, K::Video, "mjpeg");
    cover.attachedPicture = true;
    return describedAs({stream(0, K::Audio, "mp3"), cover});
}

// Builds the expected stream selection: {0, 2} becomes -map 0:0 -map 0:2, where the first 0 is the
// input file and the second number is the stream in it. Rows join several calls when a subtitle
// codec option has to stand between two maps.
QStringList maps(std::initializer_list<int> indexes)
{
    QStringList args;
    for (const int i : indexes)
        args << QStringLiteral("-map") << QStringLiteral("0:%1").arg(i);
    return args;
}

// Expected at the end of the maps whenever there is a plan, even for containers that cannot hold
// chapters. There the note tells of the loss; the arguments stay the same.
const QStringList keepAll{"-map_metadata", "0", "-map_chapters", "0"};

} // namespace

void tst_StreamMapping::arguments_data()
{
    // Rows must stream their values in the order of these columns and with matching types, or Qt
    // Test stops with an assertion. A bare literal such as ".mkv" is turned into a QString by
    // QTest's own operator.
    QTest::addColumn<MediaDescription>("source");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("note");

    const QString same = QStringLiteral("Same as source");
    const QString none = QStringLiteral("None");
    const QString h264 = QStringLiteral("H.264");
    const QString aac = QStringLiteral("AAC");
    const QString flac = QStringLiteral("FLAC");

    // The number in -c:s:N counts the subtitles of the output, not the streams of the source:
    // streams 3 and 4 become subtitles 0 and 1, each followed by its own codec option.
    QTest::addRow("film into .mkv: all as it is")
        << filmDescription() << ".mkv" << same << same
        << maps({0, 1, 2, 3}) + QStringList{"-c:s:0", "copy"} + maps({4}) +
               QStringList{"-c:s:1", "copy"} + keepAll
        << QStringList() << QString();
    // The codec is chosen for each subtitle by itself: the SRT is converted while the DVD pictures
    // beside it are copied.
    QTest::addRow("film into .mp4: text becomes mov_text")
        << filmDescription() << ".mp4" << h264 << aac
        << maps({0, 1, 2, 3}) + QStringList{"-c:s:0", "mov_text"} + maps({4}) +
               QStringList{"-c:s:1", "copy"} + keepAll
        << QStringList() << QString();
    // With the text subtitle 3 left out, stream 4 becomes the first subtitle written, so its
    // option is -c:s:0. Numbering by place in the source would give -c:s:1 and miss it.
    QTest::addRow("film into .ts: pictures become DVB, no text")
        << filmDescription() << ".ts" << h264 << aac
        << maps({0, 1, 2, 4}) + QStringList{"-c:s:0", "dvbsub"} + keepAll << QStringList()
        << QStringLiteral("The .ts will hold 1 of 2 subtitles: text subtitles do not fit. The .ts "
                          "will not hold the chapters.");
    // Where one audio track fits, the default wins over the first, so stream 2 is taken and not 1.
    // The note names it by its title.
    QTest::addRow("film into .flv: one track of each kind")
        << filmDescription() << ".flv" << h264 << aac << maps({0, 2}) + keepAll << QStringList()
        << QStringLiteral("The .flv will hold 1 of 2 audio tracks: Français, the source's "
                          "default. The .flv will hold none of the 2 subtitles. The .flv will not "
                          "hold the chapters.");
    // Nothing is mapped here, since neither the video nor the AAC copy fits. The note collects one
    // sentence or pair for each loss, in the fixed order video, audio, subtitles, chapters, and
    // the comparison depends on that order.
    QTest::addRow("film into .wav: AAC as it is refused")
        << filmDescription() << ".wav" << same << same << keepAll << QStringList()
        << QStringLiteral("The .wav holds no video. Choose None for video, or the .mkv container. "
                          "The .wav cannot hold the source's AAC audio as it is. Choose an audio "
                          "codec, or the .mkv container. The .wav will hold none of the 2 "
                          "subtitles. The .wav will not hold the chapters.");
    // Blu-ray pictures do not fit .mp4 although the DVD pictures of the film above do, so picture
    // subtitles cannot be judged as one group. Stream 3 moves up to subtitle 0.
    QTest::addRow("Blu-ray pictures into .mp4")
        << describedAs({stream(0, K::Video, "h264"), stream(1, K::Audio, "ac3", "eng"),
                        stream(2, K::Subtitle, "hdmv_pgs_subtitle", "eng"),
                        stream(3, K::Subtitle, "subrip", "eng")})
        << ".mp4" << same << same << maps({0, 1, 3}) + QStringList{"-c:s:0", "mov_text"} + keepAll
        << QStringList()
        << QStringLiteral("The .mp4 will hold 1 of 2 subtitles: picture subtitles do not fit.");
    // A video that cannot be copied is left out of the maps, but the audio is still planned. The
    // PCM of the source does not matter, because AAC is asked for.
    QTest::addRow("ProRes as it is into .mp4")
        << describedAs({stream(0, K::Video, "prores"), stream(1, K::Audio, "pcm_s16le")}) << ".mp4"
        << same << aac << maps({1}) + keepAll << QStringList()
        << QStringLiteral("The .mp4 cannot hold the source's ProRes video as it is. Choose a video "
                          "codec, or the .mkv container.");
    // Choosing None for video removes the sentence about video that the other .wav row expects:
    // what the user gave up is not reported as a loss.
    QTest::addRow("film into .wav as FLAC: the French default")
        << filmDescription() << ".wav" << none << flac << maps({2}) + keepAll << QStringList()
        << QStringLiteral("The .wav will hold 1 of 2 audio tracks: Français, the source's "
                          "default. The .wav will hold none of the 2 subtitles. The .wav will not "
                          "hold the chapters.");
    // None for both kinds does not empty the plan; the subtitles are still mapped and copied, with
    // the usual metadata and chapters.
    QTest::addRow("film, video and audio None: subtitles alone")
        << filmDescription() << ".mkv" << none << none
        << maps({3}) + QStringList{"-c:s:0", "copy"} + maps({4}) + QStringList{"-c:s:1", "copy"} +
               keepAll
        << QStringList() << QString();
    // The H.264 choice would also apply to the cover, since to ffmpeg it is a video stream. The
    // override for output video stream 0 keeps the picture as JPEG.
    QTest::addRow("song into .m4a: the cover kept as it is")
        << songDescription() << ".m4a" << h264 << aac << maps({0, 1}) + keepAll
        << QStringList{"-c:v:0", "copy"} << QString();
    // Video is "Same as source", yet the note does not ask for None as it does for the film: a
    // lost cover gets a milder sentence of its own.
    QTest::addRow("song into .wav: no cover")
        << songDescription() << ".wav" << same << same << maps({0}) + keepAll << QStringList()
        << QStringLiteral("The .wav will not hold the cover picture.");
    // Without a title the track is named by its language, so the code "ger" has to come out as
    // "German".
    QTest::addRow("tracks named by language into .flv")
        << describedAs({stream(0, K::Video, "h264"), stream(1, K::Audio, "aac", "eng"),
                        stream(2, K::Audio, "aac", "ger", true)})
        << ".flv" << h264 << aac << maps({0, 2}) + keepAll << QStringList()
        << QStringLiteral("The .flv will hold 1 of 2 audio tracks: German, the source's default.");
    // The code "und" means undetermined and gives no name, so the note falls back to the bare
    // words "the source's default". Stream 0 is kept as the default, although stream 1 has a known
    // language.
    QTest::addRow("undetermined language into .flv")
        << describedAs({stream(0, K::Audio, "aac", "und", true), stream(1, K::Audio, "aac", "fra")})
        << ".flv" << none << aac << maps({0}) + keepAll << QStringList()
        << QStringLiteral("The .flv will hold 1 of 2 audio tracks: the source's default.");
    // RealMedia takes two streams in all, and no video that decodes again.
    QTest::addRow("film into .ra: both tracks, no video")
        << filmDescription() << ".ra" << h264 << aac << maps({1, 2}) + keepAll << QStringList()
        << QStringLiteral("The .ra holds no video. Choose None for video, or the .mkv container. "
                          "The .ra will hold none of the 2 subtitles. The .ra will not hold the "
                          "chapters.");
    // The default, stream 2, is sure of its place and the other goes to the first track left,
    // stream 0. The maps stay in source order, 0 before 2, and do not put the default in front.
    QTest::addRow("three tracks into .ra: the default and the first")
        << describedAs({stream(0, K::Audio, "aac", "eng"), stream(1, K::Audio, "aac", "fre"),
                        stream(2, K::Audio, "aac", "ger", true)})
        << ".ra" << none << aac << maps({0, 2}) + keepAll << QStringList()
        << QStringLiteral("The .ra holds 2 streams in all: it will hold 2 of 3 audio tracks.");
    // Without a description the plan is wholly empty, even without the metadata arguments, and
    // ffmpeg's own stream selection applies. An unknown container gives the same empty plan.
    QTest::addRow("not described: the tool picks") << MediaDescription() << ".mkv" << same << same
                                                   << QStringList() << QStringList() << QString();
    QTest::addRow("unknown container: the tool picks")
        << filmDescription() << ".xyz" << same << same << QStringList() << QStringList()
        << QString();
}

void tst_StreamMapping::arguments()
{
    QFETCH(MediaDescription, source);
    QFETCH(QString, container);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QStringList, maps);
    QFETCH(QStringList, overrides);
    QFETCH(QString, note);

    // The lists are compared as a whole, so a wrong order fails as surely as a wrong stream. Maps
    // and overrides are separate because they go to different places in the command line.
    const StreamPlan plan = StreamMapping::plan(source, container, video, audio);
    QCOMPARE(plan.maps, maps);
    QCOMPARE(plan.overrides, overrides);
    QCOMPARE(plan.note, note);
}

// Makes the film and the song that the container rows convert. The film repeats filmDescription in
// small: video, mono English, stereo French as the default, a text and a picture subtitle, two
// chapters. Its streams have the same numbers, 0 to 4.
bool tst_StreamMapping::makeSources()
{
    if (!film.isEmpty())
        return true;
    if (!dir.isValid())
        return false;
    // Counts a short write as a failure. The file is flushed and closed when f leaves the scope,
    // so ffmpeg later finds the full text.
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    // The times fit into the one second of video: the subtitle shows from 0.2 to 0.9 s, and the
    // time base of 1/1000 makes the chapters 0 to 0.5 s and 0.5 to 1 s.
    if (!write(QStringLiteral("en.srt"), "1\n00:00:00,200 --> 00:00:00,900\nHello\n") ||
        !write(QStringLiteral("chapters.txt"),
               ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=A\n"
               "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=B\n"))
        return false;
    QProcess vobsub;
    // The script is given a path without an ending; the film below reads pictures.idx from there.
    // The macro must expand to a string literal, as the compiler joins it with the script's name.
    vobsub.start(QStringLiteral("python3"),
                 {QStringLiteral(OSTREVAN_DESCRIPTIONS "/make-vobsub.py"),
                  dir.filePath(QStringLiteral("pictures")), "0.2", "0.6"});
    // waitForFinished is false both when python3 cannot be started and when it takes longer than a
    // minute, so the exit code is read just for a run that ended.
    if (!vobsub.waitForFinished(60000) || vobsub.exitCode() != 0)
        return false;

    QString error;
    film = dir.filePath(QStringLiteral("film.mkv"));
    // The inputs are numbered as they are listed: 0 video, 1 and 2 sound, 3 and 4 subtitles, 5 the
    // chapter file. The order of the maps fixes the stream numbers of the film. Input 5 has no
    // stream to map and serves -map_chapters alone. The pan filter copies the single sine channel
    // into two, which is how the tracks are told apart later.
    if (!MediaFixtures::runFfmpeg(
            MediaFixtures::lavfi(QStringLiteral("testsrc=duration=1:size=320x240:rate=25")) +
                MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                MediaFixtures::lavfi(
                    QStringLiteral("sine=duration=1:frequency=660,pan=stereo|c0=c0|c1=c0")) +
                QStringList{"-i",
                            dir.filePath(QStringLiteral("en.srt")),
                            "-i",
                            dir.filePath(QStringLiteral("pictures.idx")),
                            "-i",
                            dir.filePath(QStringLiteral("chapters.txt")),
                            "-map",
                            "0",
                            "-map",
                            "1",
                            "-map",
                            "2",
                            "-map",
                            "3",
                            "-map",
                            "4",
                            "-map_chapters",
                            "5",
                            "-c:v",
                            "libx264",
                            "-preset",
                            "ultrafast",
                            "-c:a",
                            "aac",
                            "-c:s:0",
                            "srt",
                            "-c:s:1",
                            "copy",
                            "-metadata:s:a:0",
                            "language=eng",
                            "-metadata:s:a:0",
                            "title=English",
                            "-metadata:s:a:1",
                            "language=fre",
                            "-metadata:s:a:1",
                            "title=Français",
                            "-disposition:a:0",
                            "0",
                            "-disposition:a:1",
                            "default",
                            "-metadata:s:s:0",
                            "language=eng",
                            "-metadata:s:s:1",
                            "language=fre",
                            film},
            &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    song = dir.filePath(QStringLiteral("song.mp3"));
    // 0.04 s at the test picture's default 25 frames a second is one frame, and -frames:v 1 makes
    // sure of it. The attached_pic disposition is what turns that video stream into a cover.
    if (!MediaFixtures::runFfmpeg(
            MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                MediaFixtures::lavfi(QStringLiteral("testsrc=duration=0.04:size=64x64")) +
                QStringList{"-frames:v", "1", "-map", "0", "-map", "1", "-c:a", "libmp3lame",
                            "-c:v", "mjpeg", "-disposition:v", "attached_pic", song},
            &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

void tst_StreamMapping::intoEveryContainer_data()
{
    QTest::addColumn<QString>("container");
    // Each container is a row of its own, so a failure names it and the rest still run. A row
    // converts both the film and the song.
    for (const char *c :
         {".mkv", ".mp4", ".ts", ".mov", ".avi", ".flv", ".mpeg", ".wmv", ".wma", ".m4v", ".m4a",
          ".asf", ".wav", ".flac", ".ac3", ".aiff", ".au", ".aac", ".ra"})
        QTest::addRow("%s", c) << QString::fromLatin1(c);
}

void tst_StreamMapping::intoEveryContainer()
{
    // The data flows from description to plan to command line to file, and the file is compared
    // with what the plan said it keeps. Whether the plan chose well is the matter of arguments();
    // this test finds promises that ffmpeg does not fulfil.
    QFETCH(QString, container);
    QVERIFY(makeSources());

    // Codecs the container holds, as a user would pick them after the note.
    QString video = QStringLiteral("None");
    // The first label that fits wins, so the order is a preference. If none fits, "None" stays,
    // and the film's video is then left out by choice.
    for (const char *label : {"H.264", "MPEG-2", "MJPEG"}) {
        if (CodecSupport::fits(container, QLatin1String(label))) {
            video = QLatin1String(label);
            break;
        }
    }
    QString audio = QStringLiteral("None");
    for (const char *label : {"AAC", "AC-3", "FLAC", "G.711"}) {
        if (CodecSupport::fits(container, QLatin1String(label))) {
            audio = QLatin1String(label);
            break;
        }
    }

    for (const QString &source : {film, song}) {
        SourceDescriber describer;
        describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
        // The spy has to listen before describe() is called, or a signal sent early would be
        // missed. The wait below runs the event loop for up to 30 seconds.
        QSignalSpy described(&describer, &SourceDescriber::described);
        describer.describe(source);
        QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);
        const MediaDescription d = describer.description();
        QVERIFY(d.readable);

        const StreamPlan plan = StreamMapping::plan(d, container, video, audio);
        const QString dst = dir.filePath(QFileInfo(source).baseName() + container);
        QStringList args = VideoFileConverter::buildArguments(source, dst, video, audio);
        // The maps go after the input, the overrides after the codec options.
        args = args.mid(0, 2) + plan.maps + args.mid(2, args.size() - 4) + plan.overrides +
               args.mid(args.size() - 2);
        QProcess tool;
        // ffmpeg writes its messages to the error channel; merging puts them into the output shown
        // when the check fails. The null input together with -nostdin keeps it from waiting for
        // keys.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.setStandardInputFile(QProcess::nullDevice());
        tool.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin"} + args.mid(0));
        QVERIFY(tool.waitForFinished(120000));
        const QByteArray output = tool.readAll();
        QVERIFY2(QFileInfo(dst).size() > 0, qPrintable(args.join(u' ') + u'\n' + output));

        QProcess probe;
        // Asks for little more than is compared. The chapter ids are there to be counted, not
        // read.
        probe.start(
            QStringLiteral("ffprobe"),
            {"-v", "error", "-show_entries",
             "stream=codec_type,codec_name,channels:stream_tags=language:stream_disposition="
             "attached_pic:chapter=id",
             "-of", "json", dst});
        QVERIFY(probe.waitForFinished(60000));
        const QJsonObject found = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        // Tracks are told apart by their channels (English mono, French
        // stereo): not every container keeps languages.
        QStringList got;
        QStringList languages;
        // Turns each stream into a short word, so that the film may read "video, audio 1ch, audio
        // 2ch, subtitle, subtitle". Skipped data streams add to neither list, which keeps got and
        // languages in step.
        for (const QJsonValue v : found.value(u"streams").toArray()) {
            const QJsonObject s = v.toObject();
            const QString kind = s.value(u"codec_type").toString();
            if (kind == u"data")
                continue; // chapter tracks of MP4 and MOV
            QString entry = kind;
            // Has to be asked before the kind is used, since ffprobe reports a cover with
            // codec_type "video".
            if (s.value(u"disposition").toObject().value(u"attached_pic").toInt())
                entry = QStringLiteral("cover");
            else if (kind == u"audio")
                entry += QStringLiteral(" %1ch").arg(s.value(u"channels").toInt());
            got << entry;
            const QString language = s.value(u"tags").toObject().value(u"language").toString();
            // Some containers write "und" where nothing is known. It is counted as no language at
            // all.
            languages << (language == u"und" ? QString() : language);
        }
        QStringList expected;
        QStringList expectedLanguages;
        // Walks the plan's list on the outside, so the expected words come in the planned order,
        // and finds each stream by its index field and not by its place. The channel count is the
        // source's, so a conversion that mixes stereo down to mono fails too.
        for (const int index : plan.keptStreams) {
            for (const MediaStream &s : d.streams) {
                if (s.index != index)
                    continue;
                if (s.attachedPicture)
                    expected << QStringLiteral("cover");
                else if (s.kind == MediaStream::Kind::Video)
                    expected << QStringLiteral("video");
                else if (s.kind == MediaStream::Kind::Audio)
                    expected << QStringLiteral("audio %1ch").arg(s.channels);
                else
                    expected << QStringLiteral("subtitle");
                expectedLanguages << s.language;
            }
        }
        qInfo("%s into %s (%s, %s): %s%s%s", qPrintable(QFileInfo(source).fileName()),
              qPrintable(container), qPrintable(video), qPrintable(audio),
              qPrintable(got.join(QStringLiteral(", "))), plan.note.isEmpty() ? "" : " — ",
              qPrintable(plan.note));
        // Comes before the language loop because equal lists also mean equal lengths, which keeps
        // expectedLanguages[i] in range.
        QCOMPARE(got, expected);
        // A language that is kept is the right one; Matroska and MP4 keep them all.
        for (qsizetype i = 0; i < languages.size(); ++i) {
            // For .mkv and .mp4 a missing language is compared as well and fails if the source had
            // one. Elsewhere a blank is passed over.
            if (!languages[i].isEmpty() || container == u".mkv" || container == u".mp4")
                QCOMPARE(languages[i], expectedLanguages[i]);
        }
        // The count is skipped when the note already announces that the chapters are lost, and for
        // the song, which has none.
        if (!d.chapters.isEmpty() && !plan.note.contains(u"chapters"))
            QCOMPARE(found.value(u"chapters").toArray().size(), d.chapters.size());

        // What was written plays: ffmpeg decodes every picture and sound of it
        // without an error (a stream written but unreadable is lost too).
        QProcess decode;
        decode.setProcessChannelMode(QProcess::MergedChannels);
        // The question mark makes a map optional; without it an audio-only file would fail for
        // want of a video stream.
        decode.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", dst, "-map",
                                                "0:v?", "-map", "0:a?", "-f", "null", "-"});
        QVERIFY(decode.waitForFinished(120000));
        const QByteArray errors = decode.readAll();
        // Both halves are needed: ffmpeg can report damaged frames and still end with code 0. At
        // -v error a good file prints nothing, so any text counts as a failure.
        QVERIFY2(decode.exitCode() == 0 && errors.trimmed().isEmpty(), errors.constData());
    }
}

// RealMedia refuses a third stream of any kind, so a film dubbed twice would
// not convert at all: it keeps the default track and the first other.
void tst_StreamMapping::threeTracksIntoRealMedia()
{
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("three.mka"));
    QString error;
    // Makes three mono tracks, English, French and German, with the default mark taken off the
    // first and put on the last. The expected pair is then the default, 2, and the first other, 0.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=440")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=660")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=1:frequency=880")) +
                     QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:a", "flac",
                                 "-metadata:s:a:0", "language=eng", "-metadata:s:a:1",
                                 "language=fre", "-metadata:s:a:2", "language=ger",
                                 "-disposition:a:0", "0", "-disposition:a:2", "default", source},
                 &error),
             qPrintable(error));

    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
    QSignalSpy described(&describer, &SourceDescriber::described);
    describer.describe(source);
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);
    const MediaDescription d = describer.description();
    // Makes sure the source really has three tracks, since with two there would be nothing to
    // leave out and the checks below would prove little.
    QCOMPARE(d.streamsOf(MediaStream::Kind::Audio).size(), 3);

    const QString audio = QStringLiteral("AAC");
    QVERIFY(CodecSupport::fits(QStringLiteral(".ra"), audio));
    const StreamPlan plan =
        StreamMapping::plan(d, QStringLiteral(".ra"), QStringLiteral("None"), audio);
    // Source order again: the default was chosen first but is listed last.
    QCOMPARE(plan.keptStreams, QList<int>({0, 2}));
    QVERIFY(!plan.note.isEmpty());

    const QString dst = dir.filePath(QStringLiteral("three.ra"));
    QStringList args =
        VideoFileConverter::buildArguments(source, dst, QStringLiteral("None"), audio);
    // The maps go between the input and the codec options. No overrides are added; in the table
    // above they are filled just for a kept cover, and this source has none.
    args = args.mid(0, 2) + plan.maps + args.mid(2);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error"} + args);
    QVERIFY(tool.waitForFinished(120000));
    const QByteArray output = tool.readAll();
    QVERIFY2(tool.exitCode() == 0, output.constData());

    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", dst});
    QVERIFY(probe.waitForFinished(60000));
    // With csv=p=0 ffprobe prints a bare "audio" line for each stream. Two lines split into
    // "audio", "audio" and an empty rest, and count() passes over the rest.
    QCOMPARE(probe.readAllStandardOutput().split('\n').count("audio"), 2);
}

void tst_StreamMapping::refusedBeforeStart_data()
{
    // The column "words" is the message expected before Start, and an empty one means the choice
    // is let through.
    QTest::addColumn<MediaDescription>("source");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("words");

    const QString same = QStringLiteral("Same as source");
    const QString none = QStringLiteral("None");
    QTest::addRow("the video dropped by .wav")
        << filmDescription() << ".wav"
        << "H.264"
        << "AC-3"
        << "The .wav holds no video. Choose None for video, or the .mkv container.";
    // The advice depends on what else the container takes. Another codec would fit .avi, so one is
    // suggested; for .ogg no listed video codec would do, so its rows suggest None.
    QTest::addRow("an encoder the container refuses")
        << filmDescription() << ".avi"
        << "H.265"
        << "AC-3"
        << "The .avi cannot hold H.265 video. Choose another video codec, or the .mkv container.";
    // An Ogg file holds Theora, which no codec of the list makes.
    QTest::addRow("a film's video copied into .ogg")
        << filmDescription() << ".ogg" << same << "Vorbis"
        << "The .ogg cannot hold the source's H.264 video as it is. Choose None for video, or the "
           ".mkv container.";
    QTest::addRow("an encoder into .ogg")
        << filmDescription() << ".ogg"
        << "H.264"
        << "Vorbis"
        << "The .ogg cannot hold H.264 video. Choose None for video, or the .mkv container.";
    // Let through although the film loses its subtitles, its chapters and one audio track in a
    // .wav. Such losses are told in the plan's note and do not stop the start.
    QTest::addRow("the video left out by choice") << filmDescription() << ".wav" << none << "AC-3"
                                                  << "";
    // The cover does not count as video the user asked for, so "Same as source" is no ground for
    // refusal here.
    QTest::addRow("a song has no video to leave out")
        << songDescription() << ".flac" << same << "FLAC"
        << "";
    // Where nothing is known about the source or the container, there is nothing to judge by and
    // the choice is let through, as the plan is left empty in those cases.
    QTest::addRow("not described") << MediaDescription() << ".wav" << same << same << "";
    QTest::addRow("unknown container") << filmDescription() << ".xyz" << same << same << "";
}

// Before Start: a choice that would leave out a stream the user asked for is
// refused with what to choose; a choice that keeps every kind asked for is not.
void tst_StreamMapping::refusedBeforeStart()
{
    QFETCH(MediaDescription, source);
    QFETCH(QString, container);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, words);
    QCOMPARE(StreamCheck::beforeRun(source, container, video, audio), words);
}

void tst_StreamMapping::everydayCopies_data()
{
    // Holds the ffmpeg arguments that make the source, without the output name. The test adds the
    // name from sourceExt, whose ending decides the container.
    QTest::addColumn<QStringList>("make");
    QTest::addColumn<QString>("sourceExt");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("words"); // refused before Start with them; empty: copied

    const QStringList picture = MediaFixtures::lavfi(QStringLiteral("testsrc=duration=2:rate=25"));
    const QStringList sound = MediaFixtures::lavfi(QStringLiteral("sine=duration=2"));
    // As they come: H.264 with B-frames from MP4 (edit lists) and from a
    // camera's MPEG-TS, XviD with B-frames in AVI, AC-3 from a DVD's Matroska.
    const QStringList h264 = picture + QStringList{"-c:v", "libx264", "-preset", "veryfast"};
    // -bf 2 allows up to two B-frames in a row, and the tag marks the stream as XviD, though
    // ffmpeg's own MPEG-4 encoder makes it.
    const QStringList xvid = picture + QStringList{"-c:v", "mpeg4", "-bf", "2", "-vtag", "XVID"};
    const QStringList ac3 = sound + QStringList{"-c:a", "ac3"};
    QTest::addRow("H.264 from .mp4 into .mov") << h264 << ".mp4"
                                               << ".mov"
                                               << "h264" << QString();
    QTest::addRow("H.264 from .mp4 into .avi") << h264 << ".mp4"
                                               << ".avi"
                                               << "h264" << QString();
    QTest::addRow("MPEG-4 from .avi into .mp4") << xvid << ".avi"
                                                << ".mp4"
                                                << "mpeg4" << QString();
    QTest::addRow("MPEG-4 from .avi into .mkv") << xvid << ".avi"
                                                << ".mkv"
                                                << "mpeg4" << QString();
    QTest::addRow("MPEG-4 from .avi into .avi") << xvid << ".avi"
                                                << ".avi"
                                                << "mpeg4" << QString();
    QTest::addRow("AC-3 into .mkv") << ac3 << ".mkv"
                                    << ".mkv"
                                    << "ac3" << QString();
    QTest::addRow("AC-3 into .mp4") << ac3 << ".mkv"
                                    << ".mp4"
                                    << "ac3" << QString();
    QTest::addRow("AC-3 into .avi") << ac3 << ".mkv"
                                    << ".avi"
                                    << "ac3" << QString();
    // Codecs of files from the web that an .mp4 does not take as they are.
    QTest::addRow("Theora into .mp4")
        << picture + QStringList{"-c:v", "libtheora"} << ".ogv"
        << ".mp4"
        << "theora"
        << "The .mp4 cannot hold the source's Theora video as it is. Choose a video codec, or "
           "the .mkv container.";
    // The source holds video alone, so the message is about the video and nothing is said of
    // audio, though both are set to "Same as source".
    QTest::addRow("VP8 into .mp4")
        << picture + QStringList{"-c:v", "libvpx"} << ".webm"
        << ".mp4"
        << "vp8"
        << "The .mp4 cannot hold the source's VP8 video as it is. Choose a video codec, or the "
           ".mkv container.";
}

// The copies users make every day: allowed before Start, done by the job,
// and what it wrote holds the stream as it was and decodes again. A copy the
// container cannot take is refused before Start, with what to choose.
void tst_StreamMapping::everydayCopies()
{
    QFETCH(QStringList, make);
    QFETCH(QString, sourceExt);
    QFETCH(QString, container);
    QFETCH(QString, codec);
    QFETCH(QString, words);
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("copy-source") + sourceExt);
    const QString dst = dir.filePath(QStringLiteral("copied") + container);
    // The rows share their file names, and three of them write copied.avi. Without this a file
    // left by an earlier row could pass for the result of this one.
    QFile::remove(dst);
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(make + QStringList{source}, &error), qPrintable(error));

    SourceDescriber describer;
    describer.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
    QSignalSpy described(&describer, &SourceDescriber::described);
    describer.describe(source);
    QTRY_COMPARE_WITH_TIMEOUT(described.count(), 1, 30000);
    const MediaDescription d = describer.description();
    const QString same = QStringLiteral("Same as source");
    // Takes the first video stream, or the first audio stream when there is no video, as in the
    // AC-3 rows. If both are missing, value(0) gives an empty stream whose codec matches no row,
    // so a badly made source fails here and not later.
    QCOMPARE(d.videoStreams().value(0, d.streamsOf(MediaStream::Kind::Audio).value(0)).codec,
             codec);
    QString refused = StreamCheck::beforeRun(d, container, same, same);
    // U+2060 is the word joiner, an invisible character that forbids a line break. It is taken out
    // so the message can be compared with the plain text of the table.
    refused.remove(QChar(0x2060));
    QCOMPARE(refused, words);
    // A refused row ends here with its message checked; no job is started for it.
    if (!words.isEmpty())
        return;

    VideoFileConverter job;
    job.setToolLocations(QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent"));
    // Both spies are set before start(), so even a job that ends at once is noticed.
    QSignalSpy completed(&job, &VideoFileConverter::completed);
    QSignalSpy aborted(&job, &VideoFileConverter::aborted);
    QVERIFY(job.start(source, dst, same, same, d));
    // Waits for either ending, so a job that aborts is reported right away with its output and
    // does not use up the full minute. A sum of two would fail as well.
    QTRY_COMPARE_WITH_TIMEOUT(completed.count() + aborted.count(), 1, 60000);
    QVERIFY2(aborted.isEmpty(), qPrintable(job.output()));
    // The list must hold exactly this one codec, so a stream encoded anew as something else or a
    // second stream fails.
    QCOMPARE(MediaFixtures::probe(dst).codecs(), QStringList{codec});

    QProcess decode;
    decode.setProcessChannelMode(QProcess::MergedChannels);
    // No maps are needed here, as the file was just found to hold a single stream. The null output
    // decodes it and writes nothing.
    decode.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-i", dst, "-f", "null", "-"});
    QVERIFY(decode.waitForFinished(60000));
    const QByteArray errors = decode.readAll();
    // Silence is demanded along with exit code 0, because decoding errors alone need not change
    // the code.
    QVERIFY2(decode.exitCode() == 0 && errors.trimmed().isEmpty(), errors.constData());
}

// Starts the tests with a QCoreApplication, which gives the spies and processes an event loop
// without needing a display. The .moc file is included after it because a class with Q_OBJECT
// defined in a .cpp file needs its generated code in the same unit, below the class.
QTEST_GUILESS_MAIN(tst_StreamMapping)
#include "tst_streammapping.moc"
