#include "toolarguments.h"

#include <QTest>

// Each step of the tool's argument list on its own, then the steps in the
// order the command reads them.
class tst_ToolArguments : public QObject
{
    Q_OBJECT

private slots:
    void codecs_data();
    void codecs();
    void output_data();
    void output();
    void order();
};

void tst_ToolArguments::codecs_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("copies") << "Same as source"
                            << "Same as source" << QStringList{"-c:v", "copy", "-c:a", "copy"};
    QTest::addRow("left out") << "None"
                              << "None" << QStringList{"-vn", "-an"};
    QTest::addRow("encoders") << "H.265"
                              << "AC-3" << QStringList{"-c:v", "libx265", "-c:a", "ac3"};
}

void tst_ToolArguments::codecs()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QStringList, expected);
    QCOMPARE(ToolArguments::codecs(video, audio), expected);
}

void tst_ToolArguments::output_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("plain") << "/tmp/out.mp4" << QStringList{"/tmp/out.mp4", "-y"};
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

// A song with its cover, its video encoded: maps, then codecs, then the
// cover kept as it is, then the output.
void tst_ToolArguments::order()
{
    ConversionRequest request;
    request.source = QStringLiteral("song.mp3");
    request.destination = QStringLiteral("song.mkv");
    request.videoLabel = QStringLiteral("H.264");
    request.audioLabel = QStringLiteral("AAC");
    MediaStream audio;
    audio.index = 0;
    audio.kind = MediaStream::Kind::Audio;
    audio.codec = QStringLiteral("mp3");
    MediaStream cover;
    cover.index = 1;
    cover.kind = MediaStream::Kind::Video;
    cover.codec = QStringLiteral("mjpeg");
    cover.attachedPicture = true;
    request.description.readable = true;
    request.description.problem = MediaDescription::Problem::None;
    request.description.streams = {audio, cover};

    QCOMPARE(ToolArguments::build(request),
             (QStringList{"-i", "song.mp3", "-map", "0:0", "-map", "0:1", "-map_metadata", "0",
                          "-map_chapters", "0", "-c:v", "libx264", "-c:a", "aac", "-c:v:0", "copy",
                          "song.mkv", "-y"}));
}

QTEST_GUILESS_MAIN(tst_ToolArguments)
#include "tst_toolarguments.moc"
