#include "batchdescriber.h"

#include "toolcontract.h"
#include "toollocations.h"

#include <QFileInfo>
#include <QProcess>

BatchDescriber::BatchDescriber(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &BatchDescriber::handleTimeout);
    connect(&alone, &SourceDescriber::described, this, &BatchDescriber::handleAlone);
}

BatchDescriber::~BatchDescriber()
{
    dropProcess();
    // Tools killed earlier whose end has not been collected yet.
    for (QProcess *old : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        old->disconnect();
        old->kill();
        old->waitForFinished();
    }
}

void BatchDescriber::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
    alone.setToolLocations(primary, fallback);
}

void BatchDescriber::setTimeout(int msecs)
{
    timeoutMsecs = msecs;
    alone.setTimeout(msecs);
}

void BatchDescriber::describe(const QStringList &list)
{
    cancel();
    sources = list;
    // Queued, so that no description comes before this returns.
    QMetaObject::invokeMethod(
        this,
        [this, asked = request] {
            if (request == asked)
                step();
        },
        Qt::QueuedConnection);
}

void BatchDescriber::cancel()
{
    dropProcess();
    alone.cancel();
    reader.reset();
    sources.clear();
    runPaths.clear();
    next = runFirst = runEnd = 0;
    ++request;
}

void BatchDescriber::step()
{
    while (next < sources.size() && !process && !alone.isBusy()) {
        // As when describing one source: only a file on disk goes to the tool
        // (not "http://…" or "pipe:"), by its absolute path, which no option
        // or protocol name begins like.
        if (!QFileInfo::exists(sources.at(next))) {
            MediaDescription missing;
            missing.problem = MediaDescription::Problem::Missing;
            if (!conclude(missing))
                return;
            continue;
        }
        runFirst = next;
        runPaths.clear();
        qsizetype characters = 0;
        for (int i = next; i < sources.size() && runPaths.size() < mostSources; ++i) {
            const QFileInfo file(sources.at(i));
            if (!file.exists())
                break;
            const QString path = file.absoluteFilePath();
            characters += path.size() + 6; // "-i", quotes and spaces
            if (!runPaths.isEmpty() && characters > mostCharacters)
                break;
            runPaths.append(path);
        }
        runEnd = runFirst + int(runPaths.size());
        reader = std::make_unique<BatchReader>(runPaths);
        decoder.resetState();
        startRun(0);
        return;
    }
}

void BatchDescriber::startRun(int location)
{
    toolLocation = location;
    const QStringList tools = ToolLocations::candidates(primaryTool, fallbackTool);
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The tool reads keys from its input; it gets none.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &BatchDescriber::handleReadyRead);
    connect(process, &QProcess::finished, this, &BatchDescriber::handleFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        dropProcess();
        if (toolLocation == 0) {
            startRun(1);
            return;
        }
        // No tool reads any source of this run.
        reader.reset();
        while (next < runEnd) {
            MediaDescription none;
            none.problem = MediaDescription::Problem::NoTool;
            if (!conclude(none))
                return;
        }
        step();
    });
    QStringList arguments;
    for (const QString &path : std::as_const(runPaths)) {
        arguments << (arguments.isEmpty() ? QString::fromLatin1(ToolContract::runCode)
                                          : QStringLiteral("-i"))
                  << path;
    }
    timer.start(timeoutMsecs);
    process->start(tools.at(location), arguments);
}

void BatchDescriber::handleReadyRead()
{
    if (!process)
        return;
    const QString text = decoder.decode(process->readAllStandardOutput());
    const QList<MediaDescription> complete = reader->feed(text);
    if (complete.isEmpty())
        return;
    const bool all = reader->isComplete();
    if (all) {
        // What the tool prints after its last description is of no use,
        // and its way out takes a while.
        dropProcess();
        reader.reset();
    } else {
        timer.start(timeoutMsecs);
    }
    for (const MediaDescription &description : complete) {
        if (!conclude(description))
            return;
    }
    if (all)
        step();
}

void BatchDescriber::handleFinished()
{
    QProcess *const ended = process;
    handleReadyRead();
    // Concluded by what was left to read, or dropped by whoever heard of it.
    if (!ended || process != ended)
        return;
    dropProcess();
    const MediaDescription description = reader->finish();
    reader.reset();
    if (next > runFirst) {
        // The tool stopped at this source, its later inputs unread. Alone, it
        // gets the words a run of its own gives it; the rest go on after it.
        alone.describe(sources.at(next));
        return;
    }
    // The run's first input: the tool's words are those of a run of its own.
    if (conclude(description))
        step();
}

void BatchDescriber::handleAlone(const QString &source, const MediaDescription &description)
{
    if (next >= sources.size() || sources.at(next) != source)
        return;
    if (conclude(description))
        step();
}

void BatchDescriber::handleTimeout()
{
    if (!process)
        return;
    // The source under way is given up; the run goes on after it.
    dropProcess();
    reader.reset();
    MediaDescription late;
    late.problem = MediaDescription::Problem::TimedOut;
    if (conclude(late))
        step();
}

bool BatchDescriber::conclude(const MediaDescription &description)
{
    const quint64 asked = request;
    const int index = next++;
    emit described(index, description);
    return request == asked;
}

void BatchDescriber::dropProcess()
{
    timer.stop();
    if (!process)
        return;
    QProcess *const old = process;
    process = nullptr;
    old->disconnect(this);
    if (old->state() == QProcess::NotRunning) {
        old->deleteLater();
        return;
    }
    // Killed without waiting: the object goes once the tool's end is collected.
    connect(old, &QProcess::finished, old, &QObject::deleteLater);
    old->kill();
}
