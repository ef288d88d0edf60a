/*
 * Decides which streams of a described source go into a container and writes that decision as
 * ffmpeg arguments. StreamMapping::plan looks up the container's traits, asks the argument builder
 * which encoders the labels mean, and takes a Planner through its steps in a fixed order. The
 * steps share a list of kept source stream numbers: the early ones add to it, the stream limit
 * cuts it, and write() turns it into maps and per-stream overrides. Sentences about what stays out
 * gather along the way and become the plan's note. The lookup tables come from one generated
 * include, read once for each table.
 */
#include "streammapping.h"

#include "sourcesummary.h"
#include "streamcheck.h"
#include "toolarguments.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// One row per container. A count of 0 means that the container takes no stream of that kind, which
// is not the same as -1.
struct ContainerTraits
{
    const char *container;
    int videoStreams; // -1: any number
    int audioStreams;
    int streams;             // in all, whatever their kind; -1: no limit beyond those per kind
    // An empty string here or in pictureForm means that there is no such form. It must not be
    // null, since keepSubtitles() reads the first character without a check.
    const char *textForm;    // what text subtitles become where they do not fit as they are
    const char *pictureForm; // the same for picture subtitles
    bool coverPictures;
    bool chapters;
};

// A container and a codec that does not go into it as it is. Lookups lower the container's case
// but compare the rows exactly, so a row must hold the form ToolArguments::container gives: a dot
// and the suffix in lower case, such as ".mp4".
struct Pair
{
    const char *container;
    const char *codec;
};

// The include is read with one macro defined at a time, and that macro picks the rows. Each #undef
// keeps those rows out of the next table.
constexpr ContainerTraits containerTraits[] = {
#define CONTAINER_TRAITS
#include "containertraits.inc"
#undef CONTAINER_TRAITS
};

// The codecs for which a missing refusal means something. keepSubtitles() copies a subtitle only
// if its codec is listed here, because copyFits() also says yes to codecs that were not tried.
constexpr const char *copyTried[] = {
#define COPY_TRIED
#include "containertraits.inc"
#undef COPY_TRIED
};

constexpr Pair copyRefused[] = {
#define COPY_REFUSED
#include "containertraits.inc"
#undef COPY_REFUSED
};

struct Filter
{
    const char *container;
    const char *codec;
    const char *filter;
};

// A copy that goes in only through a bitstream filter (H.264 from MP4 into
// AVI, which wants the stream's start codes); the list ends with an empty row.
constexpr Filter copyFiltered[] = {
#define COPY_FILTERED
#include "containertraits.inc"
#undef COPY_FILTERED
    {"", "", ""},
};

QString copyFilter(const QString &container, const QString &codec)
{
    // The container is compared as given, without lowering its case, so the caller passes the
    // planner's ext, which is lower case already. The first matching row wins.
    for (const Filter &row : copyFiltered) {
        if (container == QLatin1String(row.container) && codec == QLatin1String(row.codec))
            return QString::fromLatin1(row.filter);
    }
    return {};
}

const ContainerTraits *traitsOf(const QString &container)
{
    // The result points into the constant table, so it stays valid and nobody has to free it. Null
    // means that the container is not in the table.
    const QString ext = container.toLower();
    for (const ContainerTraits &t : containerTraits) {
        if (ext == QLatin1String(t.container))
            return &t;
    }
    return nullptr;
}

// What the job makes of a codec label: "copy", an encoder, or empty for none.
// Asked of the argument builder itself, so that both always agree.
QString encoderFor(const QString &videoLabel, const QString &audioLabel, const QString &flag)
{
    // The builder joins video and audio options in one list, so the flag tells which of the two is
    // meant. The value is the argument right after it; a flag that is missing or stands last gives
    // an empty string, which the planner reads as "no such stream wanted".
    const QStringList args = ToolArguments::codecs(videoLabel, audioLabel);
    const qsizetype at = args.indexOf(flag);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// The source's default stream among several, else the first.
MediaStream preferred(const QList<MediaStream> &streams)
{
    // The list must not be empty, as first() has nothing to return then; both callers check before
    // they ask.
    for (const MediaStream &s : streams) {
        if (s.isDefault)
            return s;
    }
    return streams.first();
}

QString trackName(const MediaStream &s)
{
    // The track's own title goes before its language. The result can still be empty, and
    // keepKind() has a sentence without a name for that.
    QString name = s.title;
    if (name.isEmpty())
        name = SourceSummary::languageName(s.language);
    return name;
}

using K = MediaStream::Kind;

bool isMovingVideo(const MediaStream &s)
{
    return s.kind == K::Video && !s.attachedPicture;
}

// One plan in steps, in the order they decide: each kind of stream is kept
// or left out, the container's limit on streams in all is met, then the maps
// are written. The notes gather what will not go in.
class Planner
{
    // The texts are looked up under StreamMapping's translation context, though this class has
    // another name.
    Q_DECLARE_TR_FUNCTIONS(StreamMapping)

public:
    // The source and the traits are held by reference and must outlive the planner. ext has to be
    // lower case for copyFilter() to find its rows.
    Planner(const MediaDescription &source, const ContainerTraits &traits, const QString &ext,
            const QString &videoEncoder)
        : source(source), traits(traits), ext(ext), videoEncoder(videoEncoder)
    {}

    void keepKind(const QList<MediaStream> &streams, const QString &label, const QString &encoder,
                  int room, bool isVideo);
    void keepCover(const QString &videoEncoder);
    void keepSubtitles();
    void fitStreamLimit();
    void noteChapters();
    StreamPlan write() const;

private:
    MediaStream streamAt(int index) const;

    const MediaDescription &source;
    const ContainerTraits &traits;
    const QString ext;
    const QString videoEncoder;
    QStringList notes;
    // Stream numbers as the source gives them, not positions in a list. They stand in the order
    // they were picked, or ranked once the limit has cut them, until write() sorts its own copy.
    QList<int> kept;
    // The codec argument for each subtitle picked, by stream number. A subtitle dropped later by
    // the stream limit leaves its entry behind, which does no harm because write() asks only for
    // kept numbers.
    QHash<int, QString> subtitleForm;
    bool coverKept = false;
};

MediaStream Planner::streamAt(int index) const
{
    // Searches by the stream's number, since that need not equal its place in the list. An unknown
    // number gives a default-made stream.
    for (const MediaStream &s : source.streams) {
        if (s.index == index)
            return s;
    }
    return MediaStream();
}

// The streams of one kind, or the default one where the container holds one.
void Planner::keepKind(const QList<MediaStream> &streams, const QString &label,
                       const QString &encoder, int room, bool isVideo)
{
    if (streams.isEmpty() || encoder.isEmpty())
        return; // none in the source, or left out by the user's choice
    const K kind = isVideo ? K::Video : K::Audio;
    // The container takes none of this kind, so one sentence, worded for the first stream's codec,
    // stands for all of them.
    if (room == 0) {
        notes << StreamCheck::leftOutWords(ext, kind, label, streams.first().codec);
        return;
    }
    QList<MediaStream> fitting;
    QStringList refusedCodecs;
    for (const MediaStream &s : streams) {
        // Only a copy can be refused here; an encoder makes the same new codec whatever the source
        // holds. Each refused codec is listed once, so three tracks of one codec give one
        // sentence.
        if (encoder == u"copy" && !StreamMapping::copyFits(ext, s.codec)) {
            if (!refusedCodecs.contains(s.codec))
                refusedCodecs << s.codec;
        } else {
            fitting << s;
        }
    }
    for (const QString &codec : refusedCodecs)
        notes << StreamCheck::leftOutWords(ext, kind, label, codec);
    if (fitting.isEmpty())
        return;
    // Only a room of exactly 1 narrows the choice. With -1, or a single fitting stream, everything
    // that fits is kept.
    if (room == 1 && fitting.size() > 1) {
        const MediaStream chosen = preferred(fitting);
        const QString name = trackName(chosen);
        if (isVideo)
            notes << tr("The %1 will hold 1 of %2 videos.").arg(ext).arg(fitting.size());
        else if (name.isEmpty())
            notes << tr("The %1 will hold 1 of %2 audio tracks: the source's default.")
                         .arg(ext)
                         .arg(fitting.size());
        else
            notes << tr("The %1 will hold 1 of %2 audio tracks: %3, the source's default.")
                         .arg(ext)
                         .arg(fitting.size())
                         .arg(name);
        kept << chosen.index;
        return;
    }
    for (const MediaStream &s : fitting)
        kept << s.index;
}

// A cover picture goes in as it is, where the container holds one beside the rest.
void Planner::keepCover(const QString &videoEncoder)
{
    // Runs after the videos were picked, because the room for a cover depends on what is already
    // in kept. With no video encoder the user left the video out, so the missing cover is not
    // worth a note.
    const QList<MediaStream> covers = source.coverPictures();
    if (covers.isEmpty() || videoEncoder.isEmpty())
        return;
    // A container of one video stream has room for a cover only beside no video.
    bool roomLeft = traits.videoStreams != 1;
    if (!roomLeft) {
        roomLeft = true;
        for (const MediaStream &v : source.videoStreams())
            roomLeft = roomLeft && !kept.contains(v.index);
    }
    if (traits.coverPictures && roomLeft) {
        kept << covers.first().index;
        coverKept = true;
    } else {
        notes << tr("The %1 will not hold the cover picture.").arg(ext);
    }
}

// Each subtitle as it is where it fits, else in the container's own form, else left out.
void Planner::keepSubtitles()
{
    const QList<MediaStream> subtitles = source.streamsOf(MediaStream::Kind::Subtitle);
    int subtitlesKept = 0;
    bool picturesLeft = false;
    bool textLeft = false;
    for (const MediaStream &s : subtitles) {
        const bool picture = s.isPictureSubtitle();
        const char *form = picture ? traits.pictureForm : traits.textForm;
        // Copying needs both a codec that was tried and no refusal for this container. Otherwise
        // the container's own form for text or for pictures is used, and where that is empty the
        // subtitle stays out.
        bool tried = false;
        for (const char *codec : copyTried)
            tried = tried || s.codec == QLatin1String(codec);
        QString chosen;
        if (tried && StreamMapping::copyFits(ext, s.codec))
            chosen = QStringLiteral("copy");
        else if (*form)
            chosen = QString::fromLatin1(form);
        if (chosen.isEmpty()) {
            (picture ? picturesLeft : textLeft) = true;
            continue;
        }
        kept << s.index;
        subtitleForm.insert(s.index, chosen);
        ++subtitlesKept;
    }
    // Also the way out for a source without subtitles, where both numbers are 0.
    if (subtitlesKept == subtitles.size())
        return;
    if (subtitlesKept == 0 && subtitles.size() == 1)
        notes << tr("The %1 will not hold the subtitle.").arg(ext);
    else if (subtitlesKept == 0)
        notes << tr("The %1 will hold none of the %2 subtitles.").arg(ext).arg(subtitles.size());
    else if (picturesLeft && !textLeft)
        notes << tr("The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.")
                     .arg(ext)
                     .arg(subtitlesKept)
                     .arg(subtitles.size());
    else
        notes << tr("The %1 will hold %2 of %3 subtitles: text subtitles do not fit.")
                     .arg(ext)
                     .arg(subtitlesKept)
                     .arg(subtitles.size());
}

// Room for fewer streams in all than were picked: the video first, then the
// default audio track, the other tracks, subtitles, a cover.
void Planner::fitStreamLimit()
{
    if (traits.streams < 0 || kept.size() <= traits.streams)
        return;
    // The kept streams again, most wanted first. With a limit of 2 and kept 0 (video), 1 (audio),
    // 2 (default audio), 3 (subtitle), this becomes 0, 2, 1, 3: streams 0 and 2 go in, 1 and 3
    // stay out, and the notes say 1 of 2 audio tracks and 0 of 1 subtitles.
    QList<int> ranked;
    const auto rank = [&](auto wanted) {
        for (const int index : std::as_const(kept)) {
            if (!ranked.contains(index) && wanted(streamAt(index)))
                ranked << index;
        }
    };
    rank(isMovingVideo);
    QList<MediaStream> keptAudio;
    for (const int index : std::as_const(kept)) {
        if (streamAt(index).kind == K::Audio)
            keptAudio << streamAt(index);
    }
    if (!keptAudio.isEmpty())
        ranked << preferred(keptAudio).index;
    rank([](const MediaStream &s) { return s.kind == K::Audio; });
    rank([](const MediaStream &s) { return s.kind == K::Subtitle; });
    // Takes whatever no earlier call ranked, such as a cover, so that ranked ends up holding every
    // kept stream and the cut below loses none unnoticed.
    rank([](const MediaStream &) { return true; });

    // Taken before the resize, which throws the same entries away.
    const QList<int> left = ranked.mid(traits.streams);
    ranked.resize(traits.streams);
    const auto count = [&](const QList<int> &indexes, auto wanted) {
        return int(std::count_if(indexes.begin(), indexes.end(),
                                 [&](int index) { return wanted(streamAt(index)); }));
    };
    const auto isAudio = [](const MediaStream &s) { return s.kind == K::Audio; };
    const auto isSubtitle = [](const MediaStream &s) { return s.kind == K::Subtitle; };
    const auto isCover = [](const MediaStream &s) { return s.attachedPicture; };
    // What the limit leaves of each kind, where it leaves out any.
    const auto noteLimit = [&](const QString &sentence, auto wanted) {
        // tr() has already put the limit in place of %n, so the three arg() calls fill the
        // container, the number that goes in and the number picked before the limit.
        if (count(left, wanted) > 0)
            notes << sentence.arg(ext).arg(count(ranked, wanted)).arg(count(kept, wanted));
    };
    noteLimit(tr("The %1 holds %n streams in all: it will hold %2 of %3 videos.", nullptr,
                 traits.streams),
              isMovingVideo);
    noteLimit(tr("The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.", nullptr,
                 traits.streams),
              isAudio);
    noteLimit(tr("The %1 holds %n streams in all: it will hold %2 of %3 subtitles.", nullptr,
                 traits.streams),
              isSubtitle);
    if (count(left, isCover) > 0) {
        notes << tr("The %1 will not hold the cover picture.").arg(ext);
        coverKept = false;
    }
    // Must come after the notes, which count the totals in the uncut list.
    kept = ranked;
}

void Planner::noteChapters()
{
    // Only the note depends on the container; write() asks for the chapters either way.
    if (!source.chapters.isEmpty() && !traits.chapters)
        notes << tr("The %1 will not hold the chapters.").arg(ext);
}

// The maps in the source's order; the destination numbers each kind from 0.
StreamPlan Planner::write() const
{
    StreamPlan plan;
    plan.keptStreams = kept;
    std::sort(plan.keptStreams.begin(), plan.keptStreams.end());
    // These count the destination's streams, as ffmpeg's -c:v:N and -c:s:N do, and a cover counts
    // as video. With 0 (video), 1 (audio), 2 (cover) and 3 (subtitle) kept, the cover is video 1
    // and gets "-c:v:1 copy", the subtitle is "-c:s:0", and videoOutputs ends at 2.
    int videoOut = 0;
    int subtitleOut = 0;
    for (const int index : std::as_const(plan.keptStreams)) {
        const MediaStream s = streamAt(index);
        plan.maps << QStringLiteral("-map") << QStringLiteral("0:%1").arg(index);
        if (s.kind == MediaStream::Kind::Video) {
            if (s.attachedPicture && coverKept) {
                plan.overrides << QStringLiteral("-c:v:%1").arg(videoOut) << QStringLiteral("copy");
                plan.copiedPictures << videoOut;
            } else if (const QString filter = copyFilter(ext, s.codec);
                       videoEncoder == u"copy" && !filter.isEmpty()) {
                // Only for a copied video: an encoder writes a new stream, so the form the source
                // had no longer matters.
                plan.overrides << QStringLiteral("-bsf:v:%1").arg(videoOut) << filter;
            }
            ++videoOut;
        } else if (s.kind == MediaStream::Kind::Subtitle) {
            plan.maps << QStringLiteral("-c:s:%1").arg(subtitleOut) << subtitleForm.value(index);
            ++subtitleOut;
        }
    }
    plan.videoOutputs = videoOut;
    // oddPicture() takes an empty list to mean all videos, so a plan that keeps nothing must not
    // ask it.
    plan.oddPicture =
        !plan.keptStreams.isEmpty() && StreamMapping::oddPicture(source, plan.keptStreams);
    // The leading 0 in these values and in the stream maps is the input's number.
    // ToolArguments::maps replaces that one character when the source is read from its second
    // opening, so each value has to begin with it.
    plan.maps << QStringLiteral("-map_metadata") << QStringLiteral("0")
              << QStringLiteral("-map_chapters") << QStringLiteral("0");
    plan.note = notes.join(u' ');
    return plan;
}

} // namespace

bool StreamMapping::holdsKind(const QString &container, MediaStream::Kind kind)
{
    const ContainerTraits *traits = traitsOf(container);
    if (!traits)
        return true;
    // Any kind other than Video is answered from the audio count, so ask only about these two.
    return (kind == K::Video ? traits->videoStreams : traits->audioStreams) != 0;
}

bool StreamMapping::copyFits(const QString &container, const QString &codec)
{
    const QString ext = container.toLower();
    for (const Pair &pair : copyRefused) {
        if (ext == QLatin1String(pair.container) && codec == QLatin1String(pair.codec))
            return false;
    }
    return true;
}

bool StreamMapping::oddPicture(const MediaDescription &source, const QList<int> &streams)
{
    // Covers are passed over. A 1921x1080 video counts as odd, a 1920x1080 one does not, and
    // neither does a size of 0.
    return std::any_of(source.streams.cbegin(), source.streams.cend(), [&](const MediaStream &s) {
        return isMovingVideo(s) && (streams.isEmpty() || streams.contains(s.index)) &&
               (s.width % 2 != 0 || s.height % 2 != 0);
    });
}

StreamPlan StreamMapping::plan(const MediaDescription &source, const QString &container,
                               const QString &videoLabel, const QString &audioLabel)
{
    const ContainerTraits *traits = traitsOf(container);
    // Without a readable description there is nothing to judge, so even oddPicture stays false.
    if (!source.readable)
        return StreamPlan();
    if (!traits) {
        // The tool picks the streams itself here, but an encoder may still refuse odd sides, so
        // every moving video is checked.
        StreamPlan plan;
        plan.oddPicture = oddPicture(source, {});
        return plan;
    }

    const QString videoEncoder = encoderFor(videoLabel, audioLabel, QStringLiteral("-c:v"));
    const QString audioEncoder = encoderFor(videoLabel, audioLabel, QStringLiteral("-c:a"));
    Planner planner(source, *traits, container.toLower(), videoEncoder);
    // The order matters: the cover looks at which videos were kept, and the stream limit can only
    // rank what all the earlier steps have picked. The notes come out in this order too.
    planner.keepKind(source.videoStreams(), videoLabel, videoEncoder, traits->videoStreams, true);
    planner.keepKind(source.streamsOf(MediaStream::Kind::Audio), audioLabel, audioEncoder,
                     traits->audioStreams, false);
    planner.keepCover(videoEncoder);
    planner.keepSubtitles();
    planner.fitStreamLimit();
    planner.noteChapters();
    return planner.write();
}
