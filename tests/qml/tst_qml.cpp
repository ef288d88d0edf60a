#include "backend.h"
#include "batchlist.h"
#include "batchmodel.h"
#include "batchstore.h"
#include "descriptionqueue.h"
#include "mediadescription.h"
#include "preferences.h"
#include "translations.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

// Files, addresses and drops for the Qt Quick tests, which cannot reach the
// file system or the window's drag and drop events on their own.
class Files : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString settingsFile READ settingsFile CONSTANT)
    // Where a list's unfinished files are kept for the next start.
    Q_PROPERTY(QString listFile READ listFile CONSTANT)
    // Local addresses the program asked the desktop to open, in order.
    Q_PROPERTY(QStringList openedAddresses MEMBER openedAddresses)

public:
    QString settingsFile() const { return Preferences::location(); }
    QString listFile() const { return BatchStore::location(); }
    QStringList openedAddresses;

public slots:
    // Stands in for the file manager that QDesktopServices::openUrl would start.
    void openUrl(const QUrl &url) { openedAddresses << url.toString(); }

public:
    Q_INVOKABLE bool write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }
    Q_INVOKABLE bool touch(const QString &path) { return write(path, "not really a video\n"); }
    // Takes a list's first waiting row through a run of the tool, as the
    // runner does, to the state given: converting (halfway, a minute left),
    // done, failed with a cause, or stopped.
    Q_INVOKABLE bool runNext(QObject *list, int state, const QString &cause = QString()) const
    {
        auto *model = qobject_cast<BatchModel *>(list);
        if (!model)
            return false;
        // The row need not wait for the tool's description of its source.
        quint64 id = 0;
        for (int i = 0; i < model->rowCount() && id == 0; ++i) {
            if (model->data(model->index(i), BatchModel::StateRole).toInt() == BatchModel::Waiting)
                id = model->idAt(i);
        }
        if (id == 0)
            return false;
        model->setDescription(id, MediaDescription());
        model->setConverting(id);
        model->setProgress(id, 60000, 120000, 60000);
        if (state == BatchModel::Done)
            model->setDone(id, 3400000);
        else if (state == BatchModel::Failed)
            model->setFailed(id, cause, cause);
        else if (state == BatchModel::Stopped)
            model->setStopped(id);
        return true;
    }
    Q_INVOKABLE QString read(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QString environment(const QString &name) const
    {
        return qEnvironmentVariable(qPrintable(name));
    }
    Q_INVOKABLE bool makeFolder(const QString &path) const { return QDir().mkpath(path); }
    // Removes a file or a folder with all it holds.
    Q_INVOKABLE void remove(const QString &path) const
    {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // Hands the back-end a description as the tool would print it for its
    // current source, as the controller does once the tool has answered.
    Q_INVOKABLE void describe(QObject *backEnd, const QString &toolOutput) const
    {
        auto *target = qobject_cast<BackEnd *>(backEnd);
        DescriptionReader reader(target->srcFileName());
        reader.feed(toolOutput);
        reader.finish();
        target->setSourceDescription(target->srcFileName(), reader.description());
    }

    // The same for a row of a list: its own describing run is dropped first,
    // so that it cannot answer after this.
    Q_INVOKABLE void describeRow(QObject *list, int row, const QString &toolOutput) const
    {
        auto *target = qobject_cast<BatchList *>(list);
        const quint64 id = target->model()->idAt(row);
        target->descriptions()->remove(id);
        DescriptionReader reader(target->model()->rowById(id)->source);
        reader.feed(toolOutput);
        reader.finish();
        target->model()->setDescription(id, reader.description());
    }

    // A real film made by ffmpeg, described as the tool describes it, and
    // the stand-in tool for the back-end's size estimate: what sampling shows.
    Q_INVOKABLE bool makeFilm(const QString &path) const
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-f", "lavfi",
                                                "-i", "testsrc2=duration=6:size=160x120:rate=25",
                                                "-c:v", "libx264", "-preset", "ultrafast", path});
        return ffmpeg.waitForFinished(60000) && QFileInfo(path).size() > 0;
    }
    Q_INVOKABLE void describeFile(QObject *backEnd) const
    {
        auto *target = qobject_cast<BackEnd *>(backEnd);
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-hide_banner", "-nostdin", "-i", target->srcFileName()});
        ffmpeg.waitForFinished(60000);
        describe(backEnd, QString::fromUtf8(ffmpeg.readAllStandardError()));
    }
    Q_INVOKABLE void useRealTool(QObject *backEnd) const
    {
        qobject_cast<BackEnd *>(backEnd)->setToolLocations(
            QStringLiteral(QUILLRUN_PATH), QStringLiteral("/nonexistent/Quillrun/Quillrun"));
    }

    // The list's rows are converted by the fake tool, which prints nothing
    // and runs until it is asked to quit.
    Q_INVOKABLE void useFakeTool(QObject *list) const
    {
        qobject_cast<BatchList *>(list)->setToolLocations(
            QStringLiteral(FAKETOOL_PATH), QStringLiteral("/nonexistent/Quillrun/Quillrun"));
    }

    // The address a file dialog or a file manager gives for a path.
    Q_INVOKABLE QUrl address(const QString &path) const { return QUrl::fromLocalFile(path); }

    // Drags data over a point of an item and drops it there, through the
    // window's own event delivery as a file manager's drop arrives. Returns the
    // action the window took, or -1 when it refused the drag.
    Q_INVOKABLE int drop(QQuickItem *target, qreal x, qreal y, const QVariantList &urls,
                         const QString &text = QString(), bool shift = false) const
    {
        QQuickWindow *window = target->window();
        QMimeData data;
        QList<QUrl> list;
        for (const QVariant &url : urls)
            list << url.toUrl();
        if (!list.isEmpty())
            data.setUrls(list);
        if (!text.isEmpty())
            data.setText(text);
        const QPoint point = target->mapToScene(QPointF(x, y)).toPoint();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        // Shift asks a file manager for a move.
        const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
        QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(point, offered, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(window, &move);
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window, &leave);
            return -1;
        }
        QDropEvent dropped(point, offered, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(window, &dropped);
        return dropped.isAccepted() ? int(dropped.dropAction()) : -1;
    }
};

// Switches the program's language as start-up would choose it, and has the
// engine translate its bindings anew.
class Languages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList available READ available CONSTANT)

public:
    QQmlEngine *engine = nullptr;
    QStringList available() const { return Translations::available(); }

    // "" is English.
    Q_INVOKABLE bool use(const QString &code)
    {
        const bool found = Translations::use(code);
        engine->retranslate();
        return found;
    }
};

// Gives the Qt Quick tests a folder holding a source and an existing
// destination, so that Start's existence checks see real files, and keeps
// the window's remembered settings away from the user's own.
class Setup : public QObject
{
    Q_OBJECT

public:
    ~Setup() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!fixtures.isValid())
            qFatal("cannot create the fixture folder");
        QStandardPaths::setTestModeEnabled(true);
        for (const QString &name : {QStringLiteral("source.mkv"), QStringLiteral("existing.mp4")}) {
            if (!files.touch(fixtures.filePath(name)))
                qFatal("cannot create %s", qPrintable(name));
        }
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureDir"),
                                                  QDir::fromNativeSeparators(fixtures.path()));
        engine->rootContext()->setContextProperty(QStringLiteral("files"), &files);
        languages.engine = engine;
        engine->rootContext()->setContextProperty(QStringLiteral("languages"), &languages);
        // The colours a test expects follow the desktop theme it runs with.
        engine->rootContext()->setContextProperty(QStringLiteral("gtkTheme"),
                                                  qEnvironmentVariable("GTK_THEME"));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "openUrl");
    }

private:
    QTemporaryDir fixtures;
    Files files;
    Languages languages;
};

QUICK_TEST_MAIN_WITH_SETUP(ostrevan_qml, Setup)

#include "tst_qml.moc"
