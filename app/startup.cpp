#include "startup.h"

#include "backend.h"
#include "commandline.h"
#include "conversioncontroller.h"
#include "desktopsession.h"
#include "programfolders.h"
#include "singleinstance.h"
#include "stopsignals.h"
#include "translations.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace {

// A fixed form of fields, lists and a bar needs no 3D pipeline: without a GPU
// (Mesa's llvmpipe) OpenGL takes longer to the window and twice the memory for
// the same pixels. A renderer asked for through Qt's own variables wins, which
// it would not if the call below were made. Runs before any window exists.
void chooseRenderer()
{
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Text drawn from the font's own hinted glyphs, as desktop programs draw it and
// as the software renderer always does, so that the window reads the same with
// either renderer; Qt's own variable still chooses otherwise.
void chooseTextRendering()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_DEFAULT_TEXT_RENDER_TYPE"))
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

// The list as closing keeps it, when the window will not be closed.
void keepList()
{
    if (BackEnd *backEnd = backEndInstance)
        emit backEnd->keepListAsked();
}

} // namespace

namespace Startup {

// The files of a later start, taken as a drop of them is unless a run is on,
// and the window comes forward with them.
bool takeFiles(const QStringList &files, const QString &activationToken)
{
    BackEnd *backEnd = backEndInstance;
    // Any program of the session may call; a relative name means nothing here.
    if (!backEnd || backEnd->isConverting() || !QDir::isAbsolutePath(files.constFirst()))
        return false;
    emit backEnd->filesGiven(files);
    if (DesktopSession *session = desktopSessionInstance)
        session->bringWindowForward(activationToken);
    return true;
}

QUrl mainDocument()
{
    return QUrl(QStringLiteral("qrc:/OstrevanQml/Main.qml"), QUrl::TolerantMode);
}

int run(int &argc, char **argv, const QUrl &document)
{
    QGuiApplication app(argc, argv);
    ProgramFolders::useProgramName();
    // Wayland's application id and the docks' key to our desktop entry.
    QGuiApplication::setDesktopFileName(DesktopSession::desktopEntry());

    // An Ostrevan already open takes the files instead.
    const QStringList files = CommandLine::files(QCoreApplication::arguments());
    if (!files.isEmpty() && SingleInstance::handOver(files))
        return 0;

    // Before the window looks for a list kept by the last session.
    ProgramFolders::moveOldData();
    chooseRenderer();
    chooseTextRendering();
    // Before the window is made: its texts are translated as it is built.
    Translations::useDesktopLanguages();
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
    auto *window = engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QWindow *>(engine->rootObjects().constFirst());
    desktopSessionInstance->setWindow(window);

    if (BackEnd *backEnd = backEndInstance) {
        backEnd->setAppVersion(QStringLiteral(OSTREVAN_VERSION));
        backEnd->setProgressValue(0);
        // "Open with": files and folders named are taken as a drop of them is.
        if (!files.isEmpty())
            emit backEnd->filesGiven(files);
        SingleInstance::listen(takeFiles, window);
    }

    // SIGTERM (a shutdown, kill) ends the program as closing would, without
    // asking; before now the window held nothing of the user's yet.
    StopSignals stopRequests(StopSignals::Program::Window);
    QObject::connect(&stopRequests, &StopSignals::received, &app, [] {
        keepList();
        QCoreApplication::exit(0);
    });
#if QT_CONFIG(sessionmanager)
    // The session may end next (or the user may cancel its end): the list is
    // kept now, and the window goes on.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager &) { keepList(); });
#endif

    const int result = QGuiApplication::exec();

    ConversionController::tearDown();

    delete engine;
    backEndInstance = nullptr;
    return result;
}

} // namespace Startup
