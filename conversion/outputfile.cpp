#include "outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The extensions for which ffmpeg writes one picture per file when the name
// holds a frame number; other names go to writers of their own (".gif",
// ".apng", ".avif" and ".ico" make one animated file).
constexpr QLatin1String pictureExtensions(
    " bmp dds dpx exr hdr im1 im24 im32 im8 j2c j2k jls jp2 jpc jpeg jpg jps jxl ljpg mng"
    " mpg1-img mpg2-img mpg4-img mpo pam pbm pct pcx pfm pgm pgmyuv phm pic pict pix png pnm"
    " pns ppm ptx qoi ras raw rs sgi sun sunras svg svgz tga tif tiff vbn wbmp webp xbm xface"
    " xpm xwd y yuv10 ");

// The name ffmpeg's image sequence writer makes of a pattern for one frame:
// "%d", "%03d" (or "%3d") become the number, zero-padded to the width given,
// "%%" a percent sign. Empty when the pattern holds no frame number or any
// other "%" form, which the writer refuses.
QString pictureName(const QString &pattern, int number)
{
    QString name;
    bool numbered = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != u'%') {
            name += pattern.at(i);
            continue;
        }
        int width = 0;
        while (++i < pattern.size() && pattern.at(i).isDigit() && pattern.at(i).unicode() < 128)
            width = std::min(width * 10 + pattern.at(i).digitValue(), 64);
        if (i == pattern.size())
            return QString();
        if (pattern.at(i) == u'%') {
            name += u'%';
        } else if (pattern.at(i) == u'd') {
            name += QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
            numbered = true;
        } else {
            return QString();
        }
    }
    return numbered ? name : QString();
}

// Room for the rest of the hidden name within a file system's 255-byte limit,
// even where every character takes four bytes.
constexpr qsizetype keptNameLength = 48;

// The permissions a new file gets from the user's umask, as the tool would
// have made it.
constexpr QFileDevice::Permissions newFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

} // namespace

OutputFile::OutputFile(const QString &destination) : destination(destination), target(destination)
{
    if (isImageSequence(destination)) {
        kind = Kind::Sequence;
        return;
    }
    const QFileInfo info(destination);
    if (info.isSymLink()) {
        // Replace the file the link leads to, not the link.
        target = info.canonicalFilePath();
        if (target.isEmpty()) {
            target = destination;
            return;
        }
    }
    const QFileInfo real(target);
    if (real.exists() && !real.isFile()) {
        kind = Kind::Special;
        return;
    }

    // Same extension: it tells the tool which container to write.
    const QString suffix = real.suffix().isEmpty() ? QString() : u'.' + real.suffix();
    const QString stem = u'.' + real.fileName().left(keptNameLength) + QStringLiteral(".part-");
    const QDir folder = real.absoluteDir();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            stem + QString::number(QRandomGenerator::global()->generate(), 36) + suffix;
        QFile file(folder.filePath(name));
        // Made here and now, so the tool never follows something planted in its place.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, newFilePermissions)) {
            temporary = file.fileName();
            kind = Kind::Staged;
            return;
        }
        if (!file.exists())
            return; // the folder refuses new files; the tool will say so
    }
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::holdsOutput() const
{
    QString written;
    switch (kind) {
    case Kind::Staged:
        written = temporary;
        break;
    case Kind::Regular:
        written = target;
        break;
    case Kind::Sequence:
        written = firstPicture(destination);
        break;
    case Kind::Special:
        return true;
    }
    const QFileInfo info(written);
    return info.isFile() && info.size() > 0;
}

bool OutputFile::commit(QString *error)
{
    if (temporary.isEmpty())
        return true;
    const QFileInfo replaced(target);
    if (replaced.exists())
        QFile::setPermissions(temporary, replaced.permissions());

    std::error_code failure;
    std::filesystem::rename(QFileInfo(temporary).filesystemFilePath(),
                            replaced.filesystemFilePath(), failure);
    if (failure) {
        if (error)
            *error = QString::fromStdString(failure.message());
        discard();
        return false;
    }
    temporary.clear();
    return true;
}

void OutputFile::discard()
{
    if (temporary.isEmpty())
        return;
    QFile::remove(temporary);
    temporary.clear();
}

bool OutputFile::isImageSequence(const QString &name)
{
    // ffmpeg reads the extension after the name's last dot, folders and all.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot + 1);
    return !extension.contains(u' ') &&
           pictureExtensions.contains(u' ' + extension + u' ', Qt::CaseInsensitive) &&
           !pictureName(name, 1).isEmpty();
}

QString OutputFile::firstPicture(const QString &pattern)
{
    // The writer numbers from 1 unless told otherwise.
    return pictureName(pattern, 1);
}

bool OutputFile::sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() &&
           canonical.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#else
    struct stat first;
    struct stat second;
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#endif
}
