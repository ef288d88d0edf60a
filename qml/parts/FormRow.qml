import QtQuick
import QtQuick.Controls

// One line of the form: its label, then the controls given to it.
Row {
    property alias label: label.text

    spacing: 10
    padding: 10

    Label {
        id: label
        width: 110
        // Level with the taller field beside it, as Fusion's forms have it.
        anchors.verticalCenter: parent.verticalCenter
    }
}
