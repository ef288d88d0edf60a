#pragma once

#include <QString>
#include <QStringList>

// The files a list converts, found in what the user dropped or opened.
namespace MediaSources {

// The containers the window offers, with their dots (".mkv"); a file with
// one of these extensions counts as media.
QStringList containers();

// A kind of file the tool reads, whether or not Ostrevan writes it.
struct Readable
{
    QString extension;     // with its dot: ".mp3"
    QString demuxer;       // the tool's name for its reader, as "ffmpeg -demuxers" lists it
    QStringList mimeTypes; // the desktop's names for it, for "Open with"
};

// Every kind of file a folder search, the open dialog and the desktop entry
// take as media: the containers the window writes and the common kinds it
// only reads. Anything else can still be opened by name and the tool judges it.
const QList<Readable> &readable();
// Their extensions, with dots, in the table's order.
QStringList readableExtensions();

// Whether the file's extension is one of the readable kinds, in any letter case.
bool isMedia(const QString &path);

struct Found
{
    QStringList files;
    QStringList identities; // identity() of each of files, in the same order
    // Files in the folders that are not media, and names that are neither a
    // file nor a folder.
    int skipped = 0;
};

// Each folder is searched with its sub-folders for media files (hidden ones,
// links to folders, pipes and links that lead nowhere are left alone; nothing
// found is opened); a file named directly is taken whatever its extension, as
// the one-file window takes it. Each file comes once however it was reached
// (named twice, or through links), under the first name it was reached by,
// in the order given and, within a folder, in natural name order.
Found expand(const QStringList &paths);

// What tells one file from another: the path with every link resolved (the
// absolute path of a file that is not there), in any letter case where the
// file system ignores it.
QString identity(const QString &path);

} // namespace MediaSources
