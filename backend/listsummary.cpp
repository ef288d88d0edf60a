#include "listsummary.h"

#include <QStringList>

ListSummary::ListSummary(int converted, int total, const QList<Failure> &failures)
    : converted(converted), total(total), failures(failures)
{}

QString ListSummary::title() const
{
    if (converted <= 0)
        //: Not one file of a list's run was converted.
        return tr("None converted");
    if (converted >= total)
        //: Every file of a list's run was converted ("All 40 converted").
        return tr("All %n converted", "", total);
    //: Files converted of a list's run ("38 of 40 converted").
    return tr("%1 of %n converted", "", total).arg(converted);
}

QString ListSummary::text() const
{
    QStringList lines;
    for (const Failure &failure : failures) {
        if (lines.size() == namedAtMost) {
            //: After the failed files named one by one: how many more failed.
            lines << tr("and %n more", "", int(failures.size()) - namedAtMost);
            break;
        }
        // A reason's first line is its plain words; the tool's own follow it.
        const QString reason = failure.reason.section(u'\n', 0, 0).trimmed();
        //: A failed file of a list, named; or named, then why it failed.
        lines << (reason.isEmpty() ? tr("%1 failed").arg(failure.name)
                                   : tr("%1: %2").arg(failure.name, reason));
    }
    return lines.join(u'\n');
}
