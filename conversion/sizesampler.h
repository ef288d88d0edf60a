#pragma once

#include "outputparser.h"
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
// background, several pieces to a run of the tool; a new request drops the
// one under way.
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

    // What one sampled stream of one piece weighed.
    struct Weighed
    {
        qint64 bytes = 0;
        // From the packets' own durations; 0 where the tool gave none.
        qint64 durationMsecs = 0;
        int packets = 0;
        // The first packet, a keyframe every encoder starts with.
        qint64 firstBytes = 0;
        // Keyframes after the first: the encoder's own, at cuts or at its interval.
        int laterKeyframes = 0;
    };

    explicit SizeSampler(QObject *parent = nullptr);
    ~SizeSampler() override;

    void setToolLocations(const QString &primary, const QString &fallback);

    // sampled() follows, once, never before this returns.
    void sample(const ConversionRequest &request, const SizeEstimate &estimate);
    // Ends the tool at once; nothing follows.
    void cancel();
    bool isBusy() const;

    // Where the pieces of a part lie: a very short part is encoded whole
    // (exact), a longer one in 3 to 6 pieces of 1 to 10 s that together take
    // about a twenty-fifth of it.
    static QList<Piece> pieces(qint64 partFromMsecs, qint64 partMsecs);
    // The pieces given to each run of the tool: a run starts the encoders of
    // all its pieces at once, so large pictures get a run each.
    static QList<QList<Piece>> runs(const QList<Piece> &pieces, const MediaDescription &source);
    // The tool's arguments for one run: the real run's for these streams
    // alone, each piece an opening of the source of its own.
    static QStringList arguments(const ConversionRequest &request, const QList<int> &streams,
                                 const QList<Piece> &pieces);
    // One piece of the source decoded from its start, as the real run reads
    // it: for sources whose pictures do not decode where a seek lands.
    static QStringList argumentsFromStart(const ConversionRequest &request,
                                          const QList<int> &streams, const Piece &piece);
    // Parts that end up to this far into the source are decoded from its
    // start when a seek gives damaged pictures: decoding costs far less than
    // encoding.
    static constexpr qint64 longestDecodedMsecs = 120000;
    // What the tool listed (ffmpeg's framecrc lines), per piece and per
    // stream, for that many pieces of that many streams.
    static QList<QList<Weighed>> weighed(const QString &printed, int streams, int pieces);
    // The rates found, set on the estimate: each stream's pieces scaled to
    // the part, with a spread where they differ a lot. keyframeIntervals:
    // per stream, how many frames the encoder puts between keyframes of its
    // own accord (0: unknown, or every frame is one).
    static void conclude(SizeEstimate *estimate, const QList<int> &streams,
                         const QList<Piece> &pieces, const QList<QList<Weighed>> &results,
                         const QList<int> &keyframeIntervals);
    // The encoder's own keyframe interval in frames for a codec label, as in
    // ffmpeg 4.1 to 7.1 at the options the table gives; 0 where unknown.
    static int keyframeInterval(const QString &videoLabel, double framesPerSecond);

    // Shortest and longest piece.
    static constexpr qint64 shortestPieceMsecs = 1000;
    static constexpr qint64 longestPieceMsecs = 10000;

signals:
    // The estimate given, its sampled streams' rates set; as it was when the
    // tool could not encode the pieces.
    void sampled(const SizeEstimate &estimate);

private:
    void startRun();
    void startTool(int location);
    void runEnded();
    void finish(bool measured);
    void dropProcess();

    QString primaryTool;
    QString fallbackTool;
    int toolLocation = 0;
    ConversionRequest request;
    SizeEstimate estimate;
    QList<int> streams;
    QList<Piece> planned;
    QList<QList<Piece>> plannedRuns;
    QList<QList<Weighed>> results;
    QList<int> keyframeIntervals;
    qsizetype ranRuns = 0;
    QProcess *process = nullptr;
    QByteArray printed;
    DamageNotes notes;
    bool decodingFromStart = false;
    QTimer timer;
    // Counts requests, so that a queued answer of a dropped one is not given.
    quint64 generation = 0;
    bool running = false;
};
