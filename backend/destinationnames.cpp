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

bool isTaken(const QString &name, const QString &source, const Taken &taken)
{
    const QFileInfo file(name);
    // A dangling link counts: the converted file would go where it leads.
    return taken.contains(key(name)) || file.exists() || file.isSymLink() ||
           sameName(name, source) || OutputFile::sameFile(name, source);
}

QString freeName(const QString &source, const QString &ext, const QString &folder,
                 const Taken &taken)
{
    if (source.isEmpty())
        return {};
    const QFileInfo info(source);
    const QString stem =
        (folder.isEmpty() ? info.path() : folder) + QLatin1Char('/') + info.completeBaseName();
    QString name = stem + ext;
    if (isSequence(name))
        return name;
    for (int n = 1; isTaken(name, source, taken); ++n)
        name = stem + QStringLiteral(" (%1)").arg(n) + ext;
    return name;
}

} // namespace DestinationNames
