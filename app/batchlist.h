#pragma once

#include "batchmodel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BatchRunner;
class DescriptionQueue;
class ListSizing;

// The window's list of files: its rows and the runner that converts them. A
// run of the list is followed on the window's bar and title (RunStatus) and
// on the desktop (DesktopSession) as one file's run is: one run from Start to
// its end or Stop, however many files it converts.
class BatchList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BatchModel *model READ model CONSTANT)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    // Whether a running list can be paused on this system.
    Q_PROPERTY(bool canPause READ canPause CONSTANT)

public:
    explicit BatchList(QObject *parent = nullptr);
    ~BatchList() override;

    BatchModel *model() const { return rows; }
    bool isRunning() const;
    bool isPaused() const;
    bool canPause() const;

    // Converts the waiting rows with these codec labels.
    // Every row with the same choices; a row whose part cannot be cut, or
    // that the size limit does not fit, fails with the reason.
    Q_INVOKABLE void start(const QString &videoCodec, const QString &audioCodec,
                           const QString &quality = QStringLiteral("Standard"),
                           const QString &picture = QStringLiteral("Same as source"),
                           const QString &from = QString(), const QString &to = QString(),
                           const QString &sizeLimit = QString());
    Q_INVOKABLE void stop();
    // A running list holds its tools and describes nothing until goOn(); the
    // desktop may suspend meanwhile. Stop and closing work as while running.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void goOn();

    // Where the runs and the descriptions look for the tool (see
    // VideoFileConverter).
    void setToolLocations(const QString &primary, const QString &fallback);
    DescriptionQueue *descriptions() const { return queue; }
    ListSizing *sizes() const { return sizing; }

    // Unfinished rows kept for the next start, or the file removed when none.
    // Rows of the last session not yet taken back or discarded are kept too.
    // Empty once kept; else where and why it failed, for the user.
    Q_INVOKABLE QString save(const QString &videoCodec, const QString &audioCodec);
    // Rows kept by the last session, put back in the list.
    Q_INVOKABLE int restoreSaved();
    // Rows kept by the last session are let go, and their file with them.
    Q_INVOKABLE bool discardSaved();
    // Whether the last session left rows to go on with, and its note.
    Q_INVOKABLE int savedCount();
    Q_INVOKABLE QString savedNote();

signals:
    void runningChanged();
    void pausedChanged();
    // Every row has been tried; the failed sources' names in list order, and
    // the run said in a title and text (ListSummary).
    void finished(int converted, int failed, const QStringList &failedNames, const QString &title,
                  const QString &text);

private:
    void loadSaved();
    void reportProgress();
    void handleFinished(const BatchModel::Summary &summary);
    void tellPaused(bool paused);

    BatchModel *rows;
    // Each row is described as it comes, so that its run keeps every track.
    DescriptionQueue *queue;
    BatchRunner *runner;
    // What the rows will weigh, where only encoding pieces of them tells.
    ListSizing *sizing;
    // Between Start and the run's end or Stop.
    bool following = false;
    bool loaded = false;
    int savedRows = 0;
    QString note;
    QList<BatchModel::Row> kept;
    QString keptFolder;
};
