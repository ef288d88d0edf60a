#include "backend.h"
#include "conversioncontroller.h"
#include "keyframefinder.h"
#include "mediafixtures.h"
#include "preferences.h"
#include "sourcedescriber.h"
#include "videofileconverter.h"
#include "windowdriver.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <unistd.h>

using Streams = QMap<QString, QString>; // stream kind ("video", "audio") -> codec name

// Takes the place of the file manager that QDesktopServices::openUrl starts.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// The whole program in one process: the real main document on an offscreen
// window, the real controller and job, the stand-in tool and Debian's ffmpeg.
// Everything is done the way a user does it: typing, clicking and picking.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void convert_data();
    void convert();
    void failure_data();
    void failure();
    void missingSource();
    void leftOut_data();
    void leftOut();
    void leftOutOnceDescribed();
    void imageSequence();
    void nameAsFfmpegPrintsIt_data();
    void nameAsFfmpegPrintsIt();
    void overwritePrompt_data();
    void overwritePrompt();
    void barSpeaks_data();
    void barSpeaks();
    void doneShowsTheFolder();
    void startingPointAndPart_data();
    void startingPointAndPart();
    void driverPointsHitTheirItems();
    void labelsLevelWithTheirFields();

private:
    QQuickItem *item(const char *name) const { return ui.item(name); }
    void fillIn(const char *field, const QString &text);
    void pick(const char *combo, const QString &entry);
    void fillForm(const QString &src, const QString &dst, const QString &container,
                  const QString &video, const QString &audio);
    static Streams probe(const QString &file);
    // The text of the button the open alert offers; empty when it offers none.
    QString alertAction() const;

    QTemporaryDir dir;
    QString clip;
    WindowDriver ui;
    QQuickWindow *window = nullptr;
    BackEnd *backEnd = nullptr;
    int caseNumber = 0;
    QString caseDir;
};

void tst_EndToEnd::initTestCase()
{
    QVERIFY(dir.isValid());
    // What the window remembers stays out of the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!QStandardPaths::findExecutable("ffmpeg").isEmpty(), "ffmpeg is not installed");
    QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is not installed");
    clip = dir.filePath("clip.mp4");
    QString error;
    QVERIFY2(
        MediaFixtures::runFfmpeg(MediaFixtures::lavfi("testsrc=duration=2:size=320x240:rate=25") +
                                     MediaFixtures::lavfi("sine=duration=2") +
                                     QStringList{"-c:v", "libx264", "-c:a", "aac", clip},
                                 &error),
        qPrintable("ffmpeg could not make the clip: " + error));
    QVERIFY(QFile::exists(clip));
    const Streams streams = probe(clip);
    QCOMPARE(streams.value("video"), "h264");
    QCOMPARE(streams.value("audio"), "aac");
}

void tst_EndToEnd::init()
{
    // Each case gets a folder of its own, so no case sees another's output.
    caseDir = dir.filePath(QString("case%1").arg(++caseNumber));
    QVERIFY(QDir().mkpath(caseDir));
    // Every case starts from a window that remembers nothing.
    QFile::remove(Preferences::location());

    ui.load(QUrl("qrc:/OstrevanQml/Main.qml"));
    window = ui.window();
    QVERIFY(window);
    backEnd = backEndInstance;
    QVERIFY(backEnd);

    ConversionController::setUp();
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    // The notes before Start come from the source's description.
    sourceDescriberInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    backEnd->setAppVersion(QStringLiteral(OSTREVAN_VERSION));

    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_EndToEnd::cleanup()
{
    ConversionController::tearDown();
    ui.unload();
    window = nullptr;
    backEnd = nullptr;
    backEndInstance = nullptr;
}

void tst_EndToEnd::fillIn(const char *field, const QString &text)
{
    QQuickItem *input = item(field);
    ui.click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    QTest::keySequence(window, QKeySequence::SelectAll);
    ui.typeText(text);
    QCOMPARE(input->property("text").toString(), text);
}

// Opens the list with a click, walks to the entry with the arrow keys and
// takes it with Return.
void tst_EndToEnd::pick(const char *combo, const QString &entry)
{
    QQuickItem *list = item(combo);
    QVERIFY(list);
    if (list->property("currentText").toString() == entry)
        return;
    int target = -1;
    QVERIFY(
        QMetaObject::invokeMethod(list, "find", Q_RETURN_ARG(int, target), Q_ARG(QString, entry)));
    QVERIFY2(target >= 0, qPrintable(entry));

    auto *popup = list->property("popup").value<QObject *>();
    QVERIFY(popup);
    ui.click(list);
    QTRY_VERIFY(popup->property("opened").toBool());
    for (int i = list->property("highlightedIndex").toInt(); i < target; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    for (int i = list->property("highlightedIndex").toInt(); i > target; --i)
        QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(list->property("highlightedIndex").toInt(), target);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(list->property("currentText").toString(), entry);
}

// The destination is typed with Return, which makes the container list follow
// its extension; a different container is then picked from the list, which
// rewrites the extension as it would for a user.
void tst_EndToEnd::fillForm(const QString &src, const QString &dst, const QString &container,
                            const QString &video, const QString &audio)
{
    fillIn("txtSource", src);
    fillIn("txtDest", dst);
    QTest::keyClick(window, Qt::Key_Return);
    if (!container.isEmpty()) {
        pick("comboContainer", container);
        QVERIFY(backEnd->dstFileName().endsWith(container));
    }
    pick("comboVideo", video);
    pick("comboAudio", audio);
    QCOMPARE(backEnd->srcFileName(), src);
    QCOMPARE(backEnd->dstVideoCodec(), video);
    QCOMPARE(backEnd->dstAudioCodec(), audio);
}

// The codec of each kind of stream; on failure what ffprobe said, under "error".
Streams tst_EndToEnd::probe(const QString &file)
{
    const MediaFixtures::Probe probed = MediaFixtures::probe(file);
    if (!probed.ok)
        return {{"error", probed.error}};
    return probed.codecsByKind();
}

QString tst_EndToEnd::alertAction() const
{
    const QObject *alert = ui.object("alertDlg");
    auto *button = alert ? alert->findChild<QQuickItem *>("btnAction") : nullptr;
    return button && button->isVisible() ? button->property("text").toString() : QString();
}

void tst_EndToEnd::convert_data()
{
    QTest::addColumn<QString>("dstName");   // typed into the destination field
    QTest::addColumn<QString>("container"); // then picked, when not empty
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("videoCodec"); // as ffprobe names it; empty: no video stream
    QTest::addColumn<QString>("audioCodec");

    QTest::addRow("H.264 and AAC, .mp4 picked") << "out.mkv"
                                                << ".mp4"
                                                << "H.264"
                                                << "AAC"
                                                << "h264"
                                                << "aac";
    QTest::addRow("both copied into .mkv") << "out.mkv"
                                           << ""
                                           << "Same as source"
                                           << "Same as source"
                                           << "h264"
                                           << "aac";
    QTest::addRow("H.265, audio left out") << "out.mkv"
                                           << ""
                                           << "H.265"
                                           << "None"
                                           << "hevc"
                                           << "";
    QTest::addRow("video left out, FLAC into .flac") << "out.mkv"
                                                     << ".flac"
                                                     << "None"
                                                     << "FLAC"
                                                     << ""
                                                     << "flac";
    QTest::addRow("MPEG-2 and AC-3 into .ts") << "out.mkv"
                                              << ".ts"
                                              << "MPEG-2"
                                              << "AC-3"
                                              << "mpeg2video"
                                              << "ac3";
    QTest::addRow("MJPEG and G.711 into .avi") << "out.mkv"
                                               << ".avi"
                                               << "MJPEG"
                                               << "G.711"
                                               << "mjpeg"
                                               << "pcm_mulaw";
    QTest::addRow("ProRes into .mov") << "out.mkv"
                                      << ".mov"
                                      << "ProRes"
                                      << "Same as source"
                                      << "prores"
                                      << "aac";
    QTest::addRow("spaces and accents in the name") << "sortie d'été n°2.mkv"
                                                    << ".mp4"
                                                    << "H.264"
                                                    << "AAC"
                                                    << "h264"
                                                    << "aac";
}

void tst_EndToEnd::convert()
{
    QFETCH(QString, dstName);
    QFETCH(QString, container);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);

    fillForm(clip, caseDir + u'/' + dstName, container, video, audio);
    const QString dst = backEnd->dstFileName();
    QCOMPARE(item("txtDest")->property("text").toString(), dst);
    QVERIFY(!QFile::exists(dst));

    ui.click(item("btnStart"));
    QVERIFY(backEnd->isConverting());
    QVERIFY(!item("txtSource")->isEnabled());
    QVERIFY(item("btnStop")->isEnabled());

    QString title, desc;
    STEP(ui.waitForAlert(300000, &title, &desc));
    QCOMPARE(title, "Conversion done");
    QCOMPARE(desc, "The conversion completed successfully.");

    QCOMPARE(backEnd->progressValue(), 1.0);
    QQuickItem *bar = item("progressBar");
    QCOMPARE(bar->property("value").toDouble(), 1.0);
    QCOMPARE(item("progressFill")->width(), bar->width());
    QVERIFY(!backEnd->isConverting());
    QVERIFY(item("txtSource")->isEnabled());
    QVERIFY(!item("btnStop")->isEnabled());

    Streams expected;
    if (!videoCodec.isEmpty())
        expected.insert("video", videoCodec);
    if (!audioCodec.isEmpty())
        expected.insert("audio", audioCodec);
    QCOMPARE(probe(dst), expected);
    QCOMPARE(alertAction(), "Show in folder");

    ui.closeAlert();
    QVERIFY(item("btnStart")->isEnabled());
}

void tst_EndToEnd::failure_data()
{
    QTest::addColumn<bool>("textSource"); // the source is a text file, not the clip
    QTest::addColumn<QString>("dstName");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("withTool");
    QTest::addColumn<QString>("reason"); // the start of the alert's text

    // The plain sentence, then the tool's line.
    QTest::addRow("a text file as source")
        << true << "out.mkv"
        << "Same as source"
        << "Same as source" << true
        << "“notes.mkv” is not a video or sound file that can be converted, or it is damaged. "
           "Choose another source.\n%1";
    QTest::addRow("unknown extension")
        << false << "out.xyz"
        << "Same as source"
        << "Same as source" << true
        << "The converter does not know the .xyz format. Choose a container from the list, such "
           "as .mkv.\nInvalid output format";
    QTest::addRow("tool missing") << false << "out.mkv"
                                  << "H.264"
                                  << "AAC" << false
                                  << "The converter, Quillrun, could not be started. Reinstall "
                                     "Ostrevan to put it back.\nQuillrun not found.";
}

void tst_EndToEnd::failure()
{
    QFETCH(bool, textSource);
    QFETCH(QString, dstName);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, withTool);
    QFETCH(QString, reason);

    QString src = clip;
    if (textSource) {
        src = caseDir + "/notes.mkv";
        QFile notes(src);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("This is a shopping list, not a film.\n");
        notes.close();
        reason = reason.arg(src + ": Invalid data found when processing input");
    }
    if (!withTool)
        converterInstance->setToolLocations(caseDir + "/none/Quillrun",
                                            caseDir + "/none2/Quillrun");

    fillForm(src, caseDir + u'/' + dstName, QString(), video, audio);
    ui.click(item("btnStart"));

    QString title, text;
    STEP(ui.waitForAlert(300000, &title, &text));
    QCOMPARE(title, "Conversion failed");
    // Word joiners keep codec labels whole; they are not seen.
    text.remove(QChar(0x2060));
    QVERIFY2(text.startsWith(reason), qPrintable(text));

    QVERIFY(!backEnd->isConverting());
    for (const char *name : {"txtSource", "txtDest", "comboContainer", "comboVideo", "comboAudio",
                             "btnBrowseSrc", "btnBrowseDst", "btnStart"})
        QVERIFY2(item(name)->isEnabled(), name);
    QVERIFY(!item("btnStop")->isEnabled());

    if (withTool) {
        // The whole output of the run is there to read.
        QCOMPARE(alertAction(), "Show the tool's output");
        ui.click(
            qobject_cast<QQuickItem *>(ui.object("alertDlg")->findChild<QObject *>("btnAction")));
        QTRY_VERIFY(ui.isOpen("outputDlg"));
        const QString shown = item("outputText")->property("text").toString();
        QVERIFY2(shown.contains("ffmpeg version"), qPrintable(shown));
        if (textSource)
            // ffmpeg 7 names the file and the reason on lines of their own.
            QVERIFY2(shown.contains(src) &&
                         shown.contains("Invalid data found when processing input"),
                     qPrintable(shown));
        // A window of its own.
        QTest::keyClick(qobject_cast<QWindow *>(ui.object("outputDlg")), Qt::Key_Escape);
        QTRY_VERIFY(!ui.isShowing("outputDlg"));
        QCOMPARE(backEnd->srcFileName(), src);
        return;
    }
    QCOMPARE(alertAction(), QString());

    ui.closeAlert();
    // The form takes a new request straight away.
    QVERIFY(item("btnStart")->isEnabled());
    QCOMPARE(backEnd->srcFileName(), src);
}

void tst_EndToEnd::missingSource()
{
    const QString dst = caseDir + "/out.mkv";
    fillForm(caseDir + "/gone.mkv", dst, QString(), "H.264", "AAC");
    ui.click(item("btnStart"));

    QString title, desc;
    STEP(ui.waitForAlert(30000, &title, &desc));
    QCOMPARE(title, "File not found");
    QCOMPARE(desc, "The specified source file doesn't exists.");
    QVERIFY(!backEnd->isConverting());
    ui.closeAlert();
    QVERIFY(!QFile::exists(dst));
}

void tst_EndToEnd::leftOut_data()
{
    QTest::addColumn<QString>("dstName");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("noteName"); // the note beside the choices that says it
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("refusal"); // in full, as an alert would say it
    QTest::addColumn<QString>("kind");    // the list that mends it
    QTest::addColumn<QString>("mend");
    QTest::addColumn<Streams>("written");

    QTest::addRow("a .wav holds no video")
        << "out.wav"
        << "H.264"
        << "G.711"
        << "noteStreams"
        << "The .wav holds no video. Choose None for video, or the .mkv container."
        << "The .wav holds no video. Choose None for video, or the .mkv container."
        << "comboVideo"
        << "None" << Streams({{"audio", "pcm_mulaw"}});
    QTest::addRow("a .mp4 holds no G.711")
        << "out.mp4"
        << "Same as source"
        << "G.711"
        << "noteAudio"
        << "Cannot go into .mp4"
        << "The .mp4 cannot hold G.711 audio. Choose another audio codec, or the .mkv container."
        << "comboAudio"
        << "AAC" << Streams({{"video", "h264"}, {"audio", "aac"}});
}

// A choice that would leave out a stream the user asked for: once the source
// is described, Start does nothing and the note says what to choose; the
// choice mended, it converts.
void tst_EndToEnd::leftOut()
{
    QFETCH(QString, dstName);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QString, noteName);
    QFETCH(QString, note);
    QFETCH(QString, refusal);
    QFETCH(QString, kind);
    QFETCH(QString, mend);
    QFETCH(Streams, written);

    const QString dst = caseDir + u'/' + dstName;
    fillForm(clip, dst, QString(), video, audio);
    QTRY_VERIFY(backEnd->sourceDescribed());
    QTRY_VERIFY(!item("btnStart")->isEnabled());
    QString shown = item(noteName.toLatin1().constData())->property("text").toString();
    shown.remove(QChar(0x2060));
    QVERIFY2(shown.startsWith(note), qPrintable(shown));
    QString refused = backEnd->startRefusal();
    refused.remove(QChar(0x2060));
    QCOMPARE(refused, refusal);
    // Neither the disabled button nor the keyboard starts it.
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!backEnd->isConverting());
    QVERIFY(!QFile::exists(dst));

    pick(kind.toLatin1().constData(), mend);
    QTRY_VERIFY(item("btnStart")->isEnabled());
    ui.click(item("btnStart"));
    QString title, desc;
    STEP(ui.waitForAlert(300000, &title, &desc));
    QCOMPARE(title, "Conversion done");
    QCOMPARE(probe(dst), written);
}

// Start pressed before the source is described: the run waits for the
// description, and a choice that would leave a stream out does not run.
void tst_EndToEnd::leftOutOnceDescribed()
{
    // The describing tool waits for a sign from the test, so Start comes first.
    const QString sign = caseDir + "/go";
    const QString slowTool = caseDir + "/slow/Quillrun";
    QVERIFY(QDir().mkpath(caseDir + "/slow"));
    QFile script(slowTool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.05; done\nexec '%2' \"$@\"\n")
            .arg(sign, QStringLiteral(QUILLRUN_PATH))
            .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    sourceDescriberInstance->setToolLocations(slowTool, QString());

    const QString dst = caseDir + "/out.mp4";
    fillForm(clip, dst, QString(), "Same as source", "G.711");
    QVERIFY(!backEnd->sourceDescribed());
    ui.click(item("btnStart"));
    QVERIFY(backEnd->isConverting());
    QVERIFY(QFile(sign).open(QIODevice::WriteOnly));

    QString title, text;
    STEP(ui.waitForAlert(300000, &title, &text));
    QCOMPARE(title, "Conversion failed");
    text.remove(QChar(0x2060));
    QCOMPARE(
        text,
        "The .mp4 cannot hold G.711 audio. Choose another audio codec, or the .mkv container.");
    QVERIFY(!backEnd->isConverting());
    QVERIFY(!QFile::exists(dst));
    ui.closeAlert();
}

// A name with a frame number asks for one picture per frame: the pictures
// get the names asked for, and nothing else is left.
void tst_EndToEnd::imageSequence()
{
    fillForm(clip, caseDir + "/frame%03d.jpg", QString(), "MJPEG", "None");
    QCOMPARE(backEnd->dstFileName(), caseDir + "/frame%03d.jpg");
    ui.click(item("btnStart"));

    QString title, desc;
    STEP(ui.waitForAlert(300000, &title, &desc));
    QCOMPARE(title, "Conversion done");
    QCOMPARE(backEnd->progressValue(), 1.0);

    // Two seconds at 25 frames a second.
    QStringList expected;
    for (int frame = 1; frame <= 50; ++frame)
        expected << QString("frame%1.jpg").arg(frame, 3, 10, QLatin1Char('0'));
    QCOMPARE(
        QDir(caseDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        expected);
    QCOMPARE(probe(caseDir + "/frame001.jpg").value("video"), "mjpeg");
    ui.closeAlert();
}

void tst_EndToEnd::nameAsFfmpegPrintsIt_data()
{
    QTest::addColumn<QString>("folder"); // made in the case's folder, mode 0555 when locked
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("reason");

    QTest::addRow("folder missing") << "missing" << false << "No such file or directory";
    QTest::addRow("folder locked") << "locked" << true << "Permission denied";
}

// ffmpeg prints a control character in a name as "?". Such a name, holding
// the words of ffmpeg's summary, where nothing can be written: the run fails
// and says why, and nothing is left.
void tst_EndToEnd::nameAsFfmpegPrintsIt()
{
    QFETCH(QString, folder);
    QFETCH(bool, locked);
    QFETCH(QString, reason);
    if (locked && geteuid() == 0)
        QSKIP("root may write into any folder");

    const QString folderPath = caseDir + u'/' + folder;
    if (locked) {
        QVERIFY(QDir().mkpath(folderPath));
        QVERIFY(QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup));
    }
    const QString dst = folderPath + "/out\x1b" + "muxing overhead: 1%.mkv";

    fillIn("txtSource", clip);
    // A name from a file dialog or a drop; no key types an escape character.
    backEnd->setDstFileName(dst);
    QTRY_COMPARE(item("txtDest")->property("text").toString(), dst);
    pick("comboVideo", "H.264");
    pick("comboAudio", "AAC");
    ui.click(item("btnStart"));

    QString title, text;
    STEP(ui.waitForAlert(300000, &title, &text));
    QCOMPARE(title, "Conversion failed");
    QVERIFY2(text.contains(reason), qPrintable(text));
    ui.closeAlert();

    const QStringList left =
        QDir(caseDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, locked ? QStringList{folder} : QStringList());
    if (locked)
        QVERIFY(QDir(folderPath).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void tst_EndToEnd::overwritePrompt_data()
{
    QTest::addColumn<QString>("answer"); // a button's label, or "Escape"
    QTest::addColumn<bool>("converts");

    QTest::addRow("Yes replaces the file") << "Yes" << true;
    QTest::addRow("No leaves it alone") << "No" << false;
    QTest::addRow("Escape leaves it alone") << "Escape" << false;
}

void tst_EndToEnd::overwritePrompt()
{
    QFETCH(QString, answer);
    QFETCH(bool, converts);

    const QString dst = caseDir + "/existing.mkv";
    const QByteArray oldContents = "an older file that the user may want to keep\n";
    {
        QFile old(dst);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContents);
    }
    fillForm(clip, dst, QString(), "H.264", "Same as source");

    ui.click(item("btnStart"));
    QTRY_VERIFY(ui.isOpen("promptDlg"));
    QVERIFY(!backEnd->isConverting());
    QCOMPARE(ui.dialogText("promptDlg"),
             "The destination file already exists. Do you want to replace it?");
    STEP(ui.answerPrompt(answer));

    if (converts) {
        QString title, desc;
        STEP(ui.waitForAlert(300000, &title, &desc));
        QCOMPARE(title, "Conversion done");
        QCOMPARE(probe(dst), Streams({{"video", "h264"}, {"audio", "aac"}}));
        ui.closeAlert();
    } else {
        QVERIFY(!backEnd->isConverting());
        ui.waitTicks(1);
        QVERIFY(!ui.isShowing("alertDlg"));
        QFile old(dst);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldContents);
        QVERIFY(item("btnStart")->isEnabled());
        QCOMPARE(backEnd->progressValue(), 0.0);
    }
}

void tst_EndToEnd::barSpeaks_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<bool>("knownDuration");
    QTest::addColumn<int>("seconds");
    // Long enough that an estimate is made before the end.
    QTest::addRow("known duration") << "clip.mp4" << true << 20;
    // A raw stream names no duration.
    QTest::addRow("unknown duration") << "clip.h264" << false << 8;
}

// A conversion long enough to be watched: what the bar and the title say at
// each report.
void tst_EndToEnd::barSpeaks()
{
    QFETCH(QString, sourceName);
    QFETCH(bool, knownDuration);
    QFETCH(int, seconds);

    const QString src = caseDir + u'/' + sourceName;
    QString error;
    QVERIFY2(
        MediaFixtures::runFfmpeg(
            MediaFixtures::lavfi(QString("testsrc=duration=%1:size=640x480:rate=25").arg(seconds)) +
                QStringList{"-c:v", "libx264", "-preset", "ultrafast", src},
            &error),
        qPrintable(error));

    QObject *status = ui.object("runStatus");
    QVERIFY(status);
    QStringList texts;
    QStringList titles;
    QList<bool> indeterminate;
    const auto record = [&] {
        if (!status->property("running").toBool())
            return;
        texts << status->property("barText").toString();
        titles << window->title();
        indeterminate << item("progressBar")->property("indeterminate").toBool();
    };
    QMetaObject::Connection watching =
        connect(backEnd, &BackEnd::progressValueChanged, this, record, Qt::QueuedConnection);

    fillForm(src, caseDir + "/out.mkv", QString(), "H.265", "Same as source");
    ui.click(item("btnStart"));
    QString title, desc;
    STEP(ui.waitForAlert(600000, &title, &desc));
    disconnect(watching);
    QCOMPARE(title, "Conversion done");
    QVERIFY(!texts.isEmpty());

    const QRegularExpression known("^(\\d+) %( · \\d+:\\d\\d left)?$");
    const QRegularExpression unknown("^\\d+:\\d\\d converted$");
    bool estimated = false;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        const QRegularExpressionMatch match = (knownDuration ? known : unknown).match(texts[i]);
        QVERIFY2(match.hasMatch(), qPrintable(texts[i]));
        QCOMPARE(indeterminate[i], !knownDuration);
        if (knownDuration) {
            QCOMPARE(titles[i], match.captured(1) + " % · Ostrevan");
            estimated = estimated || texts[i].endsWith(" left");
        } else {
            QCOMPARE(titles[i], "Ostrevan");
        }
    }
    // The run lasts long enough for at least one estimate.
    QVERIFY2(!knownDuration || estimated, qPrintable(texts.join(", ")));

    // The words go with the run.
    QCOMPARE(item("progressText")->property("text").toString(), QString());
    QCOMPARE(window->title(), "Ostrevan");
    ui.closeAlert();
}

// "Show in folder" hands the destination's folder to the desktop.
void tst_EndToEnd::doneShowsTheFolder()
{
    const QString folder = caseDir + "/100% #1 été";
    QVERIFY(QDir().mkpath(folder));
    fillForm(clip, folder + "/out.mkv", QString(), "Same as source", "Same as source");
    ui.click(item("btnStart"));
    QString title, desc;
    STEP(ui.waitForAlert(300000, &title, &desc));
    QCOMPARE(title, "Conversion done");
    QCOMPARE(alertAction(), "Show in folder");

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    ui.click(qobject_cast<QQuickItem *>(ui.object("alertDlg")->findChild<QObject *>("btnAction")));
    QDesktopServices::unsetUrlHandler("file");
    QTRY_VERIFY(!ui.isShowing("alertDlg"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void tst_EndToEnd::startingPointAndPart_data()
{
    QTest::addColumn<QString>("startingPoint");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("within");

    // The clip has a keyframe each second: a copy begins at the one before From.
    QTest::addRow("copied from a keyframe")
        << "Keep everything"
        << "2.5" << QString() << "The part starts at 0:02.00, the nearest keyframe."
        << ".mkv" << 2.0 << 0.1;
    // An encode cuts where it is asked (to the frame, as the conversions'
    // own tests hold; the file's length counts the audio's last frame too).
    QTest::addRow("encoded where asked") << "Web and phones"
                                         << "1.5"
                                         << "0:03" << QString() << ".mp4" << 1.5 << 0.1;
}

// A starting point picked, a part typed: before Start the window says where a
// copied part really begins, and the file holds that part.
void tst_EndToEnd::startingPointAndPart()
{
    QFETCH(QString, startingPoint);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, note);
    QFETCH(QString, extension);
    QFETCH(double, seconds);
    QFETCH(double, within);

    const QString source = dir.filePath("keyframes.mp4");
    if (!QFile::exists(source)) {
        QString error;
        QVERIFY2(MediaFixtures::runFfmpeg(
                     MediaFixtures::lavfi("testsrc=duration=4:size=320x240:rate=25") +
                         MediaFixtures::lavfi("sine=duration=4") +
                         QStringList{"-c:v", "libx264", "-g", "25", "-keyint_min", "25",
                                     "-sc_threshold", "0", "-c:a", "aac", source},
                     &error),
                 qPrintable(error));
    }
    // The part is judged against the source as the tool describes it.
    sourceDescriberInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    keyframeFinderInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    fillIn("txtSource", source);
    fillIn("txtDest", caseDir + "/part.mkv");
    QTest::keyClick(window, Qt::Key_Return);
    pick("comboStart", startingPoint);
    QCOMPARE(backEnd->dstFileName(), caseDir + "/part" + extension);
    fillIn("txtFrom", from);
    if (!to.isEmpty())
        fillIn("txtTo", to);
    QQuickItem *partNote = item("notePart");
    QTRY_VERIFY_WITH_TIMEOUT(!backEnd->sourceSummary().isEmpty(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(partNote->property("text").toString(), note, 60000);

    QVERIFY(item("btnStart")->isEnabled());
    ui.click(item("btnStart"));
    QString title, desc;
    STEP(ui.waitForAlert(300000, &title, &desc));
    QCOMPARE(title, "Conversion done");
    ui.closeAlert();
    const MediaFixtures::Probe probed = MediaFixtures::probe(backEnd->dstFileName());
    QVERIFY2(probed.ok, qPrintable(probed.error));
    QCOMPARE(probed.codecsByKind(), (Streams{{"video", "h264"}, {"audio", "aac"}}));
    QVERIFY2(qAbs(probed.duration - seconds) <= within,
             qPrintable(QString::number(probed.duration)));
}

// Empty when the point lies on the item; otherwise where the item's centre
// is, to bring layout.json up to date.
static QString missed(QQuickItem *target, const QJsonArray &point, const QString &what)
{
    if (!target)
        return what + QLatin1String(" not found");
    const QPointF p(point.at(0).toDouble(), point.at(1).toDouble());
    if (target->contains(target->mapFromScene(p)))
        return {};
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return QString("%1 is at %2, %3").arg(what).arg(centre.x()).arg(centre.y());
}

#define CHECK_HIT(target, point, what)                                                             \
    do {                                                                                           \
        const QString miss = missed(target, point, what);                                          \
        QVERIFY2(miss.isEmpty(), qPrintable(miss));                                                \
    } while (false)

// The Xvfb driver and the screenshot script click at fixed points; each must
// still land on its control, and the alert's OK where "Conversion done" shows it.
void tst_EndToEnd::driverPointsHitTheirItems()
{
    QFile file(QStringLiteral(E2E_LAYOUT_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!layout.isEmpty());

    QCOMPARE(QSize(window->width(), window->height()),
             QSize(layout["window"][0].toInt(), layout["window"][1].toInt()));
    const QJsonObject points = layout["points"].toObject();
    for (auto it = points.begin(); it != points.end(); ++it)
        CHECK_HIT(item(it.key().toUtf8().constData()), it.value().toArray(), it.key());

    // The driver parks the pointer here, where no control changes under it.
    const QJsonArray aside = layout["aside"].toArray();
    const QPointF asidePoint(aside[0].toDouble(), aside[1].toDouble());
    QVERIFY(!WindowDriver::findItem(window->contentItem(), [&](QQuickItem *i) {
        return i->inherits("QQuickControl") && i->contains(i->mapFromScene(asidePoint));
    }));

    QQuickItem *bar = item("progressBar");
    const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QJsonArray r = layout["progressBar"].toArray();
    QCOMPARE(barRect, QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()));

    const QJsonObject buttons = layout["dialogButtons"].toObject();
    QObject *alert = ui.dialog("alertDlg");
    QVERIFY(alert);
    QMetaObject::invokeMethod(alert, "setTitle", Q_ARG(QVariant, "Conversion done"));
    QMetaObject::invokeMethod(alert, "setDesc",
                              Q_ARG(QVariant, "The conversion completed successfully."));
    QMetaObject::invokeMethod(alert, "setAction", Q_ARG(QVariant, "Show in folder"));
    QMetaObject::invokeMethod(alert, "open");
    QTRY_VERIFY(alert->property("opened").toBool());
    // The dialog takes its size from its content, laid out a frame or two later.
    for (qreal height = -1; height != alert->property("height").toReal();) {
        height = alert->property("height").toReal();
        QTest::qWait(100);
    }
    CHECK_HIT(ui.dialogButton("alertDlg", "OK"), buttons["alert OK"].toArray(), "alert OK");
    CHECK_HIT(qobject_cast<QQuickItem *>(alert->findChild<QObject *>("btnAction")),
              buttons["alert action"].toArray(), "alert action");
    ui.closeAlert();

    QObject *prompt = ui.dialog("promptDlg");
    QVERIFY(prompt);
    QMetaObject::invokeMethod(prompt, "open");
    QTRY_VERIFY(prompt->property("opened").toBool());
    CHECK_HIT(ui.dialogButton("promptDlg", "Yes"), buttons["prompt Yes"].toArray(), "prompt Yes");
    CHECK_HIT(ui.dialogButton("promptDlg", "No"), buttons["prompt No"].toArray(), "prompt No");
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!prompt->property("visible").toBool());

    // Entries of an open list, each opened from its first entry as in a fresh window.
    const QJsonObject lists = layout["listEntries"].toObject();
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        QQuickItem *combo = item(list.key().toUtf8().constData());
        auto *popup = combo->property("popup").value<QObject *>();
        ui.click(combo);
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *view = popup->property("contentItem").value<QQuickItem *>();
        const QJsonObject entries = list.value().toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            QQuickItem *delegate = WindowDriver::findItem(view, [&](QQuickItem *i) {
                return i->inherits("QQuickAbstractButton") &&
                       i->property("text").toString() == entry.key();
            });
            CHECK_HIT(delegate, entry.value().toArray(), list.key() + u' ' + entry.key());
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

// Each form row's label is centred on the height of the control beside it
// (one file's form: a list's heads are not on show).
void tst_EndToEnd::labelsLevelWithTheirFields()
{
    const auto middle = [](QQuickItem *x) {
        return x->mapToScene(QPointF(0, x->height() / 2)).y();
    };
    QStringList labels;
    QStringList offLevel;
    WindowDriver::findItem(item("mainrect"), [&](QQuickItem *i) {
        const QList<QQuickItem *> row = i->childItems();
        if (i->isVisible() && row.size() >= 2 && row[0]->inherits("QQuickLabel")) {
            const QString text = row[0]->property("text").toString();
            labels << text;
            if (!qFuzzyCompare(middle(row[0]), middle(row[1])))
                offLevel
                    << QString("%1 %2 beside %3").arg(text).arg(middle(row[0])).arg(middle(row[1]));
        }
        return false;
    });
    QCOMPARE(labels.size(), 9);
    QVERIFY2(offLevel.isEmpty(), qPrintable(offLevel.join(", ")));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
