/*
 * Filters the key presses of the window that holds the form. setForm() follows the item, watch()
 * moves the filter when the item changes window, and eventFilter() offers Return and Enter to the
 * form first.
 */
#include "returnkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

ReturnKeys::ReturnKeys(QObject *parent) : QObject(parent) {}

void ReturnKeys::setForm(QQuickItem *item)
{
    if (formItem == item)
        return;
    if (formItem)
        disconnect(formItem, nullptr, this, nullptr);
    formItem = item;
    if (item)
        connect(item, &QQuickItem::windowChanged, this, &ReturnKeys::watch);
    // windowChanged tells only of later changes, so the present window is taken here.
    watch(item ? item->window() : nullptr);
    emit formChanged();
}

void ReturnKeys::watch(QQuickWindow *newWindow)
{
    if (window == newWindow)
        return;
    if (window)
        window->removeEventFilter(this);
    window = newWindow;
    if (window)
        window->installEventFilter(this);
}

bool ReturnKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != window || !formItem)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QQuickItem *focused = window->activeFocusItem();
    if (!focused || !formItem->isAncestorOf(focused) || focused->inherits("QQuickTextInput"))
        return false;
    // The accepted flag carries the form's answer, so it is set before sending and read after. The
    // event goes to the item, not the window, so this filter is not entered again.
    key->accept();
    QCoreApplication::sendEvent(formItem, key);
    if (key->isAccepted())
        return true;
    // The form's handler declined: the control takes the key as usual.
    key->accept();
    return false;
}
