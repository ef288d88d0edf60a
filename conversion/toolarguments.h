#pragma once

#include "mediadescription.h"
#include "streammapping.h"

#include <QString>
#include <QStringList>

// What one conversion asks for: the files, the codec labels as the window
// shows them, and the source's description (empty while not described).
struct ConversionRequest
{
    QString source;
    QString destination;
    QString videoLabel;
    QString audioLabel;
    MediaDescription description;
};

// The converter tool's argument list, built in the order the command reads:
// the input, the stream maps, the codecs, the per-stream overrides, then the
// output. Each step is a function of its own so that it can be checked alone.
namespace ToolArguments {

QStringList build(const ConversionRequest &request);

// The container the destination's extension names (".mkv"), or empty.
QString container(const QString &destination);

QStringList input(const ConversionRequest &request);
QStringList maps(const StreamPlan &plan);
QStringList codecs(const QString &videoLabel, const QString &audioLabel);
QStringList overrides(const StreamPlan &plan);
QStringList output(const QString &destination);

} // namespace ToolArguments
