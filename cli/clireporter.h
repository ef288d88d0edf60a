#pragma once

#include "failureexplanation.h"
#include "mediadescription.h"
#include "sizeestimate.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdio>

class QJsonObject;

// What ostrevan-cli prints. On a terminal each converting file has a line
// that changes in place and ends as the file's outcome; elsewhere a plain
// line per event; with --json one JSON object a line and nothing else.
class CliReporter : public QObject
{
    Q_OBJECT

public:
    enum class Form { Terminal, Plain, Json };

    // A file of the run: its place in the list and its names.
    struct File
    {
        quint64 id = 0;
        int number = 0;
        int total = 0;
        QString source;
        QString destination;
        // How many times the file was encoded, once it has ended.
        int encodes = 0;
    };

    // What each container would keep of a source, by extension; an empty
    // note keeps everything.
    using Keeps = QList<QPair<QString, QString>>;

    CliReporter(Form form, bool quiet, FILE *out = stdout, QObject *parent = nullptr);
    ~CliReporter() override;

    // Terminal when standard output is one, else plain; JSON when asked.
    static Form formFor(bool json);

    // keeps is given for --describe; without it the description is told in
    // JSON alone.
    void described(const QString &source, const MediaDescription &description,
                   const Keeps *keeps = nullptr);
    // --estimate: how large the source's converted file would be.
    void estimated(const QString &source, const MediaDescription &description,
                   const SizeEstimate &estimate);
    void started(const File &file);
    // detail is the list's own words for the row ("42 % · 0:12 left").
    void progress(const File &file, qint64 positionMsecs, qint64 durationMsecs,
                  const QString &detail);
    void done(const File &file, qint64 bytes, qint64 msecs, const QString &detail);
    void failed(const File &file, const FailureExplanation &failure);
    void stopped(const File &file);
    void summary(int converted, int failed, int stopped, qint64 msecs);
    // The containers and codec labels.
    void choices();
    // A line for the user (files left out, a folder made); not in JSON.
    void note(const QString &text);

    // The failure's kind as --json names it: "codec-refused", "source-missing", …
    static QString causeName(FailureExplanation::Kind kind);

private:
    void emitJson(const QJsonObject &object);
    void write(const QString &text);
    QString label(const File &file) const;
    // Terminal: settled lines go above, the live ones are drawn again below them.
    void settle(quint64 id, const QString &text);
    void redraw();
    void scheduleRedraw();

    Form form;
    bool quiet;
    FILE *out;
    // Terminal: lines of files under way, in the order they started.
    QList<quint64> live;
    QHash<quint64, QString> liveText;
    QStringList settled;
    int drawn = 0;
    QTimer redrawTimer;
    // Plain: the last tenth of a file's run told. Json: when its progress was last told.
    QHash<quint64, int> toldTenth;
    QHash<quint64, QElapsedTimer> toldAt;
};
