#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every choice the window offers (the containers and both codec lists, in the
// window's order) with what each asks of the converter tool. The window's
// lists, the job's arguments, the container/codec note and the script that
// tries codecs against containers all read these rows: adding a codec or a
// container is one row in choicetable.cpp.
namespace ChoiceTable {

enum class Kind { Container, Video, Audio };

struct Choice
{
    Kind kind = Kind::Container;
    // As the window shows it and the job receives it.
    QString label;
    // Containers: the destination's extension, dot included.
    QString extension;
    // Codecs: what the tool is given for this choice.
    QStringList options;
    // Codecs: a label that holds this text selects the row. When a label holds
    // the keys of several rows ("x264 or x265") the lowest rank wins; a label
    // holding none selects the row without a key.
    QString key;
    int rank = 0;
    // Codecs: the row makes a new stream with an encoder, which a container
    // may refuse (copying depends on the source; leaving out always fits).
    bool encodes = false;
    // Codecs: the encoder keeps several cores busy. Copying, leaving out and
    // the audio encoders use one, so such jobs can run side by side.
    bool multiThreaded = false;
    // Encoders: the stream comes out at the rate its level sets ("-b:a"),
    // whatever it holds, so that its size is known before it is encoded.
    bool holdsRate = false;
    // In the window's list. A row that is not still maps its label.
    bool offered = true;
    // Encoders: the options of each quality level, High first; empty where
    // the encoder has no levels (lossless and fixed-rate ones). An audio
    // encoder that can be held to a known rate has a fourth: its options
    // under a size limit.
    QList<QStringList> levels;
    // Video encoders: how many runs of the tool hold the stream to a bit rate
    // under a size limit (2: a first run only measures); 0 where it cannot be.
    int limitPasses = 0;
    // Video encoders: the picture's width and height must be even. These take
    // only pictures whose colour is kept at half the size both ways (4:2:0).
    bool evenSides = false;
};

// How good the encode is against how small; Standard is the default. With a
// size limit the video's bit rate follows from the limit instead.
enum class Quality { High, Standard, Small, SizeLimit };

// All rows: containers, then video, then audio codecs, each in the window's order.
const QList<Choice> &rows();

// The labels of one list, as the window offers them.
QStringList labels(Kind kind);

// The row with exactly this label, or null.
const Choice *find(Kind kind, const QString &label);

// The codec row for any label of that kind (Video or Audio), by the keys.
const Choice &codec(Kind kind, const QString &label);

// The quality levels as the window shows them (untranslated), High first.
QStringList qualityLabels();
// The level named by its label or by its lower-case name ("small"); Standard otherwise.
Quality quality(const QString &name, bool *known = nullptr);
// What a codec row asks of the tool at that level, after its own options.
QStringList qualityOptions(const Choice &row, Quality level);
// Whether a codec row can be held to a size limit: video that is encoded at
// a bit rate, audio whose rate is known before it is encoded.
bool holdsLimit(const Choice &row);

} // namespace ChoiceTable
