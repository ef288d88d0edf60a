#pragma once

#include "mediadescription.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Which of a source's streams go into the destination, and in what form.
struct StreamPlan
{
    // Stream maps, subtitle forms, metadata and chapters: these go between
    // the input and the codec options.
    QStringList maps;
    // Per-stream choices that must win over the codec options (a cover
    // picture kept as it is while the video is encoded): these go after them.
    QStringList overrides;
    // What will not go in, in the user's words; empty when everything does.
    QString note;
    // The source's stream numbers that go in, in the destination's order.
    QList<int> keptStreams;
    // The destination's video streams (numbered from 0) that are cover
    // pictures kept as they are: no filter may touch them.
    QList<int> copiedPictures;
    int videoOutputs = 0;
    // A moving video that goes in has an odd width or height, which some
    // encoders refuse (ChoiceTable::Choice::evenSides).
    bool oddPicture = false;
};

// Every video, audio and subtitle stream of a source that the container can
// hold, each in a form it holds: subtitles kept as they are where they fit,
// else turned into the container's own form, else left out; chapters and
// metadata kept; cover pictures kept as they are where the container holds
// them; a container of one audio stream gets the source's default track.
// What each container holds was found by trying it with ffmpeg
// (scripts/make-codec-table.py writes conversion/containertraits.inc).
class StreamMapping
{
    Q_DECLARE_TR_FUNCTIONS(StreamMapping)

public:
    // videoLabel and audioLabel are the window's codec labels ("Same as
    // source", "None", "H.264", …). A source not described yet, or a container
    // the table does not know, gets no maps: the tool then picks its streams.
    static StreamPlan plan(const MediaDescription &source, const QString &container,
                           const QString &videoLabel, const QString &audioLabel);

    // Whether a stream of this codec can be copied into the container as it
    // is. Codecs that were not tried count as fitting.
    static bool copyFits(const QString &container, const QString &codec);
    // Whether the container holds streams of that kind (Video or Audio) at
    // all; a container the table does not know counts as holding them.
    static bool holdsKind(const QString &container, MediaStream::Kind kind);
    // Whether one of those moving videos of the source (all of them where
    // streams is empty: the tool then picks) has an odd width or height.
    static bool oddPicture(const MediaDescription &source, const QList<int> &streams);
};
