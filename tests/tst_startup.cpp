#include "backend.h"
#include "conversioncontroller.h"
#include "startup.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Start-up creates its own application object, so these tests run without one.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void closingTheWindowEndsWithZero();
    void documentThatFailsEndsWithMinusOne_data();
    void documentThatFailsEndsWithMinusOne();
    void builtProgramLoadsItsWindow();
};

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

// The real program, as built, keeps its window open until it is closed.
void tst_Startup::builtProgramLoadsItsWindow()
{
    QProcess app;
    app.setProgram(QStringLiteral(APP_PATH));
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start();
    QVERIFY(app.waitForStarted());
    QVERIFY2(!app.waitForFinished(1500), app.readAll().constData());
    app.terminate();
    QVERIFY(app.waitForFinished());
}

QTEST_APPLESS_MAIN(tst_Startup)
#include "tst_startup.moc"
