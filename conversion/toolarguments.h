#pragma once

#include "mediadescription.h"
#include "outputchoices.h"
#include "streammapping.h"

#include <QString>
#include <QStringList>

// What one conversion asks for: the files, the codec labels as the window
// shows them, the other choices, and the source's description (empty while
// not described).
struct ConversionRequest
{
    QString source;
    QString destination;
    QString videoLabel;
    QString audioLabel;
    MediaDescription description;
    OutputChoices choices;
    // The part is cut after the source is decoded from its start, not read
    // from where a seek lands: for sources whose keyframes do not decode alone.
    bool decodeFromStart = false;
};

// The converter tool's argument list, built in the order the command reads:
// the input and its part, the stream maps, the codecs and their quality, the
// picture, the per-stream overrides, then the output. Each step is a function
// of its own so that it can be checked alone.
namespace ToolArguments {

QStringList build(const ConversionRequest &request);

// Under a size limit: the runs of the tool that hold the video to
// bitsPerSecond, in order. Where the encoder has two passes the first only
// measures the video (into passLog, a name inside a folder of the run's own)
// and writes no file; otherwise there is one run at an average rate that
// its peaks may pass only briefly.
QList<QStringList> limitedRuns(const ConversionRequest &request, qint64 bitsPerSecond,
                               const QString &passLog);
// What holds the video to the rate in one of those runs: pass 1 or 2, or 0
// for the only one.
QStringList rateControl(const QString &videoLabel, qint64 bitsPerSecond, int pass,
                        const QString &passLog);

// The container the destination's extension names (".mkv"), or empty.
QString container(const QString &destination);

// makeTimestamps: the source's packets lack timestamps of their own, which
// are then made as it is read.
QStringList input(const QString &source, const OutputChoices &choices, bool makeTimestamps = false);
// Which opening of the source the streams are read from: 1 for a part, or
// where timestamps are made.
int readInput(const OutputChoices &choices, bool makeTimestamps = false);
QStringList maps(const StreamPlan &plan, int fromInput);
QStringList codecs(const QString &videoLabel, const QString &audioLabel);
QStringList quality(const QString &videoLabel, const QString &audioLabel,
                    ChoiceTable::Quality level);
QStringList picture(const QString &videoLabel, int pictureHeight, const StreamPlan &plan);
QStringList overrides(const StreamPlan &plan);
// Where a part decoded from the source's start begins in the output: nothing
// for a part read from where a seek lands.
QStringList outputStart(const ConversionRequest &request);
QStringList output(const QString &destination);

// The scale filter that fits a picture inside the frame of that short side
// in its own orientation, keeps its shape, never enlarges it and keeps both
// sides even.
QString fitFilter(int pictureHeight);
// The crop that drops an odd last column and row, for an encoder that takes
// only even sides: nothing is resampled, and even sides stay as they are.
QString evenFilter();

} // namespace ToolArguments
