/*
 * Checks the BackEnd object behind the converter's window without opening one: default values,
 * setters and their signals, path normalisation, the check before a start, and how a destination
 * name is derived from a source or a drop. Each test builds its own BackEnd, so no state passes
 * from one to the next except the global backEndInstance. Tests that depend on the disk work in a
 * temporary folder with empty files, because names and existence are what they examine. Paths
 * elsewhere are plain text and need not exist.
 */
#include "backend.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

// Qt Test finds the private slots through the meta-object. A slot ending in _data runs first and
// fills a table; the slot of the same name then runs once per row and reads its columns with
// QFETCH, so column names and types must agree in both.
class tst_BackEnd : public QObject
{
    Q_OBJECT

private slots:
    void freshValues();
    void descriptionBelongsToItsSource();
    void recordsItself();
    void setterRule_data();
    void setterRule();
    void nanAlwaysCounts();
    void normalisation_data();
    void normalisation();
    void changeFileExtension_data();
    void changeFileExtension();
    void getFileExtension_data();
    void getFileExtension();
    void existenceChecks();
    void buttonsOnlyEmit();
    void checkStart_data();
    void checkStart();
    void formComplete_data();
    void formComplete();
    void destinationFollowsSource();
    void containerPicked_data();
    void containerPicked();
    void drops_data();
    void drops();
};

namespace {

// A folder with a source "clip.mkv", an existing "clip.mp4", the first
// picture of a sequence "frames_001.png" and a folder "out".
struct Fixture
{
    // The files stay empty. Several expected results depend on exactly these names: "clip.mp4"
    // forces numbered proposals, "frames_001.png" is what a sequence pattern collides with, and
    // "out" must be empty so that proposals inside it need no number.
    Fixture()
    {
        for (const char *name : {"clip.mkv", "clip.mp4", "frames_001.png"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            if (f.open(QIODevice::WriteOnly))
                f.close();
        }
        QDir(dir.path()).mkdir(QStringLiteral("out"));
    }
    // "" stays empty; anything else is a name in the folder.
    QString path(const QString &name) const { return name.isEmpty() ? name : dir.filePath(name); }

    // Constructed before the constructor's body runs, so the body can already use it. Its
    // destructor removes the folder, so a fixture has to live as long as the checks on its files.
    QTemporaryDir dir;
};

} // namespace

void tst_BackEnd::freshValues()
{
    BackEnd b;
    QCOMPARE(b.userName(), QString());
    QCOMPARE(b.srcFileName(), QString());
    QCOMPARE(b.dstFileName(), QString());
    QCOMPARE(b.appVersion(), QString());
    QCOMPARE(b.alertTitle(), QString());
    QCOMPARE(b.alertDesc(), QString());
    QCOMPARE(b.dstVideoCodec(), QStringLiteral("Same as source"));
    QCOMPARE(b.dstAudioCodec(), QStringLiteral("Same as source"));
    QCOMPARE(b.progressValue(), 0.0);
    QCOMPARE(b.isConverting(), false);
    QCOMPARE(b.mustAlert(), false);
    QCOMPARE(b.sourceSummary(), QString());
    QCOMPARE(b.sizeEstimate(), QString());
    QVERIFY(!b.sourceDescribed());
    QCOMPARE(b.quality(), QStringLiteral("Standard"));
    QCOMPARE(b.picture(), QStringLiteral("Same as source"));
    // The joined text is empty only when all three parts are, so one comparison covers them.
    QCOMPARE(b.partFrom() + b.partTo() + b.keyframeNote(), QString());

    // The property order is what documents and tools see through the meta-object.
    const QStringList expected = {"userName", "appVersion", "progressValue", "srcFileName",
                                  "dstFileName", "dstVideoCodec", "dstAudioCodec", "mustAlert",
                                  "alertDesc", "alertTitle", "isConverting",
                                  // The window's lists, which never change.
                                  "containerLabels", "videoCodecLabels", "audioCodecLabels",
                                  // Quality, picture size and a part, with their lists.
                                  "quality", "picture", "partFrom", "partTo",
                                  // The size limit and what stands in its way.
                                  "sizeLimit", "limitProblem", "qualityLabels", "pictureLabels",
                                  "startingPointNames", "keyframeNote",
                                  // What the converter said of the source.
                                  "sourceSummary",
                                  // Why Start does not run.
                                  "startRefusal",
                                  // How large the file will be.
                                  "sizeEstimate"};
    // propertyOffset() skips what QObject itself declares, such as objectName, and leaves the
    // properties of BackEnd alone.
    const QMetaObject *mo = b.metaObject();
    QStringList names;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        names << QString::fromLatin1(mo->property(i).name());
    // Both lists are compared element by element, so adding, removing or moving a property fails
    // here until the expected list is changed with it.
    QCOMPARE(names, expected);
    // A constant property promises QML that its value stays the same, so bindings to these lists
    // need no change signal.
    for (const char *list : {"containerLabels", "videoCodecLabels", "audioCodecLabels",
                             "qualityLabels", "pictureLabels", "startingPointNames"})
        QVERIFY2(mo->property(mo->indexOfProperty(list)).isConstant(), list);
    // The window's starting points end with the one a change by hand shows.
    QCOMPARE(b.startingPointNames().constLast(), QStringLiteral("Custom"));
    // This class info is what the QML_ELEMENT macro records; "auto" means the type is registered
    // under its C++ class name.
    QCOMPARE(QString::fromLatin1(mo->classInfo(mo->indexOfClassInfo("QML.Element")).value()),
             QStringLiteral("auto"));
}

void tst_BackEnd::descriptionBelongsToItsSource()
{
    BackEnd b;
    b.setSrcFileName(QStringLiteral("/films/a.mkv"));
    // Created after the first source is set, so the counts below cover only what follows.
    QSignalSpy summary(&b, &BackEnd::sourceSummaryChanged);
    // A minimal description: readable, one minute long, with a single AAC stream and no video. It
    // is handed over directly, so no converter has to run.
    MediaDescription film;
    film.readable = true;
    film.problem = MediaDescription::Problem::None;
    film.durationMsecs = 60000;
    MediaStream audio;
    audio.index = 0;
    audio.kind = MediaStream::Kind::Audio;
    audio.codec = QStringLiteral("aac");
    film.streams << audio;

    // A late answer about an earlier source changes nothing.
    b.setSourceDescription(QStringLiteral("/films/old.mkv"), film);
    QVERIFY(!b.sourceDescribed());
    QCOMPARE(summary.count(), 0);

    b.setSourceDescription(QStringLiteral("/films/a.mkv"), film);
    QVERIFY(b.sourceDescribed());
    // 60000 milliseconds appear as "1:00" at the start. The rest of the summary is left open, so
    // its wording can change without breaking this test.
    QVERIFY2(b.sourceSummary().startsWith(QStringLiteral("1:00")), qPrintable(b.sourceSummary()));
    QCOMPARE(summary.count(), 1);
    // The same AAC stream, kept as it is, gives no note for .mkv but one for .wav, so the note
    // depends on the container as well as on the stream.
    QCOMPARE(b.streamNote(QStringLiteral(".mkv"), QStringLiteral("Same as source"),
                          QStringLiteral("Same as source")),
             QString());
    QVERIFY(!b.streamNote(QStringLiteral(".wav"), QStringLiteral("None"),
                          QStringLiteral("Same as source"))
                 .isEmpty());

    // Another source: what was said goes at once.
    b.setSrcFileName(QStringLiteral("/films/b.mkv"));
    // The total is 2: one signal for the description that arrived and one for its removal.
    QCOMPARE(summary.count(), 2);
    QCOMPARE(b.sourceSummary(), QString());
    QCOMPARE(b.sizeEstimate(), QString());
    QVERIFY(!b.sourceDescribed());
    // The same arguments gave a note before the source changed. An empty answer now shows that the
    // note rests on the description and not on the arguments alone.
    QCOMPARE(b.streamNote(QStringLiteral(".wav"), QStringLiteral("None"),
                          QStringLiteral("Same as source")),
             QString());
}

// The constructor stores the object's address in a global, and the newest object takes the place
// of an earlier one.
void tst_BackEnd::recordsItself()
{
    BackEnd first;
    QCOMPARE(backEndInstance, &first);
    {
        BackEnd second;
        QCOMPARE(backEndInstance, &second);
    }
    // Cleared while first is still alive, so this test leaves no address of its own local objects
    // in the global.
    backEndInstance = nullptr;
}

// Each property is written with its current value, then with a new one, then
// with the new one again. Only properties with a change signal ever emit.
void tst_BackEnd::setterRule_data()
{
    // Each newValue must differ from the property's default, or the second write would be no
    // change. It must also be in the form the setter stores, because the test reads it back
    // unchanged: "/a.mkv" works where a "file:" address would not.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<bool>("emits");

    QTest::addRow("userName") << QByteArray("userName") << QVariant("ann") << true;
    QTest::addRow("appVersion") << QByteArray("appVersion") << QVariant("1.0.1") << false;
    QTest::addRow("progressValue") << QByteArray("progressValue") << QVariant(0.25) << true;
    QTest::addRow("srcFileName") << QByteArray("srcFileName") << QVariant("/a.mkv") << true;
    QTest::addRow("dstFileName") << QByteArray("dstFileName") << QVariant("/b.mp4") << true;
    QTest::addRow("dstVideoCodec") << QByteArray("dstVideoCodec") << QVariant("H.264") << true;
    QTest::addRow("dstAudioCodec") << QByteArray("dstAudioCodec") << QVariant("AAC") << true;
    QTest::addRow("mustAlert") << QByteArray("mustAlert") << QVariant(true) << false;
    QTest::addRow("alertDesc") << QByteArray("alertDesc") << QVariant("text") << false;
    QTest::addRow("alertTitle") << QByteArray("alertTitle") << QVariant("title") << false;
    QTest::addRow("isConverting") << QByteArray("isConverting") << QVariant(true) << true;
}

void tst_BackEnd::setterRule()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, newValue);
    QFETCH(bool, emits);

    BackEnd b;
    // An unknown name gives index -1 and an invalid property, which the next check catches, so a
    // misspelled row cannot pass unnoticed.
    const QMetaProperty prop = b.metaObject()->property(b.metaObject()->indexOfProperty(property));
    QVERIFY(prop.isValid());
    // The emits column is checked against the declaration too, so a row cannot disagree with the
    // class about whether a change signal exists.
    QCOMPARE(prop.hasNotifySignal(), emits);

    // Count every signal of the object, so a silent property that emitted
    // anything at all would be caught too.
    QList<QSharedPointer<QSignalSpy>> spies;
    // Starting at methodOffset() leaves out the signals inherited from QObject. The spies are held
    // by shared pointers because a QSignalSpy cannot be copied into a list.
    const QMetaObject *mo = b.metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            spies << QSharedPointer<QSignalSpy>::create(&b, mo->method(i));
    }
    // Adds up all spies. They are not cleared between steps, so the totals below are running
    // totals since the object was made.
    auto emitted = [&] {
        int n = 0;
        for (const auto &spy : spies)
            n += spy->count();
        return n;
    };

    // Writing back the value just read must be silent, even for a property that has a change
    // signal.
    QVERIFY(prop.write(&b, prop.read(&b)));
    QCOMPARE(emitted(), 0);

    QVERIFY(prop.write(&b, newValue));
    QCOMPARE(prop.read(&b), newValue);
    QCOMPARE(emitted(), emits ? 1 : 0);

    // The running total stays at 1 for a property that emits; a setter that emitted on each write
    // would bring it to 2.
    QVERIFY(prop.write(&b, newValue));
    QCOMPARE(emitted(), emits ? 1 : 0);
}

// NaN compares unequal even to itself, so a setter that emits when old and new values differ sees
// a change in every NaN write. Two such writes give two signals, and 0.5 gives the third.
void tst_BackEnd::nanAlwaysCounts()
{
    BackEnd b;
    QSignalSpy spy(&b, &BackEnd::progressValueChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    b.setProgressValue(nan);
    b.setProgressValue(nan);
    QCOMPARE(spy.count(), 2);
    QVERIFY(std::isnan(b.progressValue()));
    b.setProgressValue(0.5);
    QCOMPARE(spy.count(), 3);
}

void tst_BackEnd::normalisation_data()
{
    // Each row is a text as given to the setters and the text they must store. The first three
    // expected values depend on the platform, because a Windows path starts at the drive letter
    // and others at the slash.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");

#ifdef Q_OS_WIN
    QTest::addRow("local address") << "file:///C:/Videos/clip.mkv"
                                   << "C:/Videos/clip.mkv";
    QTest::addRow("every occurrence") << "file:///C:/in/file:///clip.mkv"
                                      << "C:/in/clip.mkv";
    QTest::addRow("no percent-decoding") << "file:///C:/My%20Videos/clip.mkv"
                                         << "C:/My%20Videos/clip.mkv";
#else
    QTest::addRow("local address") << "file:///home/ann/clip.mkv"
                                   << "/home/ann/clip.mkv";
    QTest::addRow("every occurrence") << "file:///in/file:///clip.mkv"
                                      << "/in//clip.mkv";
    QTest::addRow("no percent-decoding") << "file:///My%20Videos/clip.mkv"
                                         << "/My%20Videos/clip.mkv";
#endif
    // Here only "file:" goes. The two slashes stay because they introduce the host name of a
    // share.
    QTest::addRow("network share") << "file://nas/share/clip.mkv"
                                   << "//nas/share/clip.mkv";
    QTest::addRow("plain path") << "C:/Videos/clip.mkv"
                                << "C:/Videos/clip.mkv";
    // The prefix is matched with its case, so this text passes through whole.
    QTest::addRow("upper-case scheme") << "FILE:///C:/clip.mkv"
                                       << "FILE:///C:/clip.mkv";
    QTest::addRow("no trimming") << "  /tmp/a.mkv "
                                 << "  /tmp/a.mkv ";
}

void tst_BackEnd::normalisation()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);

    BackEnd b;
    QSignalSpy srcSpy(&b, &BackEnd::srcFileNameChanged);
    QSignalSpy dstSpy(&b, &BackEnd::dstFileNameChanged);
    b.setSrcFileName(given);
    b.setDstFileName(given);
    QCOMPARE(b.srcFileName(), stored);
    QCOMPARE(b.dstFileName(), stored);
    // One write gives one signal, even where the text was altered on its way in.
    QCOMPARE(srcSpy.count(), 1);
    QCOMPARE(dstSpy.count(), 1);

    // Writing the plain form afterwards is no change.
    b.setSrcFileName(stored);
    b.setDstFileName(stored);
    QCOMPARE(srcSpy.count(), 1);
    QCOMPARE(dstSpy.count(), 1);
}

void tst_BackEnd::changeFileExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("result");

    QTest::addRow("simple") << "C:/Videos/clip.mkv"
                            << ".mp4"
                            << "C:/Videos/clip.mp4";
    // Only what follows the last dot is replaced; "take.2.final" keeps its inner dots.
    QTest::addRow("several dots") << "C:/Videos/take.2.final.avi"
                                  << ".mkv"
                                  << "C:/Videos/take.2.final.mkv";
    QTest::addRow("no extension") << "C:/Videos/clip"
                                  << ".ts"
                                  << "C:/Videos/clip.ts";
    // The folder part is written out even when the name has none, so "clip.avi" comes back with
    // "./" in front.
    QTest::addRow("no folder") << "clip.avi"
                               << ".mov"
                               << "./clip.mov";
    QTest::addRow("posix") << "/home/ann/clip.mkv"
                           << ".wav"
                           << "/home/ann/clip.wav";
}

void tst_BackEnd::changeFileExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, result);

    BackEnd b;
    // The destination is set to the same name beforehand, so the last check can tell a function
    // that merely computes a name from one that also stores it.
    b.setDstFileName(name);
    QCOMPARE(b.changeFileExtension(name, ext), result);
    QCOMPARE(b.dstFileName(), name);
}

void tst_BackEnd::getFileExtension_data()
{
    // The extension is returned without its dot, whereas changeFileExtension() is given one with
    // the dot.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");

    QTest::addRow("case kept") << "C:/Videos/clip.MKV"
                               << "MKV";
    QTest::addRow("address") << "file:///C:/Videos/clip.mp4"
                             << "mp4";
    // The dot in "v.1" belongs to the folder. Searching the whole path for the last dot would
    // return "1/clip".
    QTest::addRow("dot in folder only") << "C:/v.1/clip"
                                        << "";
    QTest::addRow("last dot") << "/a/take.2.final.avi"
                              << "avi";
    QTest::addRow("empty") << ""
                           << "";
}

void tst_BackEnd::getFileExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    BackEnd b;
    QCOMPARE(b.getFileExtension(name), ext);
}

void tst_BackEnd::existenceChecks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space and the accented letter make the name differ from its percent-encoded form, which
    // matters for the address built below.
    const QString file = dir.filePath("clip é.mkv");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    BackEnd b;
    // With both names still empty, neither check may report a file.
    QVERIFY(!b.checkSrcFileExists());
    QVERIFY(!b.checkDstFileExists());

    b.setSrcFileName(file);
    // The address has to be fully decoded because the setter strips the prefix but decodes
    // nothing; an encoded "%20" would stay in the stored name and the file would not be found.
    b.setDstFileName(QUrl::fromLocalFile(file).toString(QUrl::FullyDecoded));
    QCOMPARE(b.dstFileName(), file);
    QVERIFY(b.checkSrcFileExists());
    QVERIFY(b.checkDstFileExists());

    // A folder counts as an existing entry.
    b.setDstFileName(dir.path());
    QVERIFY(b.checkDstFileExists());

    b.setSrcFileName(dir.filePath("missing.mkv"));
    QVERIFY(!b.checkSrcFileExists());
}

void tst_BackEnd::buttonsOnlyEmit()
{
    BackEnd b;
    QSignalSpy start(&b, &BackEnd::btnStart);
    QSignalSpy stop(&b, &BackEnd::btnStop);
    QSignalSpy progress(&b, &BackEnd::progressValueChanged);
    QSignalSpy converting(&b, &BackEnd::isConvertingChanged);
    b.onBtnStart();
    QCOMPARE(start.count(), 1);
    QCOMPARE(stop.count(), 0);
    b.onBtnStop();
    QCOMPARE(stop.count(), 1);
    // The buttons touch neither progress nor the converting state, so whoever listens to btnStart
    // and btnStop has to update both.
    QCOMPARE(progress.count(), 0);
    QCOMPARE(converting.count(), 0);
    QCOMPARE(b.isConverting(), false);
}

void tst_BackEnd::checkStart_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<BackEnd::StartCheck>("result");

    QTest::newRow("new destination") << "clip.mkv"
                                     << "new.mp4" << BackEnd::StartReady;
    QTest::newRow("existing destination") << "clip.mkv"
                                          << "clip.mp4" << BackEnd::DestinationExists;
    // Any existing entry blocks the name, so a folder gives the same answer as a file.
    QTest::newRow("folder as destination") << "clip.mkv"
                                           << "out" << BackEnd::DestinationExists;
    // A sequence is written over from its first picture on.
    QTest::newRow("sequence, first picture exists")
        << "clip.mkv"
        << "frames_%03d.png" << BackEnd::DestinationExists;
    QTest::newRow("sequence, new") << "clip.mkv"
                                   << "shots_%03d.png" << BackEnd::StartReady;
    // The pattern decides the first file's name: "%d" gives "frames_1.png", which the fixture
    // lacks, while "%03d" gave "frames_001.png", which it has.
    QTest::newRow("sequence, other numbering") << "clip.mkv"
                                               << "frames_%d.png" << BackEnd::StartReady;
    // The missing source is told first, whatever the destination.
    QTest::newRow("missing source") << "gone.mkv"
                                    << "clip.mp4" << BackEnd::SourceMissing;
    // Fixture::path() keeps the empty name empty. Joined to the folder it would name the folder
    // itself, which exists.
    QTest::newRow("no source") << ""
                               << "new.mp4" << BackEnd::SourceMissing;
}

void tst_BackEnd::checkStart()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(BackEnd::StartCheck, result);
    const Fixture fixture;
    QVERIFY(fixture.dir.isValid());

    BackEnd b;
    // Rows hold bare names; path() turns them into absolute ones, so the result does not depend on
    // the working directory.
    b.setSrcFileName(fixture.path(source));
    b.setDstFileName(fixture.path(destination));
    QSignalSpy start(&b, &BackEnd::btnStart);
    QCOMPARE(b.checkStart(), result);
    // Only a check: starting stays the caller's decision.
    QCOMPARE(start.count(), 0);
}

void tst_BackEnd::formComplete_data()
{
    // The four texts are judged alone. None of these files exists, and the codec columns hold the
    // labels shown in the window.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("complete");

    QTest::newRow("filled") << "a.mkv"
                            << "b.mp4"
                            << "Same as source"
                            << "Same as source" << true;
    QTest::newRow("no source") << ""
                               << "b.mp4"
                               << "H.264"
                               << "AAC" << false;
    QTest::newRow("no destination") << "a.mkv"
                                    << ""
                                    << "H.264"
                                    << "AAC" << false;
    // At least one stream has to remain: "None" twice is incomplete, while either one alone is
    // accepted in the next two rows.
    QTest::newRow("no streams") << "a.mkv"
                                << "b.mp4"
                                << "None"
                                << "None" << false;
    QTest::newRow("audio only") << "a.mkv"
                                << "b.m4a"
                                << "None"
                                << "AAC" << true;
    QTest::newRow("video only") << "a.mkv"
                                << "b.mp4"
                                << "H.264"
                                << "None" << true;
    // Blanks count as a name; whether the file exists is Start's own check.
    QTest::newRow("blank names") << " "
                                 << " "
                                 << "H.264"
                                 << "AAC" << true;
}

void tst_BackEnd::formComplete()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, complete);

    // The form's values are passed as arguments, so a fresh object will do, and const ensures that
    // asking changes nothing.
    const BackEnd b;
    QCOMPARE(b.formComplete(source, destination, video, audio), complete);
}

void tst_BackEnd::destinationFollowsSource()
{
    const Fixture fixture;
    QVERIFY(fixture.dir.isValid());
    // The steps share this object and build on each other, so their order matters. followSource()
    // replaces a destination that is empty or is still its own last proposal, and returns false
    // when it leaves the name alone.
    BackEnd b;

    // Nothing to propose from.
    QVERIFY(!b.followSource(QStringLiteral(".mp4")));
    // A refused proposal must not leave a half-built name behind.
    QCOMPARE(b.dstFileName(), QString());

    // "clip.mp4" is taken, so the proposal is numbered.
    b.setSrcFileName(fixture.path(QStringLiteral("clip.mkv")));
    QVERIFY(b.followSource(QStringLiteral(".mp4")));
    QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("clip (1).mp4")));

    // Beside the source itself, never the source.
    QVERIFY(b.followSource(QStringLiteral(".mkv")));
    QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("clip (1).mkv")));

    // A new source moves the proposal along.
    b.setSrcFileName(fixture.path(QStringLiteral("out/take.avi")));
    // "out" is empty, so "take.mkv" is free and gets no number. The destination moves into the new
    // source's folder along with the name.
    QVERIFY(b.followSource(QStringLiteral(".mkv")));
    QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("out/take.mkv")));

    // Once the user has written a name of their own, it stays.
    b.setDstFileName(fixture.path(QStringLiteral("mine.mkv")));
    QVERIFY(!b.followSource(QStringLiteral(".mp4")));
    QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("mine.mkv")));

    // Emptied, it is proposed again.
    b.setDstFileName(QString());
    // The source is still "out/take.avi", so the proposal returns there with the new extension.
    QVERIFY(b.followSource(QStringLiteral(".ts")));
    QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("out/take.ts")));
}

void tst_BackEnd::containerPicked_data()
{
    // When proposed is true the destination column is not read: the test starts from a proposal of
    // "clip.mov" instead. Each row then picks ".mp4".
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("proposed");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("result");

    // A proposal is made anew, numbered again for the new extension.
    QTest::newRow("proposed") << "clip.mkv" << true << ""
                              << "clip (1).mp4";
    // A name of the user's own only gets the extension.
    QTest::newRow("typed") << "clip.mkv" << false << "mine.avi"
                           << "mine.mp4";
    QTest::newRow("typed, no source") << "" << false << "mine.avi"
                                      << "mine.mp4";
    // An empty name has no extension to change.
    QTest::newRow("empty, no source") << "" << false << ""
                                      << "";
    // An empty name counts as open to a proposal. "clip.mp4" is taken in the fixture, so the
    // result is numbered.
    QTest::newRow("empty, with source") << "clip.mkv" << false << ""
                                        << "clip (1).mp4";
    // A proposal whose source has gone is left as it is.
    QTest::newRow("proposed, source cleared") << "" << true << ""
                                              << "clip.mov";
}

void tst_BackEnd::containerPicked()
{
    QFETCH(QString, source);
    QFETCH(bool, proposed);
    QFETCH(QString, destination);
    QFETCH(QString, result);
    const Fixture fixture;
    QVERIFY(fixture.dir.isValid());

    BackEnd b;
    // A proposal needs a source, so this branch always starts with "clip.mkv", whatever the row
    // says. The check on "clip.mov" makes sure that the starting point is a real, unnumbered
    // proposal.
    if (proposed) {
        b.setSrcFileName(fixture.path(QStringLiteral("clip.mkv")));
        QVERIFY(b.followSource(QStringLiteral(".mov")));
        QCOMPARE(b.dstFileName(), fixture.path(QStringLiteral("clip.mov")));
    } else {
        b.setDstFileName(fixture.path(destination));
    }
    // Set only now, after the proposal, so that the "source cleared" row can take the source away
    // from a destination already derived from it.
    b.setSrcFileName(fixture.path(source));
    b.containerPicked(QStringLiteral(".mp4"));
    QCOMPARE(b.dstFileName(), fixture.path(result));
}

void tst_BackEnd::drops_data()
{
    // Expected names are relative to the fixture, and an empty one means that the drop is refused.
    // Both columns are checked for the same list of addresses.
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");

    // Names relative to the fixture; "<dir>" stands for its address.
    QTest::newRow("file") << QStringList{"<dir>/clip.mkv"} << "clip.mkv"
                          << "clip.mkv";
    // Only the first address counts; the second is ignored although it names a file as well.
    QTest::newRow("first of several")
        << QStringList{"<dir>/clip.mp4", "<dir>/clip.mkv"} << "clip.mp4"
        << "clip.mp4";
    // A name not yet there is a destination to be.
    QTest::newRow("new name") << QStringList{"<dir>/new.mp4"} << "new.mp4"
                              << "new.mp4";
    // A folder is no source; as a destination it takes the source's name.
    QTest::newRow("folder") << QStringList{"<dir>/out"} << ""
                            << "out/clip.mp4";
    // An address that is not a local file gives neither a source nor a destination.
    QTest::newRow("web address") << QStringList{"https://example.org/clip.mkv"} << ""
                                 << "";
    QTest::newRow("nothing") << QStringList{} << ""
                             << "";
    // Escaped characters of an address are the name's own.
    QTest::newRow("escaped") << QStringList{"<dir>/a%2523b.mkv"} << "a%23b.mkv"
                             << "a%23b.mkv";
}

void tst_BackEnd::drops()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    const Fixture fixture;
    QVERIFY(fixture.dir.isValid());

    QList<QUrl> urls;
    // Taken by value because replace() changes the text in place. The folder's own address is put
    // in as a URL, so it is encoded in the same way as the rest.
    for (QString address : addresses)
        urls.append(QUrl(address.replace(QLatin1String("<dir>"),
                                         QUrl::fromLocalFile(fixture.dir.path()).toString())));
    BackEnd b;
    // The folder row takes its name from this source: "out" plus "clip" plus the extension passed
    // below gives "out/clip.mp4".
    b.setSrcFileName(fixture.path(QStringLiteral("clip.mkv")));
    QCOMPARE(b.droppedSource(urls), fixture.path(source));
    // The extension matters only when a folder is dropped. A file's name is taken whole, so
    // "clip.mkv" stays .mkv although ".mp4" is passed.
    QCOMPARE(b.droppedDestination(urls, QStringLiteral(".mp4")), fixture.path(destination));

    // Without a source, a folder gives nothing to name the destination after.
    BackEnd empty;
    // The folder row is recognised by its expected result, so a new folder row must also expect a
    // name under "out/". The other rows give the same destination with or without a source.
    const bool folder = destination.startsWith(QLatin1String("out/"));
    QCOMPARE(empty.droppedDestination(urls, QStringLiteral(".mp4")),
             folder ? QString() : fixture.path(destination));
}

// The guiless main creates a core application only, so the test runs without a display. The moc
// output is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_BackEnd)
#include "tst_backend.moc"
