#pragma once

#include "mediadescription.h"
#include "outputparser.h"

#include <QCoreApplication>
#include <QString>

// Whether a conversion leaves out a stream the user asked for: the video
// unless "None" and the audio unless "None", where the source has them, and
// every track that the stream plan keeps. What is left out is said in plain
// words, with what to choose instead.
class StreamCheck
{
    Q_DECLARE_TR_FUNCTIONS(StreamCheck)

public:
    // Before a run: what the choices would leave out of the described source.
    // Empty when nothing asked for is left out, or when that cannot be told
    // (the source not described, a container the tables do not know).
    static QString beforeRun(const MediaDescription &source, const QString &container,
                             const QString &videoLabel, const QString &audioLabel);

    // After a run that wrote its file: what the tool's listing of the output
    // lacks, measured against its listing of the input (or the description,
    // where it printed none).
    static QString afterRun(const OutputParser::Listing &input,
                            const OutputParser::Listing &written, const MediaDescription &source,
                            const QString &container, const QString &videoLabel,
                            const QString &audioLabel);

    // Why a stream of that kind (Video or Audio) made with the label does not
    // go into the container, and what to choose instead.
    static QString leftOutWords(const QString &container, MediaStream::Kind kind,
                                const QString &label, const QString &sourceCodec);
};
