#pragma once

#include "mediadescription.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

class QProcess;

// Asks the converter tool to describe a source (the tool run with only its
// input) in the background and reads the answer. One source at a time: a new
// one drops the run under way, whose tool is killed. Nothing here waits on the
// tool, so the window never stalls. The tool is ended as soon as its
// description is complete, and a file described before (same path, size and
// time of change) is not run again.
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

    // Starts describing source; described() follows, once, never before this
    // returns. An empty source only drops the run under way.
    void describe(const QString &source);
    // Drops the run under way; described() does not follow for it.
    void cancel();

    bool isBusy() const { return process != nullptr; }
    // The source of the run under way, or of the last description.
    QString source() const { return currentSource; }
    const MediaDescription &description() const { return lastDescription; }

    static constexpr int defaultTimeoutMsecs = 15000;
    // Descriptions kept for files chosen again.
    static constexpr int cachedDescriptions = 16;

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

    // What a file was when it was described; a change of either means anew.
    struct FileState
    {
        QString path;
        qint64 size = -1;
        QDateTime changed;
        bool operator==(const FileState &other) const
        {
            return path == other.path && size == other.size && changed == other.changed;
        }
    };
    static FileState stateOf(const QString &path);
    struct Cached
    {
        FileState file;
        MediaDescription description;
    };

    QString primaryTool;
    QString fallbackTool;
    int timeoutMsecs = defaultTimeoutMsecs;

    QString currentSource;
    FileState currentFile;
    // Tells a queued answer from an outdated one.
    quint64 request = 0;
    QList<Cached> cache; // the most recent last
    QProcess *process = nullptr;
    int toolLocation = 0;
    std::unique_ptr<DescriptionReader> reader;
    QStringDecoder decoder{QStringDecoder::Utf8};
    QTimer timer;
    MediaDescription lastDescription;
};
