#pragma once

#include <QStringList>

namespace ToolLocations {

// Where the converter tool is looked for, in order. An empty primary means the
// folder beside the program, an empty fallback the contract's fixed path.
QStringList candidates(const QString &primary = QString(), const QString &fallback = QString());

} // namespace ToolLocations
