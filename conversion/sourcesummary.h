#pragma once

#include "mediadescription.h"

#include <QCoreApplication>
#include <QString>

// One line that tells the user what a source holds, e.g.
// "1:00 · H.264 1280×720 30 fps · 2 audio: English AAC, French AAC · 1 subtitle: SRT",
// or a short sentence when the tool cannot read it.
class SourceSummary
{
    Q_DECLARE_TR_FUNCTIONS(SourceSummary)

public:
    static QString text(const MediaDescription &description);

    // A codec as the window's lists name it ("H.264", "AC-3"), else a short
    // readable name ("MP3", "DVD picture").
    static QString codecName(const QString &codec);
    // "eng", "fre", "fra", "fr" → "English", "French" (in the window's language
    // where its translation names it); the code itself when Qt does not know
    // it; empty for none ("und" or no code).
    static QString languageName(const QString &code);
    // "1:00", "1:02:03".
    static QString duration(qint64 msecs);
};
