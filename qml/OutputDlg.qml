import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion

// The tool's whole output of the failed run, to read, select and copy.
Dialog {
    id: outputDlg
    objectName: "outputDlg"
    title: qsTr("Output of the converter tool")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 20 : 490
    height: parent ? parent.height - 20 : 300
    modal: true
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close

    function show(output) {
        outputText.text = output
        outputDlg.open()
    }

    // The cause of a failure is near the end of what the tool printed;
    // the keyboard is there for Ctrl+A and Ctrl+C.
    onOpened: {
        outputText.cursorPosition = outputText.length
        outputText.forceActiveFocus()
    }

    ScrollView {
        anchors.fill: parent
        TextArea {
            id: outputText
            objectName: "outputText"
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: TextEdit.NoWrap
            font.family: "monospace"
            font.pixelSize: 11
            Accessible.name: qsTr("Output of the converter tool")
        }
    }
}
