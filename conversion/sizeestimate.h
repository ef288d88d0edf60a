#pragma once

#include "mediadescription.h"
#include "toolarguments.h"

#include <QList>
#include <QString>

// What one stream of the destination weighs a second, and how that is known.
struct StreamSize
{
    enum class Basis {
        Copied,       // the source's own rate, or its share of the source's overall rate
        ConstantRate, // an encoder held to the rate its quality level sets
        Uncompressed, // PCM: samples a second × channels × bytes a sample
        Sampled,      // known only by encoding pieces of the source
    };

    int index = -1; // the source's stream number, as in "-map 0:<index>"
    MediaStream::Kind kind = MediaStream::Kind::Other;
    bool coverPicture = false; // one picture, not a stream of them
    Basis basis = Basis::Sampled;
    // Bits per second; 0 while it is to be sampled.
    qint64 bitRate = 0;
    // Sampled streams whose pieces differed a lot: where the rate likely
    // lies. 0 for both when the pieces agreed or it was not sampled.
    qint64 lowBitRate = 0;
    qint64 highBitRate = 0;
};

// How large a conversion's destination will be, worked out from the source's
// description and the choices before anything runs. Exact where the streams'
// rates are known (copies, encoders held to a rate, PCM); streams whose size
// depends on their content are listed to be sampled, and once their rates are
// given (setSampledRate) the estimate is whole.
struct SizeEstimate
{
    // The destination's container (".mkv") and length; -1 when the source's
    // length is unknown.
    QString container;
    qint64 durationMsecs = -1;
    // The destination's picture; 0 without moving video.
    int width = 0;
    int height = 0;
    // The destination's streams in its order; empty when the source is not
    // described or its streams cannot be planned.
    QList<StreamSize> streams;
    // Held to a size limit: the limit in bytes, the video at the rate it
    // leaves; 0 otherwise.
    qint64 limitBytes = 0;

    static SizeEstimate of(const ConversionRequest &request);

    // The source's stream numbers whose rates only an encode can tell.
    QList<int> toSample() const;
    // low and high: where the rate likely lies, when the pieces differed a lot.
    void setSampledRate(int index, qint64 bitsPerSecond, qint64 lowBitsPerSecond = 0,
                        qint64 highBitsPerSecond = 0);
    // Every stream's rate and the length are known.
    bool isKnown() const;
    // The streams of one kind (Video or Audio), in bytes; -1 when one of them
    // is still to be sampled or the length is unknown.
    qint64 streamBytes(MediaStream::Kind kind) const;
    // What the container adds to the streams (headers, indexes, packet framing).
    qint64 overheadBytes() const;
    // The whole file; -1 while not isKnown().
    qint64 bytes() const;
    // A sampled stream's pieces differed a lot: the file likely lies between
    // lowBytes() and highBytes(), which are -1 otherwise.
    bool hasSpread() const;
    qint64 lowBytes() const;
    qint64 highBytes() const;

    // The line the user reads: "About 48 MB · 1:32 · 1280×720", "40–60 MB · …"
    // with a spread, "At most 25 MB · …" under a size limit, or "Size not
    // known before converting · 1:32 · 852×480" while a stream is still to be
    // sampled. In the installed translator's language; English where none is
    // installed, as in ostrevan-cli.
    QString text() const;
    // "48 MB", "3.4 MB", "820 kB": MB are 10^6 bytes, as file managers count them.
    static QString sizeText(qint64 bytes);
    // "40–60 MB", "0.8–1.2 MB": both in the larger one's unit.
    static QString rangeText(qint64 low, qint64 high);

private:
    enum class Bound { Low, Mean, High };
    qint64 bytesAt(Bound bound) const;
    qint64 streamBytesAt(MediaStream::Kind kind, Bound bound) const;
};

// The arithmetic of a size limit: what the video may spend once the audio
// and the container have theirs.
namespace SizeLimit {

// Below this a picture is not worth having at any size.
constexpr qint64 minimumVideoBitRate = 100'000;
// The first encode aims this far below the video's share: rate control
// overshoots a little, and a second encode costs a whole one.
constexpr double firstAim = 0.97;

struct VideoRate
{
    // Bits per second for the video; 0 when the limit is too small.
    qint64 bitsPerSecond = 0;
    // The smallest limit in bytes that leaves minimumVideoBitRate once aimed at.
    qint64 smallestLimitBytes = 0;
    bool fits() const { return bitsPerSecond > 0; }
};

VideoRate videoRate(qint64 limitBytes, qint64 durationMsecs, qint64 audioBytes,
                    qint64 overheadBytes);
// The same with the audio (and subtitles) and the overhead as the estimate
// has them; smallestLimitBytes is -1 where they cannot be known before
// converting.
VideoRate videoRate(const SizeEstimate &estimate, qint64 limitBytes);
// The run's: the estimate of the request, held to its limit.
VideoRate videoRate(const ConversionRequest &request);

} // namespace SizeLimit
