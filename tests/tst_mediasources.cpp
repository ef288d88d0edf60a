/*
 * Runs table checks and search checks on MediaSources without a GUI. The first three tests hold
 * readable() and readableExtensions() against outside lists: the output of ffmpeg, the MimeType
 * line of the desktop entry and the container labels of ChoiceTable. The last two build throwaway
 * folders, pass paths to expand() and compare the files found and the skipped count. The tests
 * share no state, so they can run alone or in any order.
 */
#include "choicetable.h"
#include "mediafixtures.h"
#include "mediasources.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The readable kinds against the tool's demuxers, the desktop entry and the
// written containers; a folder search takes what the tool reads.
class tst_MediaSources : public QObject
{
    Q_OBJECT

private slots:
    void everyKindHasItsDemuxer();
    void desktopEntryTakesEveryKind();
    void writtenContainersAreReadable();
    void folderSearch();
    // Qt Test pairs this with mixedFolder() by the _data suffix and runs that test once per row.
    void mixedFolder_data();
    void mixedFolder();
};

void tst_MediaSources::everyKindHasItsDemuxer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed to list its demuxers");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-demuxers"});
    // Also false when the process could not start, so the parsing below works on a finished
    // listing.
    QVERIFY(ffmpeg.waitForFinished(60000));
    QSet<QString> demuxers;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // A line such as " D  matroska,webm  Matroska / WebM" simplifies to "D", "matroska,webm"
        // and so on. The second word goes in whole, so a kind's demuxer must be spelled as the
        // full comma-joined name, not one part of it. The size check guards at(1) on blank and
        // one-word lines.
        if (words.size() >= 2 && words.first().contains('D'))
            demuxers.insert(QString::fromLatin1(words.at(1)));
    }
    for (const MediaSources::Readable &kind : MediaSources::readable())
        QVERIFY2(demuxers.contains(kind.demuxer), qPrintable(kind.extension));
}

void tst_MediaSources::desktopEntryTakesEveryKind()
{
    QFile entry(QStringLiteral(OSTREVAN_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList types;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        // 9 is the length of "MimeType=". Skipping empty parts drops the one left by a closing
        // semicolon.
        if (line.startsWith("MimeType="))
            types = QString::fromLatin1(line.mid(9)).split(u';', Qt::SkipEmptyParts);
    }
    QStringList expected;
    for (const MediaSources::Readable &kind : MediaSources::readable()) {
        for (const QString &type : kind.mimeTypes) {
            // Kinds may share a type, which is expected once, at its first place. The comparison
            // is ordered, so the desktop entry has to follow the order of readable().
            if (!expected.contains(type))
                expected << type;
        }
    }
    QCOMPARE(types, expected);
}

void tst_MediaSources::writtenContainersAreReadable()
{
    const QStringList readable = MediaSources::readableExtensions();
    for (const QString &container : ChoiceTable::labels(ChoiceTable::Kind::Container))
        QVERIFY2(readable.contains(container), qPrintable(container));
    // A set drops repeats, so equal sizes mean that no extension is listed twice.
    QCOMPARE(QSet<QString>(readable.begin(), readable.end()).size(), readable.size());
}

void tst_MediaSources::folderSearch()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Mixed case is deliberate: OPUS and MTS must match too. The files are created empty, so the
    // name alone has to decide: five found, two skipped.
    const QStringList media{"song.mp3", "voice.OPUS", "clip.webm", "phone.3gp", "camera.MTS"};
    const QStringList others{"notes.txt", "cover.jpg"};
    for (const QString &name : media + others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const MediaSources::Found found = MediaSources::expand({dir.path()});
    QCOMPARE(found.files.size(), media.size());
    QCOMPARE(found.skipped, others.size());
}

void tst_MediaSources::mixedFolder_data()
{
    // What is given, what becomes rows and how many are skipped, by index into
    // the fixture's parts (see mixedFolder()).
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("skipped");
    // The order counts, as mixedFolder() compares whole lists.
    const QStringList all{"cut.flac",  "empty.mp3",    "locked.wav",
                          "noise.mkv", "one/same.wav", "two/same.wav"};
    QTest::addRow("the folder") << QStringList{"."} << all << 1;
    // Giving the folder again adds neither rows nor a second skip.
    QTest::addRow("the folder twice") << QStringList{".", "."} << all << 1;
    QTest::addRow("the folder and through its link back")
        << QStringList{".", "one/back"} << all << 1;
    // The file named first keeps its place and the folder adds the other five after it.
    QTest::addRow("a file, then the folder")
        << QStringList{"two/same.wav", "."}
        << QStringList{"two/same.wav", "cut.flac",  "empty.mp3",
                       "locked.wav",   "noise.mkv", "one/same.wav"}
        << 1;
    QTest::addRow("a file named twice")
        << QStringList{"empty.mp3", "./empty.mp3"} << QStringList{"empty.mp3"} << 0;
    // Both paths lead to one file, and the row keeps the name that came first. The repeat is not
    // counted as skipped.
    QTest::addRow("a link first, then its file")
        << QStringList{"via link.wav", "one/same.wav"} << QStringList{"via link.wav"} << 0;
    // The extension filters what a folder search meets, not a file given by name.
    QTest::addRow("a file named whatever its kind")
        << QStringList{"notes.txt"} << QStringList{"notes.txt"} << 0;
    QTest::addRow("a pipe and a link to nothing, named")
        << QStringList{"pipe.mp3", "gone.ogg"} << QStringList() << 2;
    QTest::addRow("a sub-folder") << QStringList{"two"} << QStringList{"two/same.wav"} << 0;
}

// Only files are taken, each once however it was reached; the pipe is never
// opened (a search that did would hang here) and the link back is not walked.
void tst_MediaSources::mixedFolder()
{
    // Names and types here must match the columns added in mixedFolder_data().
    QFETCH(QStringList, given);
    QFETCH(QStringList, rows);
    QFETCH(int, skipped);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MediaFixtures::MixedFolder parts;
    QString error;
    QVERIFY2(MediaFixtures::makeMixedFolder(dir.path(), &parts, &error), qPrintable(error));
    const QDir root(dir.path());
    QStringList paths;
    for (const QString &name : given)
        paths << root.filePath(name);
    const MediaSources::Found found = MediaSources::expand(paths);
    QStringList names;
    // Made relative again because the temporary folder's path differs on each run.
    for (const QString &file : found.files)
        names << root.relativeFilePath(file);
    QCOMPARE(names, rows);
    QCOMPARE(found.skipped, skipped);
    // The files found are named as reached, never by where a link leads.
    for (const QString &file : found.files)
        QVERIFY2(file.startsWith(dir.path() + u'/'), qPrintable(file));
}

// Starts a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_MediaSources)
#include "tst_mediasources.moc"
