#include "choicetable.h"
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
};

void tst_MediaSources::everyKindHasItsDemuxer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is needed to list its demuxers");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-demuxers"});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QSet<QString> demuxers;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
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
        if (line.startsWith("MimeType="))
            types = QString::fromLatin1(line.mid(9)).split(u';', Qt::SkipEmptyParts);
    }
    QStringList expected;
    for (const MediaSources::Readable &kind : MediaSources::readable()) {
        for (const QString &type : kind.mimeTypes) {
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
    QCOMPARE(QSet<QString>(readable.begin(), readable.end()).size(), readable.size());
}

void tst_MediaSources::folderSearch()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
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

QTEST_GUILESS_MAIN(tst_MediaSources)
#include "tst_mediasources.moc"
