#include "batchlist.h"

#include "batchrunner.h"
#include "batchstore.h"
#include "conversioncontroller.h"
#include "descriptionqueue.h"
#include "desktopsession.h"
#include "listsizing.h"
#include "runstatus.h"

#include <QDir>

BatchList::BatchList(QObject *parent)
    : QObject(parent), rows(new BatchModel(this)), queue(new DescriptionQueue(this)),
      runner(new BatchRunner(rows, this)), sizing(new ListSizing(rows, this))
{
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    const quint64 id = rows->idAt(i);
                    rows->setDescribing(id);
                    queue->add(id, rows->rowById(id)->source);
                }
                if (!runner->isPaused())
                    queue->resume();
            });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i)
                    queue->remove(rows->idAt(i));
            });
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, queue, &DescriptionQueue::clear);
    connect(queue, &DescriptionQueue::described, rows, &BatchModel::setDescription);
    connect(runner, &BatchRunner::runningChanged, this, &BatchList::runningChanged);
    // Sizing would only slow a run down; it goes on once the run has ended.
    connect(runner, &BatchRunner::runningChanged, this,
            [this] { sizing->setHeld(runner->isRunning()); });
    connect(runner, &BatchRunner::finished, this, &BatchList::handleFinished);
    connect(runner, &BatchRunner::pausedChanged, this, &BatchList::pausedChanged);
    // A row's progress, a row that ends, a waiting row removed.
    connect(rows, &QAbstractItemModel::dataChanged, this, &BatchList::reportProgress);
    connect(rows, &BatchModel::statesChanged, this, &BatchList::reportProgress);
}

BatchList::~BatchList() = default;

bool BatchList::isRunning() const
{
    return runner->isRunning();
}

bool BatchList::isPaused() const
{
    return runner->isPaused();
}

bool BatchList::canPause() const
{
    return BatchRunner::canPause();
}

void BatchList::pause()
{
    if (!runner->isRunning() || runner->isPaused())
        return;
    runner->pause();
    if (!runner->isPaused())
        return;
    // A describing tool is ended and its sources described again on going on.
    queue->pause();
    tellPaused(true);
}

void BatchList::goOn()
{
    if (!runner->isPaused())
        return;
    tellPaused(false);
    queue->resume();
    runner->goOn();
}

void BatchList::tellPaused(bool paused)
{
    if (!following)
        return;
    if (RunStatus *status = runStatusInstance)
        status->setPaused(paused);
    if (DesktopSession *session = desktopSessionInstance)
        session->runPaused(paused);
}

void BatchList::start(const QString &videoCodec, const QString &audioCodec, const QString &quality,
                      const QString &picture, const QString &from, const QString &to,
                      const QString &sizeLimit)
{
    if (runner->isRunning())
        return;
    runner->setCodecs(videoCodec, audioCodec);
    runner->setChoices({videoCodec, audioCodec, quality, picture, from, to, sizeLimit});
    rows->beginRun();
    following = true;
    if (RunStatus *status = runStatusInstance)
        status->beginList(rows->runProgress().total);
    // Suspend stays held off from the first row to the last, not row by row.
    if (DesktopSession *session = desktopSessionInstance)
        session->runStarted();
    queue->resume();
    runner->start();
}

void BatchList::stop()
{
    // No tool of the list is left, a describing one included; the rows not
    // described yet are described when the list starts again.
    queue->pause();
    // The bar keeps the share it had: the rows that stop count for nothing.
    const bool wasFollowing = following;
    following = false;
    runner->stop();
    if (!wasFollowing)
        return;
    if (RunStatus *status = runStatusInstance)
        status->stop(status->output());
    // The user is at the window and needs no notice.
    if (DesktopSession *session = desktopSessionInstance)
        session->runEnded(false, QString(), QString(), QString());
}

void BatchList::reportProgress()
{
    if (!following)
        return;
    const BatchModel::Progress progress = rows->runProgress();
    if (RunStatus *status = runStatusInstance)
        status->reportList(progress.finished, progress.total, progress.share);
    if (DesktopSession *session = desktopSessionInstance)
        session->progress(progress.share);
}

void BatchList::handleFinished(const BatchModel::Summary &summary)
{
    reportProgress();
    following = false;
    const ListSummary words = rows->listSummary();
    // "Show in folder" leads to the last done row's folder; "Show output"
    // (and the window's view of the last output) to the first failed row's.
    QString destination;
    QString output;
    QString cause;
    bool failedFound = false;
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QModelIndex index = rows->index(i);
        const int state = rows->data(index, BatchModel::StateRole).toInt();
        if (state == BatchModel::Done) {
            destination = rows->data(index, BatchModel::DestinationRole).toString();
        } else if (state == BatchModel::Failed && !failedFound) {
            failedFound = true;
            output = rows->data(index, BatchModel::OutputRole).toString();
            cause = rows->data(index, BatchModel::CauseRole).toString();
        }
    }
    if (RunStatus *status = runStatusInstance)
        status->end(output, cause);
    if (DesktopSession *session = desktopSessionInstance)
        session->runEnded(summary.failed == 0, words.title(), words.text(), destination);
    emit finished(summary.converted, summary.failed, summary.failedNames, words.title(),
                  words.text());
}

void BatchList::setToolLocations(const QString &primary, const QString &fallback)
{
    queue->setToolLocations(primary, fallback);
    runner->setToolLocations(primary, fallback);
    sizing->setToolLocations(primary, fallback);
}

QString BatchList::save(const QString &videoCodec, const QString &audioCodec)
{
    BatchStore::List list;
    list.container = rows->container();
    list.folder = rows->folder();
    list.videoCodec = videoCodec;
    list.audioCodec = audioCodec;
    list.rows = rows->unfinishedRows();
    // The last session's rows stay until the user has said what to do with them.
    if (!kept.isEmpty()) {
        if (list.rows.isEmpty())
            list.folder = keptFolder;
        list.rows = kept + list.rows;
    }
    QString error;
    if (BatchStore::save(list, &error))
        return {};
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(BatchStore::location()), error);
}

void BatchList::loadSaved()
{
    if (loaded)
        return;
    loaded = true;
    BatchStore::Loaded found = BatchStore::load();
    note = found.note;
    kept = found.list.rows;
    keptFolder = found.list.folder;
}

int BatchList::savedCount()
{
    loadSaved();
    return int(kept.size());
}

QString BatchList::savedNote()
{
    loadSaved();
    return note;
}

int BatchList::restoreSaved()
{
    loadSaved();
    // A folder the user already chose for the rows in the list stays.
    if (rows->rowCount() == 0)
        rows->setFolder(keptFolder);
    rows->restore(kept);
    const int count = int(kept.size());
    kept.clear();
    return count;
}

bool BatchList::discardSaved()
{
    loadSaved();
    kept.clear();
    keptFolder.clear();
    // A list without rows removes the file.
    return BatchStore::save(BatchStore::List());
}
