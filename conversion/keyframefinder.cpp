/*
 * Runs the converter tool on one seek and works out from its output when the first video packet it
 * would copy is shown. find() clears the state and starts the tool's first location; when that one
 * cannot start, the second is tried. Standard output gathers in printed and standard error in
 * notes until the process ends or the timer runs out, and conclude() then emits found().
 * dropProcess() precedes each new run and each answer, so that a dropped process no longer reaches
 * this object.
 */
#include "keyframefinder.h"

#include "outputchoices.h"
#include "toolcontract.h"
#include "toollocations.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
// Reading one packet takes the tool little more than opening the source.
constexpr int timeoutMsecs = 15000;
} // namespace

KeyframeFinder::KeyframeFinder(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { conclude(-1); });
}

KeyframeFinder::~KeyframeFinder()
{
    // The process is a child, deleted only after this destructor, so its signals are cut off
    // first.
    dropProcess();
}

void KeyframeFinder::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
}

// Both maps name input 1, the one opened with the seek. The first output prints one packet's line
// for keyframeIn(); the second only decodes, so that complaints reach notes.
QStringList KeyframeFinder::arguments(const QString &source, qint64 fromMsecs)
{
    // The same two openings as the conversion, so that the seek lands alike;
    // the first second from there decoded besides, for the decoder's notes.
    return {QString::fromLatin1(ToolContract::runCode),
            source,
            QStringLiteral("-ss"),
            PartTimes::forTool(fromMsecs),
            QStringLiteral("-i"),
            source,
            QStringLiteral("-map"),
            QStringLiteral("1:v:0"),
            QStringLiteral("-c"),
            QStringLiteral("copy"),
            QStringLiteral("-frames:v"),
            QStringLiteral("1"),
            QStringLiteral("-f"),
            QStringLiteral("framecrc"),
            QStringLiteral("-"),
            QStringLiteral("-map"),
            QStringLiteral("1:v:0"),
            QStringLiteral("-t"),
            QStringLiteral("1"),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
}

qint64 KeyframeFinder::keyframeIn(const QString &printed, qint64 fromMsecs)
{
    // "#tb 0: 1/12800", then "0,     -32000,     -32000,      512, …": the
    // packet's time against the seek point, in the stream's time base.
    static const QRegularExpression timeBase(QStringLiteral(R"(^#tb 0: (\d+)/(\d+)\s*$)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression packet(QStringLiteral(R"(^0,\s*-?\d+,\s*(-?\d+),)"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch base = timeBase.match(printed);
    const QRegularExpressionMatch first = packet.match(printed);
    if (!base.hasMatch() || !first.hasMatch())
        return -1;
    const qint64 num = base.captured(1).toLongLong();
    const qint64 den = base.captured(2).toLongLong();
    if (num <= 0 || den <= 0)
        return -1;
    const qint64 pts = first.captured(1).toLongLong();
    // Rounded towards the earlier time: the part must not start after its keyframe.
    const qint64 offset = pts * num * 1000;
    // Plain division cuts towards zero, which is later for a negative offset: at 1/30000 a pts of
    // -1001 is -33.37 ms, which must give -34, not -33.
    const qint64 offsetMsecs = offset >= 0 ? offset / den : -((-offset + den - 1) / den);
    // Never below 0, since a negative result means that no keyframe was found.
    return qMax<qint64>(fromMsecs + offsetMsecs, 0);
}

void KeyframeFinder::find(const QString &source, qint64 fromMsecs)
{
    dropProcess();
    currentSource = source;
    currentFrom = fromMsecs;
    printed.clear();
    notes.clear();
    startTool(0);
}

void KeyframeFinder::cancel()
{
    dropProcess();
}

void KeyframeFinder::startTool(int location)
{
    const QStringList tools = ToolLocations::candidates(primaryTool, fallbackTool);
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this] { printed += process->readAllStandardOutput(); });
    connect(process, &QProcess::readyReadStandardError, this,
            [this] { notes.read(process->readAllStandardError()); });
    connect(process, &QProcess::finished, this, [this] {
        printed += process->readAllStandardOutput();
        notes.read(process->readAllStandardError());
        conclude(keyframeIn(QString::fromUtf8(printed), currentFrom));
    });
    connect(process, &QProcess::errorOccurred, this, [this, location](QProcess::ProcessError e) {
        // A crash is followed by finished(), which gives the answer; a failed start is not.
        if (e != QProcess::FailedToStart)
            return;
        dropProcess();
        if (location == 0)
            startTool(1);
        else
            QTimer::singleShot(0, this,
                               [this] { emit found(currentSource, currentFrom, -1, false); });
    });
    // Started before the process: a failure reported from within start() stops the timer through
    // dropProcess(), while a timer started later would run on and answer again.
    timer.start(timeoutMsecs);
    process->start(tools.at(location), arguments(currentSource, currentFrom));
}

void KeyframeFinder::conclude(qint64 keyframeMsecs)
{
    // Dropped before the signal, so isBusy() is already false for its receivers.
    dropProcess();
    emit found(currentSource, currentFrom, keyframeMsecs, keyframeMsecs >= 0 && notes.said());
}

void KeyframeFinder::dropProcess()
{
    timer.stop();
    if (!process)
        return;
    QProcess *const old = process;
    process = nullptr;
    old->disconnect(this);
    if (old->state() != QProcess::NotRunning) {
        old->kill();
        // Deleting a running QProcess waits for it to end, so the deletion is left to its
        // finished().
        connect(old, &QProcess::finished, old, &QObject::deleteLater);
    } else {
        old->deleteLater();
    }
}
