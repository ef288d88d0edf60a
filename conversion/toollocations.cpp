/*
 * Fills in a default path for each argument left empty and returns exactly two entries, so a
 * caller can take entry 0 as primary and entry 1 as fallback.
 */
#include "toollocations.h"

#include "toolcontract.h"

#include <QCoreApplication>

namespace ToolLocations {

QStringList candidates(const QString &primary, const QString &fallback)
{
    return {primary.isEmpty() ? QCoreApplication::applicationDirPath() + u'/' +
                                    QLatin1String(ToolContract::toolFolder) + u'/' +
                                    QLatin1String(ToolContract::toolFileName)
                              : primary,
            fallback.isEmpty() ? QString::fromUtf8(ToolContract::fallbackPath) : fallback};
}

} // namespace ToolLocations
