import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

ApplicationWindow {
    width: 510
    height: 320
    visible: true
    title: "Bare"
}
