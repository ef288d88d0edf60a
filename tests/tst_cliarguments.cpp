/*
 * Checks the path from a typed command line to the tool's arguments, without running a conversion.
 * CliArguments::parse() turns each row's words into a CliRequest; for a request about files, the
 * test joins its main fields into one string to compare, then has VideoFileConverter build the
 * arguments for the first source. Rows for usage errors stop at the message. The media files named
 * need not exist; the rows that depend on what is on the disk use a temporary folder and the
 * test's own program file.
 */
#include "cliarguments.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

// Command lines of ostrevan-cli, and what the tool is then given for a file.
class tst_CliArguments : public QObject
{
    Q_OBJECT

private slots:
    void readsCommandLine_data();
    void readsCommandLine();

private:
    // A folder that really exists, for the rows where that decides how -o or a source is read. As
    // a member it lives through both the data function and the test.
    QTemporaryDir folder;
};

using Action = CliRequest::Action;

void tst_CliArguments::readsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // container|video|audio|jobs|file|folder for a request that runs;
    // a part of the message for a usage error.
    QTest::addColumn<QString>("expected");
    // What the tool is given for a file of that request.
    QTest::addColumn<QString>("toolArguments");

    const QString dir = folder.path();
    // The running test program: a file sure to exist, with no need to make one.
    const QString existingFile = QCoreApplication::applicationFilePath();
    const QString same = QStringLiteral("Same as source");

    // With no options both streams are copied into .mkv. The 0 stands for a number of jobs not
    // given; -j 0 itself is refused further down, so the two cannot be confused.
    QTest::addRow("defaults") << QStringList{"a.wav"} << Action::Convert
                              << QStringLiteral(".mkv|%1|%1|0||").arg(same)
                              << QStringLiteral("-c:v copy -c:a copy");
    // Labels are found whatever their case, and a container also without its dot. The slash at the
    // end makes out/ a folder, though none of that name has to exist.
    QTest::addRow("sounds to FLAC into a folder")
        << QStringList{"--audio", "flac", "--container", "FLAC", "-o", "out/", "a.wav", "b.wav"}
        << Action::Convert << QStringLiteral(".flac|%1|FLAC|0||out/").arg(same)
        << QStringLiteral("-c:a flac");
    // With one source, -o names the file to write, and its extension sets the container: .mp4
    // takes the place of the default .mkv.
    QTest::addRow("one source, the file to write")
        << QStringList{"-o", "x.mp4", "--video", "h.264", "--audio", "AAC", "a.mov"}
        << Action::Convert << QStringLiteral(".mp4|H.264|AAC|0|x.mp4|")
        << QStringLiteral("-c:v libx264 -c:a aac");
    // No slash here: the path is a folder because one exists there. An empty last column checks
    // nothing, since every string contains the empty one.
    QTest::addRow("one source, an existing folder")
        << QStringList{"--output", dir, "a.mov"} << Action::Convert
        << QStringLiteral(".mkv|%1|%1|0||%2").arg(same, dir) << QString();
    // A folder as source may hold many files, so -o is taken as a folder even though out.flac
    // looks like a file. Its extension then has no say, and the container stays .mkv.
    QTest::addRow("one folder as source")
        << QStringList{"-o", "out.flac", dir} << Action::Convert
        << QStringLiteral(".mkv|%1|%1|0||out.flac").arg(same) << QString();
    QTest::addRow("video left out")
        << QStringList{"--video", "None", "a.mkv"} << Action::Convert
        << QStringLiteral(".mkv|None|%1|0||").arg(same) << QStringLiteral("-vn -c:a copy");
    QTest::addRow("jobs") << QStringList{"-j", "3", "--json", "-q", "--overwrite", "a.wav"}
                          << Action::Convert << QStringLiteral(".mkv|%1|%1|3||").arg(same)
                          << QString();
    // 1:00 is 60 s and 90 is plain seconds, so the part lasts 90 - 60 = 30 s. Both options stand
    // before -i and thus apply to reading the source.
    QTest::addRow("quality, picture size and a part")
        << QStringList{"--video", "H.264", "--quality", "Small", "--picture", "720p",
                       "--from",  "1:00",  "--to",      "90",    "a.mov"}
        << Action::Convert << QStringLiteral(".mkv|H.264|%1|0||").arg(same)
        << QStringLiteral("-ss 60.000 -t 30.000 -i a.mov");
    // The preset brings the container and both codecs; the quality given beside it replaces the
    // preset's own. The preset's name may be typed in lower case with hyphens for spaces.
    QTest::addRow("a preset, with an option over it")
        << QStringList{"--preset", "web-and-phones", "--quality", "high", "a.mov"}
        << Action::Convert << QStringLiteral(".mp4|H.264|AAC|0||")
        << QStringLiteral("-c:v libx264 -c:a aac -crf 20");
    QTest::addRow("a preset for sound, the file named")
        << QStringList{"--preset", "Music", "-o", "x.mp3", "a.mov"} << Action::Convert
        << QStringLiteral(".mp3|None|MP3|0|x.mp3|") << QStringLiteral("-vn -c:a libmp3lame -q:a 2");
    // A quality that comes from a preset is dropped without a word when the codec has no levels.
    // Asking for one with --quality is an error, as a row below checks.
    QTest::addRow("a preset's quality, unused by FLAC")
        << QStringList{"--preset", "music", "--audio", "FLAC", "-o", "x.flac", "a.mov"}
        << Action::Convert << QStringLiteral(".flac|None|FLAC|0|x.flac|")
        << QStringLiteral("-vn -c:a flac");
    QTest::addRow("describe") << QStringList{"--describe", "a.mkv"} << Action::Describe
                              << QStringLiteral(".mkv|%1|%1|0||").arg(same) << QString();
    // Estimate and Describe read their choices just as a conversion does, so the same checks hold
    // for them. With no quality given, AAC gets 160k.
    QTest::addRow("estimate") << QStringList{"--estimate", "--video", "None",  "--audio",
                                             "AAC",        "-o",      "x.m4a", "a.wav"}
                              << Action::Estimate << QStringLiteral(".m4a|None|AAC|0|x.m4a|")
                              << QStringLiteral("-vn -c:a aac -b:a 160k");
    // Nothing more is expected, because the test returns for such actions before it compares the
    // fields.
    QTest::addRow("list choices") << QStringList{"--list-choices"} << Action::ListChoices
                                  << QString() << QString();
    QTest::addRow("help") << QStringList{"-h"} << Action::Help << QString() << QString();
    QTest::addRow("version") << QStringList{"--version"} << Action::Version << QString()
                             << QString();

    QTest::addRow("unknown option") << QStringList{"--speed", "2", "a.wav"} << Action::UsageError
                                    << QStringLiteral("speed") << QString();
    QTest::addRow("no source") << QStringList{"--audio", "AAC"} << Action::UsageError
                               << QStringLiteral("No source") << QString();
    // The message goes on with the known labels in the order of the table, so a change to the
    // first few of them shows here.
    QTest::addRow("unknown label, the known ones listed")
        << QStringList{"--video", "H.266", "a.mkv"} << Action::UsageError
        << QStringLiteral("\"H.266\". Known: Same as source, None, H.264, H.265") << QString();
    QTest::addRow("unknown container")
        << QStringList{"--container", "xyz", "a.mkv"} << Action::UsageError
        << QStringLiteral("Known: .mkv, .mp4") << QString();
    QTest::addRow("a codec the container cannot hold")
        << QStringList{"--video", "H.264", "--container", "wav", "a.mkv"} << Action::UsageError
        << QStringLiteral("H.264 cannot go into .wav") << QString();
    // No --container is given, and H.264 would go into the default .mkv. It is the extension of
    // the output that is judged.
    QTest::addRow("the file's extension decides")
        << QStringList{"--video", "H.264", "-o", "x.wav", "a.mkv"} << Action::UsageError
        << QStringLiteral("H.264 cannot go into .wav") << QString();
    // "none" counts as None here in any case, so this row covers both spellings together.
    QTest::addRow("nothing to keep")
        << QStringList{"--video", "None", "--audio", "none", "a.mkv"} << Action::UsageError
        << QStringLiteral("both be None") << QString();
    QTest::addRow("no jobs") << QStringList{"-j", "0", "a.mkv"} << Action::UsageError
                             << QStringLiteral("--jobs takes") << QString();
    QTest::addRow("jobs not a number") << QStringList{"--jobs=many", "a.mkv"} << Action::UsageError
                                       << QStringLiteral("\"many\"") << QString();
    QTest::addRow("output not a container")
        << QStringList{"-o", "x.txt", "a.mkv"} << Action::UsageError
        << QStringLiteral("not a container") << QString();
    // Neither side wins quietly: a container that contradicts the file's extension is refused.
    QTest::addRow("container against the output")
        << QStringList{"--container", "mp4", "-o", "x.mkv", "a.mkv"} << Action::UsageError
        << QStringLiteral("differs") << QString();
    QTest::addRow("unknown preset")
        << QStringList{"--preset", "tiny", "a.mkv"} << Action::UsageError
        << QStringLiteral("Unknown preset \"tiny\". Known: Web and phones, Smaller") << QString();
    QTest::addRow("unknown quality")
        << QStringList{"--quality", "best", "a.mkv"} << Action::UsageError
        << QStringLiteral("Known: high, standard, small") << QString();
    QTest::addRow("unknown picture size")
        << QStringList{"--picture", "1000p", "a.mkv"} << Action::UsageError
        << QStringLiteral("Known: 2160p, 1440p, 1080p, 720p, 480p, 360p, source") << QString();
    // After a colon, seconds run only to 59.
    QTest::addRow("a time that does not parse")
        << QStringList{"--from", "1:75", "a.mkv"} << Action::UsageError
        << QStringLiteral("\"1:75\" is not a time") << QString();
    // 1:00 and 60 are the same moment. A part of no length is refused, just like one that runs
    // backwards.
    QTest::addRow("From at To") << QStringList{"--from", "1:00", "--to", "60", "a.mkv"}
                                << Action::UsageError << QStringLiteral("From must come before To")
                                << QString();
    // Video is "Same as source" when not named, and a copied stream keeps its pictures as they
    // are.
    QTest::addRow("a picture size with a copy")
        << QStringList{"--picture", "720p", "a.mkv"} << Action::UsageError
        << QStringLiteral("its size cannot change") << QString();
    // Both streams are copied by default, so there is no encoder the level could go to.
    QTest::addRow("a quality with no encoder")
        << QStringList{"--quality", "small", "a.mkv"} << Action::UsageError
        << QStringLiteral("Nothing is encoded") << QString();
    QTest::addRow("a quality FLAC does not have")
        << QStringList{"--quality", "high", "--audio", "FLAC", "--video", "None", "a.mkv"}
        << Action::UsageError << QStringLiteral("FLAC has no quality levels") << QString();
    // Two sources need a folder to go into, and the path given is already taken by a file.
    QTest::addRow("several sources into a file")
        << QStringList{"-o", existingFile, "a.mkv", "b.mkv"} << Action::UsageError
        << QStringLiteral("is a file") << QString();
}

void tst_CliArguments::readsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, expected);
    QFETCH(QString, toolArguments);

    // The program's name goes first, as in the arguments a real program receives.
    const CliRequest request =
        CliArguments::parse(QStringList{QStringLiteral("ostrevan-cli")} + arguments);
    QCOMPARE(request.action, action);
    // Only part of the message is compared, so its other words may change without breaking the
    // row.
    if (action == Action::UsageError) {
        QVERIFY2(request.error.contains(expected), qPrintable(request.error));
        return;
    }
    QVERIFY2(request.error.isEmpty(), qPrintable(request.error));
    if (action == Action::Help)
        QVERIFY(request.helpText.contains(QLatin1String("--list-choices")));
    if (action != Action::Convert && action != Action::Describe && action != Action::Estimate)
        return;
    // One string lets a row state six fields at once. ".mp4|H.264|AAC|0|x.mp4|" ends in a bar
    // because the folder, the last field, is empty.
    const QString read = QStringList{request.container,          request.choices.videoLabel,
                                     request.choices.audioLabel, QString::number(request.jobs),
                                     request.outputFile,         request.outputFolder}
                             .join(u'|');
    QCOMPARE(read, expected);
    // The three flags are not part of the joined string. They are checked together, so a row that
    // uses --json must also give -q and --overwrite.
    if (arguments.contains(QLatin1String("--json")))
        QVERIFY(request.json && request.quiet && request.overwrite);

    // What runs for a file of the request.
    const QString destination = request.outputFile.isEmpty()
                                    ? QStringLiteral("out") + request.container
                                    : request.outputFile;
    // ChoiceCheck::choices() turns the request's choices into the form the job takes, so times,
    // picture size and quality are followed through to the tool. The braces stand for a source of
    // which nothing is known.
    const QString tool = VideoFileConverter::buildArguments(
                             request.sources.constFirst(), destination, request.choices.videoLabel,
                             request.choices.audioLabel, {}, ChoiceCheck::choices(request.choices))
                             .join(u' ');
    // A row gives only the stretch of arguments it is about. Its words must stand next to each
    // other in that order, since the arguments are joined by single spaces.
    QVERIFY2(tool.contains(toolArguments), qPrintable(tool));
}

// Parsing needs no window, but applicationFilePath() needs an application object.
QTEST_GUILESS_MAIN(tst_CliArguments)
#include "tst_cliarguments.moc"
