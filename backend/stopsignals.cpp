#include "stopsignals.h"

#include <QSocketNotifier>

#include <iterator>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Written by the handler, read on the event loop.
int pipeEnds[2] = {-1, -1};

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// What each did before, put back after: a test harness's own handlers.
struct sigaction previous[std::size(stopSignals)];

void handle(int)
{
    const char byte = 1;
    // A full pipe already holds a stop.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
}
#endif

} // namespace

StopSignals::StopSignals(Program program, QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    // SIGPIPE is last.
    handled = int(std::size(stopSignals)) - (program == Program::Window ? 1 : 0);
    struct sigaction action = {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < handled; ++i)
        sigaction(stopSignals[i], &action, &previous[i]);
#else
    Q_UNUSED(program)
#endif
}

StopSignals::~StopSignals()
{
#ifdef Q_OS_UNIX
    if (!notifier)
        return;
    for (int i = 0; i < handled; ++i)
        sigaction(stopSignals[i], &previous[i], nullptr);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
#endif
}
