#pragma once

#include <QUrl>

namespace Startup {

// The main document, compiled into the program's resources.
QUrl mainDocument();

// Runs the program with the given main document and returns its exit code:
// the event loop's result, or -1 when the document cannot be created.
int run(int &argc, char **argv, const QUrl &document = mainDocument());

} // namespace Startup
