#include "batchlist.h"

#include "batchrunner.h"
#include "batchstore.h"
#include "conversioncontroller.h"
#include "descriptionqueue.h"
#include "desktopsession.h"

BatchList::BatchList(QObject *parent)
    : QObject(parent), rows(new BatchModel(this)), queue(new DescriptionQueue(this)),
      runner(new BatchRunner(rows, this))
{
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    const quint64 id = rows->idAt(i);
                    rows->setDescribing(id);
                    queue->add(id, rows->rowById(id)->source);
                }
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
    connect(runner, &BatchRunner::finished, this, [this](const BatchModel::Summary &summary) {
        QString text = tr("%1 converted").arg(summary.converted);
        if (summary.failed > 0)
            text = tr("%1 converted, %2 failed").arg(summary.converted).arg(summary.failed);
        if (DesktopSession *session = desktopSessionInstance) {
            // The last done row's folder is where "Show in folder" leads.
            QString destination;
            for (int i = rows->rowCount() - 1; i >= 0 && destination.isEmpty(); --i) {
                const QModelIndex index = rows->index(i);
                if (rows->data(index, BatchModel::StateRole).toInt() == BatchModel::Done)
                    destination = rows->data(index, BatchModel::DestinationRole).toString();
            }
            session->notify(summary.failed == 0 ? tr("Conversion done") : tr("Conversion failed"),
                            text, summary.failed == 0, destination);
        }
        emit finished(summary.converted, summary.failed, summary.failedNames);
    });
}

BatchList::~BatchList() = default;

bool BatchList::isRunning() const
{
    return runner->isRunning();
}

void BatchList::start(const QString &videoCodec, const QString &audioCodec)
{
    runner->setCodecs(videoCodec, audioCodec);
    queue->resume();
    runner->start();
}

void BatchList::stop()
{
    // No tool of the list is left, a describing one included; the rows not
    // described yet are described when the list starts again.
    queue->pause();
    runner->stop();
}

void BatchList::setToolLocations(const QString &primary, const QString &fallback)
{
    queue->setToolLocations(primary, fallback);
    runner->setToolLocations(primary, fallback);
}

bool BatchList::save(const QString &videoCodec, const QString &audioCodec)
{
    BatchStore::List list;
    list.container = rows->container();
    list.folder = rows->folder();
    list.videoCodec = videoCodec;
    list.audioCodec = audioCodec;
    list.rows = rows->unfinishedRows();
    return BatchStore::save(list);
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
    rows->setFolder(keptFolder);
    rows->restore(kept);
    const int count = int(kept.size());
    kept.clear();
    return count;
}
