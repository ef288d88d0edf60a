#pragma once

#include "sizeestimate.h"
#include "toolarguments.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

// Sizes the streams that only an encode can size: a few short pieces spread
// through the part are encoded by the tool with the real run's arguments for
// those streams, and what they weigh is scaled to the part's length. The
// pieces are written nowhere; the tool lists their packets. Runs in the
// background, one piece at a time; a new request drops the one under way.
class SizeSampler : public QObject
{
    Q_OBJECT

public:
    // A stretch of the source, in the source's time.
    struct Piece
    {
        qint64 fromMsecs = 0;
        qint64 lengthMsecs = 0;
        bool operator==(const Piece &other) const
        {
            return fromMsecs == other.fromMsecs && lengthMsecs == other.lengthMsecs;
        }
    };

    // What one piece weighed, per sampled stream in the order asked for.
    struct Weighed
    {
        QList<qint64> bytes;
        // From the packets' own durations; 0 where the tool gave none.
        QList<qint64> durationMsecs;
    };

    explicit SizeSampler(QObject *parent = nullptr);
    ~SizeSampler() override;

    void setToolLocations(const QString &primary, const QString &fallback);

    // sampled() follows, once, never before this returns.
    void sample(const ConversionRequest &request, const SizeEstimate &estimate);
    // Ends the tool at once; nothing follows.
    void cancel();
    bool isBusy() const;

    // Where the pieces of a part lie: a short part is encoded whole (exact),
    // a longer one in 3 to 6 pieces of 2 to 10 s that together take about a
    // twentieth of it.
    static QList<Piece> pieces(qint64 partFromMsecs, qint64 partMsecs);
    // The tool's arguments for one piece: the real run's for these streams alone.
    static QStringList arguments(const ConversionRequest &request, const QList<int> &streams,
                                 const Piece &piece);
    // What the tool listed (ffmpeg's framecrc lines) for that many streams.
    static Weighed weighed(const QString &printed, int streams);
    // The rates found, set on the estimate: each stream's mean over the
    // pieces, with a spread where they differ a lot.
    static void conclude(SizeEstimate *estimate, const QList<int> &streams,
                         const QList<Piece> &pieces, const QList<Weighed> &results);

    // Shortest and longest piece, and the share of the part they take together.
    static constexpr qint64 shortestPieceMsecs = 2000;
    static constexpr qint64 longestPieceMsecs = 10000;

signals:
    // The estimate given, its sampled streams' rates set; as it was when the
    // tool could not encode the pieces.
    void sampled(const SizeEstimate &estimate);

private:
    void startPiece();
    void startTool(int location);
    void pieceEnded();
    void finish(bool measured);
    void dropProcess();

    QString primaryTool;
    QString fallbackTool;
    int toolLocation = 0;
    ConversionRequest request;
    SizeEstimate estimate;
    QList<int> streams;
    QList<Piece> planned;
    QList<Weighed> results;
    QProcess *process = nullptr;
    QByteArray printed;
    QTimer timer;
    // Counts requests, so that a queued answer of a dropped one is not given.
    quint64 generation = 0;
    bool running = false;
};
