#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Return and Enter on a control of a form reach the form's own key handler
// before the control: lists and buttons take these keys themselves (buttons
// do on desktops that press them with Return), so without this each control
// would need a handler of its own. What the form's handler leaves unaccepted
// goes on to the control. Text fields get the key first as usual: ending the
// edit comes before anything else, and they pass the key on to the form.
class ReturnKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *form READ form WRITE setForm NOTIFY formChanged)

public:
    explicit ReturnKeys(QObject *parent = nullptr);

    QQuickItem *form() const { return formItem; }
    void setForm(QQuickItem *item);

signals:
    void formChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> formItem;
    QPointer<QQuickWindow> window;
};
