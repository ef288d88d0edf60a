// The least a Qt Quick program with our window's imports does before its
// window shows: the yardstick for the program's start-up time and memory.
// With the argument "label" the window also shows one line of text, which
// is what brings in the fonts and the text rendering.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const bool label = argc > 1 && qstrcmp(argv[1], "label") == 0;
    engine.load(QUrl(label ? QStringLiteral("qrc:/BareQml/BareLabel.qml")
                           : QStringLiteral("qrc:/BareQml/Bare.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return QGuiApplication::exec();
}
