#include "sizesampler.h"

#include "choicetable.h"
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
constexpr qint64 wholeUpToMsecs = 6000;

// The pieces together take about this share of the part.
constexpr qint64 shareDivisor = 25;

// Pieces whose rates stray further than this from their mean make the
// estimate a range.
constexpr double agreement = 0.15;

// A run of the tool may take this long, plus this many times the length of
// its pieces: slow encoders at large pictures run well below real time.
constexpr int runBaseMsecs = 60000;
constexpr int runTimesLength = 30;

// Pieces a run encodes side by side: one start of the tool and one
// description of the source serve them all. Above this many pixels each
// piece's encoder holds a lot of memory, and a piece gets a run of its own.
constexpr int piecesPerRun = 3;
constexpr qint64 sharedRunPixels = 1920 * 1080;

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

QList<QList<SizeSampler::Piece>> SizeSampler::runs(const QList<Piece> &pieces,
                                                   const MediaDescription &source)
{
    qint64 pixels = 0;
    for (const MediaStream &s : source.streams) {
        if (s.kind == MediaStream::Kind::Video && !s.attachedPicture)
            pixels = std::max(pixels, qint64(s.width) * s.height);
    }
    const int perRun = pixels > sharedRunPixels ? 1 : piecesPerRun;
    QList<QList<Piece>> list;
    for (qsizetype i = 0; i < pieces.size(); i += perRun)
        list.append(pieces.mid(i, perRun));
    return list;
}

namespace {

// The real run's arguments, its part narrowed to each piece in turn, its maps
// to the sampled streams of each piece's opening; or, from the start, one
// opening decoded from the source's start and cut to the one piece after it,
// as the real run cuts a part when a seek gives damaged pictures.
QStringList samplingArguments(const ConversionRequest &request, const QList<int> &streams,
                              const QList<SizeSampler::Piece> &pieces, bool fromStart)
{
    const bool makeTimestamps = GeneratedTimestamps::needed(request.description);
    QStringList args;
    StreamPlan plan;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const SizeSampler::Piece &piece = pieces.at(p);
        OutputChoices choices = request.choices;
        choices.fromMsecs = fromStart ? 0 : piece.fromMsecs;
        choices.toMsecs = piece.fromMsecs + piece.lengthMsecs;
        const QStringList opening = ToolArguments::input(request.source, choices, makeTimestamps);
        // The run code and the source, which open every list, once.
        args += p == 0 ? opening : opening.mid(2);
        const int input = int(p) + 1;
        for (const int index : streams) {
            plan.maps << QStringLiteral("-map") << QStringLiteral("%1:%2").arg(input).arg(index);
            const auto found = std::find_if(
                request.description.streams.cbegin(), request.description.streams.cend(),
                [index](const MediaStream &s) { return s.index == index; });
            if (found != request.description.streams.cend() &&
                found->kind == MediaStream::Kind::Video)
                ++plan.videoOutputs;
        }
    }
    // An odd side is made even as in the real run, for the encoders that need it.
    plan.oddPicture = StreamMapping::oddPicture(request.description, streams);
    args += plan.maps;
    args += ToolArguments::codecs(request.videoLabel, request.audioLabel);
    args += ToolArguments::quality(request.videoLabel, request.audioLabel, request.choices.quality);
    if (plan.videoOutputs > 0)
        args += ToolArguments::picture(request.videoLabel, request.choices.pictureHeight, plan);
    if (fromStart) {
        const SizeSampler::Piece &piece = pieces.constFirst();
        if (piece.fromMsecs > 0)
            args << QStringLiteral("-ss") << PartTimes::forTool(piece.fromMsecs);
        args << QStringLiteral("-t") << PartTimes::forTool(piece.lengthMsecs);
    }
    // Each packet listed, its size among its numbers; nothing is written.
    args << QStringLiteral("-f") << QStringLiteral("framecrc") << QStringLiteral("-");
    return args;
}

} // namespace

QStringList SizeSampler::arguments(const ConversionRequest &request, const QList<int> &streams,
                                   const QList<Piece> &pieces)
{
    return samplingArguments(request, streams, pieces, false);
}

QStringList SizeSampler::argumentsFromStart(const ConversionRequest &request,
                                            const QList<int> &streams, const Piece &piece)
{
    return samplingArguments(request, streams, {piece}, true);
}

QList<QList<SizeSampler::Weighed>> SizeSampler::weighed(const QString &printed, int streams,
                                                        int pieces)
{
    // "#tb 0: 1/25", then per packet "0,  2,  4,  1,  1234, 0x…": output
    // stream, dts, pts, duration in the stream's time base, size in bytes,
    // and ", F=0x0" after the checksum where the packet is not a keyframe.
    // Output stream p * streams + k is stream k of piece p.
    static const QRegularExpression timeBase(QStringLiteral(R"(^#tb (\d+): (\d+)/(\d+)\s*$)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression packet(
        QStringLiteral(R"(^(\d+),\s*-?\d+,\s*-?\d+,\s*(\d+),\s*(\d+),\s*0x[0-9a-fA-F]+(.*)$)"),
        QRegularExpression::MultilineOption);
    const int outputs = streams * pieces;
    QList<Weighed> flat(outputs);
    QList<qint64> ticks(outputs, 0);
    QList<QPair<qint64, qint64>> bases(outputs, {0, 0});
    for (auto it = timeBase.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int output = m.captured(1).toInt();
        if (output < outputs)
            bases[output] = {m.captured(2).toLongLong(), m.captured(3).toLongLong()};
    }
    for (auto it = packet.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int output = m.captured(1).toInt();
        if (output >= outputs)
            continue;
        Weighed &w = flat[output];
        const qint64 size = m.captured(3).toLongLong();
        const bool keyframe = !m.capturedView(4).contains(u"F=");
        if (w.packets == 0)
            w.firstBytes = size;
        else if (keyframe)
            ++w.laterKeyframes;
        ++w.packets;
        w.bytes += size;
        ticks[output] += m.captured(2).toLongLong();
    }
    QList<QList<Weighed>> result;
    for (int p = 0; p < pieces; ++p) {
        QList<Weighed> piece;
        for (int k = 0; k < streams; ++k) {
            const int output = p * streams + k;
            Weighed w = flat.at(output);
            const auto [num, den] = bases.at(output);
            if (num > 0 && den > 0)
                w.durationMsecs = ticks.at(output) * num * 1000 / den;
            piece << w;
        }
        result << piece;
    }
    return result;
}

int SizeSampler::keyframeInterval(const QString &videoLabel, double framesPerSecond)
{
    const QString encoder =
        ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel).options.value(1);
    // Measured on ffmpeg 5.1 and 7.1 (libx265 puts 248 at times).
    if (encoder == u"libx264" || encoder == u"libx265")
        return 250;
    if (encoder == u"libvpx-vp9")
        return 128;
    // SVT-AV1 picks about five seconds, in whole groups of 16 pictures.
    if (encoder == u"libsvtav1")
        return framesPerSecond > 30 ? 321 : 161;
    if (encoder == u"mpeg2video")
        return 12;
    return 0;
}

void SizeSampler::conclude(SizeEstimate *estimate, const QList<int> &streams,
                           const QList<Piece> &pieces, const QList<QList<Weighed>> &results,
                           const QList<int> &keyframeIntervals)
{
    const double partMsecs = double(estimate->durationMsecs);
    for (int k = 0; k < streams.size(); ++k) {
        // Each piece's bytes for the whole part. Every piece starts with a
        // keyframe the whole has only once; past it the encoder is steady,
        // and its own keyframes come at their interval. So the piece's
        // steady rate fills the part, and its first keyframe's excess over a
        // steady packet counts once plus once for each keyframe the encoder
        // would add that the steady stretch does not already hold.
        QList<double> wholes;
        for (int p = 0; p < results.size() && p < pieces.size(); ++p) {
            const Weighed &w = results.at(p).value(k);
            const qint64 msecs = w.durationMsecs > 0 ? w.durationMsecs : pieces.at(p).lengthMsecs;
            if (w.bytes <= 0 || msecs <= 0 || partMsecs <= 0)
                continue;
            if (w.packets < 3) {
                wholes << double(w.bytes) * partMsecs / double(msecs);
                continue;
            }
            const double steadyBytes = double(w.bytes - w.firstBytes);
            const double steadyPackets = double(w.packets - 1);
            const double steadyMsecs = double(msecs) * steadyPackets / double(w.packets);
            const double perPacket = steadyBytes / steadyPackets;
            const double partPackets = partMsecs * steadyPackets / steadyMsecs;
            const int interval = keyframeIntervals.value(k);
            const double ownKeyframes = interval > 0 ? partPackets / interval : 0;
            const double heldKeyframes = partPackets * w.laterKeyframes / steadyPackets;
            const double extra = 1 + std::max(0.0, ownKeyframes - heldKeyframes);
            wholes << steadyBytes * partMsecs / steadyMsecs +
                          extra * std::max(0.0, double(w.firstBytes) - perPacket);
        }
        if (wholes.isEmpty())
            continue;
        QList<double> rates;
        for (const double bytes : std::as_const(wholes))
            rates << bytes * 8000.0 / partMsecs;
        double mean = 0;
        for (const double r : std::as_const(rates))
            mean += r / double(rates.size());
        const qint64 rate = std::max<qint64>(std::llround(mean), 1);
        // The pieces stand for the whole only as far as they agree. Where one
        // strays more than 15 % from the rate, the file is likely within two
        // standard errors of the pieces' mean either side: a range. Three
        // pieces of a film that turns from calm to busy can put that below
        // nothing; a third either side still says "it varies" and stays of use.
        const bool strays = std::any_of(rates.cbegin(), rates.cend(), [mean](double r) {
            return std::abs(r - mean) > agreement * mean;
        });
        if (!strays || rates.size() < 2) {
            estimate->setSampledRate(streams.at(k), rate);
            continue;
        }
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
    plannedRuns = runs(planned, given.description);
    notes.clear();
    decodingFromStart = false;
    results.clear();
    ranRuns = 0;
    keyframeIntervals.clear();
    for (const int index : std::as_const(streams)) {
        const auto found =
            std::find_if(given.description.streams.cbegin(), given.description.streams.cend(),
                         [index](const MediaStream &s) { return s.index == index; });
        const bool video =
            found != given.description.streams.cend() && found->kind == MediaStream::Kind::Video;
        keyframeIntervals << (video ? keyframeInterval(given.videoLabel, found->frameRate) : 0);
    }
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
    startRun();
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

void SizeSampler::startRun()
{
    printed.clear();
    notes.nextRun();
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
    connect(process, &QProcess::readyReadStandardError, this,
            [this] { notes.read(process->readAllStandardError()); });
    connect(process, &QProcess::finished, this, &SizeSampler::runEnded);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        dropProcess();
        if (toolLocation == 0)
            startTool(1);
        else
            finish(false);
    });
    const QList<Piece> &run = plannedRuns.at(ranRuns);
    qint64 length = 0;
    for (const Piece &piece : run)
        length += piece.lengthMsecs;
    timer.start(runBaseMsecs + runTimesLength * int(length));
    process->start(tools.at(location), decodingFromStart
                                           ? argumentsFromStart(request, streams, run.constFirst())
                                           : arguments(request, streams, run));
}

void SizeSampler::runEnded()
{
    printed += process->readAllStandardOutput();
    notes.read(process->readAllStandardError());
    if (notes.said() && !decodingFromStart &&
        std::max<qint64>(request.choices.fromMsecs, 0) + estimate.durationMsecs <=
            longestDecodedMsecs) {
        // The seeks landed on pictures that do not decode alone, and the real
        // run, which reads a whole source from its start and decodes a part
        // from there when its own seek gives such pictures, would not see
        // them: each piece again, decoded from the source's start.
        dropProcess();
        decodingFromStart = true;
        plannedRuns.clear();
        for (const Piece &piece : std::as_const(planned))
            plannedRuns.append({piece});
        results.clear();
        ranRuns = 0;
        startRun();
        return;
    }
    const int count = int(plannedRuns.at(ranRuns).size());
    const QList<QList<Weighed>> pieces =
        weighed(QString::fromUtf8(printed), int(streams.size()), count);
    dropProcess();
    for (const QList<Weighed> &piece : pieces) {
        // A stream without a packet: the tool could not encode it.
        if (std::any_of(piece.cbegin(), piece.cend(),
                        [](const Weighed &w) { return w.bytes <= 0; })) {
            finish(false);
            return;
        }
    }
    results += pieces;
    ++ranRuns;
    if (ranRuns < plannedRuns.size())
        startRun();
    else
        finish(true);
}

void SizeSampler::finish(bool measured)
{
    dropProcess();
    running = false;
    SizeEstimate result = estimate;
    if (measured)
        conclude(&result, streams, planned, results, keyframeIntervals);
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
