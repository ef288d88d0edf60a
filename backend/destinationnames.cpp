/*
 * Finds a path for a converted file that clashes with neither the source nor a name already given
 * out. freeName() builds a stem from the source and numbered() splits a finished name; both leave
 * the search to firstFree(), which asks isTaken() about each candidate. Entries of a Taken set
 * must be made with key(), or the lookup misses them.
 */
#include "destinationnames.h"

#include "outputfile.h"

#include <QFileInfo>

namespace DestinationNames {

bool isSequence(const QString &name)
{
    return OutputFile::isImageSequence(name);
}

QString key(const QString &name)
{
    const QString path = QFileInfo(name).absoluteFilePath();
#ifdef Q_OS_WIN
    return path.toCaseFolded();
#else
    return path;
#endif
}

bool sameName(const QString &a, const QString &b)
{
    return key(a) == key(b);
}

bool isTaken(const QString &name, const QString &source, const Taken &taken, bool replaceFiles)
{
    // With replaceFiles, plain files and links no longer block a name, but a folder of that name
    // still does.
    const QFileInfo file(name);
    // A dangling link counts: the converted file would go where it leads.
    const bool onDisk = replaceFiles ? file.exists() && !file.isFile() && !file.isSymLink()
                                     : file.exists() || file.isSymLink();
    return taken.contains(key(name)) || onDisk || sameName(name, source) ||
           OutputFile::sameFile(name, source);
}

namespace {

QString firstFree(const QString &stem, const QString &ext, const QString &source,
                  const Taken &taken, bool replaceFiles)
{
    QString name = stem + ext;
    // Returned unchecked, so even a taken sequence name comes back as it is.
    if (isSequence(name))
        return name;
    for (int n = 1; isTaken(name, source, taken, replaceFiles); ++n)
        name = stem + QStringLiteral(" (%1)").arg(n) + ext;
    return name;
}

} // namespace

QString numbered(const QString &name, const QString &source, const Taken &taken, bool replaceFiles)
{
    const QFileInfo info(name);
    // Only the last extension is split off: "a.b.mkv" becomes "a.b (1).mkv".
    const QString suffix = info.suffix();
    const QString ext = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    return firstFree(name.left(name.size() - ext.size()), ext, source, taken, replaceFiles);
}

QString freeName(const QString &source, const QString &ext, const QString &folder,
                 const Taken &taken, bool replaceFiles)
{
    if (source.isEmpty())
        return {};
    const QFileInfo info(source);
    const QString stem =
        (folder.isEmpty() ? info.path() : folder) + QLatin1Char('/') + info.completeBaseName();
    return firstFree(stem, ext, source, taken, replaceFiles);
}

} // namespace DestinationNames
