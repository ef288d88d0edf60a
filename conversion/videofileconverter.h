#pragma once

#include "mediadescription.h"
#include "outputchoices.h"
#include "toolarguments.h"

#include <QObject>
#include <QString>
#include <QStringDecoder>

#include <functional>
#include <memory>

class ChildProcess;
class QTemporaryDir;
class QTimer;
class OutputFile;
class OutputParser;

// One conversion request becomes one run of the converter tool; the tool's
// console output becomes progress and, once the tool has ended, either
// completed (the destination is then in place) or aborted.
class VideoFileConverter : public QObject
{
    Q_OBJECT

public:
    explicit VideoFileConverter(QObject *parent = nullptr);
    ~VideoFileConverter() override;

    // With the source's description, every stream the container holds goes
    // in; without one the tool picks one stream of each kind.
    bool start(const QString &src, const QString &dst, const QString &videoCodec,
               const QString &audioCodec, const MediaDescription &description = {},
               const OutputChoices &choices = {});
    // The same, as ChoiceCheck::request() makes it.
    bool start(const ConversionRequest &request);
    bool stop(int msecs);
    // The same run without waiting on the tool: started or startFailed
    // follows (the fallback location is tried in between).
    void startAsync(const QString &src, const QString &dst, const QString &videoCodec,
                    const QString &audioCodec, const MediaDescription &description = {},
                    const OutputChoices &choices = {});
    void startAsync(const ConversionRequest &request);
    // Asks the tool to quit and ends it if it still runs after msecs, without
    // waiting; the run is not judged and what it wrote goes. cancelled follows
    // once no tool of the run is left.
    void cancel(int msecs);
    // Ends a tool that did not stop when asked.
    void kill();
    // Holds the run's tool where it is, or lets it go on (see
    // ChildProcess::setHeld). A held tool reads no quit key: cancel() and
    // stop() let it go on first.
    void hold(bool held);
    // The tool's process id, or 0 while none runs.
    qint64 toolProcessId() const;

    // The tool's argument list for a request; exposed for tests.
    // The container is the destination's extension.
    static QStringList buildArguments(const QString &src, const QString &dst,
                                      const QString &videoCodec, const QString &audioCodec,
                                      const MediaDescription &description = {},
                                      const OutputChoices &choices = {});

    // Where start() looks for the tool; an empty primary means the folder
    // beside the program, an empty fallback the contract's fixed path.
    void setToolLocations(const QString &primary, const QString &fallback);

    // What the current or last run has reported so far: the position reached
    // and the input's duration (0 while unknown), and everything it printed.
    qint64 positionMsecs() const;
    qint64 durationMsecs() const;
    QString output() const { return printed; }
    // The last line with any text that the tool printed in that run.
    QString lastLine() const;
    // Whether that run's tool crashed each time it was started again.
    bool toolCrashed() const;
    // Whether that run failed for leaving out a stream that was asked for;
    // its message then says so in plain words.
    bool streamsLeftOut() const { return leftOut; }
    // How many times that run encoded the file: under a size limit a file
    // that comes out too large is encoded once more at a lower rate. 0 while
    // the first encode has not ended.
    int encodes() const { return encodeCount; }

    // Under a size limit: the video's rate each encode is given instead of
    // the one worked out (encode counts from 1); for tests of what follows
    // an encode that comes out too large.
    void setRateOverride(std::function<qint64(int encode, qint64 rate)> override);

signals:
    void progress(double val);
    void completed();
    void aborted(QString err);
    void started();
    void startFailed();
    void cancelled();

private slots:
    void handleDataReceived(QByteArray data);
    void handleProgramEnded();
    void handleEnd();
    void handleStartFailed();

private:
    // Ends the run's tool, if it still runs, and removes what it wrote.
    void dropRun();
    // Sets up a run; the tool's argument list.
    QStringList prepareRun(const ConversionRequest &given);
    // A size limit that leaves the video too little: nothing runs.
    void refuseLimit();
    // Starts the next of a size limit's runs with the tool that ran the last.
    void continueRuns();
    // Whether the run's seek into the source gave damaged pictures, which
    // decoding the source from its start would not.
    bool seekGaveDamage() const;
    // The run again from the start, the part decoded from the source's start.
    void decodeFromStart();
    // The size limit's runs at videoRate; false where the rate is below any picture.
    bool planLimitedRuns();
    // Whether the written file keeps to the size limit; if not, an encode
    // at a lower rate has started (true) or err says why not.
    bool checkLimit(qint64 bytes, QString *err);
    QString primaryLocation() const;
    QString fallbackLocation() const;
    void endCancel();

    ChildProcess *channel = nullptr;
    QStringDecoder decoder{QStringDecoder::Utf8};
    std::unique_ptr<OutputParser> parser;
    std::unique_ptr<OutputFile> outputFile;
    QString printed;
    qint64 reportedPosition = -1;
    // What the run was asked for, to check what it wrote against.
    struct Request
    {
        QString container;
        QString videoCodec;
        QString audioCodec;
        MediaDescription description;
    } request;
    bool leftOut = false;

    // Under a size limit the encode is one or two runs of the tool (see
    // ToolArguments::limitedRuns); progress runs across them all.
    ConversionRequest limited;
    qint64 videoRate = 0;
    QList<QStringList> runs;
    int runIndex = 0;
    int encodeCount = 0;
    // The runs planned so far: those of each encode.
    int plannedRuns = 1;
    int doneRuns = 0;
    std::unique_ptr<QTemporaryDir> passFolder;
    QString runningTool;
    bool stopAsked = false;
    std::function<qint64(int, qint64)> rateOverride;

    QString primaryTool;
    QString fallbackTool;

    // Continuing: a size limit's next run is starting with the same tool.
    enum class Async { Idle, StartingPrimary, StartingFallback, Continuing, Running, Cancelling };
    Async async = Async::Idle;
    QStringList asyncArguments;
    QTimer *cancelTimer = nullptr;
};
