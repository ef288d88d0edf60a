#pragma once

#include "progresswords.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the progress bar and the window's title say about the running
// conversion: the percent and the time left, or, while the input's duration
// is unknown, how much has been converted so far; for a list, how many of its
// files have ended and its share; "Stopped" after Stop; and the tool's whole
// output once a run has ended.
class RunStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(QString barText READ barText NOTIFY changed)
    // The run (running or last) is a list's; the bar then shows its share.
    Q_PROPERTY(bool list READ isList NOTIFY changed)
    // The running list is paused; the bar says so.
    Q_PROPERTY(bool paused READ isPaused NOTIFY changed)
    Q_PROPERTY(double listShare READ listShare NOTIFY changed)
    Q_PROPERTY(QString output READ output NOTIFY outputChanged)
    Q_PROPERTY(QString cause READ cause NOTIFY outputChanged)

public:
    explicit RunStatus(QObject *parent = nullptr);
    ~RunStatus() override;

    bool running() const { return isRunning; }
    // The duration is unknown, so no share of it can be shown.
    bool indeterminate() const { return isRunning && reported && !listRun && durationMsecs <= 0; }
    // 0 to 100; -1 while there is no known share.
    int percent() const;
    QString barText() const;
    bool isList() const { return listRun; }
    bool isPaused() const { return isRunning && paused; }
    double listShare() const { return listPart; }
    QString output() const { return lastOutput; }
    // The line of the output that says why the run failed; empty when unknown.
    QString cause() const { return lastCause; }

    // A run begins: the clock for the estimate starts.
    Q_INVOKABLE void begin();
    // The position reached and the input's duration (0 while unknown), with
    // the time since begin(); a negative elapsed reads the clock.
    Q_INVOKABLE void report(qint64 positionMsecs, qint64 durationMsecs, qint64 elapsedMsecs = -1);
    // A list's run begins, and how far it has come: its files that have
    // ended of all its files, and its share of the whole, 0 to 1. It ends
    // with end() or stop(), as one file's run does.
    Q_INVOKABLE void beginList(int total);
    Q_INVOKABLE void reportList(int finished, int total, double share);
    // The running list is paused, or goes on; its share stays as it is.
    Q_INVOKABLE void setPaused(bool paused);
    // The run has ended; output is everything the tool printed.
    Q_INVOKABLE void end(const QString &output, const QString &cause = QString());
    // The user stopped the run: the bar says so until the next begin().
    Q_INVOKABLE void stop(const QString &output);

    // Asks the window to show the last run's output (a notification's
    // "Show output").
    Q_INVOKABLE void requestOutput() { emit outputRequested(); }

    // See ProgressWords.
    static QString describe(qint64 positionMsecs, qint64 durationMsecs, qint64 elapsedMsecs)
    {
        return ProgressWords::describe(positionMsecs, durationMsecs, elapsedMsecs);
    }
    static QString clockText(qint64 msecs) { return ProgressWords::clockText(msecs); }

signals:
    void changed();
    void outputChanged();
    void outputRequested();

private:
    void finish(const QString &output, const QString &cause, bool byUser);

    QElapsedTimer clock;
    bool isRunning = false;
    bool reported = false;
    bool stopped = false;
    bool listRun = false;
    bool paused = false;
    int listFinished = 0;
    int listTotal = 0;
    double listPart = 0;
    qint64 positionMsecs = 0;
    qint64 durationMsecs = 0;
    qint64 elapsedMsecs = 0;
    QString lastOutput;
    QString lastCause;
};

// The window's run status; null while there is none.
extern RunStatus *runStatusInstance;
