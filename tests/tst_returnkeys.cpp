#include "returnkeys.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// A form whose handler counts Return and declines it while "declines" is set;
// a control in it that takes Return itself, as a button does on some
// desktops; a text field that ends its edit on Return; a control outside.
static const char scene[] = R"(
import QtQuick
import OstrevanQml

Window {
    width: 200; height: 200; visible: true
    property int formSaw: 0
    property int controlTook: 0
    property int outsideTook: 0
    property int editsEnded: 0
    property bool declines: false

    ReturnKeys { form: formColumn }

    Column {
        id: formColumn
        objectName: "form"
        Keys.onReturnPressed: event => { ++formSaw; event.accepted = !declines }
        Keys.onEnterPressed: event => { ++formSaw; event.accepted = !declines }

        Item {
            objectName: "control"
            width: 50; height: 20
            activeFocusOnTab: true
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    ++controlTook
                    event.accepted = true
                }
            }
        }
        TextInput {
            objectName: "field"
            width: 50; height: 20
            onEditingFinished: ++editsEnded
        }
    }
    Item {
        objectName: "outside"
        y: 100; width: 50; height: 20
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return) {
                ++outsideTook
                event.accepted = true
            }
        }
    }
}
)";

class tst_ReturnKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reachesTheFormFirst_data();
    void reachesTheFormFirst();

private:
    QQmlEngine *engine = nullptr;
    QQuickWindow *window = nullptr;
};

void tst_ReturnKeys::init()
{
    engine = new QQmlEngine;
    QQmlComponent component(engine);
    component.setData(scene, QUrl(QStringLiteral("qrc:/tst_returnkeys/Scene.qml")));
    window = qobject_cast<QQuickWindow *>(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_ReturnKeys::cleanup()
{
    delete window;
    window = nullptr;
    delete engine;
    engine = nullptr;
}

void tst_ReturnKeys::reachesTheFormFirst_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("declines");
    QTest::addColumn<int>("formSaw");
    QTest::addColumn<int>("controlTook");
    QTest::addColumn<int>("outsideTook");
    QTest::addColumn<int>("editsEnded");

    // The form decides before a control that would take the key.
    QTest::newRow("control") << "control" << int(Qt::Key_Return) << false << 1 << 0 << 0 << 0;
    QTest::newRow("control, keypad")
        << "control" << int(Qt::Key_Enter) << false << 1 << 0 << 0 << 0;
    // What the form declines goes on to the control.
    QTest::newRow("declined") << "control" << int(Qt::Key_Return) << true << 1 << 1 << 0 << 0;
    // A field ends its edit first and passes the key on: the form sees it once.
    QTest::newRow("field") << "field" << int(Qt::Key_Return) << false << 1 << 0 << 0 << 1;
    // Outside the form nothing changes.
    QTest::newRow("outside") << "outside" << int(Qt::Key_Return) << false << 0 << 0 << 1 << 0;
}

void tst_ReturnKeys::reachesTheFormFirst()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, declines);

    window->setProperty("declines", declines);
    auto *item = window->findChild<QQuickItem *>(focus);
    QVERIFY(item);
    item->forceActiveFocus();
    QCOMPARE(window->activeFocusItem(), item);
    QTest::keyClick(window, Qt::Key(key));

    QTEST(window->property("formSaw").toInt(), "formSaw");
    QTEST(window->property("controlTook").toInt(), "controlTook");
    QTEST(window->property("outsideTook").toInt(), "outsideTook");
    QTEST(window->property("editsEnded").toInt(), "editsEnded");
}

QTEST_MAIN(tst_ReturnKeys)
#include "tst_returnkeys.moc"
