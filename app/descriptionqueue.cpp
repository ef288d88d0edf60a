#include "descriptionqueue.h"

#include <algorithm>

DescriptionQueue::DescriptionQueue(QObject *parent) : QObject(parent)
{
    connect(&describer, &BatchDescriber::described, this, &DescriptionQueue::handleDescribed);
}

void DescriptionQueue::setToolLocations(const QString &primary, const QString &fallback)
{
    describer.setToolLocations(primary, fallback);
}

void DescriptionQueue::setTimeout(int msecs)
{
    describer.setTimeout(msecs);
}

void DescriptionQueue::add(quint64 id, const QString &source)
{
    entries.append({id, source});
    schedule();
}

void DescriptionQueue::remove(quint64 id)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    if (it == entries.end())
        return;
    entries.erase(it);
    if (id == current()) {
        // Perhaps the tool is stuck on it: the run starts again without it.
        // One still to come in the run is read, and its description dropped.
        stopRun();
        schedule();
    }
}

void DescriptionQueue::clear()
{
    entries.clear();
    stopRun();
}

void DescriptionQueue::pause()
{
    paused = true;
    stopRun();
}

void DescriptionQueue::resume()
{
    paused = false;
    schedule();
}

bool DescriptionQueue::contains(quint64 id) const
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [id](const Entry &entry) { return entry.id == id; });
}

quint64 DescriptionQueue::current() const
{
    return handedDone < handed.size() ? handed.at(handedDone) : 0;
}

void DescriptionQueue::schedule()
{
    // Later, so that the sources of one drop, added one by one, share a run.
    if (scheduled)
        return;
    scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduled = false;
            next();
        },
        Qt::QueuedConnection);
}

void DescriptionQueue::next()
{
    if (paused || !handed.isEmpty() || entries.isEmpty())
        return;
    // A run's worth at a time: sources removed meanwhile cost one run at most.
    QStringList sources;
    for (const Entry &entry : std::as_const(entries)) {
        if (sources.size() == BatchDescriber::mostSources)
            break;
        handed.append(entry.id);
        sources.append(entry.source);
    }
    handedDone = 0;
    describer.describe(sources);
}

void DescriptionQueue::stopRun()
{
    handed.clear();
    handedDone = 0;
    describer.cancel();
}

void DescriptionQueue::handleDescribed(int index, const MediaDescription &description)
{
    if (index != handedDone || index >= handed.size())
        return;
    const quint64 id = handed.at(index);
    ++handedDone;
    if (handedDone == handed.size()) {
        handed.clear();
        handedDone = 0;
        schedule();
    }
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    if (it == entries.end())
        return; // removed meanwhile
    entries.erase(it);
    emit described(id, description);
}
