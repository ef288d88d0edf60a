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

Choice unlisted(Choice row)
{
    row.offered = false;
    return row;
}

QList<Choice> makeRows()
{
    QList<Choice> rows;
    for (const char *extension :
         {".mkv", ".mp4", ".ts", ".mov", ".avi", ".flv", ".mpeg", ".wmv", ".wma", ".m4v", ".m4a",
          ".asf", ".wav", ".flac", ".ac3", ".aiff", ".au", ".aac", ".ra"})
        rows << container(extension);

    const Kind v = Kind::Video;
    rows << copying(v) << leavingOut(v);
    // "264" ranks last: a label naming another codec may hold it too ("x264 or x265").
    rows << encoding(v, "H.264", {"libx264"}, "264", 5, Cores::Several);
    rows << encoding(v, "H.265", {"libx265"}, "265", 1, Cores::Several);
    rows << encoding(v, "MPEG-2", {"mpeg2video"}, "MPEG-2", 2, Cores::Several);
    rows << encoding(v, "MJPEG", {"mjpeg"}, "MJPEG", 3, Cores::Several);
    rows << encoding(v, "ProRes", {"prores_ks"}, "ProRes", 4, Cores::Several);

    const Kind a = Kind::Audio;
    rows << copying(a) << leavingOut(a);
    rows << encoding(a, "AAC", {"aac"}, "AAC", 1, Cores::One);
    rows << encoding(a, "AC-3", {"ac3"}, "AC-3", 2, Cores::One);
    rows << encoding(a, "FLAC", {"flac"}, "FLAC", 3, Cores::One);
    rows << encoding(a, "G.711", {"pcm_mulaw"}, "G.711", 5, Cores::One);
    // ffmpeg's own Opus encoder is still marked experimental.
    rows << unlisted(encoding(a, "Opus", {"opus", "-strict", "-2"}, "Opus", 4, Cores::One));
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

} // namespace ChoiceTable
