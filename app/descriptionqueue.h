#pragma once

#include "mediadescription.h"
#include "sourcedescriber.h"

#include <QList>
#include <QObject>
#include <QString>

// Describes the sources of a list in the background, one tool at a time and
// in the order they were given, so that a dropped folder of hundreds of files
// does not start hundreds of tools. Each source is known by its row's id.
class DescriptionQueue : public QObject
{
    Q_OBJECT

public:
    explicit DescriptionQueue(QObject *parent = nullptr);

    // As for SourceDescriber.
    void setToolLocations(const QString &primary, const QString &fallback);
    void setTimeout(int msecs);

    // Queues a source behind the others; its description follows in turn.
    void add(quint64 id, const QString &source);
    // The source goes from the queue; its tool, if it is being described, is
    // ended and no description follows for it.
    void remove(quint64 id);
    void clear();
    // Ends the tool under way, keeping its source first in the queue; nothing
    // is described until resume().
    void pause();
    void resume();

    bool contains(quint64 id) const;
    // Sources not described yet, the one under way included.
    int pending() const { return int(entries.size()); }
    // The id whose source is being described now, or 0.
    quint64 current() const { return underWay; }
    bool isPaused() const { return paused; }

signals:
    void described(quint64 id, const MediaDescription &description);

private:
    struct Entry
    {
        quint64 id = 0;
        QString source;
    };

    void next();
    void handleDescribed(const QString &source, const MediaDescription &description);

    SourceDescriber describer;
    QList<Entry> entries;
    // The first entry's id while the describer has it.
    quint64 underWay = 0;
    bool paused = false;
};
