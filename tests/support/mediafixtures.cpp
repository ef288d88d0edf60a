/*
 * Makes media files with ffmpeg, reads their streams and duration back with ffprobe, and builds a
 * folder mixing readable, damaged, locked and linked entries. Both programs must be on the PATH.
 * Functions that can fail return false and describe the failure through their error pointer, while
 * probe() carries its outcome inside the Probe it returns.
 */
#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace MediaFixtures {

bool runFfmpeg(const QStringList &args, QString *error)
{
    QProcess p;
    // The common options come first because the caller's args end with the output file. With -y an
    // existing output is overwritten, and -nostdin keeps ffmpeg from waiting for input.
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                  QStringLiteral("error"), QStringLiteral("-y")} +
                                          args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

QStringList lavfi(const QString &graph)
{
    // The -f must precede -i, as ffmpeg applies an option to the file named after it. The result
    // is only the input half of a command, so the caller appends the output path.
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph};
}

Probe probe(const QString &path)
{
    Probe result;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,codec_name:format=duration"), QStringLiteral("-of"),
             QStringLiteral("json"), path});
    if (!p.waitForFinished(300000)) {
        result.error = QStringLiteral("ffprobe did not finish");
        return result;
    }
    result.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
    result.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Output that isn't valid JSON becomes an empty object, which leaves the streams empty and the
    // duration 0 without a separate check.
    const QJsonObject info = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue &stream : info.value(QLatin1String("streams")).toArray()) {
        result.streams.append({stream[QLatin1String("codec_type")].toString(),
                               stream[QLatin1String("codec_name")].toString()});
    }
    // A duration ffprobe cannot tell is absent or "N/A": both read as 0.
    result.duration =
        info.value(QLatin1String("format"))[QLatin1String("duration")].toString().toDouble();
    return result;
}

QStringList Probe::kinds() const
{
    QStringList list;
    for (const auto &stream : streams)
        list.append(stream.first);
    return list;
}

QStringList Probe::codecs() const
{
    QStringList list;
    for (const auto &stream : streams)
        list.append(stream.second);
    return list;
}

// One codec is kept for each kind, that of the last such stream: audio flac followed by audio mp3
// gives audio → mp3. Use codecs() where repeated kinds matter.
QMap<QString, QString> Probe::codecsByKind() const
{
    QMap<QString, QString> map;
    for (const auto &stream : streams)
        map.insert(stream.first, stream.second);
    return map;
}

// The root should hold none of these entries yet, since mkfifo and QFile::link fail on a name that
// is taken. On false the folder may be partly built, and the MixedFolder partly filled.
bool makeMixedFolder(const QString &root, MixedFolder *folder, QString *error)
{
    const QDir dir(root);
    // Creates the parent folder too, which is how "one" and "two" come to exist before the links
    // need them.
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        if (!dir.mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(content) != content.size()) {
            *error = name + QStringLiteral(": ") + file.errorString();
            return false;
        }
        return true;
    };
    QByteArray noise(4096, '\0');
    // Filled as 32-bit words: 4096 bytes make 1024 of them, with no remainder.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                          noise.size() / sizeof(quint32));
    const QString whole = dir.filePath(QStringLiteral("whole.flac"));
    if (!write(QStringLiteral("empty.mp3"), {}) || !write(QStringLiteral("noise.mkv"), noise) ||
        !write(QStringLiteral("notes.txt"), "Songs to convert\n") ||
        !write(QStringLiteral("locked.wav"), noise) ||
        !write(QStringLiteral("one/same.wav"), noise) ||
        !write(QStringLiteral("two/same.wav"), noise) ||
        !runFfmpeg(lavfi(QStringLiteral("sine=duration=2")) + QStringList{whole}, error))
        return false;
    // The first half of a real recording keeps a valid FLAC header but ends early. The whole one
    // is then removed, so that it doesn't turn up among the folder's media.
    QFile recording(whole);
    if (!recording.open(QIODevice::ReadOnly) ||
        !write(QStringLiteral("cut.flac"), recording.read(recording.size() / 2))) {
        *error += recording.errorString();
        return false;
    }
    recording.close();
    recording.remove();
    // Root reads it all the same; what becomes of it is the same either way.
    if (!QFile::setPermissions(dir.filePath(QStringLiteral("locked.wav")), {})) {
        *error = QStringLiteral("locked.wav: cannot take its permissions");
        return false;
    }
    folder->pipe = dir.filePath(QStringLiteral("pipe.mp3"));
    folder->dangling = dir.filePath(QStringLiteral("gone.ogg"));
    // After one/same.wav in name order, so that the file's own name comes first.
    folder->linkToFile = dir.filePath(QStringLiteral("via link.wav"));
    folder->linkBack = dir.filePath(QStringLiteral("one/back"));
    // The target ".." is resolved from the link's own folder, so one/back leads to the root and
    // following it would go round forever. The dangling link points to nowhere.ogg, which is not
    // created here.
    if (mkfifo(QFile::encodeName(folder->pipe).constData(), 0600) != 0 ||
        !QFile::link(dir.filePath(QStringLiteral("nowhere.ogg")), folder->dangling) ||
        !QFile::link(dir.filePath(QStringLiteral("one/same.wav")), folder->linkToFile) ||
        !QFile::link(QStringLiteral(".."), folder->linkBack)) {
        *error = QStringLiteral("cannot make the pipe or the links");
        return false;
    }
    // Cleared first, so a reused MixedFolder doesn't gather old paths. The names stand in path
    // order and include the empty, noisy and locked files; the pipe and links are left to their
    // own fields.
    folder->media.clear();
    for (const char *name :
         {"cut.flac", "empty.mp3", "locked.wav", "noise.mkv", "one/same.wav", "two/same.wav"})
        folder->media << dir.filePath(QString::fromLatin1(name));
    folder->notMedia = QStringList{dir.filePath(QStringLiteral("notes.txt"))};
    return true;
}

} // namespace MediaFixtures
