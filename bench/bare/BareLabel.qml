import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

ApplicationWindow {
    width: 510
    height: 320
    visible: true
    title: "Bare"

    Label {
        x: 10
        y: 10
        text: "Source File:"
    }
}
