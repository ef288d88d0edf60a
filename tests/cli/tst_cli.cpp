/*
 * Runs the command-line program as a separate process on small generated media and judges it by
 * its exit code, its two output streams and the files it leaves. The sources are made once and
 * shared, while each test gets a fresh work folder to write into. Tests that let the program
 * finish go through run() and, for JSON output, events(); those that must act during a conversion
 * drive a QProcess of their own. Exit codes carry much of the meaning: 0 for success, 1 for a
 * failed file, 2 for a refused command line and 130 for a stop by signal.
 */
#include "mediafixtures.h"
#include "toolprocesses.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

// The built ostrevan-cli converting real files with the stand-in tool and
// ffmpeg, as a script or a terminal runs it.
class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test, and init() and cleanup() around
    // each test and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void convertsSound();
    void keepsEveryTrack();
    void failureInPlainWords();
    void convertsPart();
    void usageErrors_data();
    void usageErrors();
    void jsonEvents();
    void sizeLimit();
    void estimates();
    void stopSignal_data();
    void stopSignal();
    void loadsQtCoreOnly();

private:
    struct Result
    {
        // Stays -1 when the program could not start, ran too long or crashed, so a comparison with
        // an expected exit code fails.
        int code = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList &arguments);
    QList<QJsonObject> events(const QByteArray &out);
    // Files in the work folder besides the sources.
    QStringList leftovers() const;

    // Lives as long as the test object, so the sources made at the start serve all the tests;
    // nothing in it may be changed for good by one of them.
    QTemporaryDir media;
    QString sound;
    QString film;
    QString longFilm;
    std::unique_ptr<QTemporaryDir> work;
};

void tst_Cli::initTestCase()
{
    QVERIFY(media.isValid());
    QString error;
    sound = media.filePath(QStringLiteral("a tone, été.wav"));
    // One second long: the tests of parts, estimates and a From past the end take their expected
    // figures from this length.
    QVERIFY2(MediaFixtures::runFfmpeg(MediaFixtures::lavfi(QStringLiteral("sine=duration=1")) +
                                          QStringList{sound},
                                      &error),
             qPrintable(error));

    // The single cue lies inside the film's one second and gives it a text subtitle track.
    QFile srt(media.filePath(QStringLiteral("en.srt")));
    QVERIFY(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,200 --> 00:00:00,800\nHello\n");
    // Closing writes the buffered text to disk before ffmpeg, a separate process, reads the file.
    srt.close();
    film = media.filePath(QStringLiteral("film, two languages.mkv"));
    // Inputs 0 to 3 are the picture, the two tones and the subtitles. Each is mapped by number
    // because ffmpeg, left to itself, picks one stream of each kind and would drop the second
    // tone.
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
                                 film},
                 &error),
             qPrintable(error));

    // Long enough at H.264's pace to be stopped in the middle on a busy machine.
    longFilm = media.filePath(QStringLiteral("long.mkv"));
    // The picture is MPEG-2, so a request for H.264 has to encode all 3000 pictures (120 s at 25 a
    // second) and cannot just copy them.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 MediaFixtures::lavfi(QStringLiteral("testsrc=duration=120:size=640x480:rate=25")) +
                     MediaFixtures::lavfi(QStringLiteral("sine=duration=120")) +
                     QStringList{"-c:v", "mpeg2video", "-q:v", "8", "-c:a", "pcm_s16le", longFilm},
                 &error),
             qPrintable(error));
}

void tst_Cli::init()
{
    // Assigning the new folder destroys the previous one and its files, so each row of
    // stopSignal() can use the name stopped.mkv again.
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
}

void tst_Cli::cleanup()
{
    // Qt Test calls this even after a failed check, so a leftover tool is reported under the test
    // that started it. Both folders are asked because sources lie in one and outputs in the other.
    const QStringList left =
        ToolProcesses::leftIn(work->path()) + ToolProcesses::leftIn(media.path());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

// Blocks until the program ends. If it cannot start or is still running after five minutes, the
// untouched Result is returned with code -1 and no output, and the QProcess destructor kills what
// still runs.
tst_Cli::Result tst_Cli::run(const QStringList &arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(CLI_PATH), arguments);
    Result result;
    if (!cli.waitForFinished(300000))
        return result;
    // After a crash exitCode() is not meaningful, so a crash is turned into -1 as well.
    result.code = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    result.out = cli.readAllStandardOutput();
    result.err = cli.readAllStandardError();
    return result;
}

// Reads one JSON object per line. A single bad line empties the whole result, so that callers
// looking for an event or a count fail instead of passing on the lines that did parse.
QList<QJsonObject> tst_Cli::events(const QByteArray &out)
{
    QList<QJsonObject> list;
    for (const QByteArray &line : out.split('\n')) {
        // Output ending in a line break leaves an empty last piece after the split.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning() << "not a JSON object:" << line << error.errorString();
            return {};
        }
        list << document.object();
    }
    return list;
}

// Hidden files are listed too, so a temporary output under a dot name counts as left behind.
QStringList tst_Cli::leftovers() const
{
    return QDir(work->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void tst_Cli::convertsSound()
{
    const QString destination = work->filePath(QStringLiteral("tone.flac"));
    const Result result = run({"--audio", "FLAC", "-o", destination, sound});
    QVERIFY2(result.code == 0, result.out + result.err);
    // The codec is read from the file itself, which its extension alone would not prove.
    QCOMPARE(MediaFixtures::probe(destination).codecs(), QStringList{"flac"});
    // Without a terminal: a plain line per event, and the summary.
    QVERIFY2(result.out.contains("[1/1] a tone, été.wav → tone.flac"), result.out);
    QVERIFY2(result.out.contains("All 1 converted"), result.out);
    QVERIFY2(result.err.isEmpty(), result.err);

    // Again: the file stays and the new one takes a free name.
    const Result again = run({"--audio", "FLAC", "-q", "-o", destination, sound});
    QCOMPARE(again.code, 0);
    // With -q a successful run prints nothing, not even the summary.
    QVERIFY2(again.out.isEmpty(), again.out);
    QVERIFY(QFile::exists(work->filePath(QStringLiteral("tone (1).flac"))));
}

void tst_Cli::keepsEveryTrack()
{
    // Into a folder, as from a script: the name follows the source's.
    const Result result =
        run({"--video", "H.264", "--audio", "AAC", "--container", "mp4", "-o", work->path(), film});
    QVERIFY2(result.code == 0, result.out + result.err);
    const MediaFixtures::Probe probe =
        MediaFixtures::probe(work->filePath(QStringLiteral("film, two languages.mp4")));
    // The tracks must come out in the source's order: picture, both sounds, subtitles.
    QCOMPARE(probe.kinds(), (QStringList{"video", "audio", "audio", "subtitle"}));
    // MP4 has its own text subtitle format, so the film's SubRip track has to arrive as mov_text.
    QCOMPARE(probe.codecs(), (QStringList{"h264", "aac", "aac", "mov_text"}));
}

// Lets the same source fail twice, once with JSON and once with plain output. The words and the
// tool's line are taken from the JSON event and then looked for in the plain text, so the two
// forms cannot drift apart.
void tst_Cli::failureInPlainWords()
{
    // A media extension over plain text, so the failure has to come from reading the contents.
    const QString notMedia = work->filePath(QStringLiteral("notes.mkv"));
    QFile file(notMedia);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a film\n");
    file.close();
    const QString destination = work->filePath(QStringLiteral("out.mkv"));

    const Result json = run({"--json", "-o", destination, notMedia});
    QCOMPARE(json.code, 1);
    QJsonObject failed;
    for (const QJsonObject &event : events(json.out)) {
        if (event.value("event") == QLatin1String("failed"))
            failed = event;
    }
    // If no failed event was printed, the object is still empty and this comparison fails.
    QCOMPARE(failed.value("cause").toString(), QStringLiteral("source-not-media"));
    const QString words = failed.value("words").toString();
    QVERIFY(words.contains(QLatin1String("notes.mkv")));
    QVERIFY(!failed.value("line").toString().isEmpty());

    // The same words on a plain line, ffmpeg's own line under them.
    const Result plain = run({"-o", destination, notMedia});
    QCOMPARE(plain.code, 1);
    const QString out = QString::fromUtf8(plain.out);
    QVERIFY2(out.contains(words + QStringLiteral("\n    ") + failed.value("line").toString()),
             qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("None converted")), qPrintable(out));
    QVERIFY(!QFile::exists(destination));

    // A source that is not there fails as well, and the others still convert.
    const Result missing =
        run({"--audio", "FLAC", "--container", "flac", "-o", work->path(), "gone.wav", sound});
    // One failed source is enough for exit code 1, although the tone beside it converts.
    QCOMPARE(missing.code, 1);
    QVERIFY2(missing.out.contains("1 of 2 converted"), missing.out);
}

// Each row holds the options to refuse and a piece of the message expected for them; usageErrors()
// adds the output folder and the tone.
void tst_Cli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::addRow("unknown option") << QStringList{"--fast"} << QStringLiteral("fast");
    // Only the start of the list of labels is matched, so labels that follow AAC can change
    // without touching this row.
    QTest::addRow("unknown label")
        << QStringList{"--audio", "WMA"} << QStringLiteral("Known: Same as source, None, AAC");
    QTest::addRow("cannot go into the container")
        << QStringList{"--video", "H.264", "--container", "flac"}
        << QStringLiteral("H.264 cannot go into .flac");
    // Judged once the source is described, still before anything is written.
    QTest::addRow("From past the source's end")
        << QStringList{"--audio", "FLAC", "--container", "flac", "--from", "0:05"}
        << QStringLiteral(
               "a tone, été.wav: The source is only 0:01.00 long: From is past its end.");
    QTest::addRow("size limit that is no size")
        << QStringList{"--video", "H.264", "--size-limit", "big"}
        << QStringLiteral("--size-limit takes a size in MB, such as 25 or 8.5, not \"big\".");
    // No video codec is named here. A limit is kept by lowering the video's rate, which only an
    // encode can do.
    QTest::addRow("size limit on a copy")
        << QStringList{"--audio", "AAC", "--size-limit", "5"}
        << QStringLiteral("A size limit needs the video encoded: choose a video codec.");
    QTest::addRow("size limit beside another quality")
        << QStringList{"--video", "H.264", "--quality", "small", "--size-limit", "5"}
        << QStringLiteral("--size-limit sets the quality: leave out --quality.");
}

// A part of the source, exact with an encode; a To past the end is said and
// the part runs to the end.
void tst_Cli::convertsPart()
{
    const QString part = work->filePath(QStringLiteral("part.flac"));
    // The two times use two accepted forms, plain seconds and minutes with seconds: from 0.25 to
    // 0:00.75 is half a second.
    const Result result =
        run({"--audio", "FLAC", "--from", "0.25", "--to", "0:00.75", "-o", part, sound});
    QVERIFY2(result.code == 0, result.err + result.out);
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration",
                                            "-of", "default=nw=1:nk=1", part});
    QVERIFY(probe.waitForFinished(60000));
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble();
    // Lengths between 0.47 and 0.53 s pass. A part that ignored To would last 0.75 s, and the
    // whole tone 1 s.
    QVERIFY2(qAbs(seconds - 0.5) < 0.03, qPrintable(QString::number(seconds)));

    const Result toTheEnd = run({"--audio", "FLAC", "--from", "0.5", "--to", "9", "-o",
                                 work->filePath(QStringLiteral("end.flac")), sound});
    QVERIFY2(toTheEnd.code == 0, toTheEnd.err + toTheEnd.out);
    // The note may come on either stream, so both are searched as one text.
    QVERIFY2((toTheEnd.out + toTheEnd.err)
                 .contains("The source is only 0:01.00 long: the part "
                           "runs to its end."),
             toTheEnd.out + toTheEnd.err);
}

void tst_Cli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // The tone is a valid source and the folder exists, so the refusal has to come from the row's
    // own options.
    const Result result = run(arguments + QStringList{"-o", work->path(), sound});
    QCOMPARE(result.code, 2);
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err);
    // A refusal goes to standard error alone, so a script that reads standard output gets nothing
    // to mistake for a result.
    QVERIFY2(result.out.isEmpty(), result.out);
    // Said before anything started.
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u' ')));
}

// A limit too small is refused with the smallest that works, before
// anything is written; one that fits is kept to, and the end says how many
// encodes it took.
void tst_Cli::sizeLimit()
{
    const QStringList codecs{"--video", "H.264", "--audio", "AAC"};
    // 0.01 MB is 10,000 bytes, or 80 kb/s over the film's single second, for the picture and two
    // sound tracks together.
    const Result refused =
        run(codecs + QStringList{"--size-limit", "0.01", "-o", work->path(), film});
    QCOMPARE(refused.code, 2);
    QVERIFY2(QString::fromUtf8(refused.err)
                 .contains(QStringLiteral("film, two languages.mkv: Too small for this file: at "
                                          "least 0.1 MB.")),
             refused.err);
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u' ')));

    // Tries the very limit that the refusal named as the smallest, so that the advice has to hold:
    // 0.1 MB is the 100,000 bytes checked in the loop.
    const Result held = run(QStringList{"--json"} + codecs +
                            QStringList{"--size-limit", "0.1", "-o", work->path(), film});
    QVERIFY2(held.code == 0, held.out + held.err);
    // The size checks sit inside the loop and would not run at all without a done event; this flag
    // makes that case fail.
    bool done = false;
    for (const QJsonObject &event : events(held.out)) {
        if (event.value("event").toString() != QLatin1String("done"))
            continue;
        done = true;
        QVERIFY(event.value("bytes").toDouble() <= 100'000);
        // A file over the limit is encoded once more at a lower rate and then no further, so a
        // finished one took one encode or two.
        QVERIFY2(event.value("encodes").toInt() == 1 || event.value("encodes").toInt() == 2,
                 held.out);
    }
    QVERIFY2(done, held.out);
}

void tst_Cli::jsonEvents()
{
    // The container is given with its dot here and without it in other tests; both forms are
    // accepted.
    const Result result = run({"--json", "--video", "None", "--audio", "FLAC", "--container",
                               ".flac", "-o", work->path(), sound, film});
    QVERIFY2(result.code == 0, result.out + result.err);
    QVERIFY2(result.err.isEmpty(), result.err);
    const QList<QJsonObject> list = events(result.out);
    QVERIFY(!list.isEmpty());
    QStringList kinds;
    QStringList done;
    for (const QJsonObject &event : list) {
        const QString kind = event.value("event").toString();
        kinds << kind;
        if (kind == QLatin1String("described"))
            QVERIFY(event.value("readable").toBool());
        if (kind == QLatin1String("done")) {
            const QString path = event.value("path").toString();
            // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53, so
            // the size can be compared as an integer.
            QCOMPARE(QFileInfo(path).size(), qint64(event.value("bytes").toDouble()));
            QVERIFY(event.value("seconds").toDouble() > 0);
            done << QFileInfo(event.value("source").toString()).fileName();
        }
    }
    // One for each source: a file described or started twice would raise the count.
    QCOMPARE(kinds.count(QStringLiteral("described")), 2);
    QCOMPARE(kinds.count(QStringLiteral("started")), 2);
    QCOMPARE(kinds.constLast(), QStringLiteral("summary"));
    // Sorted so that the check does not depend on which source finished first.
    done.sort();
    QCOMPARE(done, (QStringList{"a tone, été.wav", "film, two languages.mkv"}));
    QCOMPARE(list.constLast().value("converted").toInt(), 2);
    QCOMPARE(list.constLast().value("failed").toInt(), 0);
    QCOMPARE(list.constLast().value("title").toString(), QStringLiteral("All 2 converted"));

    // What each container would keep, converting nothing.
    const Result described = run({"--json", "--describe", film});
    QCOMPARE(described.code, 0);
    const QList<QJsonObject> descriptions = events(described.out);
    QCOMPARE(descriptions.size(), 1);
    const QJsonObject keeps = descriptions.constFirst().value("keeps").toObject();
    // The film is itself an .mkv, so an empty text is expected there; .wav has no place for its
    // picture and must give a reason.
    QCOMPARE(keeps.value(".mkv").toString(), QString());
    QVERIFY(!keeps.value(".wav").toString().isEmpty());

    // A file named again, and through a link, is described once, under the
    // name it was first given.
    const QString link = QFileInfo(film).dir().filePath(QStringLiteral("film again.mkv"));
    QVERIFY(QFile::link(film, link));
    const Result once = run({"--json", "--describe", film, link, film});
    // Removed before the checks, because a failing check returns at once and would leave the link
    // in the folder that all tests share. Only the link goes, not the film it points to.
    QFile::remove(link);
    QCOMPARE(once.code, 0);
    QStringList sources;
    for (const QJsonObject &event : events(once.out)) {
        if (event.value("event").toString() == QLatin1String("described"))
            sources << event.value("source").toString();
    }
    QCOMPARE(sources, QStringList{film});
    // Nothing written besides the two converted files.
    QCOMPARE(leftovers().size(), 2);
}

// How large each file would be, converting nothing: known for a sound held
// to its rate, and for an encoded picture once pieces of it are encoded
// (this one is short enough to be encoded whole).
void tst_Cli::estimates()
{
    const QStringList options{"--estimate",  "--video", "H.264", "--audio",   "AAC",
                              "--container", "mp4",     "-o",    work->path()};
    const Result json = run(QStringList{"--json"} + options + QStringList{sound, film});
    QVERIFY2(json.code == 0, json.out + json.err);
    QVERIFY2(json.err.isEmpty(), json.err);
    const QList<QJsonObject> list = events(json.out);
    // One event for each source and nothing else: an estimate prints no started or summary event.
    QCOMPARE(list.size(), 2);
    for (const QJsonObject &event : list) {
        QCOMPARE(event.value("event").toString(), QStringLiteral("estimate"));
        QVERIFY(qAbs(event.value("duration").toDouble() - 1.0) < 0.1);
        if (event.value("source").toString() == sound) {
            // AAC at Standard's 160 kb/s for a second, and what the MP4 adds.
            const double bytes = event.value("bytes").toDouble();
            // 160,000 bits are 20,000 bytes, and up to a tenth more is allowed for the container,
            // so the figure must lie between 20,000 and 22,000.
            QVERIFY2(bytes > 20000 && bytes < 20000 * 1.1, qPrintable(QString::number(bytes)));
            QCOMPARE(event.value("unknown").toArray(), QJsonArray());
        } else {
            QCOMPARE(event.value("source").toString(), film);
            const double bytes = event.value("bytes").toDouble();
            // The figure rests on a real encode and varies with the encoder, hence the wide
            // bounds.
            QVERIFY2(bytes > 1000 && bytes < 200000, qPrintable(QString::number(bytes)));
            QCOMPARE(event.value("unknown").toArray(), QJsonArray());
            // Encoded whole: no range.
            QVERIFY(!event.contains("low") && !event.contains("high"));
            // No picture height was asked for, so the source's own 160×120 is expected.
            QCOMPARE(event.value("width").toInt(), 160);
            QCOMPARE(event.value("height").toInt(), 120);
        }
    }

    const Result plain = run(options + QStringList{sound, film});
    QVERIFY2(plain.code == 0, plain.out + plain.err);
    const QString out = QString::fromUtf8(plain.out);
    // The leading 2 suits the 20,000 to 22,000 bytes that the JSON check allows.
    QVERIFY2(out.contains(sound + QStringLiteral(": About 2")), qPrintable(out));
    // The tone's line ends with its length, having no picture; the film's goes on with the
    // picture's size.
    QVERIFY2(out.contains(QStringLiteral(" kB · 0:01\n")), qPrintable(out));
    QVERIFY2(out.contains(film + QStringLiteral(": About ")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral(" kB · 0:01 · 160×120\n")), qPrintable(out));
    // Nothing converted.
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u' ')));
}

void tst_Cli::stopSignal_data()
{
    // toGroup sends the signal to the program's whole process group instead of to it alone;
    // existing puts a file at the destination first and passes --overwrite.
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toGroup");
    QTest::addColumn<bool>("existing");

    // Ctrl-C on a terminal reaches the whole foreground group, the tools' too
    // were they in it; SIGTERM comes from a job engine to the program alone.
    QTest::addRow("Ctrl-C") << int(SIGINT) << true << false;
    QTest::addRow("SIGINT over an existing file") << int(SIGINT) << false << true;
    QTest::addRow("SIGTERM") << int(SIGTERM) << false << false;
}

// The order of steps matters: wait for real progress, send the signal, wait for the exit, read the
// rest of the output, and only then judge the events and the folder.
void tst_Cli::stopSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, toGroup);
    QFETCH(bool, existing);

    const QString destination = work->filePath(QStringLiteral("stopped.mkv"));
    if (existing) {
        // The file is flushed and closed at the end of this block, before the program starts.
        QFile file(destination);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QProcess cli;
    // A group of its own, as a shell gives a command on a terminal.
    cli.setChildProcessModifier([] { ::setpgid(0, 0); });
    QList<QJsonObject> seen;
    // Keeps the start of a line whose end has not arrived yet, since a read may stop in the middle
    // of a JSON object.
    QByteArray pending;
    auto read = [&] {
        pending += cli.readAllStandardOutput();
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            seen << QJsonDocument::fromJson(pending.left(end)).object();
            pending.remove(0, end + 1);
        }
    };
    // The QTRY wait below runs the event loop, which is what lets this handler collect events
    // while the program works.
    connect(&cli, &QProcess::readyReadStandardOutput, this, read);
    QStringList arguments{"--json", "--video", "H.264", "-o", destination, longFilm};
    if (existing)
        arguments.prepend(QStringLiteral("--overwrite"));
    cli.start(QStringLiteral(CLI_PATH), arguments);
    QVERIFY(cli.waitForStarted());
    // In the middle of the run: the tool has reported progress.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(seen.cbegin(), seen.cend(),
                                         [](const QJsonObject &event) {
                                             // A percent above 0, and not just a started event,
                                             // puts the signal after encoding has begun.
                                             return event.value("event") ==
                                                        QLatin1String("progress") &&
                                                    event.value("percent").toInt() > 0;
                                         }),
                             120000);
    // Taken while the program runs, because processId() gives 0 once it has ended.
    const qint64 pid = cli.processId();
    // A negative number makes kill() address a process group. The group's number equals the
    // program's pid because setpgid(0, 0) made it the leader, and the test itself, being outside
    // that group, is not hit.
    QCOMPARE(::kill(toGroup ? -pid : pid, signal), 0);
    QVERIFY(cli.waitForFinished(60000));
    // Picks up what was printed while the program was ending, so that the summary is among the
    // events.
    read();
    // A program that handles the signal exits normally; one killed by it would show here as
    // crashed.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // 130 is the shell's 128 + 2 for SIGINT. The SIGTERM row expects it too, not 143 (128 + 15).
    QCOMPARE(cli.exitCode(), 130);
    QCOMPARE(seen.constLast().value("event").toString(), QStringLiteral("summary"));
    QCOMPARE(seen.constLast().value("stopped").toInt(), 1);

    // Nothing half-written; an existing destination as it was.
    if (existing) {
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        // The old file must be the only one: a partial output under another name would show up
        // here.
        QCOMPARE(leftovers(), QStringList{"stopped.mkv"});
    } else {
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u' ')));
    }
    // cleanup() checks that no tool is left.
}

void tst_Cli::loadsQtCoreOnly()
{
    const QStringList windowLibraries{"libQt6Gui", "libQt6Qml", "libQt6Quick", "libQt6DBus"};
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(CLI_PATH)});
    QVERIFY(ldd.waitForFinished());
    const QString linked = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // Proves that ldd listed libraries at all; the checks for absent names would also pass on
    // empty output.
    QVERIFY2(linked.contains(QLatin1String("libQt6Core")), qPrintable(linked));
    for (const QString &library : windowLibraries)
        QVERIFY2(!linked.contains(library), qPrintable(linked));

    // And what a running program has mapped, plugins included.
    QProcess cli;
    cli.start(QStringLiteral(CLI_PATH), {"--json", "--video", "H.264", "-o",
                                         work->filePath(QStringLiteral("maps.mkv")), longFilm});
    QVERIFY(cli.waitForStarted());
    QByteArray out;
    // Each read returns only what is new, so the pieces are added up in case the word is split
    // between two of them.
    QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).contains("\"started\""), 60000);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(cli.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    // As with ldd, a name that must be there shows that the map was really read.
    QVERIFY(mapped.contains(QLatin1String("libQt6Core")));
    for (const QString &library : windowLibraries)
        QVERIFY2(!mapped.contains(library), qPrintable(library));
    ::kill(pid_t(cli.processId()), SIGTERM);
    // Waiting for the stop to finish keeps cleanup() from finding a tool that is still on its way
    // out.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 130);
}

// Sets up a QCoreApplication, enough for QProcess and its signals, so the tests need no display.
// The moc include after it is needed because a class with Q_OBJECT is declared in this source
// file.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
