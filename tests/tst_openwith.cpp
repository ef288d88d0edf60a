#include "backend.h"
#include "preferences.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Qt cannot run a second application object in a process once a window of
// the first has animated, so the program's own start with a file runs here,
// alone in its process.
class tst_OpenWith : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openWith();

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

QTEST_APPLESS_MAIN(tst_OpenWith)

#include "tst_openwith.moc"
