#pragma once

#include "mediadescription.h"

#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

class QProcess;

// Asks the converter tool to describe a source (the tool run with only its
// input) in the background and reads the answer. One source at a time: a new
// one drops the run under way, whose tool is killed. Nothing here waits on the
// tool, so the window never stalls.
class SourceDescriber : public QObject
{
    Q_OBJECT

public:
    explicit SourceDescriber(QObject *parent = nullptr);
    ~SourceDescriber() override;

    // Where the tool is looked for, as for the conversion job; empty means the
    // usual place.
    void setToolLocations(const QString &primary, const QString &fallback);
    // How long the tool may take before the source counts as unreadable.
    void setTimeout(int msecs) { timeoutMsecs = msecs; }

    // Starts describing source; described() follows, once. An empty source
    // only drops the run under way.
    void describe(const QString &source);
    // Drops the run under way; described() does not follow for it.
    void cancel();

    bool isBusy() const { return process != nullptr; }
    // The source of the run under way, or of the last description.
    QString source() const { return currentSource; }
    const MediaDescription &description() const { return lastDescription; }

    static constexpr int defaultTimeoutMsecs = 15000;

signals:
    void described(const QString &source, const MediaDescription &description);

private slots:
    void handleReadyRead();
    void handleFinished();
    void handleTimeout();

private:
    void startTool(int location);
    void dropProcess();
    void conclude(MediaDescription description);

    QString primaryTool;
    QString fallbackTool;
    int timeoutMsecs = defaultTimeoutMsecs;

    QString currentSource;
    QProcess *process = nullptr;
    int toolLocation = 0;
    std::unique_ptr<DescriptionReader> reader;
    QStringDecoder decoder{QStringDecoder::Utf8};
    QTimer timer;
    MediaDescription lastDescription;
};
