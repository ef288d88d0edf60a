#include "childprocess.h"
#include "toolcontract.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// How long the tool (and ffmpeg behind it) may take on a busy machine.
static constexpr int toolLimitMsecs = 300000;

// The stand-in converter tool: code checks, finding ffmpeg, and handing
// itself over to it.
class tst_Quillrun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rejectsCode_data();
    void rejectsCode();
    void becomesFfmpegBesideIt_data();
    void becomesFfmpegBesideIt();
    void findsFfmpegOnPath();
    void reportsMissingFfmpeg();
    void converts_data();
    void converts();
    void runningProcessIsFfmpeg();

private:
    // A copy of the stand-in in a folder of its own, optionally with a fake
    // "ffmpeg" beside it; returns the copy's path.
    QString installStandIn(const QString &folder, bool withFakeFfmpeg);
    QProcessEnvironment environment(const QString &path, const QString &record) const;

    const QString quillrun = QStringLiteral(QUILLRUN_PATH);
    const QString faketool = QStringLiteral(FAKETOOL_PATH);
    QString ffmpeg;
    QTemporaryDir media;
    QString input;
};

void tst_Quillrun::initTestCase()
{
    QVERIFY2(QFileInfo(quillrun).isExecutable(), qPrintable(quillrun));
    QVERIFY2(QFileInfo(faketool).isExecutable(), qPrintable(faketool));
    ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is needed on PATH");

    QVERIFY(media.isValid());
    input = media.filePath(QStringLiteral("source clip.mkv"));
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(ffmpeg, {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=64x48:rate=10", "-c:v", "mpeg4", input});
    QVERIFY(make.waitForFinished(toolLimitMsecs));
    QVERIFY2(make.exitCode() == 0, make.readAll().constData());
}

QString tst_Quillrun::installStandIn(const QString &folder, bool withFakeFfmpeg)
{
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString standIn = folder + QStringLiteral("/Quillrun");
    if (!QDir().mkpath(folder) || !QFile::copy(quillrun, standIn) ||
        !QFile::setPermissions(standIn, executable))
        return {};
    if (withFakeFfmpeg) {
        const QString fake = folder + QStringLiteral("/ffmpeg");
        if (!QFile::copy(faketool, fake) || !QFile::setPermissions(fake, executable))
            return {};
    }
    return standIn;
}

QProcessEnvironment tst_Quillrun::environment(const QString &path, const QString &record) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), path);
    env.insert(QStringLiteral("FAKETOOL_RECORD"), record);
    env.insert(QStringLiteral("FAKETOOL_EXIT_AFTER_OUTPUT"), QStringLiteral("1"));
    return env;
}

void tst_Quillrun::rejectsCode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::addRow("no argument") << QStringList() << QByteArray("Error: Must specify code.");
    QTest::addRow("empty code") << QStringList{""} << QByteArray("Error: Invalid code.");
    QTest::addRow("other option") << QStringList{"-y", "a.mkv"}
                                  << QByteArray("Error: Invalid code.");
    QTest::addRow("other digits") << QStringList{"1234", "a.mkv"}
                                  << QByteArray("Error: Invalid code.");
}

void tst_Quillrun::rejectsCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(quillrun, arguments);
    QVERIFY(tool.waitForFinished(toolLimitMsecs));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY(tool.exitCode() != 0);
    QCOMPARE(tool.readAll(), message + '\n');
}

void tst_Quillrun::becomesFfmpegBesideIt_data()
{
    QTest::addColumn<QString>("code");

    QTest::addRow("run code") << QString::fromLatin1(ToolContract::runCode);
    QTest::addRow("restart code") << QString::fromLatin1(ToolContract::restartCode);
}

void tst_Quillrun::becomesFfmpegBesideIt()
{
    QFETCH(QString, code);
    QTemporaryDir dir;
    const QString standIn = installStandIn(dir.filePath(QStringLiteral("Quillrun")), true);
    QVERIFY(!standIn.isEmpty());
    const QString record = dir.filePath(QStringLiteral("record.txt"));

    // The real ffmpeg on PATH loses against the one beside the stand-in.
    QProcess tool;
    tool.setProcessEnvironment(environment(QFileInfo(ffmpeg).path(), record));
    tool.start(standIn, {code, "in file é.mkv", "-c:v", "copy", "-an", "out.mkv", "-y"});
    QVERIFY(tool.waitForStarted());
    const qint64 pid = tool.processId();
    QVERIFY(tool.waitForFinished(toolLimitMsecs));
    QCOMPARE(tool.exitCode(), 0);

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Same process id: the stand-in replaced itself instead of running a child.
    const QByteArray expected = "pid: " + QByteArray::number(pid) +
                                "\narg: -i\narg: in file é.mkv\narg: -c:v\narg: copy\narg: -an\n"
                                "arg: out.mkv\narg: -y\nstarted\nstdin: " +
                                QByteArray::number(pid) + " \n";
    QCOMPARE(file.readAll(), expected);
}

void tst_Quillrun::findsFfmpegOnPath()
{
    QTemporaryDir dir;
    const QString standIn = installStandIn(dir.filePath(QStringLiteral("tool")), false);
    QVERIFY(!standIn.isEmpty());
    const QString fakeFolder = dir.filePath(QStringLiteral("fake"));
    QVERIFY(!installStandIn(fakeFolder, true).isEmpty());
    const QString record = dir.filePath(QStringLiteral("record.txt"));

    QProcess tool;
    tool.setProcessEnvironment(
        environment(dir.filePath(QStringLiteral("missing")) + ":" + fakeFolder, record));
    tool.start(standIn, {"-i", "a.mkv", "b.mkv", "-y"});
    QVERIFY(tool.waitForFinished(toolLimitMsecs));
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(QFile::exists(record));
}

void tst_Quillrun::reportsMissingFfmpeg()
{
    QTemporaryDir dir;
    const QString standIn = installStandIn(dir.filePath(QStringLiteral("Quillrun")), false);
    QVERIFY(!standIn.isEmpty());

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setProcessEnvironment(environment(QString(), dir.filePath(QStringLiteral("record"))));
    tool.start(standIn, {"-i", "a.mkv", "b.mkv", "-y"});
    QVERIFY(tool.waitForFinished(toolLimitMsecs));
    QVERIFY(tool.exitCode() != 0);
    QCOMPARE(tool.readAll(), QByteArray("Error: ffmpeg not found beside Quillrun or on PATH.\n"));
}

void tst_Quillrun::converts_data()
{
    becomesFfmpegBesideIt_data();
}

void tst_Quillrun::converts()
{
    QFETCH(QString, code);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("résultat final.mkv"));
    QFile(output).open(QIODevice::WriteOnly); // an existing destination is replaced

    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QByteArray received;
    connect(&channel, &ChildProcess::dataReceived, this,
            [&received](const QByteArray &data) { received += data; });

    QVERIFY(channel.start(quillrun, {code, input, "-c:v", "copy", "-an", output, "-y"}));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QVERIFY2(received.contains("muxing overhead:"), received.constData());
    QVERIFY(QFileInfo(output).size() > 0);
}

void tst_Quillrun::runningProcessIsFfmpeg()
{
    // ffmpeg reading its input from the pipe keeps running until the pipe closes.
    QProcess tool;
    tool.start(quillrun, {"-i", "pipe:0", "-f", "null", "-"});
    QVERIFY(tool.waitForStarted());
    const QString exe = QStringLiteral("/proc/%1/exe").arg(tool.processId());
    QTRY_COMPARE(QFileInfo(QFile::symLinkTarget(exe)).canonicalFilePath(),
                 QFileInfo(ffmpeg).canonicalFilePath());
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(toolLimitMsecs));
}

QTEST_GUILESS_MAIN(tst_Quillrun)
#include "tst_quillrun.moc"
