#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWindow;

// One window per desktop session: a later start with files hands them to the
// window already open and ends.
namespace SingleInstance {

// The name the open window holds on the session bus.
QString serviceName();

// Hands the files (absolute paths) to an Ostrevan already open in this
// session. True when its window took them: this process has nothing left to
// do. False when none is open, none answers or it would not take them (it is
// converting), and this process opens its own window.
bool handOver(const QStringList &files);

// Takes the files of a later start with the activation token it was given
// (empty when none); answers whether the window took them.
using Take = std::function<bool(const QStringList &files, const QString &activationToken)>;

// Lets later starts hand their files to this process. The bus is reached once
// the window has drawn its first frame (or at once without a window), so that
// the start pays nothing for it.
void listen(const Take &take, QWindow *window = nullptr);

} // namespace SingleInstance
