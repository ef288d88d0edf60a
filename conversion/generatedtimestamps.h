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

// The tool's arguments with the source read through an input of its own that
// makes the timestamps. An input option goes before its input and nothing
// goes before the tool's first one, so the source is named again as a second
// input, with the option, and the stream maps take every stream from there.
// Arguments without stream maps are left as they are: the tool would pick
// from either input.
QStringList apply(const QStringList &args);

} // namespace GeneratedTimestamps
