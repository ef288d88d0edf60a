#include "backend.h"
#include "conversioncontroller.h"
#include "videofileconverter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Streams = QMap<QString, QString>; // stream kind ("video", "audio") -> codec name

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
    void overwritePrompt_data();
    void overwritePrompt();
    void driverPointsHitTheirItems();
    void labelsLevelWithTheirFields();

private:
    QQuickItem *item(const char *name) const;
    QObject *dialog(const char *name) const;
    QQuickItem *dialogButton(QObject *dlg, const QString &text) const;
    QString dialogText(QObject *dlg) const;
    void click(QQuickItem *target);
    void typeText(const QString &text);
    void fillIn(const char *field, const QString &text);
    void pick(const char *combo, const QString &entry);
    void fillForm(const QString &src, const QString &dst, const QString &container,
                  const QString &video, const QString &audio);
    void closeAlert();
    void waitForTick();
    Streams probe(const QString &file) const;
    QString makeClip(const QString &name) const;

    QTemporaryDir dir;
    QString clip;
    QQmlApplicationEngine *engine = nullptr;
    QQuickWindow *window = nullptr;
    BackEnd *backEnd = nullptr;
    int caseNumber = 0;
    QString caseDir;
};

void tst_EndToEnd::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("ffmpeg").isEmpty(), "ffmpeg is not installed");
    QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is not installed");
    clip = makeClip(dir.filePath("clip.mp4"));
    QVERIFY(QFile::exists(clip));
    const Streams streams = probe(clip);
    QCOMPARE(streams.value("video"), "h264");
    QCOMPARE(streams.value("audio"), "aac");
}

QString tst_EndToEnd::makeClip(const QString &name) const
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc=duration=2:size=320x240:rate=25", "-f", "lavfi", "-i",
                            "sine=duration=2", "-c:v", "libx264", "-c:a", "aac", name});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        qWarning() << "ffmpeg could not make the clip:" << ffmpeg.readAllStandardError();
    return name;
}

void tst_EndToEnd::init()
{
    // Each case gets a folder of its own, so no case sees another's output.
    caseDir = dir.filePath(QString("case%1").arg(++caseNumber));
    QVERIFY(QDir().mkpath(caseDir));

    engine = new QQmlApplicationEngine;
    engine->load(QUrl("qrc:/OstrevanQml/Main.qml"));
    QCOMPARE(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    QVERIFY(window);
    backEnd = backEndInstance;
    QVERIFY(backEnd);

    ConversionController::setUp();
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH), QString());
    backEnd->setAppVersion("1.0.1");

    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_EndToEnd::cleanup()
{
    ConversionController::tearDown();
    delete engine;
    engine = nullptr;
    window = nullptr;
    backEnd = nullptr;
    backEndInstance = nullptr;
}

QQuickItem *tst_EndToEnd::item(const char *name) const
{
    auto *found = window->findChild<QQuickItem *>(name);
    if (!found)
        qWarning() << "no item named" << name;
    return found;
}

QObject *tst_EndToEnd::dialog(const char *name) const
{
    return window->findChild<QObject *>(name);
}

static QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &test)
{
    if (!root)
        return nullptr;
    if (test(root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, test))
            return found;
    }
    return nullptr;
}

// The standard buttons sit in the dialog's button box, found by their label.
QQuickItem *tst_EndToEnd::dialogButton(QObject *dlg, const QString &text) const
{
    auto *footer = dlg->property("footer").value<QQuickItem *>();
    return findItem(footer, [&](QQuickItem *i) {
        return i->inherits("QQuickAbstractButton") && i->property("text").toString() == text;
    });
}

QString tst_EndToEnd::dialogText(QObject *dlg) const
{
    auto *content = dlg->property("contentItem").value<QQuickItem *>();
    QQuickItem *label =
        findItem(content, [](QQuickItem *i) { return i->objectName() == QLatin1String("label1"); });
    return label ? label->property("text").toString() : QString();
}

void tst_EndToEnd::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY2(target->isVisible() && target->isEnabled(), qPrintable(target->objectName()));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// One key press per character, as typed; characters beyond ASCII come as text
// the way an input method hands them over.
void tst_EndToEnd::typeText(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0x20 && ch.unicode() < 0x7f)
            QTest::keyClick(window, char(ch.unicode()));
        else if (ch == u' ')
            QTest::keyClick(window, Qt::Key_Space);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void tst_EndToEnd::fillIn(const char *field, const QString &text)
{
    QQuickItem *input = item(field);
    click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    QTest::keySequence(window, QKeySequence::SelectAll);
    typeText(text);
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
    click(list);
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

void tst_EndToEnd::closeAlert()
{
    QObject *alert = dialog("alertDlg");
    click(dialogButton(alert, "OK"));
    QTRY_VERIFY(!alert->property("visible").toBool());
}

void tst_EndToEnd::waitForTick()
{
    QSignalSpy ticks(window->findChild<QObject *>("timer"), SIGNAL(triggered()));
    QVERIFY(ticks.wait());
}

Streams tst_EndToEnd::probe(const QString &file) const
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,codec_name", "-of",
                              "compact=p=0:nk=0", file});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return {{"error", QString::fromUtf8(ffprobe.readAllStandardError())}};
    Streams streams;
    const QStringList lines = QString::fromUtf8(ffprobe.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        QMap<QString, QString> fields;
        for (const QString &field : line.split(u'|')) {
            const qsizetype eq = field.indexOf(u'=');
            if (eq > 0)
                fields.insert(field.left(eq), field.mid(eq + 1));
        }
        if (fields.contains("codec_type"))
            streams.insert(fields.value("codec_type"), fields.value("codec_name"));
    }
    return streams;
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
    // A .wav file holds no video: the tool drops the stream without an error.
    QTest::addRow("H.264 into .wav keeps only the sound") << "out.mkv"
                                                          << ".wav"
                                                          << "H.264"
                                                          << "Same as source"
                                                          << ""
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

    click(item("btnStart"));
    QVERIFY(backEnd->isConverting());
    QVERIFY(!item("txtSource")->isEnabled());
    QVERIFY(item("btnStop")->isEnabled());

    QObject *alert = dialog("alertDlg");
    QTRY_VERIFY_WITH_TIMEOUT(alert->property("opened").toBool(), 60000);
    QCOMPARE(alert->property("title").toString(), "Conversion done");
    QCOMPARE(dialogText(alert), "The conversion completed successfully.");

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

    closeAlert();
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

    QTest::addRow("a text file as source") << true << "out.mkv"
                                           << "Same as source"
                                           << "Same as source" << true << "%1";
    QTest::addRow("H.264 into .wav, no audio")
        << false << "out.wav"
        << "H.264"
        << "None" << true << "Output file does not contain any stream";
    QTest::addRow("G.711 into .mp4") << false << "out.mp4"
                                     << "Same as source"
                                     << "G.711" << true << "Conversion failed";
    QTest::addRow("unknown extension") << false << "out.xyz"
                                       << "Same as source"
                                       << "Same as source" << true << "Invalid output format";
    QTest::addRow("tool missing") << false << "out.mkv"
                                  << "H.264"
                                  << "AAC" << false << "Quillrun not found.";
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
    click(item("btnStart"));

    QObject *alert = dialog("alertDlg");
    QTRY_VERIFY_WITH_TIMEOUT(alert->property("opened").toBool(), 60000);
    QCOMPARE(alert->property("title").toString(), "Conversion failed");
    const QString text = dialogText(alert);
    QVERIFY2(text.startsWith(reason), qPrintable(text));

    QVERIFY(!backEnd->isConverting());
    for (const char *name : {"txtSource", "txtDest", "comboContainer", "comboVideo", "comboAudio",
                             "btnBrowseSrc", "btnBrowseDst", "btnStart"})
        QVERIFY2(item(name)->isEnabled(), name);
    QVERIFY(!item("btnStop")->isEnabled());

    closeAlert();
    // The form takes a new request straight away.
    QVERIFY(item("btnStart")->isEnabled());
    QCOMPARE(backEnd->srcFileName(), src);
}

void tst_EndToEnd::missingSource()
{
    const QString dst = caseDir + "/out.mkv";
    fillForm(caseDir + "/gone.mkv", dst, QString(), "H.264", "AAC");
    click(item("btnStart"));

    QObject *alert = dialog("alertDlg");
    QTRY_VERIFY(alert->property("opened").toBool());
    QCOMPARE(alert->property("title").toString(), "File not found");
    QCOMPARE(dialogText(alert), "The specified source file doesn't exists.");
    QVERIFY(!backEnd->isConverting());
    closeAlert();
    QVERIFY(!QFile::exists(dst));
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

    click(item("btnStart"));
    QObject *prompt = dialog("promptDlg");
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(!backEnd->isConverting());
    QCOMPARE(dialogText(prompt), "The destination file already exists. Do you want to replace it?");

    if (answer == QLatin1String("Escape"))
        QTest::keyClick(window, Qt::Key_Escape);
    else
        click(dialogButton(prompt, answer));
    QTRY_VERIFY(!prompt->property("visible").toBool());

    QObject *alert = dialog("alertDlg");
    if (converts) {
        QTRY_VERIFY_WITH_TIMEOUT(alert->property("opened").toBool(), 60000);
        QCOMPARE(alert->property("title").toString(), "Conversion done");
        QCOMPARE(probe(dst), Streams({{"video", "h264"}, {"audio", "aac"}}));
        closeAlert();
    } else {
        QVERIFY(!backEnd->isConverting());
        waitForTick();
        QVERIFY(!alert->property("visible").toBool());
        QFile old(dst);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldContents);
        QVERIFY(item("btnStart")->isEnabled());
        QCOMPARE(backEnd->progressValue(), 0.0);
    }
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
    QVERIFY(!findItem(window->contentItem(), [&](QQuickItem *i) {
        return i->inherits("QQuickControl") && i->contains(i->mapFromScene(asidePoint));
    }));

    QQuickItem *bar = item("progressBar");
    const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QJsonArray r = layout["progressBar"].toArray();
    QCOMPARE(barRect, QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()));

    const QJsonObject buttons = layout["dialogButtons"].toObject();
    QObject *alert = dialog("alertDlg");
    QMetaObject::invokeMethod(alert, "setTitle", Q_ARG(QVariant, "Conversion done"));
    QMetaObject::invokeMethod(alert, "setDesc",
                              Q_ARG(QVariant, "The conversion completed successfully."));
    QMetaObject::invokeMethod(alert, "open");
    QTRY_VERIFY(alert->property("opened").toBool());
    CHECK_HIT(dialogButton(alert, "OK"), buttons["alert OK"].toArray(), "alert OK");
    closeAlert();

    QObject *prompt = dialog("promptDlg");
    QMetaObject::invokeMethod(prompt, "open");
    QTRY_VERIFY(prompt->property("opened").toBool());
    CHECK_HIT(dialogButton(prompt, "Yes"), buttons["prompt Yes"].toArray(), "prompt Yes");
    CHECK_HIT(dialogButton(prompt, "No"), buttons["prompt No"].toArray(), "prompt No");
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!prompt->property("visible").toBool());

    // Entries of an open list, each opened from its first entry as in a fresh window.
    const QJsonObject lists = layout["listEntries"].toObject();
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        QQuickItem *combo = item(list.key().toUtf8().constData());
        auto *popup = combo->property("popup").value<QObject *>();
        click(combo);
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *view = popup->property("contentItem").value<QQuickItem *>();
        const QJsonObject entries = list.value().toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            QQuickItem *delegate = findItem(view, [&](QQuickItem *i) {
                return i->inherits("QQuickAbstractButton") &&
                       i->property("text").toString() == entry.key();
            });
            CHECK_HIT(delegate, entry.value().toArray(), list.key() + u' ' + entry.key());
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

// Each form row's label is centred on the height of the control beside it.
void tst_EndToEnd::labelsLevelWithTheirFields()
{
    const auto middle = [](QQuickItem *x) {
        return x->mapToScene(QPointF(0, x->height() / 2)).y();
    };
    QStringList labels;
    QStringList offLevel;
    findItem(item("mainrect"), [&](QQuickItem *i) {
        const QList<QQuickItem *> row = i->childItems();
        if (row.size() >= 2 && row[0]->inherits("QQuickLabel")) {
            const QString text = row[0]->property("text").toString();
            labels << text;
            if (!qFuzzyCompare(middle(row[0]), middle(row[1])))
                offLevel
                    << QString("%1 %2 beside %3").arg(text).arg(middle(row[0])).arg(middle(row[1]));
        }
        return false;
    });
    QCOMPARE(labels.size(), 5);
    QVERIFY2(offLevel.isEmpty(), qPrintable(offLevel.join(", ")));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
