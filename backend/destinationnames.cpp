#include "destinationnames.h"

#include "outputfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace DestinationNames {

bool isSequence(const QString &name)
{
    // As ffmpeg's image2 muxer reads it: "%d" with an optional zero-padded width.
    static const QRegularExpression frameNumber(QStringLiteral("%0?\\d*d"));
    return frameNumber.match(QFileInfo(name).fileName()).hasMatch();
}

bool sameName(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), cs) == 0;
}

bool isTaken(const QString &name, const QString &source, const QStringList &taken)
{
    const QFileInfo file(name);
    // A dangling link counts: the converted file would go where it leads.
    return file.exists() || file.isSymLink() || sameName(name, source) ||
           OutputFile::sameFile(name, source) ||
           std::any_of(taken.cbegin(), taken.cend(),
                       [&](const QString &other) { return sameName(name, other); });
}

QString freeName(const QString &source, const QString &ext, const QString &folder,
                 const QStringList &taken)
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
