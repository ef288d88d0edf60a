#pragma once

#include "cliarguments.h"
#include "clireporter.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class BatchModel;
class BatchRunner;
class DescriptionQueue;
class SizeSampler;
struct MediaDescription;

// One run of ostrevan-cli: the files of its sources in a list, described,
// then converted by the list's runner as the window's list converts them;
// or, for --describe, only described; for --estimate, described and sized. What happens is told to
// the reporter.
class CliSession : public QObject
{
    Q_OBJECT

public:
    enum ExitCode { Converted = 0, SomeFailed = 1, UsageError = 2, Stopped = 130 };

    CliSession(const CliRequest &request, CliReporter *reporter, QObject *parent = nullptr);
    ~CliSession() override;

    // Where the tool is looked for; empty means as the window looks.
    void setToolLocations(const QString &primary, const QString &fallback);

    // finished(code) follows, never before this returns.
    void start();
    // Stops as the window's Stop does: each converting file's tool is asked
    // to quit, ended if it does not, and what it wrote goes; finished(Stopped)
    // follows once no tool is left.
    void stop();

signals:
    void finished(int code);

private:
    void startDescribing();
    void startConverting();
    void handleRowsChanged(int first, int last);
    void handleDescribed(quint64 id, const MediaDescription &description);
    void estimate(const QString &source, const MediaDescription &description);
    // --estimate: the next estimate in line is sampled where it needs it, then told.
    void nextEstimate();
    void handleSampled(const SizeEstimate &sized);
    // Nothing is left to describe or to size.
    bool allEstimated() const;
    void handleRunEnded();
    // With a part or a size limit asked for, every source is judged once all
    // are described, before anything is written.
    bool hasPart() const;
    void checkParts();
    void end(int code);
    CliReporter::File fileAt(int index) const;
    CliReporter::Keeps keepsOf(const MediaDescription &description) const;

    CliRequest request;
    CliReporter *reporter;
    BatchModel *model;
    DescriptionQueue *queue;
    BatchRunner *runner;
    SizeSampler *sampler;
    // --estimate: sources sized from their descriptions, told in that order
    // once their sampling is done.
    struct Estimate
    {
        QString source;
        MediaDescription description;
        ConversionRequest request;
        SizeEstimate size;
    };
    QList<Estimate> estimates;
    QElapsedTimer clock;
    // What each row was last seen doing, and since when it converts.
    QHash<quint64, int> seenState;
    QHash<quint64, QElapsedTimer> startedAt;
    // Sources named that are not there; they count as failed.
    int missing = 0;
    // --describe, --estimate: sources the tool could not read (or, with a part
    // that cannot be cut from them, size).
    int unreadable = 0;
    bool awaitingCheck = false;
    bool stopping = false;
    bool ended = false;
};
