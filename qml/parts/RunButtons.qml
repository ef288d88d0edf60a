import QtQuick
import QtQuick.Controls
import OstrevanQml

// Start, Pause (a list's) and Stop, for one file or a list alike.
Row {
    id: buttons

    required property BackEnd backend
    required property BatchList batch
    required property bool listMode
    required property bool canStart

    signal startWanted()

    spacing: 10
    padding: 10

    Button {
        id: btnStart
        objectName: "btnStart"
        text: qsTr("Start")
        enabled: buttons.canStart
        Accessible.name: qsTr("Start")
        onClicked: buttons.startWanted()
    }
    // A running list can wait (its tools held where they are) and go on.
    Button {
        objectName: "btnPause"
        visible: buttons.listMode && buttons.batch.canPause
        text: buttons.batch.paused ? qsTr("Go on") : qsTr("Pause")
        enabled: buttons.batch.running
        Accessible.name: buttons.batch.paused ? qsTr("Go on with the list") : qsTr("Pause the list")
        onClicked: {
            if (buttons.batch.paused)
                buttons.batch.goOn()
            else
                buttons.batch.pause()
        }
    }
    Button {
        objectName: "btnStop"
        text: qsTr("Stop")
        enabled: buttons.backend.isConverting || buttons.batch.running
        Accessible.name: qsTr("Stop")
        onClicked: {
            if (buttons.batch.running)
                buttons.batch.stop()
            else
                buttons.backend.onBtnStop()
        }
    }
    // How large the file will be, beside the buttons that make it; a list
    // says its own.
    CutLabel {
        objectName: "sizeEstimate"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, buttons.width - buttons.rightPadding - x)
        visible: !buttons.listMode && text !== ""
        text: buttons.backend.sizeEstimate
        font.pixelSize: 11
        opacity: 0.75
        Accessible.role: Accessible.StaticText
    }
}
