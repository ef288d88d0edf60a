#pragma once

#include "batchdescriber.h"
#include "mediadescription.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Describes the sources of a list in the background, in the order they were
// given, so that a dropped folder of hundreds of files does not start
// hundreds of tools: each run of the tool describes many of them, and at most
// one run a core goes at once (two at most: opening sources is mostly the
// tool's start-up and reading small headers). Each source is known by its
// row's id.
class DescriptionQueue : public QObject
{
    Q_OBJECT

public:
    explicit DescriptionQueue(QObject *parent = nullptr);

    // As for BatchDescriber.
    void setToolLocations(const QString &primary, const QString &fallback);
    void setTimeout(int msecs);

    // How many runs of the tool may go at once (at least one).
    void setMostRuns(int count);

    // Queues a source behind the others; its description follows in turn.
    // Sources added together go to the tools together, shared between them.
    void add(quint64 id, const QString &source);
    // The source goes from the queue and no description follows for it; the
    // tool, if it is reading that source now, is ended.
    void remove(quint64 id);
    void clear();
    // Ends the tool under way, keeping its sources in the queue; nothing is
    // described until resume().
    void pause();
    void resume();

    bool contains(quint64 id) const;
    // Sources not described yet, those under way included.
    int pending() const { return int(entries.size()); }
    // The ids whose sources are being described now, one for each run.
    QList<quint64> underWay() const;
    bool isPaused() const { return paused; }

signals:
    void described(quint64 id, const MediaDescription &description);

private:
    struct Entry
    {
        quint64 id = 0;
        QString source;
        bool handed = false; // to a run under way
        // Described, and held until those before it are.
        std::optional<MediaDescription> description;
    };
    struct Run
    {
        BatchDescriber describer;
        // The ids handed to the describer, in order; the first `done` of
        // them are described.
        QList<quint64> handed;
        int done = 0;

        quint64 current() const { return done < handed.size() ? handed.at(done) : 0; }
    };

    void schedule();
    void next();
    void stopRun(Run &run);
    void handleDescribed(Run &run, int index, const MediaDescription &description);
    Entry *find(quint64 id);
    // Tells the descriptions at the front of the queue, in its order.
    void flush();

    std::vector<std::unique_ptr<Run>> runs;
    QString primaryTool;
    QString fallbackTool;
    int timeoutMsecs = SourceDescriber::defaultTimeoutMsecs;
    QList<Entry> entries;
    bool scheduled = false;
    bool paused = false;
};
