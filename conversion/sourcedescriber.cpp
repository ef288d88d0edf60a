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
    primaryTool = primary;
    fallbackTool = fallback;
}

void SourceDescriber::describe(const QString &source)
{
    dropProcess();
    currentSource = source;
    if (source.isEmpty())
        return;

    // Only a file on disk is handed to the tool: a typed name such as
    // "http://…" or "pipe:" would make it fetch or read something else. The
    // absolute path keeps a name with a colon from reading as a protocol.
    const QFileInfo file(source);
    if (!file.exists()) {
        MediaDescription missing;
        missing.problem = MediaDescription::Problem::Missing;
        // Queued, so that a caller sees the signal after describe() returns,
        // as it does for a real run.
        QMetaObject::invokeMethod(
            this,
            [this, source, missing] {
                if (currentSource == source && !process)
                    conclude(missing);
            },
            Qt::QueuedConnection);
        return;
    }
    reader = std::make_unique<DescriptionReader>(file.absoluteFilePath());
    decoder.resetState();
    startTool(0);
}

void SourceDescriber::cancel()
{
    dropProcess();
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
    process->start(tools.at(location), {QString::fromLatin1(ToolContract::runCode),
                                        QFileInfo(currentSource).absoluteFilePath()});
}

void SourceDescriber::handleReadyRead()
{
    if (!process)
        return;
    const QString text = decoder.decode(process->readAllStandardOutput());
    reader->feed(text);
}

void SourceDescriber::handleFinished()
{
    handleReadyRead();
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
    reader.reset();
    lastDescription = std::move(description);
    emit described(currentSource, lastDescription);
}
