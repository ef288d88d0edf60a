#include "mediasources.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace MediaSources {

QStringList containers()
{
    return {".mkv", ".mp4", ".ts",  ".mov",  ".avi", ".flv",  ".mpeg", ".wmv", ".wma", ".m4v",
            ".m4a", ".asf", ".wav", ".flac", ".ac3", ".aiff", ".au",   ".aac", ".ra"};
}

bool isMedia(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    const QString ext = u'.' + suffix;
    const QStringList known = containers();
    return std::any_of(known.cbegin(), known.cend(), [&](const QString &container) {
        return container.compare(ext, Qt::CaseInsensitive) == 0;
    });
}

Found expand(const QStringList &paths)
{
    Found found;
    QSet<QString> seen;
    const auto take = [&](const QFileInfo &file) {
        const QString path = file.absoluteFilePath();
        if (!seen.contains(path)) {
            seen.insert(path);
            found.files.append(path);
        }
    };
    QCollator natural;
    natural.setNumericMode(true);
    natural.setCaseSensitivity(Qt::CaseInsensitive);

    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isFile()) {
            take(info);
            continue;
        }
        if (!info.isDir()) {
            ++found.skipped;
            continue;
        }
        QStringList inside;
        QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (isMedia(file))
                inside.append(file);
            else
                ++found.skipped;
        }
        std::sort(inside.begin(), inside.end(),
                  [&](const QString &a, const QString &b) { return natural.compare(a, b) < 0; });
        for (const QString &file : inside)
            take(QFileInfo(file));
    }
    return found;
}

} // namespace MediaSources
