#pragma once

#include <QStringList>
#include <QUrl>

namespace Startup {

// The main document, compiled into the program's resources.
QUrl mainDocument();

// The files of a later start, handed over by SingleInstance: taken as a drop
// of them is (one file is the source; more, or a folder, make rows) and the
// window comes forward. Refused while converting.
bool takeFiles(const QStringList &files, const QString &activationToken);

// Runs the program with the given main document and returns its exit code:
// the event loop's result, or -1 when the document cannot be created.
int run(int &argc, char **argv, const QUrl &document = mainDocument());

} // namespace Startup
