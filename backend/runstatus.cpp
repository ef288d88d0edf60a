#include "runstatus.h"

#include "progresswords.h"

#include <algorithm>

RunStatus *runStatusInstance = nullptr;

RunStatus::RunStatus(QObject *parent) : QObject(parent)
{
    runStatusInstance = this;
}

RunStatus::~RunStatus()
{
    if (runStatusInstance == this)
        runStatusInstance = nullptr;
}

int RunStatus::percent() const
{
    // 100 only once every file has ended.
    if (listRun)
        return isRunning ? int(std::clamp(listPart * 100, 0.0, 100.0)) : -1;
    if (!isRunning || durationMsecs <= 0)
        return -1;
    return ProgressWords::percentOf(positionMsecs, durationMsecs);
}

QString RunStatus::barText() const
{
    // The bar keeps its fill after Stop; without a word it would pass for a
    // run that hangs.
    if (stopped)
        return tr("Stopped");
    if (!isRunning || !reported)
        return {};
    if (listRun) {
        //: A list's run on the progress bar: files that have ended (converted
        //: or failed) of the run's files, then its percent ("3 of 12 · 42 %").
        const QString shown = tr("%1 of %2 · %3")
                                  .arg(QString::number(listFinished), QString::number(listTotal),
                                       tr("%1 %").arg(percent()));
        //: A paused list's run on the progress bar ("Paused · 3 of 12 · 42 %").
        return paused ? tr("Paused · %1").arg(shown) : shown;
    }
    return describe(positionMsecs, durationMsecs, elapsedMsecs);
}

void RunStatus::begin()
{
    clock.start();
    isRunning = true;
    reported = false;
    stopped = false;
    paused = false;
    listRun = false;
    positionMsecs = durationMsecs = elapsedMsecs = 0;
    emit changed();
}

void RunStatus::beginList(int total)
{
    clock.start();
    isRunning = true;
    // A list always has a share to show, from its start.
    reported = true;
    stopped = false;
    paused = false;
    listRun = true;
    listFinished = 0;
    listTotal = std::max(total, 0);
    listPart = 0;
    positionMsecs = durationMsecs = elapsedMsecs = 0;
    emit changed();
}

void RunStatus::reportList(int finished, int total, double share)
{
    if (!isRunning || !listRun)
        return;
    // NaN would fail every comparison; it counts as nothing done.
    share = share == share ? std::clamp(share, 0.0, 1.0) : 0.0;
    if (finished == listFinished && total == listTotal && share == listPart)
        return;
    listFinished = finished;
    listTotal = total;
    listPart = share;
    emit changed();
}

void RunStatus::setPaused(bool value)
{
    if (!isRunning || paused == value)
        return;
    paused = value;
    emit changed();
}

void RunStatus::report(qint64 position, qint64 duration, qint64 elapsed)
{
    if (!isRunning)
        return;
    reported = true;
    positionMsecs = std::max<qint64>(position, 0);
    durationMsecs = std::max<qint64>(duration, 0);
    elapsedMsecs = elapsed >= 0 ? elapsed : clock.elapsed();
    emit changed();
}

void RunStatus::end(const QString &output, const QString &cause)
{
    finish(output, cause, false);
}

void RunStatus::stop(const QString &output)
{
    finish(output, QString(), true);
}

void RunStatus::finish(const QString &output, const QString &cause, bool byUser)
{
    isRunning = false;
    paused = false;
    stopped = byUser;
    emit changed();
    if (lastOutput != output || lastCause != cause) {
        lastOutput = output;
        lastCause = cause;
        emit outputChanged();
    }
}
