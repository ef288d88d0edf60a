#include "backend.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

class tst_BackEnd : public QObject
{
    Q_OBJECT

private slots:
    void freshValues();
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
};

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

    // The property order is what documents and tools see through the meta-object.
    const QStringList expected = {"userName", "appVersion", "progressValue", "srcFileName",
                                  "dstFileName", "dstVideoCodec", "dstAudioCodec", "mustAlert",
                                  "alertDesc", "alertTitle", "isConverting",
                                  // The window's lists, which never change.
                                  "containerLabels", "videoCodecLabels", "audioCodecLabels"};
    const QMetaObject *mo = b.metaObject();
    QStringList names;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        names << QString::fromLatin1(mo->property(i).name());
    QCOMPARE(names, expected);
    for (const char *list : {"containerLabels", "videoCodecLabels", "audioCodecLabels"})
        QVERIFY2(mo->property(mo->indexOfProperty(list)).isConstant(), list);
    QCOMPARE(QString::fromLatin1(mo->classInfo(mo->indexOfClassInfo("QML.Element")).value()),
             QStringLiteral("auto"));
}

void tst_BackEnd::recordsItself()
{
    BackEnd first;
    QCOMPARE(backEndInstance, &first);
    {
        BackEnd second;
        QCOMPARE(backEndInstance, &second);
    }
    backEndInstance = nullptr;
}

// Each property is written with its current value, then with a new one, then
// with the new one again. Only properties with a change signal ever emit.
void tst_BackEnd::setterRule_data()
{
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
    const QMetaProperty prop = b.metaObject()->property(b.metaObject()->indexOfProperty(property));
    QVERIFY(prop.isValid());
    QCOMPARE(prop.hasNotifySignal(), emits);

    // Count every signal of the object, so a silent property that emitted
    // anything at all would be caught too.
    QList<QSharedPointer<QSignalSpy>> spies;
    const QMetaObject *mo = b.metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            spies << QSharedPointer<QSignalSpy>::create(&b, mo->method(i));
    }
    auto emitted = [&] {
        int n = 0;
        for (const auto &spy : spies)
            n += spy->count();
        return n;
    };

    QVERIFY(prop.write(&b, prop.read(&b)));
    QCOMPARE(emitted(), 0);

    QVERIFY(prop.write(&b, newValue));
    QCOMPARE(prop.read(&b), newValue);
    QCOMPARE(emitted(), emits ? 1 : 0);

    QVERIFY(prop.write(&b, newValue));
    QCOMPARE(emitted(), emits ? 1 : 0);
}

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
    QTest::addRow("network share") << "file://nas/share/clip.mkv"
                                   << "//nas/share/clip.mkv";
    QTest::addRow("plain path") << "C:/Videos/clip.mkv"
                                << "C:/Videos/clip.mkv";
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
    QTest::addRow("several dots") << "C:/Videos/take.2.final.avi"
                                  << ".mkv"
                                  << "C:/Videos/take.2.final.mkv";
    QTest::addRow("no extension") << "C:/Videos/clip"
                                  << ".ts"
                                  << "C:/Videos/clip.ts";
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
    b.setDstFileName(name);
    QCOMPARE(b.changeFileExtension(name, ext), result);
    QCOMPARE(b.dstFileName(), name);
}

void tst_BackEnd::getFileExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");

    QTest::addRow("case kept") << "C:/Videos/clip.MKV"
                               << "MKV";
    QTest::addRow("address") << "file:///C:/Videos/clip.mp4"
                             << "mp4";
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
    const QString file = dir.filePath("clip é.mkv");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    BackEnd b;
    QVERIFY(!b.checkSrcFileExists());
    QVERIFY(!b.checkDstFileExists());

    b.setSrcFileName(file);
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
    QCOMPARE(progress.count(), 0);
    QCOMPARE(converting.count(), 0);
    QCOMPARE(b.isConverting(), false);
}

QTEST_GUILESS_MAIN(tst_BackEnd)
#include "tst_backend.moc"
