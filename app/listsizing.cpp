/*
 * Picks one list row after another to be sized by a sample encode and writes each result back into
 * the row model. The settle timer leads to next(), which starts the sampler, whose signal stores
 * the result and calls next() again. The nonzero id in sizing marks the one sample under way.
 */
#include "listsizing.h"

#include "batchmodel.h"
#include "sizesampler.h"

namespace {

constexpr int settleMsecs = 300;

} // namespace

ListSizing::ListSizing(BatchModel *model, QObject *parent)
    : QObject(parent), rows(model), sampler(new SizeSampler(this))
{
    settle.setSingleShot(true);
    settle.setInterval(settleMsecs);
    connect(&settle, &QTimer::timeout, this, &ListSizing::next);
    connect(sampler, &SizeSampler::sampled, this, [this](const SizeEstimate &size) {
        // Cleared before next(), which returns at once while an id is set.
        const quint64 id = sizing;
        sizing = 0;
        rows->setSampled(id, size.isKnown() ? size.bytes() : -1);
        next();
    });
    // New choices make every sampled size stale, the one under way too.
    connect(rows, &BatchModel::estimatesForgotten, this, &ListSizing::restart);
    connect(rows, &BatchModel::descriptionsChanged, this, [this] {
        if (!sizing && !settle.isActive())
            settle.start();
    });
    // Handled before the removal, while idAt() can still name the rows.
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    if (rows->idAt(i) == sizing)
                        restart();
                }
            });
}

void ListSizing::setToolLocations(const QString &primary, const QString &fallback)
{
    sampler->setToolLocations(primary, fallback);
}

void ListSizing::setHeld(bool value)
{
    // Stored first, since restart() reads it to stop or start the timer.
    held = value;
    restart();
}

bool ListSizing::isBusy() const
{
    return sizing != 0 || settle.isActive();
}

void ListSizing::restart()
{
    sampler->cancel();
    sizing = 0;
    if (held)
        settle.stop();
    else
        settle.start();
}

void ListSizing::next()
{
    if (held || sizing || rows->isDescribing())
        return;
    const quint64 id = rows->nextToSample();
    if (!id)
        return;
    const ConversionRequest request = rows->sizingRequest(id);
    // Set before sampling starts, so that a result finds its row's id.
    sizing = id;
    sampler->sample(request, SizeEstimate::of(request));
}
