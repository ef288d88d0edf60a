/*
 * Turns the command line into one session and its outcome into the exit code. Requests for help,
 * the version or the choices are answered and return before any session exists. For the others,
 * stop signals lead to the session's stop(), and its finished(code) ends the event loop, whose
 * result main returns.
 */
#include "childprocess.h"
#include "cliarguments.h"
#include "clireporter.h"
#include "clisession.h"
#include "stopsignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Standard error is the user's; the library's tracing stays off unless
    // QT_LOGGING_RULES asks for it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("ostrevan-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTREVAN_VERSION));

    const CliRequest request = CliArguments::parse(QCoreApplication::arguments());
    switch (request.action) {
    case CliRequest::Action::UsageError:
        std::fprintf(stderr, "ostrevan-cli: %s\nTry 'ostrevan-cli --help'.\n",
                     qPrintable(request.error));
        // The same code a session gives when a part cannot be cut from a source.
        return CliSession::UsageError;
    case CliRequest::Action::Help:
        std::fputs(qPrintable(request.helpText), stdout);
        return 0;
    case CliRequest::Action::Version:
        std::printf("ostrevan-cli %s\n", OSTREVAN_VERSION);
        return 0;
    case CliRequest::Action::ListChoices:
        CliReporter(CliReporter::formFor(request.json), false).choices();
        return 0;
    case CliRequest::Action::Convert:
    case CliRequest::Action::Describe:
    case CliRequest::Action::Estimate:
        break;
    }

    // A terminal's Ctrl-C reaches this program alone; the tools stop as the
    // window's Stop stops them.
    ChildProcess::setOwnProcessGroup(true);
    StopSignals stopRequests;
    CliReporter reporter(CliReporter::formFor(request.json), request.quiet);
    // Declared after the reporter it points to, so it is destroyed first.
    CliSession session(request, &reporter);
    QObject::connect(&stopRequests, &StopSignals::received, &session, &CliSession::stop);
    QObject::connect(&session, &CliSession::finished, &app, &QCoreApplication::exit);
    // exit() does nothing before the loop runs, so the session must not finish inside this call;
    // it posts an early end instead.
    session.start();
    return QCoreApplication::exec();
}
