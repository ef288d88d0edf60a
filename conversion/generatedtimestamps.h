#pragma once

#include "mediadescription.h"

#include <QString>
#include <QStringList>

// Sources whose packets come without timestamps of their own (AVI, where
// B-frames leave them out, and raw streams) have them made as they are read:
// copied as they are, they would otherwise stop the run ("Can't write packet
// with unknown timestamp"), and encoded, they may come out of order.
namespace GeneratedTimestamps {

// Whether the source is of such a kind.
bool needed(const MediaDescription &source);

} // namespace GeneratedTimestamps
