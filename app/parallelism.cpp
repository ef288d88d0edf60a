/*
 * Decides from the codec labels and the core count how many conversions run side by side.
 */
#include "parallelism.h"

#include "choicetable.h"

#include <algorithm>

namespace Parallelism {

bool usesManyCores(const QString &videoCodec, const QString &audioCodec)
{
    using ChoiceTable::Kind;
    return ChoiceTable::codec(Kind::Video, videoCodec).multiThreaded ||
           ChoiceTable::codec(Kind::Audio, audioCodec).multiThreaded;
}

int runsAtOnce(bool manyCores, int cores, int forced)
{
    // Forcing 100 gives 64; forcing 0 leaves the choice to the cores.
    if (forced > 0)
        return std::min(forced, maxRunsAtOnce);
    return manyCores ? 1 : std::max(cores, 1);
}

} // namespace Parallelism
