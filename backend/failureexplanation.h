#pragma once

#include <QCoreApplication>
#include <QString>

// Why a conversion failed, in words a user without ffmpeg knowledge follows:
// what happened to which file, and what to do about it. The tool's own line
// follows for whoever wants the detail. Failures without words of their own
// keep the tool's line alone.
class FailureExplanation
{
    Q_DECLARE_TR_FUNCTIONS(FailureExplanation)

public:
    // What is known of a failed run.
    struct Run
    {
        // What the job reported: the tool's cause, or the job's own words.
        QString message;
        // The tool's last line with any text.
        QString lastLine;
        QString source;
        QString destination;
        // Labels of the window's lists ("H.264", "Same as source", "None").
        QString videoCodec;
        QString audioCodec;
        bool toolMissing = false;
        // The tool crashed each time it was started again.
        bool toolCrashed = false;
        // The file lacked a stream that was asked for; the message says so.
        bool streamsLeftOut = false;
    };

    enum class Kind {
        Other,
        CodecRefused,
        SourceMissing,
        SourceUnreadable,
        SourceNotMedia,
        FolderMissing,
        FolderNotWritable,
        FolderReadOnly,
        DiskFull,
        UnknownContainer,
        NoStreams,
        ToolMissing,
        ToolCrashed,
        StreamsLeftOut,
        AboveLimit,
    };

    explicit FailureExplanation(const Run &run);

    Kind kind() const { return what; }
    // Empty where the failure has no plain words of its own. Codec labels in
    // it hold word joiners (U+2060), which keep a view from breaking them.
    QString sentence() const { return plain; }
    // The tool's (or the job's) own words, without a repeat of the alert's title.
    QString toolLine() const { return detail; }
    // The alert's text: the sentence, then the tool's line.
    QString text() const;
    // The line of the tool's output that says why, as it stands there; empty
    // when none is found.
    QString causeIn(const QString &output) const;

private:
    Kind classify() const;
    QString describe() const;
    QString codecSentence() const;
    QString noStreamsSentence() const;
    // A container of the window's list, other than the chosen one, that holds
    // both chosen codecs.
    QString otherContainer() const;

    Run run;
    QString container;
    QString detail;
    Kind what = Kind::Other;
    QString plain;
};
