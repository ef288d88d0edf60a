#pragma once

#include "batchmodel.h"
#include "choicecheck.h"

#include <QElapsedTimer>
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
    // Rows converting now, and tools of stopped rows not yet gone.
    int activeRuns() const { return int(runs.size()); }
    // Decided when the list starts.
    int runsAtOnce() const { return limit; }

    // Converts the waiting rows; stopped rows wait again first.
    void start();
    // Converting rows stop (their tools are asked to quit, ended after
    // quitWaitMsecs, and what they wrote goes); the rest keep waiting.
    void stop();

    static constexpr int quitWaitMsecs = 3000;

signals:
    void runningChanged();
    // Every row has been tried; not sent after stop().
    void finished(const BatchModel::Summary &summary);
    // After stop(), once no tool of the list runs any more.
    void stopped();

private:
    struct Run
    {
        quint64 id = 0;
        VideoFileConverter *job = nullptr;
        QString destination;
        QElapsedTimer clock;
        bool cancelling = false;
    };

    void fill();
    void scheduleFill();
    void launch(quint64 id);
    void endRun(Run *run);
    int converting() const;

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
    bool fillPending = false;
};
