/*
 * Decides by extension which files count as media, and turns a mix of files and folders into one
 * list without duplicates. The table in readable() feeds readableExtensions(), from which
 * isMedia() builds its lookup set. expand() uses isMedia() to filter what it finds in folders,
 * naturalLess() to order it and identity() to notice a file reached twice.
 */
#include "mediasources.h"

#include "choicetable.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// "clip2" before "clip10", as file managers list them; QCollator does so only
// where Qt was built with ICU.
bool naturalLess(const QString &a, const QString &b)
{
    // Each string has its own index, since equal numbers may differ in length, as "7" and "007"
    // do.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i;
            const qsizetype sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            QStringView x = QStringView(a).mid(si, i - si);
            QStringView y = QStringView(b).mid(sj, j - sj);
            // The last digit always stays, so "000" is compared as "0".
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            // Without leading zeros the longer run is the larger number: "2" has one digit, "10"
            // two, so "clip2" comes first. Nothing is converted to an integer, so a long run of
            // digits cannot overflow.
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            // Both indexes already stand behind their digits; stepping on would skip a character.
            continue;
        }
        const int c =
            QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        ++i;
        ++j;
    }
    // One name is used up, and the one with less left goes first: "clip" before "clip2".
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Names that differ only in case or leading zeros tie until here. The plain comparison settles
    // them, "clip01" before "clip1", so the sorted order does not depend on the order in which the
    // files were found.
    return a < b;
}

} // namespace

namespace MediaSources {

QStringList containers()
{
    return ChoiceTable::labels(ChoiceTable::Kind::Container);
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<Readable> &readable()
{
    // Checked against the tool's demuxers and the desktop's MIME types by the tests.
    static const QList<Readable> kinds = [] {
        struct Row
        {
            // Lower case with its dot; isMedia() cuts off exactly one character to get the bare
            // suffix.
            const char *extension;
            // Kept whole, commas included; only the MIME types are split.
            const char *demuxer;
            // Separated by semicolons; an empty string gives an empty list, not a list with one
            // empty entry.
            const char *mimeTypes;
        };
        constexpr Row rows[] = {
            {".mkv", "matroska,webm", "video/x-matroska"},
            {".mp4", "mov,mp4,m4a,3gp,3g2,mj2", "video/mp4"},
            {".ts", "mpegts", "video/mp2t"},
            {".mov", "mov,mp4,m4a,3gp,3g2,mj2", "video/quicktime"},
            {".avi", "avi", "video/x-msvideo"},
            {".flv", "flv", "video/x-flv"},
            {".mpeg", "mpeg", "video/mpeg"},
            {".wmv", "asf", "video/x-ms-wmv"},
            {".wma", "asf", "audio/x-ms-wma"},
            {".m4v", "mov,mp4,m4a,3gp,3g2,mj2", "video/x-m4v"},
            {".m4a", "mov,mp4,m4a,3gp,3g2,mj2", "audio/mp4;audio/x-m4a"},
            {".asf", "asf", "application/vnd.ms-asf;video/x-ms-asf"},
            {".wav", "wav", "audio/x-wav;audio/wav"},
            {".flac", "flac", "audio/flac"},
            {".ac3", "ac3", "audio/ac3"},
            {".aiff", "aiff", "audio/x-aiff"},
            {".au", "au", "audio/basic"},
            {".aac", "aac", "audio/aac"},
            {".ra", "rm", "audio/vnd.rn-realaudio;audio/x-pn-realaudio"},
            {".webm", "matroska,webm", "video/webm;audio/webm"},
            {".mp3", "mp3", "audio/mpeg"},
            {".ogg", "ogg", "audio/ogg;video/ogg;audio/x-vorbis+ogg"},
            {".opus", "ogg", "audio/x-opus+ogg"},
            {".gif", "gif", "image/gif"},
            {".oga", "ogg", ""},
            {".ogv", "ogg", ""},
            {".3gp", "mov,mp4,m4a,3gp,3g2,mj2", "video/3gpp"},
            {".3g2", "mov,mp4,m4a,3gp,3g2,mj2", "video/3gpp2"},
            {".mts", "mpegts", ""},
            {".m2ts", "mpegts", ""},
            {".vob", "mpeg", ""},
            {".mpg", "mpeg", ""},
            {".m4b", "mov,mp4,m4a,3gp,3g2,mj2", "audio/x-m4b"},
            {".mka", "matroska,webm", "audio/x-matroska"},
            {".wv", "wv", "audio/x-wavpack"},
            {".ape", "ape", "audio/x-ape"},
            {".aif", "aiff", ""},
            {".caf", "caf", ""},
            {".amr", "amr", "audio/AMR"},
            {".dv", "dv", "video/dv"},
            {".mxf", "mxf", "application/mxf"},
            {".y4m", "yuv4mpegpipe", ""},
        };
        QList<Readable> list;
        for (const Row &row : rows) {
            list.append({QString::fromLatin1(row.extension), QString::fromLatin1(row.demuxer),
                         QString::fromLatin1(row.mimeTypes).split(u';', Qt::SkipEmptyParts)});
        }
        return list;
    }();
    return kinds;
}

QStringList readableExtensions()
{
    QStringList extensions;
    for (const Readable &kind : readable())
        extensions << kind.extension;
    return extensions;
}

bool isMedia(const QString &path)
{
    // Only the part after the last dot counts, in any letter case: "talk.final.MKV" is looked up
    // as "mkv". The file itself is not opened.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    static const QSet<QString> known = [] {
        QSet<QString> set;
        for (const QString &extension : readableExtensions())
            set.insert(extension.mid(1).toCaseFolded());
        return set;
    }();
    return known.contains(suffix.toCaseFolded());
}

Found expand(const QStringList &paths)
{
    Found found;
    QSet<QString> seen;
    // A folder given twice, or reached again through a link, skips its files once.
    QSet<QString> seenSkipped;
    // Adds to files and identities together, so the same index in both means the same file. The
    // first path that leads to a file is the one kept.
    const auto take = [&](const QFileInfo &file) {
        const QString key = identity(file.absoluteFilePath());
        if (!seen.contains(key)) {
            seen.insert(key);
            found.files.append(file.absoluteFilePath());
            found.identities.append(key);
        }
    };
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // A file given by name is taken whatever its extension; isMedia() filters only what is
        // found in folders.
        if (info.isFile()) {
            take(info);
            continue;
        }
        // Neither file nor folder, such as a path that does not exist; it counts again each time
        // it is given.
        if (!info.isDir()) {
            ++found.skipped;
            continue;
        }
        // Gathered per folder and sorted before being taken, so the order of the given paths
        // themselves is kept.
        QStringList inside;
        // Goes into subfolders, but not through links to folders, as FollowSymlinks is not set.
        QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (isMedia(file)) {
                inside.append(file);
                continue;
            }
            const QString key = identity(file);
            if (!seenSkipped.contains(key)) {
                seenSkipped.insert(key);
                ++found.skipped;
            }
        }
        std::sort(inside.begin(), inside.end(), naturalLess);
        for (const QString &file : inside)
            take(QFileInfo(file));
    }
    return found;
}

QString identity(const QString &path)
{
    const QFileInfo info(path);
    // Resolves links, so a link and its target share one identity. The result is empty for a path
    // that does not exist, which then goes by its absolute path.
    const QString resolved = info.canonicalFilePath();
    const QString key = resolved.isEmpty() ? info.absoluteFilePath() : resolved;
#ifdef Q_OS_WIN
    return key.toCaseFolded();
#else
    return key;
#endif
}

} // namespace MediaSources
