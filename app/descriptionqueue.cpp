/*
 * Keeps a list of sources in the order given and hands them in batches to at most two describers.
 * Adding a source only posts a call to next(), which marks waiting entries as handed and shares
 * them between idle runs. Reports come back through handleDescribed(), which stores each
 * description in its entry, and flush() emits from the front only. A source that is read early is
 * thus held until those before it are done. Stopping a run unmarks its entries, so that a later
 * next() hands out those still without a description.
 */
#include "descriptionqueue.h"

#include <QThread>

#include <algorithm>

DescriptionQueue::DescriptionQueue(QObject *parent) : QObject(parent)
{
    setMostRuns(QThread::idealThreadCount());
}

void DescriptionQueue::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
    for (const std::unique_ptr<Run> &run : runs)
        run->describer.setToolLocations(primary, fallback);
}

void DescriptionQueue::setTimeout(int msecs)
{
    timeoutMsecs = msecs;
    for (const std::unique_ptr<Run> &run : runs)
        run->describer.setTimeout(msecs);
}

void DescriptionQueue::setMostRuns(int count)
{
    // A count of 0 gives one run, and 8 gives two.
    const size_t wanted = size_t(std::clamp(count, 1, 2));
    if (wanted == runs.size())
        return;
    // Without this the entries would stay marked as handed to runs that no longer exist, and would
    // hold up the queue for good.
    for (const std::unique_ptr<Run> &run : runs)
        stopRun(*run);
    runs.clear();
    while (runs.size() < wanted) {
        auto run = std::make_unique<Run>();
        run->describer.setToolLocations(primaryTool, fallbackTool);
        run->describer.setTimeout(timeoutMsecs);
        // The run lives on the heap, so this pointer stays good when the vector grows.
        Run *const that = run.get();
        connect(&run->describer, &BatchDescriber::described, this,
                [this, that](int index, const MediaDescription &description) {
                    handleDescribed(*that, index, description);
                });
        runs.push_back(std::move(run));
    }
    schedule();
}

void DescriptionQueue::add(quint64 id, const QString &source)
{
    // The id must not be 0, which Run::current() returns for an idle run.
    entries.append({id, source, false, std::nullopt});
    schedule();
}

void DescriptionQueue::remove(quint64 id)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    if (it == entries.end())
        return;
    // Asked before the erase, which makes the iterator invalid.
    const bool first = it == entries.begin();
    entries.erase(it);
    for (const std::unique_ptr<Run> &run : runs) {
        if (run->current() != id)
            continue;
        // Perhaps the tool is stuck on it: the run starts again without it.
        // One still to come in the run is read, and its description dropped.
        stopRun(*run);
        schedule();
    }
    // Those described behind it need not wait for it any more.
    if (first)
        flush();
}

void DescriptionQueue::clear()
{
    entries.clear();
    for (const std::unique_ptr<Run> &run : runs)
        stopRun(*run);
}

void DescriptionQueue::pause()
{
    paused = true;
    for (const std::unique_ptr<Run> &run : runs)
        stopRun(*run);
}

void DescriptionQueue::resume()
{
    paused = false;
    // A next() that came due during the pause did nothing, so another is posted.
    schedule();
}

bool DescriptionQueue::contains(quint64 id) const
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [id](const Entry &entry) { return entry.id == id; });
}

QList<quint64> DescriptionQueue::underWay() const
{
    QList<quint64> ids;
    for (const std::unique_ptr<Run> &run : runs) {
        if (const quint64 id = run->current())
            ids.append(id);
    }
    return ids;
}

DescriptionQueue::Entry *DescriptionQueue::find(quint64 id)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    return it == entries.end() ? nullptr : &*it;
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
    if (paused)
        return;
    std::vector<Run *> idle;
    for (const std::unique_ptr<Run> &run : runs) {
        if (run->handed.isEmpty())
            idle.push_back(run.get());
    }
    const auto waits = [](const Entry &entry) { return !entry.handed && !entry.description; };
    qsizetype waiting = std::count_if(entries.cbegin(), entries.cend(), waits);
    // The waiting sources are shared out between the idle runs, a run's worth
    // at most each: sources removed meanwhile cost one run at most.
    auto entry = entries.begin();
    for (size_t i = 0; i < idle.size() && waiting > 0; ++i) {
        // The share is rounded up over the runs left: 5 sources and 2 idle runs give (5 + 2 - 1) /
        // 2 = 3, then (2 + 1 - 1) / 1 = 2, as long as mostSources allows it.
        const qsizetype share = std::min<qsizetype>(BatchDescriber::mostSources,
                                                    (waiting + qsizetype(idle.size() - i) - 1) /
                                                        qsizetype(idle.size() - i));
        Run &run = *idle[i];
        QStringList sources;
        // The iterator is not reset between runs, so the next run goes on where this one stopped.
        for (; entry != entries.end() && sources.size() < share; ++entry) {
            if (!waits(*entry))
                continue;
            entry->handed = true;
            // Ids and sources are appended in step, so a report's index finds its id.
            run.handed.append(entry->id);
            sources.append(entry->source);
        }
        waiting -= sources.size();
        run.done = 0;
        run.describer.describe(sources);
    }
}

void DescriptionQueue::stopRun(Run &run)
{
    for (const quint64 id : std::as_const(run.handed)) {
        if (Entry *entry = find(id))
            entry->handed = false;
    }
    // Emptied before the cancel, so that a report arriving after this fails the index check in
    // handleDescribed().
    run.handed.clear();
    run.done = 0;
    run.describer.cancel();
}

void DescriptionQueue::handleDescribed(Run &run, int index, const MediaDescription &description)
{
    if (index != run.done || index >= run.handed.size())
        return;
    const quint64 id = run.handed.at(index);
    // Counted even if the source was removed, or the next index would not match.
    ++run.done;
    if (run.done == run.handed.size()) {
        run.handed.clear();
        run.done = 0;
        schedule();
    }
    Entry *entry = find(id);
    if (!entry)
        return; // removed meanwhile
    entry->description = description;
    flush();
}

void DescriptionQueue::flush()
{
    // Whoever hears a description may add, remove or clear: the front is
    // looked at again each time.
    while (!entries.isEmpty() && entries.constFirst().description) {
        // Taken out before the signal, so a listener that changes the list cannot touch this
        // entry, and contains() is already false for it.
        const Entry entry = entries.takeFirst();
        emit described(entry.id, *entry.description);
    }
}
