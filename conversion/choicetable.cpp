#include "choicetable.h"

#include <QCoreApplication>

namespace ChoiceTable {

namespace {

enum class Cores { One, Several };

Choice container(const char *extension)
{
    Choice row;
    row.kind = Kind::Container;
    row.label = QString::fromLatin1(extension);
    row.extension = row.label;
    return row;
}

QString codecFlag(Kind kind)
{
    return kind == Kind::Video ? QStringLiteral("-c:v") : QStringLiteral("-c:a");
}

// "Same as source": the stream as it is; the row that a label without any key selects.
Choice copying(Kind kind)
{
    Choice row;
    row.kind = kind;
    // The window shows the label in the user's language.
    row.label = QStringLiteral(QT_TRANSLATE_NOOP("CodecList", "Same as source"));
    row.options = {codecFlag(kind), QStringLiteral("copy")};
    return row;
}

// "None" goes before every other key, so "H.264 (None)" leaves the video out.
Choice leavingOut(Kind kind)
{
    Choice row;
    row.kind = kind;
    row.label = QStringLiteral(QT_TRANSLATE_NOOP("CodecList", "None"));
    row.options = {kind == Kind::Video ? QStringLiteral("-vn") : QStringLiteral("-an")};
    row.key = row.label;
    return row;
}

Choice encoding(Kind kind, const char *label, const QStringList &encoderArgs, const char *key,
                int rank, Cores cores)
{
    Choice row;
    row.kind = kind;
    row.label = QString::fromLatin1(label);
    row.options = QStringList{codecFlag(kind)} + encoderArgs;
    row.key = QString::fromLatin1(key);
    row.rank = rank;
    row.encodes = true;
    row.multiThreaded = cores == Cores::Several;
    return row;
}

// One option and its value at High, Standard and Small.
Choice levelled(Choice row, const char *option, const QStringList &values)
{
    for (const QString &value : values)
        row.levels << QStringList{QString::fromLatin1(option), value};
    return row;
}

// An encoder whose stream comes out at the rate its level sets.
Choice heldToRate(Choice row)
{
    row.holdsRate = true;
    return row;
}

// Under a size limit: the video in so many runs; audio at a rate fixed in advance.
Choice limited(Choice row, int passes)
{
    row.limitPasses = passes;
    return row;
}

// An encoder that refuses a picture with an odd width or height.
Choice evenSided(Choice row)
{
    row.evenSides = true;
    return row;
}

Choice limited(Choice row, const QStringList &options)
{
    row.levels << options;
    return row;
}

// Several options per level, High first.
Choice levelled(Choice row, const QList<QStringList> &levels)
{
    row.levels = levels;
    return row;
}

QList<Choice> makeRows()
{
    QList<Choice> rows;
    for (const char *extension :
         {".mkv", ".mp4", ".ts",  ".mov",  ".avi", ".flv",  ".mpeg", ".wmv",
          ".wma", ".m4v", ".m4a", ".asf",  ".wav", ".flac", ".ac3",  ".aiff",
          ".au",  ".aac", ".ra",  ".webm", ".mp3", ".ogg",  ".opus", ".gif"})
        rows << container(extension);

    const Kind v = Kind::Video;
    rows << copying(v) << leavingOut(v);
    // "264" ranks last: a label naming another codec may hold it too ("x264 or x265").
    // x264, x265 and SVT-AV1 make 4:2:0 pictures of 4:2:0 sources, and SVT-AV1
    // of any: a source with an odd side stops them before the first frame.
    rows << evenSided(limited(levelled(encoding(v, "H.264", {"libx264"}, "264", 9, Cores::Several),
                                       "-crf", {"20", "23", "28"}),
                              2));
    rows << evenSided(limited(levelled(encoding(v, "H.265", {"libx265"}, "265", 1, Cores::Several),
                                       "-crf", {"22", "26", "30"}),
                              2));
    rows << limited(levelled(encoding(v, "MPEG-2", {"mpeg2video"}, "MPEG-2", 2, Cores::Several),
                             "-q:v", {"2", "4", "8"}),
                    2);
    rows << levelled(encoding(v, "MJPEG", {"mjpeg"}, "MJPEG", 3, Cores::Several), "-q:v",
                     {"2", "4", "8"});
    // The profile by number (HQ, standard, LT): its names differ between ffmpeg's versions.
    rows << levelled(encoding(v, "ProRes", {"prores_ks"}, "ProRes", 4, Cores::Several),
                     "-profile:v", {"3", "2", "1"});
    // Constant quality needs the bit rate left open; a faster setting than
    // libvpx's own keeps an encode to a few times the film's length.
    rows << limited(levelled(encoding(v, "VP9", {"libvpx-vp9", "-row-mt", "1", "-cpu-used", "4"},
                                      "VP9", 6, Cores::Several),
                             {{"-crf", "28", "-b:v", "0"},
                              {"-crf", "33", "-b:v", "0"},
                              {"-crf", "38", "-b:v", "0"}}),
                    2);
    // ffmpeg's SVT-AV1 wrapper learnt two runs only after 7.1: one run at an average rate.
    rows << evenSided(limited(
        levelled(encoding(v, "AV1", {"libsvtav1", "-preset", "8"}, "AV1", 7, Cores::Several),
                 "-crf", {"28", "35", "42"}),
        1));
    // Its palette and frame rate are made with the picture (see ToolArguments::picture).
    rows << encoding(v, "GIF", {"gif"}, "GIF", 8, Cores::One);

    const Kind a = Kind::Audio;
    rows << copying(a) << leavingOut(a);
    // Under a size limit an encoder is held to the rate of its Standard level.
    rows << limited(heldToRate(levelled(encoding(a, "AAC", {"aac"}, "AAC", 1, Cores::One), "-b:a",
                                        {"192k", "160k", "96k"})),
                    {"-b:a", "160k"});
    rows << limited(heldToRate(levelled(encoding(a, "AC-3", {"ac3"}, "AC-3", 2, Cores::One), "-b:a",
                                        {"384k", "224k", "160k"})),
                    {"-b:a", "224k"});
    rows << encoding(a, "FLAC", {"flac"}, "FLAC", 3, Cores::One);
    rows << encoding(a, "G.711", {"pcm_mulaw"}, "G.711", 5, Cores::One);
    // Given a bit rate, LAME keeps to it in every frame.
    rows << limited(
        levelled(encoding(a, "MP3", {"libmp3lame"}, "MP3", 6, Cores::One), "-q:a", {"2", "4", "6"}),
        {"-b:a", "160k"});
    // libopus rather than ffmpeg's own encoder, which is still experimental.
    // Its rate is an average it varies with the sound (a third below it on
    // noise), so it is not held to it.
    rows << limited(levelled(encoding(a, "Opus", {"libopus"}, "Opus", 4, Cores::One), "-b:a",
                             {"160k", "128k", "64k"}),
                    {"-b:a", "128k", "-vbr", "off"});
    rows << levelled(encoding(a, "Vorbis", {"libvorbis"}, "Vorbis", 7, Cores::One), "-q:a",
                     {"6", "4", "2"});
    return rows;
}

} // namespace

const QList<Choice> &rows()
{
    static const QList<Choice> all = makeRows();
    return all;
}

QStringList labels(Kind kind)
{
    QStringList result;
    for (const Choice &row : rows()) {
        if (row.kind == kind && row.offered)
            result << row.label;
    }
    return result;
}

const Choice *find(Kind kind, const QString &label)
{
    for (const Choice &row : rows()) {
        if (row.kind == kind && row.label == label)
            return &row;
    }
    return nullptr;
}

const Choice &codec(Kind kind, const QString &label)
{
    Q_ASSERT(kind != Kind::Container);
    const Choice *chosen = nullptr;
    const Choice *fallback = nullptr;
    for (const Choice &row : rows()) {
        if (row.kind != kind)
            continue;
        if (row.key.isEmpty())
            fallback = &row;
        else if (label.contains(row.key) && (!chosen || row.rank < chosen->rank))
            chosen = &row;
    }
    Q_ASSERT(fallback);
    return chosen ? *chosen : *fallback;
}

QStringList qualityLabels()
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("QualityList", "High")),
            QStringLiteral(QT_TRANSLATE_NOOP("QualityList", "Standard")),
            QStringLiteral(QT_TRANSLATE_NOOP("QualityList", "Small")),
            QStringLiteral(QT_TRANSLATE_NOOP("QualityList", "Size limit"))};
}

Quality quality(const QString &name, bool *known)
{
    const QStringList labels = qualityLabels();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (name == labels.at(i) || name == labels.at(i).toLower()) {
            if (known)
                *known = true;
            return Quality(i);
        }
    }
    if (known)
        *known = false;
    return Quality::Standard;
}

QStringList qualityOptions(const Choice &row, Quality level)
{
    const qsizetype index = qsizetype(level);
    return index < row.levels.size() ? row.levels.at(index) : QStringList();
}

bool holdsLimit(const Choice &row)
{
    if (row.kind == Kind::Video)
        return row.limitPasses > 0;
    // Copied audio keeps its own rate and G.711 has a fixed one; the rest
    // must be given one.
    return !row.encodes || row.options.value(1).startsWith(u"pcm_") ||
           row.levels.size() > int(Quality::SizeLimit);
}

} // namespace ChoiceTable
