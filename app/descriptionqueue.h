#pragma once

#include "batchdescriber.h"
#include "mediadescription.h"

#include <QList>
#include <QObject>
#include <QString>

// Describes the sources of a list in the background, one tool at a time and
// in the order they were given, so that a dropped folder of hundreds of files
// does not start hundreds of tools; each run of the tool describes many of
// them. Each source is known by its row's id.
class DescriptionQueue : public QObject
{
    Q_OBJECT

public:
    explicit DescriptionQueue(QObject *parent = nullptr);

    // As for BatchDescriber.
    void setToolLocations(const QString &primary, const QString &fallback);
    void setTimeout(int msecs);

    // Queues a source behind the others; its description follows in turn.
    // Sources added together go to the tool together.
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
    // Sources not described yet, the one under way included.
    int pending() const { return int(entries.size()); }
    // The id whose source is being described now, or 0.
    quint64 current() const;
    bool isPaused() const { return paused; }

signals:
    void described(quint64 id, const MediaDescription &description);

private:
    struct Entry
    {
        quint64 id = 0;
        QString source;
    };

    void schedule();
    void next();
    void stopRun();
    void handleDescribed(int index, const MediaDescription &description);

    BatchDescriber describer;
    QList<Entry> entries;
    // The ids handed to the describer, in order; the first `handedDone` of
    // them are described.
    QList<quint64> handed;
    int handedDone = 0;
    bool scheduled = false;
    bool paused = false;
};
