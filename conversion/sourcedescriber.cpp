#include "sourcedescriber.h"

#include "toolcontract.h"
#include "toollocations.h"

#include <QFileInfo>
#include <QProcess>

SourceDescriber::SourceDescriber(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &SourceDescriber::handleTimeout);
}

SourceDescriber::~SourceDescriber()
{
    dropProcess();
    // Tools killed earlier whose end has not been collected yet: collect it
    // here (they are killed, so this is short), leaving no zombie behind.
    for (QProcess *old : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        old->disconnect();
        old->kill();
        old->waitForFinished();
    }
}

void SourceDescriber::setToolLocations(const QString &primary, const QString &fallback)
{
    if (primary != primaryTool || fallback != fallbackTool)
        cache.clear(); // another tool may read sources otherwise
    primaryTool = primary;
    fallbackTool = fallback;
}

void SourceDescriber::describe(const QString &source)
{
    dropProcess();
    reader.reset();
    ++request;
    currentSource = source;
    if (source.isEmpty())
        return;

    // Queued, so that a caller sees the signal after describe() returns, as it
    // does for a real run.
    const auto answerLater = [this, source](const MediaDescription &description) {
        QMetaObject::invokeMethod(
            this,
            [this, source, description, asked = request] {
                if (request == asked && currentSource == source && !process)
                    conclude(description);
            },
            Qt::QueuedConnection);
    };

    // Only a file on disk is handed to the tool: a typed name such as
    // "http://…" or "pipe:" would make it fetch or read something else. The
    // absolute path keeps a name with a colon from reading as a protocol.
    const QFileInfo file(source);
    if (!file.exists()) {
        MediaDescription missing;
        missing.problem = MediaDescription::Problem::Missing;
        answerLater(missing);
        return;
    }
    currentFile = stateOf(source);
    for (qsizetype i = cache.size() - 1; i >= 0; --i) {
        if (cache.at(i).file == currentFile) {
            cache.move(i, cache.size() - 1);
            answerLater(cache.last().description);
            return;
        }
    }
    reader = std::make_unique<DescriptionReader>(file.absoluteFilePath());
    decoder.resetState();
    startTool(0);
}

SourceDescriber::FileState SourceDescriber::stateOf(const QString &path)
{
    const QFileInfo file(path);
    return {file.absoluteFilePath(), file.size(), file.lastModified()};
}

void SourceDescriber::cancel()
{
    dropProcess();
    ++request;
    currentSource.clear();
}

void SourceDescriber::startTool(int location)
{
    toolLocation = location;
    const QStringList tools = ToolLocations::candidates(primaryTool, fallbackTool);
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The tool reads keys from its input; it gets none.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &SourceDescriber::handleReadyRead);
    connect(process, &QProcess::finished, this, &SourceDescriber::handleFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        dropProcess();
        if (toolLocation == 0) {
            startTool(1);
            return;
        }
        MediaDescription none;
        none.problem = MediaDescription::Problem::NoTool;
        conclude(none);
    });
    timer.start(timeoutMsecs);
    process->start(tools.at(location),
                   {QString::fromLatin1(ToolContract::runCode), currentFile.path});
}

void SourceDescriber::handleReadyRead()
{
    if (!process)
        return;
    const QString text = decoder.decode(process->readAllStandardOutput());
    reader->feed(text);
    if (!reader->isComplete())
        return;
    // What the tool prints after its description is of no use here, and its
    // way out takes a while: the description is not kept waiting for it.
    dropProcess();
    reader->finish();
    conclude(reader->description());
}

void SourceDescriber::handleFinished()
{
    QProcess *const ended = process;
    handleReadyRead();
    // Concluded by what was left to read; whoever heard it may have started
    // describing another source already.
    if (!ended || process != ended)
        return;
    dropProcess();
    reader->finish();
    conclude(reader->description());
}

void SourceDescriber::handleTimeout()
{
    if (!process)
        return;
    dropProcess();
    MediaDescription late;
    late.problem = MediaDescription::Problem::TimedOut;
    conclude(late);
}

void SourceDescriber::dropProcess()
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

void SourceDescriber::conclude(MediaDescription description)
{
    // Only a whole description is kept: a missing tool, a time limit or a
    // tool cut short may be gone the next time.
    if (reader && reader->isComplete() && description.readable) {
        cache.removeIf([&](const Cached &c) { return c.file.path == currentFile.path; });
        if (cache.size() >= cachedDescriptions)
            cache.removeFirst();
        cache.append({currentFile, description});
    }
    reader.reset();
    lastDescription = std::move(description);
    emit described(currentSource, lastDescription);
}
