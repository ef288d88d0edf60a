#pragma once

#include "batchmodel.h"
#include "choicecheck.h"
#include "failureexplanation.h"

#include "runclock.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class VideoFileConverter;

// Converts the waiting rows of a list, each through a job of its own, as many
// at once as pays (see Parallelism). A failed row does not hold up the others.
// Nothing here waits for a tool to start or to end: the window stays live.
class BatchRunner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)

public:
    explicit BatchRunner(BatchModel *model, QObject *parent = nullptr);
    // Tools still running are ended and what they wrote goes.
    ~BatchRunner() override;

    // The codec labels every row converts with.
    void setCodecs(const QString &videoCodec, const QString &audioCodec);
    // The quality, picture size and part every row converts with (the codecs
    // there are ignored). A row whose part cannot be cut fails with the reason
    // and nothing is written for it.
    void setChoices(const ChoiceInput &choices);
    // Rows at once; 0 decides from the codecs and the cores.
    void setForcedRunsAtOnce(int count);
    // Where the jobs look for the tool (see VideoFileConverter).
    void setToolLocations(const QString &primary, const QString &fallback);

    bool isRunning() const { return running; }
    // A paused list is still running: its tools are held where they are and
    // no waiting row starts until goOn().
    bool isPaused() const { return paused; }
    // Rows converting now, and tools of stopped rows not yet gone.
    int activeRuns() const { return int(runs.size()); }
    // Decided when the list starts.
    int runsAtOnce() const { return limit; }

    // Converts the waiting rows; stopped rows wait again first.
    void start();
    // Converting rows stop (their tools are asked to quit, ended after
    // quitWaitMsecs, and what they wrote goes); the rest keep waiting.
    void stop();
    // Holds the converting rows' tools (see VideoFileConverter::hold); their
    // clocks stand still, so the time left leaves the pause out. Only while
    // running, and where tools can be held.
    void pause();
    void goOn();
    // Whether pause() is possible on this system.
    static bool canPause();
    // The tools of the converting rows, for tests: their process ids.
    QList<qint64> toolProcessIds() const;

    static constexpr int quitWaitMsecs = 3000;

    // What is known of a row's failure, for its plain words: the same words
    // on the row, in the list's end alert and from the command line.
    static FailureExplanation::Run failedRun(const BatchModel::Row &row, const QString &cause,
                                             const QString &output, const QString &videoCodec,
                                             const QString &audioCodec);

signals:
    void runningChanged();
    void pausedChanged();
    // Every row has been tried; not sent after stop().
    void finished(const BatchModel::Summary &summary);
    // After stop(), once no tool of the list runs any more.
    void stopped();

private:
    // The row fails with its cause and the plain words made of it.
    void fail(quint64 id, const QString &cause, const QString &output, bool toolCrashed = false);
    struct Run
    {
        quint64 id = 0;
        VideoFileConverter *job = nullptr;
        QString destination;
        RunClock clock;
        bool cancelling = false;
    };

    void fill();
    void scheduleFill();
    void launch(quint64 id);
    void endRun(Run *run);
    int converting() const;
    void setPaused(bool value);

    QPointer<BatchModel> model;
    std::vector<std::unique_ptr<Run>> runs;
    QString videoCodec = QStringLiteral("Same as source");
    QString audioCodec = QStringLiteral("Same as source");
    ChoiceInput choices;
    QString primaryTool;
    QString fallbackTool;
    int forced = 0;
    int limit = 1;
    bool running = false;
    bool paused = false;
    bool fillPending = false;
};
