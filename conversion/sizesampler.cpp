#include "sizesampler.h"

#include "generatedtimestamps.h"
#include "toolcontract.h"
#include "toollocations.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Up to this length three pieces of the shortest kind would be half the
// part anyway: it is encoded whole, and its estimate is exact.
constexpr qint64 wholeUpToMsecs = 12000;

// The pieces together take about this share of the part.
constexpr qint64 shareDivisor = 20;

// Pieces whose rates stray further than this from their mean make the
// estimate a range.
constexpr double agreement = 0.15;

// A piece may take the tool this long, plus this many times its length:
// slow encoders at large pictures run well below real time.
constexpr int pieceBaseMsecs = 60000;
constexpr int pieceTimesLength = 30;

} // namespace

SizeSampler::SizeSampler(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { finish(false); });
}

SizeSampler::~SizeSampler()
{
    dropProcess();
    // Tools killed earlier whose end has not been collected yet: collect it
    // here, leaving no zombie behind.
    for (QProcess *old : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        old->disconnect();
        old->kill();
        old->waitForFinished();
    }
}

void SizeSampler::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
}

QList<SizeSampler::Piece> SizeSampler::pieces(qint64 partFromMsecs, qint64 partMsecs)
{
    const qint64 from = std::max<qint64>(partFromMsecs, 0);
    if (partMsecs <= 0)
        return {};
    if (partMsecs <= wholeUpToMsecs)
        return {{from, partMsecs}};
    const qint64 count = std::clamp<qint64>(partMsecs / 30000, 3, 6);
    const qint64 length =
        std::clamp<qint64>(partMsecs / shareDivisor / count, shortestPieceMsecs, longestPieceMsecs);
    // Each in the middle of its own share of the part, away from its ends,
    // which often hold titles or black.
    QList<Piece> list;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 middle = from + (2 * i + 1) * partMsecs / (2 * count);
        list.append({middle - length / 2, length});
    }
    return list;
}

QStringList SizeSampler::arguments(const ConversionRequest &request, const QList<int> &streams,
                                   const Piece &piece)
{
    // The real run's arguments, its part narrowed to the piece and its maps
    // to the sampled streams.
    OutputChoices choices = request.choices;
    choices.fromMsecs = piece.fromMsecs;
    choices.toMsecs = piece.fromMsecs + piece.lengthMsecs;
    const bool makeTimestamps = GeneratedTimestamps::needed(request.description);
    StreamPlan plan;
    for (const int index : streams) {
        plan.maps << QStringLiteral("-map") << QStringLiteral("0:%1").arg(index);
        plan.keptStreams << index;
        const auto found =
            std::find_if(request.description.streams.cbegin(), request.description.streams.cend(),
                         [index](const MediaStream &s) { return s.index == index; });
        if (found != request.description.streams.cend() && found->kind == MediaStream::Kind::Video)
            ++plan.videoOutputs;
    }
    QStringList args = ToolArguments::input(request.source, choices, makeTimestamps);
    args += ToolArguments::maps(plan, ToolArguments::readInput(choices, makeTimestamps));
    args += ToolArguments::codecs(request.videoLabel, request.audioLabel);
    args += ToolArguments::quality(request.videoLabel, request.audioLabel, choices.quality);
    if (plan.videoOutputs > 0)
        args += ToolArguments::picture(request.videoLabel, choices.pictureHeight, plan);
    // Each packet listed, its size among its numbers; nothing is written.
    args << QStringLiteral("-f") << QStringLiteral("framecrc") << QStringLiteral("-");
    return args;
}

SizeSampler::Weighed SizeSampler::weighed(const QString &printed, int streams)
{
    // "#tb 0: 1/25", then per packet "0,  2,  4,  1,  1234, 0x…": stream,
    // dts, pts, duration in the stream's time base, size in bytes.
    static const QRegularExpression timeBase(QStringLiteral(R"(^#tb (\d+): (\d+)/(\d+)\s*$)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression packet(
        QStringLiteral(R"(^(\d+),\s*-?\d+,\s*-?\d+,\s*(\d+),\s*(\d+),)"),
        QRegularExpression::MultilineOption);
    Weighed result;
    result.bytes.fill(0, streams);
    result.durationMsecs.fill(0, streams);
    QList<qint64> ticks(streams, 0);
    QList<QPair<qint64, qint64>> bases(streams, {0, 0});
    for (auto it = timeBase.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int stream = m.captured(1).toInt();
        if (stream < streams)
            bases[stream] = {m.captured(2).toLongLong(), m.captured(3).toLongLong()};
    }
    for (auto it = packet.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int stream = m.captured(1).toInt();
        if (stream >= streams)
            continue;
        ticks[stream] += m.captured(2).toLongLong();
        result.bytes[stream] += m.captured(3).toLongLong();
    }
    for (int i = 0; i < streams; ++i) {
        const auto [num, den] = bases.at(i);
        if (num > 0 && den > 0)
            result.durationMsecs[i] = ticks.at(i) * num * 1000 / den;
    }
    return result;
}

void SizeSampler::conclude(SizeEstimate *estimate, const QList<int> &streams,
                           const QList<Piece> &pieces, const QList<Weighed> &results)
{
    for (int k = 0; k < streams.size(); ++k) {
        qint64 bytes = 0;
        qint64 msecs = 0;
        QList<double> rates;
        for (int p = 0; p < results.size() && p < pieces.size(); ++p) {
            const qint64 pieceBytes = results.at(p).bytes.value(k);
            const qint64 given = results.at(p).durationMsecs.value(k);
            const qint64 pieceMsecs = given > 0 ? given : pieces.at(p).lengthMsecs;
            bytes += pieceBytes;
            msecs += pieceMsecs;
            if (pieceMsecs > 0)
                rates << pieceBytes * 8000.0 / pieceMsecs;
        }
        if (bytes <= 0 || msecs <= 0)
            continue;
        const qint64 rate = std::max<qint64>(bytes * 8000 / msecs, 1);
        // The pieces stand for the whole only as far as they agree. Where one
        // strays more than 15 % from the rate, the file is likely within two
        // standard errors of the pieces' mean either side: a range. Three
        // pieces of a film that turns from calm to busy can put that below
        // nothing; a third either side still says "it varies" and stays of use.
        const bool strays = std::any_of(rates.cbegin(), rates.cend(), [rate](double r) {
            return std::abs(r - double(rate)) > agreement * double(rate);
        });
        if (!strays || rates.size() < 2) {
            estimate->setSampledRate(streams.at(k), rate);
            continue;
        }
        double mean = 0;
        for (const double r : std::as_const(rates))
            mean += r / double(rates.size());
        double squares = 0;
        for (const double r : std::as_const(rates))
            squares += (r - mean) * (r - mean);
        const double deviation = std::sqrt(squares / double(rates.size() - 1));
        const double margin =
            std::min(2 * deviation / std::sqrt(double(rates.size())), double(rate) / 3);
        estimate->setSampledRate(streams.at(k), rate,
                                 std::max<qint64>(std::llround(double(rate) - margin), 1),
                                 std::llround(double(rate) + margin));
    }
}

void SizeSampler::sample(const ConversionRequest &given, const SizeEstimate &sized)
{
    cancel();
    request = given;
    estimate = sized;
    streams = sized.toSample();
    planned = pieces(given.choices.fromMsecs, sized.durationMsecs);
    results.clear();
    toolLocation = 0;
    if (streams.isEmpty() || planned.isEmpty() || !given.description.readable) {
        QMetaObject::invokeMethod(
            this,
            [this, asked = generation] {
                if (asked == generation)
                    emit sampled(estimate);
            },
            Qt::QueuedConnection);
        return;
    }
    running = true;
    startPiece();
}

void SizeSampler::cancel()
{
    ++generation;
    running = false;
    dropProcess();
}

bool SizeSampler::isBusy() const
{
    return running;
}

void SizeSampler::startPiece()
{
    printed.clear();
    startTool(toolLocation);
}

void SizeSampler::startTool(int location)
{
    toolLocation = location;
    const QStringList tools = ToolLocations::candidates(primaryTool, fallbackTool);
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this] { printed += process->readAllStandardOutput(); });
    // The tool's notes on standard error are not needed, but must not fill a pipe.
    connect(process, &QProcess::readyReadStandardError, this,
            [this] { process->readAllStandardError(); });
    connect(process, &QProcess::finished, this, &SizeSampler::pieceEnded);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        dropProcess();
        if (toolLocation == 0)
            startTool(1);
        else
            finish(false);
    });
    const Piece &piece = planned.at(results.size());
    timer.start(pieceBaseMsecs + pieceTimesLength * int(piece.lengthMsecs));
    process->start(tools.at(location), arguments(request, streams, piece));
}

void SizeSampler::pieceEnded()
{
    printed += process->readAllStandardOutput();
    const Weighed piece = weighed(QString::fromUtf8(printed), int(streams.size()));
    dropProcess();
    // A stream without a packet: the tool could not encode it.
    if (std::any_of(piece.bytes.cbegin(), piece.bytes.cend(), [](qint64 b) { return b <= 0; })) {
        finish(false);
        return;
    }
    results << piece;
    if (results.size() < planned.size())
        startPiece();
    else
        finish(true);
}

void SizeSampler::finish(bool measured)
{
    dropProcess();
    running = false;
    SizeEstimate result = estimate;
    if (measured)
        conclude(&result, streams, planned, results);
    emit sampled(result);
}

void SizeSampler::dropProcess()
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
