/*
 * Holds the codec table up against a real converter: a short clip with both picture and sound is
 * encoded once, and the sample rows then convert it with one stream kept and the other turned off.
 * A row passes only when CodecSupport::fits() and the file that ffmpeg leaves behind give the same
 * answer. A second test asks the table alone about choices it does not list, and needs no ffmpeg
 * run. The shared folder and clip must be ready before the sample rows run, which initTestCase()
 * sees to.
 */
#include "codecsupport.h"
#include "mediafixtures.h"
#include "videofileconverter.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The table of codecs that containers refuse, checked against ffmpeg itself
// for a sample of pairs, with the arguments the conversion job gives it.
class tst_CodecSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleAgreesWithFfmpeg_data();
    void sampleAgreesWithFfmpeg();
    void choicesOutsideTheTable_data();
    void choicesOutsideTheTable();

private:
    // Deleted with everything in it when the test object goes, so the clip and the converted files
    // need no clean-up of their own.
    QTemporaryDir dir;
    QString clip;
};

// Runs once before the test functions. A check that fails here makes Qt Test skip them, so a
// missing ffmpeg shows up as one clear message and not as a failure in row after row.
void tst_CodecSupport::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("ffmpeg").isEmpty(), "ffmpeg is not installed");
    clip = dir.filePath("clip.mkv");
    QString error;
    // Both source codecs are lossless and neither is a choice in the rows, so a conversion has to
    // encode anew. At 25 fps, 0.4 s makes 10 frames, which keeps the runs short.
    QVERIFY2(
        MediaFixtures::runFfmpeg(MediaFixtures::lavfi("testsrc=duration=0.4:size=160x120:rate=25") +
                                     MediaFixtures::lavfi("sine=duration=0.4") +
                                     QStringList{"-c:v", "ffv1", "-c:a", "pcm_s16le", clip},
                                 &error),
        qPrintable(error));
}

void tst_CodecSupport::sampleAgreesWithFfmpeg_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("kind"); // the kind of stream the codec makes
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("fits");

    // Pairs that ffmpeg 5.1 and 7.1 judge alike; the table itself is made
    // with the ffmpeg at hand (newer ones take H.265 into .flv, for one).
    QTest::addRow("G.711 into .mp4") << ".mp4"
                                     << "audio"
                                     << "G.711" << false;
    QTest::addRow("ProRes into .flv") << ".flv"
                                      << "video"
                                      << "ProRes" << false;
    // ffmpeg leaves the video out of a .wav without an error.
    QTest::addRow("H.264 into .wav") << ".wav"
                                     << "video"
                                     << "H.264" << false;
    QTest::addRow("H.264 into .aac") << ".aac"
                                     << "video"
                                     << "H.264" << false;
    QTest::addRow("AC-3 into .aac") << ".aac"
                                    << "audio"
                                    << "AC-3" << false;
    QTest::addRow("H.264 into .mp4") << ".mp4"
                                     << "video"
                                     << "H.264" << true;
    QTest::addRow("ProRes into .mov") << ".mov"
                                      << "video"
                                      << "ProRes" << true;
    QTest::addRow("MJPEG into .avi") << ".avi"
                                     << "video"
                                     << "MJPEG" << true;
    QTest::addRow("MPEG-2 into .ts") << ".ts"
                                     << "video"
                                     << "MPEG-2" << true;
    QTest::addRow("G.711 into .wav") << ".wav"
                                     << "audio"
                                     << "G.711" << true;
    QTest::addRow("AC-3 into .mkv") << ".mkv"
                                    << "audio"
                                    << "AC-3" << true;
    QTest::addRow("FLAC into .flac") << ".flac"
                                     << "audio"
                                     << "FLAC" << true;
}

void tst_CodecSupport::sampleAgreesWithFfmpeg()
{
    QFETCH(QString, container);
    QFETCH(QString, kind);
    QFETCH(QString, codec);
    QFETCH(bool, fits);

    // The table is asked first: if it disagrees with the row, the test ends here and ffmpeg is not
    // started.
    QCOMPARE(CodecSupport::fits(container, codec), fits);

    // The row's name is part of the file name, as in "H.264 into .mp4.mp4", so a row cannot find
    // the output of another one and take it for its own.
    const QString dst = dir.filePath(QTest::currentDataTag() + container);
    const bool video = kind == "video";
    // The other stream is set to "None" so that a refusal can only concern the codec of this row.
    const QStringList args = VideoFileConverter::buildArguments(
        clip, dst, video ? codec : QStringLiteral("None"), video ? QStringLiteral("None") : codec);
    QString error;
    const bool ran = MediaFixtures::runFfmpeg(args, &error);
    // Success of the run is not enough: the output must also contain a stream of the wanted kind,
    // which is what catches the .wav row. The file is probed only after a run that succeeded.
    const bool made = ran && MediaFixtures::probe(dst).kinds().contains(kind);
    QVERIFY2(made == fits,
             qPrintable(QStringLiteral("ffmpeg %1 it: %2").arg(made ? "took" : "refused", error)));
}

// Outside the table the answer is yes: a copied or absent stream and an unknown container are let
// through. The last row shows that the extension is matched whatever its case, as .WAV refuses
// H.264 just like .wav.
void tst_CodecSupport::choicesOutsideTheTable_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("fits");
    QTest::addRow("copy into .wav") << ".wav"
                                    << "Same as source" << true;
    QTest::addRow("no video in .wav") << ".wav"
                                      << "None" << true;
    QTest::addRow("unlisted container") << ".mxf"
                                        << "G.711" << true;
    QTest::addRow("upper-case extension") << ".WAV"
                                          << "H.264" << false;
}

void tst_CodecSupport::choicesOutsideTheTable()
{
    QFETCH(QString, container);
    QFETCH(QString, codec);
    QFETCH(bool, fits);
    QCOMPARE(CodecSupport::fits(container, codec), fits);
}

QTEST_GUILESS_MAIN(tst_CodecSupport)
#include "tst_codecsupport.moc"
