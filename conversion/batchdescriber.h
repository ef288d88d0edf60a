#pragma once

#include "mediadescription.h"
#include "sourcedescriber.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

#include <memory>

class QProcess;

// Describes many sources with few runs of the tool: one run takes several
// inputs ("-i" for each) and prints their descriptions in order, so the
// tool's start-up is paid once for them all. The tool stops at an input it
// cannot open; that source is then described alone, for the same words a run
// of its own gives, and the run goes on after it in a new one. Nothing here
// waits on the tool.
class BatchDescriber : public QObject
{
    Q_OBJECT

public:
    explicit BatchDescriber(QObject *parent = nullptr);
    ~BatchDescriber() override;

    // As for SourceDescriber.
    void setToolLocations(const QString &primary, const QString &fallback);
    // How long the tool may take over one source before it counts as
    // unreadable; a run gets this much again for each source it reads.
    void setTimeout(int msecs);

    // Starts describing the sources; described() follows once for each, in
    // their order, never before this returns. Drops the sources of an earlier
    // call not described yet.
    void describe(const QStringList &sources);
    // Drops what is under way; described() follows for none of it.
    void cancel();

    bool isBusy() const { return next < sources.size(); }

    // The most inputs a run gets, and the most characters of their names
    // together: Windows takes no command line past 32767 characters.
    static constexpr int mostSources = 32;
    static constexpr int mostCharacters = 16000;

signals:
    void described(int index, const MediaDescription &description);

private:
    void step();
    void startRun(int location);
    void handleReadyRead();
    void handleFinished();
    void handleTimeout();
    void handleAlone(const QString &source, const MediaDescription &description);
    void dropProcess();
    // Hands on the description of the source at next; false when whoever
    // heard it dropped or replaced this work.
    bool conclude(const MediaDescription &description);

    QString primaryTool;
    QString fallbackTool;
    int timeoutMsecs = SourceDescriber::defaultTimeoutMsecs;

    QStringList sources;
    int next = 0;     // the first source not described yet
    int runFirst = 0; // the sources of the run under way: [runFirst, runEnd)
    int runEnd = 0;
    QStringList runPaths; // as named to the tool, from runFirst on
    // Tells a queued step or answer from an outdated one.
    quint64 request = 0;
    bool stepQueued = false;
    QProcess *process = nullptr;
    int toolLocation = 0;
    std::unique_ptr<BatchReader> reader;
    QStringDecoder decoder{QStringDecoder::Utf8};
    QTimer timer;
    // For a source that stopped a run.
    SourceDescriber alone;
};
