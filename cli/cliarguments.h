#pragma once

#include "choicecheck.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

// What a command line asks of ostrevan-cli, checked before anything starts.
struct CliRequest
{
    enum class Action { Convert, Describe, Estimate, ListChoices, Help, Version, UsageError };

    Action action = Action::Convert;
    // Files and folders as given; folders are searched for media.
    QStringList sources;
    // One source: the file to write. Otherwise the folder to write into;
    // both empty: beside each source.
    QString outputFile;
    QString outputFolder;
    // The container's extension, with its dot; labels as the window's lists name them.
    QString container = QStringLiteral(".mkv");
    // The codecs, quality, picture size and the part.
    ChoiceInput choices;
    // Files at once; 0 decides as the window does.
    int jobs = 0;
    bool overwrite = false;
    bool json = false;
    bool quiet = false;
    // For UsageError: what is wrong, in a line or a few.
    QString error;
    // For Help.
    QString helpText;
};

// Reads a command line (the program's name first) into a request. Every
// option is read by a step of its own, so that a new option is one more
// step; a step that finds a fault ends the reading with a usage error.
class CliArguments
{
public:
    static CliRequest parse(const QStringList &arguments);

private:
    explicit CliArguments(QCommandLineParser &parser) : parser(parser) {}

    bool readPreset();
    bool readOutput();
    bool readChoices();
    bool readCodecs();
    bool readJobs();
    bool checkFit();
    bool fail(const QString &error);

    QCommandLineParser &parser;
    CliRequest request;
};
