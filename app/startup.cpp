#include "startup.h"

#include "backend.h"
#include "commandline.h"
#include "conversioncontroller.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>

namespace Startup {

QUrl mainDocument()
{
    return QUrl(QStringLiteral("qrc:/OstrevanQml/Main.qml"), QUrl::TolerantMode);
}

int run(int &argc, char **argv, const QUrl &document)
{
    QGuiApplication app(argc, argv);
    auto *engine = new QQmlApplicationEngine;

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);

    backEndInstance = nullptr;
    engine->load(document);
    // A back-end made by a document that failed part-way is already gone.
    if (engine->rootObjects().isEmpty())
        backEndInstance = nullptr;

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/favicon.ico")));

    ConversionController::setUp();

    if (BackEnd *backEnd = backEndInstance) {
        backEnd->setAppVersion(QStringLiteral("1.0.1"));
        backEnd->setProgressValue(0);
        // "Open with": a file named on the command line is the source.
        const QString source = CommandLine::sourceFile(QCoreApplication::arguments());
        if (!source.isEmpty())
            backEnd->setSrcFileName(source);
    }

    const int result = QGuiApplication::exec();

    ConversionController::tearDown();

    delete engine;
    backEndInstance = nullptr;
    return result;
}

} // namespace Startup
