#include "outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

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
    if (real.exists() && !real.isFile())
        return;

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
