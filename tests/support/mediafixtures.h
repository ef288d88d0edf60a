#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// Media files for tests, made and read back with Debian's ffmpeg and ffprobe.
namespace MediaFixtures {

// Runs ffmpeg with "-nostdin -v error -y" before the arguments; on failure
// *error holds what ffmpeg said.
bool runFfmpeg(const QStringList &args, QString *error);

// Input options for a generated source, such as "testsrc=size=160x120".
QStringList lavfi(const QString &graph);

// What ffprobe makes of a file.
struct Probe
{
    bool ok = false;                        // ffprobe read the file
    QString error;                          // what ffprobe said on its standard error
    QList<QPair<QString, QString>> streams; // (kind, codec name) in the file's order
    double duration = 0;                    // seconds; 0 when unknown

    QStringList kinds() const;
    QStringList codecs() const;
    // Stream kind ("video", "audio") -> codec name; a later stream of a kind wins.
    QMap<QString, QString> codecsByKind() const;
};

Probe probe(const QString &path);

// A folder as users have them, beside media: an empty file, random bytes, a
// text file, a file nobody may read, a cut-off recording, a named pipe, a link
// that leads nowhere, a link back to its own folder, two files of one name in
// two sub-folders and a second way to one of them through a link. Made in
// root; false with *error when it cannot be.
struct MixedFolder
{
    QStringList media;    // the files a folder search takes, in natural name order
    QStringList notMedia; // the files it counts as skipped
    QString pipe;
    QString dangling;
    QString linkToFile; // leads to media[4]
    QString linkBack;   // a sub-folder's link to root
};
bool makeMixedFolder(const QString &root, MixedFolder *folder, QString *error);

} // namespace MediaFixtures
