#include "descriptionqueue.h"

#include <algorithm>

DescriptionQueue::DescriptionQueue(QObject *parent) : QObject(parent)
{
    connect(&describer, &SourceDescriber::described, this, &DescriptionQueue::handleDescribed);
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
    next();
}

void DescriptionQueue::remove(quint64 id)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    if (it == entries.end())
        return;
    entries.erase(it);
    if (id == underWay) {
        underWay = 0;
        describer.cancel();
        next();
    }
}

void DescriptionQueue::clear()
{
    entries.clear();
    underWay = 0;
    describer.cancel();
}

void DescriptionQueue::pause()
{
    paused = true;
    underWay = 0;
    describer.cancel();
}

void DescriptionQueue::resume()
{
    paused = false;
    next();
}

bool DescriptionQueue::contains(quint64 id) const
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [id](const Entry &entry) { return entry.id == id; });
}

void DescriptionQueue::next()
{
    if (paused || underWay != 0 || entries.isEmpty())
        return;
    underWay = entries.first().id;
    describer.describe(entries.first().source);
}

void DescriptionQueue::handleDescribed(const QString &source, const MediaDescription &description)
{
    if (underWay == 0 || entries.isEmpty() || entries.first().id != underWay ||
        entries.first().source != source)
        return;
    entries.removeFirst();
    const quint64 id = underWay;
    underWay = 0;
    // The next tool starts first: whoever hears of this one may stop or
    // clear the queue, and that must reach the new run too.
    next();
    emit described(id, description);
}
