#include "backend.h"
#include "commandline.h"
#include "conversioncontroller.h"
#include "startup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

// How long a child program may take: minutes, as the machine may be busy and
// a sanitizer build starts a window several times slower.
static constexpr int childLimitMsecs = 300000;

// Start-up creates its own application object, so these tests run without one.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingTheWindowEndsWithZero();
    void filesFromArguments_data();
    void filesFromArguments();
    void documentThatFailsEndsWithMinusOne_data();
    void documentThatFailsEndsWithMinusOne();
    void builtProgramLoadsItsWindow_data();
    void builtProgramLoadsItsWindow();
    void rendererFollowsTheEnvironment_data();
    void rendererFollowsTheEnvironment();
    void keptListUnderAnOldFolder_data();
    void keptListUnderAnOldFolder();
    void terminatedWindowKeepsItsList();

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
    QCOMPARE(seen.version, QStringLiteral(OSTREVAN_VERSION));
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

// "ostrevan FILE…", as a file manager's "Open with" runs it: each FILE as an
// absolute path.
void tst_Startup::filesFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QStringList>("files");

    const QString folder = QDir::currentPath();
    QTest::addRow("none") << QStringList() << QStringList();
    QTest::addRow("absolute") << QStringList{"/films/clip.mkv"} << QStringList{"/films/clip.mkv"};
    QTest::addRow("relative") << QStringList{"sub/clip.mkv"}
                              << QStringList{folder + "/sub/clip.mkv"};
    QTest::addRow("percent, hash, question mark")
        << QStringList{"/films/100% #2 why?.mkv"} << QStringList{"/films/100% #2 why?.mkv"};
    QTest::addRow("blanks and non-ASCII")
        << QStringList{" été 日本 .avi"} << QStringList{folder + "/ été 日本 .avi"};
    QTest::addRow("file address") << QStringList{"file:///films/100%25%20sure%23.mkv"}
                                  << QStringList{"/films/100% sure#.mkv"};
    QTest::addRow("a relative address")
        << QStringList{"file:clip.mkv"} << QStringList{folder + "/clip.mkv"};
    QTest::addRow("unknown option first")
        << QStringList{"--frobnicate", "/films/a.mkv"} << QStringList{"/films/a.mkv"};
    QTest::addRow("name after --")
        << QStringList{"--", "-dash.mkv"} << QStringList{folder + "/-dash.mkv"};
    QTest::addRow("two, in order")
        << QStringList{"/b.mkv", "/a.mkv"} << QStringList{"/b.mkv", "/a.mkv"};
    QTest::addRow("a folder") << QStringList{"films/"} << QStringList{folder + "/films"};
}

void tst_Startup::filesFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QCOMPARE(CommandLine::files(QStringList{"ostrevan"} + arguments), files);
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
    QVERIFY(app.waitForFinished(childLimitMsecs));
}

// The renderer is chosen once per process, so each case starts this program
// again in the mode below, with its own environment.
static const char rendererMode[] = "--print-renderer";
static QString thisProgram;

// Starts the program as usual and prints the graphics API its window got and
// how its text is drawn.
static int printRenderer(int argc, char **argv)
{
    QTimer::singleShot(0, [] {
        const auto windows = QGuiApplication::topLevelWindows();
        auto *window = windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
        if (!window) {
            std::printf("no window\n");
            QCoreApplication::exit(1);
            return;
        }
        std::printf("%d %d\n", int(window->rendererInterface()->graphicsApi()),
                    int(QQuickWindow::textRenderType()));
        std::fflush(stdout);
        window->close();
    });
    return Startup::run(argc, argv);
}

void tst_Startup::rendererFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("api");
    QTest::addColumn<int>("text");
    const int software = QSGRendererInterface::Software;
    const int openGL = QSGRendererInterface::OpenGL;
    // Native glyphs unless Qt's own variable asks otherwise: with either
    // renderer the text looks as the software renderer draws it.
    const int native = QQuickWindow::NativeTextRendering;
    QTest::addRow("none asked for") << QStringList() << software << native;
    QTest::addRow("empty variables")
        << QStringList{"QT_QUICK_BACKEND=", "QMLSCENE_DEVICE=", "QSG_RHI_BACKEND=",
                       "QT_QUICK_DEFAULT_TEXT_RENDER_TYPE="}
        << software << native;
    QTest::addRow("QT_QUICK_BACKEND=rhi")
        << QStringList{"QT_QUICK_BACKEND=rhi"} << openGL << native;
    QTest::addRow("QMLSCENE_DEVICE=rhi") << QStringList{"QMLSCENE_DEVICE=rhi"} << openGL << native;
    QTest::addRow("QSG_RHI_BACKEND=opengl")
        << QStringList{"QSG_RHI_BACKEND=opengl"} << openGL << native;
    QTest::addRow("QSG_RHI_BACKEND=null")
        << QStringList{"QSG_RHI_BACKEND=null"} << int(QSGRendererInterface::Null) << native;
    QTest::addRow("distance field text asked for")
        << QStringList{"QT_QUICK_BACKEND=rhi", "QT_QUICK_DEFAULT_TEXT_RENDER_TYPE=QtRendering"}
        << openGL << int(QQuickWindow::QtTextRendering);
}

void tst_Startup::rendererFollowsTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(int, api);
    QFETCH(int, text);

    // Offscreen has no OpenGL, and Qt Quick draws in software there anyway.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display with OpenGL (run under xvfb-run)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND",
                             "QT_QUICK_DEFAULT_TEXT_RENDER_TYPE"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(thisProgram, {QString::fromLatin1(rendererMode)});
    QVERIFY(child.waitForFinished(childLimitMsecs));
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (output + child.readAllStandardError()).constData());
    const QList<QByteArray> got = output.trimmed().split(' ');
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].toInt(), api);
    QCOMPARE(got[1].toInt(), text);
}

// A list kept as the program writes it, with one waiting row per source.
static bool writeList(const QString &path, int rows)
{
    QByteArray entries;
    for (int i = 0; i < rows; ++i)
        entries += QByteArray(i ? "," : "") + "{\"source\":\"/films/" + QByteArray::number(i) +
                   ".mkv\",\"state\":\"waiting\"}";
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write("{\"format\":\"ostrevan-list\",\"version\":1,\"container\":\".mkv\","
                      "\"rows\":[" +
                      entries + "]}") > 0;
}

static const char offerMode[] = "--print-offer";

// Starts the program as usual and prints what its window offers at start
// ("" for nothing), then closes it.
static int printOffer(int argc, char **argv)
{
    QTimer poll;
    QDeadlineTimer limit(30000);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        const auto windows = QGuiApplication::topLevelWindows();
        QWindow *window = windows.isEmpty() ? nullptr : windows.first();
        QObject *dialog = window ? window->findChild<QObject *>("offerDlg") : nullptr;
        QString offered;
        if (dialog && dialog->property("opened").toBool()) {
            std::function<QQuickItem *(QQuickItem *)> label = [&](QQuickItem *item) {
                if (!item || item->objectName() == QLatin1String("label1"))
                    return item;
                const QList<QQuickItem *> children = item->childItems();
                for (QQuickItem *child : children) {
                    if (QQuickItem *found = label(child))
                        return found;
                }
                return static_cast<QQuickItem *>(nullptr);
            };
            QQuickItem *found = label(dialog->property("contentItem").value<QQuickItem *>());
            offered = found ? found->property("text").toString() : QStringLiteral("no label");
        } else if (!limit.hasExpired() || !window) {
            return;
        }
        std::printf("%s\n", offered.toUtf8().constData());
        std::fflush(stdout);
        poll.stop();
        window->close();
    });
    // Timers run once the application made by start-up is there.
    QTimer::singleShot(0, &poll, [&poll] { poll.start(20); });
    return Startup::run(argc, argv);
}

void tst_Startup::keptListUnderAnOldFolder_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("listInNewFolder");
    QTest::addRow("named after the executable") << "appOstrevan" << false;
    QTest::addRow("named after the launcher") << "ostrevan" << false;
    QTest::addRow("a list in the new folder too") << "appOstrevan" << true;
}

// Earlier versions kept the list in a folder named after the file that
// started them: the list is moved to the program's own folder at start and
// offered, and a list already there is neither replaced nor lost.
void tst_Startup::keptListUnderAnOldFolder()
{
    QFETCH(QString, oldName);
    QFETCH(bool, listInNewFolder);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir oldFolder(home.filePath("share/" + oldName));
    const QDir newFolder(home.filePath("share/Ostrevan"));
    QVERIFY(writeList(oldFolder.filePath("list.json"), 2));
    // A list once put aside as unreadable goes along.
    QVERIFY(writeList(oldFolder.filePath("list-20260101-120000.json"), 1));
    if (listInNewFolder)
        QVERIFY(writeList(newFolder.filePath("list.json"), 6));
    QFile oldList(oldFolder.filePath("list.json"));
    QVERIFY(oldList.open(QIODevice::ReadOnly));
    const QByteArray oldContent = oldList.readAll();
    oldList.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("share"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert("LANG", "en_US.UTF-8");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(thisProgram, {QString::fromLatin1(offerMode)});
    QVERIFY(child.waitForFinished(childLimitMsecs));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());

    const int rows = listInNewFolder ? 6 : 2;
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             QStringLiteral("The last session left %1 files not converted.").arg(rows));
    QVERIFY(newFolder.exists("list.json"));
    QVERIFY(newFolder.exists("list-20260101-120000.json"));
    if (listInNewFolder) {
        // The old list stays where it was.
        QVERIFY(oldList.open(QIODevice::ReadOnly));
        QCOMPARE(oldList.readAll(), oldContent);
        QCOMPARE(oldFolder.entryList(QDir::Files), QStringList{"list.json"});
    } else {
        QVERIFY(!oldFolder.exists());
    }
}

// An environment of its own for a child program: its home, its settings and
// its kept list, English, and no session bus (no other window to hand over to).
static QProcessEnvironment ownEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_DATA_HOME", home + "/share");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert("LANG", "en_US.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no bus");
    return environment;
}

// Whether the process has a handler of its own for the signal, as the
// kernel tells.
static bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// SIGTERM, as a shutdown sends it, ends the window as closing does: the
// list's unfinished files are kept without a question, and the next start
// offers them.
void tst_Startup::terminatedWindowKeepsItsList()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir films(home.filePath("films"));
    QVERIFY(films.mkpath("."));
    for (const char *name : {"a.mkv", "b.mkv"}) {
        QFile file(films.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QProcess window;
    window.setProcessEnvironment(ownEnvironment(home.path()));
    window.start(QStringLiteral(APP_PATH), {films.path()});
    QVERIFY(window.waitForStarted(childLimitMsecs));
    // Sent sooner, the signal would end the program before it can keep anything.
    const QDeadlineTimer limit(childLimitMsecs);
    while (!catches(window.processId(), SIGTERM) && window.state() == QProcess::Running &&
           !limit.hasExpired())
        QThread::msleep(10);
    QVERIFY(catches(window.processId(), SIGTERM));
    QVERIFY(::kill(pid_t(window.processId()), SIGTERM) == 0);
    QVERIFY(window.waitForFinished(childLimitMsecs));
    QVERIFY2(window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0,
             window.readAllStandardError().constData());

    QProcess next;
    next.setProcessEnvironment(ownEnvironment(home.path()));
    next.start(thisProgram, {QString::fromLatin1(offerMode)});
    QVERIFY(next.waitForFinished(childLimitMsecs));
    QVERIFY2(next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0,
             next.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(next.readAllStandardOutput()).trimmed(),
             QStringLiteral("The last session left 2 files not converted."));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], rendererMode) == 0)
        return printRenderer(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], offerMode) == 0)
        return printOffer(argc, argv);
    thisProgram = QString::fromLocal8Bit(argv[0]);
    tst_Startup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
