/*
 * Runs recorded and handwritten ffmpeg output through the readers and compares the descriptions,
 * and the summary lines made from them, with known values. A manifest gives the source path of
 * each case and, where used, the truth to compare with. The text is cut into pieces of different
 * sizes on its way in, because a reader must give the same result wherever a piece ends.
 * Recordings of one ffmpeg version may be absent; several tests ask for at least two. The last
 * tests turn to language names, with and without a translator installed.
 */
#include "mediadescription.h"
#include "sourcesummary.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The reader on what ffmpeg 4.1, 5.1 and 7.1 really print for sources made by
// tests/data/descriptions/record.sh, checked against what ffprobe found in the
// same files.
class tst_MediaDescription : public QObject
{
    Q_OBJECT

private slots:
    void recorded_data();
    void recorded();
    void sayingWhy_data();
    void sayingWhy();
    void severalInputs_data();
    void severalInputs();
    void fieldsOfAStreamLine_data();
    void fieldsOfAStreamLine();
    void bitRates_data();
    void bitRates();
    void summary_data();
    void summary();
    void languageNames_data();
    void languageNames();
    void languageNamesTranslated();
};

namespace {

// The strings are those of the manifest's "kind" field, so the two can be compared directly. The
// switch has no default, which lets a compiler warn when a new kind is not handled.
QString kindName(MediaStream::Kind kind)
{
    switch (kind) {
    case MediaStream::Kind::Video:
        return QStringLiteral("video");
    case MediaStream::Kind::Audio:
        return QStringLiteral("audio");
    case MediaStream::Kind::Subtitle:
        return QStringLiteral("subtitle");
    case MediaStream::Kind::Data:
        return QStringLiteral("data");
    case MediaStream::Kind::Attachment:
        return QStringLiteral("attachment");
    case MediaStream::Kind::Other:
        break;
    }
    return QStringLiteral("other");
}

// Hands the output over in slices of chunk characters. mid() stops at the end of the text, so 130
// characters in slices of 61 arrive as 61, 61 and 8. The chunk must be above zero, or the loop
// would not move on. Empty output is never fed at all, and finish() alone settles the result.
MediaDescription read(const QString &source, const QString &output, qsizetype chunk)
{
    DescriptionReader reader(source);
    for (qsizetype at = 0; at < output.size(); at += chunk)
        reader.feed(QStringView(output).mid(at, chunk));
    // Comes before the description is taken, because the output may end in the middle of a line or
    // without a word on the source.
    reader.finish();
    return reader.description();
}

} // namespace

void tst_MediaDescription::recorded_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    // Kept as a JSON value because it has two forms: an object with the facts, or null for a
    // source that cannot be read.
    QTest::addColumn<QJsonValue>("truth");
    QTest::addColumn<qsizetype>("chunk");

    const QDir dir(QStringLiteral(OSTREVAN_DESCRIPTIONS));
    QFile manifestFile(dir.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    int versions = 0;
    for (const QJsonValue version : manifest.value(u"versions").toArray()) {
        // A version without a folder is passed over, so the test can run on part of the
        // recordings. The count below makes sure that not too many are missing.
        if (!dir.exists(version.toString()))
            continue;
        ++versions;
        for (const QJsonValue entry : manifest.value(u"cases").toArray()) {
            const QJsonObject c = entry.toObject();
            QFile file(dir.filePath(version.toString() + u'/' + c.value(u"output").toString()));
            // Once a version's folder exists, each case of the manifest must have its output
            // there. A gap stops the table instead of quietly dropping a row.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString output = QString::fromUtf8(file.readAll());
            // Whole, in ffmpeg's own pieces' sizes, and a character at a time.
            for (const qsizetype chunk : {output.size() + 1, qsizetype(61), qsizetype(1)}) {
                // The name shows the size of the piece really fed. The whole output is asked for
                // as its size plus one, and min() turns that back into the true length.
                QTest::addRow("%s %s by %lld", qPrintable(version.toString()),
                              qPrintable(c.value(u"name").toString()),
                              qlonglong(std::min(chunk, output.size())))
                    << c.value(u"source").toString() << output << c.value(u"truth") << chunk;
            }
        }
    }
    // Without this, an empty or misplaced folder would leave the table without rows and say
    // nothing about the reason.
    QVERIFY2(versions >= 2, "recorded descriptions missing");
}

void tst_MediaDescription::recorded()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    QFETCH(QJsonValue, truth);
    QFETCH(qsizetype, chunk);

    const MediaDescription d = read(source, output, chunk);
    // For an unreadable source there is nothing more to compare, but the description must say so
    // in each of its parts: not readable, a problem named, and no streams left over from what was
    // read before.
    if (truth.isNull()) {
        QVERIFY(!d.readable);
        QVERIFY(d.problem != MediaDescription::Problem::None);
        QVERIFY(d.streams.isEmpty());
        return;
    }
    const QJsonObject t = truth.toObject();
    QVERIFY(d.readable);
    QCOMPARE(d.problem, MediaDescription::Problem::None);
    // ffmpeg prints hundredths of a second.
    QVERIFY2(std::abs(d.durationMsecs - t.value(u"duration_ms").toInteger()) <= 10,
             qPrintable(QString::number(d.durationMsecs)));
    // A title missing from the manifest becomes an empty string, so this also checks that none was
    // made up.
    QCOMPARE(d.title, t.value(u"title").toString());

    const QJsonArray streams = t.value(u"streams").toArray();
    // Compared before the loop, which uses one index for both lists. QCOMPARE leaves the function
    // on a difference, so the loop does not run past the shorter list.
    QCOMPARE(d.streams.size(), streams.size());
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const QJsonObject ts = streams[i].toObject();
        const MediaStream &s = d.streams[i];
        QCOMPARE(s.index, ts.value(u"index").toInt());
        QCOMPARE(kindName(s.kind), ts.value(u"kind").toString());
        QCOMPARE(s.codec, ts.value(u"codec").toString());
        const QString language = ts.value(u"language").toString();
        // The truth may carry "und" for an undetermined language, while the reader gives an empty
        // string for it. Any other code has to match as written.
        QCOMPARE(s.language, language == u"und" ? QString() : language);
        QCOMPARE(s.title, ts.value(u"title").toString());
        QCOMPARE(s.isDefault, ts.value(u"default").toBool());
        QCOMPARE(s.attachedPicture, ts.value(u"attached_pic").toBool());
        // Picture subtitles have a size as well. A field that is missing from the truth reads as
        // 0, which is then what the reader must give.
        if (s.kind == MediaStream::Kind::Video || s.kind == MediaStream::Kind::Subtitle) {
            QCOMPARE(s.width, ts.value(u"width").toInt());
            QCOMPARE(s.height, ts.value(u"height").toInt());
        }
        // A cover picture is a single image in a video stream, so a frame rate printed for it has
        // no meaning and is left out.
        if (s.kind == MediaStream::Kind::Video && !s.attachedPicture) {
            // ffmpeg rounds the rate it prints. One percent leaves room for that: for 23.976 the
            // margin is about 0.24, and a printed 23.98 passes.
            const double rate = ts.value(u"frame_rate").toDouble();
            QVERIFY2(std::abs(s.frameRate - rate) <= rate * 0.01,
                     qPrintable(QString::number(s.frameRate)));
        }
        if (s.kind == MediaStream::Kind::Audio) {
            QCOMPARE(s.channels, ts.value(u"channels").toInt());
            QCOMPARE(s.sampleRate, ts.value(u"sample_rate").toInt());
        }
    }

    const QJsonArray chapters = t.value(u"chapters").toArray();
    QCOMPARE(d.chapters.size(), chapters.size());
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const QJsonObject tc = chapters[i].toObject();
        // Chapter times are compared to the millisecond, with no margin, unlike the duration of
        // the whole source above.
        QCOMPARE(d.chapters[i].startMsecs, tc.value(u"start_ms").toInteger());
        QCOMPARE(d.chapters[i].endMsecs, tc.value(u"end_ms").toInteger());
        QCOMPARE(d.chapters[i].title, tc.value(u"title").toString());
    }
}

void tst_MediaDescription::sayingWhy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<MediaDescription::Problem>("problem");

    // A name that holds another problem's words must not decide.
    QTest::addRow("name holds words, 5.1")
        << QStringLiteral("/m/Permission denied.mkv")
        << QStringLiteral("/m/Permission denied.mkv: No such file or directory\n")
        << MediaDescription::Problem::Missing;
    // The name ends in a reason of its own, and ffmpeg adds a full stop after it. The true reason,
    // "Permission denied", stands on the lines before and after the one with the name.
    QTest::addRow("name holds words, 7.1")
        << QStringLiteral("/m/x: Invalid data found when processing input")
        << QStringLiteral("[in#0 @ 0x55] Error opening input: Permission denied\n"
                          "Error opening input file /m/x: Invalid data found when processing "
                          "input.\nError opening input files: Permission denied\n")
        << MediaDescription::Problem::NoAccess;
    // The name holds a line break and looks like an input header and a stream line. If the reader
    // took them for ffmpeg's own, the source would count as readable with one h264 stream. The
    // reason comes only after the full name.
    QTest::addRow("name breaks the line")
        << QStringLiteral("a\nInput #0, matroska,webm, from 'b':\n  Stream #0:0: Video: h264")
        << QStringLiteral("a\nInput #0, matroska,webm, from 'b':\n  Stream #0:0: Video: h264: "
                          "Invalid data found when processing input\n")
        << MediaDescription::Problem::NotMedia;
    // Text under a sound file's name: ffmpeg takes it for one and cannot read it.
    QTest::addRow("text named .mp3, 5.1")
        << QStringLiteral("/m/notes.mp3")
        << QStringLiteral("[mp3 @ 0x55] Format mp3 detected only with low score of 1, "
                          "misdetection possible!\n"
                          "[mp3 @ 0x55] Failed to read frame size: Could not seek to 1048.\n"
                          "/m/notes.mp3: Invalid argument\n")
        << MediaDescription::Problem::NotMedia;
    // "End of file" is no usual word for a broken file. Here it follows a format guessed with a
    // score of 1, and the expected problem is that the file is no media.
    QTest::addRow("text named .ogg, 5.1")
        << QStringLiteral("/m/notes.ogg")
        << QStringLiteral("[ogg @ 0x55] Format ogg detected only with low score of 1, "
                          "misdetection possible!\n/m/notes.ogg: End of file\n")
        << MediaDescription::Problem::NotMedia;
    // The same failure with reason and name on separate lines, so the two have to be brought
    // together across lines.
    QTest::addRow("text named .ogg, 7.1")
        << QStringLiteral("/m/notes.ogg")
        << QStringLiteral("[ogg @ 0x55] Format ogg detected only with low score of 1, "
                          "misdetection possible!\n"
                          "[in#0 @ 0x56] Error opening input: End of file\n"
                          "Error opening input file /m/notes.ogg.\n"
                          "Error opening input files: End of file\n")
        << MediaDescription::Problem::NotMedia;
    // An empty file under a sound file's name: a stream with nothing in it.
    QTest::addRow("empty .flac, 5.1 and 7.1")
        << QStringLiteral("/m/empty.flac")
        << QStringLiteral("[flac @ 0x55] Format flac detected only with low score of 1, "
                          "misdetection possible!\n"
                          "[flac @ 0x55] Could not find codec parameters for stream 0 (Audio: "
                          "flac, 0 channels): unspecified sample format\n"
                          "Consider increasing the value for the 'analyzeduration' (0) and "
                          "'probesize' (5000000) options\n"
                          "Input #0, flac, from '/m/empty.flac':\n"
                          "  Duration: N/A, bitrate: N/A\n"
                          "  Stream #0:0: Audio: flac, 0 channels\n"
                          "At least one output file must be specified\n")
        << MediaDescription::Problem::NotMedia;
    // Differs from the row before in form only: the stream line is indented by four blanks instead
    // of two, and the hint about the options has no numbers in brackets. The header and the stream
    // are printed here too, yet the result must be unreadable and without streams.
    QTest::addRow("empty .flac, 4.1")
        << QStringLiteral("/m/empty.flac")
        << QStringLiteral("[flac @ 0xe9] Format flac detected only with low score of 1, "
                          "misdetection possible!\n"
                          "[flac @ 0xe9] Could not find codec parameters for stream 0 (Audio: "
                          "flac, 0 channels): unspecified sample format\n"
                          "Consider increasing the value for the 'analyzeduration' and "
                          "'probesize' options\n"
                          "Input #0, flac, from '/m/empty.flac':\n"
                          "  Duration: N/A, bitrate: N/A\n"
                          "    Stream #0:0: Audio: flac, 0 channels\n"
                          "At least one output file must be specified\n")
        << MediaDescription::Problem::NotMedia;
    // The reason in a name, and another reason: no word on the content.
    QTest::addRow("reason in the name")
        << QStringLiteral("/m/a: Invalid argument")
        << QStringLiteral("/m/a: Invalid argument: Input/output error\n")
        << MediaDescription::Problem::Unreadable;
    // A message in a form that is not ffmpeg's and that does not name the source. It gives the
    // general problem, not one about the file's content.
    QTest::addRow("not the tool") << QStringLiteral("a.mkv")
                                  << QStringLiteral(
                                         "Error: ffmpeg not found beside Quillrun or on PATH.\n")
                                  << MediaDescription::Problem::Unreadable;
    // No output means no feed, so the problem must be set by finish() or stand from the start.
    QTest::addRow("nothing at all")
        << QStringLiteral("a.mkv") << QString() << MediaDescription::Problem::Unreadable;
}

void tst_MediaDescription::sayingWhy()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    QFETCH(MediaDescription::Problem, problem);

    // Both sizes must give the same answer. One character at a time puts a break inside each line,
    // each name and each reason.
    for (const qsizetype chunk : {output.size() + 1, qsizetype(1)}) {
        const MediaDescription d = read(source, output, chunk);
        QVERIFY(!d.readable);
        // The rows with a stream line in their output make this more than a formality: a stream
        // that was read must be gone once the source counts as unreadable.
        QVERIFY(d.streams.isEmpty());
        QCOMPARE(d.problem, problem);
    }
}

void tst_MediaDescription::severalInputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qsizetype>("chunk");
    // A 0 stands for a source that cannot be read, so its streams and duration are not compared.
    QTest::addColumn<QList<int>>("rates"); // each source's sample rate; 0 for none
    QTest::addColumn<int>("read");         // sources read before the tool ended

    const QDir dir(QStringLiteral(OSTREVAN_DESCRIPTIONS));
    for (const char *version : {"4.1", "5.1", "7.1"}) {
        for (const char *name : {"batch_all", "batch_stop"}) {
            QFile file(dir.filePath(QStringLiteral("%1/%2.txt")
                                        .arg(QLatin1StringView(version), QLatin1StringView(name))));
            // A missing recording gives a warning and no rows, and the other recordings are still
            // used.
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("no recording %s/%s", version, name);
                continue;
            }
            const QString output = QString::fromUtf8(file.readAll());
            // The view compares the characters. Comparing the two const char pointers would
            // compare addresses, which may differ for equal literals.
            const bool stops = QByteArrayView(name) == "batch_stop";
            // ffmpeg 4 reads a text file as a picture of text and goes on.
            const bool readsText = QByteArrayView(version) == "4.1";
            // The values follow the order of the inputs. Only the middle source differs between
            // the two recordings: a sound file of 22050 Hz in one, a text file in the other.
            const QList<int> rates{44100, stops ? 0 : 22050, 48000};
            for (const qsizetype chunk : {qsizetype(1), qsizetype(37), output.size()}) {
                // In "batch_stop" 5.1 and 7.1 end at the second source, so one description is
                // complete. 4.1 goes on, so all three come, the middle one marked as no media.
                // "batch_all" gives three for each version.
                QTest::addRow("%s %s, %d", version, name, int(chunk))
                    << output << chunk << rates << (stops && !readsText ? 1 : 3);
            }
        }
    }
}

// One run, several inputs: each description in order, a name that holds the
// tool's words and line breaks included; a source the tool cannot open ends
// the run with its own words.
void tst_MediaDescription::severalInputs()
{
    QFETCH(QString, output);
    QFETCH(qsizetype, chunk);
    QFETCH(QList<int>, rates);
    // Within this function the name hides the helper read() from above. It has to be the column's
    // name, as QFETCH uses one word for both.
    QFETCH(int, read);

    // The paths must be those used when the output was recorded, since the reader is given them to
    // tell names from ffmpeg's own words.
    const QString work = QStringLiteral("/tmp/ostrevan-desc-batch/");
    // The recording itself tells which middle source it was made with. The second name holds a
    // stream line and the header of a third input, so a reader that goes by line starts alone
    // would open the next source too early.
    const QString middle = output.contains(QStringLiteral("notes.txt"))
                               ? QStringLiteral("notes.txt")
                               : QStringLiteral("clip\n  Stream #0:5(ger): Audio: flac, 48000 Hz, "
                                                "stereo (default)\nInput #2, wav, from 'x':.wav");
    // The list has to be in the order of the inputs on the command line; the descriptions are
    // taken to come in that order.
    BatchReader reader(
        {work + QStringLiteral("Tone.wav"), work + middle, work + QStringLiteral("Song.flac")});
    QList<MediaDescription> found;
    // A piece can complete no description, one or several. With the whole text as one piece, all
    // that are complete come from a single call.
    for (qsizetype at = 0; at < output.size(); at += chunk)
        found += reader.feed(QStringView(output).mid(at, chunk));
    QCOMPARE(found.size(), read);
    // The reader's own count must agree with the number of descriptions handed out, as the caller
    // can ask for either.
    QCOMPARE(reader.described(), read);
    // When the tool stopped early, finish() describes the source it stopped at, which feed() has
    // not handed out. With all three read there is no such source, and finish() is not called.
    if (read < 3) {
        const MediaDescription last = reader.finish();
        QVERIFY(!last.readable);
        QCOMPARE(last.problem, MediaDescription::Problem::NotMedia);
        // The line kept as the reason must be the one about the content, not just some last line
        // of the output.
        QVERIFY2(last.problemLine.contains(QStringLiteral("Invalid data found")),
                 qPrintable(last.problemLine));
    }
    for (int i = 0; i < found.size(); ++i) {
        const MediaDescription &d = found.at(i);
        // Reached for the 4.1 recording alone: with the others the list ends before the text file.
        if (rates.at(i) == 0) {
            QCOMPARE(d.problem, MediaDescription::Problem::NotMedia);
            continue;
        }
        QVERIFY(d.readable);
        QCOMPARE(d.streams.size(), 1);
        // The index counts within one source. The first stream of the second and third source is 0
        // again, whatever number the input has.
        QCOMPARE(d.streams.at(0).index, 0);
        QCOMPARE(d.streams.at(0).sampleRate, rates.at(i));
        // The lengths by position are 2, 1 and 3 seconds. They differ, so a description that ended
        // up at the wrong place would be noticed.
        QCOMPARE(d.durationMsecs, qint64(i == 0 ? 2000 : i == 1 ? 1000 : 3000));
    }
}

void tst_MediaDescription::fieldsOfAStreamLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("language");
    // The count of speakers, not the name of the layout: "7.1" is 7 and 1, so 8. Lines that are
    // not about sound give 0.
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<bool>("isDefault");
    // In bits per second, while the line gives kb/s with a thousand to the kilo: "768 kb/s" is
    // 768000.
    QTest::addColumn<qint64>("bitRate");

    // Lines of sources the recordings do not hold.
    QTest::addRow("eac3 7.1, default and forced")
        << QStringLiteral("  Stream #0:1[0x1100](deu): Audio: eac3 ([135][0][0][0] / 0x0087), "
                          "48000 Hz, 7.1, fltp, 768 kb/s (default) (forced)")
        << QStringLiteral("eac3") << QStringLiteral("deu") << 8 << 0.0 << true << qint64(768000);
    // The layout has no name, so the number before "channels" is taken. The rate fits the other
    // fields: 96000 Hz times 3 channels times 24 bits is 6912000. "und" gives an empty language.
    QTest::addRow("unnamed channels")
        << QStringLiteral("  Stream #0:2(und): Audio: pcm_s24le, 96000 Hz, 3 channels, s32, "
                          "6912 kb/s")
        << QStringLiteral("pcm_s24le") << QString() << 3 << 0.0 << false << qint64(6912000);
    // The brackets hold commas of their own, as in "(tv, bt2020nc/bt2020/smpte2084)", which do not
    // separate fields. "23.98 tbr" and "24k tbn" follow the rate and must not replace it, and
    // without kb/s the bit rate is 0.
    QTest::addRow("NTSC rate, side data after")
        << QStringLiteral("  Stream #0:0[0x1](und): Video: hevc (Main 10) (hvc1 / 0x31637668), "
                          "yuv420p10le(tv, bt2020nc/bt2020/smpte2084), 3840x2160 [SAR 1:1 DAR "
                          "16:9], 23.98 fps, 23.98 tbr, 24k tbn (default)")
        << QStringLiteral("hevc") << QString() << 0 << 23.98 << true << qint64(0);
    // The bracket after the codec holds a tag, so it must not be read as a mark such as
    // "(default)". "0 kb/s" and no rate at all give the same 0.
    QTest::addRow("mov_text tag is no disposition")
        << QStringLiteral("  Stream #0:3(eng): Subtitle: mov_text (tx3g / 0x67337874), 0 kb/s")
        << QStringLiteral("mov_text") << QStringLiteral("eng") << 0 << 0.0 << false << qint64(0);
    // A ceiling is no rate of the stream's own.
    QTest::addRow("a maximum rate only")
        << QStringLiteral("  Stream #0:0[0x1e0]: Video: mpeg2video (Main), yuv420p(tv, top first), "
                          "720x576 [SAR 64:45 DAR 16:9], max. 9800 kb/s, 25 fps, 25 tbr, 90k tbn")
        << QStringLiteral("mpeg2video") << QString() << 0 << 25.0 << false << qint64(0);
    // Two numbers follow the size. The unit after each decides what it is: 2345 with kb/s is the
    // bit rate and 29.97 with fps is the frame rate.
    QTest::addRow("video rate before the frame rate")
        << QStringLiteral("  Stream #0:0[0x1](und): Video: h264 (High) (avc1 / 0x31637661), "
                          "yuv420p(progressive), 1280x720 [SAR 1:1 DAR 16:9], 2345 kb/s, 29.97 "
                          "fps, 29.97 tbr, 30k tbn (default)")
        << QStringLiteral("h264") << QString() << 0 << 29.97 << true << qint64(2345000);
}

void tst_MediaDescription::fieldsOfAStreamLine()
{
    QFETCH(QString, line);
    QFETCH(QString, codec);
    QFETCH(QString, language);
    QFETCH(int, channels);
    QFETCH(double, frameRate);
    QFETCH(bool, isDefault);
    QFETCH(qint64, bitRate);

    // Puts the line into the smallest output that makes sense: an input header with the same name
    // as the source, a duration, the line, and a title below it. It is fed one character at a
    // time, so no field arrives whole.
    const MediaDescription d = read(
        QStringLiteral("s.mkv"),
        QStringLiteral("Input #0, matroska,webm, from 's.mkv':\n  Duration: 01:02:03.40, start: "
                       "0.000000, bitrate: N/A\n") +
            line + QStringLiteral("\n    Metadata:\n      title           : T\n"),
        1);
    QVERIFY(d.readable);
    // 1 hour and 2 minutes are 62 minutes, with 3 seconds 3723 seconds. The ".40" counts
    // hundredths, so 400 ms are added: 3723400.
    QCOMPARE(d.durationMsecs, ((1 * 60 + 2) * 60 + 3) * 1000 + 400);
    QCOMPARE(d.bitRate, qint64(0)); // "bitrate: N/A"
    QCOMPARE(d.streams.size(), 1);
    QCOMPARE(d.streams[0].codec, codec);
    QCOMPARE(d.streams[0].language, language);
    QCOMPARE(d.streams[0].channels, channels);
    // The number is the one printed, 23.98, and not the exact NTSC rate of 24000/1001. The reader
    // takes what stands in the line.
    QCOMPARE(d.streams[0].frameRate, frameRate);
    QCOMPARE(d.streams[0].isDefault, isDefault);
    // The title stands below the stream line and so belongs to the stream, not to the source.
    QCOMPARE(d.streams[0].title, QStringLiteral("T"));
    QCOMPARE(d.streams[0].bitRate, bitRate);
}

void tst_MediaDescription::bitRates_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("overall");        // kb/s
    QTest::addColumn<QList<int>>("streams"); // kb/s, 0 where the line gives none

    // As each version prints them; ffprobe's truth in the manifest holds no rates.
    QTest::addRow("multitrack, no stream rates in Matroska")
        << QStringLiteral("multitrack") << 520 << QList<int>{0, 0, 0, 0};
    // The overall rate is read from its own place and is not a sum: 5722 and 705 make 6427, not
    // 6436, as the container takes up room too.
    QTest::addRow("prores_mov") << QStringLiteral("prores_mov") << 6436 << QList<int>{5722, 705};
    QTest::addRow("mp4_text") << QStringLiteral("mp4_text") << 289 << QList<int>{207, 69, 0, 0};
    // The first stream prints no rate although the others do, so a 0 must stay at its place and
    // not move the rates that follow.
    QTest::addRow("program_ts") << QStringLiteral("program_ts") << 944 << QList<int>{0, 384, 96};
    QTest::addRow("wav") << QStringLiteral("wav") << 1411 << QList<int>{1411};
    // Tags that hold a Duration line and stream lines change nothing.
    QTest::addRow("words_in_names") << QStringLiteral("words_in_names") << 236 << QList<int>{0, 0};
}

void tst_MediaDescription::bitRates()
{
    QFETCH(QString, caseName);
    QFETCH(int, overall);
    QFETCH(QList<int>, streams);

    const QDir dir(QStringLiteral(OSTREVAN_DESCRIPTIONS));
    QFile manifestFile(dir.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    QString source;
    // Looks up the path that the case was recorded with, because the reader needs the name as it
    // stands in the output. toArray() returns by value, so the loop keeps the array alive after
    // the document it came from is gone.
    for (const QJsonValue entry :
         QJsonDocument::fromJson(manifestFile.readAll()).object().value(u"cases").toArray()) {
        if (entry.toObject().value(u"name").toString() == caseName)
            source = entry.toObject().value(u"source").toString();
    }
    int versions = 0;
    for (const char *version : {"4.1", "5.1", "7.1"}) {
        QFile file(dir.filePath(QLatin1String(version) + u'/' + caseName + QStringLiteral(".txt")));
        // The same tolerance as for the other recordings: a missing version is skipped, and the
        // count at the end asks for two.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++versions;
        const MediaDescription d = read(source, QString::fromUtf8(file.readAll()), 61);
        // The table is in kb/s and the description in bits per second. The widening comes before
        // the multiplication, so the product is made in 64 bits.
        QCOMPARE(d.bitRate, qint64(overall) * 1000);
        // Has to hold before the loop, which goes by the length of the expected list and reads the
        // other by the same index.
        QCOMPARE(d.streams.size(), streams.size());
        for (qsizetype i = 0; i < streams.size(); ++i)
            QCOMPARE(d.streams.at(i).bitRate, qint64(streams.at(i)) * 1000);
    }
    QVERIFY(versions >= 2);
}

void tst_MediaDescription::summary_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("expected");

    QTest::addRow("multitrack") << QStringLiteral("multitrack")
                                << QStringLiteral("0:03 · H.264 1280×720 30 fps · 2 audio: English "
                                                  "AAC, French AAC · 1 subtitle: English SRT · 2 "
                                                  "chapters");
    // The plural follows the number: "2 subtitles" here, "1 subtitle" in the row before. A picture
    // format is named as such, to tell it from text like SRT.
    QTest::addRow("picture_subtitles")
        << QStringLiteral("picture_subtitles")
        << QStringLiteral("0:03 · MPEG-2 720×576 25 fps · 2 audio: English AC-3, French MP2 · 2 "
                          "subtitles: English DVD picture, French SRT");
    // The cover is a video stream in the file, yet the line must not show it as video. It comes
    // last and without a size.
    QTest::addRow("cover_mp3") << QStringLiteral("cover_mp3")
                               << QStringLiteral("0:03 · 1 audio: MP3 · cover picture");
    // The sound has no language, so only the codec follows the count.
    QTest::addRow("prores_mov") << QStringLiteral("prores_mov")
                                << QStringLiteral("0:02 · ProRes 320×240 25 fps · 1 audio: PCM");
    // For a source that cannot be read the problem's sentence takes the place of the whole line.
    // The next row has another problem and another sentence.
    QTest::addRow("not_media") << QStringLiteral("not_media")
                               << QStringLiteral(
                                      "Quillrun cannot read this file: it is not a video "
                                      "or audio file it knows.");
    QTest::addRow("missing") << QStringLiteral("missing")
                             << QStringLiteral("This file does not exist.");
}

void tst_MediaDescription::summary()
{
    QFETCH(QString, caseName);
    QFETCH(QString, expected);

    const QDir dir(QStringLiteral(OSTREVAN_DESCRIPTIONS));
    QFile manifestFile(dir.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    QString source;
    for (const QJsonValue entry :
         QJsonDocument::fromJson(manifestFile.readAll()).object().value(u"cases").toArray()) {
        if (entry.toObject().value(u"name").toString() == caseName)
            source = entry.toObject().value(u"source").toString();
    }
    // Every version's description gives the same line.
    for (const char *version : {"4.1", "5.1", "7.1"}) {
        QFile file(dir.filePath(QLatin1String(version) + u'/' + caseName + QStringLiteral(".txt")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The recordings are read in larger pieces here; how they are cut is put to the test
        // elsewhere.
        const MediaDescription d = read(source, QString::fromUtf8(file.readAll()), 4096);
        QCOMPARE(SourceSummary::text(d), expected);
    }
}

// ISO 639-2 has two codes for some languages, one for libraries and one from the language's own
// name, and files carry either. Both must lead to the same name.
void tst_MediaDescription::languageNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::addRow("eng") << "eng"
                         << "English";
    QTest::addRow("fre (bibliographic)") << "fre"
                                         << "French";
    QTest::addRow("fra (terminology)") << "fra"
                                       << "French";
    QTest::addRow("ger (bibliographic)") << "ger"
                                         << "German";
    QTest::addRow("deu (terminology)") << "deu"
                                       << "German";
    QTest::addRow("chi (bibliographic)") << "chi"
                                         << "Chinese";
    QTest::addRow("zho (terminology)") << "zho"
                                       << "Chinese";
    QTest::addRow("dut (bibliographic)") << "dut"
                                         << "Dutch";
    // The shorter code of ISO 639-1 is taken too, and the next row shows that case does not
    // matter.
    QTest::addRow("two letters") << "fr"
                                 << "French";
    QTest::addRow("upper case") << "ENG"
                                << "English";
    // An undetermined language gives no name, just like no code at all. The line can then leave it
    // out instead of printing a word that says nothing.
    QTest::addRow("undetermined") << "und"
                                  << "";
    QTest::addRow("none") << ""
                          << "";
    QTest::addRow("unknown code shown as given") << "xqz"
                                                 << "xqz";
    // Files may hold free words where a code is expected. They are passed through unchanged,
    // brackets included, as they may still help the user.
    QTest::addRow("not a code") << "English (director)"
                                << "English (director)";
}

void tst_MediaDescription::languageNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(SourceSummary::languageName(code), name);

    // In the line under the source: an undetermined language says nothing.
    MediaDescription d;
    // The description is built by hand, so it has to be marked as read and without a problem.
    // Otherwise it would not stand for a source whose streams can be listed.
    d.readable = true;
    d.problem = MediaDescription::Problem::None;
    MediaStream audio;
    audio.index = 0;
    audio.kind = MediaStream::Kind::Audio;
    audio.codec = QStringLiteral("aac");
    audio.language = code;
    d.streams << audio;
    // With no duration, video or chapters set, the sound is the whole line: "fre" gives "1 audio:
    // French AAC" and "und" gives "1 audio: AAC", with no double blank where the name would be.
    QCOMPARE(SourceSummary::text(d), name.isEmpty() ? QStringLiteral("1 audio: AAC")
                                                    : QStringLiteral("1 audio: %1 AAC").arg(name));
}

namespace {

// Stands for a translation of the window that names French in French.
class FrenchNames : public QTranslator
{
public:
    // QTranslator counts as empty as long as no file is loaded. This one never loads any, so it
    // has to say that it has something to offer.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Context and text must both match. The same word in another context of the program would
        // stay untranslated.
        if (qstrcmp(context, "LanguageNames") == 0 && qstrcmp(sourceText, "French") == 0)
            return QStringLiteral("français");
        // A null string tells Qt that there is no translation here, and the search goes on to
        // other translators or ends at the source text. An empty but non-null string would count
        // as a translation.
        return QString();
    }
};

} // namespace

void tst_MediaDescription::languageNamesTranslated()
{
    FrenchNames translation;
    QCoreApplication::installTranslator(&translation);
    // Both names are fetched while the translator is installed, one that it knows and one that it
    // does not.
    const QString fre = SourceSummary::languageName(QStringLiteral("fre"));
    const QString deu = SourceSummary::languageName(QStringLiteral("deu"));
    // Taken out before the comparisons, because a failed QCOMPARE leaves the function at once. The
    // other tests of this program expect English names.
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(fre, QStringLiteral("français"));
    // A name the translation lacks stays Qt's English one.
    QCOMPARE(deu, QStringLiteral("German"));
}

// The QCoreApplication made here is also what installTranslator() and removeTranslator() work on.
// No display is needed.
QTEST_GUILESS_MAIN(tst_MediaDescription)
#include "tst_mediadescription.moc"
