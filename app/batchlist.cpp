#include "batchlist.h"

#include "batchrunner.h"
#include "batchstore.h"
#include "conversioncontroller.h"
#include "desktopsession.h"

BatchList::BatchList(QObject *parent)
    : QObject(parent), rows(new BatchModel(this)), runner(new BatchRunner(rows, this))
{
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
    runner->start();
}

void BatchList::stop()
{
    runner->stop();
}

bool BatchList::save(const QString &videoCodec, const QString &audioCodec)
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
