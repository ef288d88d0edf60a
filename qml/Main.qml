import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Fusion
import OstrevanQml

ApplicationWindow {
    id: window
    width: 510
    height: 320
    visible: true
    title: qsTr("Ostrevan")

    BackEnd {
        id: backend
    }
}
