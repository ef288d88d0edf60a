#include "parallelism.h"

#include "videofileconverter.h"

#include <algorithm>

namespace Parallelism {

bool usesManyCores(const QString &videoCodec, const QString &audioCodec)
{
    // The encoder as the job would name it, so the two never disagree.
    const QStringList args =
        VideoFileConverter::buildArguments(QString(), QString(), videoCodec, audioCodec);
    const qsizetype at = args.indexOf(QStringLiteral("-c:v"));
    return at >= 0 && args.value(at + 1) != QLatin1String("copy");
}

int runsAtOnce(bool manyCores, int cores, int forced)
{
    if (forced > 0)
        return std::min(forced, maxRunsAtOnce);
    return manyCores ? 1 : std::max(cores, 1);
}

} // namespace Parallelism
