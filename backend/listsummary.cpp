#include "listsummary.h"

#include <QStringList>

ListSummary::ListSummary(int converted, int total, const QList<Failure> &failures)
    : converted(converted), total(total), failures(failures)
{
}

QString ListSummary::title() const
{
    if (converted <= 0)
        return tr("None converted");
    if (converted >= total)
        return tr("All %n converted", "", total);
    return tr("%1 of %n converted", "", total).arg(converted);
}

QString ListSummary::text() const
{
    QStringList lines;
    for (const Failure &failure : failures) {
        if (lines.size() == namedAtMost) {
            lines << tr("and %n more", "", int(failures.size()) - namedAtMost);
            break;
        }
        // A reason's first line is its plain words; the tool's own follow it.
        const QString reason = failure.reason.section(u'\n', 0, 0).trimmed();
        lines << (reason.isEmpty() ? tr("%1 failed").arg(failure.name)
                                   : tr("%1: %2").arg(failure.name, reason));
    }
    return lines.join(u'\n');
}
