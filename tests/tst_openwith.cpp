#include "backend.h"
#include "batchmodel.h"
#include "mediafixtures.h"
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

#include <cstdio>
#include <cstring>

// How long the window started with a folder may take: minutes, as the
// machine may be busy and a sanitizer build starts a window several times slower.
static constexpr int childLimitMsecs = 300000;

// Qt cannot run a second application object in a process once a window of
// the first has animated, so the program's own start with a file runs here,
// alone in its process.
class tst_OpenWith : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openWith();
    void openFolder();

private:
    QTemporaryDir dir;
};

void tst_OpenWith::initTestCase()
{
    QVERIFY(dir.isValid());
    // Settings the window remembers stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_OpenWith::openWith()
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

// The program starts again in this mode for each start of its own.
static const char rowsMode[] = "--print-rows";
static QString thisProgram;

static void printRows(QObject *batch, const char *when)
{
    const auto *model = batch->property("model").value<BatchModel *>();
    for (int i = 0; model && i < model->rowCount(); ++i) {
        std::printf(
            "%s %s\n", when,
            model->data(model->index(i), BatchModel::SourceRole).toString().toUtf8().constData());
    }
    std::fflush(stdout);
}

// Starts the program with the arguments between the mode and the last
// argument; prints its list's rows, then those after a later start hands the
// last argument over, and closes the window.
static int printRowsOfStart(int argc, char **argv)
{
    const QString handed = QString::fromLocal8Bit(argv[argc - 1]);
    QTimer::singleShot(0, [handed] {
        const auto windows = QGuiApplication::topLevelWindows();
        QWindow *window = windows.isEmpty() ? nullptr : windows.first();
        QObject *batch = window ? window->findChild<QObject *>(QStringLiteral("batch")) : nullptr;
        QObject *keeping =
            window ? window->findChild<QObject *>(QStringLiteral("listKeeping")) : nullptr;
        if (!batch || !keeping) {
            std::printf("no list\n");
            QCoreApplication::exit(1);
            return;
        }
        printRows(batch, "start");
        if (!Startup::takeFiles({handed}, QString()))
            std::printf("not taken\n");
        printRows(batch, "handed");
        // As if the user had agreed to quit with the rows not converted.
        keeping->setProperty("quitAgreed", true);
        window->close();
    });
    int childArgc = argc - 1;
    return Startup::run(childArgc, argv);
}

// A folder named at start becomes rows as a dropped one does, and so does one
// a later start hands over; a file already listed stays one row.
void tst_OpenWith::openFolder()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString mixed = dir.filePath(QStringLiteral("mixed"));
    MediaFixtures::MixedFolder parts;
    QString error;
    QVERIFY2(MediaFixtures::makeMixedFolder(mixed, &parts, &error), qPrintable(error));
    const QString later = dir.filePath(QStringLiteral("later"));
    QVERIFY(QDir().mkpath(later));
    QVERIFY(QFile::link(parts.media.at(1), later + QStringLiteral("/empty again.mp3")));
    QFile fresh(later + QStringLiteral("/fresh.ogg"));
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    fresh.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // The window of this start is the only one: none takes its folder.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no bus")));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(dir.path());
    child.start(thisProgram, {QString::fromLatin1(rowsMode), QStringLiteral("mixed/"), later});
    QVERIFY(child.waitForFinished(childLimitMsecs));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());

    QStringList expected;
    for (const QString &file : parts.media)
        expected << QStringLiteral("start ") + file;
    for (const QString &file : parts.media)
        expected << QStringLiteral("handed ") + file;
    expected << QStringLiteral("handed ") + later + QStringLiteral("/fresh.ogg");
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             expected);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], rowsMode) == 0)
        return printRowsOfStart(argc, argv);
    // Its children start in another folder.
    thisProgram = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    tst_OpenWith test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openwith.moc"
