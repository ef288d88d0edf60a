/*
 * Checks how output names are chosen and how dropped files and folders become a list of sources.
 * The rows give paths relative to a temporary folder, which the tests fill with empty files and
 * join to the paths on both sides of the comparison. Only names and their presence on disk matter,
 * so no media is needed. DestinationNames supplies the free names and spots numbered picture
 * sequences, while MediaSources::expand() walks the folders.
 */
#include "destinationnames.h"
#include "mediasources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes the parent folders first, because opening a file does not create them. If that fails, the
// open fails too and the caller sees false. The file is closed, empty, when the object goes out of
// scope.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class tst_DestinationNames : public QObject
{
    Q_OBJECT

private slots:
    void freeName_data();
    void freeName();
    void isSequence_data();
    void isSequence();
    void expand_data();
    void expand();
};

void tst_DestinationNames::freeName_data()
{
    QTest::addColumn<QStringList>("onDisk"); // relative to the test folder
    QTest::addColumn<QString>("source");     // relative
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("folder");    // relative; empty: beside the source
    QTest::addColumn<QStringList>("taken"); // relative
    QTest::addColumn<QString>("expected");  // relative

    QTest::addRow("free beside the source") << QStringList{"a.mkv"} << "a.mkv"
                                            << ".mp4"
                                            << "" << QStringList() << "a.mp4";
    // The source is itself a file on disk, so its own name counts as in use and the number is
    // added.
    QTest::addRow("same extension: never the source itself") << QStringList{"a.mkv"} << "a.mkv"
                                                             << ".mkv"
                                                             << "" << QStringList() << "a (1).mkv";
    QTest::addRow("a file on disk") << QStringList{"a.mkv", "a.mp4"} << "a.mkv"
                                    << ".mp4"
                                    << "" << QStringList() << "a (1).mp4";
    // Numbers are tried upwards from 1 until one is free: (1) and (2) exist, so (3) is the answer.
    QTest::addRow("numbered ones on disk too")
        << QStringList{"a.mkv", "a.mp4", "a (1).mp4", "a (2).mp4"} << "a.mkv"
        << ".mp4"
        << "" << QStringList() << "a (3).mp4";
    // The name is not on disk yet but promised to another conversion. Without the taken set both
    // would write to one file.
    QTest::addRow("taken by an earlier row") << QStringList{"a.mkv"} << "a.mkv"
                                             << ".mp4"
                                             << "" << QStringList{"a.mp4"} << "a (1).mp4";
    // Disk and taken set are consulted for every candidate: a.mp4 fails on the first, a (1).mp4 on
    // the second, a (2).mp4 passes both.
    QTest::addRow("earlier row and disk") << QStringList{"a.mkv", "a.mp4"} << "a.mkv"
                                          << ".mp4"
                                          << "" << QStringList{"a (1).mp4"} << "a (2).mp4";
    // The folder "out" is not created here, so a name can be worked out for a destination that
    // does not exist yet.
    QTest::addRow("two sources with one base name into one folder")
        << QStringList{"x/a.avi", "y/a.mov"} << "y/a.mov"
        << ".mkv"
        << "out" << QStringList{"out/a.mkv"} << "out/a (1).mkv";
    QTest::addRow("one folder for all, free") << QStringList{"x/a.avi"} << "x/a.avi"
                                              << ".mkv"
                                              << "out" << QStringList() << "out/a.mkv";
    QTest::addRow("only the last extension goes")
        << QStringList{"take.2.final.avi"} << "take.2.final.avi"
        << ".mkv"
        << "" << QStringList() << "take.2.final.mkv";
    // Holds on a file system that tells upper and lower case apart; elsewhere A.mp4 would occupy
    // the name.
    QTest::addRow("a name that differs only in case is another file here")
        << QStringList{"a.mkv", "A.mp4"} << "a.mkv"
        << ".mp4"
        << "" << QStringList() << "a.mp4";
    // Only a picture format makes ffmpeg write a sequence; a .mkv is one file.
    QTest::addRow("a frame number in a one-file container is numbered like any name")
        << QStringList{"frame%03d.png", "frame%03d.mkv"} << "frame%03d.png"
        << ".mkv"
        << "" << QStringList() << "frame%03d (1).mkv";
}

void tst_DestinationNames::freeName()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QString, source);
    QFETCH(QString, ext);
    QFETCH(QString, folder);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);

    // A fresh folder for each row, so that files of one row cannot make names unavailable in
    // another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : onDisk)
        QVERIFY(touch(dir.filePath(name)));
    DestinationNames::Taken takenPaths;
    // The set holds keys and not plain paths. Entries have to go through key(), or freeName()
    // might not recognise them.
    for (const QString &name : taken)
        takenPaths.insert(DestinationNames::key(dir.filePath(name)));

    // An empty folder has to stay empty to mean "beside the source"; dir.filePath() would turn it
    // into the test folder itself.
    const QString name = DestinationNames::freeName(
        dir.filePath(source), ext, folder.isEmpty() ? QString() : dir.filePath(folder), takenPaths);
    QCOMPARE(name, dir.filePath(expected));
}

void tst_DestinationNames::isSequence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::addRow("padded") << "/v/frame%03d.png" << true;
    QTest::addRow("plain") << "/v/frame%d.png" << true;
    QTest::addRow("ordinary") << "/v/frame.png" << false;
    // ffmpeg numbers the whole path, folders included.
    QTest::addRow("frame number in a folder") << "/v/100%d/frame.png" << true;
    // Two conditions must both be met, a frame number in the path and a picture format. The rows
    // from here on each lack at least one.
    QTest::addRow("frame number, not a picture format") << "/v/frame%03d.mkv" << false;
    QTest::addRow("percent sign, no number") << "/v/50% off.mkv" << false;
    QTest::addRow("percent s") << "/v/%s.mkv" << false;
}

void tst_DestinationNames::isSequence()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    // Judged from the text of the path alone; none of these files exist.
    QCOMPARE(DestinationNames::isSequence(name), expected);
}

void tst_DestinationNames::expand_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("skipped");

    // The folder holds three media files and two others, notes.txt and cover.jpg, which make up
    // the skipped count of 2. The hidden film is neither listed nor counted.
    const QStringList tree{
        "clips/b10.MP4",         "clips/b2.mkv",        "clips/notes.txt", "clips/sub/c.Wav",
        "clips/sub/.hidden.mkv", "clips/sub/cover.jpg", "one.flac",        "readme"};
    // Natural order compares the numbers by value, so b2 comes before b10, where plain text order
    // would reverse them.
    QTest::addRow("folder with sub-folders, natural order, any case")
        << tree << QStringList{"clips"}
        << QStringList{"clips/b2.mkv", "clips/b10.MP4", "clips/sub/c.Wav"} << 2;
    // The filter on extensions applies to what is found in folders. A file the user named is kept
    // even without an extension.
    QTest::addRow("files named directly are taken whatever they are")
        << tree << QStringList{"one.flac", "readme"} << QStringList{"one.flac", "readme"} << 0;
    // The repeats are dropped silently: the skipped count is still 2, for the two files that are
    // not media.
    QTest::addRow("each file once")
        << tree << QStringList{"clips/b2.mkv", "clips", "clips/b2.mkv"}
        << QStringList{"clips/b2.mkv", "clips/b10.MP4", "clips/sub/c.Wav"} << 2;
    // A path that does not exist is left out but counted, so the loss can be reported.
    QTest::addRow("a name that is not there")
        << tree << QStringList{"gone.mkv", "one.flac"} << QStringList{"one.flac"} << 1;
    // The hidden file is there only so that touch() creates the folder. Being hidden, it does not
    // add to the skipped count.
    QTest::addRow("empty folder") << QStringList{"empty/.keep"} << QStringList{"empty"}
                                  << QStringList() << 0;
}

void tst_DestinationNames::expand()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    QFETCH(int, skipped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : onDisk)
        QVERIFY(touch(dir.filePath(name)));
    QStringList paths;
    for (const QString &name : given)
        paths << dir.filePath(name);
    QStringList wanted;
    for (const QString &name : expected)
        wanted << dir.filePath(name);

    const MediaSources::Found found = MediaSources::expand(paths);
    // Compares the order as well as the contents, since the list is expected in the order given
    // and sorted within a folder.
    QCOMPARE(found.files, wanted);
    QCOMPARE(found.skipped, skipped);
}

QTEST_GUILESS_MAIN(tst_DestinationNames)
#include "tst_destinationnames.moc"
