#include "backend.h"
#include "conversioncontroller.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    auto *engine = new QQmlApplicationEngine;

    const QUrl url(QStringLiteral("qrc:/OstrevanQml/Main.qml"), QUrl::TolerantMode);
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);

    engine->load(url);
    // A back-end made by a document that failed part-way is gone with it.
    BackEnd *backEnd = engine->rootObjects().isEmpty() ? nullptr : backEndInstance;
    if (!backEnd)
        backEndInstance = nullptr;

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/favicon.ico")));

    ConversionController::setUp();

    if (backEnd) {
        backEnd->setAppVersion(QStringLiteral("1.0.1"));
        backEnd->setProgressValue(0);
    }

    const int result = QGuiApplication::exec();

    ConversionController::tearDown();

    delete engine;
    return result;
}
