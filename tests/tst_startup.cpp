#include "backend.h"
#include "commandline.h"
#include "conversioncontroller.h"
#include "preferences.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Start-up creates its own application object, so these tests run without one.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt cannot run a second application object in a process once a window
    // of the first has animated; this one runs first and only once.
    void openWith();
    void closingTheWindowEndsWithZero();
    void sourceFromArguments_data();
    void sourceFromArguments();
    void documentThatFailsEndsWithMinusOne_data();
    void documentThatFailsEndsWithMinusOne();
    void builtProgramLoadsItsWindow_data();
    void builtProgramLoadsItsWindow();

private:
    QTemporaryDir dir;
};

void tst_Startup::initTestCase()
{
    QVERIFY(dir.isValid());
    // Settings the window remembers stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Startup::closingTheWindowEndsWithZero()
{
    struct Seen
    {
        bool windowVisible = false;
        QString version;
        QString icon;
        bool converterReady = false;
    } seen;

    // Runs inside the event loop, once the window is up.
    QTimer::singleShot(0, [&seen] {
        const auto windows = QGuiApplication::topLevelWindows();
        QWindow *window = windows.isEmpty() ? nullptr : windows.first();
        seen.windowVisible = window && window->isVisible();
        seen.version = backEndInstance ? backEndInstance->appVersion() : QString();
        seen.icon = QGuiApplication::windowIcon().isNull() ? "none" : "set";
        seen.converterReady = converterInstance != nullptr;
        if (window)
            window->close();
    });

    int argc = 1;
    char name[] = "appOstrevan";
    char *argv[] = {name, nullptr};
    QCOMPARE(Startup::run(argc, argv), 0);

    QVERIFY(seen.windowVisible);
    QCOMPARE(seen.version, QStringLiteral("1.0.1"));
    QCOMPARE(seen.icon, QStringLiteral("set"));
    QVERIFY(seen.converterReady);
    QCOMPARE(converterInstance, nullptr);
    QCOMPARE(backEndInstance, nullptr);
}

void tst_Startup::documentThatFailsEndsWithMinusOne_data()
{
    QTest::addColumn<QString>("document");
    QTest::addRow("missing module") << "BrokenImport.qml";
    QTest::addRow("fails part-way") << "FailsPartWay.qml";
    QTest::addRow("missing document") << "NoSuchDocument.qml";
}

void tst_Startup::documentThatFailsEndsWithMinusOne()
{
    QFETCH(QString, document);

    bool windowShown = true;
    BackEnd *seenBackEnd = reinterpret_cast<BackEnd *>(1);
    QTimer::singleShot(0, [&] {
        windowShown = !QGuiApplication::topLevelWindows().isEmpty();
        seenBackEnd = backEndInstance;
    });

    int argc = 1;
    char name[] = "appOstrevan";
    char *argv[] = {name, nullptr};
    const QUrl url = QUrl::fromLocalFile(QStringLiteral(STARTUP_DATA_DIR "/") + document);
    QCOMPARE(Startup::run(argc, argv, url), -1);

    // The exit request is queued, so the timer above ran inside the loop.
    QVERIFY(!windowShown);
    QCOMPARE(seenBackEnd, nullptr);
    QCOMPARE(converterInstance, nullptr);
}

// "ostrevan FILE", as a file manager's "Open with" runs it: FILE is the source,
// as an absolute path, and a destination beside it is proposed.
void tst_Startup::openWith()
{
    const QString folder = dir.filePath(QStringLiteral("open with"));
    const QString source = folder + QStringLiteral("/50% #1 what? été.mkv");
    QVERIFY(QDir().mkpath(folder));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile::remove(Preferences::location());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);

    QString seenSource;
    QString seenDestination;
    const auto look = [&] {
        if (BackEnd *backEnd = backEndInstance) {
            seenSource = backEnd->srcFileName();
            seenDestination = backEnd->dstFileName();
        }
        const auto windows = QGuiApplication::topLevelWindows();
        if (!windows.isEmpty())
            windows.first()->close();
    };
    // The proposal comes one turn of the loop after the source.
    QTimer::singleShot(0, [&] { QTimer::singleShot(0, look); });

    // A name relative to the current folder, as a shell passes it.
    QByteArray relative = QFileInfo(source).fileName().toUtf8();
    int argc = 2;
    char name[] = "ostrevan";
    char *argv[] = {name, relative.data(), nullptr};
    const int result = Startup::run(argc, argv);
    QDir::setCurrent(previous);

    QCOMPARE(result, 0);
    QCOMPARE(seenSource, source);
    QCOMPARE(seenDestination, folder + QStringLiteral("/50% #1 what? été (1).mkv"));
}

void tst_Startup::sourceFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("source");

    const QString folder = QDir::currentPath();
    QTest::addRow("none") << QStringList() << QString();
    QTest::addRow("absolute") << QStringList{"/films/clip.mkv"} << "/films/clip.mkv";
    QTest::addRow("relative") << QStringList{"sub/clip.mkv"} << folder + "/sub/clip.mkv";
    QTest::addRow("percent, hash, question mark")
        << QStringList{"/films/100% #2 why?.mkv"} << "/films/100% #2 why?.mkv";
    QTest::addRow("blanks and non-ASCII")
        << QStringList{" été 日本 .avi"} << folder + "/ été 日本 .avi";
    QTest::addRow("file address") << QStringList{"file:///films/100%25%20sure%23.mkv"}
                                  << "/films/100% sure#.mkv";
    QTest::addRow("a relative address") << QStringList{"file:clip.mkv"} << folder + "/clip.mkv";
    QTest::addRow("unknown option first")
        << QStringList{"--frobnicate", "/films/a.mkv"} << "/films/a.mkv";
    QTest::addRow("name after --") << QStringList{"--", "-dash.mkv"} << folder + "/-dash.mkv";
    QTest::addRow("the first of two") << QStringList{"/a.mkv", "/b.mkv"} << "/a.mkv";
}

void tst_Startup::sourceFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, source);
    QCOMPARE(CommandLine::sourceFile(QStringList{"ostrevan"} + arguments), source);
}

void tst_Startup::builtProgramLoadsItsWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("no file") << QStringList();
    QTest::addRow("a file that does not exist") << QStringList{dir.filePath("nothing here.mkv")};
    QTest::addRow("an odd name") << QStringList{dir.filePath("%41 #?.mkv")};
    QTest::addRow("an option and a file") << QStringList{"--no-such-option", "x.mkv"};
}

// The real program, as built, keeps its window open until it is closed.
void tst_Startup::builtProgramLoadsItsWindow()
{
    QFETCH(QStringList, arguments);
    QProcess app;
    app.setProgram(QStringLiteral(APP_PATH));
    app.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start();
    QVERIFY(app.waitForStarted());
    QVERIFY2(!app.waitForFinished(1500), app.readAll().constData());
    app.terminate();
    QVERIFY(app.waitForFinished());
}

QTEST_APPLESS_MAIN(tst_Startup)
#include "tst_startup.moc"
