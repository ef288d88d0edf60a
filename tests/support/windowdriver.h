#pragma once

#include <QString>

#include <functional>

class QObject;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class QUrl;

// Runs a checking helper and ends the calling test function if the helper failed.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Drives a window loaded from a document the way a user does: finds its
// items by objectName, clicks, types, and waits for and answers its dialogs.
// The checking members report through QTest and return early; a caller that
// must stop at the first failed check wraps them in STEP().
class WindowDriver
{
public:
    WindowDriver() = default;
    ~WindowDriver();
    WindowDriver(const WindowDriver &) = delete;
    WindowDriver &operator=(const WindowDriver &) = delete;

    // Loads the document in an engine of its own; it must make one window.
    void load(const QUrl &document);
    // Deletes the engine and with it everything the document made.
    void unload();
    QQuickWindow *window() const { return view; }

    QObject *object(const char *name) const;
    // Warns when there is no such item.
    QQuickItem *item(const char *name) const;
    // The first item at or below root, depth first, that passes test.
    static QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &test);

    // The window makes each dialog the first time it needs it. Whether one is
    // made and open (its opening transition may still run) or showing at all:
    bool isOpen(const char *dialog) const;
    bool isShowing(const char *dialog) const;
    // A dialog made the way the window makes it (by its loader), e.g. to set it up.
    QObject *dialog(const char *name) const;

    // A standard button of a dialog, found in its button box by its label.
    QQuickItem *dialogButton(const char *dialog, const QString &text) const;
    // The text of a dialog's message label ("label1"); empty when it has none.
    QString dialogText(const char *dialog) const;

    // A left click at the centre of an item, which must be visible and enabled.
    void click(QQuickItem *target);
    // One key press per character, as typed; characters beyond ASCII come as
    // text the way an input method hands them over.
    void typeText(const QString &text);

    // Waits for the alert dialog to open and reads its title and message.
    void waitForAlert(int timeoutMs, QString *title, QString *desc);
    // Closes the open alert with its OK button.
    void closeAlert();
    // Answers the overwrite prompt, which must open, with a button's label or "Escape".
    void answerPrompt(const QString &answer);
    // Waits for the window's alert poll to run this many more times.
    void waitTicks(int count);

private:
    QQuickItem *dialogLabel(const char *dialog) const;

    QQmlApplicationEngine *engine = nullptr;
    QQuickWindow *view = nullptr;
};
