/*
 * Makes short source films with ffmpeg, converts them through VideoFileConverter and measures what
 * comes out. initTestCase must come first, as Qt Test sees to: it makes the 30 s film that the
 * tests of parts cut, while source() makes the small clips for picture sizes when a row asks for
 * one. convert() runs one job to its end and hands back an empty string or the reason it failed;
 * probeVideo() and firstPicture() then examine the written file. Sources, results and the script
 * of copyStartsDamaged share one temporary folder, so each conversion needs a file name of its
 * own.
 */
#include "choicecheck.h"
#include "keyframefinder.h"
#include "mediafixtures.h"
#include "outputchoices.h"
#include "videofileconverter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// Real conversions with the user's choices, through the job and the stand-in
// tool, read back with ffprobe: picture sizes from landscape, portrait and
// small sources; parts of a source with a keyframe every 10 s, encoded and
// copied.
class tst_ChoiceConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSizes_data();
    void pictureSizes();
    void parts_data();
    void parts();
    void copyStartsDamaged();

private:
    // The result is empty on success, otherwise the reason for the caller's QVERIFY2 to print. The
    // QVERIFY macros leave by a plain return, which a function with a result cannot use.
    QString convert(const QString &src, const QString &name, const QString &video,
                    const QString &audio, const OutputChoices &choices);
    QString source(int width, int height);

    // QTemporaryDir deletes the folder with everything in it when the test object goes.
    QTemporaryDir dir;
    // Path of the source that parts() cuts: 30 s at 25 pictures a second, with keyframes at 0, 10
    // and 20 s. It is empty until initTestCase has run.
    QString film;
};

namespace {

const QString quillrun = QStringLiteral(QUILLRUN_PATH);
const QString missingTool = QStringLiteral("/nonexistent/Quillrun");

// Gives the fields of the first video stream, or an empty object when ffprobe takes over a minute,
// prints no JSON or finds no video. ffprobe writes width and height as numbers but the frame rate
// and the packet count as strings, so callers must read those two with toString().
QJsonObject probeVideo(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                   "stream=width,height,r_frame_rate,nb_read_packets", "-of", "json", path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
        .object()
        .value(QStringLiteral("streams"))
        .toArray()
        .first()
        .toObject();
}

// The first picture's checksum, decoded.
QByteArray firstPicture(const QString &path, qint64 atMsecs = -1)
{
    QStringList args{"-v", "error"};
    // Before -i, -ss seeks in the source: ffmpeg decodes from the keyframe before and drops
    // pictures up to the time asked. A negative time reads from the start.
    if (atMsecs >= 0)
        args << "-ss" << PartTimes::forTool(atMsecs);
    args << "-i" << path << "-map"
         << "0:v:0"
         << "-frames:v"
         << "1"
         << "-f"
         << "framemd5"
         << "-";
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(60000))
        return {};
    const QList<QByteArray> lines = ffmpeg.readAllStandardOutput().split('\n');
    // framemd5 prints header lines that begin with # and then one line for each picture, its
    // fields parted by commas with the checksum last. With one frame asked for, the first line
    // that is not a header is the answer.
    for (const QByteArray &line : lines) {
        if (!line.startsWith('#') && !line.trimmed().isEmpty())
            return line.split(',').last().trimmed();
    }
    return {};
}

} // namespace

void tst_ChoiceConversions::initTestCase()
{
    // A skip here skips every test of the class, so a machine without the tools reports no
    // failures.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg and ffprobe are needed for real conversions");
    QVERIFY(dir.isValid());
    film = dir.filePath(QStringLiteral("keyframes every 10 s.mp4"));
    QString error;
    // A keyframe interval of 250 pictures at 25 a second is 10 s. The equal minimum and the scene
    // threshold of 0 keep x264 from adding keyframes in between; the times in parts_data() rest on
    // that.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc2=duration=30:size=160x120:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=30")) +
                     QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-g", "250",
                                 "-keyint_min", "250", "-sc_threshold", "0", "-c:a", "aac", film},
                 &error),
             qPrintable(error));
}

// Each size is made once and then reused, as by the two rows with 1280x720. FFV1 is lossless and
// takes odd sizes such as 321x241. The clip lasts 0.4 s, which is 10 pictures, the count
// pictureSizes() expects. A failure is only warned of, and the path comes back all the same.
QString tst_ChoiceConversions::source(int width, int height)
{
    const QString path = dir.filePath(QStringLiteral("%1x%2.mkv").arg(width).arg(height));
    if (QFile::exists(path))
        return path;
    QString error;
    if (!MediaFixtures::runFfmpeg(
            MediaFixtures::lavfi(
                QStringLiteral("testsrc2=duration=0.4:size=%1x%2:rate=25").arg(width).arg(height)) +
                QStringList{"-c:v", "ffv1", path},
            &error))
        qWarning("%s", qPrintable(error));
    return path;
}

QString tst_ChoiceConversions::convert(const QString &src, const QString &name,
                                       const QString &video, const QString &audio,
                                       const OutputChoices &choices)
{
    const QString dst = dir.filePath(name);
    VideoFileConverter job;
    job.setToolLocations(quillrun, missingTool);
    // The spies are attached before start(), so a signal sent from inside start() is counted too.
    QSignalSpy completed(&job, &VideoFileConverter::completed);
    QSignalSpy aborted(&job, &VideoFileConverter::aborted);
    QSignalSpy progress(&job, &VideoFileConverter::progress);
    MediaDescription described;
    // The length of the film. The 0.4 s clips are described with the same figure, so only parts of
    // the film have a true length here.
    described.durationMsecs = 30000;
    if (!job.start(src, dst, video, audio, described, choices))
        return QStringLiteral("not started");
    // Runs the event loop until either ending arrives, since the job reports through signals. Two
    // minutes without one counts as a failure.
    if (!QTest::qWaitFor([&] { return completed.size() + aborted.size() > 0; }, 120000))
        return QStringLiteral("no end");
    if (!aborted.isEmpty())
        return aborted.first().first().toString();
    // The bar counts the part only: it ends near 1, never far above.
    for (const QList<QVariant> &step : std::as_const(progress)) {
        // Progress counted from the start of the film would break this: at 15 s, a part of 5 s
        // would read 3.
        if (step.first().toDouble() > 1.05)
            return QStringLiteral("progress %1").arg(step.first().toDouble());
    }
    // The other way to go wrong: a part of 5 s measured against all 30 s would stop near 0.17. A
    // job that sent no progress at all is let through.
    if (choices.hasPart() && !progress.isEmpty() && progress.last().first().toDouble() < 0.9)
        return QStringLiteral("progress ended at %1").arg(progress.last().first().toDouble());
    return QString();
}

// The picture column limits the shorter side, whichever way the frame is turned, and the longer
// side follows from the shape.
void tst_ChoiceConversions::pictureSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");

    QTest::addRow("landscape to 360p") << 1280 << 720 << 360 << 640 << 360;
    QTest::addRow("landscape, 1080p: not enlarged") << 1280 << 720 << 1080 << 1280 << 720;
    QTest::addRow("portrait to 360p") << 720 << 1280 << 360 << 360 << 640;
    // 1280 × 480 / 720 is 853.3, which is no whole even number. 852 and 854 both pass the test's
    // tolerance of 2.
    QTest::addRow("portrait to 480p: even") << 720 << 1280 << 480 << 480 << 852;
    QTest::addRow("4:3 to 360p") << 640 << 480 << 360 << 480 << 360;
    QTest::addRow("small and odd, 1080p: even, not enlarged") << 321 << 241 << 1080 << 320 << 240;
}

void tst_ChoiceConversions::pictureSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, picture);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);

    OutputChoices choices;
    choices.pictureHeight = picture;
    choices.quality = ChoiceTable::Quality::Small;
    const QString name = QStringLiteral("%1x%2 at %3p.mp4").arg(width).arg(height).arg(picture);
    // The clips have no sound, so audio is left out.
    const QString failure = convert(source(width, height), name, "H.264", "None", choices);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QJsonObject video = probeVideo(dir.filePath(name));
    const int w = video.value("width").toInt();
    const int h = video.value("height").toInt();
    QCOMPARE(w, expectedWidth);
    // Where the shape gives no whole even size, ffmpeg 5.1 rounds down and 7.1
    // to the nearest: either is the shape to within a line, if it stays even,
    // inside the frame and no larger than the source.
    QVERIFY2(std::abs(h - expectedHeight) <= 2, qPrintable(QString::number(h)));
    QCOMPARE(h % 2, 0);
    QVERIFY(h <= height && w <= width);
    // Compares shorter with shorter and longer with longer, so one check does for landscape and
    // portrait.
    QVERIFY(std::min(w, h) <= picture && std::max(w, h) <= PictureSizes::frameWidth(picture));
    QCOMPARE(video.value("r_frame_rate").toString(), QStringLiteral("25/1"));
    // 0.4 s at 25 pictures a second, one packet each: no picture was dropped or doubled by the
    // scaling.
    QCOMPARE(video.value("nb_read_packets").toString(), QStringLiteral("10"));
}

// Times are in milliseconds, and -1 leaves that end of the part open. begins is where the output's
// first picture lies in the film, length how long the output lasts.
void tst_ChoiceConversions::parts_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("begins");
    QTest::addColumn<qint64>("length");

    QTest::addRow("encoded, at a keyframe")
        << "H.264" << qint64(10000) << qint64(15000) << qint64(10000) << qint64(5000);
    QTest::addRow("encoded, mid-way")
        << "H.264" << qint64(12500) << qint64(17300) << qint64(12500) << qint64(4800);
    QTest::addRow("encoded, near the end to the end")
        << "H.264" << qint64(27000) << qint64(-1) << qint64(27000) << qint64(3000);
    QTest::addRow("encoded, the start only")
        << "H.264" << qint64(-1) << qint64(2000) << qint64(0) << qint64(2000);
    QTest::addRow("copied, at a keyframe")
        << "Same as source" << qint64(10000) << qint64(15000) << qint64(10000) << qint64(5000);
    // An encoder can begin at any picture, a copy only at a keyframe. From 12.5 s the copy goes
    // back to 10 s, and up to 17.5 s that makes 7.5 s instead of 5.
    QTest::addRow("copied, mid-way: from the keyframe before")
        << "Same as source" << qint64(12500) << qint64(17500) << qint64(10000) << qint64(7500);
    // The last keyframe is at 20 s, so a copy asked for from 27 s to the end lasts 10 s, where
    // encoding gives 3.
    QTest::addRow("copied, near the end")
        << "Same as source" << qint64(27000) << qint64(-1) << qint64(20000) << qint64(10000);
}

void tst_ChoiceConversions::parts()
{
    QFETCH(QString, video);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(qint64, begins);
    QFETCH(qint64, length);

    OutputChoices choices;
    choices.fromMsecs = from;
    choices.toMsecs = to;
    if (video == u"Same as source" && from > 0) {
        // Said before Start: where the copy will really begin.
        KeyframeFinder finder;
        finder.setToolLocations(quillrun, missingTool);
        QSignalSpy found(&finder, &KeyframeFinder::found);
        finder.find(film, from);
        QVERIFY(found.wait(60000));
        QCOMPARE(found.first().at(2).toLongLong(), begins);
        QCOMPARE(found.first().at(3).toBool(), false);
        // The job is given the keyframe's time and not the user's, so the part it is told of has
        // the length it will really write.
        choices.fromMsecs = found.first().at(2).toLongLong();
    }
    const QString name = QStringLiteral("%1 %2.mp4").arg(QTest::currentDataTag()).arg(from);
    const QString failure = convert(film, name, video, "AAC", choices);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QString out = dir.filePath(name);
    const qint64 frames = probeVideo(out).value("nb_read_packets").toString().toLongLong();
    const qint64 frameMsecs = 40;
    // One picture lasts 1000 / 25 = 40 ms, and one too many or too few is allowed. For 4800 ms
    // that means 119 to 121 pictures.
    QVERIFY2(qAbs(frames * frameMsecs - length) <= frameMsecs,
             qPrintable(QStringLiteral("%1 frames for %2 ms").arg(frames).arg(length)));
    // A copy's first picture is the source's at the keyframe said.
    if (video == u"Same as source")
        QCOMPARE(firstPicture(out), firstPicture(film, begins));
}

// A keyframe that does not decode alone: the copy from there would begin
// with damaged pictures, and the note says so. The tool here is Quillrun behind
// a script whose decoder says so, as ffmpeg's does of such a file.
void tst_ChoiceConversions::copyStartsDamaged()
{
    const QString tool = dir.filePath(QStringLiteral("damaging"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes a decoder's complaint to standard error, then exec turns the shell into
    // Quillrun. "$@" passes each argument on whole, spaces included.
    script.write(
        QStringLiteral("#!/bin/sh\n"
                       "echo '[h264 @ 0x1] error while decoding MB 21 0, bytestream 4895' >&2\n"
                       "exec '%1' \"$@\"\n")
            .arg(quillrun)
            .toUtf8());
    script.close();
    // The script is closed first, because Linux refuses to run a file that is still open for
    // writing.
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    KeyframeFinder finder;
    finder.setToolLocations(tool, missingTool);
    QSignalSpy found(&finder, &KeyframeFinder::found);
    finder.find(film, 12500);
    QVERIFY(found.wait(60000));
    // The complaint changes only the flag: the keyframe before 12.5 s is still found at 10 s.
    QCOMPARE(found.first().at(2).toLongLong(), 10000);
    QCOMPARE(found.first().at(3).toBool(), true);
    QCOMPARE(
        ChoiceCheck::keyframeNote(10000, true),
        QStringLiteral("The copy starts at 0:10.00 with damaged pictures. Choose a video codec."));
}

// No window is needed, but the signals need the event loop of a QCoreApplication.
QTEST_GUILESS_MAIN(tst_ChoiceConversions)
#include "tst_choiceconversions.moc"
