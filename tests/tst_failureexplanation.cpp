/*
 * Feeds ffmpeg output to an output parser and checks the explanation built from the result: its
 * kind, its words and the line it finds as the cause. The output comes from transcripts listed in
 * a manifest, from lines written out in the tables, or from a real run into a folder without write
 * permission. All three go through one helper that fills a Run, and the test adds the codec labels
 * before it builds the explanation. One more table fills the Run by hand, for a tool that is
 * missing or crashed. Qt Test runs each _data function first, then its partner once per row.
 */
#include "failureexplanation.h"
#include "mediafixtures.h"
#include "outputparser.h"
#include "videofileconverter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Kind = FailureExplanation::Kind;

namespace {

// The build must define the macro as a quoted string, because QStringLiteral joins a prefix to the
// literal at compile time. A path held in a variable would not compile here.
const QString transcriptFolder = QStringLiteral(OSTREVAN_TRANSCRIPTS);

// The text as read: the word joiners that keep labels whole are invisible.
QString read(QString text)
{
    // remove() edits the string in place, so the parameter is a copy and the failure's own text
    // keeps its joiners for the check on the raw sentence.
    return text.remove(QChar(0x2060));
}

// Gives the whole file or ends the test program. QVERIFY cannot be used here, as it leaves a
// function with a plain return and this one has a value to give back.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The window's label for the tool's options that the job makes of it.
QString labelOf(const QStringList &args, const QString &flag, const QString &omitted)
{
    // The omitting flag is looked for first and wins over a codec flag: arguments that hold "-vn"
    // give "None" even if "-c:v" is there too.
    if (args.contains(omitted))
        return QStringLiteral("None");
    // Maps encoder names, as ffmpeg takes them, to the labels that the expected sentences use. A
    // new encoder in the recorded arguments needs an entry here, or its label becomes "?".
    const QHash<QString, QString> labels{
        {"copy", "Same as source"},
        {"libx264", "H.264"},
        {"libx265", "H.265"},
        {"mpeg2video", "MPEG-2"},
        {"mjpeg", "MJPEG"},
        {"prores_ks", "ProRes"},
        {"aac", "AAC"},
        {"ac3", "AC-3"},
        {"flac", "FLAC"},
        {"pcm_mulaw", "G.711"},
    };
    // Without the flag nothing was asked for, which counts as a copy. With it, the next argument
    // is looked up: "-c:a", "pcm_mulaw" gives "G.711". A flag at the very end has no next
    // argument; value() then gives an empty string instead of reading past the list, and the label
    // is "?".
    const qsizetype at = args.indexOf(flag);
    return at < 0 ? QStringLiteral("Same as source") : labels.value(args.value(at + 1), "?");
}

// What the parser makes of the tool's output, as the job hands it on.
FailureExplanation::Run parsed(const QByteArray &output, const QString &src, const QString &dst)
{
    // The parser is told both paths, which may themselves hold line breaks or ffmpeg's words.
    // finish() comes before the verdict is asked for, so that a last line without a line break is
    // handed over as well.
    OutputParser parser(src, dst);
    parser.feed(QString::fromUtf8(output));
    parser.finish();
    FailureExplanation::Run run;
    // The parser's message is used only for a verdict of Failed. For any other verdict the output
    // has not told of a failure, and a fixed sentence about an early end takes its place.
    run.message = parser.verdict() == OutputParser::Verdict::Failed
                      ? parser.message()
                      : QStringLiteral("Quillrun ended before the conversion was complete.");
    run.lastLine = parser.lastLine();
    // Only the message, the last line and the paths are set here. The codec labels are left to the
    // caller, and the flags for a missing or crashed tool keep their defaults.
    run.source = src;
    run.destination = dst;
    return run;
}

} // namespace

// The slots come in pairs: the names of the columns added in a _data slot are the names that
// QFETCH asks for in its partner, and the types must agree as well. A column renamed on one side
// alone stops the test at run time, not at compile time.
class tst_FailureExplanation : public QObject
{
    Q_OBJECT

private slots:
    void recordedFailures_data();
    void recordedFailures();
    void failuresWithoutRecording_data();
    void failuresWithoutRecording();
    void tool_data();
    void tool();
    void lockedFolder_data();
    void lockedFolder();
};

// Makes one row for each pair of ffmpeg version and case that did not give a playable file. The
// expected words are kept here in the code, while the request, the paths and the transcript's name
// come from the manifest.
void tst_FailureExplanation::recordedFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    // The kind travels as an int. The row casts it with int(words.kind) and the test casts
    // failure.kind() the same way, so column, row and QFETCH agree on the type.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("causeWords"); // what the line found in the output holds

    // Holds pointers to string literals, so it owns nothing and copies cheaply. The sentences
    // contain curly quotes in UTF-8 and must go through fromUtf8(). An empty sentence means that
    // the tool's line stands alone; empty cause words mean that the found cause is not checked.
    struct Expected
    {
        Kind kind;
        const char *sentence;
        const char *causeWords;
    };
    // The same words whichever ffmpeg ran.
    const QHash<QString, Expected> expected{
        {"disk_full",
         {Kind::DiskFull,
          "The disk is full: “out.mp4” could not be written. Free some space, or choose a folder "
          "on another disk.",
          "No space left on device"}},
        {"missing_source",
         {Kind::SourceMissing,
          "The source file “missing.mkv” was not found. It may have been moved or deleted; "
          "choose it again.",
          "No such file or directory"}},
        {"folder_not_writable",
         {Kind::FolderNotWritable,
          "You may not write to the folder “/tmp/ostrevan-rec/locked”. Choose another folder for "
          "the converted file.",
          "Permission denied"}},
        // The same folder, with ffmpeg's own words inside the destination's name.
        {"control_char_in_name",
         {Kind::FolderNotWritable,
          "You may not write to the folder “/tmp/ostrevan-rec/locked”. Choose another folder for "
          "the converted file.",
          "Permission denied"}},
        {"codec_refused_mp4",
         {Kind::CodecRefused,
          "The .mp4 format cannot hold G.711 audio. Choose AAC, or the .mkv container.",
          "Could not find tag for codec pcm_mulaw"}},
        {"codec_refused_flv",
         {Kind::CodecRefused,
          "The .flv format cannot hold ProRes video. Choose H.264, or the .mkv container.",
          "not compatible with flv"}},
        {"unknown_extension",
         {Kind::UnknownContainer,
          "The converter does not know the .xyz format. Choose a container from the list, such "
          "as .mkv.",
          "output format for"}},
        {"no_streams",
         {Kind::NoStreams,
          "Video and audio are both set to None, so there is nothing to write. Choose a codec "
          "for either.",
          "does not contain any stream"}},
        {"h264_only_into_wav",
         {Kind::CodecRefused, "The .wav format cannot hold H.264 video. Choose the .mkv container.",
          "does not contain any stream"}},
        // A text file under a sound file's name.
        {"text_as_mp3",
         {Kind::SourceNotMedia,
          "“notes.mp3” is not a video or sound file that can be converted, or it is damaged. "
          "Choose another source.",
          "Invalid argument"}},
        // 7.1 finds no MP3 frames in it, which earlier versions did not look for.
        {"7.1 text_as_mp3",
         {Kind::SourceNotMedia,
          "“notes.mp3” is not a video or sound file that can be converted, or it is damaged. "
          "Choose another source.",
          "Invalid data found when processing input"}},
        {"text_as_ogg",
         {Kind::SourceNotMedia,
          "“notes.ogg” is not a video or sound file that can be converted, or it is damaged. "
          "Choose another source.",
          "End of file"}},
        // The encoder's own words, which the arguments now avoid.
        {"odd_height", {Kind::Other, "", "height not divisible by 2 (720x405)"}},
        // No words of their own: the tool's line alone, as before.
        {"no_samples", {Kind::Other, "", "Output file is empty"}},
        {"no_samples_aac", {Kind::Other, "", ""}},
        {"stop_instant", {Kind::Other, "", ""}},
    };

    // The manifest lists the cases once, with the results of each version inside the case, so a
    // single entry can give several rows.
    const QJsonObject manifest =
        QJsonDocument::fromJson(readFile(transcriptFolder + "/manifest.json")).object();
    for (const QJsonValue &entry : manifest.value("cases").toArray()) {
        const QJsonObject item = entry.toObject();
        const QString name = item.value("name").toString();
        QStringList args;
        for (const QJsonValue &arg : item.value("arguments").toArray())
            args << arg.toString();
        // An object keyed by version, such as "5.1". The key serves three times below: in the
        // row's name, in the transcript's folder and in the lookup of words that hold for that
        // version alone.
        const QJsonObject results = item.value("results").toObject();
        for (auto version = results.begin(); version != results.end(); ++version) {
            // A playable result means that this version made the file, so there is no failure to
            // explain. A case can thus give a row for one version and none for another. A result
            // without the field counts as failed, since toBool() gives false.
            if (version.value().toObject().value("playable").toBool())
                continue;
            // The hash would answer an unknown name with an empty entry, and its null strings
            // would look like a case without words. Stopping here names the recorded case that
            // still needs its expected words. The plain name must be there even if an entry for
            // one version exists.
            QVERIFY2(expected.contains(name), qPrintable(name));
            // An entry for one version comes before the general one. For "text_as_mp3" the key
            // "7.1 text_as_mp3" exists, so 7.1 expects "Invalid data found when processing input";
            // 5.1 has no such key and falls back to "Invalid argument".
            const QString versioned = version.key() + u' ' + name;
            // On a const QHash the brackets return a value, not a reference into the table.
            // Binding it to a const reference keeps that temporary alive until the end of the
            // loop's body.
            const Expected &words = expected[expected.contains(versioned) ? versioned : name];
            // The values must follow the order of the columns above. The row's name joins version
            // and case, so a failure report tells which transcript to open.
            QTest::addRow("%s %s", qPrintable(version.key()), qPrintable(name))
                << transcriptFolder + u'/' + version.key() + u'/' +
                       item.value("transcript").toString()
                << item.value("source").toString() << item.value("destination").toString()
                << labelOf(args, "-c:v", "-vn") << labelOf(args, "-c:a", "-an") << int(words.kind)
                << QString::fromUtf8(words.sentence) << QString::fromUtf8(words.causeWords);
        }
    }
}

// Real output of ffmpeg 4.1, 5.1 and 7.1 for the request that the manifest
// records: a plain sentence first, then the tool's line, and never the alert's
// title again.
void tst_FailureExplanation::recordedFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(int, kind);
    QFETCH(QString, sentence);
    QFETCH(QString, causeWords);

    const QByteArray output = readFile(file);
    // The Run stays changeable here because the codec labels are still to come. They have to be in
    // place before the explanation is constructed from it, as sentences on refused codecs name
    // them.
    FailureExplanation::Run run = parsed(output, src, dst);
    run.videoCodec = video;
    run.audioCodec = audio;
    const FailureExplanation failure(run);

    QCOMPARE(int(failure.kind()), kind);
    // The joiners are stripped for this comparison, so it cannot tell whether they were there. The
    // next check uses the raw sentence: a dot or hyphen directly followed by a digit shows that a
    // joiner is lacking.
    QCOMPARE(read(failure.sentence()), sentence);
    // "H.264" and "AC-3" are not broken at the end of a line.
    QVERIFY2(!failure.sentence().contains(QRegularExpression(QStringLiteral("[.-][0-9]"))),
             qPrintable(failure.sentence()));
    // Has to be checked on its own, because every string ends with the empty string and the next
    // check would pass for an empty line.
    QVERIFY(!failure.toolLine().isEmpty());
    // The tool's line may leave out the start of the parser's message but must not reword it. What
    // the user reads can then be found again in the message.
    QVERIFY2(run.message.endsWith(failure.toolLine()), qPrintable(failure.toolLine()));
    const QString text = read(failure.text());
    // The full text is the sentence, one line break and the tool's line. Without a sentence it is
    // the tool's line alone, with no empty line before it.
    QCOMPARE(text, sentence.isEmpty() ? failure.toolLine() : sentence + u'\n' + failure.toolLine());
    QVERIFY2(!text.startsWith(QStringLiteral("Conversion failed")), qPrintable(text));

    // The cause is searched for in the raw output, not in the parser's message, so it may hold
    // different words from the tool's line checked above.
    const QString cause = failure.causeIn(QString::fromUtf8(output));
    if (causeWords.isEmpty())
        return;
    // Only a part is compared, since one expectation serves several versions and the rest of the
    // line may differ between them.
    QVERIFY2(cause.contains(causeWords), qPrintable(cause));
    // The carriage return counts as a line end too, because ffmpeg uses it to overwrite its
    // progress line. A cause that held one would have run over into other output.
    QVERIFY(!cause.contains(u'\n') && !cause.contains(u'\r'));
}

void tst_FailureExplanation::failuresWithoutRecording_data()
{
    // The output is kept as bytes, as a process delivers it; parsed() does the decoding. The text
    // column holds the whole explanation, sentence and tool's line with the break between them.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("text");

    const QString src = QStringLiteral("/tmp/x/in.mkv");
    // The folder "gone" is what the rows on a missing or read-only folder must name. Rows on other
    // failures with a special extension give a destination of their own.
    const QString dst = QStringLiteral("/tmp/x/gone/out.mp4");
    const QString h264 = QStringLiteral("H.264");
    const QString aac = QStringLiteral("AAC");

    // The lines ffmpeg 5.1 prints for these, then ffmpeg 7.1's.
    QTest::addRow("source unreadable, 5.1")
        << QByteArray("/tmp/x/in.mkv: Permission denied\n") << src << dst << h264 << aac
        << "You may not read the source file “in.mkv”. Choose a file you may read, or change its "
           "permissions.\n/tmp/x/in.mkv: Permission denied";
    // Here the reason and the path stand on separate lines. The expected last line joins them to
    // "/tmp/x/in.mkv: Permission denied", the same as in the 5.1 row, so both versions read alike.
    QTest::addRow("source unreadable, 7.1")
        << QByteArray("[in#0 @ 0x55c1] Error opening input: Permission denied\n"
                      "Error opening input file /tmp/x/in.mkv.\n"
                      "Error opening input files: Permission denied\n")
        << src << dst << h264 << aac
        << "You may not read the source file “in.mkv”. Choose a file you may read, or change its "
           "permissions.\n/tmp/x/in.mkv: Permission denied";
    // Two lines tell of the trouble. The one that starts with the source's path is expected, not
    // the earlier one from the demuxer.
    QTest::addRow("not media, 5.1")
        << QByteArray("[matroska,webm @ 0x5604] EBML header parsing failed\n"
                      "/tmp/x/in.mkv: Invalid data found when processing input\n")
        << src << dst << h264 << aac
        << "“in.mkv” is not a video or sound file that can be converted, or it is damaged. "
           "Choose another source.\n/tmp/x/in.mkv: Invalid data found when processing input";
    QTest::addRow("not media, 7.1")
        << QByteArray("[in#0 @ 0x55c1] Error opening input: Invalid data found when processing "
                      "input\nError opening input file /tmp/x/in.mkv.\n"
                      "Error opening input files: Invalid data found when processing input\n")
        << src << dst << h264 << aac
        << "“in.mkv” is not a video or sound file that can be converted, or it is damaged. "
           "Choose another source.\n/tmp/x/in.mkv: Invalid data found when processing input";
    // A text file named ".ogg": ffmpeg takes it for one and cannot read it.
    QTest::addRow("text taken for media, 7.1")
        << QByteArray("[ogg @ 0x5642] Format ogg detected only with low score of 1, misdetection "
                      "possible!\n"
                      "[in#0 @ 0x5643] Error opening input: End of file\n"
                      "Error opening input file /tmp/x/in.mkv.\n"
                      "Error opening input files: End of file\n")
        << src << dst << h264 << aac
        << "“in.mkv” is not a video or sound file that can be converted, or it is damaged. "
           "Choose another source.\n/tmp/x/in.mkv: End of file";
    // An empty file named ".flac", copied: a stream with no channels to copy.
    QTest::addRow("empty file taken for media, 5.1")
        << QByteArray("[flac @ 0x5620] Format flac detected only with low score of 1, "
                      "misdetection possible!\n"
                      "[flac @ 0x5620] Could not find codec parameters for stream 0 (Audio: flac, "
                      "0 channels): unspecified sample format\n"
                      "Consider increasing the value for the 'analyzeduration' (0) and "
                      "'probesize' (5000000) options\n"
                      "Input #0, flac, from '/tmp/x/in.mkv':\n"
                      "  Duration: N/A, bitrate: N/A\n"
                      "  Stream #0:0: Audio: flac, 0 channels\n"
                      "[matroska @ 0x5620] sample rate not set\n"
                      "Could not write header for output file #0 (incorrect codec parameters ?): "
                      "Invalid argument\n"
                      "Error initializing output stream 0:0 -- \n")
        << src << QStringLiteral("/tmp/x/out.mkv") << QStringLiteral("Same as source")
        << QStringLiteral("Same as source")
        << "“in.mkv” is not a video or sound file that can be converted, or it is damaged. "
           "Choose another source.\nCould not find codec parameters for stream 0 (Audio: flac, 0 "
           "channels): unspecified sample format";
    // Other reasons are not the file's content: the tool's line alone.
    QTest::addRow("source not opened for another reason, 5.1")
        << QByteArray("/tmp/x/in.mkv: Input/output error\n") << src << dst << h264 << aac
        << "/tmp/x/in.mkv: Input/output error";
    // A missing source gives the same reason, "No such file or directory". The path in front of it
    // decides: this is the destination, so the sentence is about its folder.
    QTest::addRow("folder missing, 5.1")
        << QByteArray("/tmp/x/gone/out.mp4: No such file or directory\n") << src << dst << h264
        << aac
        << "The folder “/tmp/x/gone” does not exist. Choose another folder for the converted "
           "file.\n/tmp/x/gone/out.mp4: No such file or directory";
    // The first line already holds path and reason. Only the bracketed prefix "[out#0/mp4 @
    // 0x55c1]" is dropped from it, and the two lines that follow add nothing to the text.
    QTest::addRow("folder missing, 7.1")
        << QByteArray("[out#0/mp4 @ 0x55c1] Error opening output /tmp/x/gone/out.mp4: No such "
                      "file or directory\nError opening output file /tmp/x/gone/out.mp4.\n"
                      "Error opening output files: No such file or directory\n")
        << src << dst << h264 << aac
        << "The folder “/tmp/x/gone” does not exist. Choose another folder for the converted "
           "file.\nError opening output /tmp/x/gone/out.mp4: No such file or directory";
    QTest::addRow("read-only disk")
        << QByteArray("/tmp/x/gone/out.mp4: Read-only file system\n") << src << dst << h264 << aac
        << "The folder “/tmp/x/gone” is on a read-only disk. Choose another folder for the "
           "converted file.\n/tmp/x/gone/out.mp4: Read-only file system";
    // A copied stream has no codec label that the user chose, so the sentence speaks of the
    // source's video. The refused stream is the video, and the AAC audio is not blamed.
    QTest::addRow("source's video copied into .flv")
        << QByteArray("[flv @ 0x5562] Could not find tag for codec mpeg4 in stream #0, codec "
                      "not currently supported in container\nCould not write header for output "
                      "file #0 (incorrect codec parameters ?): Invalid argument\nConversion "
                      "failed!\n")
        << src << QStringLiteral("/tmp/x/out.flv") << QStringLiteral("Same as source") << aac
        << "The .flv format cannot hold the source's video as it is. Choose a video codec, or "
           "the .mkv container.\nCould not find tag for codec mpeg4 in stream #0, codec not "
           "currently supported in container";
    // The output names only flac, in stream #1, yet the sentence names both chosen codecs and
    // offers a replacement for each. Otherwise the user would change the audio and then fail on
    // the video.
    QTest::addRow("two refused codecs")
        << QByteArray("[flv @ 0x55] Could not find tag for codec flac in stream #1, codec not "
                      "currently supported in container\nConversion failed!\n")
        << src << QStringLiteral("/tmp/x/out.flv") << QStringLiteral("H.265")
        << QStringLiteral("FLAC")
        << "The .flv format cannot hold H.265 video or FLAC audio. Choose H.264 and AAC, or the "
           ".mkv container.\nCould not find tag for codec flac in stream #1, codec not currently "
           "supported in container";
    // The last line expected here, "Invalid output format", does not occur in the output: it is
    // the parser's wording of the failure. The sentence names the file, as there is no extension
    // to name.
    QTest::addRow("no extension")
        << QByteArray("[NULL @ 0x55] Unable to find a suitable output format for '/tmp/x/out'\n"
                      "/tmp/x/out: Invalid argument\n")
        << src << QStringLiteral("/tmp/x/out") << h264 << aac
        << "The destination “out” has no extension to tell its format. Choose a container from "
           "the list, such as .mkv.\nInvalid output format";
    // The output says only that nothing was left to write. That the source has no video follows
    // from the labels: video was to be kept and audio was None. The "#0" of ffmpeg's line is gone
    // from the expected text.
    QTest::addRow("audio-only source, audio set to None")
        << QByteArray("Output file #0 does not contain any stream\n") << src << dst
        << QStringLiteral("Same as source") << QStringLiteral("None")
        << "The source “in.mkv” has no video, and audio is set to None. Choose an audio "
           "codec.\nOutput file does not contain any stream";
    // The last line is just the title "Conversion failed!", so the line before it has to be taken.
    // No sentence is expected for this cause.
    QTest::addRow("unknown cause, once without the title")
        << QByteArray("Press [q] to stop, [?] for help\n"
                      "Error submitting a frame: Cannot allocate memory\nConversion failed!\n")
        << src << dst << h264 << aac << "Error submitting a frame: Cannot allocate memory";
    // With the key help and the title set aside nothing remains to quote, so a general sentence
    // about the source stands without a tool's line.
    QTest::addRow("no cause at all")
        << QByteArray("Press [q] to stop, [?] for help\nConversion failed!\n") << src << dst << h264
        << aac
        << "The converter stopped with an error while converting “in.mkv”. Its output may say "
           "why.";
}

// Failures met too seldom or too hard to record with three versions: the
// lines each version prints for them.
void tst_FailureExplanation::failuresWithoutRecording()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, text);

    FailureExplanation::Run run = parsed(output, src, dst);
    run.videoCodec = video;
    run.audioCodec = audio;
    const FailureExplanation failure(run);
    // The whole text is compared at once, so a changed sentence, a changed tool's line and a lost
    // line break all show up here.
    QCOMPARE(read(failure.text()), text);
    // A failure that was given a kind must also be found again in the raw output. Only the kind
    // Other may come without a cause.
    QVERIFY(!failure.causeIn(QString::fromUtf8(output)).isEmpty() || failure.kind() == Kind::Other);
}

// These rows skip the parser and set the message and the two flags directly, because a tool that
// never started or that crashed shows in the flags and not in what it printed.
void tst_FailureExplanation::tool_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::addRow("not found")
        << true << false << "Quillrun not found."
        << "The converter, Quillrun, could not be started. Reinstall Ostrevan to put it "
           "back.\nQuillrun not found.";
    // The message has two lines, the second being the last progress line. Both are kept below the
    // sentence.
    QTest::addRow("crashing")
        << false << true
        << "Quillrun ended before the conversion was complete.\nframe=   25 time=00:00:01.00"
        << "The converter, Quillrun, crashed again and again while converting “in.mkv”. Try once "
           "more; if it keeps crashing, the source may be damaged.\nQuillrun ended before the "
           "conversion was complete.\nframe=   25 time=00:00:01.00";
    // The same message as in the crash row but without the flag: no sentence is added, so the flag
    // alone makes the difference.
    QTest::addRow("ended early without a crash")
        << false << false
        << "Quillrun ended before the conversion was complete.\nframe=   25 time=00:00:01.00"
        << "Quillrun ended before the conversion was complete.\nframe=   25 time=00:00:01.00";
    // A cause found in the message goes before the crash. The text is the one for an unreadable
    // source, and the crash is not mentioned.
    QTest::addRow("a known cause, then a crash")
        << false << true << "/tmp/x/in.mkv: Permission denied"
        << "You may not read the source file “in.mkv”. Choose a file you may read, or change its "
           "permissions.\n/tmp/x/in.mkv: Permission denied";
}

void tst_FailureExplanation::tool()
{
    QFETCH(bool, missing);
    QFETCH(bool, crashed);
    QFETCH(QString, message);
    QFETCH(QString, text);

    FailureExplanation::Run run;
    run.message = message;
    run.source = QStringLiteral("/tmp/x/in.mkv");
    run.destination = QStringLiteral("/tmp/x/out.mp4");
    run.videoCodec = QStringLiteral("H.264");
    run.audioCodec = QStringLiteral("AAC");
    run.toolMissing = missing;
    run.toolCrashed = crashed;
    // Compared without read(), so these texts must be free of word joiners; none of them names a
    // codec label.
    QCOMPARE(FailureExplanation(run).text(), text);
}

void tst_FailureExplanation::lockedFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("plain") << "out.mkv";
    // ffmpeg's own words after the break, which the line then begins with.
    QTest::addRow("a line break") << "out\nmuxing overhead: 1%.mkv";
    // The name itself holds the words of the expected reason, right after a character that ends a
    // line on a terminal.
    QTest::addRow("a carriage return") << "out\rPermission denied.mkv";
    QTest::addRow("two line breaks") << "a\nb\nc.mkv";
    QTest::addRow("a blank after the break") << "out\n y.mkv";
    QTest::addRow("an escape") << "out\x1b[1mbold.mkv";
    // A hex escape in C++ takes every hex digit that follows. Both escapes here are followed by a
    // character that is none, a backslash and a dot; a letter from a to f in that place would
    // become part of the number.
    QTest::addRow("an escape and a line break") << "out\x1b\ny\x07.mkv";
}

// A destination in a folder nobody may write to, whatever its name holds:
// real ffmpeg through the stand-in tool, its output read as the job reads it.
void tst_FailureExplanation::lockedFolder()
{
    QFETCH(QString, name);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed");
    // The superuser writes anywhere: the tool runs as nobody then.
    QString program = QStringLiteral(QUILLRUN_PATH);
    // Stays empty for an ordinary user. The call below can then always start program with prefix
    // plus the tool's arguments.
    QStringList prefix;
    if (::geteuid() == 0) {
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (program.isEmpty())
            QSKIP("setpriv is needed to run the tool as another user");
        // setpriv gives up the user, the group and the extra groups, as a group left over could
        // still grant access. The "--" ends its own options, so the tool's arguments with leading
        // dashes are not taken for them.
        prefix = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                             QStringLiteral(QUILLRUN_PATH)};
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes a folder for its owner alone, which the user nobody could not enter.
    // Reading and entering are opened to everyone, and the owner's write permission stays for the
    // two entries made below.
    QVERIFY(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
    const QString src = dir.filePath(QStringLiteral("clip.wav"));
    QString error;
    QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(QStringLiteral("sine=duration=0.2")) +
                                          QStringList{src},
                                      &error),
             qPrintable(error));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // Taken away only after the folder exists. The set has no write bit for anyone, but folder and
    // file names inside can still be looked up.
    QVERIFY(QFile::setPermissions(locked, readable));
    const QString dst = locked + u'/' + name;

    QProcess tool;
    // ffmpeg reports on standard error. Merging gives one stream, so readAll() returns everything
    // in the order it arrived.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments go to the process as a list, with no shell between, so line breaks and escapes
    // in the name arrive unchanged. The codecs are given as window labels, and the Run below must
    // repeat the same two.
    tool.start(program, prefix + VideoFileConverter::buildArguments(
                                     src, dst, QStringLiteral("None"), QStringLiteral("FLAC")));
    // Also false when the program could not be started. The exit code is not looked at, since a
    // failed run is what this test is after.
    QVERIFY(tool.waitForFinished(60000));
    const QByteArray output = tool.readAll();

    FailureExplanation::Run run = parsed(output, src, dst);
    run.videoCodec = QStringLiteral("None");
    run.audioCodec = QStringLiteral("FLAC");
    const FailureExplanation failure(run);
    // Shows first that the folder really refused the write. If the file were there, the sentence
    // checked next would be about a failure that did not happen.
    QVERIFY2(!QFileInfo::exists(dst), output.constData());
    // The expected sentence holds the folder only. Nothing from the odd file name may slip into
    // it, whichever row is running.
    QCOMPARE(read(failure.sentence()),
             QStringLiteral("You may not write to the folder “%1”. Choose another folder for the "
                            "converted file.")
                 .arg(locked));
    QVERIFY2(failure.causeIn(QString::fromUtf8(output)).contains(u"Permission denied"),
             output.constData());
}

// Creates a QCoreApplication and no window system connection, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_FailureExplanation)

#include "tst_failureexplanation.moc"
