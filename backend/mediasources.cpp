#include "mediasources.h"

#include "choicetable.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// "clip2" before "clip10", as file managers list them; QCollator does so only
// where Qt was built with ICU.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i;
            const qsizetype sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            QStringView x = QStringView(a).mid(si, i - si);
            QStringView y = QStringView(b).mid(sj, j - sj);
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            continue;
        }
        const int c = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

} // namespace

namespace MediaSources {

QStringList containers()
{
    return ChoiceTable::labels(ChoiceTable::Kind::Container);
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
        std::sort(inside.begin(), inside.end(), naturalLess);
        for (const QString &file : inside)
            take(QFileInfo(file));
    }
    return found;
}

} // namespace MediaSources
