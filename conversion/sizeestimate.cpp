#include "sizeestimate.h"

#include "choicetable.h"
#include "sourcesummary.h"
#include "streammapping.h"

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using Kind = MediaStream::Kind;

// What each container adds to its streams, measured with ffmpeg 5.1 by
// scripts/measure-overhead.py: the file's size less the sizes of its packets
// as ffprobe counts them, for a 48 kHz stereo sound (AAC 128k where the
// container takes it) and a 320×240 picture at 25 fps, each alone and both,
// 4 s and 16 s long. The growth with the length gives the bytes a second; the
// rest is fixed (headers, indexes, tags). Per second, because most of it is
// framing per packet, and packets come at the streams' frame rates.
struct ContainerOverhead
{
    const char *container;
    int fixedBytes;
    int audioAlonePerSecond;  // a file of audio alone, per audio stream
    int videoAlonePerSecond;  // per video stream
    int audioBesidePerSecond; // per audio stream beside a video one
};

constexpr ContainerOverhead overheads[] = {
    {".mkv", 752, 337, 181, 328},
    {".mp4", 1423, 187, 102, 460},
    {".m4v", 1411, 187, 102, 460},
    {".mov", 1474, 187, 102, 460},
    {".webm", 672, 358, 184, 351},
    {".ts", 192, 3504, 6417, 935},
    {".avi", 10068, 1000, 612, 1000},
    {".flv", 448, 796, 500, 796},
    {".mpeg", 1549, 213, 332, 213},
    {".asf", 4503, 2696, 672, 2163},
    {".wmv", 4503, 2696, 672, 2163},
    {".wma", 2450, 2696, 0, 0},
    {".m4a", 816, 187, 0, 0},
    {".ogg", 4308, 74, 0, 0},
    {".opus", 168, 127, 0, 0},
    {".mp3", 429, 0, 0, 0},
    {".aac", 0, 0, 0, 0},
    {".ac3", 0, 0, 0, 0},
    {".flac", 8288, 0, 0, 0},
    {".wav", 78, 0, 0, 0},
    {".aiff", 54, 0, 0, 0},
    {".au", 32, 0, 0, 0},
    {".ra", 267, 375, 0, 0},
};

// MPEG-TS carries everything in packets of 188 bytes, 4 of them its own:
// that part grows with the streams' rates rather than with time.
constexpr double transportShare = 4.0 / 184.0;

const ContainerOverhead *overheadOf(const QString &container)
{
    for (const ContainerOverhead &row : overheads) {
        if (container == QLatin1StringView(row.container))
            return &row;
    }
    return nullptr;
}

// Bits a sample of a PCM codec ("pcm_s24le", "pcm_mulaw"); 0 for any other codec.
int pcmBits(const QString &codec)
{
    if (!codec.startsWith(u"pcm_"))
        return 0;
    if (codec == u"pcm_mulaw" || codec == u"pcm_alaw")
        return 8;
    qsizetype at = 5; // after "pcm_s", "pcm_u", "pcm_f"
    int bits = 0;
    while (at < codec.size() && codec[at].isDigit())
        bits = bits * 10 + codec[at++].digitValue();
    return bits;
}

qint64 pcmRate(const MediaStream &s, int bits)
{
    return qint64(s.sampleRate) * s.channels * bits;
}

// "192k" as the tool reads it, in bits per second; 0 for anything else.
qint64 toolRate(const QString &value)
{
    bool ok = false;
    if (value.endsWith(u'k')) {
        const qint64 k = value.chopped(1).toLongLong(&ok);
        return ok ? k * 1000 : 0;
    }
    const qint64 bits = value.toLongLong(&ok);
    return ok ? bits : 0;
}

// The rate an encoder row holds at a level ("-b:a 160k"), where it holds one.
qint64 heldRate(const ChoiceTable::Choice &row, ChoiceTable::Quality level)
{
    if (!row.holdsRate && level != ChoiceTable::Quality::SizeLimit)
        return 0;
    const QStringList options = ChoiceTable::qualityOptions(row, level);
    const qsizetype at = options.indexOf(QStringLiteral("-b:a"));
    return at >= 0 && at + 1 < options.size() ? toolRate(options.at(at + 1)) : 0;
}

// ffmpeg's AAC encoder spends far less than its rate on silence (a quiet
// track of 3 kb/s stays near that at 160 kb/s): a source a tenth as thin is
// sampled. Speech at 24 kb/s is not silence, and its pieces would undercount
// it. Under a size limit the rate stays the bound it is.
bool spendsLess(const ChoiceTable::Choice &row, ChoiceTable::Quality level,
                const MediaStream &source, qint64 rate)
{
    return level != ChoiceTable::Quality::SizeLimit && row.options.value(1) == u"aac" &&
           source.bitRate > 0 && source.bitRate * 10 < rate;
}

// The picture the fit filter makes (ToolArguments::fitFilter): inside the
// frame in its own orientation, its shape kept, never larger, sides even.
void fitPicture(int pictureHeight, int *width, int *height)
{
    const int w = *width;
    const int h = *height;
    if (pictureHeight <= 0 || w <= 0 || h <= 0)
        return;
    const int wide = PictureSizes::frameWidth(pictureHeight);
    const int boxW = w >= h ? std::min(w, wide) : std::min(w, pictureHeight);
    const int boxH = w >= h ? std::min(h, pictureHeight) : std::min(h, wide);
    const int fitW = std::min(boxW, int(std::lround(double(boxH) * w / h)));
    const int fitH = std::min(boxH, int(std::lround(double(boxW) * h / w)));
    *width = fitW / 2 * 2;
    *height = fitH / 2 * 2;
}

bool takesPartOfOverall(const MediaStream &s)
{
    return (s.kind == Kind::Video || s.kind == Kind::Audio) && s.bitRate == 0 &&
           pcmBits(s.codec) == 0;
}

// The rate a copied stream keeps: its own, exact for PCM; a stream that gives
// none has what the source's overall rate leaves after the streams that do,
// split evenly where several give none, which is exact for their sum only
// when all of them are copied. Otherwise 0: to be sampled.
qint64 copiedRate(const MediaDescription &source, const MediaStream &s,
                  const QList<int> &copiedIndexes)
{
    if (const int bits = pcmBits(s.codec); bits > 0 && s.sampleRate > 0 && s.channels > 0)
        return pcmRate(s, bits);
    if (s.bitRate > 0 || !takesPartOfOverall(s))
        return s.bitRate;
    qint64 given = 0;
    int sharing = 0;
    for (const MediaStream &other : source.streams) {
        given += other.bitRate;
        if (takesPartOfOverall(other)) {
            if (!copiedIndexes.contains(other.index))
                return 0;
            ++sharing;
        }
    }
    const qint64 left = source.bitRate - given;
    return left > 0 && sharing > 0 ? left / sharing : 0;
}

} // namespace

namespace {

// Under a size limit the video spends what the limit leaves it, as the first
// encode aims: nothing is left to sample, and the file is at most the limit.
void holdToLimit(SizeEstimate *estimate, const ConversionRequest &request,
                 const ChoiceTable::Choice &video)
{
    const qint64 limit = request.choices.sizeLimitBytes;
    if (request.choices.quality != ChoiceTable::Quality::SizeLimit || limit <= 0 ||
        !ChoiceTable::holdsLimit(video) || estimate->durationMsecs <= 0)
        return;
    const SizeLimit::VideoRate rate = SizeLimit::videoRate(*estimate, limit);
    const auto moving =
        std::count_if(estimate->streams.cbegin(), estimate->streams.cend(),
                      [](const StreamSize &s) { return s.kind == Kind::Video && !s.coverPicture; });
    if (!rate.fits() || moving == 0)
        return;
    for (StreamSize &s : estimate->streams) {
        if (s.kind == Kind::Video && !s.coverPicture) {
            s.basis = StreamSize::Basis::ConstantRate;
            s.bitRate = qint64(double(rate.bitsPerSecond) * SizeLimit::firstAim) / moving;
        }
    }
    estimate->limitBytes = limit;
}

} // namespace

SizeEstimate SizeEstimate::of(const ConversionRequest &request)
{
    SizeEstimate estimate;
    estimate.container = ToolArguments::container(request.destination);
    const MediaDescription &source = request.description;
    if (!source.readable)
        return estimate;
    estimate.durationMsecs = request.choices.partMsecs(source.durationMsecs);

    const StreamPlan plan =
        StreamMapping::plan(source, estimate.container, request.videoLabel, request.audioLabel);
    const ChoiceTable::Choice &video =
        ChoiceTable::codec(ChoiceTable::Kind::Video, request.videoLabel);
    const ChoiceTable::Choice &audio =
        ChoiceTable::codec(ChoiceTable::Kind::Audio, request.audioLabel);
    const ChoiceTable::Quality level = request.choices.quality;

    // Which kept streams go in as they are: cover pictures always, the rest
    // where their kind's codec copies.
    QList<int> copied;
    for (const MediaStream &s : source.streams) {
        if (!plan.keptStreams.contains(s.index))
            continue;
        if (s.attachedPicture || s.kind == Kind::Subtitle ||
            (s.kind == Kind::Video && !video.encodes) || (s.kind == Kind::Audio && !audio.encodes))
            copied << s.index;
    }

    for (const int index : plan.keptStreams) {
        const auto found = std::find_if(source.streams.cbegin(), source.streams.cend(),
                                        [index](const MediaStream &s) { return s.index == index; });
        if (found == source.streams.cend())
            continue;
        const MediaStream &s = *found;
        StreamSize size;
        size.index = s.index;
        size.kind = s.kind;
        size.coverPicture = s.attachedPicture;
        if (copied.contains(s.index)) {
            size.bitRate = copiedRate(source, s, copied);
            size.basis = pcmBits(s.codec) > 0 ? StreamSize::Basis::Uncompressed
                         : size.bitRate > 0 || !takesPartOfOverall(s) ? StreamSize::Basis::Copied
                                                                      : StreamSize::Basis::Sampled;
            // One picture, whatever the length: pieces of the film cannot
            // weigh it, and beside the film it is small.
            if (size.coverPicture && size.basis == StreamSize::Basis::Sampled)
                size.basis = StreamSize::Basis::Copied;
        } else if (s.kind == Kind::Audio) {
            const int bits = pcmBits(audio.options.value(1));
            if (const qint64 rate = heldRate(audio, level);
                rate > 0 && !spendsLess(audio, level, s, rate)) {
                size.basis = StreamSize::Basis::ConstantRate;
                size.bitRate = rate;
            } else if (bits > 0 && s.sampleRate > 0 && s.channels > 0) {
                size.basis = StreamSize::Basis::Uncompressed;
                size.bitRate = pcmRate(s, bits);
            }
        }
        // Subtitles are a few bytes a line: their rate, where given, is enough.
        estimate.streams << size;
        if (s.kind == Kind::Video && !s.attachedPicture && estimate.width == 0) {
            estimate.width = s.width;
            estimate.height = s.height;
            if (video.encodes && request.choices.pictureHeight > 0) {
                fitPicture(request.choices.pictureHeight, &estimate.width, &estimate.height);
            } else if (video.evenSides) {
                // ToolArguments::evenFilter: the odd last column and row are dropped.
                estimate.width = estimate.width / 2 * 2;
                estimate.height = estimate.height / 2 * 2;
            }
        }
    }
    holdToLimit(&estimate, request, video);
    return estimate;
}

QList<int> SizeEstimate::toSample() const
{
    QList<int> indexes;
    for (const StreamSize &s : streams) {
        if (s.basis == StreamSize::Basis::Sampled && s.bitRate == 0)
            indexes << s.index;
    }
    return indexes;
}

void SizeEstimate::setSampledRate(int index, qint64 bitsPerSecond, qint64 lowBitsPerSecond,
                                  qint64 highBitsPerSecond)
{
    const bool spread = lowBitsPerSecond > 0 && highBitsPerSecond > lowBitsPerSecond;
    for (StreamSize &s : streams) {
        if (s.index == index && s.basis == StreamSize::Basis::Sampled) {
            s.bitRate = bitsPerSecond;
            s.lowBitRate = spread ? lowBitsPerSecond : 0;
            s.highBitRate = spread ? highBitsPerSecond : 0;
        }
    }
}

bool SizeEstimate::isKnown() const
{
    return durationMsecs >= 0 && !streams.isEmpty() && toSample().isEmpty();
}

qint64 SizeEstimate::streamBytes(MediaStream::Kind kind) const
{
    return streamBytesAt(kind, Bound::Mean);
}

qint64 SizeEstimate::streamBytesAt(MediaStream::Kind kind, Bound bound) const
{
    if (durationMsecs < 0)
        return -1;
    qint64 bits = 0;
    for (const StreamSize &s : streams) {
        if (s.kind != kind)
            continue;
        if (s.basis == StreamSize::Basis::Sampled && s.bitRate == 0)
            return -1;
        const qint64 rate = bound == Bound::Low && s.lowBitRate > 0     ? s.lowBitRate
                            : bound == Bound::High && s.highBitRate > 0 ? s.highBitRate
                                                                        : s.bitRate;
        bits += rate * durationMsecs / 1000;
    }
    return bits / 8;
}

qint64 SizeEstimate::overheadBytes() const
{
    const ContainerOverhead *row = overheadOf(container);
    if (!row || durationMsecs < 0)
        return 0;
    int videos = 0;
    int audios = 0;
    qint64 payloadBits = 0;
    for (const StreamSize &s : streams) {
        videos += s.kind == Kind::Video && !s.coverPicture ? 1 : 0;
        audios += s.kind == Kind::Audio ? 1 : 0;
        payloadBits += s.bitRate * durationMsecs / 1000;
    }
    const qint64 perSecond = videos > 0 ? qint64(row->videoAlonePerSecond) * videos +
                                              qint64(row->audioBesidePerSecond) * audios
                                        : qint64(row->audioAlonePerSecond) * audios;
    qint64 bytes = row->fixedBytes + perSecond * durationMsecs / 1000;
    if (container == u".ts")
        bytes += qint64(std::llround(payloadBits / 8 * transportShare));
    return bytes;
}

qint64 SizeEstimate::bytes() const
{
    return bytesAt(Bound::Mean);
}

bool SizeEstimate::hasSpread() const
{
    return isKnown() && std::any_of(streams.cbegin(), streams.cend(),
                                    [](const StreamSize &s) { return s.highBitRate > 0; });
}

qint64 SizeEstimate::lowBytes() const
{
    return hasSpread() ? bytesAt(Bound::Low) : -1;
}

qint64 SizeEstimate::highBytes() const
{
    return hasSpread() ? bytesAt(Bound::High) : -1;
}

qint64 SizeEstimate::bytesAt(Bound bound) const
{
    if (!isKnown())
        return -1;
    qint64 total = 0;
    for (const Kind kind : {Kind::Video, Kind::Audio, Kind::Subtitle})
        total += streamBytesAt(kind, bound);
    return total + overheadBytes();
}

namespace SizeLimit {

VideoRate videoRate(qint64 limitBytes, qint64 durationMsecs, qint64 audioBytes,
                    qint64 overheadBytes)
{
    VideoRate rate;
    if (durationMsecs <= 0)
        return rate;
    // The share that still leaves the least picture after the first aim: a
    // limit said to be enough must not be refused once the encode begins.
    const auto leastShare = qint64(std::ceil(double(minimumVideoBitRate) / firstAim));
    rate.smallestLimitBytes =
        audioBytes + overheadBytes + (leastShare * durationMsecs + 7999) / 8000;
    const qint64 leftBytes = limitBytes - audioBytes - overheadBytes;
    const qint64 bitsPerSecond = leftBytes > 0 ? leftBytes * 8 * 1000 / durationMsecs : 0;
    if (bitsPerSecond >= leastShare)
        rate.bitsPerSecond = bitsPerSecond;
    return rate;
}

VideoRate videoRate(const SizeEstimate &estimate, qint64 limitBytes)
{
    const qint64 audio = estimate.streamBytes(Kind::Audio);
    const qint64 subtitles = estimate.streamBytes(Kind::Subtitle);
    if (estimate.durationMsecs <= 0 || audio < 0 || subtitles < 0)
        return {0, -1};
    return videoRate(limitBytes, estimate.durationMsecs, audio + subtitles,
                     estimate.overheadBytes());
}

VideoRate videoRate(const ConversionRequest &request)
{
    return videoRate(SizeEstimate::of(request), request.choices.sizeLimitBytes);
}

} // namespace SizeLimit

QString SizeEstimate::sizeText(qint64 bytes)
{
    if (bytes < 1'000'000)
        return QCoreApplication::translate("SizeEstimate", "%1 kB")
            .arg(std::max<qint64>((bytes + 500) / 1000, 1));
    if (bytes < 10'000'000)
        return QCoreApplication::translate("SizeEstimate", "%1 MB")
            .arg(QLocale().toString(double(bytes) / 1e6, 'f', 1));
    return QCoreApplication::translate("SizeEstimate", "%1 MB")
        .arg(QLocale().toString((bytes + 500'000) / 1'000'000));
}

QString SizeEstimate::rangeText(qint64 low, qint64 high)
{
    // Both in the unit and with the decimals sizeText() gives the larger one.
    if (high < 1'000'000)
        return QCoreApplication::translate("SizeEstimate", "%1 kB")
            .arg(QStringLiteral("%1–%2")
                     .arg(std::max<qint64>((low + 500) / 1000, 1))
                     .arg(std::max<qint64>((high + 500) / 1000, 1)));
    if (high < 10'000'000)
        return QCoreApplication::translate("SizeEstimate", "%1 MB")
            .arg(QStringLiteral("%1–%2").arg(QLocale().toString(double(low) / 1e6, 'f', 1),
                                             QLocale().toString(double(high) / 1e6, 'f', 1)));
    return QCoreApplication::translate("SizeEstimate", "%1 MB")
        .arg(QStringLiteral("%1–%2").arg(QLocale().toString((low + 500'000) / 1'000'000),
                                         QLocale().toString((high + 500'000) / 1'000'000)));
}

QString SizeEstimate::text() const
{
    const qint64 size = bytes();
    const qint64 low = lowBytes();
    const qint64 high = highBytes();
    // A range that rounds to one number says no more than "About".
    const QString range = low >= 0 ? rangeText(low, high) : QString();
    const bool ranged = !range.isEmpty() && sizeText(low) != sizeText(high);
    QStringList parts{
        limitBytes > 0 && size >= 0
            ? QCoreApplication::translate("SizeEstimate", "At most %1").arg(sizeText(limitBytes))
        : ranged ? range
        : size >= 0
            ? QCoreApplication::translate("SizeEstimate", "About %1").arg(sizeText(size))
            : QCoreApplication::translate("SizeEstimate", "Size not known before converting")};
    if (durationMsecs >= 0)
        parts << SourceSummary::duration(durationMsecs);
    if (width > 0)
        parts << QStringLiteral("%1×%2").arg(width).arg(height);
    return parts.join(QStringLiteral(" · "));
}
