/*
 * Loads a QML document into an engine of its own and plays the user on the resulting window with
 * synthetic mouse and key events. load() has to succeed before anything else is called, because
 * lookups and input go through view without checking it. Dialogs are found by objectName below the
 * window, and their buttons and labels by walking the visual item tree. QTest macros return only
 * from the member they stand in, so members that call other checking members test
 * currentTestFailed() before going on.
 */
#include "windowdriver.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

WindowDriver::~WindowDriver()
{
    unload();
}

void WindowDriver::load(const QUrl &document)
{
    unload();
    engine = new QQmlApplicationEngine;
    engine->load(document);
    QCOMPARE(engine->rootObjects().size(), 1);
    view = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    QVERIFY(view);
}

void WindowDriver::unload()
{
    delete engine;
    engine = nullptr;
    // The window belonged to the engine, so its pointer would dangle from here on.
    view = nullptr;
}

QObject *WindowDriver::object(const char *name) const
{
    return view->findChild<QObject *>(QLatin1String(name));
}

QQuickItem *WindowDriver::item(const char *name) const
{
    auto *found = view->findChild<QQuickItem *>(QLatin1String(name));
    if (!found)
        qWarning() << "no item named" << name;
    return found;
}

QQuickItem *WindowDriver::findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &test)
{
    if (!root)
        return nullptr;
    if (test(root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // The first match ends the search, so an item earlier in a child list hides later matches,
        // however shallow those are.
        if (QQuickItem *found = findItem(child, test))
            return found;
    }
    return nullptr;
}

bool WindowDriver::isOpen(const char *dialog) const
{
    const QObject *dlg = object(dialog);
    return dlg && dlg->property("opened").toBool();
}

bool WindowDriver::isShowing(const char *dialog) const
{
    const QObject *dlg = object(dialog);
    return dlg && dlg->property("visible").toBool();
}

QObject *WindowDriver::dialog(const char *name) const
{
    // The loader is looked up by the dialog's name plus a suffix: "alertDlg" needs an object named
    // "alertDlgLoader".
    QObject *loader = object((QByteArray(name) + "Loader").constData());
    QObject *dialogs = object("dialogs");
    if (!loader || !dialogs)
        return nullptr;
    QVariant made;
    // Functions written in QML take and return QVariant, so both the argument and the result are
    // wrapped.
    QMetaObject::invokeMethod(dialogs, "made", Q_RETURN_ARG(QVariant, made),
                              Q_ARG(QVariant, QVariant::fromValue(loader)));
    return made.value<QObject *>();
}

QQuickItem *WindowDriver::dialogButton(const char *dialog, const QString &text) const
{
    QObject *dlg = object(dialog);
    if (!dlg)
        return nullptr;
    // The button type is matched by class name, which also accepts derived types. A dialog without
    // a footer passes null, and findItem() answers null.
    return findItem(dlg->property("footer").value<QQuickItem *>(), [&](QQuickItem *i) {
        return i->inherits("QQuickAbstractButton") && i->property("text").toString() == text;
    });
}

QQuickItem *WindowDriver::dialogLabel(const char *dialog) const
{
    QObject *dlg = object(dialog);
    if (!dlg)
        return nullptr;
    return findItem(dlg->property("contentItem").value<QQuickItem *>(),
                    [](QQuickItem *i) { return i->objectName() == QLatin1String("label1"); });
}

QString WindowDriver::dialogText(const char *dialog) const
{
    QQuickItem *label = dialogLabel(dialog);
    return label ? label->property("text").toString() : QString();
}

void WindowDriver::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY2(target->isVisible() && target->isEnabled(),
             qPrintable(target->objectName() + QStringLiteral(" is hidden or disabled")));
    // Scene coordinates are the window's own, which mouseClick() expects.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void WindowDriver::typeText(const QString &text)
{
    for (const QChar ch : text) {
        // Covers '!' to '~'. A letter such as 'é' (0xe9) falls through to the last branch and
        // travels as text with an unknown key.
        if (ch.unicode() > 0x20 && ch.unicode() < 0x7f)
            QTest::keyClick(view, char(ch.unicode()));
        else if (ch == u' ')
            QTest::keyClick(view, Qt::Key_Space);
        else
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void WindowDriver::waitForAlert(int timeoutMs, QString *title, QString *desc)
{
    QTRY_VERIFY_WITH_TIMEOUT(isOpen("alertDlg"), timeoutMs);
    QObject *alert = object("alertDlg");
    *title = alert->property("title").toString();
    QQuickItem *label = dialogLabel("alertDlg");
    QVERIFY(label);
    *desc = label->property("text").toString();
}

void WindowDriver::closeAlert()
{
    QObject *alert = object("alertDlg");
    QVERIFY(alert);
    click(dialogButton("alertDlg", QStringLiteral("OK")));
    // Without this a failed click would still wait out the full timeout below.
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!alert->property("visible").toBool());
}

void WindowDriver::answerPrompt(const QString &answer)
{
    QTRY_VERIFY2_WITH_TIMEOUT(isOpen("promptDlg"), "no overwrite prompt", 5000);
    QObject *prompt = object("promptDlg");
    if (answer == u"Escape") {
        QTest::keyClick(view, Qt::Key_Escape);
    } else {
        QQuickItem *button = dialogButton("promptDlg", answer);
        QVERIFY2(button, qPrintable(QStringLiteral("the prompt has no button ") + answer));
        click(button);
        if (QTest::currentTestFailed())
            return;
    }
    // Waiting for visible rather than opened lets the closing transition finish first.
    QTRY_VERIFY(!prompt->property("visible").toBool());
}

void WindowDriver::waitTicks(int count)
{
    QObject *timer = object("timer");
    QVERIFY(timer);
    // The spy counts from its creation, so earlier ticks do not help. Each wait has its own 5
    // seconds, which makes a stopped timer fail instead of hang.
    QSignalSpy ticks(timer, SIGNAL(triggered()));
    while (ticks.count() < count)
        QVERIFY(ticks.wait(5000));
}
