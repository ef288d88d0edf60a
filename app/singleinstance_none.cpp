#include "singleinstance.h"

// Without a session bus every start opens its own window.
namespace SingleInstance {

QString serviceName()
{
    return QStringLiteral("org.ostrevan.Ostrevan");
}

bool handOver(const QStringList &)
{
    return false;
}

void listen(const Take &, QWindow *) {}

} // namespace SingleInstance
