#pragma once

#include <QString>
#include <QStringList>

// The files a list converts, found in what the user dropped or opened.
namespace MediaSources {

// The containers the window offers, with their dots (".mkv"); a file with
// one of these extensions counts as media.
QStringList containers();

// Whether the file's extension is one of the containers, in any letter case.
bool isMedia(const QString &path);

struct Found
{
    QStringList files;
    // Files in the folders that are not media, and names that are neither a
    // file nor a folder.
    int skipped = 0;
};

// Each folder is searched with its sub-folders for media files (hidden ones
// and links to folders are left alone); a file named directly is taken
// whatever its extension, as the one-file window takes it. Each file comes
// once, in the order given and, within a folder, in natural name order.
Found expand(const QStringList &paths);

} // namespace MediaSources
